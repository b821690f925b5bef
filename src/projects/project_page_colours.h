// The current player's five style colours under the names the project pages give them.
#pragma once

#include "ui/player_style.h"

namespace velmora {

inline Colour ColorActive() {  // offered actions and positive amounts
    return ItemTextColor();
}
inline Colour ColorHighlight() {  // warnings, money lines and totals
    return AccentTextColor();
}
inline Colour ColorNormal() {  // ordinary captions and values
    return MainTextColor();
}
inline Colour ColorHeading() {
    return BrightTextColor();
}
inline Colour ColorDim() {  // shown but not offered
    return DimTextColor();
}

}  // namespace velmora
