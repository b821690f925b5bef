// Presses and releases on the pop-up panel and clicks on its two lists.
#pragma once

namespace velmora {

// A press on PopBack at (x, y): gives the menu bar its input back and, in the title strip,
// draws the close button pressed.
void PopBackMouseDown(int button, double x, double y);
// A release on PopBack: in the title strip it closes the pop-up and redraws the screen.
void PopBackMouseUp(int button, double x, double y);
// Closes a pop-up still open as its page gives way to another (a tab or a menu-bar entry
// taken): nothing is chosen, the side panel comes back and the project list takes its clicks
// again as after the title strip's close; the menu bar stays as the page leaves it. Does
// nothing while no pop-up is open.
void ClosePopUpLeftOpen();
// A press on PopBox: marks the entry under the point as pressed.
void PopBoxMouseDown(int button, double x, double y);
// A release on PopBox: inside the pressed entry it chooses that entry.
void PopBoxMouseUp(int button, double x, double y);
// A click on a row of PopList or PopSort.
void PopListClick();
void PopSortClick();

}  // namespace velmora
