// The manual and tutorial window as the main menu opens and closes it. The window itself is
// built with the assistant; until then these keep its state and open nothing.
#pragma once

#include <cstdint>

namespace velmora {

// -1 while the manual window shows a tutorial page, 0 otherwise.
extern std::int16_t ManualUp;

// Opens the manual on "\Manual\QVRManual.htm", sized to the screen; ManualUp becomes 0.
void ShowManual();
// Opens tutorial page 1-4 (the number in ScratchCyA); ManualUp becomes -1.
void ShowTutorialPage();
// Unloads the manual window.
void UnloadManual();

void ResetManualWindowState();

}  // namespace velmora
