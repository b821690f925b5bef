// Default master records and the per-game defaults.
#include "setup/default_records.h"

#include <cstdio>
#include <string>

#include "app/startup_files.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"

namespace velmora {

namespace {

std::string TwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

template <typename A, typename... V>
void Fill(A& array, V... values) {
    int i = array.low();
    ((array[i++] = values), ...);
}

void SetDefaultPerkCosts(GameRec& g) {
    for (auto& v : g.PerkCosts) v = 0;
    const auto set = [&g](int kind, std::initializer_list<int> costs) {
        int level = 1;
        for (int c : costs) g.PerkCosts(kind, level++) = c;
    };
    g.PerkCosts(1, 2) = 10000;
    set(3, {5000, 10000, 25000, 50000});
    set(5, {5000, 50000});
    set(6, {5000, 10000});
    set(7, {5000, 10000, 25000, 50000, 100000, 150000, 250000, 500000, 1000000});
    set(8, {25000, 50000});
    set(10, {1000, 10000, 25000, 50000});
    set(11, {3000, 10000, 50000, 100000, 500000, 1000000});
    set(12, {3000, 10000, 50000, 100000, 500000, 1000000});
    set(13, {5000, 15000});
}

// The first and last record of each source kind in GameSource.sdb, and each kind's count.
void SetSourceKindTables(GameRec& g) {
    Fill(g.SourceDBFirstIdx, 1, 5001, 5251, 5501, 5751, 6001, 6501, 7001, 7251, 7501, 7751, 8001,
         8251);
    Fill(g.SourceDBLastIdx, 5000, 5250, 5500, 5750, 6000, 6500, 7000, 7250, 7500, 7750, 8000, 8250,
         8500);
    for (int k = 1; k <= 13; ++k)
        g.SourceDBRecCount[k] = g.SourceDBLastIdx[k] - g.SourceDBFirstIdx[k] + 1;
}

void SetTalentIdTables(GameRec& g) {
    Fill(g.TalentBands, 600, 1200, 1800, 2400);
    Fill(g.TalentKindFirstId, 1, 601, 1201, 1801);
}

}  // namespace

void SetDefaultGameRecord() {
    GameRec& g = CurGame;
    g.RevisionNumber = kProgramRevision;
    g.DelayOn = true;
    g.GameMonth[1] = 1;
    g.GameMonth[2] = 1;
    Fill(g.MonthlyExpense, Money(10000000), Money(20000000), Money(10000000), Money(20000000),
         Money(30000000));
    g.SchedulePageFlag = true;
    SetDefaultSkin(0);
    g.LogoDimFile = "LogoDim.bmp";
    g.MarqueePicFile = "marquee.jpg";
    g.AwardsPicFile = "awards500.jpg";
    g.AwardPicFile = "award.bmp";
    g.FameHallPicFile = "FameHall.jpg";
    g.TheaterPicFileA = "theater.jpg";
    g.TheaterPicFile = "theater02.jpg";
    g.EditFilmPicFile = "editfilm.jpg";
    g.BankPicFile = "bank.jpg";
    g.TurnIndex = 1;
    g.Difficulty = 1;
    g.GameLength = 4;
    g.GoalWinOn = true;
    for (int i = 1; i <= 10; ++i) g.HumanFlags[i] = i == 1;
    g.NumStudios = 6;
    g.SingleHuman = true;
    g.RetireAge = 70;
    g.ShowWelcomeScreen = true;
    g.SoundOn = true;
    g.StudioAIMode = 1;
    g.AgeingYears = 1;
    g.TalentDeathsOn = true;
    g.PitchMeetingsOn = true;
    g.AgentPackagesOn = true;
    Fill(g.ProductionFactors, 5.0f, 4.0f, 3.0f, 2.0f, 1.9f, 1.8f, 1.7f, 1.6f, 1.5f, 1.4f, 1.3f,
         1.2f, 1.1f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.01f);
    g.BudgetUnit = 10000;
    for (int i = 1; i <= 10; ++i) g.TypedAmounts[i].set(i == 7 || i == 8 ? 200000 : 1000000);
    for (int loc = 1; loc <= 50; ++loc) {
        float f = 1.0f;
        if (loc <= 8 || loc == 10 || (loc >= 23 && loc <= 26) || (loc >= 31 && loc <= 35))
            f = 0.8f;
        else if (loc == 12)
            f = 0.65f;
        else if (loc == 13)
            f = 0.75f;
        else if ((loc >= 14 && loc <= 18) || loc == 21 || (loc >= 36 && loc <= 42))
            f = 1.25f;
        else if (loc == 19)
            f = 0.6f;
        else if (loc == 20)
            f = 0.9f;
        else if (loc == 22)
            f = 1.5f;
        else if (loc == 27 || loc == 28)
            f = 1.2f;
        g.LocationFactors[loc] = f;
    }
    g.OptValue60 = 60;
    SetDefaultPerkCosts(g);
    g.PrintCostPerScreen = 4000;
    g.LineHeight = 16;
    g.SubMenuMax = 15;
    g.CopyLiveFiles = true;
    g.AgentPicFolder = "\\PicAgent";
    SetTalentIdTables(g);
    g.DirectorDBFile = "QVR_Director.tdb";
    g.ActressDBFile = "QVR_Actress.tdb";
    g.ActorDBFile = "QVR_Actor.tdb";
    g.ProducerDBFile = "QVR_Producer.tdb";
    for (auto& c : g.NextTalentCounters) c = 500;
    for (int i = 1; i <= 16; ++i) g.TalentGenerationFlags[i] = i >= 2 && i <= 14;
    for (auto& folder : g.TalentPicFolder) folder = "\\PicTalent";
    for (int n = 1; n <= 10; ++n) {
        g.OwnIdeaDBFiles[n] = "MyDB" + TwoDigits(n) + ".sdb";
        g.PlayerSourceCount[n] = 0;
    }
    g.SourcePriceFactor = 50000;
    static const char* const kSourceDBs[13] = {
        "QVRsourceOS.sdb", "QVRsourceCB.sdb", "QVRsourceGM.sdb", "QVRsourceGN.sdb",
        "QVRsourceMA.sdb", "QVRsourceNF.sdb", "QVRsourceNV.sdb", "QVRsourceSH.sdb",
        "QVRsourceSG.sdb", "QVRsourceSP.sdb", "QVRsourceTV.sdb", "QVRsourceDR.sdb",
        "QVRsourceFR.sdb"};
    for (int k = 1; k <= 13; ++k) g.SourceDBFiles[k] = kSourceDBs[k - 1];
    for (int k = 1; k <= 15; ++k) g.SourceGenerationFlags[k] = k <= 13;
    Fill(g.SourcePoolQuota, 150, 250, 20, 30, 50, 20, 20, 30, 20, 30, 200, 250, 250);
    SetSourceKindTables(g);
    for (int k = 1; k <= 13; ++k) {
        g.SourcePoolFirst[k] = k == 1 ? 1 : g.SourcePoolLast[k - 1] + 1;
        g.SourcePoolLast[k] = g.SourcePoolFirst[k] + g.SourcePoolQuota[k] - 1;
    }
    g.ItemColorGreen = RgbValue(0, 230, 0);
    Fill(g.ItemColorPink, RgbValue(255, 166, 166), RgbValue(0, 0, 0));
    g.ItemColorYellow = RgbValue(234, 234, 0);
    g.ItemColorWhite = RgbValue(255, 255, 255);
    g.ItemColorGrey = RgbValue(150, 150, 150);
    g.ItemColorShadow = RgbValue(32, 32, 32);
    g.EditorListBackColor = RgbValue(0, 70, 0);
    g.EditorListForeColor = RgbValue(183, 183, 0);
    for (int n = 1; n <= 18; ++n) g.DealSlotNames[n] = GetDictText(685 + n);
    g.StartupFlag = true;
    Fill(g.NewTalentOrder, 1, 2, 3, 4);
    g.ColumnMargin = 20;
    Fill(g.LayoutWords, 1003, 128, 1003);
    g.ProjectLayoutValue = 151;
    WriteGameMaster();
}

void ResetStudioStatistics() {
    for (int n = 1; n <= 10; ++n) {
        Studios[n] = StudioRec();
        for (auto& account : Players[n].RevenueLedger) account = LedgerAccount();
    }
}

void SetDefaultPlayerRecords() {
    for (int n = 1; n <= 10; ++n) {
        PlayerRec& p = Players[n];
        const std::string nn = TwoDigits(n);
        p.RevisionNumber = kProgramRevision;
        p.FadeInLogo = true;
        p.FirstName = GetPlayerDictText(20 + 4 * (n - 1));
        p.LastName = GetPlayerDictText(22 + 4 * (n - 1));
        p.MiddleName = "";
        p.FourthName = GetPlayerDictText(23 + 4 * (n - 1));
        p.PlayerText = "";
        p.PersonalCash = 10000000;
        p.StartingPersonalCash = p.PersonalCash;
        p.StartingPersonalCash2 = p.PersonalCash;
        p.LoanStep = 10000000;
        p.StudioCash = 1000000000;
        p.StartingStudioCash = p.StudioCash;
        p.StartingStudioCash2 = p.StudioCash;
        p.NewPlayerFlag = true;
        p.StudioName = n == 1 ? std::string("Velmora") : GetPlayerDictText(n);
        p.CreditLimit = Money(5000000000LL);
        p.CreditLimitCopy = p.CreditLimit;
        for (auto& f : p.SlotFlags) f = true;
        p.FanfareFile = "qvr_fanfare" + nn + ".mp3";
        p.AmtFontFile = AmtFontName;
        p.Spare535 = 60.0f;
        Fill(p.Spare539, -1, 0, 3, 3);
        p.ContractAgePlus = 3;
        p.ContractAgeMinus = 3;
        p.SpareTexts[1] = "";
        p.SpareTexts[2] = "";
        p.VaultPageSettings[2] = 1;
        ResetPlayerCounters(n);
        p.ListPositions[1] = 6;
        Fill(p.StyleColors, RgbValue(0, 230, 0), RgbValue(255, 166, 166), RgbValue(234, 234, 0),
             RgbValue(255, 255, 255), RgbValue(150, 150, 150), RgbValue(32, 32, 32),
             RgbValue(0, 70, 0), RgbValue(183, 183, 0), RgbValue(0, 0, 0));
        p.StyleFontName = MainFontName;
        p.StyleFontSize = 10.0f;
        p.StyleBold = false;
        p.StyleItalic = false;
        p.StyleShadow = true;
        p.StyleOutline = false;
        Fill(p.AssistantSettings, -1, -1);
        p.DimLevel = 170;
        p.AssistantPicture = "asst00" + nn + ".jpg";
        p.LogoPicture = "QVRlogo" + nn + ".jpg";
        p.LovePicture = "love0000.jpg";
        p.OfficePicture = "office" + nn + ".jpg";
        for (auto& name : p.Deals.DealNames) name = "";
    }
    ResetStudioStatistics();
    WritePlayerStudioMasters();
}

void ResetNewGameGlobals() {
    GameRec& g = CurGame;
    g.GameMonth[1] = 1;
    g.GameMonth[2] = 1;
    g.YearsPlayed = 0;
    g.TotalReleases = 0;
    Fill(g.YearReleaseCounts, 0, 0);
    g.MonthProjectCount = 0;
    g.PurchaseCounter = 0;
    // Every kept-open file but the game dictionary starts closed.
    Fill(g.SpareFileWords, 0, 0);
    g.WriterFileNo = 0;
    g.WriterFileOpen = false;
    g.PlayerDictFileNo = 0;
    g.PlayerDictOpen = false;
    for (int i = 1; i <= 10; ++i) {
        g.PlayerSourceFileNo[i] = 0;
        g.PlayerSourceOpen[i] = false;
    }
    g.ProjectFileNo = 0;
    g.ProjectFileOpen = false;
    g.GameSourceFileNo = 0;
    g.GameSourceOpen = false;
    g.TalentFileNo = 0;
    g.TalentFileOpen = false;
    Fill(g.LayoutWords, 1003, 128, 1003);
    g.ProjectLayoutValue = 151;
    SetSourceKindTables(g);
    SetTalentIdTables(g);
}

}  // namespace velmora
