// The label-button rule and its registers.
#include "ui/label_buttons.h"

#include "base/fields.h"

namespace velmora {

// Keeps a single press in registers shared by all labels: LabelButtonDown fills them, then
// LabelButtonUp restores the label from them and tests the release.
CursorPoint CursorPt;
CursorPoint CursorPt2;
std::int16_t HoverLeft = 0;
std::int16_t HoverTop = 0;
std::int16_t HoverWidth = 0;

void LabelButtonDown(WindowLabel& label, int x, int y) {
    CursorPt = {x, y};
    HoverWidth = ToInt16(label.Width);
    HoverLeft = ToInt16(label.Left);
    HoverTop = ToInt16(label.Top);
    label.Left += 3;
    label.Top += 3;
}

bool LabelReleaseInside(int x, int y) {
    // The right edge counts, the bottom does not: a press at (100, 50) on a label 80 wide accepts
    // x 100-180 and y 50-71.
    return CursorPt.x <= x && x <= CursorPt.x + HoverWidth && CursorPt.y <= y &&
           y < CursorPt.y + 22;
}

bool LabelButtonUp(WindowLabel& label, int x, int y) {
    label.Left = HoverLeft;
    label.Top = HoverTop;
    CursorPt2 = {x, y};
    return LabelReleaseInside(x, y);
}

void ResetLabelButtons() {
    CursorPt = CursorPt2 = CursorPoint{};
    HoverLeft = HoverTop = HoverWidth = 0;
}

}  // namespace velmora
