// A computer studio's new film is announced and its cast hired: the agenda text's two
// endings, the undated film, the audition ratings and the roles hired.
#include <gtest/gtest.h>

#include <string>

#include "agenda/agenda.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "events/news_fixture.h"
#include "platform/random.h"
#include "rivals/rival_announcement.h"
#include "rivals/rival_start_world.h"
#include "rivals/rival_turn.h"
#include "schedules/booking_clash_world.h"

namespace velmora {
namespace {

constexpr int kStudio = test::kStartStudio;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(RivalAnnouncementRules, TheAgendaTextEndsByKind) {
    EXPECT_EQ(RivalPurchaseText("Northstar", "Novel", "Tides", Money(2500000), 1),
              "Northstar purchased Novel \"Tides\" for $2,500,000.");
    for (int kind : {2, 13})
        EXPECT_EQ(RivalPurchaseText("Northstar", "Play", "Tides", Money(2500000), kind),
                  "Northstar purchased Play \"Tides\" for $2,500,000 and a First Draft "
                  "screenplay has been completed.");
}

TEST(RivalAnnouncementRules, AuditionRatingsLieBetween81And100) {
    struct Case {
        float draw;
        int rating;
    } const cases[] = {
        // draw, rating
        {0.0f, 81}, {0.039f, 81}, {0.04f, 82}, {0.75f, 99}, {0.76f, 100}, {0.9999f, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(RivalAuditionRating(c.draw), c.rating) << c.draw;
}

class RivalAnnouncement : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenRivalStartWorld();
        ProjectRec& p = CurProject;
        p = ProjectRec();
        p.ProjectIdx = 2;
        p.Title = "Night Harbor";
        p.SourceCost = test::kSourcePrice;
        WriteProjectRec(2);
    }
    static long long NewsItems() {
        return test::NewsFileLength(NewsFile::Headlines) / kNewsRecLen;
    }
};

TEST_F(RivalAnnouncement, AnUndatedFilmSaysSoOnTheAgenda) {
    std::int16_t kind = 1;
    const long long items = std::max(NewsItems(), 0LL);
    AIWriteDFAndAgenda(kind);
    EXPECT_EQ(ScratchCyC, Money(kNoReleaseDateMarker));
    EXPECT_TRUE(EndsWith(WorkText, "for $2,000,000.")) << WorkText;
    const long long undatedItems = NewsItems() - items;
    SetAgendaItem(kRivalProjectAgendaKind);
    const std::string text = Agenda[AgendaCount].Text.trimmed();
    EXPECT_TRUE(EndsWith(text, "No release date set.")) << text;
    EXPECT_EQ(ScratchCyC, Money());

    // The same film with a release date: one more item (the date), and no marker.
    CurProject.ReleaseMonth = 9;
    CurProject.ReleaseYear = 2005;
    const long long before = NewsItems();
    AIWriteDFAndAgenda(kind);
    EXPECT_EQ(NewsItems() - before, undatedItems + 1);
    EXPECT_EQ(ScratchCyC, Money());
}

TEST_F(RivalAnnouncement, ADealFilmNamesTheDealPriceWhenItCostNothing) {
    CurScreen = kRivalDealScreen;
    CurProject.SourceCost = Money();
    CurProject.DealAmount = Money(750000);
    CurProject.ReleaseMonth = 9;
    CurProject.ReleaseYear = 2005;
    std::int16_t kind = 3;
    AIWriteDFAndAgenda(kind);
    EXPECT_NE(WorkText.find("for $750,000 and a First Draft"), std::string::npos) << WorkText;
    EXPECT_EQ(ScratchCyC, Money());
}

TEST_F(RivalAnnouncement, OnlyTheRemainingRolesAreHired) {
    // Roles 7-10 were dropped: roles 1-6, the director and the producer are cast.
    const int cast[] = {10, 20, 30, 40, 50, 60};
    ProjectRec& p = CurProject;
    for (int r = 1; r <= 6; ++r) {
        if (r > 3) test::PutStartTalent(cast[r - 1], 300);
        p.RoleActive[r] = true;
        p.RoleTalentId[r] = cast[r - 1];
    }
    p.RoleTalentId[11] = test::kStartDirector;
    p.RoleTalentId[12] = test::kStartProducer;
    p.PhaseMonths[1] = 2;
    p.PhaseMonths[2] = 4;
    p.PhaseMonths[3] = 3;
    for (const float first : {0.0f, 0.9999f}) {
        SCOPED_TRACE(first);
        ScriptRandomDraws({first});  // role 1's rating; the rest come from the generator
        AITalentHired();
        const ProjectRec onDisk = test::ProjectOnDisk(kStudio, 2);
        EXPECT_EQ(onDisk.RoleHireByte[1], first == 0.0f ? 81 : 100);
        Money salaries;
        for (int r = 1; r <= 6; ++r) {
            EXPECT_GE(onDisk.RoleHireByte[r], 81) << r;
            EXPECT_LE(onDisk.RoleHireByte[r], 100) << r;
            EXPECT_EQ(TalentStatus.TalentWorking[cast[r - 1]], Flag::True) << r;
            salaries += onDisk.RoleSalary[r];
        }
        for (int r = 7; r <= 10; ++r) {
            EXPECT_EQ(onDisk.RoleTalentId[r], 0) << r;
            EXPECT_EQ(onDisk.RoleHireByte[r], 0) << r;
        }
        EXPECT_EQ(onDisk.PartnerTotal3, salaries);
        for (int id : {test::kStartDirector, test::kStartProducer})
            EXPECT_EQ(test::TalentOnDisk(id).JobSlot, 2) << id;
    }
}

// The casting passes over a talent another film holds in a month his role books; were one
// taken all the same, his hire would write over that film's month.
TEST_F(RivalAnnouncement, AHireRefusedForAnotherFilmsMonthLeavesItsRoleOpen) {
    ProjectRec& p = CurProject;
    p.RoleActive[1] = true;
    p.RoleTalentId[1] = test::kLeadActors[2];
    p.RoleTalentId[11] = test::kStartDirector;
    p.PhaseStartMonth[1] = test::kNewsMonth;
    p.PhaseStartYear[1] = test::kNewsYear;
    p.PhaseMonths[1] = 2;
    p.PhaseMonths[2] = 4;
    p.PhaseMonths[3] = 3;
    test::PutHoldingFilm();
    test::BookHoldingFilm(test::kStartDirector, 2, 2);  // June: the film's pre-production
    // The holding film's hire marked him hired, as every hire does.
    TalentStatus.TalentWorking[test::kStartDirector] = true;
    TalentFlags2[test::kStartDirector] = true;
    AITalentHired();
    const ProjectRec onDisk = test::ProjectOnDisk(kStudio, 2);
    EXPECT_EQ(onDisk.RoleTalentId[1], test::kLeadActors[2]);
    EXPECT_EQ(onDisk.RoleTalentId[11], 0);
    EXPECT_EQ(onDisk.RoleHiredId[11], 0);
    EXPECT_EQ(test::MonthsOfTalent(test::kStartDirector, kStudio, 2).substr(0, 10), ".H........");
    EXPECT_EQ(test::MonthsOfTalent(test::kLeadActors[2], kStudio, 2).substr(0, 10), "..oooo....");
    // He is still the holding film's: the refused hire leaves the marks that film's hire made.
    EXPECT_TRUE(TalentStatus.TalentWorking[test::kStartDirector].isSet());
    EXPECT_TRUE(TalentFlags2[test::kStartDirector].isSet());
    EXPECT_TRUE(test::ShownMessages().empty());
}

}  // namespace
}  // namespace velmora
