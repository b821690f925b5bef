// Which screen is shown, on which tab and panel, and the item last pressed: the screen state
// that the converters, the drawing routines and the screens all read.
#pragma once

#include <cstdint>

namespace velmora {

extern std::int16_t CurScreen;    // code of the screen shown; -1 none
extern std::int16_t PrevScreen;   // the screen before the last menu-bar choice
extern std::int16_t CurPage;      // tab of the current screen; -1 none
extern std::int16_t CurItem;      // item 1-181 of the last press; 0 none
extern std::int16_t ActivePanel;  // the panel mb(n) the screen is drawn in

}  // namespace velmora
