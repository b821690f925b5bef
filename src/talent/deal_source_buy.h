// A production-deal holder's project: the story source bought for the holder of a deal slot
// and the project set up for the studio with the holder hired.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// Buys a story source for the holder of deal slot `slot` (1-18) of CurPlayer and sets up a
// production-deal project with the holder hired in a free project slot; unattended while
// CurScreen is 115. Until the purchase itself is built, each call is only noted in
// DealSourceBuyCalls.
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
