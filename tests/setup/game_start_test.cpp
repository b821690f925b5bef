// The new-game road from the start tab: the records, tables and files of a new game, the files
// held open, the first turn, a second game of the same run, and the starts that fail.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "agenda/agenda.h"
#include "app/main_menu_actions.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "app/state.h"
#include "assistant/assistant_help.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/menu_bar.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "setup/calendar_tables.h"
#include "setup/game_start.h"
#include "setup/main_menu.h"
#include "setup/saved_games.h"
#include "support/test_support.h"
#include "turn/award_considerations.h"
#include "ui/progress_form.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Every plain file of the working folder with its length.
std::map<std::string, long long> WorkingFiles() {
    std::map<std::string, long long> files;
    const fs::path sg = DataDir() / "SavedGames" / "SG000";
    if (!fs::exists(sg)) return files;
    for (const auto& e : fs::directory_iterator(sg))
        if (fs::is_regular_file(e.symlink_status()))
            files[e.path().filename().string()] = static_cast<long long>(fs::file_size(e.path()));
    return files;
}

template <typename T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The program after its start-up, on the main menu, with blank full-size databases.
struct NewGameRoad : ::testing::Test {
    void SetUp() override {
        DataImageFolder = ImageDir();
        HandBoxesToGraphicsHost();  // the main window's boxes, as the window hands them over
        WriteFullSizeDatabases();
        PrepareDataFolders();
        ASSERT_EQ(CurScreen, 1);
    }
    // The options of the next game: the human studios, their cash and the difficulty.
    static void Choose(std::initializer_list<int> humans) {
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = false;
        for (int s : humans) CurGame.HumanFlags[s] = true;
        CurGame.Difficulty = 2;
        CurGame.StudioAIMode = 2;
        CurGame.OptValue60 = 45;
        for (int s = 1; s <= 10; ++s) {
            Players[s].StudioCash = Money(50000000LL * s);
            Players[s].PersonalCash = Money(1000000LL * s);
            Players[s].LoanStep = Money(30000000);
            Players[s].BonusPercent = 25;
        }
    }
    // The start tab of the game options.
    static void Start() { StartOrResumeGame(); }
    // The file menu's way back to the main menu, without saving: Yes to its question.
    static void QuitToMainMenu() {
        if (!PlayLostByLeaving().empty()) ExpectMessage(AnsYes);
        CurPage = 4;
        FileMenuClick();
    }
};

TEST_F(NewGameRoad, ANewGamesRecordsTablesAndOpenFiles) {
    Choose({1, 3});
    Players[3].StudioCash = Money(3000000000LL);  // richer than difficulty 2 gives
    // Left over from earlier play: none of it reaches the new game.
    Players[2].SlotFlags[7] = false;
    WriterNames.Available[7] = false;
    AwardCon.Resize(3);
    AgendaCount = 4;
    Agenda.Resize(4);
    UserChoice = 2001;
    Start();

    EXPECT_TRUE(ShownMessages().empty());
    const GameRec& g = CurGame;
    EXPECT_EQ(g.GameRunning.get(), -1);
    EXPECT_EQ(g.GameOver.get(), 0);
    EXPECT_EQ(g.LoadingGame, 0);
    EXPECT_EQ(g.SlotName.str(), "SG000");
    EXPECT_EQ(g.GameYear, 2026) << "the computer's year";
    EXPECT_EQ(g.GameMonth[1], 1);
    EXPECT_EQ(g.FirstYears[0], 2026);
    EXPECT_EQ(g.YearsPlayed, 0);
    EXPECT_EQ(g.YearsSinceAgeing, 0);
    EXPECT_EQ(g.TurnIndex, 1);
    EXPECT_EQ(g.AwardStepsDone.get(), 0);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.NextTalentCounters[k], 500);
    EXPECT_EQ(g.SingleHuman.get(), 0);
    EXPECT_GT(g.GameListIndex, 0);
    EXPECT_GE(g.GameId, Money(100001001001LL));
    EXPECT_EQ(g.MenuBarReady.get(), -1);
    EXPECT_EQ(g.ScreenReady.get(), -1);
    EXPECT_EQ(g.ListReady.get(), -1);
    EXPECT_EQ(CurPlayer, 1);

    // Starting cash: the richest human studio beats difficulty 2's two billion.
    const Money computer(3000000000LL);
    for (int s = 1; s <= 10; ++s) {
        SCOPED_TRACE("studio " + std::to_string(s));
        const PlayerRec& p = Players[s];
        const bool human = s == 1 || s == 3;
        EXPECT_EQ(p.StudioCash, human ? (s == 3 ? computer : Money(50000000)) : computer);
        EXPECT_EQ(p.StartingStudioCash, p.StudioCash);
        // Fault pinned: a computer-run studio kept the owner's cash, salary and bonus the
        // options chose for a person who ran it in an earlier game.
        EXPECT_EQ(p.PersonalCash, human ? Money(1000000LL * s) : Money(10000000));
        EXPECT_EQ(p.StartingPersonalCash, p.PersonalCash);
        EXPECT_EQ(p.LoanStep, human ? Money(30000000) : Money(10000000));
        EXPECT_EQ(p.BonusPercent, human ? 25 : 0);
        EXPECT_EQ(p.DiscoveryAllowance, 45);
        EXPECT_EQ(p.SourceBuysLeft, 4) << "difficulty 2 x mode 2";
        for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(p.SlotFlags[slot].get(), -1);
        for (int b = 1; b <= 14; ++b) EXPECT_EQ(p.TurnCounters[b], 0);
    }
    for (int w = 1; w <= 300; ++w) EXPECT_EQ(WriterNames.Available[w].get(), -1);
    EXPECT_EQ(AwardCon.Count(), 1);
    EXPECT_TRUE(SameBytes(AwardCon[1], AwardConRec{}));
    EXPECT_EQ(AgendaCount, 1);
    EXPECT_EQ(Agenda[1].Kind, 0);
    EXPECT_EQ(Agenda[1].Studio, 0);

    // The files held open, each under the number the closing gave it.
    struct Held {
        const char* what;
        int number, expected;
        bool flag;
    };
    const Held held[] = {
        {"game dictionary", g.GameDictFileNo, 1, g.GameDictOpen.isSet()},
        {"player dictionary", g.PlayerDictFileNo, 2, g.PlayerDictOpen.isSet()},
        {"game sources", g.GameSourceFileNo, 3, g.GameSourceOpen.isSet()},
        {"game talent", g.TalentFileNo, 4, g.TalentFileOpen.isSet()},
        {"projects", g.ProjectFileNo, 5, g.ProjectFileOpen.isSet()},
        {"studio 1's own ideas", g.PlayerSourceFileNo[1], 6, g.PlayerSourceOpen[1].isSet()},
        {"studio 3's own ideas", g.PlayerSourceFileNo[3], 7, g.PlayerSourceOpen[3].isSet()},
    };
    for (const Held& h : held) {
        EXPECT_EQ(h.number, h.expected) << h.what;
        EXPECT_TRUE(h.flag) << h.what;
        EXPECT_TRUE(IsFileOpen(h.number)) << h.what;
    }
    EXPECT_FALSE(g.PlayerSourceOpen[2].isSet());
    EXPECT_EQ(FreeFile(), 8) << "nothing else is left open";

    // One trade-paper item per human studio, the owner taking the helm.
    ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), 2);
    for (int n : {1, 2}) {
        ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, n));
        const int s = n == 1 ? 1 : 3;
        EXPECT_EQ(CurNews.NewsType, 1);
        EXPECT_EQ(CurNews.Studio, s);
        EXPECT_EQ(CurNews.Year, 2026);
        EXPECT_EQ(CurNews.Month, 1);
        EXPECT_EQ(CurNews.Line4.trimmed(),
                  GetDictText(1474) + " " + Players[s].StudioName.trimmed());
    }

    // The first turn is studio 1's: its office, date and cash, the menu bar, the turn
    // announcement of a shared game, then the welcome screen.
    EXPECT_EQ(DateLabel.Caption, "JANUARY 2026");
    EXPECT_EQ(MoneyLabel.Caption, CashLabelText(Money(50000000)));
    ASSERT_NE(Hooks.MenuBar, nullptr);
    EXPECT_TRUE(Hooks.MenuBar->Visible());
    for (int n : {2, 3, 4, 6, 13}) EXPECT_EQ(MenuItems(n).Enabled, 0) << "entry " << n;
    for (int n : {1, 5, 22, 24}) EXPECT_EQ(MenuItems(n).Enabled, -1) << "entry " << n;
    EXPECT_EQ(AsstMessageShown, GetDictText(1597) + DictMark315 + " 1\r\n" + GetPlayerFullName() +
                                    "\r\n" + Players[1].StudioName.trimmed() + "\r\n\r\n" +
                                    GetDictText(1765));
    EXPECT_EQ(CurScreen, 24);
    EXPECT_EQ(ItemText(ScreenItems[85].Caption1), GetDictText(321));
    EXPECT_EQ(ItemText(ScreenItems[3].ValueText), GetDictText(1664) + " 1")
        << "a choice left by the options is no topic";
    EXPECT_FALSE(ProgForm.Visible);
    EXPECT_EQ(MousePointer(), PointerShape::Arrow);
}

TEST_F(NewGameRoad, TheWorkingFolderHoldsEachFileAtItsLength) {
    Choose({1});
    const long long ownIdeas =
        static_cast<long long>(fs::file_size(DataDir() / "SourceMyOwnIdeaDB" / "MyDB01.sdb")) /
        1000;
    Start();
    // file, record length, records
    const struct {
        const char* name;
        long long length, records;
    } files[] = {
        {"QVRGameTalent.tdb", 1471, 2400},
        {"contractIDX.dat", 600, 2400},
        {"contract.dat", 898, 1},
        {"award.dat", 8338, 101},
        {"ag.dat", 1106, 1},
        {"agw.dat", 2, 1},
        {"GameSource.sdb", 1000, 1800},
        {"MyDB01.sdb", 1000, ownIdeas},
        {"as.dat", 29539, 1},
        {"qvr_proj.dat", 12215, 310},
        {"player.dat", 21036, 10},
        {"studio.dat", 22708, 10},
        {"DailyFlix.dat", 407, 1},
    };
    std::map<std::string, long long> expected;
    for (const auto& f : files) expected[f.name] = f.length * f.records;
    EXPECT_EQ(WorkingFiles(), expected);
}

TEST_F(NewGameRoad, ASecondGameOfTheRunStartsLikeTheFirstAndAChosenYearIsKept) {
    Choose({1});
    Start();
    GameRec first = CurGame;
    const auto players = Players;
    const auto studios = Studios;
    const AgendaRec agenda = Agenda[1];
    const StageTableRec stages = StageTable;
    const auto calendar = Calendar;
    const AgentSystemRec market = AgentSystem;
    const auto files = WorkingFiles();

    QuitToMainMenu();
    ASSERT_FALSE(CurGame.GameRunning.isSet());
    const std::size_t asked = ShownMessages().size();  // the quit's question
    Choose({1});
    Start();
    EXPECT_EQ(ShownMessages().size(), asked) << "the start shows nothing";
    // Only the game's own identity differs.
    EXPECT_NE(CurGame.GameListIndex, first.GameListIndex);
    first.GameListIndex = CurGame.GameListIndex;
    first.GameId = CurGame.GameId;
    EXPECT_TRUE(SameBytes(CurGame, first));
    for (int s = 1; s <= 10; ++s) {
        EXPECT_TRUE(SameBytes(Players[s], players[s])) << "player " << s;
        EXPECT_TRUE(SameBytes(Studios[s], studios[s])) << "studio " << s;
    }
    EXPECT_EQ(AgendaCount, 1);
    EXPECT_TRUE(SameBytes(Agenda[1], agenda));
    EXPECT_TRUE(SameBytes(StageTable, stages));
    EXPECT_TRUE(SameBytes(Calendar, calendar));
    // The pool draws its master records at random: the same slots on offer, the same number
    // of master records drawn of each kind, the same intervals, counters and caps.
    EXPECT_TRUE(SameBytes(AgentSystem.PoolSlotTaken, market.PoolSlotTaken));
    EXPECT_TRUE(SameBytes(AgentSystem.AddInterval, market.AddInterval));
    EXPECT_TRUE(SameBytes(AgentSystem.MonthsSinceAdd, market.MonthsSinceAdd));
    EXPECT_TRUE(SameBytes(AgentSystem.AddAllowance, market.AddAllowance));
    auto drawn = [](const AgentSystemRec& a) {
        std::vector<int> counts(14, 0);
        for (const Flag& f : a.Type1Available) counts[1] += f == 0;
        for (int k = 2; k <= 13; ++k)
            for (int r = 1; r <= 500; ++r)
                counts[static_cast<std::size_t>(k)] += a.TypeAvailable(k, r) == 0;
        return counts;
    };
    EXPECT_EQ(drawn(AgentSystem), drawn(market));
    EXPECT_EQ(WorkingFiles(), files);

    // A start year chosen in the options.
    QuitToMainMenu();
    Choose({1});
    CurGame.StartYear = 1950;
    Start();
    EXPECT_EQ(CurGame.GameYear, 1950);
    EXPECT_EQ(CurGame.FirstYears[0], 1950);
    EXPECT_EQ(DateLabel.Caption, "JANUARY 1950");
}

TEST_F(NewGameRoad, AComputerStudioOneHandsTheTurnOnBeforeTheFirstScreen) {
    // ShowWelcomeScreen, the screen the start ends on: two people play, so the first turn
    // start tells studio 3 it is its turn and the agenda follows even the welcome screen.
    const struct {
        bool welcome;
        int screen;
    } cases[] = {{true, 101}, {false, 101}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.welcome ? "welcome screen on" : "welcome screen off");
        if (CurGame.GameRunning.isSet()) QuitToMainMenu();
        Choose({3, 5});
        CurGame.ShowWelcomeScreen = c.welcome;
        Players[3].StyleColors[3] = RGB(1, 2, 3);
        AsstMessageShown.clear();
        ResetScreenItems();
        Start();
        EXPECT_EQ(CurPlayer, 3) << "studios 1 and 2 passed their turns";
        EXPECT_EQ(CurGame.TurnIndex, 3);
        EXPECT_EQ(CurGame.GameMonth[1], 1);
        EXPECT_EQ(MoneyLabel.Caption, CashLabelText(Players[3].StudioCash));
        // The agenda's blank item went at the first turn start; only "it's your turn!" is left.
        ASSERT_EQ(AgendaCount, 1);
        EXPECT_EQ(Agenda[1].Kind, 11);
        EXPECT_EQ(CurScreen, c.screen);
        EXPECT_EQ(ScreenItems[3].Caption1Colour, RGB(1, 2, 3))
            << "the welcome screen, or the agenda, is studio 3's";
        EXPECT_EQ(AsstMessageShown, "") << "a computer studio's turn is not announced";
        EXPECT_EQ(CurGame.MenuBarReady.get(), -1);
    }
}

// A game saved once it was over opens on its game-over screen as the last person's: the
// studio the screen is drawn for, whose reports, vault and save the player looks through, not
// studio 1, a computer's here, that the load hands the game's end.
TEST_F(NewGameRoad, AFinishedGameLoadedIsTheLastPersonsToLookThrough) {
    Choose({3, 5});
    Start();
    ASSERT_TRUE(CurGame.GameRunning.isSet());
    Hooks.OpenDailyFlixPaper = [] {};
    CurGame.GameOver = Flag::True;
    CurGame.SlotName = "SG001";
    CurGame.CopyLiveFiles = true;
    ASSERT_TRUE(SaveTheGame());
    QuitToMainMenu();
    KeepMenuRecordsBeforeLoad();
    StampSavedGameSlot("SG001");
    StartGame();
    EXPECT_EQ(CurScreen, 109);
    EXPECT_EQ(CurPlayer, 5);
}

// Regression: the main menu's records kept for a load that never ran survived the reset, so a
// start refused by its check gave back the records of whatever ran before, here a closed
// player dictionary.
TEST_F(NewGameRoad, TheResetForgetsTheRecordsKeptForALoad) {
    CurGame.PlayerDictOpen = false;
    KeepMenuRecordsBeforeLoad();
    const std::string dataPath = DataPath;
    ResetAllState();
    DataPath = dataPath;
    SetUp();
    WriteAllTalent();
    Choose({1});
    DeleteFile("\\TalentDB\\QVR_Producer.tdb");
    ExpectMessage();
    Start();
    EXPECT_FALSE(CurGame.GameRunning.isSet());
    EXPECT_TRUE(CurGame.PlayerDictOpen.isSet()) << "records kept before the reset came back";
}

TEST_F(NewGameRoad, AFailedCheckAndAFailingStepEachLeaveTheStateWithNoGame) {
    const struct {
        const char* what;
        void (*spoil)();
        const char* message;  // how the message begins
    } cases[] = {
        {"a chosen database is missing", [] { DeleteFile("\\TalentDB\\QVR_Producer.tdb"); },
         "Cannot find the Producer database selected."},
        // Fault: a file step of the start that failed left a half-built game behind.
        {"the award file cannot be written",
         [] { WriteDataFile("SavedGames/SG000/award.dat/keep", "x"); },
         "The new game could not be built.\r\n\r\nWriting the contract and award files failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAllTalent();
        Choose({1});
        c.spoil();
        ExpectMessage();
        const std::size_t before = ShownMessages().size();
        Start();
        ASSERT_EQ(ShownMessages().size(), before + 1);
        EXPECT_EQ(ShownMessages().back().text.rfind(c.message, 0), 0u)
            << ShownMessages().back().text;

        const GameRec& g = CurGame;
        EXPECT_FALSE(g.GameRunning.isSet());
        EXPECT_EQ(g.LoadingGame, 0);
        EXPECT_EQ(g.SlotName.str(), "SG000");
        EXPECT_EQ(g.MenuBarReady.get(), 0);
        EXPECT_EQ(CurScreen, 1);
        EXPECT_EQ(UserChoice, 0);
        for (const Flag* open :
             {&g.GameSourceOpen, &g.TalentFileOpen, &g.ProjectFileOpen, &g.PlayerSourceOpen[1]})
            EXPECT_FALSE(open->isSet());
        EXPECT_TRUE(WorkingFiles().empty());
        EXPECT_EQ(GetDictText(321), "Close") << "the dictionary is open";
        EXPECT_TRUE(CurGame.PlayerDictOpen.isSet());
        EXPECT_FALSE(ProgForm.Visible);
        EXPECT_FALSE(Hooks.MenuBar->Visible());
        EXPECT_EQ(MousePointer(), PointerShape::Arrow);
    }

    // With the obstacle gone, the next start builds the game.
    fs::remove_all(DataDir() / "SavedGames" / "SG000" / "award.dat");
    Choose({1});
    Start();
    EXPECT_TRUE(CurGame.GameRunning.isSet());
    EXPECT_EQ(CurScreen, 24);
}

TEST(ComputerStartCash, TheLargerOfTheDifficultyAmountAndTheRichestHumanStudio) {
    // difficulty, studio cash of studios 1-3 (millions), human studios, computer cash (millions)
    const struct {
        int difficulty;
        long long cash[3];
        std::initializer_list<int> humans;
        long long expected;
    } cases[] = {
        {1, {50, 0, 0}, {1}, 1000},
        {2, {3000, 0, 0}, {1}, 3000},
        {2, {2000, 2000, 0}, {1, 2}, 2000},     // a tie keeps the difficulty amount
        {3, {-5000, 1000, 0}, {1, 2}, 3000},    // negative cash never wins
        {1, {1000, 7000, 1001}, {1, 3}, 1001},  // a computer studio's cash does not count
        {5, {0, 0, 0}, {2}, 5000},
    };
    for (const auto& c : cases) {
        for (int s = 1; s <= 10; ++s) {
            CurGame.HumanFlags[s] = false;
            Players[s].StudioCash = Money(s <= 3 ? c.cash[s - 1] * 1000000 : 0);
        }
        for (int s : c.humans) CurGame.HumanFlags[s] = true;
        CurGame.Difficulty = c.difficulty;
        EXPECT_EQ(ComputerStartCash(), Money(c.expected * 1000000))
            << "difficulty " << c.difficulty << ", first cash " << c.cash[0];
    }
}

}  // namespace
}  // namespace velmora
