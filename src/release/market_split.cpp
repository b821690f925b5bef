// The regional market split.
#include "release/market_split.h"

#include "core/error_trace.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "setup/dice.h"

namespace velmora {

namespace {

using Row = std::array<float, kForeignMarkets>;

// Rows for draws 1-10, 11-20, 21-30, 31-40, 41-50, and any other draw.
constexpr std::array<Row, 6> kPercentRows = {{
    {3.2f, 4.4f, 3.4f, 5.2f, 3.1f, 7.3f, 6.4f, 7.4f, 3.2f, 4.3f, 4.1f,
     3.0f, 5.3f, 2.3f, 3.3f, 4.5f, 4.1f, 5.2f, 5.2f, 8.1f, 7.0f},
    {3.5f, 4.2f, 3.2f, 5.2f, 3.1f, 5.5f, 5.0f, 7.1f, 5.3f, 4.1f, 5.1f,
     2.0f, 5.2f, 2.3f, 3.3f, 5.5f, 4.3f, 5.6f, 5.4f, 7.0f, 8.1f},
    {3.1f, 5.2f, 2.4f, 5.4f, 2.5f, 6.1f, 6.7f, 7.6f, 4.8f, 5.0f, 4.1f,
     4.2f, 5.3f, 1.6f, 4.5f, 4.0f, 3.3f, 5.4f, 4.2f, 8.3f, 6.3f},
    {3.1f, 5.2f, 3.8f, 5.4f, 3.5f, 6.3f, 6.6f, 7.3f, 3.3f, 4.0f, 4.1f,
     3.2f, 6.3f, 1.4f, 3.5f, 5.0f, 4.6f, 4.4f, 4.2f, 8.5f, 6.3f},
    {3.1f, 5.2f, 1.9f, 4.3f, 3.4f, 8.5f, 5.6f, 6.7f, 4.8f, 2.9f, 3.0f,
     2.1f, 6.2f, 2.3f, 3.5f, 5.4f, 4.6f, 5.7f, 5.8f, 9.0f, 6.0f},
    {3.9f, 3.0f, 2.8f, 5.8f, 3.6f, 7.5f, 6.4f, 7.3f, 4.2f, 3.1f, 5.0f,
     3.1f, 3.2f, 2.3f, 3.9f, 4.4f, 4.5f, 5.6f, 5.7f, 6.0f, 8.7f},
}};

}  // namespace

const Row& MarketPercentRow(int draw) {
    const std::size_t row = draw >= 1 && draw <= 50 ? static_cast<std::size_t>((draw - 1) / 10) : 5;
    return kPercentRows[row];
}

void SplitForeignMarkets() try {
    ErrorGuard guard("Movie Performance");
    const int draw = Roll1To100() - 1;  // 0-99
    ErrInt = draw;
    const Row& row = MarketPercentRow(draw);
    ProjectRec& p = CurProject;
    p.RevenueAmountA = Money();
    std::int16_t percent = 0;
    const Money base = TruncateMoney(p.RevenueB[1]);
    Money split;  // the markets so far
    for (int i = 1; i <= kForeignMarkets; ++i) {
        ErrLoop1 = i;
        const float share = row[static_cast<std::size_t>(i - 1)];
        p.MarketPerformance[i] = share;
        // The shares are single-precision percentages, so their products add up to the gross
        // only within a few dollars: the last market, all other countries, takes what the
        // territories leave, and the 21 markets add up to the gross to the ten-thousandth.
        if (i < kForeignMarkets)
            p.MarketRevenue[i] = base * static_cast<double>(share / 100.0f);
        else
            p.MarketRevenue[i] = base - split;
        split += p.MarketRevenue[i];
        if (p.RegionalPartners[i] == 1) {
            percent = ToInt16(RoundHalfEven(static_cast<double>(percent + share)));
            p.RevenueAmountA += p.MarketRevenue[i];
        }
    }
    p.RevenueStep = percent;
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
