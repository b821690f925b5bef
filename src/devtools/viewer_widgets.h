// The controls both developer inspectors are built from (Qt): option buttons in button style,
// the fixed-width list boxes, labels, and texts made ready for the window system.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "gfx/row_list_widget.h"
#include "platform/picture_box.h"

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace velmora {

// A record text as the window shows it: UTF-8, a zero byte of a never-written field shown as
// a blank.
std::string InspectorText(const std::string& cp1252);
QString InspectorQText(const std::string& cp1252);
// The font of the windows' buttons, check boxes and plain labels (Arial 8.25).
QFont ControlFont();
// An option button drawn as a push button (checkable; the caller puts it in a group).
QPushButton* MakeOptionButton(const QString& caption, QWidget* parent);
// A list box in Courier New 9.75 bold with the given colours, not sorted by itself.
RowListWidget* MakeInspectorList(QWidget* parent, const QRect& place, Colour back, Colour fore);
// A transparent label in Verdana 9.75 bold.
QLabel* MakeInspectorLabel(QWidget* parent, const QRect& place);
void SetLabelColour(QLabel* label, Colour colour);
// Replaces the rows of a list box.
void FillInspectorList(QListWidget* list, const std::vector<std::string>& rows);

}  // namespace velmora
