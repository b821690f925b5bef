// A production-deal holder's project: the story source bought for the holder of a deal slot
// and the project set up for the studio with the holder hired; and the source a talent who
// pitches a project brings to the meeting.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// The cash a studio needs before a deal or a pitch finds it a source.
inline constexpr long long kDealSourceCash = 160000000;

// Buys a story source for the holder of deal slot `slot` (1-18) of CurPlayer and sets up a
// production-deal project with the holder hired in a free project slot; unattended while
// CurScreen is 115. Until that purchase is built, each such call is only noted in
// DealSourceBuyCalls.
//
// While CurScreen is 121 (a pitch meeting, `slot` unused) it finds the source for CurTalent
// (kind UserChoice): with at least $160,000,000 cash and at most 28 projects, the first
// kind-1 source on the market, from position 150 down, whose genre suits the talent's
// strongest acting genre and whose lead has the talent's gender (an actor 1, an actress 2) is
// taken off the market and left in CurSource, its title in WorkText, ModeCode 1 and EventFlag
// -1. Otherwise EventFlag is 0. Guarded ("Deal Source Buy").
void DealSourceBuy(std::int16_t& slot);

// One call of DealSourceBuy: the studio, the deal slot and the screen code it ran under.
struct DealSourceBuyCall {
    int studio = 0;
    int slot = 0;
    int screen = 0;
};
extern std::vector<DealSourceBuyCall> DealSourceBuyCalls;

// Forgets the noted calls (test support).
void ResetDealSourceBuyState();

}  // namespace velmora
