// What the film-vault and history windows share on screen (Qt; for window code only): texts,
// design fonts and colours for their controls and guarded handlers.
#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <string>

#include "core/error_trace.h"
#include "core/popup_lists.h"
#include "platform/picture_box.h"

class QListWidget;
class QObject;
class QWidget;

namespace velmora {

// A Windows-1252 text for a control.
QString ToQt(const std::string& cp1252);
// A design font (mapped as the picture boxes map it) at a size in points.
QFont DesignFont(const std::string& name, double size, bool bold);
// Gives a control its back colour (window, field and button) and text colour.
void PaintWidget(QWidget* widget, Colour back, Colour fore);
// Shows a list box's rows and its selected row in a list widget.
void ShowRows(QListWidget* widget, const PopUpListBox& list);

// Runs an entry from the window into the game as a guarded procedure with its own title.
template <typename F>
void RunGuarded(const char* title, F&& handler) {
    RunGuardedEntry(title, std::forward<F>(handler));
}

}  // namespace velmora
