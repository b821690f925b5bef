// The customisation screen (screen 102): a column of entries, each governing a set of names
// the player may rename, the chosen entry's explanatory and note lines, the awards example,
// and its names in one of the main window's name lists (PopList or the sorted PopSort).
// CurRole holds the current choice code while the screen is up.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/main_window_boxes.h"

namespace velmora {

struct HookTable;

constexpr int kChangeScreen = 102;
// Height of the long name lists, pixels (455 once the screen opens), and of one list row.
extern std::int16_t ChangeListHeight;
extern std::int16_t ChangeRowHeight;

class PopUpListBox;

// What the main window shows of PopList (0) and PopSort (1) on this screen: place, font,
// colours, rows and whether it shows. The lists themselves hold the rows the clicks read.
extern std::array<WindowList, 2> ChangeListViews;
// Shows `list` (PopList or PopSort) in front, `height` pixels high, with its present rows.
void ShowChangeList(PopUpListBox& list, int height);
// Hides and empties both lists.
void HideChangeLists();
// A row of a shown list was picked in the window.
void ChangeListRowChosen(int view, int row);

void OpenChangeScreen();
void BuildChangeScreen();
void ChangeScreenClick();
void SetUpChangeLists();

// The screen's hook entries: main-menu entries 19 and 10, the click of screen 102 and the
// name lists' row click there.
void FillCustomiseSlots(HookTable& h);
void ResetCustomiseState();

}  // namespace velmora
