// The split of a film's foreign box-office gross over the 21 foreign markets and the part of
// it held by the studio's regional partners.
#pragma once

#include <array>

namespace velmora {

constexpr int kForeignMarkets = 21;  // 1-20 the territories, 21 "All Other Countries"

// The percentage row a draw 0-99 picks: 1-10, 11-20, 21-30, 31-40 and 41-50 their own rows,
// every other draw the last row. Each row adds up to 100.
const std::array<float, kForeignMarkets>& MarketPercentRow(int draw);

// Draws one row and divides CurProject's foreign gross (truncated to whole units) over the 21
// markets: MarketPerformance(i) the percentage, MarketRevenue(i) the market's gross, the last
// market's the rest of the gross, so that the 21 add up to it exactly. The
// markets held by a regional partner (RegionalPartners(i) 1) add up into RevenueAmountA (their
// gross) and RevenueStep (their percentages, the running sum rounded half to even after each
// addition). Guarded ("Movie Performance"); the draw goes into ErrInt.
void SplitForeignMarkets();

}  // namespace velmora
