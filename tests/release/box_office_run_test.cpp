// Whole box-office runs: the steps in order, reproducible runs, thresholds inherited from the
// previous film, and fixed-seed runs of films that each take one branch family.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/error_trace.h"
#include "core/registers.h"
#include "platform/clock.h"
#include "platform/random.h"

#include "box_office_fixture.h"

namespace velmora {
namespace {

using test::Cast;

// A finished film of genre 12 (group 3, effects-heavy): good script, three ranked leads and a
// supporting player, a director and producer, crew and effects, advertising and a July
// release on 20 screen codes.
void MakeFixtureFilm() {
    test::MakePlainFilm();
    TalentMarks = TalentMarksRec{};
    CurProject.Genre = 12;
    CurProject.RandomFactor = 66;
    const int script[7] = {4, 4, 3, 4, 3, 4, 4};
    for (int k = 1; k <= 7; ++k) CurProject.StoryLevels[k] = script[k - 1];
    // Role: talent id, rank, skill, arc, performance, Action/Comedy/Drama/Sex Appeal/Presence.
    struct Role {
        int id, rank, skill, arc, performance, action, comedy, drama, sex, presence;
    } roles[] = {
        {101, 24, 1, 85, 80, 72, 40, 55, 70, 81},
        {702, 31, 5, 60, 66, 58, 35, 70, 88, 64},
        {140, 48, 2, 90, 92, 30, 77, 45, 52, 49},
        {233, 120, 3, 40, 50, 20, 30, 66, 35, 40},
    };
    for (int r = 1; r <= 4; ++r) {
        const Role& x = roles[r - 1];
        Cast(r, x.id, x.rank);
        CurProject.RoleKind[r] = r <= 3 ? 1 : 4;
        CurProject.RoleDesc5[r] = x.skill;
        CurProject.RoleDesc6[r] = x.arc;
        CurProject.Ratings[r] = x.performance;
        const int values[6] = {x.action, x.comedy, x.drama, 50, x.sex, x.presence};
        for (int k = 1; k <= 6; ++k) CurProject.RoleTalentSnapshot[k][r] = values[k - 1];
    }
    Cast(11, 1850, 12);
    Cast(12, 1250, 30);
    CurProject.Ratings[11] = 74;
    CurProject.Ratings[12] = 58;
    for (int k = 1; k <= 9; ++k) CurProject.RoleTalentSnapshot[k][11] = 60 + k;
    for (int k = 1; k <= 10; ++k) CurProject.BudgetLevels[k] = 3;
    for (int k = 1; k <= 4; ++k) CurProject.SheetLevelsD[k] = 4;
    for (int k = 1; k <= 5; ++k) CurProject.SheetLevelsE[k] = 3;
    CurProject.SheetByte5 = 3;
    CurProject.SheetByte7 = 4;
    CurProject.StoryLevelsB[3] = 3;
    CurProject.BudgetItem7 = Money(32000000);
    CurProject.BudgetCalc4[2] = Money(12000000);
    CurProject.ProductionBudget = Money(64000000);
    CurProject.StoryLevelsC[1] = 2;
    CurProject.StoryLevelsC[2] = 3;
    CurProject.StoryLevelsC[3] = 1;
    CurProject.ReleaseCostItems[1] = Money(24000000);
    CurProject.ReleaseCostItems[2] = Money(4000000);
    CurProject.ReleaseCostItems[5] = Money(3500000);
    CurProject.TargetAudience = 4;
    CurProject.TargetAudience2 = 13;
    CurProject.MarketingFocus = 6;
    CurProject.SecondaryFocus = 1;
    CurProject.ReleaseByte1 = 3;
    CurProject.ReleaseByte2 = 2;
    CurProject.SoundtrackOn = -1;
    CurProject.AdCostsByGenre[1] = Money(250000);
    CurProject.AdCostsByGenre[2] = Money(180000);
    CurProject.DvdFlagsB[1] = -1;
    CurProject.ReleaseMonth = 7;
    CurProject.EditRunningTime[0] = 112;
    CurProject.Screens = 20;
    CurProject.DomesticPartnerAmount = Money(5000000);
    CurGame.Difficulty = 3;
}

// The blocks the run leaves in the record, as bytes.
std::string Blocks() {
    std::string bytes(2 * sizeof(CurProject.RevenueA), '\0');
    std::memcpy(bytes.data(), &CurProject.RevenueA, sizeof(CurProject.RevenueA));
    std::memcpy(bytes.data() + sizeof(CurProject.RevenueA), &CurProject.RevenueB,
                sizeof(CurProject.RevenueB));
    return bytes;
}

// Runs the current project from this seed and returns the number of draws it took.
long long RunFrom(double seed) {
    SeedRandom(seed);
    const long long first = RandomDrawCount();
    RunBoxOfficeResults();
    return RandomDrawCount() - first;
}

const BoxOfficeTraceEntry& TraceOf(const char* step) {
    for (const BoxOfficeTraceEntry& e : BoxOfficeTrace)
        if (std::string(e.step) == step) return e;
    static const BoxOfficeTraceEntry none{"none", 0, 0};
    ADD_FAILURE() << "no step " << step;
    return none;
}

TEST(BoxOfficeRun, TheFixtureFilmRunsEveryStepInOrder) {
    // Worked through by hand: base 50 (genre 12); the appeal bracket 4; seven script draws;
    // 113 talent draws (3 leads, director, producer, 4 cast roles x 9 passes x 3); effects level
    // 3 with SFX Q; content x0.75 x1.2 x1.3; advertising x1.21 x1.03; ten audience draws with
    // the effects-focus mismatch, then x0.82; screens x1.21; a closed lottery; difficulty 3
    // x1.3; no star below rank 16; the gross and 16 ancillary draws.
    const BoxOfficeTraceEntry expected[] = {
        {"InitGenreBooleans", 0, 0},
        {"GenreBaseScore", 50, 0},
        {"ScoreAppeal", 52, 1},
        {"ScoreScript", 83, 8},
        {"ScoreTalent", 93, 121},
        {"ScoreGenreFit", 98, 122},
        {"ScoreStarRanks", 95, 125},
        {"ScoreSexAppeal", 95, 125},
        {"ScoreEffectsSpend", 91, 126},
        {"ScoreProductionQuality", 108, 131},
        {"ScoreContent", 126.360001f, 131},
        {"ScoreAdvertising", 157.482468f, 131},
        {"ScoreAudienceAndFocus", 192.482468f, 141},
        {"ApplyAudienceMismatchFactor", 157.835617f, 141},
        {"ScoreReleaseMonth", 167.835617f, 142},
        {"ScoreBigBudgetStars", 167.835617f, 143},
        {"ScoreRunningTime", 167.835617f, 143},
        {"ApplyLowBudgetRule", 167.835617f, 144},
        {"ScoreScreens", 203.0811f, 144},
        {"ApplyLotteryAndJinx", 203.0811f, 146},
        {"ApplyDifficultyFactor", 264.005432f, 146},
        {"ApplyFlopAndFloor", 264.005432f, 146},
        {"ApplyStarGuarantee", 264.005432f, 146},
        {"ConvertScoreToGross", 264.005432f, 149},
        {"ComputeAncillaries", 264.005432f, 165},
    };
    MakeFixtureFilm();
    EXPECT_EQ(RunFrom(2024), 165);
    ASSERT_EQ(BoxOfficeTrace.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].step);
        EXPECT_STREQ(BoxOfficeTrace[i].step, expected[i].step);
        EXPECT_FLOAT_EQ(BoxOfficeTrace[i].score, expected[i].score);
        EXPECT_EQ(BoxOfficeTrace[i].draws, expected[i].draws);
    }
    // Elements 0-8: gross, rental, partner fee, cable, broadcast, DVD, pay-per-view,
    // merchandising, sound track.
    const long long domestic[9] = {264369061, 132184530, 5000000, 26834516, 32253023,
                                   30994929,  5957262,   3225302, 16655251};
    const long long foreign[9] = {407580418, 203790209, 0,       45241426, 49724808,
                                  198294976, 5519453,   3225302, 22416922};
    for (int e = 0; e <= 8; ++e) {
        EXPECT_EQ(CurProject.RevenueA[e + 1], Money(domestic[e])) << e;
        EXPECT_EQ(CurProject.RevenueB[e + 1], Money(foreign[e])) << e;
    }
    EXPECT_EQ(BoxOfficeGross, Money(264369061));
    EXPECT_EQ(ScratchCyA, Money(264369061));
    EXPECT_EQ(LuckBracket, 4);
    EXPECT_EQ(CurProject.BoxOfficeStamp.trimmed(), "Thursday, January 15, 2026");
    EXPECT_EQ(ErrProcName, "Box Office Start") << "named again after the steps' own guards";
}

TEST(BoxOfficeRun, FixedSeedRunsOfEachBranchFamily) {
    struct Case {
        const char* name;
        std::function<void()> change;
        double seed;
        float score;
        long long gross, scratch, domestic0, foreign0, foreignDvd, draws;
        std::function<void()> check;
    } cases[] = {
        {"effects flop", [] { CurProject.BudgetItem7 = Money(0); }, 2024, 14, 14369061, 14369061,
         14369061, 25742167, 8552621, 173,
         [] {
             EXPECT_TRUE(FlopFlag);
             EXPECT_FLOAT_EQ(TraceOf("ApplyFlopAndFloor").score, 14);
         }},
        {"straight to DVD", [] { CurProject.Screens = 0; }, 2024, 4, 4661050, 4661050, 0, 0,
         1942683, 174,
         [] {
             EXPECT_FLOAT_EQ(TraceOf("ScoreScreens").score, 0);
             EXPECT_EQ(CurProject.RevenueA[2], Money());
             EXPECT_EQ(CurProject.RevenueB[2], Money());
             EXPECT_GT(CurProject.RevenueA[6], Money());
         }},
        {"star guarantee", [] { Cast(1, 101, 3); }, 2024, 293.647919f, 293620015, 293620015,
         293620015, 452378882, 68273137, 167,
         [] {
             // Rank 3: a bonus of 6 + 18 over the kept score of 269.65 (above the guarantee).
             EXPECT_FLOAT_EQ(TraceOf("ApplyStarGuarantee").score,
                             TraceOf("ApplyFlopAndFloor").score + 24);
             EXPECT_EQ(TraceOf("ApplyStarGuarantee").draws - TraceOf("ApplyFlopAndFloor").draws, 2);
         }},
        {"open lottery",
         [] {
             CurGame.Difficulty = 4;
             for (int k = 3; k <= 7; ++k) CurProject.StoryLevels[k] = 4;
         },
         10, 4082.25781f, 4082599047, 4082599047, 4082599047, 5879464929, 4948757007, 167,
         [] {
             // The lottery's sum came to 47: x20.
             EXPECT_FLOAT_EQ(TraceOf("ApplyLotteryAndJinx").score,
                             TraceOf("ScoreScreens").score * 20);
             EXPECT_EQ(TraceOf("ApplyLotteryAndJinx").draws - TraceOf("ScoreScreens").draws, 4);
         }},
        {"animation",
         [] {
             CurProject.Genre = 6;
             CurProject.StoryType = 2;
             CurProject.EditRunningTime[0] = 80;
         },
         2024, 120.340843f, 120730069, 120730069, 120730069, 297218065, 90853006, 165,
         [] {
             EXPECT_TRUE(GenreGroup7);
             // 80 minutes of animation: x0.88.
             EXPECT_FLOAT_EQ(TraceOf("ScoreRunningTime").score,
                             TraceOf("ScoreBigBudgetStars").score * 0.88f);
         }},
        {"computer floor",
         [] {
             CurGame.HumanFlags(1) = false;
             CurProject.SourceCost = Money(2000000);
             CurProject.WritingCost = Money(800000);
             CurProject.TalentCostTotal = Money(30000000);
         },
         2024, 264.005432f, 246800000, 264369061, 264369061, 407580418, 246800000, 165, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFixtureFilm();
        c.change();
        EXPECT_EQ(RunFrom(c.seed), c.draws);
        EXPECT_FLOAT_EQ(BoxOfficeScore, c.score);
        EXPECT_EQ(BoxOfficeGross, Money(c.gross));
        EXPECT_EQ(ScratchCyA, Money(c.scratch));
        EXPECT_EQ(CurProject.RevenueA[1], Money(c.domestic0));
        EXPECT_EQ(CurProject.RevenueB[1], Money(c.foreign0));
        EXPECT_EQ(CurProject.RevenueB[6], Money(c.foreignDvd));
        if (c.check) c.check();
    }
}

// Fault: a computer studio's foreign DVD revenue raised to costs with a fraction of a dollar
// kept the fraction, so the studio's film revenue and its whole-dollar cash parted by it.
TEST(BoxOfficeRun, AComputerStudiosRaisedForeignDvdIsInWholeDollars) {
    MakeFixtureFilm();
    CurGame.HumanFlags(1) = false;
    CurProject.SourceCost = Money(2000000);
    CurProject.WritingCost = Money::FromDouble(800000.75);
    CurProject.TalentCostTotal = Money(30000000);
    RunFrom(2024);
    ASSERT_EQ(BoxOfficeGross, Money::FromDouble(246800000.75)) << "the costs, as the gross";
    EXPECT_EQ(CurProject.RevenueB[6], Money(246800000));
}

TEST(BoxOfficeRun, TheSameInputsGiveTheSameBlocksAndDraws) {
    // film change, whether the clock reaches the result (only through the star guarantee)
    const std::pair<std::function<void()>, bool> films[] = {
        {[] {}, false},
        {[] { Cast(2, 702, 9); }, true},
    };
    for (const auto& [change, readsClock] : films) {
        std::string blocks[3];
        long long draws[3];
        const ClockDateTime clocks[3] = {
            {2026, 1, 15, 12, 0, 0, 0}, {2026, 1, 15, 12, 0, 0, 0}, {2026, 1, 15, 17, 45, 12, 500}};
        for (int run = 0; run < 3; ++run) {
            SetFixedClock(clocks[run]);
            ActionThreshold = ComedyThreshold = DramaThreshold = 0;
            MakeFixtureFilm();
            change();
            draws[run] = RunFrom(77);
            blocks[run] = Blocks();
        }
        EXPECT_EQ(blocks[0], blocks[1]);
        EXPECT_EQ(draws[0], draws[1]);
        EXPECT_EQ(blocks[0] != blocks[2], readsClock);
    }
}

TEST(BoxOfficeRun, AFilmWhoseGenreSetsNoThresholdsInheritsThePreviousOnes) {
    // A genre-3 film with an Action lead of bracket 3.
    const auto plainFilm = [] {
        MakeFixtureFilm();
        CurProject.Genre = 3;
        CurProject.RoleTalentSnapshot[1][1] = 50;
    };
    // previous genre, the thresholds it leaves (Action, Comedy, Drama)
    struct Case {
        int previous;
        int action, comedy, drama;
    } cases[] = {{1, 3, 2, 1}, {25, 1, 2, 3}};
    std::string blocks[2];
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.previous);
        MakeFixtureFilm();
        CurProject.Genre = c.previous;
        RunFrom(5);
        plainFilm();
        RunFrom(6);
        EXPECT_EQ(ActionThreshold, c.action);
        EXPECT_EQ(ComedyThreshold, c.comedy);
        EXPECT_EQ(DramaThreshold, c.drama);
        blocks[i] = Blocks();
    }
    // Bracket 3 beats the Action threshold 1 but not 3, so the same film earns differently.
    EXPECT_NE(blocks[0], blocks[1]);

    ResetBoxOfficeState();
    EXPECT_EQ(ActionThreshold + ComedyThreshold + DramaThreshold, 0);
}

}  // namespace
}  // namespace velmora
