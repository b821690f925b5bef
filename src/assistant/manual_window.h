// The manual and tutorial window as the main menu opens and closes it (ManualUp, the flag of a
// tutorial page being shown, lives with the routers' mode flags). The window itself is built
// with the assistant; until then these keep its flag and open nothing.
#pragma once

namespace velmora {

// Opens the manual on "\Manual\QVRManual.htm", sized to the screen; ManualUp becomes 0.
void ShowManual();
// Opens tutorial page 1-4 (the number in ScratchCyA); ManualUp becomes -1.
void ShowTutorialPage();
// Unloads the manual window.
void UnloadManual();

}  // namespace velmora
