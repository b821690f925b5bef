// Test support for the pop-up chooser: the player's pick of one of its lines.
#pragma once

#include "ui/popup_input.h"
#include "ui/popup_panel.h"

namespace velmora::test {

// The player picks line n of the open pop-up: a press and a release in the middle of it.
inline void PickPopUpLine(int n) {
    const PopUpItem& it = PopUpItems[n];
    const double x = (it.EntryLeft + it.EntryRight) / 2.0;
    const double y = (it.EntryTop + it.EntryBottom) / 2.0;
    PopBoxMouseDown(1, x, y);
    PopBoxMouseUp(1, x, y);
}

}  // namespace velmora::test
