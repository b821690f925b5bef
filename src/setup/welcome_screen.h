// The welcome screen (screen 24): the how-to-play page over the dimmed office, with lines that
// show each kind of screen line by example, the legend pictures, the line marks and the switch
// that opens it at every new game.
#pragma once

#include <cstdint>

#include "base/fields.h"
#include "base/money.h"

namespace velmora {

constexpr int kWelcomeScreen = 24;

// The values the example lines show and change. They belong to this screen alone and take
// their opening values at every opening.
extern std::int16_t WelcomeDemoToggle;             // -1 / 0 (item 5)
extern Money WelcomeDemoAmount;                    // $0 to $100,000,000 (item 7)
extern std::int16_t WelcomeDemoNumber;             // the chosen topic (item 3)
extern Array1<std::int16_t, 2> WelcomeDemoLevels;  // 1-5 (item 9), 0-5 (item 11)
extern std::int16_t WelcomeLineMarks;              // -1: outlines around column 1's lines

// Opens the screen: the opening values, CurPlayer's dimmed office picture ("\PicDim\offcDnn.bmp",
// none when it is missing), the three columns, then DrawWelcomeScreen. The caller has set
// CurScreen to 24 and drawn the menu bar for it.
void OpenWelcomeScreen();
// Fills the 90 lines from the example values, ShowWelcomeScreen and UserChoice (a positive
// UserChoice becomes the chosen topic), sets the divider lines, draws the items and then the
// legend and the line marks.
void DrawWelcomeScreen();
// A click on a line (CurItem): the topic chooser (pop-up 62), the toggle, the amount, the two
// level rows, the line marks, the close line (the office again, no screen) and the switch that
// opens the screen at a new game, which is also stored in "\MstFiles\game.mst". Every click but
// the close line redraws the screen.
void WelcomeScreenClick();
// The five legend pictures of the manual's column and the one beside the close line (a missing
// picture draws nothing), and, while WelcomeLineMarks is on, the outlines of column 1's lines.
void DrawWelcomeButtons();

// Hands the screen engine and the pop-up choice the redraws of this screen.
void InstallWelcomeScreenHooks();
// Returns the example values to their start state (test support).
void ResetWelcomeScreenState();

}  // namespace velmora
