// Production deals made: the talent's answer to the studio's offer, and putting a deal in
// force (the talent's record, the studio's deal slot, the first year's subsidy, the trade
// paper and, for a computer-run studio, an agenda message).
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The deal slot (1-18) the deal screen works on; slots 1-6 are the studio's bungalows.
extern std::int16_t DealSlot;
// The talent's words on the deal screen after a refused offer (at most 200 characters).
extern std::string DealAnswerText;
// -1: the deal screen lists only talent with a deal in force (its "Production Deals Only").
extern std::int16_t DealsOnlyFilter;

// The talent's answer to the studio's offer in column 1 of CurTalent's deal terms: accepted
// (-1, DealAnswerText emptied) or refused (0, his words in DealAnswerText).
void AnswerDealOffer(std::int16_t& accepted);

// Puts column 1 (CurItem 90) or else column 2 of CurTalent's deal terms in force for CurPlayer
// in slot DealSlot (the slot in UserChoice while ScratchCyC holds 393939). A holder the slot
// had is freed of his deal with the studio first.
void AnnounceProductionDeal();

// The kind (1-4) of a talent id by its id range; 0 outside 1-2400.
int TalentKindOfId(int id);

// Returns the deal screen's state to its start values (test support).
void ResetDealOfferState();

}  // namespace velmora
