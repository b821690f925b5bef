// The routers behind the main window's labels (Qt).
#include "app/router_wiring.h"

#include "app/form1.h"
#include "ui/menu_router.h"
#include "ui/tab_router.h"
#include "ui/window_chrome.h"

namespace velmora {

void InstallRouters() {
    RouteSubMenuChoice = RouteSubMenuChoiceTable;
    if (Form1* form = MainForm()) {
        form->MenuBarLabelPressed = [](int entry) { MenuBarMouseDown(entry); };
        form->MenuBarLabelClicked = [](int entry) { MenuBarMouseUp(entry); };
        // The window reports only the release of a tab label: it counts as a press and a
        // release at the same point.
        form->SubMenuLabelClicked = [](int tab) {
            TabLabelPress(tab, 0, 0);
            TabLabelRelease(tab, 0, 0);
        };
    }
}

}  // namespace velmora
