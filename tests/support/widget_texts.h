// The texts the windows' own controls show (labels, list rows, drop-down fields, buttons) that do
// not stand whole in their control or inside their window, and every text they show.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace velmora::test {

class DrawnBoxes;

// A text a window's control shows, and where.
struct WidgetText {
    std::string window;   // the window's title, or its class where it has none
    std::string control;  // the control's class and name
    std::string text;     // Windows-1252, as the game keeps it
};

// Every text the shown controls of `windows` (every shown window when none is given) show: each
// label's text (each line of it), each list's rows, each drop-down's field and each button's.
std::vector<WidgetText> ShownWidgetTexts(const std::vector<const QWidget*>& windows = {});

// The texts of those controls that lose letters, one line each naming the window, the control,
// the text and its room: wider than their room in their control (a label not set to wrap, a
// list row, a drop-down's field, a button's face), or running past their window's edge.
std::vector<std::string> UnfitWidgetTexts(const std::vector<const QWidget*>& windows = {});

// The texts `drawn` recorded on the picture boxes that `window` shows which stand under one of
// the window's controls (a list, a text box, a button, a label's text, a scroll bar) shown over
// the box, one line each naming the box, the text, where it stands and the control.
std::vector<std::string> TextsUnderControls(const DrawnBoxes& drawn, const QWidget* window);

}  // namespace velmora::test
