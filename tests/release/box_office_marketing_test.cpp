// The box-office steps for advertising, audiences and focus, and the release month, at their
// band edges with scripted draws.
#include <gtest/gtest.h>

#include "release/box_office_marketing.h"

#include "box_office_fixture.h"

namespace velmora {
namespace {

using test::Below;
using test::Cast;
using test::D100;
using test::Times;

TEST(BoxOfficeMarketing, AdvertisingBandsAndTheGamble) {
    // TV budget and the four other budgets.
    const auto ads = [](Money tv, long long each) {
        return [=] {
            CurProject.ReleaseCostItems[1] = tv;
            for (int k = 2; k <= 5; ++k) CurProject.ReleaseCostItems[k] = Money(each);
        };
    };
    const auto M = [](long long n) { return Money(n); };
    test::RunStepCases(
        ScoreAdvertising,
        {
            {"nothing", ads(M(0), 0), {}, 100, Times(100, {0.18f, 1.01f})},
            {"tv 999,999", ads(M(999999), 0), {}, 100, Times(100, {0.18f, 1.01f})},
            {"tv 1 million", ads(M(1000000), 0), {}, 100, Times(100, {0.28f, 1.01f})},
            {"tv 43 million", ads(M(43000000), 0), {}, 100, Times(100, {1.48f, 1.01f})},
            {"tv 59,999,999.50",
             ads(Money::FromDouble(59999999.5), 0),
             {},
             100,
             Times(100, {1.68f, 1.01f})},
            {"tv 60 million", ads(M(60000000), 0), {}, 100, Times(100, {1.68f, 1.01f})},
            {"tv 60,000,001", ads(M(60000001), 0), {}, 100, Times(100, {1.78f, 1.01f})},
            {"other 47,999,996", ads(M(0), 11999999), {}, 100, Times(100, {0.18f, 1.78f})},
            {"other 52 million", ads(M(0), 13000000), {}, 100, Times(100, {0.18f, 1.88f})},
            {"other 52,000,004", ads(M(0), 13000001), {}, 100, Times(100, {0.18f, 1.98f})},
            // $35,000,000 each way is $70,000,000: no gamble.
            {"70 million", ads(M(35000000), 8750000), {}, 100, Times(100, {1.38f, 1.28f})},
            // TV $40,000,000 and other $35,000,000: the gamble by r.
            {"gamble r 25",
             ads(M(40000000), 8750000),
             {Below(25, 100)},
             100,
             Times(100, {1.51f, 1.28f, 0.81f})},
            {"gamble r 26",
             ads(M(40000000), 8750000),
             {Below(26, 100)},
             100,
             Times(100, {1.51f, 1.28f, 0.71f})},
            {"gamble r 80",
             ads(M(40000000), 8750000),
             {Below(80, 100)},
             100,
             Times(100, {1.51f, 1.28f, 0.91f})},
            {"gamble r 81",
             ads(M(40000000), 8750000),
             {Below(81, 100)},
             100,
             Times(100, {1.51f, 1.28f, 0.68f})},
            {"gamble r 99",
             ads(M(40000000), 8750000),
             {Below(99, 100)},
             100,
             Times(100, {1.51f, 1.28f, 0.61f})},
        });

    // The mismatch factor answers to the flag the audience step left.
    for (const bool mismatch : {false, true}) {
        AudienceMismatch = mismatch;
        BoxOfficeScore = 100;
        ApplyAudienceMismatchFactor();
        EXPECT_FLOAT_EQ(BoxOfficeScore, mismatch ? Times(100, {0.82f}) : 100);
    }
}

// Audience codes, market focus, teaser, trailer and promotion of a film of this genre.
struct Marketing {
    int genre, primary, secondary, focus1, focus2, teaser, trailer;
    bool promotion;
    void operator()() const {
        CurProject.Genre = genre;
        CurProject.TargetAudience = primary;
        CurProject.TargetAudience2 = secondary;
        CurProject.MarketingFocus = focus1;
        CurProject.SecondaryFocus = focus2;
        CurProject.ReleaseByte2 = teaser;
        CurProject.ReleaseByte1 = trailer;
        CurProject.SoundtrackOn = promotion;
        CurProject.StoryLevels[4] = 4;  // a Plot good enough for focus 2
    }
};

TEST(BoxOfficeMarketing, AudiencesFocusTeaserTrailerPromotionAndMismatches) {
    const auto mismatch = [](bool expected) {
        return [=] { EXPECT_EQ(AudienceMismatch, expected); };
    };
    const auto director = [](int rating) {
        for (int k = 1; k <= 9; ++k) CurProject.RoleTalentSnapshot[k][11] = rating;
    };
    test::RunStepCases(
        ScoreAudienceAndFocus,
        {
            // Set C, everything 0: four TA(1), teaser and trailer TA(2), then mismatch 1
            // (general focus): L = 5 and TA(5).
            {"general focus",
             Marketing{3, 0, 0, 0, 0, 0, 0, false},
             {D100(60), D100(60), D100(60), D100(60), D100(50), D100(50), Below(0, 15), D100(10)},
             0,
             4 + 1 + 1 + 2,
             mismatch(true)},
            // Set H: secondary audience Children draws TA(-2); focus 2 "The Plot" TA(3);
            // teaser 3 in group 1 draws TA(5), trailer 1 TA(-1).
            {"set H",
             Marketing{59, 1, 1, 2, 2, 3, 1, false},
             {D100(100), D100(1), D100(100), D100(1), D100(1), D100(81)},
             0,
             4 - 5 + 4 + 1 + 2 + 1,
             mismatch(false)},
            // Family event as focus 1 on a group-2 film outside group 7: tests 12 and 14.
            // Promotion roll 91 is level 5, twice its draw.
            {"family event",
             Marketing{16, 3, 13, 8, 0, 4, 3, true},
             {D100(100), D100(100), D100(1), D100(31), D100(1), D100(1), D100(91), D100(71),
              Below(0, 25), Below(14, 15), Below(24, 25), Below(0, 39)},
             0,
             5 + 5 + 2 + 1 + 2 + 1 + 10 + 14 - 2,
             mismatch(true)},
            // Focus 1 "The Movie Star" with nobody in role 1: only test 3 for role 2.
            {"movie star, role 2 only",
             [] {
                 Marketing{3, 4, 14, 1, 1, 2, 4, false}();
                 Cast(2, 22, 16);
             },
             {D100(10), D100(10), D100(20), D100(50), D100(60), D100(71), Below(7, 12),
              Below(11, 12)},
             0,
             2 + 1 + 2 + 3 + 1 + 5 + 11,
             mismatch(true)},
            {"movie star, both roles",
             [] {
                 Marketing{3, 4, 14, 1, 1, 2, 4, false}();
                 Cast(1, 21, 16);
                 Cast(2, 22, 16);
             },
             {D100(10), D100(10), D100(20), D100(50), D100(60), D100(71), Below(0, 10),
              D100(10), Below(7, 12), Below(11, 12)},
             0,
             2 + 1 + 2 + 3 + 1 + 5 + 2 + 11},
            {"movie star ranked 15",
             [] {
                 Marketing{3, 4, 14, 1, 1, 2, 4, false}();
                 Cast(1, 21, 15);
                 Cast(2, 22, 15);
             },
             {D100(10), D100(10), D100(20), D100(50), D100(60), D100(71)},
             0,
             2 + 1 + 2 + 3 + 1 + 5,
             mismatch(false)},
            // A date movie in group 4; genre 25 is set F.
            {"date movie",
             Marketing{25, 13, 3, 7, 0, 0, 0, false},
             {D100(40), D100(50), D100(80), D100(10), Below(10, 15), Below(3, 15), D100(91),
              D100(11)},
             0,
             3 + 3 + 4 - 3 + 3 + 4 - 2,
             mismatch(false)},
            // Genre 58 is in no audience set. The director focus with ratings averaging 3:
            // tests 6 and 7.
            {"weak director",
             [&] {
                 Marketing{58, 0, 0, 3, 3, 0, 0, false}();
                 director(3);
             },
             {D100(50), D100(50), Below(0, 15), D100(1), Below(0, 10), D100(1)},
             0,
             1 + 1 + 2 + 2,
             mismatch(true)},
            // Ratings summing 32 average 3.56, rounded to 4: no mismatch.
            {"director averaging 4",
             [&] {
                 Marketing{58, 0, 0, 3, 3, 0, 0, false}();
                 director(4);
                 for (int k = 6; k <= 9; ++k) CurProject.RoleTalentSnapshot[k][11] = 3;
             },
             {D100(50), D100(50)},
             0,
             2,
             mismatch(false)},
            // A weak Plot under "The Plot": tests 4 and 5; Special FX level 3 under "The
            // Special Effects": tests 8 and 9.
            {"weak plot",
             [] {
                 Marketing{58, 0, 0, 2, 2, 0, 0, false}();
                 CurProject.StoryLevels[4] = 3;
             },
             {D100(50), D100(50), Below(0, 15), D100(1), Below(0, 10), D100(1)},
             0,
             6},
            {"effects focus",
             [] {
                 Marketing{58, 0, 0, 6, 6, 0, 0, false}();
                 CurProject.StoryLevelsB[3] = 3;
             },
             {D100(50), D100(50), Below(14, 15), Below(18, 19), Below(9, 10), Below(13, 14)},
             0,
             2 + 18 + 13},
            {"effects level 4",
             [] {
                 Marketing{58, 0, 0, 6, 6, 0, 0, false}();
                 CurProject.StoryLevelsB[3] = 4;
             },
             {D100(50), D100(50)},
             0,
             2},
            // A date movie focus in group 3 (set A): tests 10 and 11; promotion roll 81 is
            // level 4.
            {"date focus in group 3",
             Marketing{1, 0, 0, 7, 7, 0, 0, true},
             {D100(1), D100(1), D100(1), D100(1), D100(50), D100(50), D100(81), D100(100),
              Below(5, 6), Below(9, 10), Below(3, 4), Below(5, 6)},
             0,
             -3 - 4 + 1 - 3 + 1 + 1 + 10 + 9 + 5,
             mismatch(true)},
        });
}

TEST(BoxOfficeMarketing, ReleaseMonthByGenreGroup) {
    const auto film = [](int genre, int month) {
        return [=] {
            CurProject.Genre = genre;
            CurProject.ReleaseMonth = month;
        };
    };
    // d100 61 makes TieredLevel return the level itself for levels 2-5; each draw counts twice.
    const float d = D100(61);
    test::RunStepCases(ScoreReleaseMonth,
                       {
                           {"no group, month 1", film(3, 1), {d}, 0, 10},
                           {"no group, month 2", film(3, 2), {d}, 0, 8},
                           {"group 2, month 10", film(16, 10), {d}, 0, 10},
                           {"group 2, month 2", film(16, 2), {d}, 0, 8},
                           {"group 2, month 1", film(16, 1), {d}, 0, 4},
                           {"group 3, month 5", film(1, 5), {d}, 0, 10},
                           {"group 3, month 2", film(1, 2), {d}, 0, 4},
                           {"group 3, month 1", film(1, 1), {d}, 0, 6},
                           // Groups 5 then 4 (genre 58 is also in group 1, which has no row).
                           {"groups 5 and 4, month 2", film(58, 2), {d, d}, 0, 6 + 10},
                           {"groups 5 and 4, month 1", film(58, 1), {d, d}, 0, 8 + 8},
                           {"advanced option",
                            [] {
                                CurProject.Genre = 1;
                                CurGame.AdvancedGameFlags(2) = true;
                            },
                            {D100(96)},
                            0,
                            10},
                       });
}

}  // namespace
}  // namespace velmora
