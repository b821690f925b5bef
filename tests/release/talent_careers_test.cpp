// The careers of a film's talent after its premiere: one update per talent, animation, the
// hit and flop counts and ladders with their floors and caps, the agent, the rating tiers and
// their floor, the big-hit lift by role, the hired marks, the salary column and the ranking.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "platform/files.h"
#include "release/talent_careers.h"
#include "schedules/work_schedule.h"
#include "support/shipped_data.h"
#include "support/test_support.h"

namespace velmora {
namespace {

constexpr int kActor = 1, kActress = 601, kProducer = 1201, kDirector = 1801;

int CategoryOf(int id) {
    return id <= 600 ? 1 : id <= 1200 ? 2 : id <= 1800 ? 3 : 4;
}

// A talent of the id's kind: every rating and skill 50, agent 50, $5,000,000 and 10 points
// in every job, no films yet.
TalentRec Talent(int id) {
    TalentRec t;
    t.Category = CategoryOf(id);
    for (Byte* r : {&t.TalentRating, &t.CriticalAcclaim, &t.ActionRating, &t.ComedyRating,
                    &t.DramaRating, &t.SexAppealRating, &t.WorkEthicRating,
                    &t.ScreenPresenceRating, &t.TakesDirectionRating, &t.ComposureRating,
                    &t.HumilityRating, &t.AgentRating})
        *r = 50;
    for (int k = 1; k <= 9; ++k) t.DirectorAttrs[k] = t.ProducerAttrs[k] = 50;
    t.SalaryAsTalent = t.SalaryAsDirector = t.SalaryAsProducer = Money(5000000);
    t.PointsAsTalent = t.PointsAsDirector = t.PointsAsProducer = 10;
    return t;
}

class TalentCareers : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                            std::string(2400LL * kTalentRecLen, '\0'));
        OpenTalentFile();
        for (int id = 1; id <= 2400; ++id) TalentStatus.TalentActive[id] = true;
        Film(60000000, 10000000);
    }
    // A live-action drama (genre class 3) of studio 2 with the given grosses, nobody hired.
    static void Film(long long domestic, long long foreign) {
        CurProject = ProjectRec{};
        CurProject.StoryType = 1;
        CurProject.Genre = 3;
        CurProject.Title = "Night Harbor";
        CurProject.ReleaseYear = 2005;
        CurProject.RevenueA[1] = Money(domestic);
        CurProject.RevenueB[1] = Money(foreign);
        CurPlayer = 2;
    }
    static void Put(int id, const TalentRec& t) { PutRecord(CurGame.TalentFileNo, id, t); }
    static TalentRec Get(int id) {
        TalentRec t;
        GetRecord(CurGame.TalentFileNo, id, t);
        return t;
    }
    // Hires talent id (set up by `change`) into role r with performance rating `rating`.
    static void Hire(int role, int id, int rating, const std::function<void(TalentRec&)>& change) {
        TalentRec t = Talent(id);
        if (change) change(t);
        Put(id, t);
        CurProject.RoleTalentId[role] = id;
        CurProject.Ratings[role] = rating;
        TalentStatus.TalentWorking[id] = true;
        TalentFlags2[id] = true;
    }
};

TEST_F(TalentCareers, ADirectorAlsoInACastRoleIsUpdatedOnceAsCast) {
    Film(300000000, 50000000);
    Hire(3, kDirector, 85, [](TalentRec& t) {
        t.UpdateFlagB = 2;  // two hit points: a third hit raises his directing pay
        t.SalaryAsTalent = Money(150000);
    });
    CurProject.RoleTalentId[11] = kDirector;
    CurProject.Ratings[11] = 10;  // his directing does not count
    UpdateTalentAttributes();

    const TalentRec t = Get(kDirector);
    EXPECT_EQ(t.TotalFilms, 1);
    EXPECT_EQ(t.StudioFilms[2], 1);
    EXPECT_TRUE(t.HasActed.isSet());
    EXPECT_TRUE(t.HasDirected.isSet());
    EXPECT_FALSE(t.HasProduced.isSet());
    EXPECT_EQ(t.UpdateFlagB, 0);
    EXPECT_EQ(t.SalaryAsDirector, Money(6000000));  // $4,000,000 or more: + $1,000,000
    EXPECT_EQ(t.PointsAsDirector, 15);
    EXPECT_EQ(t.SalaryAsTalent, Money(300000));  // the big hit lifts him as a lead (role 3)
    // The cast table at the top tier, for a drama.
    EXPECT_EQ(t.TalentRating, 53);
    EXPECT_EQ(t.DramaRating, 53);
    EXPECT_EQ(t.ActionRating, 50);
    EXPECT_EQ(t.SexAppealRating, 53);
    EXPECT_EQ(t.TakesDirectionRating, 52);
    EXPECT_EQ(t.HumilityRating, 53);
    EXPECT_EQ(t.CriticalAcclaim, 53);
    EXPECT_EQ(t.DirectorAttrs[5], 50);
    EXPECT_EQ(t.AgentRating, 53);
    EXPECT_EQ(t.TotalGrosses, Money(350000000));
    EXPECT_EQ(TalentMarks.Salary[kDirector], Money(6000000));  // his own kind's salary
}

TEST_F(TalentCareers, AnAnimatedFilmChangesCountsAndHistoriesOnly) {
    Film(600000000, 400000000);
    CurProject.StoryType = 2;
    Hire(1, kActor, 90, [](TalentRec& t) {
        t.UpdateFlagA = 2;
        t.UpdateFlagB = 2;
        t.SalaryAsTalent = Money(50000);
        t.LastGross[1] = Money(7);
        t.LastGross[2] = Money(8);
        t.LastGross[3] = Money(9);
        t.LastMovie[1] = "Old One";
        t.LastStudio[1] = 4;
        t.TotalGrosses = Money(1000);
    });
    const TalentRec before = Get(kActor);
    UpdateTalentAttributes();
    const TalentRec t = Get(kActor);

    EXPECT_EQ(t.TotalFilms, 1);
    EXPECT_EQ(t.LastFilmYear, 2005);
    EXPECT_EQ(t.TotalGrosses, Money(1000001000));
    EXPECT_EQ(t.LastGross[1], Money(600000000));
    EXPECT_EQ(t.LastGross[2], Money(7));
    EXPECT_EQ(t.LastGross[3], Money(8));
    EXPECT_EQ(t.LastFilmAmountB[1], Money(400000000));
    EXPECT_EQ(t.LastFilmAmountC[1], Money(1000000000));
    EXPECT_EQ(t.LastMovie[1].trimmed(), "Night Harbor");
    EXPECT_EQ(t.LastMovie[2].trimmed(), "Old One");
    EXPECT_EQ(t.LastStudio[1], 2);
    EXPECT_EQ(t.LastStudio[2], 4);
    EXPECT_EQ(t.UpdateFlagA, 2);
    EXPECT_EQ(t.UpdateFlagB, 2);
    EXPECT_EQ(t.SalaryAsTalent, Money(50000));
    EXPECT_EQ(t.PointsAsTalent, before.PointsAsTalent);
    EXPECT_EQ(t.TalentRating, 50);
    EXPECT_EQ(t.AgentRating, 50);
    EXPECT_FALSE(TalentStatus.TalentWorking[kActor].isSet());
    EXPECT_FALSE(TalentFlags2[kActor].isSet());
    EXPECT_EQ(TalentMarks.Salary[kActor], Money(50000));
    EXPECT_EQ(TalentMarks.Rank[kActor], 1);
}

TEST_F(TalentCareers, ATotalOfGrossesThatWouldOverflowKeepsItsValue) {
    Film(60000000, 0);
    const Money full = Money::FromRaw(INT64_MAX - 10);
    Hire(1, kActor, 50, [full](TalentRec& t) { t.TotalGrosses = full; });
    UpdateTalentAttributes();
    const TalentRec t = Get(kActor);
    EXPECT_EQ(t.TotalGrosses, full);
    EXPECT_EQ(t.LastGross[1], Money(60000000));  // the update goes on
    EXPECT_EQ(t.TotalFilms, 1);
}

TEST_F(TalentCareers, TheDomesticGrossCountsHitsAndFlops) {
    struct Case {
        long long gross;
        int hits, flops;
    };
    // gross | hit points added | flops added
    const Case cases[] = {
        {500000000, 3, 0}, {499999999, 2, 0}, {300000000, 2, 0}, {299999999, 1, 0},
        {200000000, 1, 0}, {100000000, 1, 0}, {99999999, 0, 0},  {50000000, 0, 0},
        {49999999, 0, 1},  {0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gross);
        Film(c.gross, 0);
        Hire(5, kActress, 50, [](TalentRec& t) { t.UpdateFlagB = 0; });
        UpdateTalentAttributes();
        const TalentRec t = Get(kActress);
        // Three hit points at once are counted and spent on a raise.
        EXPECT_EQ(t.UpdateFlagB, c.hits == 3 ? 0 : c.hits);
        EXPECT_EQ(t.UpdateFlagA, c.flops);
    }
}

TEST_F(TalentCareers, TheFlopAndHitLaddersWithTheirFloorsAndCaps) {
    struct Case {
        const char* name;
        int id;
        long long gross;    // 0 for a third flop, 500,000,000 for a third hit
        double salary;      // the salary of his category before
        int points;         // and its points
        double after;       // the salary after
        int pointsAfter;
    };
    const Case cases[] = {
        // Performers' third flop.
        {"25,000,000", kActor, 0, 25000000, 10, 20000000, 5},
        {"24,999,999", kActor, 0, 24999999, 10, 21999999, 7},
        {"15,000,000", kActor, 0, 15000000, 10, 13000000, 8},
        {"12,000,000 loses 1,000,000", kActor, 0, 12000000, 10, 11000000, 9},
        {"9,000,000", kActor, 0, 9000000, 10, 7000000, 9},
        {"3,000,000", kActress, 0, 3000000, 0, 1000000, 0},
        {"2,999,999 loses half", kActress, 0, 2999999, 10, 1500000, 9},
        {"80,000 falls to the floor", kActor, 0, 80000, 10, 50000, 9},
        // Producers' and directors' third flop.
        {"a producer at 4,000,000", kProducer, 0, 4000000, 3, 2000000, 0},
        {"a director at 3,999,999", kDirector, 0, 3999999, 10, 2999999, 7},
        {"a director at 1,999,999", kDirector, 0, 1999999, 10, 1000000, 8},
        {"half of an odd salary drops the half dollar", kDirector, 0, 1500001, 10, 750001, 8},
        {"a half dollar rounds to the even dollar first", kDirector, 0, 1500001.5, 10, 750000.5,
         8},
        // Performers' third hit.
        {"25,000,000 gains points only", kActor, 500000000, 25000000, 22, 25000000, 25},
        {"35,000,000 is lowered to the cap", kActor, 500000000, 35000000, 10, 30000000, 15},
        {"20,000,000", kActress, 500000000, 20000000, 10, 23000000, 13},
        {"15,000,000", kActor, 500000000, 15000000, 10, 17000000, 12},
        {"12,000,000 gains 1,000,000", kActor, 500000000, 12000000, 10, 13000000, 10},
        {"9,000,000", kActor, 500000000, 9000000, 10, 11000000, 10},
        // Twice 100,000.25 is 200,000.50, its fraction dropped.
        {"twice a small salary", kActor, 500000000, 100000.25, 10, 300000.25, 10},
        // Producers' and directors' third hit.
        {"a producer at 14,500,000 stops at the cap", kProducer, 500000000, 14500000, 24,
         15000000, 25},
        {"a director at 1,000,000", kDirector, 500000000, 1000000, 10, 2000000, 13},
        {"a director at 999,999 triples", kDirector, 500000000, 999999, 10, 2999997, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool flop = c.gross == 0;
        Film(c.gross, 0);
        const int category = CategoryOf(c.id);
        auto salary = [category](TalentRec& t) -> Money& {
            return category == 3 ? t.SalaryAsProducer
                   : category == 4 ? t.SalaryAsDirector
                                   : t.SalaryAsTalent;
        };
        auto points = [category](TalentRec& t) -> Byte& {
            return category == 3 ? t.PointsAsProducer
                   : category == 4 ? t.PointsAsDirector
                                   : t.PointsAsTalent;
        };
        // Role 5 (no lead, so the big hit adds nothing to a salary of 300,000 and more; a
        // producer or director plays a part too).
        Hire(5, c.id, 50, [&](TalentRec& t) {
            salary(t) = Money::FromDouble(c.salary);
            points(t) = c.points;
            t.UpdateFlagA = flop ? 2 : 0;
            t.UpdateFlagB = flop ? 0 : 1;
        });
        UpdateTalentAttributes();
        TalentRec t = Get(c.id);
        EXPECT_EQ(salary(t), Money::FromDouble(c.after));
        EXPECT_EQ(points(t), c.pointsAfter);
        EXPECT_EQ(t.UpdateFlagA, 0);
        EXPECT_EQ(t.UpdateFlagB, 0);
    }

    // Hit points from 2 to 5 raise once and return to 0.
    Film(500000000, 0);
    Hire(1, kActor, 50, [](TalentRec& t) { t.UpdateFlagB = 2; });
    UpdateTalentAttributes();
    EXPECT_EQ(Get(kActor).SalaryAsTalent, Money(7000000));
    EXPECT_EQ(Get(kActor).UpdateFlagB, 0);
}

TEST_F(TalentCareers, TheAgentGainsOnALargeWorldwideGross) {
    struct Case {
        long long domestic, foreign;
        int agent, after;
    };
    // domestic | foreign | agent rating before | after
    const Case cases[] = {{60000000, 40000000, 50, 50},
                          {60000000, 40000001, 50, 53},
                          {60000000, 40000001, 99, 100}};
    for (const Case& c : cases) {
        Film(c.domestic, c.foreign);
        Hire(1, kActor, 50, [&](TalentRec& t) { t.AgentRating = c.agent; });
        UpdateTalentAttributes();
        EXPECT_EQ(Get(kActor).AgentRating, c.after);
    }
}

TEST_F(TalentCareers, EachTierMovesTheRatingsOfTheRolesTable) {
    struct Case {
        const char* name;
        int role, id, genre, performance;
        std::function<void(TalentRec&)> change;
        std::function<void(const TalentRec&)> check;
    };
    const std::vector<Case> cases = {
        {"81 is top", 2, kActor, 3, 81, nullptr,
         [](const TalentRec& t) {
             EXPECT_EQ(t.TalentRating, 53);
             EXPECT_EQ(t.DramaRating, 53);
             EXPECT_EQ(t.WorkEthicRating, 52);
             EXPECT_EQ(t.ComposureRating, 52);
         }},
        {"80 is middle", 2, kActor, 1, 80, nullptr,
         [](const TalentRec& t) {
             EXPECT_EQ(t.TalentRating, 51);
             EXPECT_EQ(t.ActionRating, 52);
             EXPECT_EQ(t.DramaRating, 50);
             EXPECT_EQ(t.ScreenPresenceRating, 51);
             EXPECT_EQ(t.CriticalAcclaim, 52);
         }},
        {"70 is middle, raises stop at 100", 2, kActor, 3, 70,
         [](TalentRec& t) { t.HumilityRating = 99; t.TalentRating = 120; },
         [](const TalentRec& t) {
             EXPECT_EQ(t.HumilityRating, 100);
             EXPECT_EQ(t.TalentRating, 100);
         }},
        {"69 is low: a cast role in an action film", 2, kActor, 1, 69,
         [](TalentRec& t) { t.ActionRating = 30; t.ComedyRating = 10; },
         [](const TalentRec& t) {
             EXPECT_EQ(t.TalentRating, 48);
             EXPECT_EQ(t.ActionRating, 22);
             EXPECT_EQ(t.ComedyRating, 15);  // below the floor: raised, not lowered
             EXPECT_EQ(t.SexAppealRating, 46);
             EXPECT_EQ(t.WorkEthicRating, 49);
             EXPECT_EQ(t.ScreenPresenceRating, 49);
             EXPECT_EQ(t.TakesDirectionRating, 47);
             EXPECT_EQ(t.ComposureRating, 48);
             EXPECT_EQ(t.CriticalAcclaim, 45);
             EXPECT_EQ(t.HumilityRating, 46);
         }},
        {"0 is low: a comedy, falls stop at 15", 4, kActress, 5, 0,
         [](TalentRec& t) { t.ComedyRating = 20; t.TalentRating = 16; },
         [](const TalentRec& t) {
             EXPECT_EQ(t.ComedyRating, 15);
             EXPECT_EQ(t.TalentRating, 15);
         }},
        {"a drama's low cast tier", 4, kActress, 3, 30, nullptr,
         [](const TalentRec& t) { EXPECT_EQ(t.DramaRating, 45); }},
        {"-1 changes no rating", 2, kActor, 3, -1, nullptr,
         [](const TalentRec& t) {
             EXPECT_EQ(t.TalentRating, 50);
             EXPECT_EQ(t.DramaRating, 50);
         }},
        {"the director's low tier in an action film", 11, kDirector, 1, 50,
         [](TalentRec& t) { t.HumilityRating = 5; t.DirectorAttrs[9] = 3; },
         [](const TalentRec& t) {
             EXPECT_EQ(t.DirectorAttrs[1], 42);  // action
             EXPECT_EQ(t.DirectorAttrs[2], 50);
             EXPECT_EQ(t.DirectorAttrs[4], 46);  // authority
             EXPECT_EQ(t.DirectorAttrs[5], 47);  // visionary
             EXPECT_EQ(t.DirectorAttrs[6], 49);  // on time
             EXPECT_EQ(t.DirectorAttrs[7], 49);  // on budget
             EXPECT_EQ(t.DirectorAttrs[8], 47);  // story sense
             EXPECT_EQ(t.DirectorAttrs[9], 15);  // with SFX, 3 raised to the floor
             EXPECT_EQ(t.CriticalAcclaim, 45);
             EXPECT_EQ(t.HumilityRating, 15);  // a performer rating: raised, not lowered
             EXPECT_EQ(t.SexAppealRating, 50);
             EXPECT_EQ(t.ProducerAttrs[1], 50);
         }},
        {"the director's low tier in a comedy and a drama", 11, kDirector, 5, 50, nullptr,
         [](const TalentRec& t) { EXPECT_EQ(t.DirectorAttrs[2], 45); }},
        {"the director's top tier", 11, kDirector, 3, 90, nullptr,
         [](const TalentRec& t) {
             EXPECT_EQ(t.DirectorAttrs[3], 53);
             EXPECT_EQ(t.DirectorAttrs[5], 53);
             EXPECT_EQ(t.DirectorAttrs[4], 52);
             EXPECT_EQ(t.DirectorAttrs[9], 53);
             EXPECT_EQ(t.DramaRating, 50);
         }},
        {"the producer's low tier", 12, kProducer, 5, 10, nullptr,
         [](const TalentRec& t) {
             EXPECT_EQ(t.ProducerAttrs[2], 43);
             EXPECT_EQ(t.ProducerAttrs[5], 47);
             EXPECT_EQ(t.ProducerAttrs[4], 47);
             EXPECT_EQ(t.ProducerAttrs[8], 46);
             EXPECT_EQ(t.ProducerAttrs[9], 48);
             EXPECT_EQ(t.CriticalAcclaim, 42);
             EXPECT_EQ(t.DirectorAttrs[2], 50);
         }},
        {"the producer's middle tier", 12, kProducer, 1, 75, nullptr,
         [](const TalentRec& t) {
             EXPECT_EQ(t.ProducerAttrs[1], 52);
             EXPECT_EQ(t.ProducerAttrs[6], 51);
             EXPECT_EQ(t.TalentRating, 51);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Film(60000000, 0);
        CurProject.Genre = c.genre;
        Hire(c.role, c.id, c.performance, c.change);
        UpdateTalentAttributes();
        c.check(Get(c.id));
    }
}

TEST_F(TalentCareers, ABigDomesticHitLiftsLowSalariesByRole) {
    struct Case {
        int role, id;
        long long gross, before, after;
    };
    // role | talent | domestic gross | salary of the role's job before | after
    const Case cases[] = {
        {2, kActor, 90000000, 150000, 300000},     {7, kActor, 90000000, 150000, 200000},
        {1, kActress, 80000000, 0, 200000},        {4, kActor, 80000000, 299999, 350000},
        {5, kActor, 80000000, 99999, 124999},      {10, kActor, 80000000, 250000, 325000},
        {3, kActor, 80000000, 300000, 300000},     {3, kActor, 79999999, 150000, 150000},
        {11, kDirector, 80000000, 250000, 350000}, {12, kProducer, 80000000, 100000, 300000},
        {11, kDirector, 80000000, -5, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        Film(c.gross, 0);
        auto salary = [&c](TalentRec& t) -> Money& {
            return c.role == 11 ? t.SalaryAsDirector
                   : c.role == 12 ? t.SalaryAsProducer
                                  : t.SalaryAsTalent;
        };
        Hire(c.role, c.id, 50, [&](TalentRec& t) { salary(t) = Money(c.before); });
        UpdateTalentAttributes();
        TalentRec t = Get(c.id);
        EXPECT_EQ(salary(t), Money(c.after));
    }
}

TEST_F(TalentCareers, MarksClearedSalaryColumnRefreshedAndTheTalentRankedOnce) {
    Film(60000000, 0);
    Hire(1, kActor, 50, [](TalentRec& t) { t.SalaryAsTalent = Money(1000000); });
    Hire(2, kActor + 1, 50, [](TalentRec& t) { t.SalaryAsTalent = Money(2000000); });
    Hire(12, kProducer, 50, [](TalentRec& t) { t.SalaryAsProducer = Money(700000); });
    Hire(11, kDirector, 50, nullptr);
    TalentMarks.Salary[kActor] = Money(9000000);  // stale: ranked above the other before
    UpdateTalentAttributes();
    for (int id : {kActor, kActor + 1, kProducer, kDirector}) {
        EXPECT_FALSE(TalentStatus.TalentWorking[id].isSet());
        EXPECT_FALSE(TalentFlags2[id].isSet());
    }
    EXPECT_EQ(TalentMarks.Salary[kActor], Money(1000000));
    EXPECT_EQ(TalentMarks.Salary[kProducer], Money(700000));
    EXPECT_EQ(TalentMarks.Salary[kDirector], Money(5000000));
    EXPECT_EQ(TalentMarks.Rank[kActor + 1], 1);
    EXPECT_EQ(TalentMarks.Rank[kActor], 2);
    EXPECT_EQ(TalentMarks.Rank[kProducer], 1);
    EXPECT_EQ(CurTalentId, kProducer);  // the last talent handled (role 12)
    EXPECT_TRUE(Get(kProducer).HasProduced.isSet());
    EXPECT_FALSE(Get(kActor).HasActed.isSet());  // an actor's acting is no flag
}

// Fault: the premiere cleared the hired marks of a talent another film had already signed for
// later months (he could then retire or die while signed) and left the film's own remaining
// months booked. The film's months are freed; a talent booked elsewhere stays hired.
TEST_F(TalentCareers, ThePremiereFreesTheFilmsMonthsAndKeepsATalentSignedElsewhereHired) {
    Film(60000000, 0);
    CurProject.ProjectIdx = 4;  // slot 4 of studio 2
    Hire(11, kDirector, 50, nullptr);
    Hire(12, kProducer, 50, nullptr);
    ClearWorkBanks();
    auto book = [](int id, int from, int to, WorkBooking b) {
        CurTalentId = id;
        LoadWorkBank();
        SetWorkBooking(from, to, b);
        StoreWorkBank();
    };
    book(kDirector, 1, 2, {JobDirect, 2, 4, 2});
    book(kProducer, 1, 1, {JobProduce, 2, 4, 1});
    book(kProducer, 3, 6, {JobProduce, 7, 1, 4});  // another studio's film
    UpdateTalentAttributes();
    auto booked = [](int id) {
        const WorkBankArrays& b = WorkBanks[WorkBankOf(id)];
        const int k = id - (WorkBankOf(id) - 1) * kWorkBankTalent;
        std::string months;
        for (int m = 1; m <= 8; ++m) months += b.WorkStudio(k, m) != 0 ? '#' : '.';
        return months;
    };
    EXPECT_EQ(booked(kDirector), "........");
    EXPECT_FALSE(TalentStatus.TalentWorking[kDirector].isSet());
    EXPECT_FALSE(TalentFlags2[kDirector].isSet());
    EXPECT_EQ(booked(kProducer), "..####..");
    EXPECT_TRUE(TalentStatus.TalentWorking[kProducer].isSet());
    EXPECT_TRUE(TalentFlags2[kProducer].isSet());
    EXPECT_EQ(Get(kProducer).TotalFilms, 1);  // his career is updated all the same
}

TEST_F(TalentCareers, ATalentWhoseRecordCannotBeReadIsSkipped) {
    // The read-failure message takes its words from the game dictionary.
    CloseAllFiles();
    ASSERT_TRUE(test::UseShippedData());
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(2400LL * kTalentRecLen, '\0'));
    CurGame.TalentFileOpen = false;  // closed above
    OpenTalentFile();
    Film(60000000, 0);
    Hire(2, kActor, 50, nullptr);
    CurProject.RoleTalentId[1] = 2401;  // no such record
    test::ExpectMessage();  // the acting flag's read
    test::ExpectMessage();  // the update's read
    // Writing back a buffer whose read failed would end the program: it is not written.
    UpdateTalentAttributes();
    EXPECT_EQ(test::ShownMessages().size(), 2u);
    EXPECT_EQ(Get(kActor).TotalFilms, 1);  // the next talent is updated
}

}  // namespace
}  // namespace velmora
