// The one process-wide pseudo-random generator: single-precision draws in [0, 1).
#pragma once

#include <vector>

namespace velmora {

// The next draw r, 0 <= r < 1.
float NextRandom();
// Seeds the generator from a number (the clock's seconds, a test's constant).
void SeedRandom(double seed);
// Draws taken so far (test support: each die takes exactly one).
long long RandomDrawCount();
// Makes the next draws come from this list, in order, before the generator resumes (tests).
void ScriptRandomDraws(std::vector<float> draws);

}  // namespace velmora
