// A 24-bit linear congruential generator, the classic source of single-precision draws.
#include "platform/random.h"

#include <cstdint>
#include <cstring>
#include <deque>

namespace velmora {

namespace {
constexpr std::uint32_t kMask = 0xFFFFFF;
std::uint32_t gState = 0x50000;
long long gDraws = 0;
std::deque<float> gScripted;
}  // namespace

float NextRandom() {
    ++gDraws;
    if (!gScripted.empty()) {
        const float r = gScripted.front();
        gScripted.pop_front();
        return r;
    }
    gState = (gState * 1140671485u + 12820163u) & kMask;
    return static_cast<float>(gState) / 16777216.0f;
}

void SeedRandom(double seed) {
    // Fold the bits of the seed into the 24-bit state, so nearby seeds start far apart.
    std::uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    std::uint64_t h = bits * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    gState = static_cast<std::uint32_t>(h ^ (h >> 24)) & kMask;
    gScripted.clear();
}

long long RandomDrawCount() { return gDraws; }

void ScriptRandomDraws(std::vector<float> draws) { gScripted.assign(draws.begin(), draws.end()); }

}  // namespace velmora
