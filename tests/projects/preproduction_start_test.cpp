// The start of pre-production: a start booked for later this year against one made now, the
// ledger postings, the opening-credits records, the status, what a person's studio sees, and
// the other film of a pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "credits/credit_design.h"
#include "credits/credits_fixture.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "projects/project_schedule.h"
#include "projects/project_status.h"
#include "support/money_print.h"
#include "turn/production_status.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

constexpr int kFirst = 4;   // the slot of the film started
constexpr int kSecond = 9;  // the slot of the other film of its pair
constexpr long long kPreProduction = 2500000;
constexpr long long kVoiceSalary = 300000;

struct StartOfPreProduction : test::CreditsGame {
    int refreshes = 0;
    int costLabels = 0;

    void SetUp() override {
        CreditsGame::SetUp();
        OpenProjectFile();
        CurGame.GameMonth[1] = 5;
        CurGame.GameMonth[2] = 5;  // months played
        CurGame.GameYear = 1990;
        CurGame.YearsPlayed = 0;
        Hooks.RefreshProjectList = [this] { ++refreshes; };
        Hooks.HighlightProjectCostToDate = [this] { ++costLabels; };
    }
    // Between the cases of a table: no designs stored, nothing counted.
    void Fresh() {
        for (const char* name : {"oc1.dat", "oc2.dat", "oc3.dat"})
            std::filesystem::remove(test::DataDir() / "SavedGames" / "SG000" / name);
        refreshes = 0;
        costLabels = 0;
    }

    // A greenlit, fully cast film of slot `slot`, its pre-production costing a little more
    // than whole dollars, role 1 a hired voice-over and role 3 a voice-over nobody holds.
    static ProjectRec Film(int slot, long long id) {
        ProjectRec p;
        p.ProjectIdx = slot;
        p.ProjectId = Money(id);
        p.Title = "Film " + std::to_string(slot);
        p.ScriptDone = true;
        p.Greenlight = true;
        p.Status = ProjectStatus::NoStartDate;
        p.CreditsDimValue = 155;
        for (int r = 1; r <= kRoles; ++r) {
            p.RoleActive[r] = r <= 2 || r > kCastRoles;
            const int id = r == 11   ? test::kDirectorId
                           : r == 12 ? test::kProducerId
                           : r <= 2  ? test::kActorId
                                     : 0;
            p.RoleHiredId[r] = id;
            p.RoleTalentId[r] = id;
            p.RoleDesc5[r] = 1;
            p.RoleSalary[r] = Money(1000000);
        }
        p.RoleDesc5[1] = 12;  // voice-over, hired
        p.RoleSalary[1] = Money(kVoiceSalary);
        p.RoleDesc5[3] = 10;  // voice-over, nobody hired
        p.BudgetItem4 = Money::FromRaw(kPreProduction * Money::kScale + 7500);
        for (int k = 1; k <= 3; ++k) p.PhaseMonths[k] = 3;
        return p;
    }
    static void Store(const ProjectRec& p) {
        CurProject = p;
        WriteProjectRec(p.ProjectIdx);
    }
    static ProjectRec Stored(int slot) {
        ReadProjectRecCopy(slot);
        return ProjectCopy;
    }
    static Money Posted(int account) { return Studios[1].ExpenseLedger[account].Total; }
};

// Marks a film's chosen start in month 8 of 1990 (later this year, as the test month is 5).
void BookLater(ProjectRec& p) {
    p.Scheduled = 1;
    p.PhaseStartMonth[1] = 8;
    p.PhaseStartYear[1] = 1990;
}

TEST_F(StartOfPreProduction, BookedOrMadeForOneFilmOrAPair) {
    // a person's studio, the screen, a pair, which films are booked for later; the status of
    // each film after, the films charged, the credits designs stored, the list redraws
    struct Case {
        const char* name;
        bool person;
        int screen;
        bool pair, firstLater, secondLater;
        int firstStatus, secondStatus;  // 0: the film is left alone
        int charged, designs, refreshes;
    } cases[] = {
        {"made now, a person", true, 3, false, false, false, 132, 0, 1, 1, 1},
        {"made now, the computer", false, 3, false, false, false, 132, 0, 1, 1, 0},
        {"booked, a person", true, 3, false, true, false, 133, 0, 0, 0, 2},
        {"booked, the computer", false, 3, false, true, false, 133, 0, 0, 0, 0},
        {"a pair from the project screen", true, 3, true, false, false, 132, 132, 2, 2, 1},
        {"a pair from another screen", true, 8, true, false, false, 132, 0, 1, 1, 0},
        {"a pair of the computer away from the project screen", false, 0, true, false, false, 132,
         0, 1, 1, 0},
        {"a pair, the other film booked", true, 3, true, false, true, 132, 133, 1, 1, 1},
        {"a pair, the first film booked", true, 3, true, true, false, 133, 132, 1, 1, 1},
        {"a pair, both booked", true, 3, true, true, true, 133, 133, 0, 0, 2},
        {"a pair booked from another screen", true, 8, true, true, false, 133, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CurGame.HumanFlags[1] = c.person;
        CurScreen = c.screen;
        ProjectRec first = Film(kFirst, 111001001001LL);
        ProjectRec second = Film(kSecond, 222001001001LL);
        if (c.firstLater) BookLater(first);
        if (c.secondLater) BookLater(second);
        for (ProjectRec* p : {&first, &second}) {
            p->ShootingTwoSequels = c.pair;
            p->SiblingSlots[1] = kFirst;
            p->SiblingSlots[2] = kSecond;
        }
        Store(second);
        Store(first);
        const Money cost = Posted(ExpenseAccount::PreProduction);
        const Money talent = Posted(ExpenseAccount::Talent);
        const long long news = NewsRecordCount(NewsFile::Headlines);

        AdvanceProjectToPreProduction();

        EXPECT_EQ(CurProject.ProjectIdx, kFirst);  // the first film is current again
        const int want[2] = {c.firstStatus, c.secondStatus};
        const int slots[2] = {kFirst, kSecond};
        for (int f = 0; f < 2; ++f) {
            SCOPED_TRACE(slots[f]);
            const ProjectRec p = Stored(slots[f]);
            const bool touched = want[f] != 0;
            EXPECT_EQ(int(p.Status), touched ? want[f] : int(ProjectStatus::NoStartDate));
            EXPECT_EQ(p.PreProductionStarted.isSet(), touched);
            const bool made = want[f] == ProjectStatus::InPreProduction;
            EXPECT_EQ(int(p.CreditsDimValue), made ? 1 : 155);
            // A charged film's record holds the amount as charged, to whole dollars.
            EXPECT_EQ(p.BudgetItem4, made ? Money(kPreProduction) : Film(1, 1).BudgetItem4);
            EXPECT_EQ(p.CostToDate, made ? Money(kPreProduction + kVoiceSalary) : Money());
        }
        EXPECT_EQ(Posted(ExpenseAccount::PreProduction) - cost, Money(c.charged * kPreProduction));
        EXPECT_EQ(Posted(ExpenseAccount::Talent) - talent, Money(c.charged * kVoiceSalary));
        // (no file at all when nothing read or wrote one)
        EXPECT_EQ(std::max(0LL, test::FileSize("SavedGames/SG000/oc1.dat")), c.designs * 32714LL);
        EXPECT_EQ(refreshes, c.refreshes);
        EXPECT_EQ(costLabels, c.person ? c.charged : 0);
        // A person's studio reports each film made: its cast, then its budget.
        ASSERT_EQ(NewsRecordCount(NewsFile::Headlines) - news, c.person ? 2 * c.charged : 0);
        for (long long n = news + 1; n <= news + (c.person ? 2 * c.charged : 0); ++n) {
            ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, n));
            EXPECT_EQ(int(CurNews.NewsType), (n - news) % 2 == 1 ? 86 : 54);
        }
    }
}

TEST_F(StartOfPreProduction, AChosenStartIsMadeAtOnceOnlyOnceItsMonthHasCome) {
    // A start chosen in the next calendar year was made at once, months early.
    const struct {
        int now, month, year;
        bool booked;
    } cases[] = {{11, 1, 1991, true}, {12, 2, 1991, true}, {5, 3, 1991, true},
                 {5, 8, 1990, true},  {5, 3, 1990, false}, {5, 5, 1990, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.month << "/" << c.year << " chosen in month " << c.now);
        Fresh();
        CurGame.GameMonth[1] = c.now;
        CurGame.HumanFlags[1] = false;
        ProjectRec p = Film(kFirst, 111001001001LL);
        p.Scheduled = 1;
        p.PhaseStartMonth[1] = c.month;
        p.PhaseStartYear[1] = c.year;
        Store(p);
        const Money cost = Posted(ExpenseAccount::PreProduction);
        AdvanceProjectToPreProduction();
        const ProjectRec q = Stored(kFirst);
        EXPECT_EQ(int(q.Status),
                  c.booked ? ProjectStatus::DelayedStart : ProjectStatus::InPreProduction);
        EXPECT_EQ(int(q.Scheduled), c.booked ? 1 : 0);
        EXPECT_EQ(Posted(ExpenseAccount::PreProduction) - cost,
                  c.booked ? Money() : Money(kPreProduction));
    }
}

// Every road to a film's start makes it once, in its start month: the sheet or Casting (the
// project screen), a pair, the program's set-up (the film marked started, then the start made
// at once), a start booked for later, and the month's production checks up to the month after
// the start, with the project screen still up or not.
TEST_F(StartOfPreProduction, EachRoadMakesTheStartOnceInItsStartMonth) {
    // The program's films, whose start came this month, were started again by the month's
    // check; so were the films of a pair started together, with the project screen left up.
    struct Road {
        const char* name;
        bool person;
        int screen;  // while the film is started
        bool pair;
        bool marked;      // marked started before the start, as the program's set-up does
        int now;          // the month the film is started in (of 1990)
        int month, year;  // its chosen start
        int checkScreen;  // while the month's checks run
    } roads[] = {
        {"the sheet, this month", true, 3, false, false, 5, 5, 1990, 3},
        {"the sheet, later this year", true, 3, false, false, 5, 7, 1990, 0},
        {"the sheet, next year", true, 3, false, false, 11, 2, 1991, 3},
        {"Casting's Start, from another screen", true, 8, false, false, 5, 6, 1990, 8},
        {"the program's set-up, this month", false, 0, false, true, 5, 5, 1990, 0},
        {"the program's set-up, later", false, 0, false, true, 5, 6, 1990, 0},
        {"a pair, this month, the screen left up", true, 3, true, false, 5, 5, 1990, 3},
        {"a pair, later, the screen left up", true, 3, true, false, 5, 7, 1990, 3},
        {"a pair of the program", false, 3, true, true, 5, 5, 1990, 3},
    };
    struct Posting {
        int category;
        Money amount;
        int month, year;
    };
    std::vector<Posting> postings;
    LedgerPostingRecorder = [&postings](int category, int, Money amount) {
        postings.push_back({category, amount, CurGame.GameMonth[1], CurGame.GameYear});
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        Fresh();
        postings.clear();
        CurGame.HumanFlags[1] = r.person;
        CurGame.GameMonth[1] = r.now;
        CurGame.GameYear = 1990;
        const int films = r.pair ? 2 : 1;
        for (const int slot : {kSecond, kFirst}) {
            if (slot == kSecond && !r.pair) continue;
            ProjectRec p = Film(slot, slot * 100001001001LL);
            p.ShootingTwoSequels = r.pair;
            p.SiblingSlots[1] = kFirst;
            p.SiblingSlots[2] = kSecond;
            p.Scheduled = 1;
            p.ScheduleValue1 = r.month;
            p.ScheduleValue2 = r.year;
            CurProject = p;
            ScheduleProjectPhases();
            CurProject.PreProductionStarted = r.marked;
            WriteProjectRec(slot);
        }
        const long long news = NewsRecordCount(NewsFile::Headlines);
        CurScreen = r.screen;
        ReadProjectRec(kFirst);
        AdvanceProjectToPreProduction();
        // The months from the start through the month after the film's start.
        CurScreen = r.checkScreen;
        for (int m = r.now; m <= (r.year - 1990) * 12 + r.month + 1; ++m) {
            CurGame.GameMonth[1] = (m - 1) % 12 + 1;
            CurGame.GameYear = 1990 + (m - 1) / 12;
            CurPlayer = 1;
            CheckProductionStatus();
        }
        for (const int category : {13, 17}) {
            SCOPED_TRACE(category);
            int count = 0;
            for (const Posting& p : postings) {
                if (p.category != category) continue;
                ++count;
                EXPECT_EQ(p.month, r.month);
                EXPECT_EQ(p.year, r.year);
            }
            EXPECT_EQ(count, films);
        }
        for (const int slot : {kFirst, kSecond}) {
            if (slot == kSecond && !r.pair) continue;
            const ProjectRec p = Stored(slot);
            EXPECT_EQ(p.CostToDate, Money(kPreProduction + kVoiceSalary)) << slot;
            EXPECT_EQ(int(p.Scheduled), 0) << slot;
        }
        EXPECT_EQ(std::max(0LL, test::FileSize("SavedGames/SG000/oc1.dat")), films * 32714LL);
        EXPECT_EQ(NewsRecordCount(NewsFile::Headlines) - news, r.person ? 2 * films : 0);
    }
    LedgerPostingRecorder = nullptr;
}

// Fault: a start chosen in a later year that the game once made at once kept its chosen start;
// a game saved so charged the film's start a second time when its month came. Only a start
// still booked is made then, whatever its status has been worked out as since.
TEST_F(StartOfPreProduction, TheMonthsCheckMakesOnlyAStartStillBooked) {
    const struct {
        const char* name;
        bool made;   // made at once, its opening credits stored
        int status;  // as the record holds it in the start month
        bool startedThen;
    } cases[] = {
        {"made at once, its choice kept", true, ProjectStatus::InPreProduction, false},
        {"made at once, its status worked out again since", true, ProjectStatus::DelayedStart,
         false},
        {"booked, shown as a delayed start", false, ProjectStatus::DelayedStart, true},
        {"booked, its status worked out again", false, ProjectStatus::InPreProduction, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CurGame.HumanFlags[1] = false;
        CurGame.GameMonth[1] = 5;
        ProjectRec p = Film(kFirst, 222001001001LL);
        BookLater(p);
        p.PreProductionStarted = true;
        p.Status = c.status;
        if (c.made) p.CreditsDimValue = 1;  // as making the start sets it
        CurProject = p;
        if (c.made) MakeProjectOpeningCredits();
        Store(p);
        const Money cost = Posted(ExpenseAccount::PreProduction);
        CurGame.GameMonth[1] = 8;
        CurPlayer = 1;
        CheckProductionStatus();
        const ProjectRec q = Stored(kFirst);
        EXPECT_EQ(Posted(ExpenseAccount::PreProduction) - cost,
                  c.startedThen ? Money(kPreProduction) : Money());
        EXPECT_EQ(int(q.Scheduled), 0);
        EXPECT_TRUE(q.PreProductionStarted.isSet());
        EXPECT_EQ(test::FileSize("SavedGames/SG000/oc1.dat"), 32714LL);
    }
}

TEST_F(StartOfPreProduction, APairSlotOutsideTheStudioNamesNoFilm) {
    CurGame.HumanFlags[1] = true;
    CurScreen = 3;
    ProjectRec p = Film(kFirst, 111001001001LL);
    p.ShootingTwoSequels = true;
    p.SiblingSlots[1] = 45;
    p.SiblingSlots[2] = kFirst;
    Store(p);
    AdvanceProjectToPreProduction();
    EXPECT_EQ(int(Stored(kFirst).Status), ProjectStatus::InPreProduction);
    EXPECT_EQ(refreshes, 1);
}

// Fault: the other film of a pair had ended and a new project had taken its slot; the pair's
// start followed the slot and made the new project's start, charged, never greenlit or cast.
TEST_F(StartOfPreProduction, APairsStartLeavesAFilmOfAnotherSetInItsPartnersSlotAlone) {
    CurGame.HumanFlags[1] = true;
    CurScreen = 3;
    ProjectRec first = Film(kFirst, 111001001001LL);
    first.ShootingTwoSequels = true;
    first.SequelScheduleAmount = Money(424242);
    first.SiblingSlots[1] = kFirst;
    first.SiblingSlots[2] = kSecond;
    ProjectRec other = Film(kSecond, 222001001001LL);  // the new project in the partner's slot
    other.Greenlight = false;
    other.Status = 1;
    Store(other);
    Store(first);
    const Money cost = Posted(ExpenseAccount::PreProduction);

    AdvanceProjectToPreProduction();

    EXPECT_EQ(CurProject.ProjectIdx, kFirst);
    EXPECT_EQ(int(Stored(kFirst).Status), ProjectStatus::InPreProduction);
    const ProjectRec left = Stored(kSecond);
    EXPECT_FALSE(left.PreProductionStarted.isSet());
    EXPECT_EQ(int(left.Status), 1);
    EXPECT_EQ(left.CostToDate, Money());
    EXPECT_EQ(Posted(ExpenseAccount::PreProduction) - cost, Money(kPreProduction));
    EXPECT_EQ(refreshes, 1);
}

// Regression: a voice-over's fee was charged at the start with its cents cut off, a dollar below
// the "Salary $45,000" shown for $44,999.9994; shooting charged the dollar back.
TEST_F(StartOfPreProduction, AVoiceFeeIsChargedAsShownAndShootingTheRestOfTheCastTotal) {
    CurGame.HumanFlags[1] = true;
    CurScreen = 3;
    ProjectRec p = Film(kFirst, 111001001001LL);
    p.RoleSalary[1] = Money::FromRaw(449999994);  // the voice-over, shown $45,000
    p.RoleSalary[2] = Money::FromRaw(669996000);  // shown $67,000
    Store(p);
    const Money talent = Posted(ExpenseAccount::Talent);
    AdvanceProjectToPreProduction();
    EXPECT_EQ(Posted(ExpenseAccount::Talent) - talent, Money(45000));
    CurProject = Stored(kFirst);
    EXPECT_EQ(CurProject.RoleSalary[1], Money(45000)) << "the record holds what was charged";
    const Money due = CastCostDueAtShooting();
    EXPECT_EQ(due, Money(67000));
    EXPECT_EQ(FormatMoney(Money(45000) + due), FormatMoney(CurProject.TalentCostTotal));
}

}  // namespace
}  // namespace velmora
