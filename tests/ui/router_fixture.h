// The routers' test fixture: every slot of the handler set records its name when it runs, the
// main window's boxes and labels are laid out, and the input is open.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../app/main_window_fixture.h"
#include "gfx/menu_bar.h"
#include "ui/main_window_layout.h"
#include "turn/turn_phases.h"
#include "ui/screen_handlers.h"

namespace velmora::test {

// Every action slot with its name.
inline const std::vector<std::pair<const char*, ScreenAction ScreenHandlerSet::*>>& ActionSlots() {
    static const std::vector<std::pair<const char*, ScreenAction ScreenHandlerSet::*>> all = {
        {"MainMenuPanelClick", &ScreenHandlerSet::MainMenuPanelClick},
        {"GameOptionsClick", &ScreenHandlerSet::GameOptionsClick},
        {"AdvancedOptionsClick", &ScreenHandlerSet::AdvancedOptionsClick},
        {"AdvancedGameOptionsClick", &ScreenHandlerSet::AdvancedGameOptionsClick},
        {"CostToDateClick", &ScreenHandlerSet::CostToDateClick},
        {"ProjectSummaryClick", &ScreenHandlerSet::ProjectSummaryClick},
        {"DevelopmentSheetClick", &ScreenHandlerSet::DevelopmentSheetClick},
        {"ProductionSheetClick", &ScreenHandlerSet::ProductionSheetClick},
        {"DeptHeadOptionsClick", &ScreenHandlerSet::DeptHeadOptionsClick},
        {"CastingScreenClick", &ScreenHandlerSet::CastingScreenClick},
        {"DiscoverTalentClick", &ScreenHandlerSet::DiscoverTalentClick},
        {"AgentNegotiationClick", &ScreenHandlerSet::AgentNegotiationClick},
        {"MarketingScreenClick", &ScreenHandlerSet::MarketingScreenClick},
        {"ReleaseCalendarClick", &ScreenHandlerSet::ReleaseCalendarClick},
        {"ReleaseDisplayClick", &ScreenHandlerSet::ReleaseDisplayClick},
        {"CreditsDesignerClick", &ScreenHandlerSet::CreditsDesignerClick},
        {"BidScreenClick", &ScreenHandlerSet::BidScreenClick},
        {"ReadPitchAnswer", &ScreenHandlerSet::ReadPitchAnswer},
        {"ReadPackageAnswer", &ScreenHandlerSet::ReadPackageAnswer},
        {"TurnaroundScreenClick", &ScreenHandlerSet::TurnaroundScreenClick},
        {"OwnIdeaSheetClick", &ScreenHandlerSet::OwnIdeaSheetClick},
        {"ReportsMenuClick", &ScreenHandlerSet::ReportsMenuClick},
        {"BoxOfficeReportClick", &ScreenHandlerSet::BoxOfficeReportClick},
        {"ReportsScreenClick", &ScreenHandlerSet::ReportsScreenClick},
        {"StudioComparisonClick", &ScreenHandlerSet::StudioComparisonClick},
        {"BankScreenClick", &ScreenHandlerSet::BankScreenClick},
        {"StudioBungalowsClick", &ScreenHandlerSet::StudioBungalowsClick},
        {"HallOfFameClick", &ScreenHandlerSet::HallOfFameClick},
        {"HouseScreenAction", &ScreenHandlerSet::HouseScreenAction},
        {"BuyOrSellShip", &ScreenHandlerSet::BuyOrSellShip},
        {"BuyOrSellAircraft", &ScreenHandlerSet::BuyOrSellAircraft},
        {"ArtGalleryAction", &ScreenHandlerSet::ArtGalleryAction},
        {"AwardHistoryClick", &ScreenHandlerSet::AwardHistoryClick},
        {"SequelPageClick", &ScreenHandlerSet::SequelPageClick},
        {"TalentPoolClick", &ScreenHandlerSet::TalentPoolClick},
        {"TopTenClick", &ScreenHandlerSet::TopTenClick},
        {"WelcomeScreenClick", &ScreenHandlerSet::WelcomeScreenClick},
        {"AwardConsiderationClick", &ScreenHandlerSet::AwardConsiderationClick},
        {"AgendaScreenClick", &ScreenHandlerSet::AgendaScreenClick},
        {"ChangeScreenClick", &ScreenHandlerSet::ChangeScreenClick},
        {"TalentDBEditorClick", &ScreenHandlerSet::TalentDBEditorClick},
        {"SourceDBEditorClick", &ScreenHandlerSet::SourceDBEditorClick},
        {"ProductionDealClick", &ScreenHandlerSet::ProductionDealClick},
        {"GameOverScreenClick", &ScreenHandlerSet::GameOverScreenClick},
        {"AwardNominationsClick", &ScreenHandlerSet::AwardNominationsClick},
        {"AwardCeremonyClick", &ScreenHandlerSet::AwardCeremonyClick},
        {"ReleaseSummaryClick", &ScreenHandlerSet::ReleaseSummaryClick},
        {"ProductionScheduleClick", &ScreenHandlerSet::ProductionScheduleClick},
        {"TestScreenPageClick", &ScreenHandlerSet::TestScreenPageClick},
        {"ShowFileSubMenu", &ScreenHandlerSet::ShowFileSubMenu},
        {"ShowMainMenuItems", &ScreenHandlerSet::ShowMainMenuItems},
        {"DeclareGameOver", &ScreenHandlerSet::DeclareGameOver},
        {"RefreshProjectList", &ScreenHandlerSet::RefreshProjectList},
        {"ShowSourceBackground", &ScreenHandlerSet::ShowSourceBackground},
        {"OpenReports", &ScreenHandlerSet::OpenReports},
        {"StartDeptHeadOptions", &ScreenHandlerSet::StartDeptHeadOptions},
        {"OpenReleaseCalendar", &ScreenHandlerSet::OpenReleaseCalendar},
        {"OpenBankScreen", &ScreenHandlerSet::OpenBankScreen},
        {"OpenDailyFlixPaper", &ScreenHandlerSet::OpenDailyFlixPaper},
        {"DrawStudioBungalows", &ScreenHandlerSet::DrawStudioBungalows},
        {"DrawStandingsPanel", &ScreenHandlerSet::DrawStandingsPanel},
        {"OpenHallOfFame", &ScreenHandlerSet::OpenHallOfFame},
        {"OpenFreewayMap", &ScreenHandlerSet::OpenFreewayMap},
        {"OpenAwardHistory", &ScreenHandlerSet::OpenAwardHistory},
        {"OpenVaultScreen", &ScreenHandlerSet::OpenVaultScreen},
        {"StartTalentPool", &ScreenHandlerSet::StartTalentPool},
        {"ShowManual", &ScreenHandlerSet::ShowManual},
        {"PickLoveLine", &ScreenHandlerSet::PickLoveLine},
        {"OpenAgendaScreen", &ScreenHandlerSet::OpenAgendaScreen},
        {"OpenTopTen", &ScreenHandlerSet::OpenTopTen},
        {"OpenWelcomeScreen", &ScreenHandlerSet::OpenWelcomeScreen},
        {"OpenAboutScreen", &ScreenHandlerSet::OpenAboutScreen},
        {"ShowDateLabel", &ScreenHandlerSet::ShowDateLabel},
        {"ResetMainScreenSelection", &ScreenHandlerSet::ResetMainScreenSelection},
        {"FileMenuClick", &ScreenHandlerSet::FileMenuClick},
        {"ShowMainMenuPanel", &ScreenHandlerSet::ShowMainMenuPanel},
        {"DrawGameOptionsPanel", &ScreenHandlerSet::DrawGameOptionsPanel},
        {"DrawAdvancedOptionsPanel", &ScreenHandlerSet::DrawAdvancedOptionsPanel},
        {"DrawAdvancedGameOptions", &ScreenHandlerSet::DrawAdvancedGameOptions},
        {"StartOrResumeGame", &ScreenHandlerSet::StartOrResumeGame},
        {"StartGame", &ScreenHandlerSet::StartGame},
        {"DrawCostToDatePage", &ScreenHandlerSet::DrawCostToDatePage},
        {"RefreshProjectSummary", &ScreenHandlerSet::RefreshProjectSummary},
        {"OpenDevelopmentSheet", &ScreenHandlerSet::OpenDevelopmentSheet},
        {"OpenProductionSheet", &ScreenHandlerSet::OpenProductionSheet},
        {"DrawDeptHeadOptions", &ScreenHandlerSet::DrawDeptHeadOptions},
        {"OpenCastingScreen", &ScreenHandlerSet::OpenCastingScreen},
        {"RedrawMarketingScreen", &ScreenHandlerSet::RedrawMarketingScreen},
        {"DrawReleaseDisplay", &ScreenHandlerSet::DrawReleaseDisplay},
        {"OpenTurnaroundScreen", &ScreenHandlerSet::OpenTurnaroundScreen},
        {"BuildBidScreen", &ScreenHandlerSet::BuildBidScreen},
        {"AskPitchPurchase", &ScreenHandlerSet::AskPitchPurchase},
        {"AskPackagePurchase", &ScreenHandlerSet::AskPackagePurchase},
        {"CutEndCreditLines", &ScreenHandlerSet::CutEndCreditLines},
        {"DrawFinancialStatement", &ScreenHandlerSet::DrawFinancialStatement},
        {"DrawStudioCashReport", &ScreenHandlerSet::DrawStudioCashReport},
        {"DrawBoxOfficeReport", &ScreenHandlerSet::DrawBoxOfficeReport},
        {"ShowPersonalAssetsReport", &ScreenHandlerSet::ShowPersonalAssetsReport},
        {"OpenStudioComparison", &ScreenHandlerSet::OpenStudioComparison},
        {"SetNewHouseDefaults", &ScreenHandlerSet::SetNewHouseDefaults},
        {"DrawHouseScreen", &ScreenHandlerSet::DrawHouseScreen},
        {"DrawShipScreen", &ScreenHandlerSet::DrawShipScreen},
        {"DrawAircraftScreen", &ScreenHandlerSet::DrawAircraftScreen},
        {"DrawArtGallery", &ScreenHandlerSet::DrawArtGallery},
        {"OpenRevenueBreakdown", &ScreenHandlerSet::OpenRevenueBreakdown},
        {"DrawStudioAwards", &ScreenHandlerSet::DrawStudioAwards},
        {"ShowReleaseSummary", &ScreenHandlerSet::ShowReleaseSummary},
        {"DrawSequelPage", &ScreenHandlerSet::DrawSequelPage},
        {"DrawProjectListRows", &ScreenHandlerSet::DrawProjectListRows},
        {"SelectProjectInList", &ScreenHandlerSet::SelectProjectInList},
        {"ShowSaveForm", &ScreenHandlerSet::ShowSaveForm},
        {"ShowLoveForm", &ScreenHandlerSet::ShowLoveForm},
        {"ShowHistoryForm", &ScreenHandlerSet::ShowHistoryForm},
        {"ShowSourceBGForm", &ScreenHandlerSet::ShowSourceBGForm},
        {"ShowPathForm", &ScreenHandlerSet::ShowPathForm},
        {"UnloadManual", &ScreenHandlerSet::UnloadManual},
        {"OpenImageManager", &ScreenHandlerSet::OpenImageManager},
        {"OpenChangeScreen", &ScreenHandlerSet::OpenChangeScreen},
        {"OpenTalentDBEditor", &ScreenHandlerSet::OpenTalentDBEditor},
        {"OpenSourceDBEditor", &ScreenHandlerSet::OpenSourceDBEditor},
        {"HideAssistantWindow", &ScreenHandlerSet::HideAssistantWindow},
        {"BuildPopUpPanel", &ScreenHandlerSet::BuildPopUpPanel},
        {"SetMenuBarEntry3Flag", &ScreenHandlerSet::SetMenuBarEntry3Flag},
    };
    return all;
}

struct RouterFixture : MainWindowFixture {
    std::vector<std::string> calls;  // the slots run, in order

    void SetUp() override {
        MainWindowFixture::SetUp();
        OpenMainWindowDict();
        LayoutMainWindow();
        LoadMenuLabels();
        for (const auto& [name, slot] : ActionSlots()) {
            std::string n = name;
            ScreenHandlers.*slot = [this, n] { calls.push_back(n); };
        }
        ScreenHandlers.ShowScreenSizeBoxes = [this](bool on) {
            calls.push_back(on ? "ShowScreenSizeBoxes" : "HideScreenSizeBoxes");
        };
        CurGame.MenuBarReady = -1;
        CurGame.ListReady = -1;
        for (int n = 0; n < kMenuEntries; ++n) MenuItems(n).Enabled = -1;
        // End Turn in a one-studio game whose month does nothing: the turn comes straight back.
        TurnPhases = TurnPhaseSet{};
        CurGame.NumStudios = 1;
        CurGame.HumanFlags[1] = Flag::True;
        CurGame.TurnIndex = 1;
        CurPlayer = 1;
    }
};

}  // namespace velmora::test
