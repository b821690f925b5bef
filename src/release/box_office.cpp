// The box-office computation: module values, the chain's random helpers, genre groups and
// base score, the final steps and the ordered table of steps that BoxOfficeStart runs.
#include "release/box_office.h"

#include <algorithm>
#include <string_view>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "release/box_office_ancillary.h"
#include "release/box_office_marketing.h"
#include "release/box_office_production.h"
#include "release/box_office_story.h"
#include "setup/dice.h"
#include "setup/random_whole.h"

namespace velmora {

// Turns one film into a domestic gross by carrying a running score through an ordered table of
// steps. The genre sets the starting score, later steps add to it and multiply it, a floor and a
// star guarantee correct it, and the last two steps turn it into money and ancillary revenue. The
// steps take no arguments and talk through the module values and the current project, so each one
// relies on those before it. They also draw from one random generator, so moving a step changes
// the draws that later steps receive.
float BoxOfficeScore = 0;
// After a full run this is not always the gross: ComputeAncillaries takes it by reference and, for
// a computer-run studio, replaces it with the film's costs.
Money BoxOfficeGross;
// Stays 0 until ScoreAppeal sets it; the ancillary step then reads it to choose its revenue
// fractions.
std::uint8_t LuckBracket = 0;
bool FlopFlag = false;
bool AudienceMismatch = false;
bool GenreGroup1 = false, GenreGroup2 = false, GenreGroup3 = false, GenreGroup4 = false,
     GenreGroup5 = false, GenreGroup6 = false, GenreGroup7 = false;
std::uint8_t ActionThreshold = 0, ComedyThreshold = 0, DramaThreshold = 0;
std::vector<BoxOfficeTraceEntry> BoxOfficeTrace;

// The level picks a table and a d100 roll picks the value in it. Level 2 reads the table at index
// 7, where a roll of 75 falls in the band up to 90 and gives 3.
int TieredAdjustment(int level) {
    if (level < -5) return level;
    // The d100 tables of levels -5 to 5.
    static constexpr D100Table kTables[11] = {
        {{50, -5}, {70, -4}, {100, -3}},
        {{30, -5}, {60, -4}, {80, -3}, {100, -2}},
        {{20, -5}, {40, -4}, {60, -3}, {80, -2}, {100, -1}},
        {{20, -5}, {40, -4}, {60, -3}, {80, -2}, {100, -1}},
        {{10, -5}, {20, -4}, {40, -3}, {60, -2}, {80, -1}, {100, 1}},
        {{10, -4}, {30, -3}, {50, -2}, {70, -1}, {90, 1}, {100, 2}},
        {{10, -3}, {30, -2}, {50, -1}, {60, 1}, {90, 2}, {100, 3}},
        {{10, -3}, {20, -2}, {30, -1}, {50, 1}, {70, 2}, {90, 3}, {100, 4}},
        {{10, 1}, {30, 2}, {70, 3}, {90, 4}, {100, 5}},
        {{20, 2}, {50, 3}, {80, 4}, {100, 5}},
        {{10, 2}, {40, 3}, {70, 4}, {100, 5}},
    };
    // Levels below -5 have already returned, so level + 5 stays within 0-10.
    const int result = level > 5 ? RandomWholeBelow(level) : kTables[level + 5][Roll1To100()];
    // No table holds a 0, so this only changes draws for levels above 5: level 12 gives 1 to 11,
    // or -2.
    return result == 0 ? -2 : result;
}

int TieredLevel(int level) {
    // The d100 tables of levels 0 to 5.
    static constexpr D100Table kTables[6] = {
        {{90, 1}, {98, 2}, {100, 3}},
        {{94, 1}, {98, 2}, {100, 3}},
        {{60, 1}, {90, 2}, {95, 3}, {100, 4}},
        {{40, 1}, {55, 2}, {75, 3}, {95, 4}, {100, 5}},
        {{20, 2}, {40, 3}, {80, 4}, {100, 5}},
        {{5, 3}, {15, 4}, {100, 5}},
    };
    // The clamp keeps the index inside the six tables. Level 4 with a roll of 41 passes the band
    // up to 40 and gives 4.
    return kTables[std::clamp(level, 0, 5)][Roll1To100()];
}

// Level -30 falls in the band up to -21, which is row 2; a roll of 37 then reads column 3 and
// gives -13. A level above 0 can raise a score, since its draw is not negated.
int PerformancePenalty(int level) {
    if (level < -99) return -35;
    int result = 0;
    if (level >= 0) {
        result = RandomWholeBelow(level);
    } else {
        // One row per level range, one column per tenth of the d100.
        static constexpr int kRows[5][10] = {
            {-25, -24, -23, -22, -21, -20, -24, -23, -23, -26},  // -99 to -71
            {-15, -16, -18, -13, -15, -19, -13, -20, -21, -21},  // -70 to -51
            {-11, -12, -12, -13, -14, -15, -16, -20, -21, -21},  // -50 to -21
            {-9, -8, -7, -8, -7, -7, -8, -9, -6, -10},           // -20 to -11
            {-4, -3, -2, -3, -7, -6, -3, -5, -4, -7},            // -10 to -1
        };
        const int row = ValueOfBand(level, {{-71, 0}, {-51, 1}, {-21, 2}, {-11, 3}, {-1, 4}});
        const int d = Roll1To100();
        // Taking 1 off first puts rolls 1-10 in column 0 and 91-100 in column 9; without it a roll
        // of 100 would read past the row.
        result = kRows[row][(d - 1) / 10];
    }
    return result == 0 ? -2 : result;
}

void InitGenreBooleans() try {
    ErrorGuard guard("Init Genre Booleans");
    GenreGroup1 = GenreGroup2 = GenreGroup3 = GenreGroup4 = GenreGroup5 = GenreGroup6 =
        GenreGroup7 = false;
    const auto thresholds = [](int action, int comedy, int drama) {
        ActionThreshold = static_cast<std::uint8_t>(action);
        ComedyThreshold = static_cast<std::uint8_t>(comedy);
        DramaThreshold = static_cast<std::uint8_t>(drama);
    };
    // Tested in this order; a later list that sets thresholds overwrites an earlier one.
    static constexpr CodeSet kGroup3 = {1,  2,  12, 14, 29, 35, 39, 42, 49,
                                        56, 62, 65, 66, 67, 68, 69, 70, 72};
    static constexpr CodeSet kGroup2 = {16, 23, 28, 36, 40, 48, 51, 52, 53, 74, 76, 78};
    static constexpr CodeSet kGroup4 = {25, 27, 33, 34, 44, 46, 57, 58, 63};
    static constexpr CodeSet kGroup1 = {5,  9,  15, 26, 33, 34, 43, 45, 50,
                                        55, 56, 58, 59, 60, 63, 64, 75};
    static constexpr CodeSet kGroup5 = {5, 7, 54, 58, 80, 81};
    static constexpr CodeSet kGroup6 = {17, 44, 47, 54, 80};
    static constexpr CodeSet kGroup7 = {6, 19, 21};
    const int g = CurProject.Genre;
    if (kGroup3.Has(g)) {
        GenreGroup3 = true;
        thresholds(3, 2, 1);
    }
    if (kGroup2.Has(g)) GenreGroup2 = true;
    if (kGroup4.Has(g)) {
        GenreGroup4 = true;
        thresholds(1, 2, 3);
    }
    if (kGroup1.Has(g)) GenreGroup1 = true;
    if (kGroup5.Has(g)) {
        GenreGroup5 = true;
        thresholds(1, 3, 2);
    }
    // Genre 44 is in groups 4 and 6: it first gets thresholds 1, 2, 3 and leaves here with 1, 2,
    // 1, while both group flags stay set.
    if (kGroup6.Has(g)) {
        GenreGroup6 = true;
        thresholds(1, 2, 1);
    }
    if (kGroup7.Has(g)) GenreGroup7 = true;

    const int sub = CurProject.SubGenre;
    // The sub-genre adds groups to those of the genre but leaves the thresholds alone: sub-genre 2
    // sets GenreGroup3 without its 3, 2, 1.
    if (IsOneOf(sub, {1, 5, 6, 7})) GenreGroup5 = true;
    if (sub == 2) GenreGroup3 = true;
    if (sub == 10 || sub == 11) GenreGroup1 = true;
    if (sub == 3) GenreGroup2 = true;
} catch (...) {
    GuardedProcedureFailed();
}

float GenreBaseScore() {
    // Each score with its genres, tested in this order.
    struct Base {
        CodeSet genres;
        float score;
    };
    // No genre stands in two of these lists, so their order does not affect the result. A genre
    // added to a second list would take the score of the earlier one.
    static constexpr Base kBases[] = {
        {{17, 26, 32, 37, 38, 47, 53, 56, 71, 74, 76}, 30},
        {{3, 4, 6, 7, 12, 13, 14, 15, 16, 18, 19, 21, 24, 25, 27, 31, 40, 41, 48, 49, 61, 64, 77},
         50},
        {{5, 34, 35, 46, 62, 66, 68, 70, 72, 80}, 60},
        {{1, 2, 29, 42, 44, 54, 63, 69}, 70},
        {{36, 58, 59}, 80},
        {{57, 67}, 90},
        {{39, 65}, 100},
    };
    const int g = CurProject.Genre;
    for (const Base& b : kBases)
        if (b.genres.Has(g)) return b.score;
    return 40;  // the 40 list and every code outside 1-82
}

void ScoreAppeal() {
    LuckBracket = static_cast<std::uint8_t>(GetValueBracket(CurProject.RandomFactor));
    static constexpr int kLevels[5] = {-3, -2, 2, 4, 12};
    // The bracket must be 1-5 to index the levels. Bracket 1 means level -3 and always subtracts 1
    // to 5; bracket 5 means level 12, beyond the tables, and adds 1 to 11 or subtracts 2.
    BoxOfficeScore += static_cast<float>(TieredAdjustment(kLevels[LuckBracket - 1]));
}

void ApplyLotteryAndJinx() {
    const auto& ratings = CurProject.StoryLevels;
    bool strongScript = true;
    // One story level below 4 among elements 3 to 7 closes the lottery, whatever the difficulty or
    // the game flag.
    for (int k = 3; k <= 7; ++k) strongScript = strongScript && ratings[k] >= 4;
    const bool open =
        ((GenreGroup3 && CurGame.Difficulty > 3) || CurGame.AdvancedGameFlags(1) != 0) &&
        strongScript;
    if (open) {
        // The sum of two rolls runs from 2 to 200 and favours the middle: 3 comes from 2 of the
        // 10,000 pairs, 47 from 46 of them. These draws are taken only when the lottery is open.
        const int s = Roll1To100() + Roll1To100();
        float factor = 1;
        if (s == 3)
            factor = 13;
        else if (s == 8)
            factor = 17;
        else if (IsOneOf(s, {38, 132, 189}))
            factor = static_cast<float>(CurGame.Difficulty + 3);
        else if (s == 47)
            factor = 20;
        else if (IsOneOf(s, {49, 59, 73, 98, 123, 149, 168, 179, 181, 198}))
            factor = 3;
        BoxOfficeScore *= factor;
    }
    // A fresh pair of rolls, so a lottery win can still be cut: a factor of 3 followed by 0.23
    // leaves 0.69 of the score.
    const int s = Roll1To100() + Roll1To100();
    if (IsOneOf(s, {13, 32, 93, 138, 178, 182, 197}))
        BoxOfficeScore *= 0.13f;
    else if (s == 31)
        BoxOfficeScore *= 0.33f;
    else if (s == 74)
        BoxOfficeScore *= 0.53f;
    else if (s == 82)
        BoxOfficeScore *= 0.43f;
    else if (IsOneOf(s, {123, 149, 152}))
        BoxOfficeScore *= 0.23f;
}

// Runs before the flop and floor step, so the small scores drawn there are not scaled by
// difficulty. A score of 50 becomes 150, 100 or 65 at difficulty 1, 2 or 3.
void ApplyDifficultyFactor() {
    switch (CurGame.Difficulty) {
        case 1:
            BoxOfficeScore *= 3.0f;
            break;
        case 2:
            BoxOfficeScore *= 2.0f;
            break;
        case 3:
            BoxOfficeScore *= 1.3f;
            break;
        default:
            break;  // 4, 5 and anything else leave the score
    }
}

void ApplyFlopAndFloor() {
    // The draw replaces the whole score, lottery win included. It is at least 4, so the floor
    // below never redraws it.
    if (FlopFlag) BoxOfficeScore = static_cast<float>(RandomWholeBelow(15) + 4);
    if (BoxOfficeScore < 1) BoxOfficeScore = static_cast<float>(RandomWholeBelow(12) + 1);
}

void ApplyStarGuarantee() {
    int rank = 0;
    bool found = false;
    // The first of the three roles with a rank under 16 wins, not the best one: ranks 12 and then
    // 3 use 12. The id is tested before it indexes the rank table.
    for (int r = 1; r <= 3 && !found; ++r) {
        const int id = CurProject.RoleTalentId[r];
        if (id > 0 && TalentMarks.Rank[id] < 16) {
            rank = TalentMarks.Rank[id];
            found = true;
        }
    }
    // Without such a star the score stays as it is, and the generator is neither drawn from nor
    // reseeded.
    if (!found) return;
    const float kept = BoxOfficeScore;
    const int guarantee =
        ValueOfBand(RandomWholeBelow(100), {{25, 60}, {50, 63}, {75, 66}, {99, 69}});
    // The generator starts again from the clock, as at start-up.
    SeedRandom(SecondsSinceMidnight());
    // A better rank gives a larger bonus: rank 4 adds 6 plus a draw of 0-23, rank 15 adds 0 or 1.
    // The limit of 16 on the rank keeps the draw's range at 2 or more.
    const int bonus = (16 - rank) / 2 + RandomWholeBelow(32 - 2 * rank);
    // As this follows the flop step, even a flop with a qualifying star ends at 60 or more.
    BoxOfficeScore = std::max(kept, static_cast<float>(guarantee)) + static_cast<float>(bonus);
}

void ConvertScoreToGross() {
    // Only whole score points count: 72.6 gives 72 million. The three draws below add at most
    // 999,099, so the gross stays within that million.
    Money gross = TruncateMoney(Money::FromDouble(BoxOfficeScore)) * 1000000.0;
    gross += Money(RandomWholeBelow(10) * 100000);
    gross += Money(RandomWholeBelow(100) * 1000);
    gross += Money(RandomWholeBelow(100));
    BoxOfficeGross = TruncateMoney(gross);
    // Taken before the ancillary step, so that step's change to BoxOfficeGross does not reach this
    // copy.
    ScratchCyA = BoxOfficeGross;
}

namespace {

// GenreBaseScore assigns the score, so it must come before every step that adds to it. Several
// steps share a number, so the error report's number alone may not identify one; the name in the
// trace does.
constexpr BoxOfficeStep kSteps[] = {
    {3, "InitGenreBooleans", InitGenreBooleans},
    {3, "GenreBaseScore", [] { BoxOfficeScore = GenreBaseScore(); }},
    {4, "ScoreAppeal", ScoreAppeal},
    {5, "ScoreScript", ScoreScript},
    {5, "ScoreTalent", ScoreTalent},
    {5, "ScoreGenreFit", ScoreGenreFit},
    {5, "ScoreStarRanks", ScoreStarRanks},
    {5, "ScoreSexAppeal", ScoreSexAppeal},
    {5, "ScoreEffectsSpend", ScoreEffectsSpend},
    {5, "ScoreProductionQuality", ScoreProductionQuality},
    {5, "ScoreContent", ScoreContent},
    {5, "ScoreAdvertising", ScoreAdvertising},
    {5, "ScoreAudienceAndFocus", ScoreAudienceAndFocus},
    {5, "ApplyAudienceMismatchFactor", ApplyAudienceMismatchFactor},
    {5, "ScoreReleaseMonth", ScoreReleaseMonth},
    {5, "ScoreBigBudgetStars", ScoreBigBudgetStars},
    {5, "ScoreRunningTime", ScoreRunningTime},
    {5, "ApplyLowBudgetRule", ApplyLowBudgetRule},
    {5, "ScoreScreens", ScoreScreens},
    {6, "ApplyLotteryAndJinx", ApplyLotteryAndJinx},
    {6, "ApplyDifficultyFactor", ApplyDifficultyFactor},
    {7, "ApplyFlopAndFloor", ApplyFlopAndFloor},
    {8, "ApplyStarGuarantee", ApplyStarGuarantee},
    {9, "ConvertScoreToGross", ConvertScoreToGross},
    {10, "ComputeAncillaries", [] { ComputeAncillaries(LuckBracket, BoxOfficeGross); }},
};

constexpr std::string_view kTitle = "Box Office Start";

// Names the computation again after a guarded step; most steps leave the title as it was.
void NameBoxOfficeStart() {
    if (ErrProcName != kTitle) ErrProcName.assign(kTitle);
}

}  // namespace

// The span views a static table, so it stays valid for the whole run of the program.
std::span<const BoxOfficeStep> BoxOfficeSteps() {
    return kSteps;
}

void BoxOfficeStart() try {
    ErrorGuard guard(kTitle);
    BoxOfficeTrace.clear();
    // Trace entries count draws from this mark, so each shows a running total and not the draws of
    // its own step.
    const long long firstDraw = RandomDrawCount();
    ErrCallLine = 2;
    CurProject.BoxOfficeStamp = LongDateText(Now());
    // Cleared for each film, as a flop left over from the previous one could otherwise replace
    // this film's score.
    FlopFlag = false;
    BoxOfficeScore = 0;
    for (const BoxOfficeStep& step : kSteps) {
        // A guarded step stores its own title; the report names the computation again after it.
        NameBoxOfficeStart();
        // Set before the step runs, so that an exception leaving the step is reported under its
        // number.
        ErrCallLine = step.line;
        step.run();
        // Added only once the step returns, so after an exception ends the loop the last entry
        // names the last completed step.
        BoxOfficeTrace.push_back({step.name, BoxOfficeScore, RandomDrawCount() - firstDraw});
    }
    NameBoxOfficeStart();
    ErrCallLine = 11;
} catch (...) {
    GuardedProcedureFailed();
}

void RunBoxOfficeResults() {
    BoxOfficeStart();
}

// Leaves ScratchCyA and the project record alone; they keep the results of the last run.
void ResetBoxOfficeState() {
    BoxOfficeScore = 0;
    BoxOfficeGross = Money();
    LuckBracket = 0;
    FlopFlag = false;
    AudienceMismatch = false;
    GenreGroup1 = GenreGroup2 = GenreGroup3 = GenreGroup4 = GenreGroup5 = GenreGroup6 =
        GenreGroup7 = false;
    ActionThreshold = ComedyThreshold = DramaThreshold = 0;
    BoxOfficeTrace.clear();
}

}  // namespace velmora
