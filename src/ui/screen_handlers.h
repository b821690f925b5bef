// The entry points of the screens that the menu-bar, tab and click routers hand requests to,
// one named slot each. A subsystem fills its slots (in DefaultScreenHandlers, or by assigning
// them when it starts); a slot still empty does nothing, so a route to a screen that is not
// built yet is silent and safe. Also the mode flags the screens set and the routers read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/fields.h"

namespace velmora {

using ScreenAction = std::function<void()>;

struct ScreenHandlerSet {
    // Click handlers, by the screen that owns them.
    ScreenAction MainMenuPanelClick;  // screen 1, tab 1
    ScreenAction GameOptionsClick;
    ScreenAction AdvancedOptionsClick;
    ScreenAction AdvancedGameOptionsClick;
    ScreenAction CostToDateClick;
    ScreenAction ProjectSummaryClick;
    ScreenAction DevelopmentSheetClick;
    ScreenAction ProductionSheetClick;
    ScreenAction DeptHeadOptionsClick;
    ScreenAction CastingScreenClick;
    ScreenAction DiscoverTalentClick;
    ScreenAction AgentNegotiationClick;
    ScreenAction MarketingScreenClick;
    ScreenAction ReleaseCalendarClick;
    ScreenAction ReleaseDisplayClick;
    ScreenAction CreditsDesignerClick;
    ScreenAction BidScreenClick;
    ScreenAction ReadPitchAnswer;
    ScreenAction ReadPackageAnswer;
    ScreenAction TurnaroundScreenClick;
    ScreenAction OwnIdeaSheetClick;
    ScreenAction ReportsMenuClick;
    ScreenAction BoxOfficeReportClick;
    ScreenAction ReportsScreenClick;
    ScreenAction StudioComparisonClick;
    ScreenAction BankScreenClick;
    ScreenAction StudioBungalowsClick;
    ScreenAction HallOfFameClick;
    ScreenAction HouseScreenAction;
    ScreenAction BuyOrSellShip;
    ScreenAction BuyOrSellAircraft;
    ScreenAction ArtGalleryAction;
    ScreenAction AwardHistoryClick;
    ScreenAction SequelPageClick;
    ScreenAction TalentPoolClick;
    ScreenAction TopTenClick;
    ScreenAction WelcomeScreenClick;
    ScreenAction AwardConsiderationClick;
    ScreenAction AgendaScreenClick;
    ScreenAction ChangeScreenClick;
    ScreenAction TalentDBEditorClick;
    ScreenAction SourceDBEditorClick;
    ScreenAction ProductionDealClick;
    ScreenAction GameOverScreenClick;
    ScreenAction AwardNominationsClick;
    ScreenAction AwardCeremonyClick;
    ScreenAction ReleaseSummaryClick;
    ScreenAction ProductionScheduleClick;
    ScreenAction TestScreenPageClick;

    // Screen openers of the menu-bar entries.
    ScreenAction ShowFileSubMenu;
    ScreenAction ShowMainMenuItems;
    ScreenAction DeclareGameOver;
    ScreenAction RefreshProjectList;  // rebuilds and draws the project list
    ScreenAction ShowSourceBackground;
    ScreenAction OpenReports;
    ScreenAction StartDeptHeadOptions;
    ScreenAction OpenReleaseCalendar;
    ScreenAction OpenBankScreen;
    ScreenAction OpenDailyFlixPaper;  // the trade paper, modal
    ScreenAction DrawStudioBungalows;
    ScreenAction DrawStandingsPanel;
    ScreenAction OpenHallOfFame;
    ScreenAction OpenFreewayMap;
    ScreenAction OpenAwardHistory;
    ScreenAction OpenVaultScreen;
    ScreenAction StartTalentPool;
    ScreenAction ShowManual;
    ScreenAction PickLoveLine;
    ScreenAction OpenAgendaScreen;
    ScreenAction OpenTopTen;
    ScreenAction OpenWelcomeScreen;
    ScreenAction OpenAboutScreen;
    ScreenAction ShowDateLabel;
    ScreenAction ResetMainScreenSelection;

    // Pages opened by the tabs.
    ScreenAction FileMenuClick;
    ScreenAction ShowMainMenuPanel;
    ScreenAction DrawGameOptionsPanel;
    ScreenAction DrawAdvancedOptionsPanel;
    ScreenAction DrawAdvancedGameOptions;
    ScreenAction StartOrResumeGame;
    ScreenAction StartGame;  // builds the new game or loads the opened one
    ScreenAction DrawCostToDatePage;
    ScreenAction RefreshProjectSummary;
    ScreenAction OpenDevelopmentSheet;
    ScreenAction OpenProductionSheet;
    ScreenAction DrawDeptHeadOptions;
    ScreenAction OpenCastingScreen;
    ScreenAction RedrawMarketingScreen;
    ScreenAction DrawReleaseDisplay;
    ScreenAction OpenTurnaroundScreen;
    ScreenAction BuildBidScreen;
    ScreenAction AskPitchPurchase;
    ScreenAction AskPackagePurchase;
    ScreenAction CutEndCreditLines;  // end-credit lines back to one empty record
    ScreenAction DrawFinancialStatement;
    ScreenAction DrawStudioCashReport;
    ScreenAction DrawBoxOfficeReport;
    ScreenAction ShowPersonalAssetsReport;
    ScreenAction OpenStudioComparison;
    ScreenAction SetNewHouseDefaults;
    ScreenAction DrawHouseScreen;
    ScreenAction DrawShipScreen;
    ScreenAction DrawAircraftScreen;
    ScreenAction DrawArtGallery;
    ScreenAction OpenRevenueBreakdown;
    ScreenAction DrawStudioAwards;
    ScreenAction ShowReleaseSummary;
    ScreenAction DrawSequelPage;

    // The project list (its rows are drawn by the projects' own code).
    ScreenAction DrawProjectListRows;
    ScreenAction SelectProjectInList;
    ScreenAction HighlightProjectCostToDate;  // the current project's cost on the sub-menu label

    // Windows and tools opened from the main-menu panel, each modal.
    ScreenAction ShowSaveForm;      // the saved-game window
    ScreenAction ShowLoveForm;      // the companion-lines editor
    ScreenAction ShowHistoryForm;   // the all-time history window
    ScreenAction ShowSourceBGForm;  // the source background editor
    ScreenAction ShowPathForm;      // the data-folder window
    ScreenAction UnloadManual;      // closes the manual window (and the tutorial in it)
    ScreenAction OpenImageManager;
    ScreenAction OpenChangeScreen;
    ScreenAction OpenTalentDBEditor;
    ScreenAction OpenSourceDBEditor;
    ScreenAction HideAssistantWindow;
    ScreenAction BuildPopUpPanel;  // opens the pop-up of PopUpKind
    ScreenAction SetMenuBarEntry3Flag;
    std::function<void(bool visible)> ShowScreenSizeBoxes;  // forceText(0), (1) and aSpeech(0)
};

// The slots in use; every router calls through them.
extern ScreenHandlerSet ScreenHandlers;

// Calls a slot when it is filled.
inline void Run(const ScreenAction& action) {
    if (action) action();
}

// The slots filled by the parts of the game built so far.
ScreenHandlerSet DefaultScreenHandlers();

// Mode flags set by the screens and read by the routers (-1 on, 0 off).
extern std::int16_t CalendarUp;                 // the release calendar is shown
extern Array1<std::int16_t, 10> InNegotiation;  // element 1: the agent negotiation is shown
extern std::int16_t InDiscover;                 // the Discover New Talent screen is shown
extern std::int16_t CreditsPageCode;            // 199 while the end-credits designer is shown
extern std::int16_t SummaryFromVault;           // -1: the release summary is drawn from the vault
extern std::int16_t StatusTalentId;             // studio number printed by the help text shown next
extern std::int16_t ImagePickMode;              // -1: the image manager opens to pick a file
extern std::int16_t ManualUp;                   // -1 while a tutorial is shown in the manual window
extern bool BusyPointer;                        // the main window shows the hourglass

// Returns the slots to their defaults and the mode flags to their start values.
void ResetScreenHandlers();

}  // namespace velmora
