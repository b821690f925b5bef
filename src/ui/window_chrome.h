// The frame around the screens: marking the chosen tab, the studio name bar, the home office
// picture, the dimmed picture behind the project list, switching controls off and on, hiding
// panels, and ending the program in order.
#pragma once

#include <functional>

namespace velmora {

// Set by the project list once it has loaded the dimmed office picture; cleared by every
// drawing of the home office so it is loaded again.
extern bool DimOfficeLoaded;

// The tab router that takes a chosen tab (installed by the routers; does nothing until then).
extern std::function<void()> RouteSubMenuChoice;

// Draws button sprite `type` at (x, 8) on the sub-menu strip.
void DrawTabSprite(int type, int x);
// Marks tab `tab` of the strip, sets CurPage to it and routes it.
void SelectSubMenuItem(int tab);
// Marks tab `tab` of the strip as the chosen one, as SelectSubMenuItem does, and nothing more.
void MarkSubMenuTab(int tab);
// For a tab that opened no page of its own (it only asked a question): the mark and CurPage go
// back to the page chosen before it, which is still the one shown.
void KeepShownPage();
// Prints game texts 1491-1494 on mb(4) at x 10, from y 50, 25 pixels apart.
void PrintPanel4HelpLines();
// The current studio's name, centred in yellow on the 400 x 26 bar at the top of the window.
void DrawStudioNameBar();
// The home office: the player's office picture stretched over mb(0) (the player's default
// office picture when it cannot be loaded), then the studio name bar.
void DrawOfficePicture();
// The dimmed window background behind the project list, kept as "\MstPics\LogoDim.bmp".
void DrawDimmedLogo();
// Switch the source labels, the menu bar, the source list and the tab strip off while a
// dialog or a panel is open over the screen, and back on.
void DisableSourceControls();
void EnableSourceControls();
void HideProjectList();

// Panel hiders. Releasing a panel hides it, removes its picture, turns its persistent drawing
// off and shrinks it to 10 x 10.
void HidePopUpPanel1();
void HidePanel2();
void HidePanel3();
void HidePanel4();
void HidePanel5();
void HideSourceList();
void HideTalentList();
void HideChangeList();
void HideSourceAmount();
void ClearSubMenu();
void ClearSpeechLabels();
// Hides the project list, the source list, the tab strip and the source labels before another
// screen is built.
void HideScreenLists();

// Closes every file, the sound device and the windows, and ends the program with this exit
// status (see ExitStatus).
[[noreturn]] void CloseAllAndExit(int status = 0);
// Reports error text 0001 (the screen is too small) and ends the program.
[[noreturn]] void ExitScreenTooSmall();

// Returns the flag and the hooks to their start state.
void ResetWindowChromeState();

}  // namespace velmora
