// The main window's key commands, acting on key release: F1 lists the function keys, F2 opens
// the talent work schedules, F3 grants free money at the easy levels, Escape closes whatever
// pop-up or side panel the current screen shows, and the developer keys when the data folder
// switches developer mode on.
#pragma once

#include <cstdint>
#include <functional>

#include "assistant/assistant_form.h"
#include "base/money.h"

namespace velmora {

// Windows key codes the commands use.
enum KeyCode : int {
    KeyReturn = 13,
    KeyEscape = 27,
    KeySpace = 32,
    KeyF1 = 112,
    KeyF2 = 113,
    KeyF3 = 114,
    KeyF4 = 115,
    KeyF6 = 117,
    KeyF7 = 118,
    KeyF8 = 119,
    KeyF9 = 120,
    KeyF11 = 122,
    KeyF12 = 123,
};

// Shared flags of screens the Escape ladder looks at. Their owners set them; the game's end
// has its own (GameOverNewsDone, turn/game_over.h). (InDiscover and
// InNegotiation are the routers' mode flags; casting state and the current role come through
// the pop-up panel's host.)

// The screens, windows and ledger the commands reach; each owner installs its entry.
struct KeyCommandServices {
    // The routers' input gate (InputAllowed): false while a turn end or a timed wait runs.
    std::function<bool()> InputAllowed;
    std::function<void()> ShowWorkSchedules;  // WorkForm, modal
    std::function<void(int category, Money amount)> PostLedgerEntry;
    std::function<void()> ShowPlayerCash;
    std::function<void()> DrawProductionSchedule;
    std::function<void()> ReEnableMainPanels;
    std::function<void()> OpenCastingScreen;
    std::function<void()> DrawDevelopmentSheet;
    std::function<void()> DrawProductionSheet;
    // Developer aids: F4 the tutorial window, F6 and F7 the inspectors, F8 and F11 summaries,
    // F9 the box-office test bench.
    std::function<void(int key)> DeveloperKey;
};
extern KeyCommandServices KeyHost;

// A key release: the command dispatcher. True when the key is a command that acted: it opened
// a window or a message, or changed the game or the screen (false for a key that is none, one
// refused while input waits, and Escape with nothing up to close).
bool HandleMainKeys(int keyCode);
// The Escape ladder alone: closes the pop-up or side panel the current screen shows; false
// when there was none (or the screen refuses Escape with the bell).
bool EscapeLadder();
// True when "\MstFiles\developer.ini" holds the line "DeveloperMode=1": the developer keys act.
bool DeveloperModeOn();

void ResetKeyCommands();

}  // namespace velmora
