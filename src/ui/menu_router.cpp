// The menu-bar router and its entry table.
#include "ui/menu_router.h"

#include <iterator>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sound.h"
#include "gfx/sprites.h"
#include "platform/clock.h"
#include "platform/key_gate.h"
#include "platform/mouse_pointer.h"
#include "ui/panel_styles.h"
#include "ui/player_wait.h"
#include "ui/popup_input.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/tab_sets.h"
#include "ui/window_chrome.h"

namespace velmora {

bool TurnInProgress = false;

namespace {

// The entry whose press the menu bar took and whose release is still to come; -1 none.
int gPressedEntry = -1;

// The turn the last End Turn left standing, until the person has seen it.
struct TurnShown {
    bool unseen = false;  // End Turn waits
    long long at = 0;     // when it stood (MonotonicMs)
} gTurnShown;

bool MenuBarBlocked() {
    return CurGame.MenuBarReady == 0 || TurnInProgress;
}

// Entry 3: the project screen over the office picture, its tabs and list from the top.
void OpenProjectScreen() {
    CalendarUp = 0;
    InNegotiation[1] = 0;
    SelectedProjectSlot = 0;
    ListScroll.PickedSlot = 0;
    ClearSubMenu();
    ResetScreenItems();
    Run(Hooks.ResetMainScreenSelection);
    DrawOfficePicture();
    ResetProjectListLayout();
    SetFinanceSubMenu();
    ListScroll.ScrollPos = 1;
    Run(Hooks.RefreshProjectList);
}

void OpenSources() {
    SetMousePointer(PointerShape::Hourglass);
    HideProjectList();
    ClearSubMenu();
    ResetScreenItems();
    Run(Hooks.ShowSourceBackground);
    SetMousePointer(PointerShape::Arrow);
}

void OpenTradePaper() {
    DrawOfficePicture();
    Run(Hooks.OpenDailyFlixPaper);
    // The paper is a window of its own: afterwards no screen is open, so any entry is taken.
    CurScreen = -1;
    DrawMenuBar();
    BlitMenuBar();
}

void OpenBungalows() {
    UserChoice = 0;
    Run(Hooks.DrawStudioBungalows);
}

void OpenPersonalWealth() {
    ClearSubMenu();
    ResetScreenItems();
    Run(Hooks.OpenFreewayMap);
}

void OpenVault() {
    DrawOfficePicture();
    Run(Hooks.OpenVaultScreen);
}

void OpenTalentPool() {
    ClearSubMenu();
    Run(Hooks.StartTalentPool);
}

void OpenCalendar() {
    CalendarUp = -1;
    Run(Hooks.OpenReleaseCalendar);
}

void OpenMainMenu() {
    if (Hooks.MenuBar) Hooks.MenuBar->SetVisible(false);
    Run(Hooks.ShowMainMenuItems);
}

void GameOver() {
    ClearSubMenu();
    Run(Hooks.DeclareGameOver);
}

// The input taken again after the end of a turn, also when it failed.
void OpenInputAfterTurn() {
    gPressedEntry = -1;
    TurnInProgress = false;
    CurGame.MenuBarReady = -1;
    CurGame.ListReady = -1;
    SetPointerBusy(false);
    SetMousePointer(PointerShape::Arrow);
}

// The input blocked while a turn ends: the menu bar and the project list stay blocked until the
// next human turn begins.
void CloseInputForTurn() {
    // The click that ends the turn: input sent right after it belongs to the turn that ends.
    if (!TurnInProgress) NoteTurnEnding();
    CurGame.MenuBarReady = 0;
    CurGame.ListReady = 0;
    TurnInProgress = true;
    // The hourglass over the whole window until the next turn stands, whatever pointer a step
    // of the month sets on its way (a save's, a note's), but over a page it waits on.
    SetPointerBusy(true);
    SetMousePointer(PointerShape::Hourglass);
}

// Entry 22: the end of the human studio's turn.
void EndTurn() {
    CloseInputForTurn();
    HideScreenLists();
    CurScreen = -1;
    try {
        Hooks.EndGameTurn();
        DrawMenuBar();
        BlitMenuBar();
        Run(Hooks.ShowDateLabel);
        // The next turn stands. What the player clicked or typed after the turn's last yield
        // is still waiting (the second click of a double click on End Turn above all): it was
        // meant for the turn that ended and would act, unseen, on this one, ending it too.
        DropPendingInput();
        // So was a key pressed while the turn ran and still down: let go now, it would act on
        // this turn (F3 struck after End Turn granted the next person) or lift End Turn's wait.
        DisownKeysDown();
        // And so is the input sent with the click, before this turn could be seen, that the
        // window system hands over only now: a whole stroke of F3 typed right after the click
        // would grant this person.
        DropInputSentForTheTurnEnded();
    } catch (...) {
        // The turn engine reports its own failures; the window must not stay locked.
        OpenInputAfterTurn();
        throw;
    }
    OpenInputAfterTurn();
    gTurnShown = {true, MonotonicMs()};
}

void Nothing() {}

struct MenuEntryRow {
    int entry;
    bool hidesLists;  // HideScreenLists runs first
    void (*action)();
};

template <ScreenAction HookTable::*Slot>
void Call() {
    Run(Hooks.*Slot);
}
using H = HookTable;

const MenuEntryRow kEntryTable[] = {
    // entry lists hidden  action
    {0, true, Call<&H::ShowFileSubMenu>},
    {1, true, OpenMainMenu},
    {2, false, GameOver},
    {3, true, OpenProjectScreen},
    {4, false, Nothing},  // no screen of its own: CurScreen stays 4
    {5, true, OpenSources},
    {6, false, Nothing},  // no screen of its own: CurScreen stays 6
    {7, true, Call<&H::OpenReports>},
    {8, true, Call<&H::StartDeptHeadOptions>},
    {9, true, OpenCalendar},
    {10, true, Call<&H::OpenBankScreen>},
    {11, true, OpenTradePaper},
    {12, true, OpenBungalows},
    {13, true, Call<&H::DrawStandingsPanel>},
    {14, true, Call<&H::OpenHallOfFame>},
    {15, true, OpenPersonalWealth},
    {16, true, Call<&H::OpenAwardHistory>},
    {17, true, OpenVault},
    {18, true, OpenTalentPool},
    {19, false, Call<&H::ShowManual>},    // then back to the screen under the manual
    {20, false, Call<&H::PickLoveLine>},  // then back to the screen under the assistant
    {21, true, Call<&H::OpenAgendaScreen>},
    {kEndTurnEntry, false, EndTurn},  // hides the lists itself, after blocking the input
    {23, true, Call<&H::OpenTopTen>},
    {24, true, Call<&H::OpenWelcomeScreen>},
    {25, true, Call<&H::OpenAboutScreen>},
};
static_assert(std::size(kEntryTable) == kMenuEntries);

// The steps of a menu-bar entry that the router takes.
void RouteToEntry(int n) {
    Hooks.CloseFilmVault();
    // The manual and the assistant open over the screen; any other entry leaves it. The screen
    // under them keeps its lists, panels and selection for when they close.
    const bool over = n == 19 || n == 20;
    if (!over) VaultFilmShown = false;
    // A pop-up goes with the screen it was opened over, its choice not taken (a press on its
    // panel gives a running game's menu bar its input back while it stands).
    if (!over) ClosePopUpLeftOpen();
    StopTimedWait();
    if (CurScreen == 5) ApplyPlayerStyleToPanel();
    DrawMenuBar();
    if (!over) Run(Hooks.ResetMainScreenSelection);
    PrevScreen = CurScreen;
    CurScreen = static_cast<std::int16_t>(n);
    DrawScreenMenuBar();
    const MenuEntryRow& row = kEntryTable[n];
    if (row.hidesLists) HideScreenLists();
    row.action();
    if (over) {
        // The manual and the assistant open over the screen, which stays current.
        DrawMenuBar();
        CurScreen = PrevScreen;
        if (PrevScreen > 0) DrawScreenMenuBar();
    }
}

}  // namespace

bool InputAllowed() {
    return !TurnInProgress && WaitActive != -1;
}

void StopTimedWait() {
    if (WaitActive != -1) return;
    WaitActive = 0;
    StopSound();
    TimerTick = -1;
}

void MenuBarPress(int n) {
    // While a turn ends no entry is taken, whatever a step of that turn (a bid pop-up, a
    // premiere, the award ceremony) left in the menu bar's gate: an entry taken then, a second
    // End Turn above all, would run inside the turn before its start was done.
    if (MenuBarBlocked()) {
        Beep();
        return;
    }
    if (qvChangeList.Visible) HideChangeList();
    if (n != 19) {
        std::int16_t cancel = 0;
        Hooks.GuardMenuAction(cancel);
        if (cancel != 0) return;
    }
    if (n < 0 || n >= kMenuEntries || MenuItems(n).Enabled == 0) {
        Beep();
        return;
    }
    RouteMenuBarEntry(n);
}

void OpenMenuBarIfAGameRuns() {
    CurGame.MenuBarReady = CurGame.GameRunning.isSet();
}

void MenuBarMouseDown(int n) {
    gPressedEntry = -1;
    if (MenuBarBlocked()) {
        // A page the month waits on (the ceremony's opening) says how to go on; else the bell.
        if (!SayHowToAnswer()) Beep();
        return;
    }
    if (n == kEndTurnEntry && EndTurnWaits()) {
        Beep();
        return;
    }
    gPressedEntry = n;
}

bool EndTurnWaits() {
    if (!gTurnShown.unseen) return false;
    const long long shownFor = MonotonicMs() - gTurnShown.at;
    // A clock set back (a test's fixed clock) leaves nothing to time the wait by.
    if (shownFor < 0 || shownFor >= kTurnShownWaitMs) gTurnShown.unseen = false;
    return gTurnShown.unseen;
}

void NoteInputBesideEndTurn() {
    gTurnShown.unseen = false;
}

void MenuBarMouseUp(int n) {
    const bool pressed = gPressedEntry == n;
    gPressedEntry = -1;
    if (pressed) MenuBarPress(n);
}

void RouteMenuBarEntry(int n) {
    if (n < 0 || n >= kMenuEntries) return;
    if (n == CurScreen) {
        Beep();
        return;
    }
    // End Turn takes the input before the first yield on its way (the menu bar's redraw lets the
    // window system run): a key or click handled there came after the click and must not act in
    // the turn that ends (F3 struck right after End Turn granted the person who ended his turn).
    const bool endsTurn = n == kEndTurnEntry;
    if (endsTurn) CloseInputForTurn();
    try {
        RouteToEntry(n);
    } catch (...) {
        if (endsTurn) OpenInputAfterTurn();
        throw;
    }
}

void ResetMenuRouter() {
    TurnInProgress = false;
    gPressedEntry = -1;
    gTurnShown = {};
}

}  // namespace velmora
