// The tab router and its page table.
#include "ui/tab_router.h"

#include <string>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/click_router.h"
#include "ui/menu_router.h"
#include "ui/popup_input.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

// The label-button press: where the pointer was and where the label stood.
struct LabelPress {
    int index = -1;
    int cursorX = 0;
    int cursorY = 0;
    int hoverLeft = 0;
    int hoverTop = 0;
    int hoverWidth = 0;
};
LabelPress gPress;

using H = HookTable;
template <ScreenAction H::*Slot>
void Call() {
    Run(Hooks.*Slot);
}

// Every tab of the project-sheet screens first closes what the last tab left open.
void LeaveSheetTab() {
    if (PictureBox* mb4 = Panel(4); mb4 && mb4->Visible()) HidePanel4();
    if (Hooks.ClearProjectPanelUp) Hooks.ClearProjectPanelUp();
    DevSheetChanged = 0;
    Run(Hooks.CutEndCreditLines);
}

// A project-sheet tab that closes the calendar and opens its page.
template <ScreenAction H::*Slot>
void SheetPage() {
    LeaveSheetTab();
    CalendarUp = 0;
    Run(Hooks.*Slot);
}

void CastingPage() {
    LeaveSheetTab();
    CalendarUp = 0;
    if (CurPlayer >= 1 && CurPlayer <= 10) {
        const PlayerRec& p = Players[CurPlayer];
        if (p.TalentsDiscovered == p.DiscoveryAllowance && CurGame.OptValue60 > 0)
            Hooks.ShowAsstHelp(501);
    }
    ActionCode = 1;  // the options' return code
    if (CurScreen == 8)
        Run(Hooks.DrawDeptHeadOptions);
    else
        Run(Hooks.OpenCastingScreen);
}

void ReleasePage() {
    LeaveSheetTab();
    if (CalendarUp == -1)
        Run(Hooks.OpenReleaseCalendar);
    else
        Run(Hooks.DrawReleaseDisplay);
}

// A project whose pre-production has started can no longer go into turnaround: its tab 8 only
// asks the assistant whether to abandon it, over the page shown. Kept, the project stays on
// that page, with its panels and its tab marked as before; abandoned, it leaves the sheet.
void AbandonOnlyPage() {
    Run(Hooks.OpenTurnaroundScreen);
    if (CurProject.PreProductionStarted == Flag::True) {
        KeepShownPage();
        return;
    }
    LeaveSheetTab();
    CalendarUp = 0;
}

void OfferPage() {
    if (CurScreen == 3 && CurProject.PreProductionStarted == Flag::True) {
        AbandonOnlyPage();
        return;
    }
    LeaveSheetTab();
    CalendarUp = 0;
    switch (CurScreen) {
        case 3:
            Run(Hooks.OpenTurnaroundScreen);
            break;
        case -700:
            Run(Hooks.BuildBidScreen);
            break;
        case 121:
            Run(Hooks.AskPitchPurchase);
            break;
        case 123:
            Run(Hooks.AskPackagePurchase);
            break;
        default:
            break;  // the department heads have no page 8
    }
}

void FinancialStatementPage() {
    ActionCode = CurGame.YearsPlayed + 1;
    Run(Hooks.DrawFinancialStatement);
}

void HousePage() {
    Run(Hooks.SetNewHouseDefaults);
    Run(Hooks.DrawHouseScreen);
}

void ArtGalleryPage() {
    ScratchInt = 0;  // no work selected yet: the gallery shows work 1
    UserChoice = 1;
    Run(Hooks.DrawArtGallery);
}

// A vault tab shows the sort label first.
template <ScreenAction H::*Slot>
void VaultPage() {
    SrcSortByLabel.Visible = true;
    Run(Hooks.*Slot);
}

void VaultReleaseSummaryPage() {
    SrcSortByLabel.Visible = true;
    SummaryFromVault = -1;
    Run(Hooks.ShowReleaseSummary);
}

#define ONE(s) {s}, 1
#define SHEETS {3, 8, 121, 123, -700}, 5
constexpr int kAny = kAnyPage;

const ScreenRoute kTabRoutes[] = {
    // screens  tab   page
    {ONE(0), kAny, Call<&H::FileMenuClick>},
    {ONE(1), 1, Call<&H::ShowMainMenuPanel>},
    {ONE(1), 2, Call<&H::DrawGameOptionsPanel>},
    {ONE(1), 3, Call<&H::DrawAdvancedOptionsPanel>},
    {ONE(1), 4, Call<&H::DrawAdvancedGameOptions>},
    {ONE(1), 5, Call<&H::StartOrResumeGame>},
    {ONE(1), 7, AskQuit},
    {SHEETS, 1, SheetPage<&H::DrawCostToDatePage>},
    {SHEETS, 2, SheetPage<&H::RefreshProjectSummary>},
    {SHEETS, 3, SheetPage<&H::OpenDevelopmentSheet>},
    {SHEETS, 4, SheetPage<&H::OpenProductionSheet>},
    {SHEETS, 5, CastingPage},
    {SHEETS, 6, SheetPage<&H::RedrawMarketingScreen>},
    {SHEETS, 7, ReleasePage},
    {SHEETS, 8, OfferPage},
    {ONE(7), 2, FinancialStatementPage},
    {ONE(7), 3, Call<&H::DrawStudioCashReport>},
    {ONE(7), 4, Call<&H::DrawBoxOfficeReport>},
    {ONE(7), 5, Call<&H::ShowPersonalAssetsReport>},
    {ONE(7), 6, Call<&H::OpenStudioComparison>},
    {ONE(15), 1, HousePage},
    {ONE(15), 2, Call<&H::DrawShipScreen>},
    {ONE(15), 3, Call<&H::DrawAircraftScreen>},
    {ONE(15), 4, ArtGalleryPage},
    {ONE(17), 1, VaultPage<&H::RefreshProjectSummary>},
    {ONE(17), 2, VaultPage<&H::OpenDevelopmentSheet>},
    {ONE(17), 3, VaultPage<&H::OpenProductionSheet>},
    {ONE(17), 4, VaultPage<&H::OpenCastingScreen>},
    {ONE(17), 5, VaultPage<&H::RedrawMarketingScreen>},
    {ONE(17), 6, VaultPage<&H::DrawReleaseDisplay>},
    {ONE(17), 7, VaultPage<&H::OpenRevenueBreakdown>},
    {ONE(17), 8, VaultPage<&H::DrawStudioAwards>},
    {ONE(17), 9, VaultReleaseSummaryPage},
    {ONE(17), 10, VaultPage<&H::DrawSequelPage>},
};

#undef ONE
#undef SHEETS

void (*FindRoute(int screen, int page))() {
    void (*any)() = nullptr;
    for (const ScreenRoute& r : kTabRoutes) {
        bool covers = false;
        for (int k = 0; k < r.screenCount; ++k) covers = covers || r.screens[k] == screen;
        if (!covers) continue;
        if (r.page == page) return r.handler;
        if (r.page == kAnyPage && !any) any = r.handler;
    }
    return any;
}

bool IsOfferScreen(int screen) {
    return screen == -700 || screen == 121 || screen == 123;
}

}  // namespace

void TabLabelPress(int i, int screenX, int screenY) {
    WindowLabel& label = SubMenuText(i);
    gPress = {i, screenX, screenY, label.Left, label.Top, label.Width};
    label.Left += 3;
    label.Top += 3;
}

void TabLabelRelease(int i, int screenX, int screenY) {
    if (gPress.index != i) return;  // no press on this label
    WindowLabel& label = SubMenuText(i);
    label.Left = gPress.hoverLeft;
    label.Top = gPress.hoverTop;
    gPress.index = -1;
    const bool inside = gPress.cursorX <= screenX &&
                        screenX <= gPress.cursorX + gPress.hoverWidth &&
                        gPress.cursorY <= screenY && screenY < gPress.cursorY + 22;
    if (!inside) return;
    if (CurScreen == 3) {
        std::int16_t cancel = 0;
        Hooks.GuardMenuAction(cancel);
        if (cancel != 0) return;
        if (CurPage == 7 && qvChangeList.Visible) HideChangeList();
    }
    // The offer screens come up during the turn and need their tabs; the main menu always
    // takes its tabs.
    const bool taken = CurScreen == 1 || WorkText == "Breakdown" || CurGame.MenuBarReady != 0 ||
                       IsOfferScreen(CurScreen);
    if (!taken) {
        Beep();
        return;
    }
    // A pop-up belongs to the page it was opened over: it goes with that page, its choice not
    // taken, so no pick of it lands on the page the tab opens.
    ClosePopUpLeftOpen();
    SelectSubMenuItem(i);
}

void RouteSubMenuChoiceTable() {
    Run(Hooks.ResetMainScreenSelection);
    CreditsPageCode = 0;
    if (WorkText == "Breakdown") {
        UserChoice = 1;  // the revenue breakdown was waiting for a tab
        return;
    }
    StopTimedWait();
    if (void (*page)() = FindRoute(CurScreen, CurPage)) page();
}

bool AskQuitVelmora() {
    // Play that would be lost is named, as the quit to the main menu and the window's close do.
    const std::string lost = Hooks.PlayLostByLeaving();
    const std::string question = lost.empty()
                                     ? std::string("Are you sure you want to quit Velmora?")
                                     : "Exit Velmora without saving?\r\n\r\n" + lost;
    return MsgBox(question, MbQuestion + MbYesNo + MbDefaultButton2, AppTitle) == AnsYes;
}

void AskQuit() {
    if (AskQuitVelmora()) CloseAllAndExit();
    SelectSubMenuItem(1);
}

}  // namespace velmora
