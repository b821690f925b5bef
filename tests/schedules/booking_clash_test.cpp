// No hire writes over a month another film holds: the months each road of a hire books (a
// lead who also directs or produces, the director, the producer, a voice part, a cameo, a
// part) are tested against the talent's schedule, and a hire that would take one of another
// film's months is refused with the film and the month named; a film shot together with the
// hire's shares its talent's months; firing frees only the film's own months.
#include <gtest/gtest.h>

#include <string>

#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "negotiation/contract_record.h"
#include "schedules/booking_clash_world.h"
#include "schedules/talent_firing.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "turn/deal_world.h"

namespace velmora {
namespace {

using test::kDealStudio;

constexpr int kClashSlot = 7;

class HireClash : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        ASSERT_TRUE(test::UseShippedGameDict());
        test::PutHoldingFilm();
        CurGame.HumanFlags[kDealStudio] = true;
        CurScreen = 3;
    }

    // Studio 3's film "Tidewater" in slot 7, phases 2, 4 and 2 months from this month (May
    // 2004): pre-production in schedule months 1-2, production 3-6, post-production 7-8; every
    // cast role a kind 3 part. Talent `id`, "Kit Marlow", is current for role `role` with
    // column 1's terms, directing and producing as asked.
    static void Film(int id, int role, bool direct = false, bool produce = false) {
        CurPlayer = kDealStudio;
        CurProject = ProjectRec();
        ProjectRec& p = CurProject;
        p.ProjectIdx = kClashSlot;
        p.OwnerStudio = kDealStudio;
        p.Title = "Tidewater";
        p.Greenlight = true;
        p.PhaseStartMonth[1] = test::kNewsMonth;
        p.PhaseStartYear[1] = test::kNewsYear;
        p.PhaseMonths[1] = 2;
        p.PhaseMonths[2] = 4;
        p.PhaseMonths[3] = 2;
        for (int r = 1; r <= 10; ++r) p.RoleKind[r] = 3;
        WriteProjectRec(kClashSlot);
        test::PutTalent(id, "Kit", "Marlow");
        TalentStatus.TalentActive[id] = true;
        TalentMarks.Rank[id] = 40;  // no buzz roll
        CurSlot = kClashSlot;
        CurRole = role;
        ResetContractRec();
        NegotiationRec.Salary[1] = Money(1000000);
        NegotiationRec.WillDirect[1] = direct;
        NegotiationRec.WillProduce[1] = produce;
    }
    static bool Hire() {
        int column = 1;
        return TalentHired(column);
    }
    static std::string Months(int id) { return test::MonthsOfTalent(id, kDealStudio, kClashSlot); }
};

TEST_F(HireClash, AHireThatWouldTakeAnotherFilmsMonthIsRefusedNamingTheFilmAndTheMonth) {
    // Fault: a lead hired to direct or produce, a director, a producer or a voice part was
    // booked over the months another film held, outside the production months the conflict
    // test looked at, and the other film lost its booking.
    struct Case {
        const char* name;
        int id, role, kind, voice;
        bool direct, produce;
        int held;           // the schedule month "Low Tide" holds
        const char* month;  // the month named; empty: the hire goes through
    } const cases[] = {
        {"a lead who also directs, in pre-production", 17, 1, 3, 0, true, false, 2, "June 2004"},
        {"a lead who also produces, in post-production", 17, 1, 3, 0, false, true, 8,
         "December 2004"},
        {"the director, in pre-production", 1817, 11, 0, 0, false, false, 1, "May 2004"},
        {"the producer, in post-production", 1217, 12, 0, 0, false, false, 7, "November 2004"},
        {"a voice part, in its month", 617, 3, 3, 10, false, false, 1, "May 2004"},
        {"a cameo, in the last month of production", 17, 2, 7, 0, false, false, 6, "October 2004"},
        {"a part, in production", 17, 1, 3, 0, false, false, 4, "August 2004"},
        {"a part, in pre-production only", 17, 1, 3, 0, false, false, 2, ""},
        {"a voice part, after its month", 617, 3, 3, 10, false, false, 2, ""},
        {"the director, after the film", 1817, 11, 0, 0, false, false, 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearWorkBanks();
        Film(c.id, c.role, c.direct, c.produce);
        if (c.role <= 10) {
            CurProject.RoleKind[c.role] = c.kind;
            CurProject.RoleDesc5[c.role] = c.voice;
        }
        test::BookHoldingFilm(c.id, c.held, c.held);
        const bool refused = *c.month != '\0';
        const std::size_t shown = test::ShownMessages().size();
        if (refused) test::ExpectMessage();

        EXPECT_EQ(Hire(), !refused);

        const std::string months = Months(c.id);
        EXPECT_EQ(months[static_cast<std::size_t>(c.held - 1)], 'H') << months;
        if (!refused) {
            EXPECT_NE(months.find('o'), std::string::npos) << months;
            EXPECT_EQ(CurProject.RoleTalentId[c.role], c.id);
            EXPECT_EQ(test::ShownMessages().size(), shown);
            continue;
        }
        EXPECT_EQ(months.find('o'), std::string::npos) << months;
        ASSERT_EQ(test::ShownMessages().size(), shown + 1);
        EXPECT_EQ(test::ShownMessages().back().text,
                  std::string("Schedule Conflict: Kit Marlow is booked on \"Low Tide\" "
                              "(Harbour Films) in ") +
                      c.month + ".");
        // Nothing of the hire is kept: no role, no hired marks, no job, no news item.
        EXPECT_EQ(CurProject.RoleTalentId[c.role], 0);
        EXPECT_EQ(CurProject.RoleTalentId[11], 0);
        EXPECT_EQ(CurProject.RoleTalentId[12], 0);
        EXPECT_FALSE(TalentStatus.TalentWorking[c.id].isSet());
        EXPECT_FALSE(TalentFlags2[c.id].isSet());
        EXPECT_FALSE(test::TalentOnDisk(c.id).HireMark.isSet());
        EXPECT_LE(test::NewsFileLength(NewsFile::Headlines), 0);
    }
}

TEST_F(HireClash, AComputerStudiosHireIsRefusedWithoutAWord) {
    CurGame.HumanFlags[kDealStudio] = false;
    Film(1817, 11);
    test::BookHoldingFilm(1817, 2, 3);
    EXPECT_FALSE(Hire());
    EXPECT_TRUE(test::ShownMessages().empty());
    EXPECT_EQ(Months(1817).substr(0, 4), ".HH.");
    EXPECT_EQ(CurProject.RoleTalentId[11], 0);
}

TEST_F(HireClash, AFilmShotTogetherWithTheHiresSharesItsTalentsMonths) {
    // Two sequels shot together work their talent in the same months; any other film of the
    // studio holds its months as another studio's does.
    for (const bool sameSet : {true, false}) {
        SCOPED_TRACE(sameSet ? "the other film of the set" : "another film of the studio");
        ClearWorkBanks();
        ProjectRec other;
        other.ProjectIdx = 8;
        other.Title = "Tidewater II";
        other.SequelScheduleByte = 2;
        other.SequelScheduleAmount = Money(sameSet ? 777 : 778);
        CurPlayer = kDealStudio;
        CurProject = other;
        WriteProjectRec(8);
        Film(17, 1);
        CurProject.SequelScheduleByte = 2;
        CurProject.SequelScheduleAmount = Money(777);
        test::BookMonth(17, 4, kDealStudio, 8);
        if (!sameSet) test::ExpectMessage();
        EXPECT_EQ(Hire(), sameSet);
        EXPECT_EQ(Months(17).substr(0, 8), sameSet ? "..oooo.." : "...?....");
    }
}

TEST_F(HireClash, FiredFromTheFilmHeKeepsTheOtherFilmsMonth) {
    // The road seen in play: a lead held in June by another studio's film, hired to act and
    // direct a film whose pre-production takes June, and fired as its director, read June as
    // free, the other film's booking gone. The hire to direct is refused; hired to act, then
    // fired, he keeps June for the other film.
    Film(17, 1, true);
    test::BookHoldingFilm(17, 2, 2);
    test::ExpectMessage();
    EXPECT_FALSE(Hire());
    EXPECT_EQ(Months(17).substr(0, 8), ".H......");

    NegotiationRec.WillDirect[1] = false;
    EXPECT_TRUE(Hire());
    WriteProjectRec(kClashSlot);
    EXPECT_EQ(Months(17).substr(0, 8), ".Hoooo..");

    CurRole = 1;
    FireTalentFromProject();
    EXPECT_EQ(Months(17).substr(0, 8), ".H......");
    // June still holds him for the other film: he stays marked hired.
    EXPECT_TRUE(TalentStatus.TalentWorking[17].isSet());
}

}  // namespace
}  // namespace velmora
