// The end of a turn as recorded phase sequences: the studio order of games of 1, 3 and 10
// studios, the month step once per round, the exits on game over and on a drawing failure,
// and the month step's March, December, April and talent-event cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/sound.h"
#include "turn/turn_engine.h"
#include "turn/turn_fixture.h"
#include "ui/player_wait.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::GetProject;
using test::MadeFilm;
using test::PutProject;
using Strings = std::vector<std::string>;

// The computer studios play their real turns here: one that has mortgaged its studio is rich
// enough to look through the talent file for production-deal holders.
struct EndTurn : test::TurnFixture {
    void SetUp() override {
        TurnFixture::SetUp();
        OpenEmptyTalentFile();
    }
};

TEST_F(EndTurn, OneMonthRunsEveryTableInOrder) {
    // Studio 1 (a person) ends its February turn of year 2; studio 2 plays, the month moves on,
    // and studio 1's March turn begins with the owner's payments.
    Game(2, {1}, 1);
    Month(2, 2);
    EndGameTurn();
    const Strings expected = {
        "1:ResetWorkBank",         "1:CapBreachCount",       "1:AutoSave",
        "1:CopyHiredFlags",        "1:DeductMonthlyExpense", "1:CheckForRelease",
        "1:RecountProjects",       "1:ClearAuditions",       "2:ClearNewsCount",
        "2:AdvanceWaitingPeriods", "2:ClearPlayerAgenda",    "2:CheckProductionDeals",
        "2:DeductMonthlyExpense",  "2:StartStudioAI",        "2:CheckProductionStatus",
        "2:CheckForRelease",       "2:TalentRetiringCheck",  "2:UpdateMstSrcAddCur",
        "2:RenewSourcePool",       "2:AdvanceMonth",         "2:SetMonthsOut",
        "2:AdvanceWorkArrays",     "2:UpdateCalendar",       "2:StartNewTalent",
        "2:CheckTalentDies",       "2:ClearEventFlag",       "2:CheckGameLengthWin",
        "2:RestoreCurPlayer",      "1:ClearNewsCount",       "1:AdvanceWaitingPeriods",
        "1:ClearPlayerAgenda",     "1:CheckProductionDeals", "1:PayOwner",
        "1:MaintenanceCheck",      "1:StartHumanTurn",
    };
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(CurGame.GameMonth[1], 3);
    EXPECT_EQ(CurGame.GameMonth[2], 15);
}

TEST_F(EndTurn, StudioOrderOfOneThreeAndTenStudios) {
    const auto computers = [](int from, int to) {
        Strings s;
        for (int k = from; k <= to; ++k) s.push_back(std::to_string(k) + ":StartStudioAI");
        return s;
    };
    const auto join = [](std::initializer_list<Strings> parts) {
        Strings all;
        for (const Strings& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        const char* game;
        int studios;
        std::initializer_list<int> humans;
        int ending;
        Strings outline;  // the closing, every computer turn, the month step, the person's turn
        int months;       // month steps run
    } cases[] = {
        {"one studio", 1, {1}, 1, {"1:ResetWorkBank", "1:AdvanceMonth", "1:StartHumanTurn"}, 1},
        {"three, the second a person",
         3,
         {2},
         2,
         {"2:ResetWorkBank", "3:StartStudioAI", "3:AdvanceMonth", "1:StartStudioAI",
          "2:StartHumanTurn"},
         1},
        {"three people, the first ending",
         3,
         {1, 2, 3},
         1,
         {"1:ResetWorkBank", "2:StartHumanTurn"},
         0},
        {"three people, the last ending",
         3,
         {1, 2, 3},
         3,
         {"3:ResetWorkBank", "3:AdvanceMonth", "1:StartHumanTurn"},
         1},
        {"ten, the first a person",
         10,
         {1},
         1,
         join({{"1:ResetWorkBank"}, computers(2, 10), {"10:AdvanceMonth", "1:StartHumanTurn"}}),
         1},
        {"ten, people at 4 and 7",
         10,
         {4, 7},
         7,
         join({{"7:ResetWorkBank"},
               computers(8, 10),
               {"10:AdvanceMonth"},
               computers(1, 3),
               {"4:StartHumanTurn"}}),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        ran.clear();
        Game(c.studios, c.humans, c.ending);
        Month(6, 1);
        EndGameTurn();
        EXPECT_EQ(Ran({"ResetWorkBank", "StartStudioAI", "AdvanceMonth", "StartHumanTurn"}),
                  c.outline);
        const int person = std::stoi(c.outline.back());
        EXPECT_EQ(CurPlayer, person);
        EXPECT_EQ(CurGame.TurnIndex, person);
        EXPECT_EQ(CurGame.GameMonth[1], 6 + c.months);
        // Every studio's turn begins once; each runs the month's bookkeeping.
        EXPECT_EQ(Ran({"ClearNewsCount"}).size(), Ran({"AdvanceWaitingPeriods"}).size());
    }
}

TEST_F(EndTurn, AGameWithoutPeoplePlaysMonthAfterMonthUntilTheGameIsOver) {
    Game(3, {}, 1);
    int steps = 0;
    TurnPhases.CheckGameLengthWin = [&] {
        if (++steps == 3) CurGame.GameOver = Flag::True;
    };
    EndGameTurn();
    EXPECT_EQ(Ran({"AdvanceMonth"}).size(), 3u);
    EXPECT_EQ(Ran({"StartStudioAI"}).size(), 2u + 3u + 3u);  // studios 2-3, then 1-3 twice
    EXPECT_EQ(CurGame.TurnIndex, 0);
    EXPECT_EQ(CurGame.GameMonth[1], 8);
}

TEST_F(EndTurn, ABankruptComputerStudioPaysButPlaysNoMoves) {
    // Studio 3 (a person) ends February; studios 1 and 2 play March, studio 2 bankrupt.
    Game(3, {3}, 3);
    Month(2, 2);
    Players[2].InDebtFlag = Flag::True;
    EndGameTurn();
    for (const char* phase :
         {"ClearNewsCount", "AdvanceWaitingPeriods", "ClearPlayerAgenda", "CheckProductionDeals",
          "PayOwner", "MaintenanceCheck", "DeductMonthlyExpense"}) {
        EXPECT_TRUE(RanFor(1, phase)) << phase;
        EXPECT_TRUE(RanFor(2, phase)) << phase;
    }
    for (const char* phase : {"StartStudioAI", "CheckProductionStatus", "CheckForRelease"}) {
        EXPECT_TRUE(RanFor(1, phase)) << phase;
        EXPECT_FALSE(RanFor(2, phase)) << phase;
    }
    EXPECT_TRUE(RanFor(3, "StartHumanTurn"));
}

TEST_F(EndTurn, GameOverEndsTheTurnAfterTheExpenseOrAfterTheMonthStep) {
    // The person's monthly expense ends the game: nothing after it runs.
    Game(3, {1}, 1);
    TurnPhases.DeductMonthlyExpense = [] {
        if (CurPlayer == 1) CurGame.GameOver = Flag::True;
    };
    EndGameTurn();
    EXPECT_EQ(ran.back(), "1:DeductMonthlyExpense");
    EXPECT_EQ(CurGame.TurnIndex, 1);

    // A game-ending month step stops there: studio 1 does not begin its turn, and the finished
    // game is the person's to look through.
    ran.clear();
    CurGame.GameOver = 0;
    Game(3, {1}, 3);
    TurnPhases.DeductMonthlyExpense = nullptr;
    TurnPhases.CheckGameLengthWin = [] { CurGame.GameOver = Flag::True; };
    EndGameTurn();
    EXPECT_EQ(ran.back(), "3:CheckGameLengthWin");
    EXPECT_EQ(CurGame.TurnIndex, 0);
    EXPECT_EQ(CurPlayer, 1);
}

// Fault: a computer studio's premiere that reached the release goal ended the game on the
// person's studio, and its release check went on with the next film's slot of that studio.
TEST_F(EndTurn, AComputerStudiosGoalFilmEndsTheMonthAtTheGameOverScreen) {
    Game(3, {1}, 1);
    SoundOn = 0;
    Hooks.OpenDailyFlixPaper = [] {};
    CurGame.GoalWinOn = Flag::True;
    CurGame.GameLength = 1;  // 25 films
    Players[2].PremiereCount = 24;
    Players[3].PremiereCount = 24;
    ProjectRec film = MadeFilm();
    film.ReleaseYear = CurGame.GameYear;
    film.ReleaseMonth = ToByte(CurGame.GameMonth[1]);
    film.ReleaseWeek = 1;
    film.RoleTalentId[11] = 1;  // its director: a greenlit film without talent loses its greenlight
    PutProject(2, 4, film);     // the goal film
    film.ReleaseWeek = 2;
    PutProject(2, 6, film);  // due after it in the same check
    PutProject(3, 5, film);  // the next studio's would reach the goal too
    ProjectRec mine;
    mine.Title = "Quiet Orchard";
    PutProject(1, 6, mine);

    EndGameTurn();

    EXPECT_EQ(CurGame.GameOver, Flag::True);
    EXPECT_EQ(ran.back(), "2:CheckForRelease");
    EXPECT_FALSE(RanFor(3, "ClearNewsCount")) << "no studio plays on";
    EXPECT_TRUE(Ran({"AdvanceMonth"}).empty());
    EXPECT_EQ(GetProject(2, 4).ProjectIdx, 0) << "the goal film premiered";
    EXPECT_EQ(GetProject(2, 6).ProjectIdx, 6);
    EXPECT_EQ(GetProject(3, 5).ProjectIdx, 5);
    EXPECT_EQ(GetProject(1, 6).Title.trimmed(), "Quiet Orchard");
    EXPECT_EQ(Players[1].PremiereCount, 0);
    EXPECT_EQ(Players[3].PremiereCount, 24);
    EXPECT_EQ(CurScreen, 109);
    EXPECT_EQ(CurPlayer, 1) << "the finished game is the person's";
}

TEST_F(EndTurn, AnyPhaseThatEndsTheGameEndsTheMonthThere) {
    // Regression: the month went on after a rule had ended the game.
    Game(3, {1}, 1);
    TurnPhases.CheckProductionDeals = [] {
        if (CurPlayer == 2) CurGame.GameOver = Flag::True;
    };
    EndGameTurn();
    EXPECT_EQ(ran.back(), "2:CheckProductionDeals");
    EXPECT_FALSE(RanFor(2, "StartStudioAI"));
    EXPECT_TRUE(Ran({"AdvanceMonth"}).empty());
}

TEST_F(EndTurn, ADrawingFailureStopsTheCloseAndTheNextEndTurnClosesAgainChargingOnce) {
    Game(2, {1}, 1);
    ProjectRec film = MadeFilm();
    film.ReleaseYear = CurGame.GameYear;
    film.ReleaseMonth = ToByte(CurGame.GameMonth[1]);
    film.ReleaseWeek = 2;
    PutProject(1, 4, film);
    int charged = 0;
    TurnPhases.DeductMonthlyExpense = [&] { charged += CurPlayer == 1; };
    bool failNext = true;
    const auto premiere = TurnPhases.StartPremiere;
    TurnPhases.StartPremiere = [&] {
        if (failNext) {
            DrawFailed = -1;
            failNext = false;
            return;
        }
        premiere();
    };
    EndGameTurn();
    EXPECT_EQ(ran.back(), "1:CheckForRelease");
    EXPECT_EQ(CurPlayer, 1);
    EXPECT_EQ(CurGame.TurnIndex, 1);
    EXPECT_EQ(charged, 1);

    // Regression: the second End Turn charged the monthly expense again.
    EndGameTurn();
    EXPECT_EQ(charged, 1);
    EXPECT_EQ(GetProject(1, 4).ProjectIdx, 0) << "the film premiered at the second close";
    EXPECT_EQ(CurGame.YearReleaseCounts[1], 1);
    EXPECT_TRUE(RanFor(1, "StartHumanTurn"));

    // The next month charges again.
    EndGameTurn();
    EXPECT_EQ(charged, 2);
}

TEST_F(EndTurn, ADrawingFailureOfAComputerStudioEndsOnlyItsReleaseCheck) {
    Game(3, {1}, 1);
    TurnPhases.CheckForRelease = [] {
        if (CurPlayer == 2) DrawFailed = -1;
    };
    EndGameTurn();
    EXPECT_TRUE(RanFor(3, "StartStudioAI"));
    EXPECT_TRUE(RanFor(1, "StartHumanTurn"));
}

TEST_F(EndTurn, MarchOfTheFirstAndSecondYearWithAndWithoutPremieres) {
    SetPlayerWaitScript([](std::string_view) {});
    struct Case {
        int year, lastYearPremieres;
        bool ceremony, canceled;
    } cases[] = {
        // year  premieres last year  ceremony  "Awards Canceled!"
        {1, 0, false, false},
        {1, 4, false, false},
        {2, 3, true, false},
        {2, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "year " << c.year << ", " << c.lastYearPremieres);
        ran.clear();
        ResetAgenda();
        PlayerWaitsAsked.clear();
        CurGame.MenuBarReady = 0;
        Game(3, {1}, 3);
        Month(3, c.year);
        CurGame.YearReleaseCounts[2] = c.lastYearPremieres;
        EndGameTurn();
        EXPECT_EQ(RanFor(3, "AwardCeremony"), c.ceremony);
        EXPECT_EQ(RanFor(3, "AwardsCanceled"), c.canceled);
        // The least ceremony has none to show: it posts "Awards Canceled!" itself and ends the
        // wait at once; either way the studio that played last gets the item.
        const bool item = c.ceremony || c.canceled;
        ASSERT_EQ(AgendaCount, item ? 1 : 0);
        if (item) {
            EXPECT_EQ(Agenda[1].Kind, 286);
            EXPECT_EQ(Agenda[1].Studio, 3);
        }
        EXPECT_EQ(PlayerWaitsAsked.size(), c.ceremony ? 1u : 0u);
        EXPECT_EQ(UserChoice, 0);
        EXPECT_EQ(CurGame.MenuBarReady, c.ceremony ? -1 : 0);
    }
}

TEST_F(EndTurn, TheCeremonyWaitsForItsLastClick) {
    Game(1, {1}, 1);
    Month(3, 3);
    CurGame.YearReleaseCounts[2] = 2;
    TurnPhases.StartAwardCeremony = [] {};  // the screen is up; nothing answered yet
    std::vector<int> seen;
    SetPlayerWaitScript([&](std::string_view name) {
        seen.push_back(CurScreen);
        EXPECT_EQ(name, "award ceremony");
        EXPECT_EQ(CurGame.MenuBarReady, 0);
        EXPECT_EQ(CurGame.ScreenReady, 0);
        UserChoice = 33;
    });
    EndGameTurn();
    EXPECT_EQ(seen, std::vector<int>{112});
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(CurGame.MenuBarReady, -1);
    EXPECT_EQ(CurGame.ScreenReady, -1);
}

TEST_F(EndTurn, DecemberAprilAndTheTalentEvent) {
    struct Case {
        const char* name;
        int month, aiMode, eventFlag;
        Strings phases;  // the month step's phases that depend on the month and flags
        int monthAfter, yearsPlayedAfter;
    } cases[] = {
        {"December, mode 1",
         12,
         1,
         0,
         {"CloseYear", "RunYearEnd", "SetAISourceBuy", "CheckTalentDies"},
         1,
         2},
        {"December, mode 2",
         12,
         2,
         0,
         {"CloseYear", "RunYearEnd", "SetAISourceBuy", "CheckTalentDies"},
         1,
         2},
        {"December, mode 3", 12, 3, 0, {"CloseYear", "RunYearEnd", "CheckTalentDies"}, 1, 2},
        {"March into April", 3, 1, 0, {"ClearNominationsDone", "CheckTalentDies"}, 4, 1},
        {"a talent event", 7, 1, -1, {}, 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        Game(1, {1}, 1);
        Month(c.month, 2);
        CurGame.StudioAIMode = c.aiMode;
        CurGame.AwardStepsDone = Flag::True;
        CurGame.YearReleaseCounts[1] = 5;
        CurGame.YearReleaseCounts[2] = 2;
        EventFlag = c.eventFlag;
        const int year = CurGame.GameYear;
        EndGameTurn();
        Strings expected;
        for (const std::string& p : c.phases) expected.push_back("1:" + p);
        EXPECT_EQ(Ran({"CloseYear", "RunYearEnd", "SetAISourceBuy", "ClearNominationsDone",
                       "CheckTalentDies"}),
                  expected);
        EXPECT_EQ(CurGame.GameMonth[1], c.monthAfter);
        EXPECT_EQ(CurGame.YearsPlayed, c.yearsPlayedAfter);
        EXPECT_EQ(EventFlag, 0);
        const bool newYear = c.month == 12;
        EXPECT_EQ(CurGame.GameYear, year + (newYear ? 1 : 0));
        EXPECT_EQ(CurGame.YearReleaseCounts[1], newYear ? 0 : 5);
        EXPECT_EQ(CurGame.YearReleaseCounts[2], newYear ? 5 : 2);
        EXPECT_EQ(CurGame.AwardStepsDone, c.month == 3 ? 0 : -1);
    }
}

// Fault: the year past the ledger's 99th was played: the person's turn began in it, and his
// first purchase or hire ended the game halfway through, its page drawn over the game-over
// screen and its project or writer had for nothing.
TEST_F(EndTurn, TheYearPastTheLedgersLastEndsTheGameBeforeAnyStudioPlaysIt) {
    Game(2, {1}, 1);
    Month(12, 99);
    SoundOn = 0;
    Hooks.OpenDailyFlixPaper = [] {};
    EndGameTurn();
    EXPECT_EQ(CurGame.GameOver, Flag::True);
    EXPECT_EQ(CurGame.YearsPlayed, 99);
    EXPECT_EQ(ran.back(), "2:CloseYear") << "nothing of the month runs after the year closed";
    EXPECT_EQ(CurScreen, 109);
    EXPECT_EQ(CurPlayer, 1);
    // A year the ledger still holds goes on as before.
    ran.clear();
    CurGame.GameOver = 0;
    Month(12, 98);
    EndGameTurn();
    EXPECT_EQ(CurGame.GameOver, 0);
    EXPECT_EQ(ran.back(), "1:StartHumanTurn");
}

TEST_F(EndTurn, TheMonthStepReturnsWithTheStudioItFound) {
    CurPlayer = 4;
    TurnPhases.TalentRetiringCheck = [] { CurPlayer = 6; };  // before the month moves on
    TurnPhases.StartNewTalent = [] { CurPlayer = 9; };
    TurnPhases.CheckGameLengthWin = [] { CurPlayer = 2; };
    RunTurnPhases(MonthStepPhases());
    EXPECT_EQ(CurPlayer, 4);
    // Also when a phase ends the game and the rest of the month does not run.
    TurnPhases.StartNewTalent = [] {
        CurPlayer = 9;
        CurGame.GameOver = Flag::True;
    };
    RunTurnPhases(MonthStepPhases());
    EXPECT_EQ(CurPlayer, 4);
}

}  // namespace
}  // namespace velmora
