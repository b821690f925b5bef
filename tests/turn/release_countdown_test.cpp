// The release countdown (re-edits counting down, premieres by calendar column then slot) and
// the calendar shift.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "gfx/sound.h"
#include "records/film_vault_file.h"
#include "setup/calendar_tables.h"
#include "turn/calendar_shift.h"
#include "turn/game_over.h"
#include "turn/release_countdown.h"
#include "turn/turn_fixture.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

using test::GetProject;
using test::PutProject;

struct ReleaseCountdown : test::TurnFixture {
    std::vector<int> premieres;  // slots, in premiere order

    void SetUp() override {
        TurnFixture::SetUp();
        CurPlayer = 3;
        const auto premiere = TurnPhases.StartPremiere;
        TurnPhases.StartPremiere = [this, premiere] {
            EXPECT_EQ(CurPlayer, 3);
            premieres.push_back(CurProject.ProjectIdx);
            premiere();
        };
    }
    // A film of studio 3, made and ready for release, booked for `monthsAhead` months from now
    // (negative: in the past).
    void Book(int slot, int column, int monthsAhead) {
        int month = CurGame.GameMonth[1] + monthsAhead;
        int year = CurGame.GameYear;
        while (month < 1) month += 12, --year;
        while (month > 12) month -= 12, ++year;
        ProjectRec p = test::MadeFilm();
        p.ReleaseYear = year;
        p.ReleaseMonth = month;
        p.ReleaseWeek = column;
        PutProject(3, slot, p);
    }
};

TEST_F(ReleaseCountdown, PremieresByColumnThenSlot) {
    struct Booking {
        int slot, column, monthsAhead;
    };
    struct Case {
        const char* name;
        std::vector<Booking> bookings;
        std::vector<int> order;
    } cases[] = {
        {"column 1 before column 3", {{2, 3, 0}, {9, 1, 0}}, {9, 2}},
        {"one column in slot order", {{20, 2, 0}, {4, 2, 0}, {11, 2, 0}}, {4, 11, 20}},
        {"next month waits", {{5, 1, 1}, {6, 1, 0}}, {6}},
        {"the same month of another year waits", {{5, 1, 12}}, {}},
        // Regression: a film whose booked month passed without its premiere never premiered.
        {"a month that passed premieres now", {{7, 4, -1}, {8, 1, 0}, {3, 5, -14}}, {8, 7, 3}},
        {"column 0 never premieres", {{5, 0, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        premieres.clear();
        CurGame.YearReleaseCounts[1] = 0;
        CurPlayer = 3;
        for (int s = 1; s <= 30; ++s) {  // every slot empty
            CurProject = ProjectRec{};
            WriteProjectRec(s);
        }
        for (const Booking& b : c.bookings) Book(b.slot, b.column, b.monthsAhead);
        CurPlayer = 3;
        CheckForRelease();
        EXPECT_EQ(premieres, c.order);
        EXPECT_EQ(CurGame.YearReleaseCounts[1], static_cast<int>(c.order.size()));
        for (int slot : c.order) EXPECT_EQ(GetProject(3, slot).ProjectIdx, 0) << slot;
    }
}

TEST_F(ReleaseCountdown, ADrawingFailureEndsTheCheckAtOnce) {
    Book(4, 1, 0);
    Book(6, 2, 0);
    TurnPhases.StartPremiere = [this] {
        premieres.push_back(CurProject.ProjectIdx);
        DrawFailed = -1;
    };
    CheckForRelease();
    EXPECT_EQ(premieres, std::vector<int>{4});
    EXPECT_EQ(DrawFailed, -1);
    // A failure left by another screen does not count against the next check.
    premieres.clear();
    TurnPhases.StartPremiere = [this] { premieres.push_back(CurProject.ProjectIdx); };
    CheckForRelease();
    EXPECT_EQ(premieres, (std::vector<int>{4, 6}));
    EXPECT_EQ(DrawFailed, 0);
}

TEST_F(ReleaseCountdown, ReEditCountdown) {
    struct Case {
        int months, monthsAfter;
        bool ready;
    } cases[] = {
        // months of re-editing -> after one turn, ready for release
        {2, 1, false},
        {1, 0, true},
        {0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        ProjectRec p;
        p.ReleaseDelay = c.months;
        p.EditValueA = 9;
        p.EditValueB = 2003;
        p.Status = 245;
        PutProject(3, 12, p);
        CurPlayer = 3;
        InNegotiation[1] = -1;
        CheckForRelease();
        EXPECT_EQ(InNegotiation[1], 0);
        const ProjectRec after = GetProject(3, 12);
        EXPECT_EQ(after.ReleaseDelay, c.monthsAfter);
        EXPECT_EQ(after.ReadyForRelease, c.ready ? -1 : 0);
        EXPECT_EQ(after.ReleaseStep, c.ready ? 1 : 0);
        EXPECT_EQ(after.EditValueA, c.ready ? 0 : 9);
        EXPECT_EQ(after.EditValueB, c.ready ? 0 : 2003);
    }
    // Two months of re-editing: ready after the studio's second turn.
    ProjectRec p;
    p.ReleaseDelay = 2;
    PutProject(3, 13, p);
    CheckForRelease();
    EXPECT_EQ(GetProject(3, 13).ReadyForRelease, 0);
    CheckForRelease();
    EXPECT_EQ(GetProject(3, 13).ReadyForRelease, -1);
}

TEST_F(ReleaseCountdown, AReEditEndingThisMonthPremieresInTheSameCheck) {
    Book(8, 3, 0);
    ProjectRec p = GetProject(3, 8);
    p.ReleaseDelay = 1;
    PutProject(3, 8, p);
    CheckForRelease();
    EXPECT_EQ(premieres, std::vector<int>{8});
}

// Fault: the premiere that reached the release goal ended the game and left CurPlayer on the
// person's studio, and the check read its next film's slot under that studio: the person's film
// there premiered into the vault and the movie history, and an empty slot ended the program
// with "Record 0 In Read/Write Project".
TEST_F(ReleaseCountdown, TheFilmThatReachesTheGoalIsTheLastToPremiere) {
    struct Case {
        const char* name;
        bool personsFilm;  // the person has a film in the slot of the second film due
    } cases[] = {{"the person's film in that slot", true}, {"that slot empty", false}};
    const auto history = [] {
        const auto path = test::DataDir() / "MstFiles" / "QVRg.dat";
        return std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
    };
    SoundOn = 0;
    Hooks.OpenDailyFlixPaper = [] {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        premieres.clear();
        Game(3, {1}, 3);
        CurGame.GameOver = 0;
        GameOverNewsDone = 0;
        CurGame.GoalWinOn = Flag::True;
        CurGame.GameLength = 1;  // 25 films
        Players[3].PremiereCount = 24;
        Players[1].PremiereCount = 3;
        Book(4, 1, 0);  // the 25th film
        Book(6, 2, 0);  // due in the same check, after it
        if (c.personsFilm) {
            ProjectRec mine;  // in production, nowhere near its release
            mine.Title = "Quiet Orchard";
            mine.Greenlight = Flag::True;
            mine.ProductionStarted = Flag::True;
            PutProject(1, 6, mine);
        } else {
            CurPlayer = 1;
            CurProject = ProjectRec{};
            WriteProjectRec(6);
        }
        const int vault = VaultCount;
        const auto movies = history();
        CurPlayer = 3;

        CheckForRelease();

        EXPECT_EQ(CurGame.GameOver, Flag::True);
        EXPECT_EQ(CurPlayer, 3);
        EXPECT_EQ(premieres, std::vector<int>{4});
        EXPECT_EQ(GetProject(3, 6).ProjectIdx, 6) << "due after the game's end: not premiered";
        const ProjectRec persons = GetProject(1, 6);
        EXPECT_EQ(persons.ProjectIdx, c.personsFilm ? 6 : 0);
        if (c.personsFilm) {
            EXPECT_EQ(persons.Title.trimmed(), "Quiet Orchard");
        }
        EXPECT_EQ(Players[1].PremiereCount, 3);
        EXPECT_EQ(VaultCount, vault + 1) << "the goal film alone";
        EXPECT_EQ(history(), movies);
    }
}

// Fault: the check premiered every film booked for the month, made or not: a film never started
// premiered with $42 million gross, one still in post-production without its first cut.
TEST_F(ReleaseCountdown, OnlyAFilmReadyForReleasePremieres) {
    struct Case {
        const char* name;
        void (*unmake)(ProjectRec&);
        int movedTo;  // months from now its booking moved to; -1 given up
    } cases[] = {
        {"never started",
         [](ProjectRec& p) {
             p.PreProductionStarted = false;
             p.ProductionStarted = false;
             p.PostProductionStarted = false;
             p.ReadyForRelease = false;
         },
         -1},
        {"its greenlight lost", [](ProjectRec& p) { p.Greenlight = false; }, -1},
        {"a re-edit of two months left",
         [](ProjectRec& p) {
             p.ReadyForRelease = false;
             p.ReleaseDelay = 3;  // two once this month's counts down
         },
         2},
    };
    CurGame.HumanFlags[3] = Flag::False;  // a computer studio's film moves silently
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        premieres.clear();
        Calendar = {};
        CurPlayer = 3;
        for (int s = 1; s <= 30; ++s) {
            CurProject = ProjectRec{};
            WriteProjectRec(s);
        }
        Book(5, 2, 0);
        ProjectRec p = GetProject(3, 5);
        c.unmake(p);
        PutProject(3, 5, p);
        Calendar[1].BookedStudio(2, 1) = 3;
        Calendar[1].BookedSlot(2, 1) = 5;
        Book(6, 1, 0);  // made: premieres
        CurPlayer = 3;

        CheckForRelease();

        EXPECT_EQ(premieres, std::vector<int>{6});
        const ProjectRec after = GetProject(3, 5);
        EXPECT_EQ(after.ProjectIdx, 5) << "still in its slot";
        EXPECT_EQ(Calendar[1].BookedStudio(2, 1), 0) << "this month's booking is gone";
        if (c.movedTo < 0) {
            EXPECT_EQ(after.ReleaseMonth, 0);
            EXPECT_EQ(after.ReleaseYear, 0);
            continue;
        }
        int month = CurGame.GameMonth[1] + c.movedTo;
        int year = CurGame.GameYear;
        while (month > 12) month -= 12, ++year;
        EXPECT_EQ(after.ReleaseMonth, month);
        EXPECT_EQ(after.ReleaseYear, year);
        EXPECT_EQ(after.ReleaseWeek, 1);
        EXPECT_EQ(Calendar[1 + c.movedTo].BookedSlot(1, 1), 5);
    }
}

TEST(CalendarShift, MonthsMoveOnAndTheLastIsEmptiedButItsPartnerBytes) {
    for (int m = 1; m <= kCalendarMonths; ++m) {
        CalendarMonthRec& month = Calendar[m];
        for (int c = 1; c <= kCalendarColumns; ++c) {
            for (int r = 1; r <= kCalendarRows; ++r) {
                month.BookedSlot(c, r) = m;
                month.BookedStudio(c, r) = c;
                month.BookedReserved1(c, r) = r;
                month.BookedYear(c, r) = 2000 + m;
                month.BookedReserved2(c, r) = 7;
                month.BookedTitle(c, r) = "Film " + std::to_string(m);
                month.BookedGenre(c, r) = 40 + m;
                month.BookedMarketing(c, r) = Money(1000 * m);
                month.BookedColumnValue(c, r) = m + c;
                month.BookedPartner(c, r) = 3;
            }
        }
    }
    const CalendarMonthRec former31 = Calendar[31];
    UpdateCalendar();
    for (int m = 1; m <= 30; ++m) {
        EXPECT_EQ(Calendar[m].BookedSlot(2, 3), m + 1) << m;
        EXPECT_EQ(Calendar[m].BookedTitle(5, 5).trimmed(), "Film " + std::to_string(m + 1));
    }
    EXPECT_EQ(std::memcmp(&Calendar[30], &former31, sizeof former31), 0);
    const CalendarMonthRec& last = Calendar[31];
    for (int c = 1; c <= kCalendarColumns; ++c) {
        for (int r = 1; r <= kCalendarRows; ++r) {
            SCOPED_TRACE(testing::Message() << c << "," << r);
            EXPECT_EQ(last.BookedSlot(c, r) + last.BookedStudio(c, r) + last.BookedReserved1(c, r) +
                          last.BookedYear(c, r) + last.BookedReserved2(c, r) +
                          last.BookedGenre(c, r) + last.BookedColumnValue(c, r),
                      0);
            EXPECT_EQ(last.BookedTitle(c, r).str(), std::string(50, ' '));
            EXPECT_EQ(last.BookedMarketing(c, r), Money());
            EXPECT_EQ(last.BookedPartner(c, r), 3);
        }
    }
}

}  // namespace
}  // namespace velmora
