// The agent negotiation screen: the talent sheet beside the contract's table of terms, its
// opening over the casting screen, its clicks and leaving it.
#pragma once

#include "base/money.h"

namespace velmora {

// Greys out screen item `item` (1-181): no button, value text and second caption empty, the
// value and all four captions in the player's dim colour. The first caption, the shown flag,
// the hit box and the help spot stay.
void ClearScreenItem(int item);

// The studio's perks total as the screen last showed it (the project's negotiation perks
// total).
extern Money NegotiationPerksTotal;

// Fills items 1-90 and separator lines 1-4 from NegotiationRec for CurTalent in role CurRole of
// CurProject and draws them, unless ScratchInt is -2030 (automatic casting: fill only). Sets
// the column-1 sequel defaults and the negotiation flag.
void BuildAgentNegotiationText();
// Lays out columns 5-7 of the screen (the rows, the accept line, the take-demand buttons).
void LayoutAgentNegotiation();
// Opens the negotiation of CurTalent for CurRole of CurProject over the casting screen: the
// office backdrop, the agent's strip with his portrait, the opening demands and the screen.
// Stops as soon as the opening round has ended the negotiation (an accepted offer hires).
void OpenAgentNegotiation();
// The click on item CurItem of the negotiation screen.
void AgentNegotiationClick();
// Column 1 of NegotiationRec back to the opening offer kept in SavedNegotiationRec.
void RestoreOpeningOffer();
// Fills the screen's hook-table entries: the router slot, the owner steps of its pop-up
// choosers and its amount sources 12-15.
void InstallNegotiationScreenHooks();

}  // namespace velmora
