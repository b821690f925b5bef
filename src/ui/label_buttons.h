// Plain text labels that serve as push buttons: the one rule every such label follows. A press
// notes the pointer and the label's place and moves the label 3 pixels down and right (the
// pressed look); the release puts it back and counts only inside a box that starts at the
// press point, as wide as the label and 22 pixels high. Any mouse button works.
#pragma once

#include <cstdint>

#include "gfx/window_labels.h"

namespace velmora {

// A point in screen pixels.
struct CursorPoint {
    int x = 0;
    int y = 0;
};
// The label-button exchange: the pointer at the press and at the release, and the pressed
// label's place before it moved. Every press overwrites them.
extern CursorPoint CursorPt;
extern CursorPoint CursorPt2;
extern std::int16_t HoverLeft;
extern std::int16_t HoverTop;
extern std::int16_t HoverWidth;

// The press on `label` at screen point (x, y): the registers take the pointer and the
// label's width, left and top; the label moves 3 pixels down and right.
void LabelButtonDown(WindowLabel& label, int x, int y);
// The release at screen point (x, y): the label goes back to its noted place, wherever the
// pointer is; true when the release lies inside the pressed area, so the label acts.
bool LabelButtonUp(WindowLabel& label, int x, int y);
// True when a release at (x, y) lies inside the area of the last press.
bool LabelReleaseInside(int x, int y);

void ResetLabelButtons();

}  // namespace velmora
