// The computer-run studios' production deals.
#include "turn/rival_deals.h"

#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"

namespace velmora {

std::vector<AIProductionDealCall> AIProductionDealCalls;

void AIMakeProductionDeal() {
    // The values are copied when the call is made, so later changes to these globals leave the
    // entry alone; the marker is rounded to a whole number.
    AIProductionDealCalls.push_back(
        {CurPlayer, UserChoice, RoundHalfEven(ScratchCyD.toDouble()), CurTalentId, CurScreen});
}

void ResetRivalDealsState() {
    AIProductionDealCalls.clear();
}

}  // namespace velmora
