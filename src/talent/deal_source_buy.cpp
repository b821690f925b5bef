// A production-deal holder's project.
#include "talent/deal_source_buy.h"

#include "core/game_records.h"
#include "core/screen_state.h"

namespace velmora {

std::vector<DealSourceBuyCall> DealSourceBuyCalls;

void DealSourceBuy(std::int16_t& slot) {
    DealSourceBuyCalls.push_back({CurPlayer, slot, CurScreen});
}

void ResetDealSourceBuyState() {
    DealSourceBuyCalls.clear();
}

}  // namespace velmora
