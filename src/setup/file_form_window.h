// The chooser window FileForm on screen: the label, the file list of its folder and pattern,
// "Use This File" and "Close" (Qt).
#pragma once

#include <memory>

#include "core/hooks.h"

class QDialog;
class QImage;
class QWidget;

namespace velmora {

// Installs the window as Hooks.ShowFileForm, owned by `owner`.
void InstallFileFormWindow(QWidget* owner);

// The window on the present FileForm, not shown (the tests drive it from here).
std::unique_ptr<QDialog> MakeFileFormDialog(QWidget* owner);

// The window as it would open now, after a click on list row `row` (-1: none), drawn
// offscreen to look at; the window is not shown and no unload runs.
QImage RenderFileFormWindow(int row);

}  // namespace velmora
