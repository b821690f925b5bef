// Entering a talent into play: the per-talent tables by role kind, and id 0.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "casting/talent_entry.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"

namespace velmora {
namespace {

// A talent whose every rating differs: performer ratings 11-19, director 31-39 and producer
// 51-59 in record order, points 3 as talent, 4 as director, 5 as producer.
TalentRec Rated() {
    TalentRec t;
    t.ActionRating = 11;
    t.ComedyRating = 12;
    t.DramaRating = 13;
    t.HumilityRating = 14;
    t.SexAppealRating = 15;
    t.ScreenPresenceRating = 16;
    t.WorkEthicRating = 17;
    t.ComposureRating = 18;
    t.TakesDirectionRating = 19;
    for (int k = 1; k <= 9; ++k) {
        t.DirectorAttrs[k] = 30 + k;
        t.ProducerAttrs[k] = 50 + k;
    }
    t.PointsAsTalent = 3;
    t.PointsAsDirector = 4;
    t.PointsAsProducer = 5;
    t.TalentRating = 77;
    return t;
}

std::array<int, 11> Profile(int id) {
    std::array<int, 11> p{};
    for (int k = 1; k <= 11; ++k) p[k - 1] = TalentStatus2.TalentRatings(k, id);
    return p;
}

TEST(IndexNewTalent, TheTablesOfEachRoleKind) {
    struct Case {
        const char* name;
        int id;
        int role;
        bool nudity, smallRoles;
        int points;
        std::array<int, 11> profile;
    };
    // Directors and producers: visionary (record's fifth) before authority (fourth).
    const Case cases[] = {
        {"an actress in a cast role", 700, 2, true, false, 3,
         {11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 1}},
        {"an actor in the tenth role", 20, 10, false, true, 3,
         {11, 12, 13, 14, 15, 16, 17, 18, 19, 1, 0}},
        {"a director", 1900, 11, true, true, 4, {31, 32, 33, 35, 34, 36, 37, 38, 39, 0, 0}},
        {"a producer", 1300, 12, true, true, 5, {51, 52, 53, 55, 54, 56, 57, 58, 59, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTalentTables();
        // What a talent out of play may hold: hired marks, a deal, status bytes.
        TalentStatus.TalentWorking[c.id] = true;
        TalentFlags2[c.id] = true;
        TalentStatus.TalentDealStudio[c.id] = 4;
        TalentStatus.StatusByteA[c.id] = 9;
        TalentStatus.StatusByteB[c.id] = 9;
        TalentStatus.TalentNudity[1] = true;  // a performer's column a director must not touch
        CurTalent = Rated();
        CurTalent.DoesNudity = c.nudity;
        CurTalent.TakesSmallRoles = c.smallRoles;
        CurTalentId = c.id;
        CurRole = c.role;

        IndexNewTalent();

        EXPECT_EQ(TalentStatus.TalentActive[c.id].get(), Flag::True);
        EXPECT_EQ(TalentStatus.StatusByteA[c.id], 0);
        EXPECT_EQ(TalentStatus.StatusByteB[c.id], 0);
        EXPECT_EQ(TalentStatus.TalentDealStudio[c.id], 0);
        EXPECT_EQ(TalentStatus.TalentRating[c.id], 77);
        EXPECT_EQ(TalentStatus.TalentInPool[c.id].get(), Flag::True);
        // In play as a new game puts talent in play: neither hired now nor at the last end of
        // a turn, so casting and the monthly checks see the newcomer.
        EXPECT_EQ(TalentStatus.TalentWorking[c.id].get(), Flag::False);
        EXPECT_EQ(TalentFlags2[c.id].get(), Flag::False);
        EXPECT_EQ(TalentStatus.TalentPoints[c.id], c.points);
        EXPECT_EQ(Profile(c.id), c.profile);
        if (c.id <= kPerformerIdCount) {
            EXPECT_EQ(TalentStatus.TalentNudity[c.id].get(), c.nudity ? Flag::True : Flag::False);
            EXPECT_EQ(TalentStatus.TalentSmallRoles[c.id].get(),
                      c.smallRoles ? Flag::True : Flag::False);
        }
        EXPECT_EQ(TalentStatus.TalentNudity[1].get(), Flag::True);
    }
}

TEST(IndexNewTalent, IdZeroWritesNothing) {
    ResetTalentTables();
    const TalentStatusRec status = TalentStatus;
    const TalentStatus2Rec profiles = TalentStatus2;
    CurTalent = Rated();
    CurTalentId = 0;
    CurRole = 2;
    IndexNewTalent();
    EXPECT_EQ(std::memcmp(&status, &TalentStatus, sizeof status), 0);
    EXPECT_EQ(std::memcmp(&profiles, &TalentStatus2, sizeof profiles), 0);
    for (int id = 1; id <= kTalentIdCount; ++id) ASSERT_EQ(TalentFlags2[id].get(), Flag::False);
}

}  // namespace
}  // namespace velmora
