// The box-office computation of a film: the module values shared by its steps, the chain's
// random helpers, the genre groups and base score, the final steps, and the one procedure
// that runs every step in order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

#include "base/money.h"

namespace velmora {

// The module values, kept for the whole run of the program (never saved with a game).
extern float BoxOfficeScore;      // the running score of the film being computed
extern Money BoxOfficeGross;      // the domestic gross made from the final score
extern std::uint8_t LuckBracket;  // bracket 1-5 of the film's appeal roll
extern bool FlopFlag;             // the special-effects spending was too low: a flop
extern bool AudienceMismatch;     // the audience step found a mismatch (x0.82)
extern bool GenreGroup1, GenreGroup2, GenreGroup3, GenreGroup4, GenreGroup5, GenreGroup6,
    GenreGroup7;
// The bracket a cast member's Action, Comedy or Drama rating must exceed. Only some genres set
// them and nothing but a reset clears them, so a film whose genre sets none inherits them.
extern std::uint8_t ActionThreshold, ComedyThreshold, DramaThreshold;

// One line of the run's trace: the score after a named step and the draws taken since the run
// began.
struct BoxOfficeTraceEntry {
    const char* step;
    float score;
    long long draws;
};
extern std::vector<BoxOfficeTraceEntry> BoxOfficeTrace;

// A band of a d100 (or other whole-number) table: draws up to and including upTo give value.
struct ScoreBand {
    int upTo;
    int value;
};
// The value of the first band that holds the draw (the last band when none does). Inline, as
// the box office asks these a few hundred times a film.
constexpr int ValueOfBand(int draw, std::initializer_list<ScoreBand> bands) {
    for (const ScoreBand& b : bands)
        if (draw <= b.upTo) return b.value;
    return std::data(bands)[bands.size() - 1].value;
}
// True when the value is one of the codes.
constexpr bool IsOneOf(int value, std::initializer_list<int> codes) {
    for (const int code : codes)
        if (code == value) return true;
    return false;
}

// The bands of a d100 table spelled out per roll 1-100, made once at compile time, so that a
// roll the chain takes many times a film is one look-up. The bands rise and the last ends at
// 100, so a roll below 1 reads the first band and one above 100 the last, as ValueOfBand
// reads them.
class D100Table {
  public:
    constexpr D100Table(std::initializer_list<ScoreBand> bands) {
        int below = 0;
        for (const ScoreBand& b : bands) {
            if (b.upTo <= below || b.upTo > 100) throw "bands that do not rise within 1-100";
            below = b.upTo;
        }
        if (below != 100) throw "a last band that does not end at 100";
        for (int d = 1; d <= 100; ++d) {
            const int v = ValueOfBand(d, bands);
            if (v < -128 || v > 127) throw "a band value outside -128 to 127";
            values_[d - 1] = static_cast<std::int8_t>(v);
        }
    }
    constexpr int operator[](int roll) const {
        return values_[roll < 1 ? 0 : roll > 100 ? 99 : roll - 1];
    }

  private:
    std::int8_t values_[100]{};
};

// A set of codes 0-255, one bit each, made once at compile time: the long lists of genre and
// roll codes the steps test, each test one look-up. A value outside 0-255 is in no set.
class CodeSet {
  public:
    constexpr CodeSet(std::initializer_list<int> codes) {
        for (const int c : codes) {
            if (c < 0 || c > 255) throw "a code outside 0-255";
            bits_[c / 64] |= std::uint64_t{1} << (c % 64);
        }
    }
    constexpr bool Has(int value) const {
        return value >= 0 && value <= 255 && ((bits_[value / 64] >> (value % 64)) & 1) != 0;
    }

  private:
    std::uint64_t bits_[4]{};
};

// A random adjustment for a level: below -5 the level itself; -5 to 5 a d100 table; above 5 a
// draw 0 to level - 1. A result of 0 counts as -2.
int TieredAdjustment(int level);
// A random level 1-5 for a level (0 or less reads as the first row, 5 or more as the last).
int TieredLevel(int level);
// A random penalty for a negative level: below -99 it is -35; -99 to -1 a d100 table; 0 and
// above a draw 0 to level - 1. A result of 0 counts as -2.
int PerformancePenalty(int level);

// Clears the seven genre groups and sets them, and for some genres the three skill
// thresholds, from the film's genre and sub-genre.
void InitGenreBooleans();
// The starting score of the film's genre (40 for a code outside 1-82).
float GenreBaseScore();

// Adds the appeal adjustment: the bracket of the appeal roll picks a level.
void ScoreAppeal();
// The rare lottery multipliers (when the film qualifies) and the jinx divisors (always).
void ApplyLotteryAndJinx();
// Multiplies the score by the factor of the game's difficulty.
void ApplyDifficultyFactor();
// A flop scores 4-18; then a score below 1 becomes 1-12.
void ApplyFlopAndFloor();
// A top-ranked lead raises the score to at least a guaranteed value, plus a bonus; the
// generator is reseeded from the clock on the way.
void ApplyStarGuarantee();
// Turns the final score into the domestic gross (BoxOfficeGross, copied to ScratchCyA).
void ConvertScoreToGross();

// One named step of the computation, with the step number the error report shows.
struct BoxOfficeStep {
    int line;
    const char* name;
    void (*run)();
};
// The steps of the computation in the order they run.
std::span<const BoxOfficeStep> BoxOfficeSteps();

// The computation of the current project's result: dates it, runs every step in order and
// leaves the gross blocks in the project record.
void BoxOfficeStart();
// Computes the result of the current project.
void RunBoxOfficeResults();

// Returns the module values to their start values, the thresholds included (test support).
void ResetBoxOfficeState();

}  // namespace velmora
