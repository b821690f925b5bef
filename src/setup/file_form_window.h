// The chooser window FileForm on screen: the label, the file list of its folder and pattern,
// "Use This File" and "Close" (Qt).
#pragma once

#include "core/hooks.h"

class QWidget;

namespace velmora {

// Installs the window as Hooks.ShowFileForm, owned by `owner`.
void InstallFileFormWindow(QWidget* owner);

}  // namespace velmora
