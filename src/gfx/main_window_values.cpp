// The shared values of the main window.
#include "gfx/main_window_values.h"

#include <array>

#include "base/runtime_error.h"
#include "core/hooks.h"

namespace velmora {

std::int16_t ScrWidth = 1024;
std::int16_t ScrHeight = 768;
std::int16_t LineHeight = 16;
std::string MoneyFontName = "Arial";
std::string VersionText;
Colour PanelBackColor = RGB(0, 0, 0);
int BeepCount = 0;

namespace {

std::array<AmountLabel, 6> gAmtLabels;

}  // namespace

// Returns a reference, so callers change the shared label itself. An index outside 0-5 raises an
// error.
AmountLabel& AmtLabel(int index) {
    if (index < 0 || index > 5) RaiseError(ErrSubscriptOutOfRange);
    return gAmtLabels[static_cast<std::size_t>(index)];
}

// The count rises even when no sound is installed, so a beep can be observed without a window.
void Beep() {
    ++BeepCount;
    if (Hooks.BeepSound) Hooks.BeepSound();
}

// VersionText is left as it is, since start-up sets it.
void ResetMainWindowValues() {
    ScrWidth = 1024;
    ScrHeight = 768;
    LineHeight = 16;
    MoneyFontName = "Arial";
    PanelBackColor = RGB(0, 0, 0);
    BeepCount = 0;
    for (auto& l : gAmtLabels) l = AmountLabel{};
}

}  // namespace velmora
