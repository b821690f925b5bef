// The screen engine's entry points into other subsystems, doing nothing until installed.
#include "ui/screen_host.h"

#include <array>

#include "assistant/assistant_help.h"
#include "gfx/main_window_boxes.h"

namespace velmora {

// Keeps the one global table of callbacks and, beside it, an array of loaders for amount start
// values. Start-up fills the table with defaults, so its entries can be called before an owner
// replaces them; the drawing entries then do nothing. The default LoadAmountSource looks its code
// up in the loader array, which SetAmountSource fills and ResetScreenHost empties.
ScreenHost UiHost;

namespace {

std::array<std::function<Money()>, 61> gAmountSources;

ScreenHost DefaultHost() {
    ScreenHost h;
    h.ShowAsstHelp = [](int n) { ShowAsstHelp(n); };
    h.DrawProjectSummary = [] {};
    h.DrawStudioBungalows = [] {};
    h.DrawWelcomeButtons = [] {};
    h.DrawReleaseSummary = [] {};
    h.DrawHallOfFame = [] {};
    h.DrawTalentListHeaders = [] {};
    h.LoadTalentPicture = [] {};
    h.ProjectPanelUp = [] { return false; };
    h.TalListVisible = [] { return TalList.Visible; };
    h.FocusMainPanel = [] {};
    h.ShowCeremonyNominee = [](int) {};
    h.PanelPressTaken = [](int, int, int, int) { return false; };
    h.LoadAmountSource = [](int code, Money& amount) {
        // Codes 0 to 60 index the array; any other code, or an empty slot, returns false with
        // amount untouched.
        if (code < 0 || code >= static_cast<int>(gAmountSources.size())) return false;
        const auto& loader = gAmountSources[static_cast<std::size_t>(code)];
        if (!loader) return false;
        amount = loader();
        return true;
    };
    return h;
}

// Must stay below UiHost, because globals of one source file are constructed in order and this
// assigns to it.
const bool gInstalled = [] {
    UiHost = DefaultHost();
    return true;
}();

}  // namespace

void SetAmountSource(int code, std::function<Money()> loader) {
    if (code < 0 || code >= static_cast<int>(gAmountSources.size())) return;
    gAmountSources[static_cast<std::size_t>(code)] = std::move(loader);
}

void ResetScreenHost() {
    for (auto& s : gAmountSources) s = nullptr;
    UiHost = DefaultHost();
}

}  // namespace velmora
