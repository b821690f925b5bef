// Filling in the placeholder codes of help texts, and breaking paths at their backslashes.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "assistant/help_text.h"
#include "assistant/placeholder_codes.h"
#include "core/dictionary.h"
#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "gfx/sound.h"
#include "platform/paths.h"
#include "support/test_support.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

using namespace test;

const std::string kRule(36, '_');

// Game text n is "G<n>" (marks: 315 "#", 386 ",", 441 "[", 442 "]"); player text n is
// "Player text <n>"; help records 406 and 407 have their own titles and bodies.
void OpenTexts() {
    std::map<int, std::string> texts;
    for (int n = 1; n <= 2200; ++n) texts[n] = "G" + std::to_string(n);
    texts[315] = "#";
    texts[386] = ",";
    texts[441] = "[";
    texts[442] = "]";
    WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(texts, 2200));
    OpenGameDict();
    LoadDictMarks();
    OpenNumberedPlayerDict(20);
    std::string help(407 * kHelpRecLen, ' ');
    auto put = [&](int n, const std::string& title, const std::string& body) {
        help.replace((n - 1) * kHelpRecLen, title.size(), title);
        help.replace((n - 1) * kHelpRecLen + 70, body.size(), body);
    };
    put(406, "R406", "  Plans to make  ");
    put(407, "R407", "Plans made");
    WriteDataFile("MstFiles/qvr_help.dat", help);
}

// The game record as it stands with the dictionaries open (it keeps their file numbers).
GameRec OpenedGame() {
    static const GameRec opened = CurGame;
    return opened;
}

// Studio 3 (a person's) has the turn; studios 5 and 7 are rivals. Its project is partnered
// at home by studio 7 and has three of its cast roles named, two of them hired.
void FillRecords() {
    CurGame = OpenedGame();
    for (int j = 1; j <= 10; ++j) Players[j] = PlayerRec();
    CurProject = ProjectRec();
    OtherProject = ProjectRec();
    ResetRegisters();

    GameRec& g = CurGame;
    g.MarketingItemPrices[1] = 10000;
    g.MarketingItemPrices[2] = 25000;
    g.MarketingItemPrices[3] = 100000;
    g.PrintCostPerScreen = 4000;
    g.ProductionSheetTable[2] = 1000000;
    g.ProductionSheetTable[3] = 0;
    for (int k = 2; k <= 5; ++k)
        g.ProductionCostTable[k] = Money(k == 5 ? 10000000 : (k - 1) * 1000000);
    g.ReleaseAddOnPrices[1] = 1000000;
    g.ReleaseAddOnPrices[2] = 500;
    g.ReleaseAddOnPrices[3] = 1000;
    g.ReleaseAddOnPrices[4] = 2000;
    g.OptValue60 = 45;
    g.DealSlotNames[2] = "The Palm Bungalow";
    g.HumanFlags[3] = -1;
    g.ItemTextNo = 1700;
    g.YearsPlayed = 2;
    g.ArtChangeByYear[2] = -7;

    CurPlayer = 3;
    PlayerRec& p = Players[3];
    p.StudioName = "  \xe9toile Pictures  ";
    p.DiscoveryAllowance = 60;
    p.OutstandingLoan = 2500000;
    DealSlots& d = p.Deals;
    d.DealNames[2] = "Ada Lorne";
    d.DealTerms[2] = 1;         // terms
    d.DealStartMonth[2] = 3;    // start month
    d.DealStartYear[2] = 2004;  // start year
    d.DealAct[2] = -1;
    d.DealDirect[2] = -1;
    d.DealFinalCut[2] = -1;
    p.AircraftOwned[2] = 1;
    p.AircraftUpkeepPaid[2] = 300000;
    p.AircraftOwned[4] = 2;
    p.AircraftUpkeepPaid[4] = 800000;
    p.AircraftUpkeepPaid[5] = 999;  // none owned: not listed
    p.Home.HomePropertyTax = 140000;
    p.HomePrice = 100000;
    Players[5].StudioName = "Rival Five";
    Players[7].StudioName = "Partner Seven";

    ProjectRec& c = CurProject;
    c.Title = "  Night Train  ";
    c.TurnaroundPrice = 750000;
    c.DomesticPartner = 7;
    c.DomesticPartnerAmount = 5000000;
    c.DomesticPA = 2345678;
    c.RoleTalentId[1] = 101;
    c.RoleTalentName[1] = "Ann Star";
    c.RoleTalentName[2] = "Not Hired";
    c.RoleTalentId[3] = 103;
    c.RoleTalentName[3] = " Bo Lead";
    c.RoleTalentName[11] = "Dee Rector";
    c.RoleTalentName[12] = "Pro Ducer";
    c.RoleSalary[4] = 1250000;
    c.RoleSalary[11] = 3000000;
    c.TalentCostTotal = 9000000;
    c.ProductionBudget = 50000000;
    // Being made: production's last month May 2005, post-production's August 2006.
    c.PreProductionStarted = true;
    c.PhaseEndMonth[2] = 5;
    c.PhaseEndYear[2] = 2005;
    c.PhaseEndMonth[3] = 8;
    c.PhaseEndYear[3] = 2006;
    // The budget's lines: the shooting's three (crews, level lines, departments), pre- and
    // post-production.
    c.BudgetItem1 = 20000000;
    c.BudgetItem3 = 10000000;
    c.BudgetItem5 = 8000000;
    c.BudgetItem4 = 5000000;
    c.BudgetItem7 = 7000000;
    for (int group = 1; group <= 6; ++group) c.EditTable1(group, 0) = 60 + group;
    c.EditTable1(0, 0) = 63;
    c.EditTable1(1, 1) = 99;  // another cut: not shown
    c.RevenueA[1] = Money::FromDouble(10000001.5);
    c.RevenueB[1] = 4000000;
    OtherProject.BudgetSubtotal = 1111111;
    OtherProject.TalentCostTotal = 2222222;
    OtherProject.NegativeCost = 3333333;

    PicFile = "  pic.jpg ";
    WorkText = "  C:\\a\\b  ";
    ScratchCyA = 1234;
    UserChoice = 2;
    StatusTalentId = 4;
    TargetPlayer = 5;
    OtherStudio = 7;
    CurTalentId = 0;
}

struct Case {
    std::string text;
    std::string expected;
    std::function<void()> set = [] {};
    int helpAfter = 0;  // the record CurHelp holds afterwards, when the case reads one
};

TEST(PlaceholderCodes, EveryCodeFillsInItsValue) {
    OpenTexts();
    const std::string g = "G";
    const Case cases[] = {
        // text, expected, change to the records
        {"<0APS>", "pic.jpg"},
        {"<00GC>", "$1,234"},
        {"<00GI>", "2"},
        {"<00GL>", "$2,501", [] { ScratchCyB = Money::FromDouble(2500.5); }},
        {"<TTGS>", "C:\\a\\b"},
        // 00GS breaks a trimmed text of more than ten characters at its backslashes.
        {"<00GS>", "C:\\ab\\cd\\e", [] { WorkText = " C:\\ab\\cd\\e "; }},
        {"<00GS>", "C:\r\n\\ab\r\n\\cd\r\n\\ef", [] { WorkText = "C:\\ab\\cd\\ef"; }},
        {"<XXGS>", "C:\\a\\b"},
        {"<XXGS>", "C:\\a\\b\r\n" + kRule + "\r\n\r\nPay of Play fees: $1,500\r\n" + kRule,
         [] { ScratchCyB = 1500; }},
        {"<0001>", "82"},
        {"<0002> <0003> <0004>", "$10,000 $25,000 $100,000"},
        {"<0006>", "$4,000"},
        {"<0007>", "60"},
        {"<0008>", "G1700 [38]"},
        {"<0009>", "3"},
        {"<0010>", "4"},
        {"<0013>", ""},
        {"<0014>", "$3,000,000"},
        {"<0014>", "$", [] { CurProject.RoleSalary[11] = 0; }},
        {"<0015>|<0016>", "$1,000,000|$"},
        {"<0017> <0018> <0019> <0020>", "$1,000,000 $2,000,000 $3,000,000 $10,000,000"},
        {"<0021>|<0022>|<0023>|<0024>",
         "Player text 11|Player text 12|Player text 15|Player text 13"},
        {"<0025>", "Night Train"},
        // The months the phases end in: the month after each one's last.
        {"<0026>|<0027>", "G337 2005|G340 2006"},
        {"<0028> <0029> <0030> <0031>", "$1,000,000 $500 $1,000 $2,000"},
        {"<0032>", "$38,000,000"},
        {"<0033> <0034>", "$9,000,000 $7,000,000"},
        {"<0035>", "Rival Five"},
        {"<0036>", "45"},
        {"<0037> <0038> <0039>", "$1,111,111 $2,222,222 $3,333,333"},
        {"<0040>", "\xe9toile Pictures"},
        {"<0041>", "$750,000"},
        {"<0042>", "Night Train"},
        {"<0043>", "$2,500,000"},
        {"<0044>",
         "\r\n\r\nAda Lorne\r\nG1254# G559\r\nG1255# G334 2004\r\nG1256# G267\r\n"
         "G1257# G268\r\nG1258# G267\r\nG1259# G268\r\nG1260# G267\r\n"},
        {"<0045>", "The Palm Bungalow"},
        {"<0046>", "G819# $300,000\r\nG821# $800,000\r\n\r\nG600# $1,234"},
        {"<0046>", "\r\nG600# $1,234", [] { Players[3].AircraftOwned = {}; }},
        {"<0047>", "\r\nG600# $1,234"},
        {"<0047>", "G883# $50,000\r\n\r\nG600# $1,234",
         [] {
             Players[3].YachtsOwned[1] = 1;
             Players[3].YachtUpkeepPaid[1] = 50000;
         }},
        {"<0048>", "G1261# $140,000\r\nG1262# $100,000\r\n\r\nG600# $1,234"},
        {"<0049>", "2%"},
        {"<0050>", "$1,000,000 g562 $1,100,000, G1263 $100,000",
         [] {
             ScratchCyD = 1000000;
             ScratchCyA = 1100000;
             ScratchCyE = 100000;
         }},
        {"<0051>", "Aircraft # 2\r\nG1264# $1,234\r\nG1265# $617\r\n\r\nG1266# $617",
         [] {
             WorkText = "Aircraft ";
             ScratchCyB = 617;
             ScratchCyE = 617;
         }},
        {"<0051>", "G1264# $1,234\r\nG1265# $0\r\n\r\nG1266# $0", [] { UserChoice = 0; }},
        {"<0052>", "DECREASED by 7%"},
        {"<0052>", "DECREASED by 0%", [] { CurGame.ArtChangeByYear[2] = 0; }},
        {"<0052>", "INCREASED by 12%", [] { CurGame.ArtChangeByYear[2] = 12; }},
        {"<0053>", "$1,234"},
        {"<0054>", ""},
        {"<0054>", "Kit Vale",
         [] {
             CurTalentId = 5;
             CurTalent.FirstName = "Kit";
             CurTalent.MiddleName = "";
             CurTalent.LastName = "Vale";
         }},
        {"<0055>", ""},
        {"<0055>", "This contract had Pay Or Play terms and has cost the studio $1,250,000.",
         [] {
             EventFlag = -1;
             UserChoice = 4;
         }},
        // 0056: a person's studio, a computer's, a pitch deal and a package deal.
        {"<0056>", "The Palm Bungalow"},
        {"<0056>", "Studio Bunagalow #2", [] { CurGame.HumanFlags[3] = 0; }},
        {"<0056>", "", [] { CurProject.PitchDeal = -1; }},
        {"<0056>", "0056", [] { CurProject.PackageDeal = -1; }},
        {"<0057>",
         "G2119 61%\r\nG2120 62%\r\nG2121 63%\r\nG2122 64%\r\nG2123 65%\r\nG2124 66%\r\n"
         "G2128 63%\r\n\r\nPlans to make",
         [] {}, 406},
        {"<0057>x",
         "G2119 61%\r\nG2120 62%\r\nG2121 63%\r\nG2122 64%\r\nG2123 65%\r\n"
         "G2124 66%\r\nG2128 63%\r\n\r\nPlans madex",
         [] { CurProject.AssistCode = 2; }, 407},
        {"<0058>", "Domestic", [] { ScratchCyB = 1; }},
        {"<0058>", "Foreign", [] { ScratchCyB = 2; }},
        {"<0059> <0060> <0061>", "$10,000,002 $4,000,000 $14,000,002"},
        {"<0062> <0063>", "Partner Seven $5,000,000"},
        {"<0062>", "0062", [] { CurProject.DomesticPartnerAmount = 0; }},
        // Half the box office, the cents dropped before rounding.
        {"<0064>", "$5,000,000"},
        {"<0065> <0066>", "0065 $0"},
        {"<0065>", "Rival Five",
         [] {
             CurProject.ForeignPartner = 5;
             CurProject.ForeignPartnerAmount = 1;
         }},
        {"<0067>", "$2,000,000"},
        {"<0068> <0069>", "$2,345,678 $2,345,678"},
        {"<0070>", "Partner Seven"},
        {"<0071>", "\xc9TOILE PICTURES"},
        {"<0072>", "\xe9toile Pictures"},
        {"<0073>",
         "Starring#\r\nAnn Star\r\nBo Lead\r\n\r\nDee Rector directed.\r\n"
         "Pro Ducer produced.\r\n\r\n"},
        {"<0073>", "Starring#\r\n\r\n directed.\r\n produced.\r\n\r\n",
         [] {
             for (int r = 1; r <= 12; ++r) {
                 CurProject.RoleTalentId[r] = 0;
                 CurProject.RoleTalentName[r] = "";
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FillRecords();
        CurHelp = HelpRec();
        c.set();
        std::string text = c.text;
        ExpandAsstCodes(38, text);
        EXPECT_EQ(text, c.expected);
        if (c.helpAfter != 0) {
            EXPECT_EQ(CurHelp.Title.trimmed(), "R" + std::to_string(c.helpAfter));
        }
    }
    // Code 0012 only names the companion lines' text file, broken at its backslashes.
    FillRecords();
    std::string path = "<0012>";
    ExpandAsstCodes(1, path);
    EXPECT_EQ(path, DataPath + "\r\n\\MstFiles\r\n\\qvr_love.txt");
}

TEST(PlaceholderCodes, TheScanAndItsEdges) {
    OpenTexts();
    const Case cases[] = {
        // text, expected, change to the records
        {"Studio <0040> is player <0009>.", "Studio \xe9toile Pictures is player 3."},
        // The closing character is dropped whatever it is.
        {"<0009x<0009>>", "33>"},
        // Unknown codes, and codes that are not in the table, stay as their four characters.
        {"<ABCD>|<9999>|<0005>|<0011>|<0apS>", "ABCD|9999|0005|0011|0apS"},
        {"a <0058> b", "a 0058 b", [] { ScratchCyB = 3; }},
        // A value is never scanned again.
        {"<TTGS>", "<0009>", [] { WorkText = "<0009>"; }},
        // A "<" with fewer than five characters after it stays, with the rest of the text.
        {"cost <00G", "cost <00G"},
        {"end <", "end <"},
        {"x<0009>", "x3"},
        {"<0009><0", "3<0"},
        {"", ""},
        // Registers outside their ranges give empty values, never a run-time error.
        {"[<0044>|<0045>|<0056>]", "[||]", [] { UserChoice = 19; }},
        {"[<0044>|<0045>|<0056>]", "[||]", [] { UserChoice = 0; }},
        {"[<0055>]", "[]",
         [] {
             EventFlag = -1;
             UserChoice = 13;
         }},
        {"[<0035>|<0070>]", "[|]",
         [] {
             TargetPlayer = 11;
             OtherStudio = 0;
         }},
        {"[<0052>]", "[]", [] { CurGame.YearsPlayed = 0; }},
        {"[<0052>]", "[]", [] { CurGame.YearsPlayed = 102; }},
        {"[<0062>]", "[]", [] { CurProject.DomesticPartner = 11; }},
        {"[<0007>|<0040>|<0043>|<0044>|<0046>|<0048>|<0056>|<0071>]", "[|||||||]",
         [] { CurPlayer = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FillRecords();
        c.set();
        std::string text = c.text;
        ExpandAsstCodes(38, text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(PlaceholderCodes, BreakAtBackslashesPutsALineBreakBeforeEachBackslash) {
    // text, broken
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"no breaks", "no breaks"},
        {"\\\\", "\r\n\\\r\n\\"},
        {"C:\\Data\\Files", "C:\r\n\\Data\r\n\\Files"},
        {"trailing\\", "trailing\r\n\\"},
    };
    for (const auto& [text, broken] : cases) {
        std::string t = text;
        BreakAtBackslashes(t);
        EXPECT_EQ(t, broken) << text;
    }
}

}  // namespace
}  // namespace velmora
