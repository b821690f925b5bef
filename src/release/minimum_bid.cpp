// The amount rules of the "Minimum Bid" window.
#include "release/minimum_bid.h"

#include <algorithm>
#include <cstdlib>

#include "core/dictionary.h"
#include "core/registers.h"
#include "core/screen_state.h"

namespace velmora {

namespace {

// Converts between ScratchCyA and scroll positions, which are negated millions, and holds the
// replaceable hook that opens the window. Until one is installed, calling the hook does nothing.
constexpr int kTopTenEditorScreen = 106;
constexpr int kScrollMillions = 32000;
constexpr long long kMillion = 1000000;

}  // namespace

std::function<void()> ShowMinimumBidWindow = [] {};

std::string MinimumBidCaption() {
    return GetDictText(CurScreen == kTopTenEditorScreen ? 1131 : 1132);
}

int MinimumBidScrollValue() {
    // An amount of 2,400,000 gives -2; a negative amount is clamped to 0, and anything above
    // 32,000 million to -32000.
    const long long millions = RoundHalfEven(ScratchCyA.toDouble() / kMillion);
    return static_cast<int>(-std::clamp<long long>(millions, 0, kScrollMillions));
}

void MinimumBidScrolled(int value) {
    ScratchCyA = Money(static_cast<long long>(std::abs(value)) * kMillion);
}

void ResetMinimumBidWindow() {
    ShowMinimumBidWindow = [] {};
}

}  // namespace velmora
