// The computer-run studios' production deals: the project built for one of their deal
// holders.
#pragma once

#include <vector>

namespace velmora {

// The marker in ScratchCyD that asks AIMakeProductionDeal for a deal holder's project.
constexpr int kDealHolderProjectMarker = 939321;

// With ScratchCyD holding the marker: builds a production-deal project for the holder of deal
// slot UserChoice of CurPlayer (the talent in CurTalent). Until the rival studios' deal making
// is built, each call is only noted in AIProductionDealCalls.
void AIMakeProductionDeal();

// One call of AIMakeProductionDeal: the studio, UserChoice, the marker in ScratchCyD, the
// talent and the screen code it ran under.
struct AIProductionDealCall {
    int studio = 0;
    int slot = 0;
    long long marker = 0;
    int talentId = 0;
    int screen = 0;
};
extern std::vector<AIProductionDealCall> AIProductionDealCalls;

// Forgets the noted calls (test support).
void ResetRivalDealsState();

}  // namespace velmora
