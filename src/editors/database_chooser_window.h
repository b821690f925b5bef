// The database chooser on screen (Qt): the talent databases in a list, "Close".
#pragma once

class QWidget;

namespace velmora {

// Installs the window as ShowQvForm, owned by `owner`.
void InstallDatabaseChooserWindow(QWidget* owner);

}  // namespace velmora
