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
// The state after one step of the generator, and the draw a state gives.
constexpr std::uint32_t Step(std::uint32_t state) {
    return (state * 1140671485u + 12820163u) & 0xFFFFFFu;
}
constexpr float DrawOf(std::uint32_t state) {
    return static_cast<float>(state) / 16777216.0f;
}
}  // namespace random_detail

// The next draw r, 0 <= r < 1: a 24-bit linear congruential generator.
inline float NextRandom() {
    random_detail::Generator& g = random_detail::Shared;
    ++g.draws;
    if (g.scripted) return random_detail::NextScriptedDraw();
    g.state = random_detail::Step(g.state);
    return random_detail::DrawOf(g.state);
}
// Takes n draws and hands each to use(draw), in turn: the same draws, in the same order and
// count, as n calls of NextRandom, with the state kept in a register between them. `use` must
// neither draw nor seed.
template <typename Use>
inline void TakeDraws(int n, Use&& use) {
    random_detail::Generator& g = random_detail::Shared;
    if (g.scripted) {
        for (int i = 0; i < n; ++i) use(NextRandom());
        return;
    }
    std::uint32_t state = g.state;
    for (int i = 0; i < n; ++i) {
        state = random_detail::Step(state);
        use(random_detail::DrawOf(state));
    }
    g.state = state;
    if (n > 0) g.draws += n;
}
// Seeds the generator from a number (the clock's seconds, a test's constant).
void SeedRandom(double seed);
// Draws taken so far (test support: each die takes exactly one).
inline long long RandomDrawCount() {
    return random_detail::Shared.draws;
}
// Makes the next draws come from this list, in order, before the generator resumes (tests).
void ScriptRandomDraws(std::vector<float> draws);

}  // namespace velmora
