// The monthly production check: each step's scenarios, the postings and the withdrawals.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "agenda/agenda_fixture.h"
#include "core/money_text.h"
#include "core/startup_files.h"
#include "data/data_image.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "projects/project_schedule.h"
#include "schedules/project_withdrawals.h"
#include "turn/deal_world.h"
#include "turn/production_status.h"

namespace velmora {
namespace {

using test::kDealStudio;
using test::kNewsMonth;
using test::kNewsYear;
using test::ProjectOnDisk;

constexpr int kSlot = 6;
constexpr int kActor = 17;
constexpr int kVoice = 620;
constexpr int kDirector = 1805;
constexpr int kProducer = 1210;

using Posting = std::tuple<int, Money>;  // category, amount

class ProductionCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        LedgerPostingRecorder = [this](int category, int, Money amount) {
            postings.emplace_back(category, amount);
        };
        test::PutTalent(kActor, "Kit", "Marlow");
        test::PutTalent(kVoice, "Ivy", "Sol");
        test::PutTalent(kDirector, "Rae", "Dunn");
        test::PutTalent(kProducer, "Lou", "Park");
        Fresh();
    }
    void TearDown() override { LedgerPostingRecorder = nullptr; }

    void Fresh() {
        CurPlayer = kDealStudio;
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            CurProject = ProjectRec();
            WriteProjectRec(slot);
        }
        ResetAgenda();
        postings.clear();
        Players[kDealStudio].BreachCount = 0;
        Players[kDealStudio].SlotsInUse = 1;
        CurGame.GameMonth[1] = kNewsMonth;
        CurGame.GameYear = kNewsYear;
    }

    // A project with its screenplay in kSlot; phases of two months each from next month.
    static ProjectRec Film() {
        ProjectRec p;
        p.ProjectIdx = kSlot;
        p.Title = "Harbour Lights";
        p.ScriptDone = true;
        p.Status = 30;
        for (int i = 1; i <= 3; ++i) p.PhaseMonths[i] = 2;
        return p;
    }

    static void Hire(ProjectRec& p, int role, int id, Money salary, int genre = 3) {
        p.RoleTalentId[role] = static_cast<std::int16_t>(id);
        p.RoleHiredId[role] = static_cast<std::int16_t>(id);
        p.RoleSalary[role] = salary;
        p.RoleDesc5[role] = static_cast<std::uint8_t>(genre);
        p.RoleTalentName[role] = "Hired " + std::to_string(id);
        p.TalentHiredFlag = true;
    }

    static void Put(const ProjectRec& p) {
        CurPlayer = kDealStudio;
        CurProject = p;
        WriteProjectRec(p.ProjectIdx);
    }

    static ProjectRec Stored() { return ProjectOnDisk(kDealStudio, kSlot); }

    std::vector<int> Categories() const {
        std::vector<int> c;
        for (const auto& [category, amount] : postings) c.push_back(category);
        return c;
    }

    std::vector<Posting> postings;
};

TEST_F(ProductionCheck, TimeLimitsOfDealsSequelPairsAndHiredTalent) {
    struct Case {
        const char* name;
        void (*setUp)(ProjectRec&);
        int months;                 // checks run, a month apart
        std::vector<int> agenda;    // kinds posted over all months
        bool emptied;               // the slot was emptied by a breach
        int status;                 // status on disk when not emptied
    };
    const Case cases[] = {
        {"a greenlit sequel pair not started breaks its contracts",
         [](ProjectRec& p) {
             p.ShootingTwoSequels = true;
             p.Greenlight = true;
         },
         1, {}, true, 0},
        {"a deal project: 453 in its second month, breach in its third",
         [](ProjectRec& p) { p.PitchDeal = true; }, 3, {453, 478}, true, 0},
        {"a deal project whose screenplay is written does not count its months",
         [](ProjectRec& p) {
             p.ProductionDeal = true;
             p.DealKind = 0;
             p.ScriptDone = false;
             p.Status = 20;
         },
         3, {}, false, 20},
        // After the walk-off no role has talent, so the greenlight goes as well.
        {"hired talent of a project that is no deal: 412, 412, walk-off",
         [](ProjectRec& p) {
             p.Greenlight = true;
             Hire(p, 1, kActor, Money(1000000));
         },
         3, {412, 412, 413}, false, 30},
        {"hired talent of a deal project: 412 only in the second month",
         [](ProjectRec& p) {
             p.Greenlight = true;
             p.PackageDeal = true;
             p.PreProductionStarted = false;
             Hire(p, 1, kActor, Money(1000000));
         },
         2, {453, 412}, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ProjectRec p = Film();
        c.setUp(p);
        Put(p);
        for (int m = 0; m < c.months; ++m) {
            CurGame.GameMonth[1] = static_cast<std::int16_t>(kNewsMonth + m);
            CheckProductionStatus();
        }
        EXPECT_EQ(test::AgendaKinds(), c.agenda);
        if (c.emptied) {
            EXPECT_EQ(Stored().ProjectIdx, 0);
            EXPECT_EQ(Players[kDealStudio].BreachCount, 3);
        } else {
            EXPECT_EQ(Stored().ProjectIdx, kSlot);
            EXPECT_EQ(Stored().Status, c.status);
        }
    }
}

TEST_F(ProductionCheck, ADealProjectWhileItsScreenplayIsWrittenKeepsItsCounterOnDisk) {
    ProjectRec p = Film();
    p.ProductionDeal = true;
    p.ScriptDone = false;
    Put(p);
    CheckProductionStatus();
    EXPECT_EQ(Stored().DealStep, 0);
    // Once the screenplay exists the counter advances with the monthly re-plan.
    p.ScriptDone = true;
    Put(p);
    CheckProductionStatus();
    EXPECT_EQ(Stored().DealStep, 1);
}

TEST_F(ProductionCheck, DelayedStartsAndTheReleaseDateReminders) {
    struct Case {
        const char* name;
        int month;
        void (*setUp)(ProjectRec&);
        std::vector<int> agenda;
        int status;
    };
    const Case cases[] = {
        {"no release date", kNewsMonth, [](ProjectRec& p) { p.Status = 245; }, {449}, 245},
        {"no release date after a re-edit", kNewsMonth,
         [](ProjectRec& p) {
             p.Status = 245;
             p.ReleaseStep = 1;
         },
         {452}, 245},
        {"the delayed start is next month", kNewsMonth,
         [](ProjectRec& p) {
             p.Scheduled = 1;
             p.PhaseStartMonth[1] = kNewsMonth + 1;
             p.PhaseStartYear[1] = kNewsYear;
             Hire(p, 1, kActor, Money(1000000));
         },
         {414, 451}, 30},
        {"December: a start in January brings no reminder", 12,
         [](ProjectRec& p) {
             p.Scheduled = 1;
             p.PhaseStartMonth[1] = 1;
             p.PhaseStartYear[1] = kNewsYear + 1;
             Hire(p, 1, kActor, Money(1000000));
         },
         {451}, 30},
        // The walk-off said only that a talent left to pursue other projects.
        {"a delayed start missed: the talent walks, the item says why", kNewsMonth,
         [](ProjectRec& p) {
             p.Scheduled = 1;
             p.PhaseStartMonth[1] = kNewsMonth;
             p.PhaseStartYear[1] = kNewsYear;
             Hire(p, 1, kActor, Money(1000000));
         },
         {416}, 110},
        {"a greenlit, cast film's start missed: the greenlight goes too", kNewsMonth,
         [](ProjectRec& p) {
             p.Greenlight = true;
             p.Scheduled = 1;
             p.PhaseStartMonth[1] = kNewsMonth;
             p.PhaseStartYear[1] = kNewsYear;
             Hire(p, 1, kActor, Money(1000000));
             Hire(p, 11, kDirector, Money(2000000));
             Hire(p, 12, kProducer, Money(1500000));
         },
         {416}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CurGame.GameMonth[1] = static_cast<std::int16_t>(c.month);
        ProjectRec p = Film();
        c.setUp(p);
        Put(p);
        CheckProductionStatus();
        EXPECT_EQ(test::AgendaKinds(), c.agenda);
        EXPECT_EQ(Stored().Status, c.status);
    }
}

// The agenda told the player of a missed start only "A talent has walked off ... to pursue
// other projects. Cast the role again": it now names the start that came first.
TEST_F(ProductionCheck, AMissedStartSaysWhyTheTalentWalked) {
    test::CopyImageFile("MstFiles/qvr_help.dat");
    ProjectRec p = Film();
    p.Greenlight = true;
    p.Scheduled = 1;
    p.PhaseStartMonth[1] = kNewsMonth;
    p.PhaseStartYear[1] = kNewsYear;
    Hire(p, 1, kActor, Money(1000000));
    Put(p);
    CheckProductionStatus();
    ASSERT_EQ(AgendaCount, 1);
    EXPECT_EQ(Agenda[1].SecondLine.trimmed(), "Start Date Missed");
    const std::string text = Agenda[1].Text.trimmed();
    EXPECT_NE(text.find("The chosen pre-production start of Harbour Lights came before its "
                        "pre-production was started"),
              std::string::npos)
        << text;
}

TEST_F(ProductionCheck, ADelayedStartThatArrivesStartsPreProduction) {
    ProjectRec p = Film();
    p.Greenlight = true;
    p.PreProductionStarted = true;
    p.Status = 133;
    p.Scheduled = 1;
    p.PhaseStartMonth[1] = kNewsMonth;
    p.PhaseStartYear[1] = kNewsYear;
    p.PhaseEndMonth[1] = kNewsMonth + 1;
    p.PhaseEndYear[1] = kNewsYear;
    p.BudgetItem4 = Money(3000000);
    Hire(p, 2, kVoice, Money(400000), 12);
    Put(p);
    CheckProductionStatus();
    const ProjectRec q = Stored();
    EXPECT_EQ(q.Scheduled, 0);
    EXPECT_EQ(q.PreProductionStarted.get(), -1);
    EXPECT_EQ(postings, (std::vector<Posting>{{13, Money(3000000)}, {17, Money(400000)}}));
}

TEST_F(ProductionCheck, PhasesEndInPhaseOrderWithTheirPostings) {
    // Pre-production and production both end this month: their last month was last month.
    ProjectRec p = Film();
    p.Greenlight = true;
    p.PreProductionStarted = true;
    for (int i = 1; i <= 2; ++i) {
        p.PhaseEndMonth[i] = kNewsMonth - 1;
        p.PhaseEndYear[i] = kNewsYear;
    }
    p.PhaseEndMonth[3] = kNewsMonth + 1;
    p.PhaseEndYear[3] = kNewsYear;
    // The shooting lines: crews, level lines, departments.
    p.BudgetItem1 = Money(20000000);
    p.BudgetItem3 = Money(10000000);
    p.BudgetItem5 = Money(7000000);
    p.BudgetItem4 = Money(5000000);
    p.BudgetItem7 = Money(8000000);
    p.TalentCostTotal = Money(99000000);  // stale: recomputed at the end of pre-production
    Hire(p, 1, kActor, Money(2000000));
    Hire(p, 2, kVoice, Money(600000), 11);  // posted when pre-production started
    Hire(p, 11, kDirector, Money(3000000));
    Hire(p, 12, kProducer, Money(1000000));
    for (int id : {kActor, kVoice, kDirector, kProducer}) {
        TalentStatus.TalentWorking[id] = true;
        test::BookMonth(id, 1, kDealStudio, kSlot);
    }
    Put(p);
    CheckProductionStatus();
    EXPECT_EQ(postings, (std::vector<Posting>{{16, Money(37000000)},
                                              {17, Money(2000000)},
                                              {18, Money(8000000)}}));
    EXPECT_EQ(test::AgendaKinds(), (std::vector<int>{52, 53}));
    const ProjectRec q = Stored();
    EXPECT_EQ(q.ProductionStarted.get(), -1);
    EXPECT_EQ(q.PostProductionStarted.get(), -1);
    EXPECT_EQ(q.ReadyForRelease.get(), 0);
    EXPECT_EQ(q.TalentCostTotal, Money(2600000));
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 1).NewsType, 59);
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 2).NewsType, 60);
    // The cast is released at the end of shooting: no bookings or hired marks are left.
    EXPECT_EQ(TalentStatus.TalentWorking[kActor].get(), 0);
    EXPECT_FALSE(test::MonthBooked(kActor, 1));
    EXPECT_EQ(TalentStatus.TalentWorking[kDirector].get(), -1);
    EXPECT_TRUE(test::MonthBooked(kDirector, 1));
    // The film keeps its cast.
    EXPECT_EQ(q.RoleTalentId[1], kActor);

    // Post-production ends two months later, after its last month: the first cut, ready for
    // release.
    postings.clear();
    ResetAgenda();
    CurGame.GameMonth[1] = kNewsMonth + 2;
    CheckProductionStatus();
    const ProjectRec r = Stored();
    EXPECT_EQ(test::AgendaKinds(), std::vector<int>{54});
    EXPECT_TRUE(postings.empty());
    EXPECT_EQ(r.ReadyForRelease.get(), -1);
    EXPECT_EQ(r.EditMark, 0);
    EXPECT_GE(r.EditFilmRating[0], 1);
    EXPECT_EQ(r.Status, 245);
    // The director and producer are released with the film finished.
    EXPECT_EQ(TalentStatus.TalentWorking[kDirector].get(), 0);
    EXPECT_FALSE(test::MonthBooked(kDirector, 1));
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 3).NewsType, 61);
}

// Fault: a phase ended as its last shown month began. A phase runs every month shown and ends
// as the month after its last begins; the agenda's texts name that month as the one the next
// phase ends in, and the check ends it then.
TEST_F(ProductionCheck, ThePhaseEndsTheAgendaNamesComeAsTheirMonthsBegin) {
    test::CopyImageFile("MstFiles/qvr_help.dat");
    test::CopyImageFile("MstFiles/gamedict.dat");
    OpenGameDict();
    ProjectRec p = Film();
    p.Greenlight = true;
    p.PreProductionStarted = true;
    Hire(p, 1, kActor, Money(2000000));
    Hire(p, 11, kDirector, Money(3000000));
    // Pre-production March-May, production June-July, post-production August-September.
    const int ends[3][2] = {{5, kNewsYear}, {7, kNewsYear}, {9, kNewsYear}};
    for (int i = 1; i <= 3; ++i) {
        p.PhaseEndMonth[i] = ends[i - 1][0];
        p.PhaseEndYear[i] = ends[i - 1][1];
    }
    Put(p);
    const struct {
        int month;
        int kind;  // the agenda item the month's check posts, 0 none
        const char* says;
    } months[] = {
        {5, 0, ""},
        {6, 52, "the film wraps as August 2004 begins."},
        {7, 0, ""},
        {8, 53, "Post-production is complete as October 2004 begins."},
        {9, 0, ""},
        {10, 54, ""},
    };
    for (const auto& m : months) {
        SCOPED_TRACE(m.month);
        ResetAgenda();
        CurGame.GameMonth[1] = m.month;
        CurPlayer = kDealStudio;
        CheckProductionStatus();
        ASSERT_EQ(test::AgendaKinds(), m.kind ? std::vector<int>{m.kind} : std::vector<int>{});
        if (*m.says == '\0') continue;
        const std::string text = test::Shown(Agenda[1].Text);
        EXPECT_NE(text.find(m.says), std::string::npos) << text;
        EXPECT_EQ(text.find("until the end of"), std::string::npos) << text;
    }
}

// A game saved by an older version ended a phase as its last month began: that phase does not
// end again as the month after comes, and the phases after it end as their months are shown.
TEST_F(ProductionCheck, APhaseAnOlderGameEndedInItsLastMonthDoesNotEndAgain) {
    ProjectRec p = Film();
    p.Greenlight = true;
    p.PreProductionStarted = true;
    p.ProductionStarted = true;  // pre-production ended as April began
    StorePhaseCalendar(p, LayOutPhaseCalendar({2, kNewsYear}, 3, 2, 2));  // Feb-Apr, May-Jun
    p.BudgetItem1 = Money(20000000);
    p.BudgetItem7 = Money(8000000);
    Hire(p, 1, kActor, Money(2000000));
    Put(p);
    const std::vector<std::pair<int, std::vector<int>>> months = {{5, {}}, {6, {}}, {7, {18}}};
    for (const auto& [month, charged] : months) {
        SCOPED_TRACE(month);
        postings.clear();
        CurGame.GameMonth[1] = month;
        CurPlayer = kDealStudio;
        CheckProductionStatus();
        EXPECT_EQ(Categories(), charged);
    }
}

TEST_F(ProductionCheck, ATalentPaidOffBeforeShootingIsChargedOnce) {
    // Regression: the shooting was charged the whole budget less pre- and post-production, and
    // the budget holds the talent paid off, so a pay-or-play contract paid before shooting was
    // charged again with it; then the budget less the hire table, which the budget holds only
    // once worked out again, so a payoff on a road that does not work it out was taken off the
    // shooting. The shooting is its own lines, whatever the budget holds.
    ProjectRec p = Film();
    p.Greenlight = true;
    p.PreProductionStarted = true;
    p.PhaseEndMonth[1] = kNewsMonth - 1;  // shooting begins this month
    p.PhaseEndYear[1] = kNewsYear;
    p.PhaseEndMonth[2] = p.PhaseEndMonth[3] = kNewsMonth + 2;
    p.PhaseEndYear[2] = p.PhaseEndYear[3] = kNewsYear;
    p.BudgetItem1 = Money(20000000);
    p.BudgetItem3 = Money(10000000);
    p.BudgetItem5 = Money(7000000);
    p.BudgetItem4 = Money(5000000);
    p.BudgetItem7 = Money(8000000);
    Hire(p, 1, kActor, Money(2000000));
    Hire(p, 3, kDirector, Money(400000));
    p.RolePayOrPlay[3] = true;
    CurPlayer = kDealStudio;
    CurProject = p;
    PayOutRoleSalary(3);  // the featured role is paid off, and then let go
    CurProject.RoleTalentId[3] = CurProject.RoleHiredId[3] = 0;
    WriteProjectRec(kSlot);
    CheckProductionStatus();
    // The payout (role 3 is a cast role) once, the shooting its part of the budget, the cast.
    EXPECT_EQ(postings, (std::vector<Posting>{{14, Money(400000)},
                                              {16, Money(37000000)},
                                              {17, Money(2000000)}}));
    EXPECT_EQ(Stored().CostToDate, Money(39400000));
}

TEST_F(ProductionCheck, TheCastChargesAddUpToTheCastTotalShown) {
    // Regression: a demand of $34,999.9994 (50,000 x 0.7 in single precision) was charged as
    // $34,999, so cash and cost to date ended in odd dollars.
    struct Case {
        double lead, featured, voice;  // salaries; the voice fee was charged already
        long long shown, dueAtShooting;
    } cases[] = {
        // lead      featured  voice   cast total shown  charged at shooting
        {34999.9994, 600000,  0,      635000,           635000},
        {34999.9994, 50000.5, 20000,  105000,           85000},
        {2000000,    0,       600000, 2600000,          2000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lead + c.featured);
        CurProject = Film();
        Hire(CurProject, 1, kActor, Money::FromDouble(c.lead));
        if (c.featured > 0) Hire(CurProject, 3, kDirector, Money::FromDouble(c.featured));
        if (c.voice > 0) Hire(CurProject, 2, kVoice, Money::FromDouble(c.voice), 11);
        EXPECT_EQ(CastCostDueAtShooting(), Money(c.dueAtShooting));
        EXPECT_EQ(FormatMoney(CurProject.TalentCostTotal), FormatMoney(Money(c.shown)));
    }
}

TEST_F(ProductionCheck, AGreenlitProjectWithoutTalentOrPartnerRequestsLosesItsGreenlight) {
    struct Case {
        const char* name;
        bool domesticRequest, foreignRequest, talent, started;
        bool keeps;
    };
    const Case cases[] = {
        {"nothing left", false, false, false, false, false},
        {"nothing left after the start", false, false, false, true, false},
        {"a domestic request open", true, false, false, false, true},
        {"a foreign request open", false, true, false, false, true},
        {"a talent hired", false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ProjectRec p = Film();
        p.Greenlight = true;
        p.PreProductionStarted = c.started;
        p.BidFlag1 = c.domesticRequest;
        p.BidFlag2 = c.foreignRequest;
        if (c.talent) p.RoleTalentId[11] = 1805;
        Put(p);
        CheckProductionStatus();
        EXPECT_EQ(Stored().Greenlight.get(), c.keeps ? -1 : 0);
        if (!c.keeps) {
            EXPECT_EQ(Stored().Status, 30);
        }
    }
}

TEST_F(ProductionCheck, ProjectsNotStartedArePlannedFromNextMonth) {
    for (bool greenlit : {false, true}) {
        SCOPED_TRACE(greenlit);
        Fresh();
        ProjectRec p = Film();
        p.Greenlight = greenlit;
        p.BidFlag1 = true;  // keeps a greenlight
        Put(p);
        CheckProductionStatus();
        const ProjectRec q = Stored();
        EXPECT_EQ(q.PhaseStartMonth[1], kNewsMonth + 1);
        EXPECT_EQ(q.PhaseEndMonth[1], kNewsMonth + 2);
        EXPECT_EQ(q.PhaseStartMonth[3], kNewsMonth + 5);
    }
    // Without a screenplay nothing is planned or stored.
    Fresh();
    ProjectRec p = Film();
    p.ScriptDone = false;
    Put(p);
    CheckProductionStatus();
    EXPECT_EQ(Stored().PhaseStartMonth[1], 0);
}

}  // namespace
}  // namespace velmora
