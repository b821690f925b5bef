// The default entries of the hook table that reach up, and the main menu's wiring.
#include "app/hook_wiring.h"

#include "agenda/agenda_screen.h"
#include "app/main_menu_actions.h"
#include "app/startup_hooks.h"
#include "app/title_logo.h"
#include "app/window_input.h"
#include "assistant/assistant_help.h"
#include "assistant/assistant_window.h"
#include "assistant/manual_window.h"
#include "base/money.h"
#include "core/hooks.h"
#include "credits/end_credits_designer.h"
#include "credits/end_credits_layout.h"
#include "credits/end_credits_player.h"
#include "credits/opening_credits.h"
#include "editors/customise_screen.h"
#include "events/award_screens.h"
#include "images/background_designer.h"
#include "platform/picture_box.h"
#include "projects/project_defaults.h"
#include "records/film_vault_file.h"
#include "records/film_vault_screen.h"
#include "records/reports_screen.h"
#include "setup/main_menu.h"
#include "turn/game_over.h"
#include "turn/turn_engine.h"
#include "ui/file_chooser.h"
#include "ui/popup_panel.h"
#include "ui/progress_form.h"
#include "ui/window_chrome.h"

namespace velmora {

void InstallDefaultHooks() {
    // Ending the program and the progress window.
    Hooks.CloseAllAndExit = [](int status) { CloseAllAndExit(status); };
    Hooks.ShowProgressWindow = ShowProgressWindow;
    Hooks.HideProgressWindow = HideProgressWindow;
    Hooks.RepaintProgressWindow = RepaintProgressWindow;
    // The rules the file code and the routers start.
    Hooks.LoadOpeningCredits = [] {
        AllocOpeningCreditsRecs();
        ReadOpeningCredits();
    };
    Hooks.InitNewProjectRecord = InitNewProjectRecord;
    Hooks.ClearProjectRecord = ClearProjectRecord;
    Hooks.EndGameTurn = EndGameTurn;
    Hooks.GuardMenuAction = GuardMenuAction;
    Hooks.CloseFilmVault = [] {
        if (VaultFileNo > 0) {
            CloseFilmVaultFile();
            VaultCount = 0;
        }
    };
    Hooks.ShowAsstHelp = [](int n) { ShowAsstHelp(n); };
    FillAssistantSlots(Hooks);
    Hooks.ClickSourceListRow = ClickSourceList;
    Hooks.LoadSavedGamePictures = [](int n) { LoadSavedGamePictures(n); };
    // The router slots of the screens.
    Hooks.MainMenuPanelClick = MainMenuPanelClick;
    Hooks.StartOrResumeGame = StartOrResumeGame;
    Hooks.BuildPopUpPanel = BuildPopUpPanel;
    Hooks.ClickTalentList = [](int row, long long itemData) { ClickTalentList(row, itemData); };
    FillMainMenuSlots(Hooks);
    Hooks.ShowBackgroundDesigner = OpenBackgroundDesigner;
    FillCustomiseSlots(Hooks);
    FillAgendaSlots(Hooks);
    FillGameOverSlots(Hooks);
    FillReportsSlots(Hooks);
    FillVaultSlots(Hooks);
    FillAwardSlots(Hooks);
    // The studio logo of the end-credits roll.
    ShowEndCreditsLogo = [] { FadeInStudioLogo(2); };
}

void InstallMainMenuHandlers() {
    // The tutorial topic chosen on the pop-up opens its page in the manual window.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::ShowTutorialPage) {
            ShowTutorialPage();
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
    StartUp().ShowMainMenuItems = ShowMainMenuItems;
    StartUp().ShowMainMenuPanel = ShowMainMenuPanel;
}

}  // namespace velmora
