// The routers' reset.
#include "ui/router_state.h"

#include "ui/click_router.h"
#include "ui/menu_router.h"
#include "ui/project_list_input.h"
#include "ui/project_list_state.h"
#include "ui/screen_modes.h"
#include "ui/tab_router.h"
#include "ui/window_chrome.h"

namespace velmora {

// Resets the scroll bar and the list state together, so plVS.Value and ListScroll.ScrollPos both
// return to 1, and points RouteSubMenuChoice back at RouteSubMenuChoiceTable.
void ResetRouterState() {
    ResetScreenModes();
    ResetClickRouter();
    ResetMenuRouter();
    ResetProjectListInput();
    ResetProjectListState();
    RouteSubMenuChoice = RouteSubMenuChoiceTable;
}

}  // namespace velmora
