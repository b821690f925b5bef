// A computer studio's month: the steps in their order, the gates in front of each, the
// release dates it books for its films, and a turn that never comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agenda/agenda.h"
#include "agenda/agenda_fixture.h"
#include "base/runtime_error.h"
#include "core/error_trace.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "platform/program.h"
#include "platform/random.h"
#include "rivals/rival_release_dates.h"
#include "rivals/rival_turn.h"
#include "rivals/waiting_periods.h"
#include "setup/calendar_tables.h"
#include "support/money_print.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// Drives StartStudioAI for one studio, with the work behind each step replaced by a stub in the
// global RivalTurnSteps table. The fixture refills that table before each test, and the stubs log
// their names in one list, so a test can check which steps ran and in what order. Two tests swap
// in a step of their own and one puts back the real release date choice. Films go to disk before
// the turn and are read back after it, and random draws are scripted and counted, so a gate that
// closes before its draw can be told from a draw that fails.
constexpr int kStudio = 2;
constexpr std::int16_t kShownScreen = 3;

// Gives the random number that a 100-sided draw turns into v, for v from 1 to 100. The half keeps
// the value in the middle of its band, away from rounding at the edges: 81 gives 0.805, times 100
// is 80.5, cut to 80, plus one is 81.
float D100(int v) {
    return (static_cast<float>(v) - 0.5f) / 100.0f;
}

class RivalTurn : public ::testing::Test {
  protected:
    // Step names in the order they were called, release date choices included. Tests that start
    // several turns clear it between them.
    std::vector<std::string> calls;
    std::vector<int> datedSlots;                 // the slots whose date choice ran
    std::vector<std::int16_t> purchaseScreens;  // CurScreen in the source and deal steps
    // What the date choice does to the slot's project: 0 fails, 1 books, 2 sets a month only.
    int dateOutcome[31] = {};

    void SetUp() override {
        test::SetUpAgendaFolder();
        OpenProjectFile();
        CurGame.GameMonth[1] = 5;
        CurGame.GameYear = 2003;
        CurGame.YearsPlayed = 3;
        CurGame.HumanFlags[1] = true;
        CurPlayer = kStudio;
        CurScreen = kShownScreen;
        PlayerRec& p = Players[kStudio];
        p.SlotsInUse = 10;
        p.Home.HomeSquareFeet = 41000;  // no house, no aircraft, no yacht unless a case opens one
        p.PersonalCash = Money(0);

        RivalTurnStepSet& s = RivalTurnSteps;
        // Works on CurProject, as the turn's date choice does, and takes the slot from ProjectIdx.
        // A film meant for this stub therefore needs a ProjectIdx equal to its slot number, or the
        // wrong dateOutcome entry is used.
        s.ChooseReleaseDate = [this](std::int16_t& month, std::int16_t& year) {
            calls.push_back("ChooseReleaseDate");
            const int slot = CurProject.ProjectIdx;
            datedSlots.push_back(slot);
            CurProject.ReleaseWeek = 3;  // a change a failed choice must not leave behind
            CurProject.PhaseMonths[3] = 9;
            // Both results start at zero, so outcome 0 reports no date and outcome 2 reports month
            // 7 with year 0.
            month = year = 0;
            if (dateOutcome[slot] >= 1) CurProject.ReleaseMonth = month = 7;
            if (dateOutcome[slot] == 1) CurProject.ReleaseYear = year = 2004;
        };
        // Builds a stub that logs its name. The inner lambda copies the name pointer and the flag
        // because it outlives this call; the names are string literals, so the pointer stays good.
        auto record = [this](const char* name, bool screen) {
            return [this, name, screen] {
                calls.push_back(name);
                // The screen has to be noted while the step runs, since the turn puts the old
                // value back before the test can look.
                if (screen) purchaseScreens.push_back(CurScreen);
            };
        };
        s.BuySource = record("BuySource", true);
        s.MakeProductionDeal = record("MakeProductionDeal", true);
        s.BuyHouse = record("BuyHouse", false);
        s.BuyPlane = record("BuyPlane", false);
        s.BuyYacht = record("BuyYacht", false);
        s.RunFinances = record("RunFinances", false);
        s.PlaceMarketBids = record("PlaceMarketBids", false);
        s.AcceptMarketBids = record("AcceptMarketBids", false);
    }

    // A film in `slot` of the studio.
    static void PutProject(int slot, int idx, bool preProduction, int releaseMonth,
                           int releaseYear) {
        // Starts from a blank record so that nothing from the film written before it leaks into
        // this slot.
        CurProject = ProjectRec();
        CurProject.ProjectIdx = idx;
        CurProject.Title = "Film " + std::to_string(slot);
        CurProject.PreProductionStarted = preProduction;
        CurProject.ReleaseMonth = releaseMonth;
        CurProject.ReleaseYear = releaseYear;
        // A known value that differs from the 9 the stub writes, so a failed choice that reached
        // the disk would show.
        CurProject.PhaseMonths[3] = 4;
        WriteProjectRec(slot);
    }
    // Reads the slot from disk, so a check sees what was written and not what a step left in
    // memory. It overwrites CurProject.
    static ProjectRec Stored(int slot) {
        ReadProjectRec(slot);
        return CurProject;
    }
    // Every purchase gate open.
    static void Rich() {
        PlayerRec& p = Players[kStudio];
        // Above both money limits in the purchase cases, $25M for the house and $100M for the
        // aircraft and the yacht. Each purchase still needs a draw of 81 or more.
        p.PersonalCash = Money(500000000);
        p.Home.HomeSquareFeet = 8000;
    }
    // The steps besides the date choice that ran.
    std::vector<std::string> Steps() const {
        // Date choices are left out because their number depends on the films in the slots, while
        // the other steps run at most once a turn.
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c != "ChooseReleaseDate") out.push_back(c);
        return out;
    }
};

TEST_F(RivalTurn, ABankruptStudioOrAnEndedGameGetsNoTurn) {
    for (const bool bankrupt : {true, false}) {
        SCOPED_TRACE(bankrupt ? "bankrupt" : "game over");
        calls.clear();
        // An undated film and open purchase gates give the turn work to do, so an empty call list
        // can only come from the check at its start.
        PutProject(1, 1, true, 0, 0);
        Rich();
        // Exactly one of the two flags is set in each pass, so each must stop the turn by itself.
        Players[kStudio].InDebtFlag = bankrupt;
        CurGame.GameOver = !bankrupt;
        // Marker values: a turn that gets going puts its own title in ErrProcName, so finding
        // these unchanged shows it returned before that.
        ErrProcName = "Earlier";
        ErrAtPosition = Money(77);
        const long long draws = RandomDrawCount();
        StartStudioAI();
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(RandomDrawCount(), draws);
        EXPECT_EQ(AgendaCount, 0);
        EXPECT_EQ(ErrProcName, "Earlier");
        EXPECT_EQ(ErrAtPosition, Money(77));
    }
}

TEST_F(RivalTurn, EveryStepRunsInItsOrderAndTheScreenIsPutBack) {
    Rich();
    // One draw for each of the house, aircraft and yacht, each at 81, the lowest that buys. No
    // film is on file, so the date choice uses none.
    ScriptRandomDraws({D100(81), D100(81), D100(81)});
    const long long draws = RandomDrawCount();
    StartStudioAI();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"BuySource", "MakeProductionDeal", "BuyHouse",
                                                 "BuyPlane", "BuyYacht", "RunFinances",
                                                 "PlaceMarketBids", "AcceptMarketBids"}));
    // Both steps see -1 in CurScreen, and the shown screen, 3, is back once the turn ends.
    EXPECT_EQ(purchaseScreens, (std::vector<std::int16_t>{-1, -1}));
    EXPECT_EQ(CurScreen, kShownScreen);
    EXPECT_EQ(RandomDrawCount() - draws, 3);
}

// Fault: a studio whose owner's debt took it out of the game in its finances went on to bid on
// the other studios' films in the same month, a bid a person could accept from a studio gone.
TEST_F(RivalTurn, AStudioTheFinancesTakeOutOfTheGameBidsOnNoFilm) {
    // Sets the flag in the middle of the turn, after the check at its start has passed, so the
    // turn has to look at it again before the bids.
    RivalTurnSteps.RunFinances = [this] {
        calls.push_back("RunFinances");
        Players[kStudio].InDebtFlag = Flag::True;
    };
    StartStudioAI();
    EXPECT_EQ(Steps().back(), "RunFinances");
}

TEST_F(RivalTurn, ReleaseDatesForFilmsInPreProductionWithoutOne) {
    PutProject(1, 1, true, 0, 0);   // dated
    PutProject(2, 2, false, 0, 0);  // still in development
    PutProject(3, 3, true, 5, 0);   // has a release month
    PutProject(4, 4, true, 0, 2004);  // has a release year
    PutProject(5, 5, true, 0, 0);   // the choice fails
    PutProject(6, 0, true, 0, 0);   // an empty slot
    PutProject(7, 7, true, 0, 0);   // the choice gives a month without a year
    dateOutcome[1] = 1;
    dateOutcome[7] = 2;
    StartStudioAI();

    // Slots are visited in rising order, and the choice is not even asked for the films in 2, 3, 4
    // and 6.
    EXPECT_EQ(datedSlots, (std::vector<int>{1, 5, 7}));
    const ProjectRec dated = Stored(1);
    EXPECT_EQ(dated.ReleaseMonth, 7);
    EXPECT_EQ(dated.ReleaseYear, 2004);
    EXPECT_EQ(dated.ReleaseWeek, 3);
    // Slot 7 counts as failed although its month was set to 7, because a date needs both month and
    // year. For both films the stub also changed the week to 3 and the phase to 9 months in
    // memory; the disk must still hold 0 and 4.
    for (const int slot : {5, 7}) {
        SCOPED_TRACE(slot);
        const ProjectRec failed = Stored(slot);
        EXPECT_EQ(failed.ReleaseMonth, 0) << "a failed choice is not written";
        EXPECT_EQ(failed.ReleaseWeek, 0);
        EXPECT_EQ(failed.PhaseMonths[3], 4);
    }
    // Three choices ran but only slot 1 got a date, so only that film is announced.
    ASSERT_EQ(AgendaCount, 1);
    const AgendaRec& item = Agenda[1];
    EXPECT_EQ(item.Kind, kRivalProjectAgendaKind);
    EXPECT_EQ(item.Studio, kStudio);
    EXPECT_EQ(item.Headline.trimmed(), "Harbor Lights");
    EXPECT_EQ(item.SecondLine.trimmed(), "Release Date Set");
    // A result of 0 from rfind with start 0 means the text begins with the phrase.
    EXPECT_EQ(item.Text.trimmed().rfind(kReleaseDateSetText, 0), 0u);
    EXPECT_NE(item.Text.trimmed().find("Film 1"), std::string::npos);
    EXPECT_EQ(ScratchCyC, Money(0));
}

// The turn with its own date choice: the film's place on the calendar and its date on disk.
TEST_F(RivalTurn, AFilmEnteringPreProductionIsBookedOnTheCalendar) {
    // Replaces the fixture's stub, so the real choice has to fill the calendar as well as the
    // project.
    RivalTurnSteps.ChooseReleaseDate = AIChooseReleaseDate;
    CurProject = ProjectRec();
    CurProject.ProjectIdx = 3;
    CurProject.Title = "Salt Road";
    CurProject.Greenlight = true;
    CurProject.PreProductionStarted = true;
    CurProject.ProductionStarted = true;
    CurProject.PostProductionStarted = true;
    CurProject.PhaseEndMonth[3] = 7;  // post-production ends as August begins
    CurProject.PhaseEndYear[3] = 2003;
    WriteProjectRec(3);
    ScriptRandomDraws({D100(100)});  // August, whose featured week is 3
    StartStudioAI();

    // The calendar counts from the current month as entry 1, so August is 8 - 5 + 1 = 4.
    const CalendarMonthRec& august = Calendar[4];  // May is the current month
    EXPECT_EQ(august.BookedStudio(3, 1), kStudio);
    EXPECT_EQ(august.BookedSlot(3, 1), 3);
    EXPECT_EQ(august.BookedTitle(3, 1).trimmed(), "Salt Road");
    const ProjectRec stored = Stored(3);
    EXPECT_EQ(stored.ReleaseMonth, 8);
    EXPECT_EQ(stored.ReleaseYear, 2003);
    EXPECT_EQ(stored.ReleaseWeek, 3);
    EXPECT_EQ(stored.ReleaseByte, 3);
    ASSERT_EQ(AgendaCount, 1);
    EXPECT_EQ(Agenda[1].SecondLine.trimmed(), "Release Date Set");
}

TEST_F(RivalTurn, SourcesAndDealsOnlyBelow28Projects) {
    struct Case {
        int projects;
        bool buys;
    } const cases[] = {{0, true}, {27, true}, {28, false}, {30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projects);
        calls.clear();
        purchaseScreens.clear();
        Players[kStudio].SlotsInUse = c.projects;
        StartStudioAI();
        std::vector<std::string> expected;
        if (c.buys) expected = {"BuySource", "MakeProductionDeal"};
        // These three run at any number of projects. No house, aircraft or yacht is expected,
        // because the fixture leaves the owner's personal cash at zero.
        for (const char* s : {"RunFinances", "PlaceMarketBids", "AcceptMarketBids"})
            expected.push_back(s);
        EXPECT_EQ(Steps(), expected);
        EXPECT_EQ(CurScreen, kShownScreen);
    }
}

TEST_F(RivalTurn, EachPurchaseWaitsForItsPeriodItsMoneyAndItsDraw) {
    enum Kind { House, Aircraft, Yacht };
    struct Case {
        const char* name;
        Kind kind;
        // An interval of 0 means no wait, and then YearsPlayed does not matter either: an aircraft
        // is bought in year 0. With an interval of 5, the aircraft needs 5 months passed and
        // YearsPlayed of at least 10, the yacht 5 months and at least 6. The house needs only its
        // months, as 12 of 12 in year 0 shows.
        int interval, months, years;
        long long cash;
        int squareFeet;
        int d100;
        bool buys;
        // 0 when a gate closed before the draw, 1 when the draw was made, whether or not it
        // bought. A refusal at d100 80 thus differs from one for lack of money.
        int draws;
    } const cases[] = {
        {"house: exactly $25M", House, 0, 0, 0, 25000000, 8000, 99, false, 0},
        {"house: a dollar more", House, 0, 0, 0, 25000001, 8000, 81, true, 1},
        {"house: d100 80", House, 0, 0, 0, 30000000, 8000, 80, false, 1},
        {"house: 41,000 square feet", House, 0, 0, 0, 30000000, 41000, 99, false, 0},
        {"house: 40,999 square feet", House, 0, 0, 0, 30000000, 40999, 99, true, 1},
        {"house: 11 of 12 months", House, 12, 11, 0, 30000000, 8000, 99, false, 0},
        {"house: 12 of 12 months", House, 12, 12, 0, 30000000, 8000, 99, true, 1},
        {"aircraft: exactly $100M", Aircraft, 0, 0, 0, 100000000, 0, 99, false, 0},
        {"aircraft: a dollar more", Aircraft, 0, 0, 0, 100000001, 0, 81, true, 1},
        {"aircraft: d100 80", Aircraft, 0, 0, 0, 200000000, 0, 80, false, 1},
        {"aircraft: months passed, YearsPlayed 9", Aircraft, 5, 5, 9, 200000000, 0, 99, false, 0},
        {"aircraft: months passed, YearsPlayed 10", Aircraft, 5, 5, 10, 200000000, 0, 99, true, 1},
        {"aircraft: YearsPlayed 10, months short", Aircraft, 5, 4, 10, 200000000, 0, 99, false, 0},
        {"yacht: exactly $100M", Yacht, 0, 0, 0, 100000000, 0, 99, false, 0},
        {"yacht: d100 80", Yacht, 0, 0, 0, 200000000, 0, 80, false, 1},
        {"yacht: months passed, YearsPlayed 5", Yacht, 5, 5, 5, 200000000, 0, 99, false, 0},
        {"yacht: months passed, YearsPlayed 6", Yacht, 5, 5, 6, 200000000, 0, 81, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        PlayerRec& p = Players[kStudio];
        // Clears the counters so that no case starts from those an earlier one left.
        p.TurnCounters = {};
        CurGame.YearsPlayed = c.years;
        p.PersonalCash = Money(c.cash);
        // The other purchases stay shut: the house by its size, the vehicles by a long wait.
        p.Home.HomeSquareFeet = c.kind == House ? c.squareFeet : 41000;
        const WaitingPeriod own = c.kind == House      ? WaitingPeriod::House
                                  : c.kind == Aircraft ? WaitingPeriod::Aircraft
                                                       : WaitingPeriod::Yacht;
        // With 50 months to wait and none passed, these stay shut even at $200M, which would
        // otherwise be enough for both vehicles. The house is not in the list because its size has
        // already closed it.
        for (const WaitingPeriod w : {WaitingPeriod::Aircraft, WaitingPeriod::Yacht})
            if (w != own) PeriodInterval(p, w) = 50;
        PeriodInterval(p, own) = c.interval;
        PeriodMonths(p, own) = c.months;
        // One draw is enough, since only the purchase under test can get as far as drawing.
        ScriptRandomDraws({D100(c.d100)});
        const long long draws = RandomDrawCount();
        StartStudioAI();
        const char* step = c.kind == House      ? "BuyHouse"
                           : c.kind == Aircraft ? "BuyPlane"
                                                : "BuyYacht";
        std::vector<std::string> bought;
        for (const std::string& s : calls)
            if (s == "BuyHouse" || s == "BuyPlane" || s == "BuyYacht") bought.push_back(s);
        EXPECT_EQ(bought, c.buys ? std::vector<std::string>{step} : std::vector<std::string>{});
        EXPECT_EQ(RandomDrawCount() - draws, c.draws);
    }
}

TEST_F(RivalTurn, AFaultInAStepIsReportedUnderTheTurnsTitle) {
    // Stands in for a step that breaks down late in the turn, after the finances have run.
    RivalTurnSteps.PlaceMarketBids = [] { RaiseError(ErrDivisionByZero); };
    // The answer to the error message has to be arranged before the turn starts, because the
    // report is shown during it. The program then ends, which reaches the test as ProgramEnded.
    test::ExpectMessage(AnsOk);
    EXPECT_THROW(StartStudioAI(), ProgramEnded);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    const std::string& report = test::ShownMessages()[0].text;
    EXPECT_NE(report.find("Error in Routine: Start Studio AI"), std::string::npos) << report;
    EXPECT_EQ(ErrProcName, "Start Studio AI");
    EXPECT_EQ(ErrCallingSub, "Start Studio AI");
    // The turn's position is still 8 when the bidding step faults, so the report tells how far the
    // turn had come.
    EXPECT_EQ(ErrAtPosition, Money(8));
    EXPECT_EQ(ErrPlayer, Money(kStudio));
}

}  // namespace
}  // namespace velmora
