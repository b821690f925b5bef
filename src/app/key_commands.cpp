// Key commands of the main window.
#include "app/key_commands.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "assistant/assistant_form.h"
#include "assistant/assistant_help.h"
#include "assistant/assistant_window.h"
#include "casting/casting_filters.h"
#include "casting/discover.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "finance/bank.h"
#include "finance/ledger.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "schedules/work_schedules.h"
#include "sources/own_idea_sheet.h"
#include "turn/game_over.h"
#include "ui/menu_router.h"
#include "ui/player_style.h"
#include "ui/player_wait.h"
#include "ui/popup_panel.h"
#include "ui/popup_texts.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/window_chrome.h"

namespace velmora {

KeyCommandServices KeyHost;

namespace {

KeyCommandServices DefaultServices() {
    KeyCommandServices s;
    s.InputAllowed = [] { return InputAllowed(); };
    s.ShowWorkSchedules = [] {
        if (ShowWorkForm) ShowWorkForm();
    };
    s.PostLedgerEntry = [](int category, Money amount) { PostLedgerEntry(category, amount); };
    s.ShowPlayerCash = ShowPlayerCash;
    s.ReEnableMainPanels = ReEnableMainPanels;
    s.DrawProductionSchedule = [] { Run(Hooks.DrawProductionSchedule); };
    s.DrawProductionSheet = [] { RunOwnerStep(OwnerStep::DrawProductionSheet); };
    s.DrawDevelopmentSheet = [] { RunOwnerStep(OwnerStep::DrawDevelopmentSheet); };
    s.OpenCastingScreen = [] { Run(Hooks.OpenCastingScreen); };
    s.DeveloperKey = [](int) {};
    return s;
}

const bool gInstalled = [] {
    KeyHost = DefaultServices();
    return true;
}();

bool Mb(int n) {
    return WindowBoxes().mb[static_cast<std::size_t>(n)].Visible();
}

void FreeMoney() {
    if (CurGame.Difficulty >= 4) {
        MsgBox("Sorry. No free money for you.", MbCritical, AppTitle);
        return;
    }
    PlayerRec& p = Players[CurPlayer];
    const Money grant(1000000000LL);
    if (p.StudioCash < Money(5000000000LL)) {
        p.StartingStudioCash += grant;
        KeyHost.PostLedgerEntry(48, grant);
        KeyHost.ShowPlayerCash();
        // The bank page on screen shows the studio's cash among its lines: it shows the grant.
        if (CurScreen == kBankScreen && !Mb(1) && !Mb(2)) RunOwnerStep(OwnerStep::DrawBankScreen);
    } else {
        MsgBox("Don't get greedy.", MbCritical, AppTitle);
    }
}

// The pressed look of the pop-up's close mark.
void PressPopUpCloseMark() {
    PictureBox& pop = WindowBoxes().PopBack;
    const int a = pop.Width() - 37;
    pop.Line(a, 16, a, 3, FrameDarkColor);
    pop.Line(a, 3, a + 13, 3, FrameDarkColor);
    pop.Line(a + 13, 3, a + 13, 16, FrameLightColor);
    pop.Line(a + 13, 16, a, 16, FrameLightColor);
}

void ClosePopUpChoice() {
    HidePopUpBox();
    PopUpValue = 0;
    PopUpKind = 0;
}

void EscapeFromPopUp() {
    OpenMenuBarIfAGameRuns();
    if (WindowBoxes().ProjList.Visible() && !Mb(3)) CurGame.ListReady = Flag::True;
    PressPopUpCloseMark();
    ClosePopUpChoice();
    DrawScreenItems();
    if (CurScreen == 24) Hooks.DrawWelcomeButtons();
    if (CurScreen == 104 || CurScreen == 107) Hooks.ShowSourceDBRecord();
    if (Hooks.ProjectPanelUp() || (CurScreen == 3 && CurPage == 5)) {
        Hooks.LoadTalentPicture();
        if (!Hooks.InCasting() && !(InNegotiation[1] == -1)) Hooks.ShowTalList();
    }
    if (CurScreen == 18) {
        DrawScreenItems();
        if (Hooks.ProjectPanelUp()) Hooks.LoadTalentPicture();
        if ((InNegotiation[1] == -1)) {
            SpriteX = 5;
            SpriteY = 115;
            SpriteW = SpriteH = ToInt16(WindowBoxes().mb[0].Height());
            Hooks.LoadAgentPicture();
        }
        Hooks.ShowTalList();
        Hooks.SetTalListEnabled(true);
    }
    if (CurScreen == 16) Hooks.DrawAwardIconGrid();
}

void EscapeFromPanel1() {
    const bool ownIdeaSheet = OwnIdeaSheetUp();
    HidePopUpPanel1();
    if (GameOverNewsDone == -1) {
        GameOverNewsDone = 0;
        RestoreScreenItems();
        ActivePanel = 0;
        KeyHost.ReEnableMainPanels();
        return;
    }
    if (CurScreen == 101) return;
    // The own-idea sheet holds no project till its Yes or No: Escape leaves it as its Close
    // does, the development sheet back under the price label.
    if (ownIdeaSheet) {
        CloseOwnIdeaSheet();
        return;
    }
    // Escape leaves the panel for the casting screen on the current role. Only the Discover
    // New Talent and negotiation panels hold a sequel lock of that role to let go; another
    // panel (the wealth map's offer) leaves the project's casting as it stands, and with no
    // project of the studio in hand (a source only looked at on Story Sources, or none) it
    // only closes: there is no cast to show.
    // Leaving Discover New Talent gives back the lock the screen opened with, as its Cancel
    // does: nothing was designed, so nothing of the role changes.
    const bool discovering = InDiscover == -1;
    const bool castingPanel = discovering || (InNegotiation[1] == -1);
    const bool projectInHand = CurProject.ProjectIdx >= 1 && CurProject.ProjectIdx <= kProjectSlots;
    const int role = CurRole;
    EnableSourceControls();
    RestoreScreenItems();
    ActivePanel = 0;
    DrawScreenItems();
    SrcAmtLabel.ForeColor = MainTextColor();  // the player's own label colour again
    if (castingPanel && role >= 1 && role <= kRoles)
        CurProject.RoleDiscovered[role] = discovering ? DiscoverSavedSequelLock : 0;
    HidePopUpPanel1();
    InDiscover = 0;
    ActivePanel = 0;
    if (!castingPanel && !projectInHand) return;
    ActionCode = role;
    KeyHost.OpenCastingScreen();
}

void EscapeFromPanel2() {
    HidePanel2();
    ActivePanel = 0;
    CurGame.MenuBarReady = Flag::True;
    CurGame.ListReady = Flag::True;
    CurGame.SchedulePageFlag = Flag::True;
    RestoreScreenItems();
    if (CurPage == 3) KeyHost.DrawDevelopmentSheet();
    if (CurPage == 4) KeyHost.DrawProductionSheet();
}

}  // namespace

bool EscapeLadder() {
    if (CurScreen == 118) {
        if (!PopBackVisible()) CurItem = 91;
        Beep();
        return false;
    }
    if (CurScreen == 117) {
        HidePopUpBox();
        KeyHost.DrawProductionSchedule();
    } else if (PopBackVisible() && (CurScreen == 105 || CurScreen == 12)) {
        ClosePopUpChoice();
        CurGame.MenuBarReady = Flag::True;
        if (CurScreen == 105)
            Hooks.DrawProductionDealScreen();
        else
            Hooks.DrawStudioBungalows();
    } else if (PopBackVisible()) {
        EscapeFromPopUp();
    } else if (Mb(1)) {
        EscapeFromPanel1();
    } else if (Mb(2)) {
        EscapeFromPanel2();
    } else {
        return false;
    }
    return true;
}

bool DeveloperModeOn() {
    return DeveloperDataFolder();
}

bool HandleMainKeys(int keyCode) {
    EscapePressed = 0;
    if (AsstModal == -1 || !KeyHost.InputAllowed()) {
        // A command key, Enter or Space refused while a page of the month waits for the player
        // says how that page goes on; any other key refused gets the bell alone.
        const bool command = keyCode == KeyEscape || keyCode == KeyReturn ||
                             keyCode == KeySpace || (keyCode >= KeyF1 && keyCode <= KeyF3);
        if (!(command && AsstModal != -1 && SayHowToAnswer())) Beep();
        return false;
    }
    const bool running = CurGame.GameRunning == -1;
    switch (keyCode) {
        case KeyF3:
            if (running) FreeMoney();
            return running;
        case KeyEscape:
            EscapePressed = -1;
            if (EscapeLadder()) return true;
            // The assistant's page says Escape closes it: so it does when the main window has
            // the keys (a click there took them from the page).
            if (AsstForm.Visible && !AsstForm.Modal) {
                AsstFormKeyUp(KeyEscape);
                return !AsstForm.Visible;
            }
            return false;
        case KeyF1:
            MsgBox(
                "F1 - For Context Help select book icon beside each line.\r\n"
                "F2 - Talent Work Schedules\r\n",
                MbOkOnly, AppTitle);
            return true;
        case KeyF2:
            if (running)
                KeyHost.ShowWorkSchedules();
            else
                MsgBox("Must be playing a game to access the Talent Work Schedules.", MbOkOnly,
                       AppTitle);
            return true;
        case KeyF4:
        case KeyF6:
        case KeyF7:
        case KeyF8:
        case KeyF9:
        case KeyF11:
            if (!DeveloperModeOn()) return false;
            KeyHost.DeveloperKey(keyCode);
            return true;
        default:
            return false;
    }
}

void ResetKeyCommands() {
    AsstModal = 0;
    KeyHost = DefaultServices();
}

}  // namespace velmora
