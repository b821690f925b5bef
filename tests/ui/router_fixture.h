// The routers' test fixture: every slot of the handler set records its name when it runs, the
// main window's boxes and labels are laid out, and the input is open.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../app/main_window_fixture.h"
#include "core/hooks.h"
#include "gfx/menu_bar.h"
#include "ui/main_window_layout.h"
#include "turn/turn_phases.h"
#include "ui/screen_modes.h"

namespace velmora::test {

// Every action slot with its name.
inline const std::vector<std::pair<const char*, ScreenAction HookTable::*>>& ActionSlots() {
    // A function-local static is built on the first call and then shared by every test file that
    // includes this header, because the function is inline. Each entry pairs the text that tests
    // compare against with a pointer to a HookTable member, so the same list works on whichever
    // table the pointer is applied to. The string and the member are written separately and
    // nothing ties them together: a renamed slot needs both changed, and a slot left out of the
    // list gets no recorder from SetUp.
    static const std::vector<std::pair<const char*, ScreenAction HookTable::*>> all = {
        {"MainMenuPanelClick", &HookTable::MainMenuPanelClick},
        {"GameOptionsClick", &HookTable::GameOptionsClick},
        {"AdvancedOptionsClick", &HookTable::AdvancedOptionsClick},
        {"AdvancedGameOptionsClick", &HookTable::AdvancedGameOptionsClick},
        {"CostToDateClick", &HookTable::CostToDateClick},
        {"ProjectSummaryClick", &HookTable::ProjectSummaryClick},
        {"DevelopmentSheetClick", &HookTable::DevelopmentSheetClick},
        {"ProductionSheetClick", &HookTable::ProductionSheetClick},
        {"DeptHeadOptionsClick", &HookTable::DeptHeadOptionsClick},
        {"CastingScreenClick", &HookTable::CastingScreenClick},
        {"DiscoverTalentClick", &HookTable::DiscoverTalentClick},
        {"AgentNegotiationClick", &HookTable::AgentNegotiationClick},
        {"MarketingScreenClick", &HookTable::MarketingScreenClick},
        {"ReleaseCalendarClick", &HookTable::ReleaseCalendarClick},
        {"ReleaseDisplayClick", &HookTable::ReleaseDisplayClick},
        {"CreditsDesignerClick", &HookTable::CreditsDesignerClick},
        {"BidScreenClick", &HookTable::BidScreenClick},
        {"ReadPitchAnswer", &HookTable::ReadPitchAnswer},
        {"ReadPackageAnswer", &HookTable::ReadPackageAnswer},
        {"TurnaroundScreenClick", &HookTable::TurnaroundScreenClick},
        {"OwnIdeaSheetClick", &HookTable::OwnIdeaSheetClick},
        {"ReportsMenuClick", &HookTable::ReportsMenuClick},
        {"BoxOfficeReportClick", &HookTable::BoxOfficeReportClick},
        {"ReportsScreenClick", &HookTable::ReportsScreenClick},
        {"StudioComparisonClick", &HookTable::StudioComparisonClick},
        {"BankScreenClick", &HookTable::BankScreenClick},
        {"StudioBungalowsClick", &HookTable::StudioBungalowsClick},
        {"HallOfFameClick", &HookTable::HallOfFameClick},
        {"HouseScreenAction", &HookTable::HouseScreenAction},
        {"BuyOrSellShip", &HookTable::BuyOrSellShip},
        {"BuyOrSellAircraft", &HookTable::BuyOrSellAircraft},
        {"ArtGalleryAction", &HookTable::ArtGalleryAction},
        {"AwardHistoryClick", &HookTable::AwardHistoryClick},
        {"SequelPageClick", &HookTable::SequelPageClick},
        {"TalentPoolClick", &HookTable::TalentPoolClick},
        {"TopTenClick", &HookTable::TopTenClick},
        {"WelcomeScreenClick", &HookTable::WelcomeScreenClick},
        {"AwardConsiderationClick", &HookTable::AwardConsiderationClick},
        {"AgendaScreenClick", &HookTable::AgendaScreenClick},
        {"ChangeScreenClick", &HookTable::ChangeScreenClick},
        {"TalentDBEditorClick", &HookTable::TalentDBEditorClick},
        {"SourceDBEditorClick", &HookTable::SourceDBEditorClick},
        {"ProductionDealClick", &HookTable::ProductionDealClick},
        {"GameOverScreenClick", &HookTable::GameOverScreenClick},
        {"AwardNominationsClick", &HookTable::AwardNominationsClick},
        {"AwardCeremonyClick", &HookTable::AwardCeremonyClick},
        {"ReleaseSummaryClick", &HookTable::ReleaseSummaryClick},
        {"ProductionScheduleClick", &HookTable::ProductionScheduleClick},
        {"TestScreenPageClick", &HookTable::TestScreenPageClick},
        {"ShowFileSubMenu", &HookTable::ShowFileSubMenu},
        {"ShowMainMenuItems", &HookTable::ShowMainMenuItems},
        {"DeclareGameOver", &HookTable::DeclareGameOver},
        {"RefreshProjectList", &HookTable::RefreshProjectList},
        {"ShowSourceBackground", &HookTable::ShowSourceBackground},
        {"OpenReports", &HookTable::OpenReports},
        {"StartDeptHeadOptions", &HookTable::StartDeptHeadOptions},
        {"OpenReleaseCalendar", &HookTable::OpenReleaseCalendar},
        {"OpenBankScreen", &HookTable::OpenBankScreen},
        {"OpenDailyFlixPaper", &HookTable::OpenDailyFlixPaper},
        {"DrawStudioBungalows", &HookTable::DrawStudioBungalows},
        {"DrawStandingsPanel", &HookTable::DrawStandingsPanel},
        {"OpenHallOfFame", &HookTable::OpenHallOfFame},
        {"OpenFreewayMap", &HookTable::OpenFreewayMap},
        {"OpenAwardHistory", &HookTable::OpenAwardHistory},
        {"OpenVaultScreen", &HookTable::OpenVaultScreen},
        {"StartTalentPool", &HookTable::StartTalentPool},
        {"ShowManual", &HookTable::ShowManual},
        {"PickLoveLine", &HookTable::PickLoveLine},
        {"OpenAgendaScreen", &HookTable::OpenAgendaScreen},
        {"OpenTopTen", &HookTable::OpenTopTen},
        {"OpenWelcomeScreen", &HookTable::OpenWelcomeScreen},
        {"OpenAboutScreen", &HookTable::OpenAboutScreen},
        {"ShowDateLabel", &HookTable::ShowDateLabel},
        {"ResetMainScreenSelection", &HookTable::ResetMainScreenSelection},
        {"FileMenuClick", &HookTable::FileMenuClick},
        {"ShowMainMenuPanel", &HookTable::ShowMainMenuPanel},
        {"DrawGameOptionsPanel", &HookTable::DrawGameOptionsPanel},
        {"DrawAdvancedOptionsPanel", &HookTable::DrawAdvancedOptionsPanel},
        {"DrawAdvancedGameOptions", &HookTable::DrawAdvancedGameOptions},
        {"StartOrResumeGame", &HookTable::StartOrResumeGame},
        {"StartGame", &HookTable::StartGame},
        {"StartGame", &HookTable::StartGame},
        {"DrawCostToDatePage", &HookTable::DrawCostToDatePage},
        {"RefreshProjectSummary", &HookTable::RefreshProjectSummary},
        {"OpenDevelopmentSheet", &HookTable::OpenDevelopmentSheet},
        {"OpenProductionSheet", &HookTable::OpenProductionSheet},
        {"DrawDeptHeadOptions", &HookTable::DrawDeptHeadOptions},
        {"OpenCastingScreen", &HookTable::OpenCastingScreen},
        {"RedrawMarketingScreen", &HookTable::RedrawMarketingScreen},
        {"DrawReleaseDisplay", &HookTable::DrawReleaseDisplay},
        {"OpenTurnaroundScreen", &HookTable::OpenTurnaroundScreen},
        {"BuildBidScreen", &HookTable::BuildBidScreen},
        {"AskPitchPurchase", &HookTable::AskPitchPurchase},
        {"AskPackagePurchase", &HookTable::AskPackagePurchase},
        {"CutEndCreditLines", &HookTable::CutEndCreditLines},
        {"DrawFinancialStatement", &HookTable::DrawFinancialStatement},
        {"DrawStudioCashReport", &HookTable::DrawStudioCashReport},
        {"DrawBoxOfficeReport", &HookTable::DrawBoxOfficeReport},
        {"ShowPersonalAssetsReport", &HookTable::ShowPersonalAssetsReport},
        {"OpenStudioComparison", &HookTable::OpenStudioComparison},
        {"SetNewHouseDefaults", &HookTable::SetNewHouseDefaults},
        {"DrawHouseScreen", &HookTable::DrawHouseScreen},
        {"DrawShipScreen", &HookTable::DrawShipScreen},
        {"DrawAircraftScreen", &HookTable::DrawAircraftScreen},
        {"DrawArtGallery", &HookTable::DrawArtGallery},
        {"OpenRevenueBreakdown", &HookTable::OpenRevenueBreakdown},
        {"DrawStudioAwards", &HookTable::DrawStudioAwards},
        {"ShowReleaseSummary", &HookTable::ShowReleaseSummary},
        {"DrawSequelPage", &HookTable::DrawSequelPage},
        {"DrawProjectListRows", &HookTable::DrawProjectListRows},
        {"SelectProjectInList", &HookTable::SelectProjectInList},
        {"ShowSaveForm", &HookTable::ShowSaveForm},
        {"ShowLoveForm", &HookTable::ShowLoveForm},
        {"ShowHistoryForm", &HookTable::ShowHistoryForm},
        {"ShowSourceBGForm", &HookTable::ShowSourceBGForm},
        {"ShowPathForm", &HookTable::ShowPathForm},
        {"CloseManual", &HookTable::CloseManual},
        {"OpenImageManager", &HookTable::OpenImageManager},
        {"OpenChangeScreen", &HookTable::OpenChangeScreen},
        {"OpenTalentDBEditor", &HookTable::OpenTalentDBEditor},
        {"OpenSourceDBEditor", &HookTable::OpenSourceDBEditor},
        {"HideAssistantWindow", &HookTable::HideAssistantWindow},
        {"BuildPopUpPanel", &HookTable::BuildPopUpPanel},
        {"SetMenuBarEntry3Flag", &HookTable::SetMenuBarEntry3Flag},
    };
    // The reference stays valid until the program ends, so callers may bind to the entries without
    // copying the list.
    return all;
}

// A fixture or test built on this one checks which slots a click reached, not what their handlers
// do: the recorders replace the handlers, so none of a handler's own effects take place. A derived
// fixture that overrides SetUp has to call this one first, as ProjectListInput does, and make its
// own changes afterwards, or they are overwritten here. A test that wants real behaviour behind a
// slot assigns it after SetUp.
struct RouterFixture : MainWindowFixture {
    // Names are only ever appended here, so a test that performs several actions clears the list
    // between them. For example, ProjectListInput clears it before each release: picking a row
    // then leaves DrawProjectListRows followed by SelectProjectInList, while a release at x 1001
    // leaves just BuildPopUpPanel. Comparing the whole vector therefore checks the order and also
    // that no other recorded slot ran.
    std::vector<std::string> calls;  // the slots run, in order

    void SetUp() override {
        // The base set-up and the layout come before the recorders are installed, so a slot that
        // runs during them leaves no name in calls.
        MainWindowFixture::SetUp();
        OpenMainWindowDict();
        LayoutMainWindow();
        LoadMenuLabels();
        // The pointer to member picks the slot in the global Hooks table, so one loop covers all
        // the action slots whatever their number.
        for (const auto& [name, slot] : ActionSlots()) {
            // The name is copied into an ordinary local because C++17 does not let a lambda
            // capture a structured binding.
            std::string n = name;
            // The string is captured by value, so each recorder keeps its own name after the loop
            // variable is gone. The fixture itself is captured by pointer, so a recorder may run
            // only while this fixture object exists.
            Hooks.*slot = [this, n] { calls.push_back(n); };
        }
        // This slot takes a bool, so it does not fit the ScreenAction list and gets its own
        // recorder. The argument is folded into the name: true records ShowScreenSizeBoxes and
        // false records HideScreenSizeBoxes, which is a text for the tests and not a slot in the
        // list above.
        Hooks.ShowScreenSizeBoxes = [this](bool on) {
            calls.push_back(on ? "ShowScreenSizeBoxes" : "HideScreenSizeBoxes");
        };
        CurGame.MenuBarReady = -1;
        // These flags use -1 for yes and 0 for no. With ListReady at 0 the project list refuses
        // releases and scrolling with a beep, so a test of the refusals sets it to 0 after SetUp
        // and back to -1 to go on.
        CurGame.ListReady = -1;
        // Entries are numbered from 0 here. Enabling them comes after LoadMenuLabels so that this
        // value is the one that stands; a test of a disabled entry switches it off afterwards.
        for (int n = 0; n < kMenuEntries; ++n) MenuItems(n).Enabled = -1;
        // End Turn in a one-studio game whose month does nothing: the turn comes straight back.
        TurnPhases = TurnPhaseSet{};
        // The studio count, the human flag, the turn index and the current player have to agree.
        // Studios are numbered from 1, so with a count of 1 they all refer to studio 1; a test
        // that adds studios has to set the flags for the new numbers as well.
        CurGame.NumStudios = 1;
        CurGame.HumanFlags[1] = Flag::True;
        CurGame.TurnIndex = 1;
        CurPlayer = 1;
    }
};

}  // namespace velmora::test
