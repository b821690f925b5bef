// A sequel's greenlight against its talent's work schedules, with the schedule, talent and
// project files of a small world: the planned start kept, the earliest fit, the tried range,
// the refusals (each leaving every file as it was), cast busy in pre-production only, the
// chosen-start flag, the computer studio's deal project, and the group of sequels shot
// together with its merged phases and its list of busy talent.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "schedules/greenlight_schedules.h"
#include "schedules/work_schedule.h"
#include "support/test_support.h"
#include "turn/deal_world.h"

namespace velmora {
namespace {

using test::kDealStudio;

constexpr int kSlot = 4;
constexpr int kOther = 6;
constexpr int kActor = 20;
constexpr int kDirector = 1850;
constexpr int kProducer = 1250;
constexpr int kDirector2 = 1860;

std::string FileBytes(const char* name) {
    std::ifstream in(test::DataDir() / "SavedGames" / "SG000" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GreenlightSchedules : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        Hooks.ShowAsstHelp = [](int n) { helps.push_back(n); };
        Fresh();
    }

    // The studio's sequel in slot 4: actor, director and producer, phases 2, 4 and 2 months,
    // its planned start four months ahead (schedule month 5); nothing booked.
    static void Fresh() {
        helps.clear();
        ClearWorkBanks();
        WorkBankLoaded = 0;
        ResetTalentTables();
        ResetAgenda();
        CurPlayer = kDealStudio;
        CurSlot = kSlot;
        CurGame.HumanFlags[kDealStudio] = true;
        for (int id : {kActor, kDirector, kProducer, kDirector2}) {
            test::PutTalent(id, "Tal", std::to_string(id));
            TalentStatus.TalentActive[id] = true;
            TalentMarks.Rank[id] = 40;  // no buzz roll
        }
        CurProject = ProjectRec();
        WriteProjectRec(kOther);
        CurProject = Sequel(kSlot, {2, 4, 2});
        CurProject.PhaseStartMonth[1] = static_cast<std::uint8_t>(MonthsOut[5].Month);
        CurProject.PhaseStartYear[1] = MonthsOut[5].Year;
        WriteProjectRec(kSlot);
    }

    static ProjectRec Sequel(int slot, std::vector<int> phases) {
        ProjectRec p;
        p.ProjectIdx = static_cast<std::int16_t>(slot);
        p.OwnerStudio = kDealStudio;
        p.Title = "Sequel " + std::to_string(slot);
        p.sqIsSequel = true;
        p.StoryType = 1;
        for (int ph = 1; ph <= 3; ++ph)
            p.PhaseMonths[ph] = static_cast<std::uint8_t>(phases[static_cast<std::size_t>(ph - 1)]);
        Hire(p, 1, kActor);
        Hire(p, 11, kDirector);
        Hire(p, 12, kProducer);
        p.RoleKind[1] = 1;
        p.RoleActive[1] = true;
        return p;
    }
    static void Hire(ProjectRec& p, int role, int id) {
        p.RoleTalentId[role] = static_cast<std::int16_t>(id);
        p.RoleTalentName[role] = "Tal " + std::to_string(id);
        p.RoleSalary[role] = Money(100000);
    }

    static void Busy(int id, int from, int to, int studio = 7, int slot = 2) {
        for (int m = from; m <= to; ++m) test::BookMonth(id, m, studio, slot);
    }
    // The schedule months in which talent id is booked for the studio's slot.
    static std::vector<int> BookedFor(int id, int slot) {
        std::int16_t k = static_cast<std::int16_t>(id);
        ToBankIndex(k);
        const WorkBankArrays& b = WorkBanks[WorkBankOf(id)];
        std::vector<int> months;
        for (int m = 1; m <= kWorkMonths; ++m)
            if (b.WorkStudio(k, m) == kDealStudio && b.WorkProject(k, m) == slot)
                months.push_back(m);
        return months;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> v;
        for (int m = from; m <= to; ++m) v.push_back(m);
        return v;
    }

    static std::int16_t Check() {
        ReadProjectRec(kSlot);
        std::int16_t result = 0;
        CheckGreenlightSchedules(result);
        return result;
    }

    // Every file and bank the greenlight may write, to compare after a refusal.
    struct Snapshot {
        std::string projects = FileBytes("qvr_proj.dat");
        std::string talent = FileBytes("QVRGameTalent.tdb");
        std::vector<WorkBankArrays> banks{WorkBanks[1], WorkBanks[2], WorkBanks[3], WorkBanks[4]};
        bool operator==(const Snapshot& o) const {
            if (projects != o.projects || talent != o.talent) return false;
            for (std::size_t i = 0; i < banks.size(); ++i)
                if (std::memcmp(&banks[i], &o.banks[i], sizeof(WorkBankArrays)) != 0) return false;
            return true;
        }
    };
    static void ExpectRefusedUnchanged(const Snapshot& before) {
        EXPECT_TRUE(before == Snapshot());
    }

    static inline std::vector<int> helps;
};

TEST_F(GreenlightSchedules, ASingleSequelFindsItsStart) {
    struct Case {
        const char* name;
        void (*busy)();
        int start;  // 0: refused
    } const cases[] = {
        {"nobody booked: the planned start is kept", [] {}, 5},
        {"a booking anywhere: the earliest fit from next month", [] { Busy(kActor, 29, 30); }, 2},
        {"cast busy in pre-production only does not block", [] { Busy(kActor, 2, 3); }, 2},
        {"a director busy in the same months does", [] { Busy(kDirector, 2, 3); }, 4},
        {"the last start tried is 22", [] { Busy(kDirector, 2, 21); }, 22},
        {"nothing fits after 22", [] { Busy(kDirector, 2, 22); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.busy();
        if (c.start == 0) test::ExpectMessage();
        const Snapshot before;
        const std::int16_t result = Check();
        if (c.start == 0) {
            EXPECT_EQ(result, 0);
            ASSERT_FALSE(test::ShownMessages().empty());
            EXPECT_EQ(test::ShownMessages().back().text,
                      "Cannot Greenlight because of Talent Work Schedule Conflicts.");
            ExpectRefusedUnchanged(before);
            continue;
        }
        EXPECT_EQ(result, -1);
        const int s = c.start;
        EXPECT_EQ(BookedFor(kDirector, kSlot), Range(s, s + 7));
        EXPECT_EQ(BookedFor(kProducer, kSlot), Range(s, s + 7));
        EXPECT_EQ(BookedFor(kActor, kSlot), Range(s + 2, s + 5));
        const ProjectRec stored = test::ProjectOnDisk(kDealStudio, kSlot);
        EXPECT_EQ(stored.PhaseStartMonth[1], MonthsOut[s].Month);
        EXPECT_EQ(stored.Scheduled.get(), s == 2 ? 0 : 1);  // chosen only for a later start
        EXPECT_EQ(CurProject.RoleTalentId[11], kDirector);
    }
}

// Fault: a sequel's carried role named its talent after he retired or died, and the greenlight
// hired him back onto the film.
TEST_F(GreenlightSchedules, ACarriedRoleWhoseTalentLeftPlayIsLeftOpen) {
    for (const bool retired : {true, false}) {
        SCOPED_TRACE(retired ? "retired since the sequel was made" : "died since");
        Fresh();
        test::PutTalent(kActor, "Tal", "20");
        CurTalent.Retired = retired;
        CurTalent.Dead = !retired;
        WriteTalentRec();
        TalentStatus.TalentActive[kActor] = retired;  // the death step takes him out of play
        test::ExpectMessage();
        EXPECT_EQ(Check(), -1);
        ASSERT_FALSE(test::ShownMessages().empty());
        EXPECT_EQ(test::ShownMessages().back().text, "Tal 20 is not available for hire.");
        EXPECT_EQ(CurProject.RoleTalentId[1], 0);
        EXPECT_EQ(CurProject.RoleHiredId[1], 0);
        EXPECT_EQ(CurProject.RoleTalentName[1].trimmed(), "");
        EXPECT_EQ(CurProject.RoleSalary[1], Money());
        EXPECT_TRUE(CurProject.RoleActive[1].isSet());  // the role stays, open for casting
        EXPECT_TRUE(BookedFor(kActor, kSlot).empty());
        EXPECT_FALSE(TalentStatus.TalentWorking[kActor].isSet());
        EXPECT_EQ(BookedFor(kDirector, kSlot), Range(5, 12));
        EXPECT_EQ(CurProject.RoleTalentId[11], kDirector);
    }
}

TEST_F(GreenlightSchedules, NoHireOfTheSequelTakesAnotherFilmsMonth) {
    // Fault: the start test looked at a cast member's production months only, so a voice part
    // (booked in the film's first month) and a lead who also directs (booked over the whole
    // film) were hired over months another film held.
    struct Case {
        const char* name;
        void (*setUp)();
        int start;
        int actorFrom, actorTo;  // the actor's months for the sequel, after the start
    } const cases[] = {
        {"a voice part's month",
         [] {
             ReadProjectRec(kSlot);
             CurProject.RoleDesc5[1] = 10;
             WriteProjectRec(kSlot);
             Busy(kActor, 2, 2);
         },
         3, 0, 0},
        {"a lead who also directs",
         [] {
             ReadProjectRec(kSlot);
             CurProject.RoleWillDirect[1] = true;
             Hire(CurProject, 11, kActor);
             WriteProjectRec(kSlot);
             Busy(kActor, 2, 3);
         },
         4, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.setUp();
        EXPECT_EQ(Check(), -1);
        const int s = c.start;
        EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).PhaseStartMonth[1], MonthsOut[s].Month);
        EXPECT_EQ(BookedFor(kActor, kSlot), Range(s + c.actorFrom, s + c.actorTo));
        // The other film keeps its months: booked, and not for the sequel.
        for (int m = 2; m < s; ++m) EXPECT_TRUE(test::MonthBooked(kActor, m)) << m;
    }
}

TEST_F(GreenlightSchedules, RefusalsWriteNothing) {
    struct Case {
        const char* name;
        void (*setUp)();
    } const cases[] = {
        {"29 months in all: no start is tried after a conflict",
         [] {
             CurProject = Sequel(kSlot, {9, 10, 10});
             WriteProjectRec(kSlot);
             Busy(kActor, 30, 30);
         }},
        {"a planned start already past",
         [] {
             ReadProjectRec(kSlot);
             CurProject.PhaseStartMonth[1] = test::kNewsMonth - 1;  // last month
             CurProject.PhaseStartYear[1] = test::kNewsYear;
             WriteProjectRec(kSlot);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.setUp();
        const std::size_t shown = test::ShownMessages().size();
        test::ExpectMessage();
        const Snapshot before;
        EXPECT_EQ(Check(), 0);
        ExpectRefusedUnchanged(before);
        ASSERT_EQ(test::ShownMessages().size(), shown + 1);
        EXPECT_EQ(test::ShownMessages().back().text,
                  "Cannot Greenlight because of Talent Work Schedule Conflicts.");
    }
}

TEST_F(GreenlightSchedules, AComputerStudiosDealProjectKeepsItsOwnMonths) {
    for (const bool human : {false, true}) {
        SCOPED_TRACE(human);
        Fresh();
        CurGame.HumanFlags[kDealStudio] = human;
        ReadProjectRec(kSlot);
        CurProject.ProductionDeal = true;
        CurProject.RoleFromDealSource[12] = true;  // the holder, booked when the project was made
        WriteProjectRec(kSlot);
        Busy(kProducer, 5, 12, kDealStudio, kSlot);
        EXPECT_EQ(Check(), -1);
        // The computer studio finds everyone free and keeps its planned start; the person's
        // studio sees its own bookings as busy and starts after them.
        const int s = human ? 13 : 5;
        EXPECT_EQ(BookedFor(kDirector, kSlot), Range(s, s + 7));
        // The holder is not hired again: his months stay as they were.
        EXPECT_EQ(BookedFor(kProducer, kSlot), Range(5, 12));
    }
}

class SequelGroup : public GreenlightSchedules {
  protected:
    // Two sequels shot together: slot 4 (phases 2, 6, 2) and slot 6 (3, 5, 4), both with the
    // actor; directors 1850 and 1860, the producer in slot 4 only.
    static void Group(std::vector<int> other = {3, 5, 4}, int size = 2, bool withOther = true) {
        Fresh();
        CurProject = Sequel(kSlot, {2, 6, 2});
        Mark(CurProject, size);
        WriteProjectRec(kSlot);
        if (withOther) {
            CurProject = Sequel(kOther, other);
            CurProject.RoleTalentId[12] = 0;
            CurProject.RoleTalentName[12] = "";
            Hire(CurProject, 11, kDirector2);
            Mark(CurProject, size);
            WriteProjectRec(kOther);
        }
    }
    static void Mark(ProjectRec& p, int size) {
        p.ShootingTwoSequels = true;
        p.SequelScheduleAmount = Money(777);
        p.SequelScheduleByte = static_cast<std::uint8_t>(size);
    }
    static std::int16_t Book() {
        ReadProjectRec(kSlot);
        std::int16_t result = 0;
        BookGreenlitSchedules(result);
        return result;
    }
};

TEST_F(SequelGroup, MergesThePhasesAndBooksBothAtTheFirstFit) {
    for (const int busyMonth : {0, 5}) {
        SCOPED_TRACE(busyMonth);
        Group();
        if (busyMonth) Busy(kActor, busyMonth, busyMonth);
        ScratchCyB = Money(99);
        ScratchCyC = Money(99);
        EXPECT_EQ(Book(), -1);
        // Production runs s + 3 to s + 8: month 5 pushes the start from 2 to 3.
        const int s = busyMonth ? 3 : 2;
        for (int slot : {kSlot, kOther}) {
            const ProjectRec p = test::ProjectOnDisk(kDealStudio, slot);
            EXPECT_EQ(p.PhaseMonths[1], 3);
            EXPECT_EQ(p.PhaseMonths[2], 6);
            EXPECT_EQ(p.PhaseMonths[3], 4);
            EXPECT_EQ(p.PhaseStartMonth[1], MonthsOut[s].Month);
            EXPECT_EQ(p.PhaseEndMonth[3], MonthsOut[s + 12].Month);
            EXPECT_EQ(p.Greenlight, Flag::True);
            EXPECT_EQ(p.Scheduled.get(), s == 2 ? 0 : 1);
        }
        // The actor of both films is booked once a month: the later hire holds the months.
        EXPECT_EQ(BookedFor(kActor, kOther), Range(s + 3, s + 8));
        EXPECT_EQ(BookedFor(kDirector, kSlot), Range(s, s + 12));
        EXPECT_EQ(BookedFor(kDirector2, kOther), Range(s, s + 12));
        EXPECT_EQ(BookedFor(kProducer, kSlot), Range(s, s + 12));
        EXPECT_EQ(ScratchCyB, Money(kOther));
        EXPECT_EQ(ScratchCyC, Money());
        EXPECT_EQ(CurProject.ProjectIdx, kSlot);
    }
}

TEST_F(SequelGroup, NoFitListsEachBusyTalentOnce) {
    Group();
    Busy(kActor, 1, 30);
    Busy(kProducer, 30, 30);  // outside every window tried, listed all the same
    const Snapshot before;
    EXPECT_EQ(Book(), 0);
    EXPECT_EQ(WorkText, "Tal 20\r\nTal 1250\r\n");
    EXPECT_EQ(helps, std::vector<int>{417});
    EXPECT_EQ(test::AgendaKinds(), std::vector<int>{417});
    EXPECT_EQ(CurProject.ProjectIdx, kSlot);
    ExpectRefusedUnchanged(before);
}

TEST_F(SequelGroup, AMissingMemberOrAWindowPastMonthThirtyIsRefused) {
    // A missing member is refused with the message; a window too long for the 30 months has
    // no start to try, so it goes the way of a conflict: help 417 and no message.
    struct Case {
        const char* name;
        void (*setUp)();
        bool message;
    } const cases[] = {
        {"no other member", [] { Group({3, 5, 4}, 2, false); }, true},
        {"a third member missing", [] { Group({3, 5, 4}, 3); }, true},
        {"a merged window of 30 months", [] { Group({10, 10, 10}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const std::size_t shown = test::ShownMessages().size();
        if (c.message) test::ExpectMessage();
        const Snapshot before;
        EXPECT_EQ(Book(), 0);
        ExpectRefusedUnchanged(before);
        EXPECT_EQ(CurProject.ProjectIdx, kSlot);
        if (c.message) {
            ASSERT_EQ(test::ShownMessages().size(), shown + 1);
            EXPECT_EQ(test::ShownMessages().back().text,
                      "Cannot Greenlight because of Talent Work Schedule Conflicts.");
            EXPECT_TRUE(helps.empty());
        } else {
            EXPECT_EQ(test::ShownMessages().size(), shown);
            EXPECT_EQ(helps, std::vector<int>{417});
        }
    }
}

TEST_F(SequelGroup, ACarriedRoleWhoseTalentLeftPlayIsLeftOpenInEachFilm) {
    Group();
    test::PutTalent(kActor, "Tal", "20");
    CurTalent.Retired = true;
    WriteTalentRec();
    test::ExpectMessage();
    test::ExpectMessage();  // once for each film of the set that carries him
    EXPECT_EQ(Book(), -1);
    for (int slot : {kSlot, kOther}) {
        SCOPED_TRACE(slot);
        const ProjectRec p = test::ProjectOnDisk(kDealStudio, slot);
        EXPECT_EQ(p.RoleTalentId[1], 0);
        EXPECT_EQ(p.RoleTalentName[1].trimmed(), "");
        EXPECT_EQ(p.Greenlight, Flag::True);
        EXPECT_TRUE(BookedFor(kActor, slot).empty());
    }
    EXPECT_EQ(test::ProjectOnDisk(kDealStudio, kSlot).RoleTalentId[11], kDirector);
}

}  // namespace
}  // namespace velmora
