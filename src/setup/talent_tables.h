// The per-talent tables of a game, kept in memory and saved byte for byte as state files.
#pragma once

#include <cstddef>

#include "core/fields.h"
#include "core/money.h"

namespace velmora {

constexpr int kTalentIdCount = 2400;

// TalentMarks (state file tf.dat): four columns over the talent ids 1-2400.
struct TalentMarksRec {
    Array1<Byte, kTalentIdCount> Mark;          // the talent's mark (its age at a new game)
    Array1<Money, kTalentIdCount> Salary;       // the salary of the talent's own job
    Array1<Int16, kTalentIdCount> Rank;         // rank within the talent's kind
    Array1<Byte, kTalentIdCount> FirstAgentIdx; // the agent before the new game's agent fix-up
};
static_assert(sizeof(TalentMarksRec) == 28800);
static_assert(offsetof(TalentMarksRec, Salary) == 2400);
static_assert(offsetof(TalentMarksRec, Rank) == 21600);
static_assert(offsetof(TalentMarksRec, FirstAgentIdx) == 26400);

extern TalentMarksRec TalentMarks;

// Zeroes the per-talent tables.
void ResetTalentTables();

}  // namespace velmora
