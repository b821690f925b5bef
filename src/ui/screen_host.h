// What the screen engine calls of the screens and windows of other subsystems. Each entry is
// installed by its owner when that subsystem is built; until then it does nothing.
#pragma once

#include <functional>

#include "base/money.h"

namespace velmora {

struct ScreenHost {
    // The assistant shows a help record.
    std::function<void(int helpNo)> ShowAsstHelp;
    // Redraws of screens that are not item lists.
    std::function<void()> DrawProjectSummary;
    std::function<void()> DrawStudioBungalows;
    std::function<void()> DrawWelcomeButtons;
    std::function<void()> DrawReleaseSummary;
    std::function<void()> DrawHallOfFame;
    std::function<void()> DrawTalentListHeaders;
    std::function<void()> LoadTalentPicture;
    // The talent or project panel beside the screen is up.
    std::function<bool()> ProjectPanelUp;
    // The talent list is visible.
    std::function<bool()> TalListVisible;
    // Gives the main panel the input focus after a click.
    std::function<void()> FocusMainPanel;
    // The award ceremony shows the nominee picture of place 1-5 (and restores the current
    // talent afterwards).
    std::function<void(int place)> ShowCeremonyNominee;
    // The main window's own handling of a panel press (waits and special panels); true when
    // it took the press.
    std::function<bool(int index, int button, int x, int y)> PanelPressTaken;
    // Start value of an amount field by amount-source code; the owner of the field installs
    // it (through SetAmountSource). Codes without a loader leave EditAmount as it is.
    std::function<bool(int code, Money& amount)> LoadAmountSource;
};
extern ScreenHost UiHost;

// Installs the start value of amount-source code `code` (1-60).
void SetAmountSource(int code, std::function<Money()> loader);

// Returns the host to entries that do nothing.
void ResetScreenHost();

}  // namespace velmora
