// Test support for a click on a screen item: a press and a release of the left button in the
// middle of item k's row on the main panel, as the player clicks it.
#pragma once

#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora::test {

inline void ClickItemRow(int k) {
    const ScreenItem& it = ScreenItems[k];
    const int x = (it.RowBox.Left + it.RowBox.Right) / 2;
    const int y = (it.RowBox.Top + it.RowBox.Bottom) / 2;
    PanelMouseDown(0, 1, x, y);
    PanelMouseUp(0, 1, x, y);
}

}  // namespace velmora::test
