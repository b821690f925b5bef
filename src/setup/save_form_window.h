// The saved-game window SaveForm on screen (Qt): the heading, the close label, the sorted
// slot list, the create, open and delete labels and the description box, drawn from the
// plain state of save_form.h over the skin's main background.
#pragma once

#include <memory>

class QDialog;
class QWidget;

namespace velmora {

// Builds the window on the current state after LoadSaveForm (tests render it from here).
std::unique_ptr<QDialog> MakeSaveFormDialog(QWidget* owner);
// Installs the window as Hooks.ShowSaveForm: loaded afresh, shown modally over `owner`,
// unloaded when it closes.
void InstallSaveFormWindow(QWidget* owner);

}  // namespace velmora
