// The price of the perks of both term columns of the negotiation record.
#pragma once

namespace velmora {

// Prices the perks of both columns of NegotiationRec for CurProject: the 13 perk cost cells
// (cells 11 and 12 are never priced), the total perks cost and the total contract cost
// (salary + perks). Monthly perks and the per diem count once per production month.
void AgentCalculatePerkCost();

}  // namespace velmora
