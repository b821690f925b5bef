// The all-time top-ten lists: the view screen (23) that browses the 23 lists and the edit
// screen (106) that changes, clears, sorts and saves them.
#pragma once

#include <cstdint>

namespace velmora {

// The screens' state, kept between clicks.
extern std::int16_t TopTenList;      // 1-23: the list shown
extern std::int16_t TopTenEntry;     // 1-10: the chosen entry
extern std::int16_t TopTenNameSlot;  // 1-10 a star, 11 the director, 12 the producer, 13 the writer
extern std::int16_t TopTenAwardSlot;  // 1-8

// Reads the lists from TopTen.dat and shows entry 1 of the Domestic list, on screen 23 (view)
// or 106 (edit) as CurScreen says.
void OpenTopTen();
// Builds the items of the shown list and entry and draws them.
void DrawTopTen();
// The clicks of both screens; what separates them is which items carry a button.
void TopTenClick();
// Sorts every list by its gross, largest first, each film moving with all its fields.
void SortTopTenLists();

// Returns the screens' state to its start values.
void ResetTopTenState();

}  // namespace velmora
