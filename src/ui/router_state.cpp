// The routers' reset.
#include "ui/router_state.h"

#include "app/window_chrome.h"
#include "assistant/assistant_help.h"
#include "production/project_list_state.h"
#include "records/film_vault_file.h"
#include "ui/click_router.h"
#include "ui/menu_router.h"
#include "ui/project_list_input.h"
#include "ui/screen_handlers.h"
#include "ui/tab_router.h"

namespace velmora {

void ResetRouterState() {
    ResetScreenHandlers();
    ResetClickRouter();
    ResetMenuRouter();
    ResetProjectListInput();
    ResetProjectListState();
    ResetFilmVaultFileState();
    ResetAssistantHelp();
    RouteSubMenuChoice = RouteSubMenuChoiceTable;
}

}  // namespace velmora
