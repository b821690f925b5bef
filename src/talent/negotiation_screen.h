// The agent negotiation screen's item helpers, also used by the project summary panel.
#pragma once

namespace velmora {

// Greys out screen item `item` (1-181): no button, value text and second caption empty, the
// value and all four captions in the player's dim colour. The first caption, the shown flag,
// the hit box and the help spot stay.
void ClearScreenItem(int item);

}  // namespace velmora
