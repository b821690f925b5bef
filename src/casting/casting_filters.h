// The talent list box of the main window and the filter rows of the casting screen: the rows
// that show the current player's list settings for the role being cast.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Styles and places TalList, hidden: the menu font at 10 points, the player's list colours,
// 431 x 115 pixels, centred across the screen and standing on its bottom edge.
void SetUpTalentListBox();

// Where TalList and the headings drawn over it reach under the rows of layout column c of the
// main panel (at 1,024 pixels, under the last rows of the talent sheets' attribute columns),
// the column's right-aligned captions have their room right of the list: Cap1Left[c] moves
// there.
void KeepCaptionsRightOfTalentList(int c);

// Each appends 14 rows from item + 1 and leaves item at the last row used. The director's and
// producer's rows show their nine attribute minimums; the cast rows the age range, the nine
// acting minimums, Does Nudity (only for a role older than 17) and Takes Small Roles.
void AddCastFilterRows(std::int16_t& item);
void AddDirectorFilterRows(std::int16_t& item);
void AddProducerFilterRows(std::int16_t& item);

// The age-range text of a setting: "Exact Age" for 0, else "n Year" or "n Years".
std::string AgeRangeText(int years);

// Enables the tab strip, the menu bar and the project list again.
void ReEnableMainPanels();

}  // namespace velmora
