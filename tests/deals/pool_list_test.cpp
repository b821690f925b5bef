// The talent pool's list: the filter table on a small talent file (new talent for every kind,
// minimums 4 and 5, the search age with its ranges, nudity, small roles, deals only), both
// orders with ties, the row text, the first row shown and an empty list.
#include <gtest/gtest.h>

#include <string>

#include "casting/talent_picture.h"
#include "core/registers.h"
#include "deals/pool_fixture.h"
#include "deals/pool_list.h"
#include "gfx/main_window_boxes.h"

namespace velmora {
namespace {

using PoolList = test::PoolFixture;

TEST_F(PoolList, FilterTable) {
    struct Case {
        const char* what;
        int kind;
        void (*setUp)();
        std::string listed;
    } cases[] = {
        {"actors by salary; retired and dead left out", 1, [] {}, "3,4,1,2,5,7"},
        {"actresses", 2, [] {}, "602,601"},
        {"producers", 3, [] {}, "1202,1201,1203"},
        {"directors", 4, [] {}, "1802,1801,1803"},
        {"new talent only: actors", 1, [] { PoolActorFilter()[16] = 1; }, "5"},
        {"new talent only: actresses", 2, [] { PoolActorFilter()[16] = 1; }, ""},
        {"new talent only: producers", 3, [] { PoolActorFilter()[16] = 1; }, "1202"},
        {"new talent only: directors", 4, [] { PoolActorFilter()[16] = 1; }, ""},
        {"action minimum 4: above 60", 1, [] { PoolActorFilter()[2] = 4; }, "4,5"},
        {"action minimum 5: above 80", 1, [] { PoolActorFilter()[2] = 5; }, "4"},
        {"director visionary minimum 5", 4, [] { PoolDirectorFilter()[5] = 5; }, "1802"},
        {"producer minimums leave directors alone", 4, [] { PoolProducerFilter()[5] = 5; },
         "1802,1801,1803"},
        {"search age 30, plus 2 minus 1: ages 29-32", 1,
         [] {
             TalentSearchAge = 30;
             PoolActorFilter()[11] = 2;
             PoolActorFilter()[12] = 1;
         },
         "3,1,2,7"},
        {"search age 30 exactly", 1, [] { TalentSearchAge = 30; }, "1,7"},
        {"search age 0 ignores the ranges", 1, [] { PoolActorFilter()[11] = 0; }, "3,4,1,2,5,7"},
        {"the search age is not UserChoice", 1, [] { UserChoice = 30; }, "3,4,1,2,5,7"},
        {"nudity", 1, [] { PoolActorFilter()[13] = 1; }, "2"},
        {"small roles", 1, [] { PoolActorFilter()[14] = 1; }, "3"},
        {"deals only: a studio set but subsidy 0 is left out", 1,
         [] {
             PoolDealsOnlyFilter = -1;
             test::GiveDeal(1, 2, 0);
             test::GiveDeal(7, 3, 250000);
         },
         "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WritePoolPeople();
        test::PoolDefaults();
        ListMode = static_cast<std::int16_t>(c.kind);
        c.setUp();
        EXPECT_EQ(test::PoolListed(), c.listed);
    }
}

TEST_F(PoolList, BothOrdersWithTies) {
    // Actors 1, 3 and 4 earn 5,000,000: the higher points first (3), then the name later in
    // the alphabet (Moe before Lee).
    EXPECT_EQ(test::PoolListed(), "3,4,1,2,5,7");
    PoolSortByName() = 1;
    EXPECT_EQ(test::PoolListed(), "3,1,4,5,2,7");  // Fox, Lee, Moe, Ng, Ray, Vo
    ListMode = 3;
    PoolSortByName() = 0;
    EXPECT_EQ(test::PoolListed(), "1202,1201,1203");  // producers by their producing salary
}

TEST_F(PoolList, RowTextAndTheFirstRowShown) {
    test::GiveDeal(3, 2, 100000);
    test::GiveDeal(4, 5, 100000);
    SortLimit = 3;
    FillTalentPoolList();
    ASSERT_EQ(TalList.Items.size(), 6u);
    EXPECT_EQ(TalList.Items[0], "$  5,000,000 12% Cid Fox                |  | | | |D|");
    EXPECT_EQ(TalList.Items[1], "$  5,000,000 10% Dee Moe                |  | | | |U|");
    EXPECT_EQ(TalList.Items[4], "$    900,000 10% Eve Ng                 |  | | |N| |");
    // Whatever row was picked before, the first row is the shown talent.
    EXPECT_EQ(TalList.ListIndex, 0);
    EXPECT_EQ(SortLimit, 0);
    EXPECT_EQ(CurTalentId, 3);
    EXPECT_EQ(ItemText(CurTalent.LastName), "Fox");
    EXPECT_EQ(ProjectPanelUp, -1);

    PoolSortByName() = 1;
    FillTalentPoolList();
    EXPECT_EQ(TalList.Items[0], "Cid Fox                $  5,000,000 12% |  | | | |D|");
}

// A director's or producer's row showed the salary of that career beside the points asked as
// a performer ("$  3,000,000  3% Dov Two" where the panel beside it read 7%), and sorted by
// them: the row shows and sorts by the points of the career listed.
TEST_F(PoolList, ProducersAndDirectorsShowAndSortByTheirCareersPoints) {
    // Two of each at one salary: the first asks more as a performer, the second in the career.
    const auto terms = [](int id, int talentPoints, int careerPoints) {
        CurTalentId = id;
        ReadTalentRec();
        CurTalent.SalaryAsTalent = CurTalent.SalaryAsDirector = CurTalent.SalaryAsProducer =
            Money(3000000);
        CurTalent.PointsAsTalent = static_cast<std::uint8_t>(talentPoints);
        (id > 1800 ? CurTalent.PointsAsDirector : CurTalent.PointsAsProducer) =
            static_cast<std::uint8_t>(careerPoints);
        WriteTalentRec();
    };
    terms(1801, 20, 5);
    terms(1802, 1, 9);
    terms(1201, 20, 5);
    terms(1203, 1, 9);
    struct Case {
        int kind;
        std::string listed;
        const char* first;
        const char* second;
    } cases[] = {
        {4, "1802,1801,1803", "$  3,000,000  9% Dov Two                |  | | | | |",
         "$  3,000,000  5% Dia One                |  | | | | |"},
        {3, "1203,1201,1202", "$  3,000,000  9% Pat Nye                |  | | | | |",
         "$  3,000,000  5% Pia Prod               |  | | | | |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ListMode = static_cast<std::int16_t>(c.kind);
        EXPECT_EQ(test::PoolListed(), c.listed);
        ASSERT_EQ(TalList.Items.size(), 3u);
        EXPECT_EQ(TalList.Items[0], c.first);
        EXPECT_EQ(TalList.Items[1], c.second);
    }
    // Sorted by name, the row keeps the career's points.
    PoolSortByName() = 1;
    ListMode = 4;
    EXPECT_EQ(test::PoolListed(), "1801,1803,1802");  // One, Three, Two
    EXPECT_EQ(TalList.Items[2], "Dov Two                $  3,000,000  9% |  | | | | |");
}

TEST_F(PoolList, AnEmptyList) {
    ListMode = 0;  // taken as actors
    PoolActorFilter()[2] = 5;
    PoolActorFilter()[14] = 1;
    FillTalentPoolList();
    EXPECT_EQ(ListMode, 1);
    EXPECT_TRUE(TalList.Items.empty());
    EXPECT_EQ(SortCount, 0);
    EXPECT_EQ(ProjectPanelUp, 0);
    EXPECT_EQ(CurTalentId, 600);  // the kind's last id
}

}  // namespace
}  // namespace velmora
