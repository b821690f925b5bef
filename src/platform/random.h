// The one process-wide pseudo-random generator: single-precision draws in [0, 1).
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

namespace random_detail {
// The generator's state, kept here so that a draw is inline: the box office and the casting
// take hundreds of draws a film.
struct Generator {
    std::uint32_t state = 0x50000;  // 24 bits
    long long draws = 0;
    bool scripted = false;  // draws are waiting in the list ScriptRandomDraws gave
};
extern Generator Shared;
// The next draw from the list ScriptRandomDraws gave.
float NextScriptedDraw();
}  // namespace random_detail

// The next draw r, 0 <= r < 1: a 24-bit linear congruential generator.
inline float NextRandom() {
    random_detail::Generator& g = random_detail::Shared;
    ++g.draws;
    if (g.scripted) return random_detail::NextScriptedDraw();
    g.state = (g.state * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(g.state) / 16777216.0f;
}
// Seeds the generator from a number (the clock's seconds, a test's constant).
void SeedRandom(double seed);
// Draws taken so far (test support: each die takes exactly one).
long long RandomDrawCount();
// Makes the next draws come from this list, in order, before the generator resumes (tests).
void ScriptRandomDraws(std::vector<float> draws);

}  // namespace velmora
