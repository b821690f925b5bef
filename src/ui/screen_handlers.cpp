// The router slots in use, their defaults, and the screens' mode flags.
#include "ui/screen_handlers.h"

#include "app/main_menu_actions.h"
#include "setup/main_menu.h"
#include "turn/agenda_screen.h"
#include "ui/popup_panel.h"

namespace velmora {

ScreenHandlerSet ScreenHandlers;
std::int16_t CalendarUp = 0;
Array1<std::int16_t, 10> InNegotiation;
std::int16_t InDiscover = 0;
std::int16_t CreditsPageCode = 0;
std::int16_t SummaryFromVault = 0;
std::int16_t StatusTalentId = 0;
std::int16_t ImagePickMode = 0;
std::int16_t ManualUp = 0;
bool BusyPointer = false;

ScreenHandlerSet DefaultScreenHandlers() {
    // A subsystem that is built fills its slots here.
    ScreenHandlerSet h;
    h.MainMenuPanelClick = MainMenuPanelClick;
    h.StartOrResumeGame = StartOrResumeGame;
    h.BuildPopUpPanel = BuildPopUpPanel;
    FillMainMenuSlots(h);
    FillAgendaSlots(h);
    return h;
}

namespace {

const bool gInstalled = [] {
    ScreenHandlers = DefaultScreenHandlers();
    return true;
}();

}  // namespace

void ResetScreenHandlers() {
    ScreenHandlers = DefaultScreenHandlers();
    CalendarUp = 0;
    for (int k = 1; k <= 10; ++k) InNegotiation[k] = 0;
    InDiscover = 0;
    CreditsPageCode = 0;
    SummaryFromVault = 0;
    StatusTalentId = 0;
    ImagePickMode = 0;
    ManualUp = 0;
    BusyPointer = false;
}

}  // namespace velmora
