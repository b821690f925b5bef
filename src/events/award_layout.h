// The pixel arithmetic the award screens share: fractions of the screen rounded to whole
// pixels (halves to even), and the main panel's height.
#pragma once

#include <cstdint>

#include "base/money.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/picture_box.h"

namespace velmora::award_layout {

inline int Round(double v) {
    return static_cast<int>(RoundHalfEven(v));
}
// A fraction of the screen width or height, in whole pixels.
inline int OfWidth(double fraction) {
    return Round(ScrWidth * fraction);
}
inline int OfHeight(double fraction) {
    return Round(ScrHeight * fraction);
}
inline std::int16_t I16(int v) {
    return static_cast<std::int16_t>(v);
}
// The height of mb(0), the screen's height while there is none.
inline int PanelHeight() {
    const PictureBox* mb0 = Panel(0);
    return mb0 ? mb0->Height() : ScrHeight;
}

}  // namespace velmora::award_layout
