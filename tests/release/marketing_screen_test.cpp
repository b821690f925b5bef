// The marketing screen: its items on each sheet, the locks of each project state, the totals,
// and what each press and chooser does to the project, the bid requests, the ledger, the trade
// paper and the release calendar.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "events/news_file.h"
#include "events/news_fixture.h"
#include "projects/project_status.h"
#include "release/marketing_screen.h"
#include "release/minimum_bid.h"
#include "release/release_calendar.h"
#include "setup/calendar_tables.h"
#include "support/money_print.h"
#include "support/test_support.h"
#include "ui/player_style.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/project_list_state.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

using test::T;

constexpr int kStudio = 3;  // Northstar Pictures, played by a person
constexpr int kSlot = 7;
constexpr int kRival = 2;

// The studio's film: greenlit at $40,000,000, 2,000 screens, $20,000,000 of advertising, a
// sound track of two titles, no deals yet.
ProjectRec Film() {
    // The figures are chosen to be easy to add up. The count of 8 is a step on the screen scale
    // and shows as 2,000 screens; at $4,000 a print that is $8,000,000, and with $20,000,000 of
    // advertising the release costs $28,000,000.
    ProjectRec p;
    p.ProjectIdx = kSlot;
    p.OwnerStudio = kStudio;
    p.Title = "Night Shift";
    p.Genre = 5;
    p.ProductionBudget = Money(40000000);
    p.Greenlight = true;
    p.ScriptDone = true;
    p.Screens = 8;
    const long long ads[5] = {10000000, 4000000, 3000000, 2000000, 1000000};
    // ReleaseCostItems counts from 1 and the list from 0. Budgets 1 to 5 are the ones that items
    // 80 to 84 edit.
    for (int k = 1; k <= 5; ++k) p.ReleaseCostItems[k] = Money(ads[k - 1]);
    p.SoundtrackOn = true;
    p.SoundtrackFactorA = 2;
    p.SoundtrackItems[1] = 6;
    p.SoundtrackItems[2] = 3;
    p.MarketingFocus = 2;
    p.SecondaryFocus = 4;
    p.TargetAudience = 1;
    p.TargetAudience2 = 2;
    return p;
}

// ReadProjectRec loads into the global CurProject, so the project being tested is put aside and
// restored around the read. Without that, a check of the file would replace the state that later
// checks look at.
ProjectRec Stored(int slot) {
    const ProjectRec kept = CurProject;
    ReadProjectRec(slot);
    const ProjectRec p = CurProject;
    CurProject = kept;
    return p;
}

std::string Text(const FixedText<50>& t) {
    return ItemText(t);
}

// A negative picture type means no button. Type 0 counts as one, which matters for the star
// picture of item 48: it can have type 0 and still be drawn.
bool HasButton(int k) {
    return ScreenItems[k].Sprite1Type >= 0;
}

// Each test starts with the film of Film() drawn on the project sheet for studio 3. Tests change
// the global records, then go through Show, Press and Choose, and read the results from
// ScreenItems, CurProject and the project file.
struct MarketingScreenTest : test::ScreenFixture {
    // Names of the hooks that ran, in order. Drawing or an earlier step may have added some, so a
    // test clears the list just before the press it wants to watch.
    std::vector<std::string> calls;

    // The order matters at the end: the player, the slot and the project file must be ready before
    // Show, because drawing the project sheet writes the project to its slot.
    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        test::OpenNewsWorld();  // text n reads "T<n>"; studio 3 "Northstar Pictures"
        test::MakeWorkingFolder();
        // Studio 3 is the player at the screen, so it is given player 1's colours and font for the
        // text colours that the tests compare.
        Players[kStudio].StyleColors = Players[1].StyleColors;
        Players[kStudio].StyleFontName = Players[1].StyleFontName.str();
        Players[kStudio].StyleFontSize = Players[1].StyleFontSize;
        Players[kRival].StudioName = "Bluebird Films";
        Players[5].StudioName = "Everlight";
        Players[kStudio].StudioCash = Money(50000000);
        CurGame.HumanFlags[kStudio] = Flag::True;
        // The default prices: prints, sound-track titles by tier, release extras.
        CurGame.PrintCostPerScreen = Money(4000);
        const long long titles[3] = {10000, 25000, 100000};
        for (int i = 1; i <= 3; ++i) CurGame.MarketingItemPrices[i] = Money(titles[i - 1]);
        const long long extras[4] = {1000000, 500, 1000, 2000};
        for (int i = 1; i <= 4; ++i) CurGame.ReleaseAddOnPrices[i] = Money(extras[i - 1]);
        CurPlayer = kStudio;
        CurSlot = kSlot;
        OpenProjectFile();
        Hooks.RefreshProjectList = [this] { calls.push_back("RefreshProjectList"); };
        Show(Film());
    }

    // Shows `p` on the marketing tab of screen `screen`.
    void Show(const ProjectRec& p, int screen = 3) {
        // The whole record is replaced, so nothing done to the project in an earlier case carries
        // over. What lives in CurGame, such as bid requests and the number of studios, is not
        // reset here. Drawing can also change CurProject, for example by lowering the screen
        // count.
        CurProject = p;
        CurScreen = static_cast<std::int16_t>(screen);
        CurPage = screen == kFilmVaultScreen ? 5 : 6;
        DrawMarketingScreen();
    }
    // CurItem tells the click handler which line was pressed. Anything else the press needs, such
    // as EditAmount for a budget or AmtStep for a star, must be set before the call.
    static void Press(int item) {
        CurItem = static_cast<std::int16_t>(item);
        MarketingScreenClick();
    }
    // Chooses the entry of value v in the pop-up the last press opened.
    static void Choose(int v) {
        // The value is what the entry stands for, not its place in the list: with two bidders
        // listed, choosing 5 picks studio 5.
        PopUpValue = static_cast<std::int16_t>(v);
        ApplyPopUpChoice();
    }
};

// To see whether drawing writes, the slot first gets a record titled "Before" and the film shown
// is titled "Night Shift". The title found in the file afterwards gives the answer; CurProjectCopy
// is emptied and checked in the same way.
TEST_F(MarketingScreenTest, ItemsOnEachSheet) {
    // screen; items that must be drawn with a button, items that must be hidden, whether the
    // project is written (and on screen 3 copied)
    struct Case {
        int screen;
        std::vector<int> pressable, hidden, noButton;
        bool written;
    } cases[] = {
        {3,
         {5, 9, 28, 45, 46, 47, 48, 49, 50, 59, 63, 71, 72, 75, 76, 80, 84},
         {3, 6, 86, 87},
         {1, 2, 29, 30, 60, 64, 77, 85, 88, 89, 90},
         true},
        {8, {45, 48, 49, 63, 71, 75, 80}, {1, 5, 9, 29, 43, 66, 67, 68, 87, 88, 89, 90}, {}, true},
        {121, {}, {3}, {5, 8, 9, 45, 49, 63, 71, 80, 84}, false},
        {123, {}, {3}, {5, 45, 63, 80}, false},
        {-700, {}, {3}, {5, 45, 63, 80}, false},
        {17, {}, {3}, {5, 9, 45, 46, 48, 49, 63, 71, 80}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ProjectRec p = Film();
        // The department head's sheet works on a scratch record kept at 300 plus the studio
        // number, here 303, so the film has to carry that index for the write to land there.
        if (c.screen == kDeptHeadSheet) p.ProjectIdx = 300 + kStudio;
        ProjectRec before = p;
        before.Title = "Before";
        CurProject = before;
        WriteProjectRec(p.ProjectIdx);
        // Emptied so that a title found in it after the draw can only come from this case.
        CurProjectCopy = ProjectRec();
        Show(p, c.screen);
        for (int k : c.pressable) {
            EXPECT_TRUE(HasButton(k)) << "item " << k;
            EXPECT_EQ(ScreenItems[k].IsShown, -1) << "item " << k;
            EXPECT_EQ(ScreenItems[k].Inactive, 0) << "item " << k;
        }
        for (int k : c.hidden) EXPECT_EQ(ScreenItems[k].IsShown, 0) << "item " << k;
        for (int k : c.noButton) {
            // A line that cannot be pressed has either no picture at all or one of size 12, the
            // locked look. In both cases it must also be inactive.
            const ScreenItem& it = ScreenItems[k];
            EXPECT_TRUE(!HasButton(k) || it.Sprite1Size == 12) << "item " << k;
            EXPECT_NE(it.Inactive, 0) << "item " << k;
        }
        // The comparison must equal the expected flag, so a screen that writes when it should not
        // fails just as one that does not write when it should.
        EXPECT_EQ(Text(Stored(p.ProjectIdx).Title) == "Night Shift", c.written);
        EXPECT_EQ(Text(CurProjectCopy.Title) == "Night Shift", c.screen == 3);
    }
    // The vault and the offer sheets keep the star picture of the sound track's quality in its
    // locked look: a film's ratings stay readable where they cannot be changed.
    EXPECT_EQ(ScreenItems[48].Sprite1Type, 2) << "the vault keeps it";
    EXPECT_EQ(ScreenItems[48].Sprite1Size, 12) << "the vault keeps it";
    Show(Film(), kPitchSheet);
    EXPECT_EQ(ScreenItems[48].Sprite1Type, 2);
    EXPECT_EQ(ScreenItems[48].Sprite1Size, 12);
    for (int k = 1; k <= kScreenItemCount; ++k) EXPECT_LE(ScreenItems[k].Sprite1Type, 5);
}

// Offers are a share of the $40,000,000 budget: 3 per cent gives Argentina and France $1,200,000,
// and 7 per cent gives Europe (Other) $2,800,000. Item 88 is $20,000,000 of advertising plus
// $8,000,000 of prints; the $105,000 of the sound track in item 60 is not part of it.
TEST_F(MarketingScreenTest, ColumnsAndAmounts) {
    Show(Film());
    // item; caption 1, caption 2, value
    const struct {
        int k;
        std::string c1, c2, value;
    } items[] = {
        {1, "T594", "", ""},
        {2, "T595# $40,000,000", "", ""},
        {5, "T704", "T706", "T268"},
        {8, "T704", "T706", "T268"},
        {9, "Argentina", "$1,200,000", "T268"},
        {14, "Europe (Other)", "$2,800,000", "T268"},
        {15, "France", "$1,200,000", "T268"},
        {29, "T599", "$0", ""},
        {30, "T600", "$0", ""},
        {34, "T601", "", "$0"},
        {38, "T605", "", "$0"},
        {42, "T609", "", "$0"},
        {45, "T611", "", "T267"},
        {46, "T612", "", "T613"},
        {50, "T619 1", "", "Orchestral"},
        {60, "T620", "", "$105,000"},
        {63, "T622", "", "2,000 Screens"},
        {64, "T623", "", "$8,000,000"},
        {75, "T629", "", "T224"},
        {80, "T633", "", "$10,000,000"},
        {85, "T640", "", "$20,000,000"},
        {88, "T640", "", "$28,000,000"},
        {89, "T641", "", "$0"},
        {90, "T642", "", "$28,000,000"},
    };
    for (const auto& i : items) {
        SCOPED_TRACE(i.k);
        const ScreenItem& it = ScreenItems[i.k];
        EXPECT_EQ(Text(it.Caption1), i.c1);
        EXPECT_EQ(Text(it.Caption2), i.c2);
        EXPECT_EQ(Text(it.ValueText), i.value);
    }
    // Items 80 to 84 are advertising budgets 1 to 5, so item 82 is the third, which is why its
    // ActionNo is 3.
    const ScreenItem& budget = ScreenItems[82];
    EXPECT_EQ(budget.IsAmount, -1);
    EXPECT_EQ(budget.AmountSource, 4);
    EXPECT_EQ(budget.ActionNo, 3);
    EXPECT_EQ(budget.MaxAmount, Money(500000000));
    EXPECT_EQ(budget.AmountStep, Money(1000000));
    EXPECT_EQ(ScreenItems[1].Heading, -1);
    // The net result is a cost of $28,000,000, so it has the accent colour; a result of $0 or
    // below has the ordinary one.
    EXPECT_EQ(ScreenItems[90].ValueColour, AccentTextColor());
    // With this advertising the ceiling is 12, above the film's 8, so drawing leaves the screen
    // count alone.
    EXPECT_EQ(CurProject.ScreenCeiling, 12);
    // Offers that are shown but not sold do not count towards the foreign total.
    EXPECT_EQ(CurProject.MarketBudgetTotal, Money());
    EXPECT_EQ(CurProject.DomesticPA, Money(28000000));
}

// Each case changes a fresh copy of the film, draws it and then runs its check on the items. The
// checks read the globals, so they must run before the next case is drawn.
TEST_F(MarketingScreenTest, LocksOfEachProjectState) {
    struct Case {
        const char* name;
        std::function<void(ProjectRec&)> state;
        std::function<void()> check;
    } cases[] = {
        {"a foreign partner: no domestic request and no territory",
         [](ProjectRec& p) {
             p.ForeignPartner = kRival;
             p.ForeignPartnerAmount = Money(6000000);
             p.BidFlag4 = true;
         },
         [] {
             // A partner for the whole foreign market also closes the domestic line, and leaves no
             // territory to sell separately.
             EXPECT_FALSE(HasButton(5));
             EXPECT_EQ(ScreenItems[5].Caption1Colour, DimTextColor());
             for (int k = 9; k <= 28; ++k) EXPECT_FALSE(HasButton(k)) << k;
             EXPECT_EQ(Text(ScreenItems[8].Caption1), "Bluebird Films");
             EXPECT_FALSE(HasButton(8));
             EXPECT_EQ(Text(ScreenItems[29].Caption2), "$6,000,000");
         }},
        {"a standing foreign request",
         [](ProjectRec& p) {
             p.BidFlag2 = true;
             p.MarketBid2 = Money(3000000);
         },
         [] {
             // A request to foreign bidders locks the other ways to sell, while its own line keeps
             // its button and shows the minimum asked.
             EXPECT_FALSE(HasButton(5));
             EXPECT_FALSE(HasButton(9));
             EXPECT_TRUE(HasButton(8));
             EXPECT_EQ(Text(ScreenItems[8].Caption1), "T705");
             EXPECT_EQ(Text(ScreenItems[8].Caption2), "$3,000,000");
         }},
        {"a sold territory",
         [](ProjectRec& p) {
             // Territory 6 is item 14, as the lines start at item 9: 8 + 6.
             p.RegionalPartners[6] = 1;
             p.MarketBudget[6] = Money(2800000);
         },
         [] {
             // Once one territory is sold, the foreign market can no longer go to a single
             // partner, so item 8 is locked and dimmed. The unsold territories stay open, as item
             // 13 shows.
             EXPECT_FALSE(HasButton(8));
             EXPECT_EQ(ScreenItems[8].Caption1Colour, DimTextColor());
             EXPECT_EQ(Text(ScreenItems[8].Caption2), "");
             EXPECT_FALSE(HasButton(14));
             EXPECT_EQ(ScreenItems[14].Caption1Colour, ItemTextColor());
             EXPECT_EQ(Text(ScreenItems[14].ValueText), "T267");
             EXPECT_EQ(Text(ScreenItems[14].Caption2), "$2,800,000") << "the sold offer stays";
             EXPECT_TRUE(HasButton(13));
             EXPECT_EQ(Text(ScreenItems[29].Caption2), "$2,800,000");
             // The sale appears both in the foreign total of item 29 and in the income line of
             // item 89.
             EXPECT_EQ(Text(ScreenItems[89].ValueText), "$2,800,000");
         }},
        {"no sound track", [](ProjectRec& p) { p.SoundtrackOn = false; },
         [] {
             for (int k = 46; k <= 59; ++k) {
                 EXPECT_EQ(ScreenItems[k].Caption1Colour, DimTextColor()) << k;
                 // Item 48 is the exception because it keeps a locked star picture when the sound
                 // track is off, so HasButton is true for it. Its type, size and inactive mark are
                 // checked after the loop.
                 if (k != 48) {
                     EXPECT_FALSE(HasButton(k)) << k;
                 }
             }
             EXPECT_EQ(ScreenItems[48].Sprite1Type, 0);
             EXPECT_EQ(ScreenItems[48].Sprite1Size, 12);
             EXPECT_NE(ScreenItems[48].Inactive, 0);
             // The switch itself must stay open, or a sound track turned off could not be turned
             // on again.
             EXPECT_TRUE(HasButton(45));
             EXPECT_EQ(Text(ScreenItems[60].ValueText), "$0");
         }},
        {"straight to DVD", [](ProjectRec& p) { p.Screens = 0; },
         [] {
             // A count of 0 screens means straight to DVD. With no cinema release there is nothing
             // to sell to partners or territories, so the whole block of items 4 to 30 loses its
             // buttons.
             for (int k = 4; k <= 30; ++k) EXPECT_FALSE(HasButton(k)) << k;
             EXPECT_EQ(ScreenItems[9].Caption1Colour, DimTextColor());
             EXPECT_FALSE(HasButton(45));
             for (int k : {71, 72, 75, 76, 77, 80, 84}) {
                 EXPECT_FALSE(HasButton(k)) << k;
                 EXPECT_EQ(Text(ScreenItems[k].ValueText), "Straight To DVD") << k;
             }
             // The screen count stays open, as it is the way back to a cinema release.
             EXPECT_TRUE(HasButton(63));
             EXPECT_EQ(Text(ScreenItems[63].ValueText), "T668");
             // Drawing itself sets this format when the film goes straight to DVD with no disc
             // format chosen, and it does so before the project is written. The next case has one
             // chosen, and there the format stays 0.
             EXPECT_EQ(CurProject.DvdFormats[3], Flag::True);
             EXPECT_EQ(Stored(kSlot).DvdFormats[3], Flag::True) << "the format is saved";
         }},
        {"straight to DVD with a disc format chosen",
         [](ProjectRec& p) {
             p.Screens = 0;
             p.DvdFlagsC[2] = Flag::True;
         },
         [] { EXPECT_EQ(CurProject.DvdFormats[3], 0); }},
        {"a domestic partner",
         [](ProjectRec& p) {
             p.DomesticPartner = kRival;
             p.DomesticPartnerAmount = Money(9000000);
             p.BidFlag3 = true;
             p.ReleaseByte1 = 3;
             p.ReleaseByte2 = 2;
         },
         [] {
             EXPECT_EQ(Text(ScreenItems[5].Caption1), "Bluebird Films");
             EXPECT_EQ(Text(ScreenItems[5].Caption2), "$9,000,000");
             EXPECT_FALSE(HasButton(5));
             EXPECT_EQ(ScreenItems[5].HelpNo, 222);
             EXPECT_EQ(ScreenItems[8].HelpNo, 223);
             EXPECT_FALSE(HasButton(8));
             EXPECT_EQ(ScreenItems[8].Caption1Colour, DimTextColor());
             // With a domestic partner the screens, focus, extras and budgets are no longer the
             // studio's to change, so these lines are locked and dimmed.
             for (int k : {63, 71, 72, 75, 76, 80, 81, 82, 83, 84}) {
                 EXPECT_FALSE(HasButton(k)) << k;
                 EXPECT_EQ(ScreenItems[k].ValueColour, DimTextColor()) << k;
             }
             EXPECT_EQ(Text(ScreenItems[75].ValueText), "T224");
             EXPECT_EQ(Text(ScreenItems[76].ValueText), "T224");
             EXPECT_EQ(Text(ScreenItems[77].ValueText), "$0");
             // Drawing resets both add-on bytes, set to 3 and 2 above, to 255. The two lines then
             // show T224, the same text as for the film's starting value of 0.
             EXPECT_EQ(CurProject.ReleaseByte1, 255);
             EXPECT_EQ(CurProject.ReleaseByte2, 255);
             EXPECT_EQ(Text(ScreenItems[30].Caption2), "$9,000,000");
             EXPECT_TRUE(HasButton(9)) << "territories can still be sold";
         }},
        {"no greenlight",
         [](ProjectRec& p) {
             p.Greenlight = false;
             for (auto& offer : p.MarketBudget) offer = Money();
         },
         [] {
             for (int k = 5; k <= 30; ++k) {
                 if (k == 7) continue;
                 EXPECT_FALSE(HasButton(k)) << k;
                 EXPECT_EQ(Text(ScreenItems[k].ValueText), "") << k;
                 EXPECT_EQ(ScreenItems[k].Caption1Colour, DimTextColor()) << k;
                 // Items 14 and 15 are left out because, without a greenlight, the middle of the
                 // territory list carries a notice in their second captions, T706 and T707,
                 // checked below.
                 if (k != 14 && k != 15) {
                     EXPECT_EQ(Text(ScreenItems[k].Caption2), "") << k;
                 }
             }
             EXPECT_EQ(Text(ScreenItems[8].Caption1), "") << "no territory has an offer";
             EXPECT_EQ(Text(ScreenItems[14].Caption2), "T706");
             EXPECT_EQ(Text(ScreenItems[15].Caption2), "T707");
             EXPECT_EQ(ScreenItems[15].Caption2Colour, BrightTextColor());
             EXPECT_EQ(Text(ScreenItems[7].Caption1), "T598");
         }},
        {"release this month",
         [](ProjectRec& p) {
             p.ReleaseMonth = test::kNewsMonth;
             p.ReleaseYear = test::kNewsYear;
         },
         [] {
             EXPECT_FALSE(HasButton(5));
             EXPECT_FALSE(HasButton(8));
             // Release this month closes the two partner lines, but single territories can still
             // be sold.
             EXPECT_TRUE(HasButton(9));
         }},
        {"release next year in this month",
         [](ProjectRec& p) {
             // The same month a year later must not count as this month, so the year has to be
             // compared as well as the month.
             p.ReleaseMonth = test::kNewsMonth;
             p.ReleaseYear = test::kNewsYear + 1;
         },
         [] { EXPECT_TRUE(HasButton(5)); }},
        {"a one-studio game", [](ProjectRec&) { CurGame.NumStudios = 1; },
         [] {
             for (int k : {5, 8}) {
                 const ScreenItem& it = ScreenItems[k];
                 EXPECT_EQ(Text(it.Caption1), kOneStudioBidsText);
                 EXPECT_EQ(it.Heading, -1);
                 EXPECT_FALSE(HasButton(k));
                 EXPECT_EQ(Text(it.Caption2), "");
                 EXPECT_EQ(Text(it.ValueText), "");
             }
             // Territory sales need no rival studio, so they stay open in a one-studio game.
             EXPECT_TRUE(HasButton(9));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back first, because the one-studio case changes it and a new project record does not
        // restore it.
        CurGame.NumStudios = 4;
        ProjectRec p = Film();
        c.state(p);
        Show(p);
        c.check();
    }
}

// The net result is the $28,000,000 of costs less the deal. A deal of $28,000,000 leaves $0, which
// already counts as covered and is green; $30,000,000 leaves -$2,000,000, also green.
TEST_F(MarketingScreenTest, NetResultColour) {
    // domestic deal amount; net result text, green
    const struct {
        long long deal;
        const char* net;
        bool green;
    } cases[] = {
        {0, "$28,000,000", false},
        {28000000, "$0", true},
        {30000000, "-$2,000,000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deal);
        ProjectRec p = Film();
        p.DomesticPartner = kRival;
        p.DomesticPartnerAmount = Money(c.deal);
        Show(p);
        EXPECT_EQ(Text(ScreenItems[90].ValueText), c.net);
        const Colour want = c.green ? ItemTextColor() : AccentTextColor();
        EXPECT_EQ(ScreenItems[90].ValueColour, want);
        EXPECT_EQ(ScreenItems[90].Caption1Colour, want);
    }
}

TEST_F(MarketingScreenTest, DomesticDealFromRequestToPartner) {
    // A reference to the flag in CurGame, so each check sees its present value. The press has to
    // keep it in step with BidFlag1 in the project.
    Flag& request = CurGame.ProjectBids(kStudio, kSlot);
    // The window's handler captures this by reference, so giving it a new amount later changes the
    // answer of the next window.
    Money picked = Money(5000000);
    int windows = 0;
    // The minimum passes through ScratchCyA both ways: the press clears it before opening the
    // window and reads the player's amount from it afterwards.
    ShowMinimumBidWindow = [&] {
        ++windows;
        EXPECT_EQ(ScratchCyA, Money()) << "the window starts at $0";
        ScratchCyA = picked;
    };

    // None -> requested.
    Press(5);
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(request, Flag::True);
    EXPECT_EQ(CurProject.BidFlag1, Flag::True);
    EXPECT_EQ(CurProject.MarketBid1, Money(5000000));
    EXPECT_EQ(Text(ScreenItems[5].Caption1), "T705");
    EXPECT_EQ(Text(ScreenItems[5].Caption2), "$5,000,000");
    EXPECT_EQ(Text(ScreenItems[5].ValueText), "T267");
    EXPECT_EQ(Stored(kSlot).MarketBid1, Money(5000000));

    // Requested -> withdrawn, without the window.
    Press(5);
    // The count stays at 1, which shows that withdrawing asks for no amount.
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(request, 0);
    EXPECT_EQ(CurProject.BidFlag1, 0);
    EXPECT_EQ(CurProject.MarketBid1, Money());
    EXPECT_EQ(Text(ScreenItems[5].Caption1), "T704");

    // A $0 minimum makes no request.
    picked = Money();
    // The window opens again, but an answer of $0 is taken as no request, so both flags stay
    // clear.
    Press(5);
    EXPECT_EQ(windows, 2);
    EXPECT_EQ(request, 0);
    EXPECT_EQ(CurProject.BidFlag1, 0);
    EXPECT_EQ(Text(ScreenItems[5].ValueText), "T268");

    // Bids in: the press lists the studios that bid above $0.
    CurProject.BidFlag3 = true;
    CurProject.MarketBid1 = Money(5000000);
    CurProject.BidAmount[kRival] = Money(7000000);
    CurProject.BidAmount[5] = Money(8000000);
    // Books this film in the calendar, so that closing the deal has a booking on which to record
    // the partner.
    Calendar[4].BookedStudio(2, 1) = kStudio;
    Calendar[4].BookedSlot(2, 1) = kSlot;
    DrawMarketingScreen();
    EXPECT_EQ(ScreenItems[5].Sprite1Type, 18);
    EXPECT_EQ(Text(ScreenItems[5].Caption1), "T705");
    Press(5);
    EXPECT_EQ(windows, 2);
    EXPECT_EQ(PopUpKind, 29);
    EXPECT_EQ(PopWork.EntryCount, 2);

    // Deal made: the bid is paid, the paper reports it, the calendar marks the booking.
    const Money cash = Players[kStudio].StudioCash;
    const long long news = NewsRecordCount(NewsFile::Headlines);
    Choose(5);
    EXPECT_EQ(CurProject.DomesticPartner, 5);
    // The studio receives the bid of the partner chosen, $8,000,000, and not the $5,000,000
    // minimum it asked for.
    EXPECT_EQ(CurProject.DomesticPartnerAmount, Money(8000000));
    EXPECT_EQ(Players[kStudio].StudioCash, cash + Money(8000000));
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), news + 1);
    const NewsRec item = test::ItemOnDisk(NewsFile::Headlines, news + 1);
    EXPECT_EQ(item.NewsType, 80);
    EXPECT_EQ(ItemText(item.Headline), "Night Shift");
    EXPECT_EQ(Calendar[4].BookedPartner(2, 1), 5);
    EXPECT_EQ(Text(ScreenItems[5].Caption1), "Everlight");
    EXPECT_FALSE(HasButton(5));
    EXPECT_EQ(Stored(kSlot).DomesticPartner, 5);
}

// The domestic request is withdrawn by pressing the foreign line, whatever amount is then given.
// With $4,000,000 a foreign request takes its place; with $0 neither request stands, and the
// domestic line is open again.
TEST_F(MarketingScreenTest, ForeignRequestWithdrawsTheDomesticOne) {
    // the foreign minimum picked; foreign request standing
    for (long long minimum : {4000000LL, 0LL}) {
        SCOPED_TRACE(minimum);
        Show(Film());
        Flag& domestic = CurGame.ProjectBids(kStudio, kSlot);
        Flag& foreign = CurGame.ProjectBids2(kStudio, kSlot);
        ShowMinimumBidWindow = [] { ScratchCyA = Money(2000000); };
        Press(5);
        // Without a standing domestic request the rest of the pass would prove nothing, so the
        // test ends here if it was not made.
        ASSERT_EQ(domestic, Flag::True);
        ShowMinimumBidWindow = [minimum] { ScratchCyA = Money(minimum); };
        Press(8);
        EXPECT_EQ(domestic, 0);
        EXPECT_EQ(CurProject.BidFlag1, 0);
        EXPECT_EQ(CurProject.MarketBid1, Money());
        EXPECT_EQ(foreign != 0, minimum > 0);
        EXPECT_EQ(CurProject.BidFlag2 != 0, minimum > 0);
        EXPECT_EQ(CurProject.MarketBid2, Money(minimum));
        EXPECT_EQ(HasButton(5), minimum == 0)
            << "a standing foreign request locks the domestic line";
        // The foreign flag belongs to CurGame, and showing a new film does not clear it, so it is
        // cleared by hand for the next pass.
        foreign = false;
    }
}

TEST_F(MarketingScreenTest, SellingTerritories) {
    const Money cash = Players[kStudio].StudioCash;
    const long long news = NewsRecordCount(NewsFile::Headlines);
    Press(15);  // France, 3 per cent: $1,199,999.9732, shown and posted as $1,200,000
    // ItemAction holds the territory number: item 15 less 8 is territory 7.
    EXPECT_EQ(ItemAction, 7);
    EXPECT_EQ(CurProject.RegionalPartners[7], 1);
    EXPECT_EQ(Stored(kSlot).RegionalPartners[7], 1);
    EXPECT_EQ(Players[kStudio].StudioCash, cash + Money(1200000));
    const NewsRec item = test::ItemOnDisk(NewsFile::Headlines, news + 1);
    EXPECT_EQ(item.NewsType, 80);
    EXPECT_EQ(ItemText(item.Line3), "France T1461");
    EXPECT_EQ(Text(ScreenItems[29].Caption2), "$1,200,000");
    // The first territory sold closes the line for a single foreign partner.
    EXPECT_FALSE(HasButton(8));
    EXPECT_EQ(ScreenItems[8].Caption1Colour, DimTextColor());

    Press(9);  // Argentina: a second sale posts its own income and item
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), news + 2);
    EXPECT_EQ(Players[kStudio].StudioCash, cash + Money(1200000) + Money(1200000));
    EXPECT_EQ(Text(ScreenItems[29].Caption2), "$2,400,000");
    EXPECT_EQ(Text(ScreenItems[89].ValueText), "$2,400,000");

    // A sold offer keeps its amount when the budget changes.
    CurProject.ProductionBudget = Money(80000000);
    DrawMarketingScreen();
    EXPECT_EQ(Text(ScreenItems[15].Caption2), "$1,200,000");
    EXPECT_EQ(Text(ScreenItems[14].Caption2), "$5,600,000");
}

// A territory's sale posts the offer the tab shows. The offers are single-precision fractions
// of the budget: at $39,270,000 Egypt's 2 per cent is $785,399.98, shown as $785,400 (and so in
// the foreign total and the trade paper) while the cash rose $785,399.
TEST_F(MarketingScreenTest, EachTerritorySalePostsTheOfferShown) {
    ProjectRec film = Film();
    film.ProductionBudget = Money(39270000);
    Show(film);
    EXPECT_EQ(Text(ScreenItems[13].Caption2), "$785,400");  // Egypt
    Money posted;
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        const int item = 8 + k;
        // Read before the press, so the amounts posted and reported are compared with what the
        // player saw when selling.
        const std::string shown = Text(ScreenItems[item].Caption2);
        const Money before = Players[kStudio].StudioCash;
        const long long news = NewsRecordCount(NewsFile::Headlines);
        Press(item);
        const Money gained = Players[kStudio].StudioCash - before;
        EXPECT_EQ(FormatMoney(gained), shown);
        // Formatting could hide cents, so the cash gained is also compared with its own
        // whole-dollar amount.
        EXPECT_EQ(gained, ShownWholeDollars(gained)) << "whole dollars";
        EXPECT_EQ(Text(ScreenItems[item].Caption2), shown) << "the sold offer keeps its amount";
        EXPECT_EQ(ItemText(test::ItemOnDisk(NewsFile::Headlines, news + 1).Line2),
                  shown + " T1458");
        posted += gained;
    }
    // The total must be the sum of the rounded sales. Adding up the fractions and rounding once at
    // the end could differ by some dollars.
    EXPECT_EQ(CurProject.MarketBudgetTotal, posted);
    EXPECT_EQ(Text(ScreenItems[29].Caption2), FormatMoney(posted));
    EXPECT_EQ(Text(ScreenItems[89].ValueText), FormatMoney(posted));

    // A territory sold when the sale posted the offer's whole dollars cut down shows, and
    // counts in the totals, what was posted then.
    film = Film();
    film.RegionalPartners[7] = 1;
    // FromRaw counts in ten-thousandths of a dollar, so 11,999,999,732 is $1,199,999.9732. An
    // amount already stored with a fraction is cut down, whereas a new sale of the same offer
    // posts $1,200,000.
    film.MarketBudget[7] = Money::FromRaw(11999999732);  // $1,199,999.9732, $1,199,999 posted
    Show(film);
    EXPECT_EQ(Text(ScreenItems[15].Caption2), "$1,199,999");
    EXPECT_EQ(Text(ScreenItems[29].Caption2), "$1,199,999");
}

TEST_F(MarketingScreenTest, ChoosersAndSwitches) {
    // item pressed (and star box), the pop-up it opens (0 none), the value chosen; the field
    // that changes and its value afterwards
    struct Case {
        const char* name;
        int item, star, kind, value;
        // Reads the field through CurProject, so the same function can check the file once the
        // stored record is put there. Some combine two fields: 30 is a second byte of 3 and a
        // first byte of 0, and 24 is style 12 on both the first and the tenth title.
        std::function<long long()> field;
        long long want;
    } cases[] = {
        {"first focus", 71, 0, 25, 7, [] { return CurProject.MarketingFocus + 0LL; }, 7},
        {"second focus", 72, 0, 26, 3, [] { return CurProject.SecondaryFocus + 0LL; }, 3},
        {"second focus equal to the first is reset", 72, 0, 26, 2,
         [] { return CurProject.SecondaryFocus + 0LL; }, 0},
        {"one title's style", 52, 0, 27, 40, [] { return CurProject.SoundtrackItems[3] + 0LL; },
         40},
        {"every title's style", 49, 0, 28, 12,
         [] { return CurProject.SoundtrackItems[1] + CurProject.SoundtrackItems[10] + 0LL; }, 24},
        {"the first extra is the second add-on byte", 75, 0, 64, 3,
         [] { return CurProject.ReleaseByte2 * 10LL + CurProject.ReleaseByte1; }, 30},
        {"the second extra is the first add-on byte", 76, 0, 64, 4,
         [] { return CurProject.ReleaseByte2 * 10LL + CurProject.ReleaseByte1; }, 4},
        {"the screen count", 63, 0, 43, 6, [] { return CurProject.Screens + 0LL; }, 6},
        {"sound track off", 45, 0, 0, 0, [] { return CurProject.SoundtrackOn + 0LL; }, 0},
        {"album edition on", 46, 0, 0, 0, [] { return CurProject.SoundtrackFactorB + 0LL; }, 1},
        {"music video on", 47, 0, 0, 0, [] { return CurProject.SoundtrackFactorC + 0LL; }, 1},
        {"four stars", 48, 4, 0, 0, [] { return CurProject.SoundtrackFactorA + 0LL; }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(Film());
        // Cleared so that the kind left by an earlier case cannot be taken for a pop-up of this
        // one; the switches and the stars must leave it at 0.
        PopUpKind = 0;
        // For item 48 this is the star pressed, so 4 gives four stars. The other cases pass 0.
        AmtStep = static_cast<std::int16_t>(c.star);
        Press(c.item);
        EXPECT_EQ(PopUpKind, c.kind);
        // Lines with no pop-up change the project on the press itself, so there is nothing to
        // choose.
        if (c.kind != 0) Choose(c.value);
        EXPECT_EQ(c.field(), c.want);
        const ProjectRec stored = Stored(kSlot);
        const ProjectRec kept = CurProject;
        // The stored record takes the place of CurProject for one check and is then swapped out
        // again.
        CurProject = stored;
        EXPECT_EQ(c.field(), c.want) << "stored";
        CurProject = kept;
    }
    // Options 1 and 2 alternate: a second press brings them back to 0.
    Show(Film());
    Press(46);
    Press(46);
    EXPECT_EQ(CurProject.SoundtrackFactorB, 0);
    Press(45);
    Press(45);
    EXPECT_EQ(CurProject.SoundtrackOn, Flag::True);
}

// Opening a project whose screens and advertising nobody had touched told the player "Number Of
// Screens decreased due to Ad Budget change.": building the screen lowers a count above the
// ceiling without a word; only a changed advertising budget that lowers it is told of.
TEST_F(MarketingScreenTest, OnlyAnAdvertisingChangeThatLowersTheScreensIsToldOf) {
    ProjectRec p = Film();
    p.Screens = 10;
    p.ReleaseCostItems[1] = Money();  // no first budget: a ceiling of 2
    Show(p);
    // Drawing lowers the count from 10 to the ceiling of 2.
    EXPECT_EQ(CurProject.Screens, 2);
    EXPECT_TRUE(test::ShownMessages().empty());

    // A change that leaves the count within the new ceiling says nothing either.
    EditAmount = Money(1000000);
    Press(80);
    // The count was lowered when the film was shown, and a new budget does not bring the earlier
    // 10 back.
    EXPECT_EQ(CurProject.Screens, 2);
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(MarketingScreenTest, BudgetsOnTheProjectAgainstTheDepartmentHeadsSheet) {
    // Screen 3: without a first budget the ceiling falls to 2 and the count with it, with a
    // message; the status is recomputed, the project written and the list refreshed.
    ProjectRec p = Film();
    // 10 is within the ceiling of 12 that the film's advertising allows, so it is the press, not
    // the first draw, that lowers the count.
    p.Screens = 10;
    // A status that does not fit this film, so a press that recomputes it shows as a change.
    p.Status = 1;
    Show(p);
    // Drops whatever the first draw recorded, leaving the list to show what the press does.
    calls.clear();
    EditAmount = Money();
    // Announced before the press, because the message is shown while the click is being handled.
    test::ExpectMessage();
    Press(80);
    EXPECT_EQ(ItemAction, 1);
    EXPECT_EQ(CurProject.ReleaseCostItems[1], Money());
    EXPECT_EQ(CurProject.Screens, 2);
    // The test stops here on an empty list, because back() on an empty list is undefined.
    ASSERT_FALSE(test::ShownMessages().empty());
    EXPECT_EQ(test::ShownMessages().back().text,
              "Number Of Screens decreased due to Ad Budget change.");
    EXPECT_NE(CurProject.Status, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"RefreshProjectList"});
    EXPECT_EQ(Stored(kSlot).Screens, 2);

    // Screen 8: written into the scratch record, no status and no list.
    ProjectRec scratch = Film();
    scratch.ProjectIdx = 300 + kStudio;
    // The same status as on the project sheet, but here it has to survive the press.
    scratch.Status = 1;
    Show(scratch, kDeptHeadSheet);
    calls.clear();
    EditAmount = Money(12000000);
    // Item 84 is the fifth budget, so this also checks the far end of the range of budget lines.
    Press(84);
    EXPECT_EQ(CurProject.ReleaseCostItems[5], Money(12000000));
    EXPECT_EQ(CurProject.Status, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Stored(300 + kStudio).ReleaseCostItems[5], Money(12000000));

    // The screen count chosen on screen 8 is stored without a status or a list.
    Press(63);
    ASSERT_EQ(PopUpKind, 43);
    Choose(4);
    EXPECT_EQ(Stored(300 + kStudio).Screens, 4);
    EXPECT_EQ(CurProject.Status, 1);
    EXPECT_TRUE(calls.empty());
}

// A film ready for release whose screens were chosen before its advertising: the first budget
// set moves it from "No Advertising Budget" on to "No Release Date" at once, in its record and
// in the strip, where the status was worked out from the costs of before the change and stayed
// until the film was booked.
TEST_F(MarketingScreenTest, AnAdvertisingBudgetMovesTheStatusOnAtOnce) {
    ProjectRec p = Film();
    // The film has to be past all its production stages, or an earlier stage could decide the
    // status in place of the advertising.
    p.PreProductionStarted = true;
    p.ProductionStarted = true;
    p.PostProductionStarted = true;
    p.ReadyForRelease = true;
    p.RoleHiredId[11] = 1;
    p.RoleHiredId[12] = 2;
    // All five budgets are cleared, since Film() sets them and the case needs a film without
    // advertising.
    for (int k = 1; k <= 5; ++k) p.ReleaseCostItems[k] = Money();
    p.Status = ProjectStatus::NoAdvertisingBudget;
    Show(p);
    // Drawing may lower the count, but it must stay above 0: at 0 the film would go straight to
    // DVD and the budget line would have no button.
    ASSERT_GT(CurProject.Screens, 0);
    calls.clear();
    EditAmount = Money(10000000);
    Press(80);
    // The new costs must be in the record before the status is worked out, and the status before
    // the record is written. The check of the file fails if the write comes too early.
    EXPECT_EQ(CurProject.Status, ProjectStatus::NoReleaseDate);
    EXPECT_EQ(Stored(kSlot).Status, ProjectStatus::NoReleaseDate);
    // The whole list is compared, so a second refresh would fail as well as a missing one.
    EXPECT_EQ(calls, std::vector<std::string>{"RefreshProjectList"});
}

}  // namespace
}  // namespace velmora
