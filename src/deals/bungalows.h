// The studio bungalows page (screen 12): the studio's first six production-deal holders, one
// bungalow each with the deal in force, and its clicks.
#pragma once

#include <cstdint>

namespace velmora {

// Fills the items of the next two bungalows, ten each: for each, the three counters (item,
// bungalow k, help index) go up by 1 and items item to item + 9 are filled (name heading,
// terms, category and resident, subsidy, end date, act, direct with final cut, write,
// produce, a blank spacer); `item` is left on the bungalow's last item. All three start at 0,
// so three calls fill bungalows 1-6 in items 1-60. A deal-slot id outside 1-2400 shows the
// bungalow empty.
void FillBungalowItems(std::int16_t& item, std::int16_t& bungalow, std::int16_t& helpIndex);

// Click handler of screen 12: a resident's name item (3, 13, ... 83) shows his deal terms
// in the perks-cost pop-up (PrepareDealTalentTerms); any other item opens the production
// deal screen for the bungalow in its ActionNo (0: the message of text 2113).
void StudioBungalowsClick();

}  // namespace velmora
