// The talent pool screen's clicks: the talent's pop-ups and pages, the list modes, sort order,
// search settings and kinds, each followed by a refill of the list and a redraw.
#pragma once

namespace velmora {

// The click handler of screen 18, by CurItem.
void TalentPoolClick();

// Puts the search settings of the kind ListMode back to their defaults.
void ResetPoolFilters();

// Fills the pool's and the bungalows page's hook-table entries.
void InstallTalentPoolHooks();

}  // namespace velmora
