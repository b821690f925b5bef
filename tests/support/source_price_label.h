// Test support for the sources screen's price label: a press and a release inside it, as the
// player buys the source on the sheet.
#pragma once

#include "app/window_input.h"
#include "gfx/window_labels.h"

namespace velmora::test {

inline void ReleaseSourcePriceLabel() {
    const int x = SrcAmtLabel.Left + 5;
    const int y = SrcAmtLabel.Top + 5;
    SourceLabelDown(1, x, y);
    SourceLabelUp(1, x, y);
}

}  // namespace velmora::test
