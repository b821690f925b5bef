// The contract panel of the casting screen: the agreed terms of the talent attached to the
// role being cast, in place of the list filters.
#pragma once

namespace velmora {

// Fills items 32-62 with the contract of role CurRole of CurProject (money terms, perks,
// approvals, costs and the fire row), hides TalList, shows the attached talent's picture
// (CurTalentId := the role's talent) and places its schedule window. Draws nothing.
void DrawContractPanel();

}  // namespace velmora
