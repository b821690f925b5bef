// The talent pool screen (screen 18): opening it from the menu bar and building its items:
// the shown talent's panel, the search settings of the kind on show, the kind chooser and
// the agent's portrait, beside the talent list.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Menu-bar entry 18: the dimmed office backdrop, the studio's pool settings reset, the talent
// ranked, actors listed and the screen built. Guarded ("Start Talent Pool").
void StartTalentPool();

// Builds every item of the pool screen, lays out its columns and draws it with the talent's
// picture, the agent's portrait and the list's headers.
void BuildTalentPoolList();

// The fourteen search items 41-54 of the kind on show; `item` holds 40 on entry and 54 after.
void BuildActorFilterItems(std::int16_t& item);
void BuildProducerFilterItems(std::int16_t& item);
void BuildDirectorFilterItems(std::int16_t& item);

// The deal screen's twins of the search items: its captions as they stand, each item's setting
// element as its action code (11, 12, 2-10, 13, 14), the studio's deal search settings.
void DrawDealActorSearch(std::int16_t& item);
void DrawDealProducerSearch(std::int16_t& item);
void DrawDealDirectorSearch(std::int16_t& item);

// Step one of every build of the pool and the deal screen: every item emptied, shown, without
// button or help, in the studio's text colour, caption 1 right-aligned.
void ResetTalentScreenItems();
// The search column (5) of the pool and the deal screen.
void LayOutSearchColumn();

// The age text of an age range of n years.
std::string PoolAgeRangeText(int years);

}  // namespace velmora
