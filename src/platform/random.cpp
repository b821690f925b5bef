// A 24-bit linear congruential generator, the classic source of single-precision draws; the
// draw itself is inline in the header.
#include "platform/random.h"

#include <cstdint>
#include <cstring>
#include <deque>

namespace velmora {

namespace random_detail {

Generator Shared;

namespace {
std::deque<float> gScripted;
}  // namespace

float NextScriptedDraw() {
    const float r = gScripted.front();
    gScripted.pop_front();
    Shared.scripted = !gScripted.empty();
    return r;
}

}  // namespace random_detail

using random_detail::Shared;

void SeedRandom(double seed) {
    // Fold the bits of the seed into the 24-bit state, so nearby seeds start far apart.
    std::uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    std::uint64_t h = bits * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    Shared.state = static_cast<std::uint32_t>(h ^ (h >> 24)) & 0xFFFFFFu;
    random_detail::gScripted.clear();
    Shared.scripted = false;
}

void ScriptRandomDraws(std::vector<float> draws) {
    random_detail::gScripted.assign(draws.begin(), draws.end());
    Shared.scripted = !random_detail::gScripted.empty();
}

}  // namespace velmora
