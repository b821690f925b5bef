// The talent pool screen's clicks: the talent's pop-ups and pages, the list modes, sort order,
// search settings and kinds, each followed by a refill of the list and a redraw.
#pragma once

#include <cstdint>

#include "base/fields.h"

namespace velmora {

// One screen's search settings: the performers' (elements 2-10 minimums, 11 and 12 the age
// ranges, 13 and 14 the two switches, 16 new talent only), the producers' and the directors'.
struct TalentSearchSettings {
    Array1<Int16, 20>& actors;
    Array1<Int16, 10>& producers;
    Array1<Int16, 10>& directors;
};

// The clicks of the talent panel (items 2, 7, 8, 10, 21-23, 25, 26) the pool and the deal
// screen share: biography, filmography, work schedule, the pop-ups and the deal and notes.
// False for any other item; `redraw` is false when the screen is not to be redrawn (item 8).
bool TalentPanelClick(int item, bool& redraw);
// The search items 41-54 for ListMode: the search age (TalentSearchAge), the age ranges
// (EditAmount), the minimums (AmtStep) and the two switches. False for any other item.
bool SearchSettingClick(int item, const TalentSearchSettings& s);
// Puts the settings of the kind ListMode back to their defaults (performers: also the search
// age and `dealsOnly`).
void ResetSearchSettings(const TalentSearchSettings& s, std::int16_t& dealsOnly);

// The click handler of screen 18, by CurItem.
void TalentPoolClick();

// Puts the search settings of the kind ListMode back to their defaults.
void ResetPoolFilters();

// Fills the pool's hook-table entries and the age ranges' amount sources (42, 43).
void InstallTalentPoolHooks();

}  // namespace velmora
