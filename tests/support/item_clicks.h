// Test support for a click on a screen item: a press and a release of the left button in the
// middle of item k's row on the main panel, as the player clicks it; and a held press on an
// amount item's up or down button while the amount timer ticks.
#pragma once

#include "core/screen_state.h"
#include "ui/amount_field.h"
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

// Holds the up (button 0) or down (button 1) button of amount item k on the active panel and
// lets the amount timer tick `ticks` times while it is held, as long as the press opened a
// field; a negative count holds until the amount stops moving. Then releases on the button.
inline void HoldAmountButton(int k, int button, int ticks) {
    const SpriteBoxes& b = ScreenItems[k].SpriteBox;
    const int x = (b.Left[button] + b.Right[button]) / 2;
    const int y = (b.Top[button] + b.Bottom[button]) / 2;
    PanelMouseDown(ActivePanel, 1, x, y);
    for (int tick = 0; AmtTimer.Enabled && (ticks < 0 ? tick < 100000 : tick < ticks); ++tick) {
        const Money before = EditAmount;
        AmtTimerTick();
        if (ticks < 0 && EditAmount == before) break;
    }
    PanelMouseUp(ActivePanel, 1, x, y);
}

}  // namespace velmora::test
