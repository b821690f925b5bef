// The months of a film's phases are one set of months: those its calendar shows (the
// production tab's lines), those its phases run (the month's production check moves it into
// production, into post-production and to its first cut) and those its talent are booked for,
// for a start made at once, a booked start and a start an older game made before its month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "credits/credit_design.h"
#include "negotiation/contract_record.h"
#include "projects/project_schedule.h"
#include "schedules/booking_clash_world.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "turn/deal_world.h"
#include "turn/production_status.h"

namespace velmora {
namespace phase_months_road {
namespace {

using test::kDealStudio;
using test::kNewsMonth;  // May
using test::kNewsYear;

constexpr int kSlot = 7;
constexpr int kActor = 17;       // role 1, on screen
constexpr int kVoice = 617;      // role 2, a voice part
constexpr int kDirector = 1817;  // role 11

enum class Start { AtOnce, Booked, MadeEarlyByAnOlderGame };

class PhaseMonthsRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        ASSERT_TRUE(test::UseShippedGameDict());
        CurGame.HumanFlags[kDealStudio] = false;
        CurScreen = 10;  // not the project screen: no other film of a pair follows
    }

    // A greenlit film, cast through the hires, whose pre-production starts as `start` says,
    // in May: at once (its calendar from June), booked for August, or booked for August and
    // made at once as an older game made a start chosen for a later year.
    static void PutFilm(Start start) {
        CurPlayer = kDealStudio;
        CurGame.GameMonth[1] = kNewsMonth;
        CurGame.GameYear = kNewsYear;
        SetMonthsOut();
        ClearWorkBanks();
        CurProject = ProjectRec();
        ProjectRec& p = CurProject;
        p.ProjectIdx = kSlot;
        p.OwnerStudio = kDealStudio;
        p.ProjectId = Money(5150 + static_cast<int>(start));
        p.Title = "Tidewater";
        p.ScriptDone = true;
        p.Greenlight = true;
        p.PhaseMonths[1] = 2;
        p.PhaseMonths[2] = 3;
        p.PhaseMonths[3] = 2;
        for (int r = 1; r <= 10; ++r) p.RoleKind[r] = 3;
        p.RoleDesc5[2] = 10;
        if (start != Start::AtOnce) {
            p.Scheduled = 1;
            p.ScheduleValue1 = 8;
            p.ScheduleValue2 = kNewsYear;
        }
        ScheduleProjectPhases();
        for (const auto& [role, id] : {std::pair{1, kActor}, {2, kVoice}, {11, kDirector}})
            Hire(role, id);
        WriteProjectRec(kSlot);
        if (start == Start::MadeEarlyByAnOlderGame) {
            // Started, charged and its opening credits made, its choice of August kept.
            p.PreProductionStarted = true;
            p.CreditsDimValue = 1;
            MakeProjectOpeningCredits();
            WriteProjectRec(kSlot);
            return;
        }
        // May's check, then the start as the player makes it in May.
        CheckProductionStatus();
        ReadProjectRec(kSlot);
        AdvanceProjectToPreProduction();
    }
    static void Hire(int role, int id) {
        test::PutTalent(id, "Kit", "Marlow");
        TalentStatus.TalentActive[id] = true;
        TalentMarks.Rank[id] = 40;  // no buzz roll
        CurTalentId = id;
        ReadTalentRec();
        CurSlot = kSlot;
        CurRole = role;
        ResetContractRec();
        NegotiationRec.Salary[1] = Money(100000);
        int column = 1;
        ASSERT_TRUE(TalentHired(column));
    }

    // The calendar months from..to, as "m/yyyy" texts.
    static std::vector<std::string> Months(CalendarMonth from, CalendarMonth to) {
        std::vector<std::string> months;
        for (long s = from.Serial(); s <= to.Serial(); ++s)
            months.push_back(std::to_string(s % 12 + 1) + "/" + std::to_string(s / 12));
        return months;
    }
    // The months talent id is booked for the film, as the schedule of May holds them.
    static std::vector<std::string> Booked(int id) {
        const std::string schedule = test::MonthsOfTalent(id, kDealStudio, kSlot);
        std::vector<std::string> months;
        for (int m = 1; m <= kWorkMonths; ++m)
            if (schedule[static_cast<std::size_t>(m - 1)] == 'o')
                months.push_back(std::to_string(MonthsOut[m].Month) + "/" +
                                 std::to_string(MonthsOut[m].Year));
        return months;
    }
};

TEST_F(PhaseMonthsRoad, TheMonthsShownAreTheMonthsRunAndTheMonthsBooked) {
    // Fault: a phase ended as its last month shown began, so a booked start had a month less
    // pre-production than shown, a start made at once ran a month before its calendar, and the
    // talent were booked for the months shown, not the shooting.
    const struct {
        const char* name;
        Start start;
        int firstMonth;  // the month pre-production is shown from
    } cases[] = {
        {"a start made at once", Start::AtOnce, 6},
        {"a booked start", Start::Booked, 8},
        {"an older game's start made before its month", Start::MadeEarlyByAnOlderGame, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutFilm(c.start);
        ReadProjectRec(kSlot);
        const PhaseCalendar shown = PhaseCalendarOf(CurProject);
        ASSERT_EQ(shown.first[1].month, c.firstMonth);
        for (int phase = 1; phase <= 3; ++phase)
            EXPECT_EQ(shown.Months(phase), CurProject.PhaseMonths[phase]) << phase;

        // Booked: the voice part its first month, the actor the production months, the
        // director the whole film.
        EXPECT_EQ(Booked(kVoice), Months(shown.first[1], shown.first[1]));
        EXPECT_EQ(Booked(kActor), Months(shown.first[2], shown.last[2]));
        EXPECT_EQ(Booked(kDirector), Months(shown.first[1], shown.last[3]));

        // Run: each month's check from June on, and the phase it leaves the film in.
        std::vector<std::string> run[5];
        for (long s = CalendarMonth{kNewsMonth + 1, kNewsYear}.Serial();
             s <= shown.last[3].Serial() + 2; ++s) {
            CurGame.GameMonth[1] = static_cast<std::int16_t>(s % 12 + 1);
            CurGame.GameYear = static_cast<std::int16_t>(s / 12);
            CurPlayer = kDealStudio;
            CheckProductionStatus();
            ReadProjectRec(kSlot);
            const ProjectRec& p = CurProject;
            const int phase = p.ReadyForRelease.isSet()         ? 4
                              : p.PostProductionStarted.isSet() ? 3
                              : p.ProductionStarted.isSet()     ? 2
                              : StartMade(p)                    ? 1
                                                                : 0;
            // Pre-production runs from its first month shown; an older game's start made
            // before it waits there.
            if (phase == 1 && s < shown.first[1].Serial()) continue;
            run[phase].push_back(std::to_string(s % 12 + 1) + "/" + std::to_string(s / 12));
        }
        for (int phase = 1; phase <= 3; ++phase)
            EXPECT_EQ(run[phase], Months(shown.first[phase], shown.last[phase])) << phase;
        ASSERT_FALSE(run[4].empty());
        EXPECT_EQ(run[4].front(), Months(shown.EndsIn(3), shown.EndsIn(3)).front());
    }
}

}  // namespace
}  // namespace phase_months_road
}  // namespace velmora
