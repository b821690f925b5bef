// The main menu's wiring into start-up and the pop-up owners.
#include "app/hook_wiring.h"

#include "app/startup_hooks.h"
#include "assistant/manual_window.h"
#include "base/money.h"
#include "setup/main_menu.h"
#include "ui/popup_owner_redraws.h"

namespace velmora {

void InstallMainMenuHandlers() {
    // The tutorial topic chosen on the pop-up opens its page in the manual window.
    PopUpOwners.Run = [previous = PopUpOwners.Run](OwnerStep step, int a, int b, Money amount) {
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
