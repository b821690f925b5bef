// The award ceremony of the March month step.
#pragma once

namespace velmora {

// Puts up the ceremony of the year in CurAward and returns; the ceremony's last click sets
// UserChoice to 33. With no ceremony to show it adds agenda item 286 ("Awards Canceled!") and
// sets UserChoice to 10 itself. The ceremony screen grows here; until then there is none to
// show.
void StartAwardCeremony();

}  // namespace velmora
