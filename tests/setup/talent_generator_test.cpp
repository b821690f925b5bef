// The random talent generator: salary tiers, the score's start tier and placement, the
// switches, Does Nudity by age, the maker ratings' draw order and the Unique IDX code.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_records.h"
#include "core/talent_file.h"
#include "platform/random.h"
#include "setup/talent_generator.h"

namespace velmora {
namespace {

// A draw that gives value v of a die of n sides counted from base.
float DrawFor(int v, int sides, int base = 1) {
    // The draw lies in the middle of the step for v, so rounding cannot shift it: DrawFor(21, 200)
    // is 20.5 / 200, which a die of 200 turns into 20 and, counted from 1, into 21.
    return static_cast<float>((v - base + 0.5) / sides);
}

void AllSwitches(bool on) {
    for (auto& f : CurGame.TalentGenerationFlags) f = on;
}

// Performer ratings that give exactly the score s (Humility and Composure 100 count 0).
void SetPerformerScore(TalentRec& t, int s) {
    struct Part {
        Byte* rating;
        int weight;
    } parts[] = {{&t.ActionRating, 1},        {&t.ComedyRating, 1},         {&t.DramaRating, 1},
                 {&t.SexAppealRating, 2},     {&t.ScreenPresenceRating, 2}, {&t.WorkEthicRating, 1},
                 {&t.TakesDirectionRating, 1}};
    t.HumilityRating = 100;
    t.ComposureRating = 100;
    // The score is the weighted sum divided by 7, so the parts must add up to 7 * s. For 95 that
    // is 665: three ratings of 100, then 100 and 82 at weight 2, then 1 and 0. The weights add up
    // to 9, so a score up to 128 can be set.
    int remaining = 7 * s;
    for (auto& p : parts) {
        // Halving an odd remainder leaves 1 over, which the parts of weight 1 at the end take up.
        // They have to come after those of weight 2 for the sum to stay exact.
        const int v = std::min(100, remaining / p.weight);
        *p.rating = v;
        remaining -= v * p.weight;
    }
}

class TalentGenerator : public ::testing::Test {
  protected:
    // CurGame and CurTalent outlive a test, so each test sets the counts and switches again and
    // clears the record. No seed is set here: a test that needs known draws scripts them or seeds
    // itself.
    void SetUp() override {
        // The default salary-tier counts: actors, actresses, producers, directors.
        const int counts[4][18] = {
            {2, 5, 5, 5, 5, 5, 5, 5, 5, 10, 20, 30, 30, 30, 30, 30, 30, 40},
            {1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 10, 10, 10, 10, 10, 10, 10},
            {5, 5, 10, 10, 10, 15, 15, 15, 15, 20, 20, 20, 20, 40, 40, 40, 50, 600},
            {5, 5, 10, 10, 10, 15, 15, 15, 15, 20, 20, 20, 20, 40, 40, 40, 50, 600}};
        for (int k = 1; k <= 4; ++k)
            for (int t = 1; t <= 18; ++t) CurGame.TierCounts(k, t) = counts[k - 1][t - 1];
        AllSwitches(true);
        CurTalent = TalentRec();
    }
    // SetTalentSalaryTiers fills both tables for one kind. GenerateTalentAttributes then takes a
    // place from remaining for each talent it pays, so one filling serves a whole run.
    TierPlaces remaining;
    TierSalaries salary;
};

TEST_F(TalentGenerator, TierTablesFollowTheKindsCountsAndSalaries) {
    // kind, tier, places, salary
    struct Case {
        int kind, tier, places;
        long long salary;
    } cases[] = {{1, 1, 2, 25000000}, {1, 17, 30, 100000},  {1, 18, 600, 50000},
                 {2, 1, 1, 25000000}, {2, 12, 10, 800000},  {3, 1, 5, 5000000},
                 {3, 17, 50, 200000}, {4, 18, 600, 100000}, {4, 8, 15, 750000}};
    for (const auto& c : cases) {
        SetTalentSalaryTiers(c.kind, remaining, salary);
        EXPECT_EQ(remaining[c.tier], c.places) << c.kind << "/" << c.tier;
        EXPECT_EQ(salary[c.tier], Money(c.salary)) << c.kind << "/" << c.tier;
    }
    // Tier 18 takes 600 whatever the record keeps there.
    CurGame.TierCounts(1, 18) = 40;
    SetTalentSalaryTiers(1, remaining, salary);
    EXPECT_EQ(remaining[18], 600);
    // Another kind leaves the table as it was.
    remaining[3] = 77;
    SetTalentSalaryTiers(5, remaining, salary);
    SetTalentSalaryTiers(0, remaining, salary);
    EXPECT_EQ(remaining[3], 77);
}

TEST_F(TalentGenerator, ScoreChoosesTheStartTierAndAFullTierPassesTheTalentDown) {
    SetTalentSalaryTiers(1, remaining, salary);
    // Only the salary block: ratings stay as set, so the score is known.
    AllSwitches(false);
    CurGame.TalentGenerationFlags[1] = true;
    // score, the tier it starts and lands in
    struct Case {
        // Several scores sit on a border: 90 is still tier 1 and 89 falls to tier 2, 10 still gets
        // tier 17 and 9 goes to tier 18.
        int score, tier;
    } cases[] = {{95, 1}, {90, 1}, {89, 2},  {85, 2},  {84, 3}, {75, 4},
                 {60, 7}, {50, 9}, {20, 15}, {10, 17}, {9, 18}, {0, 18}};
    for (const auto& c : cases) {
        SetTalentSalaryTiers(1, remaining, salary);
        CurTalent = TalentRec();
        CurTalent.GameDbIndex = 10;
        SetPerformerScore(CurTalent, c.score);
        SeedRandom(c.score);
        GenerateTalentAttributes(remaining, salary);
        EXPECT_EQ(CurTalent.SalaryAsTalent, salary[c.tier]) << "score " << c.score;
        EXPECT_EQ(remaining[c.tier], (c.tier == 18 ? 600 : CurGame.TierCounts(1, c.tier).get()) - 1)
            << "score " << c.score;
        const int points = c.tier == 1 ? 20 : c.tier <= 4 ? 10 : c.tier <= 8 ? 5 : 0;
        EXPECT_EQ(CurTalent.PointsAsTalent, points) << "score " << c.score;
        EXPECT_EQ(CurTalent.PayOrPlayTalent.get(), c.tier <= 4 ? -1 : 0) << "score " << c.score;
        if (c.tier <= 4) {
            EXPECT_EQ(CurTalent.MovieStar.get(), -1);
        }
        EXPECT_EQ(CurTalent.LastSalaryTalent, CurTalent.SalaryAsTalent);
        EXPECT_EQ(CurTalent.SalaryAsDirector, Money(100000));
    }
    // Tier 1 of actors has 2 places: the third star of the run lands in tier 2.
    SetTalentSalaryTiers(1, remaining, salary);
    // The table is not filled again between these passes: talent 1 and 2 use up both places of
    // tier 1, and the third, with the same score, is paid 20,000,000 from tier 2.
    for (int n = 1; n <= 3; ++n) {
        CurTalent = TalentRec();
        CurTalent.GameDbIndex = n;
        SetPerformerScore(CurTalent, 95);
        GenerateTalentAttributes(remaining, salary);
    }
    EXPECT_EQ(remaining[1], 0);
    EXPECT_EQ(CurTalent.SalaryAsTalent, Money(20000000));
    EXPECT_EQ(CurTalent.PerDiemMonthly, Money(300000));
}

TEST_F(TalentGenerator, MakersScoreByTheirOwnRatingsAndGetTheirOwnPoints) {
    AllSwitches(false);
    CurGame.TalentGenerationFlags[1] = true;
    // A director with every rating 100 scores 171; a producer 157: both tier 1.
    for (int kind : {3, 4}) {
        SetTalentSalaryTiers(kind, remaining, salary);
        CurTalent = TalentRec();
        // The index decides the kind: 1201 to 1800 are producers and 1801 to 2400 directors. Only
        // that kind's own ratings are set, the rest stay as a new record has them, so the score
        // must come from these nine.
        CurTalent.GameDbIndex = kind == 3 ? 1300 : 1900;
        for (int a = 1; a <= 9; ++a) {
            (kind == 3 ? CurTalent.ProducerAttrs : CurTalent.DirectorAttrs)[a] = 100;
        }
        GenerateTalentAttributes(remaining, salary);
        EXPECT_EQ(kind == 3 ? CurTalent.SalaryAsProducer : CurTalent.SalaryAsDirector,
                  Money(5000000));
        EXPECT_EQ(kind == 3 ? CurTalent.PointsAsProducer : CurTalent.PointsAsDirector, 10);
        EXPECT_EQ(CurTalent.PointsAsTalent, 0);
        EXPECT_EQ(CurTalent.MovieStar.get(), 0);
        EXPECT_EQ(CurTalent.SalaryAsTalent, Money(50000));
        EXPECT_EQ(CurTalent.PerDiemMonthly, Money(5000));
        EXPECT_GE(CurTalent.PersonalByte1, 60);
        EXPECT_LE(CurTalent.PersonalByte1, 99);
        EXPECT_EQ(CurTalent.DoesNudity.get(), 0);
        EXPECT_EQ(kind == 3 ? CurTalent.HasProduced.get() : CurTalent.HasDirected.get(), -1);
        EXPECT_EQ(CurTalent.HasActed.get(), 0);
    }
}

TEST_F(TalentGenerator, PlayerDefinedRecordKeepsItsMakeUpUnlessSwitch16) {
    SetTalentSalaryTiers(1, remaining, salary);
    CurGame.TalentGenerationFlags[16] = false;
    CurTalent.GameDbIndex = 5;
    CurTalent.PlayerDefined = true;
    CurTalent.ActionRating = 33;
    CurTalent.SalaryAsTalent = Money(1234);
    CurTalent.Popularity = 7;
    CurTalent.TotalFilms = 9;
    CurTalent.LookingFor = 4;
    const long long before = RandomDrawCount();
    GenerateTalentAttributes(remaining, salary);
    EXPECT_EQ(RandomDrawCount(), before + 1);  // only the Talent Rating
    EXPECT_EQ(CurTalent.ActionRating, 33);
    EXPECT_EQ(CurTalent.SalaryAsTalent, Money(1234));
    EXPECT_EQ(CurTalent.Popularity, 7);
    // The film count and LookingFor are cleared even on a record that keeps its make-up.
    EXPECT_EQ(CurTalent.TotalFilms, 0);
    EXPECT_EQ(CurTalent.LookingFor, 0);
    CurGame.TalentGenerationFlags[16] = true;
    // The second run works on the same record. No tier pays 1,234, so any salary the run gives
    // must differ from it.
    GenerateTalentAttributes(remaining, salary);
    EXPECT_NE(CurTalent.SalaryAsTalent, Money(1234));
}

TEST_F(TalentGenerator, SalarySwitchOffKeepsPayButStillDrawsTheRest) {
    SetTalentSalaryTiers(1, remaining, salary);
    CurGame.TalentGenerationFlags[1] = false;
    CurTalent.GameDbIndex = 5;
    CurTalent.SalaryAsTalent = Money(777);
    CurTalent.PerDiemMonthly = Money(55);
    CurTalent.AgentRating = 3;  // kept, then limited to 10
    GenerateTalentAttributes(remaining, salary);
    EXPECT_EQ(CurTalent.SalaryAsTalent, Money(777));
    EXPECT_EQ(CurTalent.LastSalaryTalent, Money(777));
    EXPECT_EQ(CurTalent.PerDiemMonthly, Money(55));
    EXPECT_EQ(CurTalent.AgentRating, 10);
    EXPECT_GE(CurTalent.AgentIdx, 1);
    EXPECT_LE(CurTalent.AgentIdx, 20);
    EXPECT_GE(CurTalent.PublicDevotion, 1);
    EXPECT_LE(CurTalent.PublicDevotion, 5);
}

TEST_F(TalentGenerator, DoesNudityFollowsAgeBands) {
    AllSwitches(false);
    CurGame.TalentGenerationFlags[11] = true;
    // age, 1-200 draw, expected flag; a producer index gets 0 whatever is drawn
    struct Case {
        int index, age, d, expected;
    } cases[] = {{5, 17, 200, 0},   {5, 18, 21, -1},  {5, 35, 20, 0},     {5, 36, 91, -1},
                 {5, 40, 90, 0},    {5, 41, 166, -1}, {5, 50, 165, 0},    {5, 51, 19, -1},
                 {5, 51, 20, 0},    {5, 0, 1, -1},    {700, 25, 200, -1}, {1300, 25, 200, 0},
                 {1900, 25, 200, 0}};
    // The cases stand on both sides of each border: from 18 to 35 a draw of 21 or more turns the
    // flag on, from 36 to 40 it takes 91, from 41 to 50 it takes 166, and at 51 a draw below 20.
    // At 17 even 200 does not.
    for (const auto& c : cases) {
        CurTalent = TalentRec();
        CurTalent.GameDbIndex = c.index;
        CurTalent.Age = c.age;
        // The flag starts on, so an expected 0 has to be written by the run and cannot be a
        // leftover of the new record.
        CurTalent.DoesNudity = true;
        // The first draw goes to the Talent Rating, which is drawn even with the switches off; the
        // second is the one from 1 to 200.
        ScriptRandomDraws({0.0f, DrawFor(c.d, 200)});
        GenerateTalentAttributes(remaining, salary);
        EXPECT_EQ(CurTalent.DoesNudity.get(), c.expected) << c.index << " aged " << c.age;
    }
}

TEST_F(TalentGenerator, TalentRatingOfAHundredBecomes98AndMakerRatingsDrawVisionaryFirst) {
    AllSwitches(false);
    CurGame.TalentGenerationFlags[13] = true;
    CurTalent.GameDbIndex = 1900;
    const float top = std::nextafter(1.0f, 0.0f);
    // Talent Rating, then action, comedy, drama, visionary, authority, on time, on budget,
    // story sense, with SFX.
    std::vector<float> draws = {top};
    for (int v : {11, 12, 13, 14, 15, 16, 17, 18, 19}) draws.push_back(DrawFor(v, 100));
    ScriptRandomDraws(draws);
    GenerateTalentAttributes(remaining, salary);
    EXPECT_EQ(CurTalent.TalentRating, 98);
    // The fourth draw, 14, is stored fifth and the fifth draw, 15, is stored fourth. The nine
    // values differ, so such a swap can be seen.
    const int stored[9] = {11, 12, 13, 15, 14, 16, 17, 18, 19};  // authority is stored 4th
    for (int a = 1; a <= 9; ++a) EXPECT_EQ(CurTalent.DirectorAttrs[a], stored[a - 1]) << a;
}

TEST_F(TalentGenerator, UniqueIdxIsFourThreeDigitGroupsNeverHoldingNineNineNine) {
    const float top = std::nextafter(1.0f, 0.0f);
    // Each group is a die of 999 counted from 0, so the highest draw gives 998 and 999 cannot come
    // up. The draws give 0, 7, 998 and 500, and zeros pad each to three digits.
    ScriptRandomDraws({0.0f, DrawFor(7, 999, 0), top, DrawFor(500, 999, 0)});
    SetRandomTalentIdCode();
    EXPECT_EQ(CurTalent.UniqueIdx.str(), "000007998500");
}

}  // namespace
}  // namespace velmora
