// The database chooser on screen (Qt): the folder caption, the database list, the
// kind, author and description of the clicked database, "Use" and "Close".
#pragma once

#include <QImage>

class QWidget;

namespace velmora {

// Installs the window as ShowQvForm, owned by `owner`.
void InstallDatabaseChooserWindow(QWidget* owner);
// The window as it shows QvForm now, drawn offscreen (for looking at).
QImage RenderQvForm();

}  // namespace velmora
