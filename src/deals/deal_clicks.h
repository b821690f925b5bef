// The production deal screen's clicks: the talent panel's pages and pop-ups, the list modes,
// order, search settings and kinds, the studio's offer, making it and accepting the talent's
// terms.
#pragma once

#include <cstdint>

namespace velmora {

// The click handler of screen 105, by CurItem. The talent's answer is emptied first on every
// click. Changes to the offer (column 1) are written to the talent file at once; while no
// talent is shown the terms rows (80-92) do nothing. An accepted offer, or Accept Deal, puts
// the deal in force and lands on the bungalows page.
void ProductionDealClick();

// Whether column `column` of CurTalent's deal terms is a complete offer: 0 yes, 1 its annual
// subsidy is 0, 2 none of act, direct, write and produce is set (final cut does not count).
void CheckDealOfferTerms(std::int16_t column, std::int16_t& result);

}  // namespace velmora
