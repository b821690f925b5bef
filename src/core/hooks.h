// The one hook table: every call from a lower layer up to a higher one (a screen's redraw, a
// click handler, a window to show, closing everything) goes through an entry here, named by
// what is asked. The owner of an entry fills it when its window or subsystem is built; the
// program's wiring (app/hook_wiring) fills the defaults that reach higher layers, and tests
// fill entries with recorders. ResetHooks returns every entry to its start value: a handler
// slot is empty (Run does nothing), another entry does nothing or answers "no".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/money.h"
#include "platform/picture_box.h"

namespace velmora {

using ScreenAction = std::function<void()>;

// Calls a slot when it is filled.
inline void Run(const ScreenAction& action) {
    if (action) action();
}

// One menu-bar entry as the menu-bar blit reads it.
struct MenuEntrySprite {
    int iconX = 0;  // the icon's top-left on BarBlit
    int iconY = 0;
    int barX = 0;  // the entry's top-left on MenuBar
    int barY = 0;
    bool enabled = true;
};

// The studio's terms column of the negotiation record, as the perks-cost pop-up reads it.
struct NegotiatedPerkTerms {
    Money Salary;
    Money PerDiem;  // per month
    Money DecoratingBudget;
    int Trailer = 0;         // perk 3
    int HairStylist = 0;     // perk 5
    int MakeUp = 0;          // perk 6
    int Wardrobe = 0;        // perk 7
    int Food = 0;            // perk 8
    int Fitness = 0;         // perk 10
    int Transportation = 0;  // perk 13
};

// A font as the font dialog takes and gives it.
struct FontChoice {
    std::string Name;  // Windows-1252
    float Size = 10.0f;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethru = false;
};

// What the file-open dialog is given.
struct OpenFileRequest {
    std::string InitDir;    // a game path
    std::string Filter;     // "description|pattern"
    std::string Title;      // "Open"
    bool MustExist = true;  // false: the name of a file that does not exist yet may be typed
};

// One redraw or step of the screen that owns a field a pop-up choice changed. The comment
// names the arguments RunOwnerStep passes (a, b, amount); steps without a comment take none.
// A redraw that has its own entry in the table goes to that entry unless an owner takes the
// step first.
enum class OwnerStep {
    // Redraws.
    DrawDevelopmentSheet,
    ShowSourceDBRecord,
    DrawProductionSheet,
    DrawMarketingScreen,
    DrawTestScreenPage,
    BuildAgentNegotiationText,
    DrawDeptHeadOptions,
    DrawAdvancedOptionsPanel,
    FillSortedTalentList,
    DrawCastingScreen,
    DrawProductionDealScreen,
    BuildTalentPoolList,
    DrawGameOptionsPanel,
    DrawAdvancedGameOptions,
    DrawBankScreen,
    DrawHouseScreen,
    DrawSourceInfoSheet,  // a = the source kind
    RefreshProjectList,
    DrawVaultScreen,
    DrawFinancialStatement,
    DrawStudioComparison,
    DrawHallOfFame,
    DrawAwardHistory,
    ShowPersonalAssetsReport,
    DrawWelcomeScreen,
    ShowTutorialPage,
    ShowMainMenuPanel,
    BuildCreditsDesigner,
    // Follow-up steps.
    IsSourceGenreAllowed,
    CheckSourceGenreAllowed,
    RecalcProjectBudget,
    ComputeProjectStatus,
    EditCustomLocationName,  // a = the set entry 1-5 that chose the custom location
    BlendCreditsPanel,       // reads ScratchCyB
    LoadCreditsBackground,
    ClearStageEntry,           // a = the stage 1-30
    BookStage,                 // a = the stage 1-30, b = the project slot (CurSlot)
    PostLedgerEntry,           // a = the category, amount
    WriteNewsMarketBid,        // a = the buyer kind, b = the buyer studio, amount
    SetCalendarBookingStatus,  // a = the status, b = the project slot
    // Fields of records their owners keep.
    SetStudioPerkLevel,        // negotiation: a = the perk, b = the level
    SetStudioSequelMinimum,    // negotiation: amount
    SetStudioSequelSalary,     // negotiation: amount
    MatchAgentSequelSalary,    // negotiation: the agent's sequel salary becomes the studio's
    SetStudioSequelPoints,     // negotiation: b = the points
    SetDeptHeadSequelMinimum,  // a = the section 1-3, amount
    SetDeptHeadSequelSalary,   // a = the section 1-3, amount
    SetDeptHeadSequelPoints,   // a = the section 1-3, b = the points
    SetDeptHeadRestriction,    // a = the section 1-3, b = the code
    SetDeptHeadAgeRange,       // a = 1 plus, 2 minus; b = the years
    SetCastingListAgeRange,    // a = 1 plus, 2 minus; b = the years
    SetSourceSortOrder,        // b = the order
    SetProjectListView,        // b = the view
    SetVaultSortOrder,         // b = the order 1-5
    SetVaultSwitch,            // b = 0 or -1
    SetHouseStyle,             // b = the style 1-6
    SetHouseDesign,            // b = the design code 1-3 (element 1)
};

struct HookTable {
    // ---- The main window's boxes as the drawing routines see them (null: not drawn on) ----
    std::array<PictureBox*, 6> mb{};  // the panels mb(0)-mb(5)
    PictureBox* ProjList = nullptr;   // the project list
    PictureBox* SubMenu = nullptr;    // the tab strip
    PictureBox* MenuBar = nullptr;
    PictureBox* PopBack = nullptr;   // the pop-up panel
    PictureBox* PopBox = nullptr;    // the list area inside PopBack
    PictureBox* GameBack = nullptr;  // the game background
    PictureBox* Form1 = nullptr;     // the main window's own face
    PictureBox* gForm = nullptr;     // the history viewer's face
    PictureBox* filmForm = nullptr;  // the filmography window's face
    PictureBox* ImgPic = nullptr;    // the image manager's preview
    PictureBox* AsstPic = nullptr;   // the assistant window's picture

    // ---- What the drawing routines read of other subsystems ----
    std::function<int()> ImageCategory;
    std::function<std::string()> AssistantFileChoice;  // the file chosen in the assistant window
    std::function<std::string()> PicFile;              // the agent portrait's full path
    // The office layer names in drawing order: background, floor, walls, other, furniture.
    std::function<std::array<std::string, 5>()> OfficeLayers;
    std::function<Colour()> CreditsFillColour;  // the credits design's fill colour
    std::function<bool()> ManualWindowOpen;     // the manual window is open
    std::function<bool()> TutorialInProgress;   // from a tutorial's opening to its end
    // The manual window's studio caption, set at a person's turn start (when it is loaded).
    std::function<void(const std::string& studio)> ShowManualStudioName;
    // The menu-bar entries and labels as the menu-bar blit uses them (the menu bar installs
    // them; tests script them).
    std::function<int()> MenuBarTextHighIndex;        // highest index of the bar's labels
    std::function<MenuEntrySprite(int n)> MenuEntry;  // menu entry n (0-25)
    std::function<void(int n, bool on)> SetMenuEntryEnabled;
    std::function<void(int n, bool on)> SetMenuBarTextEnabled;
    // The warning sound of a refused press (the window plays it).
    std::function<void()> BeepSound;

    // ---- Ending the program, the main window and the small windows over it ----
    // Closes every file, the sound device and the windows, and ends the program (the error
    // report's end) with the given exit status. Must not return.
    std::function<void(int status)> CloseAllAndExit;
    // An operation the player gave up (a full disk) has ended the entry that began it: a
    // running game goes back to the main menu, and the player is told what was lost.
    std::function<void(const std::string& reason)> OperationAbandoned;
    // What leaving the game in play now would lose, in a sentence for the quit questions;
    // empty when nothing would be (no game runs, or none changed since its start, save or load).
    std::function<std::string()> PlayLostByLeaving;
    std::function<void()> UnloadMainWindow;         // closes the main window
    std::function<void()> UnloadAssistantWindow;    // hides and unloads the assistant window
    std::function<void()> DrawAssistantBackground;  // paints the assistant window's pictures
    // Where the main window stands on the screen (left, top, width, height in pixels).
    std::function<void(int& left, int& top, int& width, int& height)> MainWindowPlace;
    // The same for the text-entry window: left, top, width and the top of its panel.
    std::function<void(int& left, int& top, int& width, int& panelTop)> TextEntryMainWindowPlace;
    // Switches the main window's input off (false) while a small window is up, and back on.
    std::function<void(bool enabled)> EnableMainWindow;
    // The progress window: shown (over everything when topmost), hidden, repainted.
    std::function<void()> ShowProgressWindow;
    std::function<void()> HideProgressWindow;
    std::function<void()> RepaintProgressWindow;
    // The screen-size entry: the main window is shown; the height box takes the focus.
    std::function<bool()> MainWindowVisible;
    std::function<void()> FocusHeightBox;

    // ---- The project, credits and turn rules that lower layers start ----
    // The opening-credits design of CurProject: its buffers made afresh and read back.
    std::function<void()> LoadOpeningCredits;
    std::function<void()> InitNewProjectRecord;  // the new-project values in CurProject
    std::function<void()> ClearProjectRecord;    // the empty slot in CurProject
    // Ends the human studio's turn (returns when the next human studio's turn begins).
    std::function<void()> EndGameTurn;
    // On the project screen while the project must be rewritten: help 3 and cancel := -1.
    std::function<void(std::int16_t& cancel)> GuardMenuAction;
    // Closes the film vault file when it is open and forgets its count.
    std::function<void()> CloseFilmVault;

    // ---- The modal dialogs (the main window installs the real ones) ----
    // The font dialog: the chosen font, or nothing when the player cancelled.
    std::function<std::optional<FontChoice>(const FontChoice& initial)> ShowFont;
    // The colour dialog, opened fully with `initial` preselected: the colour it holds when the
    // player closes it (Cancel leaves the preset).
    std::function<Colour(Colour initial)> ShowColor;
    // The file-open dialog: the chosen full path, or nothing when the player cancelled.
    std::function<std::optional<std::string>(const OpenFileRequest& request)> ShowOpen;
    // Shows TxtForm modally (prepared in TxtForm and TxtEntry); leaves the text typed in
    // WorkText. The stand-in takes the player to confirm at once, so WorkText keeps the
    // initial text.
    std::function<void()> ShowTextEntry;
    // Shows FileForm modally; leaves the chosen file name (no folder) in WorkText, or an
    // empty text when the player closed the form or it refused the file.
    std::function<void()> ShowFileForm;
    // Tests an own-idea database named in OwnIdeaDBFiles(player); true when it is sound (an
    // unsound file is reported by the test itself).
    std::function<bool(int player)> CheckOwnIdeaDatabase;
    // Reloads the skin pictures (with their default-picture fallbacks) and redraws the window.
    std::function<void(int n)> LoadSavedGamePictures;

    // ---- What the screen engine calls of screens that are not item lists ----
    std::function<void(int helpNo)> ShowAsstHelp;  // the assistant shows a help record
    std::function<void()> DrawProjectSummary;
    std::function<void()> DrawWelcomeButtons;
    std::function<void()> DrawReleaseSummary;
    std::function<void()> DrawHallOfFame;
    std::function<void()> DrawTalentListHeaders;
    std::function<void()> LoadTalentPicture;
    // The talent or project panel beside the screen is up.
    std::function<bool()> ProjectPanelUp;
    // Gives the main panel the input focus after a click.
    std::function<void()> FocusMainPanel;
    // The award ceremony shows the nominee picture of place 1-5 (and restores the current
    // talent afterwards).
    std::function<void(int place)> ShowCeremonyNominee;
    // The main window's own handling of a panel press (waits and special panels); true when
    // it took the press.
    std::function<bool(int index, int button, int x, int y)> PanelPressTaken;

    // ---- The pop-up panels: what they ask of the window and of the owner screens ----
    std::function<void()> ApplyPopUpChoice;  // applies the pop-up just closed
    // The main window's talent list: its enabled state and showing it.
    std::function<void(bool enabled)> SetTalListEnabled;
    std::function<void()> ShowTalList;
    // A row of the talent list picked (by the player or by code selecting it): row from 0 and
    // the row's data value.
    std::function<void(int row, long long itemData)> ClickTalentList;
    // The main window's click on a row of the source list (row from 0, its item data); a fill
    // that selects a row calls it as the list box's click would.
    std::function<void(int row, long long itemData)> ClickSourceListRow;
    // The studio's terms column of the negotiation record.
    std::function<NegotiatedPerkTerms()> NegotiatedTerms;
    std::function<bool()> InCasting;  // the project sheet is casting
    // Lowers the talent or project panel flag (screen 12 closes it with the pop-up).
    std::function<void()> ClearProjectPanelUp;
    std::function<void()> LoadAgentPicture;
    std::function<void()> ShowSourceDBRecord;
    std::function<void()> DrawProductionDealScreen;
    std::function<void()> DrawAwardIconGrid;
    // The name-change screens: a chosen row of the visible lists.
    std::function<void()> ApplyChangeChoice;
    std::function<void()> ReloadTalentDBRecord;
    std::function<void(int code)> SetListCode;
    // Runs one step of an owner screen (see OwnerStep and RunOwnerStep).
    std::function<void(OwnerStep step, int a, int b, Money amount)> RunOwnerStep;
    // The highest release screen code the current project's budget allows.
    std::function<int()> CalcMaxScreenCount;
    // A running time in minutes as the release screens show it.
    std::function<std::string(int minutes)> FormatRunningTime;
    // The current player's audition result byte for the current talent in role 1-10; 0 none.
    std::function<int(int role)> AuditionResult;
    // Whether stage 1-30 is booked by a project slot, and then its 30-character name.
    std::function<bool(int stage, std::string& name)> StageOccupant;
    // Writes the trade-paper item of a changed bonus percentage.
    std::function<void(int newsType, const std::string& line1, const std::string& line3,
                       const std::string& line4)>
        WriteBonusNews;

    // ---- Handler slots of the menu-bar, tab and click routers (empty: nothing happens) ----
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
    ScreenAction OpenDailyFlixPaper;   // the trade paper, modal
    ScreenAction DrawStudioBungalows;  // also the screen engine's redraw of the bungalows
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
    ScreenAction DrawGameOptionsPanel;  // rebuilds and redraws the game-options panel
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
    ScreenAction DrawProductionSchedule;  // redraws the production-schedule page (screen 117)
    ScreenAction RedrawMarketingScreen;
    ScreenAction DrawReleaseDisplay;
    ScreenAction OpenTestScreenPage;  // the current film's test screenings and edits
    ScreenAction PrepareEndCredits;   // the end-credits designer of the current project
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
    ScreenAction ShowBackgroundDesigner;  // the background designer (modeless)
    ScreenAction ShowPathForm;      // the data-folder window
    ScreenAction CloseManual;       // closes the manual window as its own Close does
    ScreenAction OpenImageManager;
    ScreenAction OpenChangeScreen;
    ScreenAction OpenTalentDBEditor;
    ScreenAction OpenSourceDBEditor;
    ScreenAction HideAssistantWindow;
    ScreenAction BuildPopUpPanel;  // opens the pop-up of PopUpKind
    // The development sheet's neighbours: the writer page on panel 2 (opened, and its clicks
    // while ActivePanel is 2) and the franchise earnings of the film in OtherProject.
    ScreenAction OpenHireWriterPage;
    ScreenAction HireWriterPageClick;
    ScreenAction ShowFranchiseEarnings;
    ScreenAction SetMenuBarEntry3Flag;
    std::function<void(bool visible)> ShowScreenSizeBoxes;  // the size boxes and the reset link
};

// The hook table in use.
extern HookTable Hooks;

// Every entry back to its start value (ResetAllState does it first).
void ResetHooks();
// The start value of every entry, for an owner that hands its entries back.
const HookTable& StartHooks();
// The pop-up owners' entries (RunOwnerStep and the readers after it) back to their start
// values; the pop-up kinds do it before the owners install their steps.
void ResetPopUpOwnerHooks();
// The dialog entries back to their stand-ins (the font dialog cancels, the colour dialog keeps
// the preset, the file dialog cancels, the text entry is confirmed at once).
void ResetStyleDialogs();

// Runs step `step` of its owner screen through Hooks.RunOwnerStep.
void RunOwnerStep(OwnerStep step, int a = 0, int b = 0, Money amount = Money());

// Installs the start value of amount-source code `code` (1-60) that LoadAmountSource gives.
void SetAmountSource(int code, std::function<Money()> loader);
// The start value of an amount field by amount-source code into `amount`; false (and `amount`
// as it was) for a code without a loader.
bool LoadAmountSource(int code, Money& amount);

}  // namespace velmora
