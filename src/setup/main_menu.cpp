// The main menu panel, its click handler, and the main-menu and file sets of tabs.
#include "setup/main_menu.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "assistant/assistant_window.h"
#include "assistant/manual_window.h"
#include "base/money.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/history_files.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "schedules/work_schedule.h"
#include "setup/advanced_game_options.h"
#include "setup/default_background.h"
#include "setup/game_files.h"
#include "setup/game_options.h"
#include "setup/game_start.h"
#include "setup/player_options.h"
#include "setup/saved_games.h"
#include "setup/screen_pictures.h"
#include "setup/screen_size_entry.h"
#include "ui/main_menu_flags.h"
#include "ui/panel_styles.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/tab_router.h"
#include "ui/tab_sets.h"
#include "ui/text_entry_form.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

// Puts up the main menu and the file tabs, acts on the file tabs' clicks, and guards the ways out
// of a running game. The tabs and the panel are separate: ShowMainMenuItems sets up the tabs and
// picture, ShowMainMenuPanel the rows, and ReturnToMainMenu calls both in that order after
// resetting the game. They share ScreenItems, ScreenLayout, CurScreen and CurGame, and much of
// what they show depends on whether a game is running. FillMainMenuSlots puts these functions in
// the hook table, through which other code can call them.
constexpr int kPanelItems = 52;      // the items the two columns hold (28 + 24 rows)
constexpr int kStandardButton = 23;  // the standard button sprite
constexpr int kTutorialButton = 18;  // the pop-up button sprite of the tutorial chooser
constexpr int kMainMenuTabs = 7;     // the main-menu set
constexpr int kFileTabs = 6;         // the file set
constexpr int kFileExitTab = 6;      // "Exit Velmora..." of the file set
const char* const kDefaultPicture = "\\MstPics\\defaultD.jpg";

int Nearest(double v) {
    // Halves go to the even neighbour: 682.5 gives 682 and 683.5 gives 684, so positions can
    // differ by a pixel from ordinary rounding.
    return static_cast<int>(RoundHalfEven(v));
}

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for the negative values a
    // plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool GameRunning() {
    return CurGame.GameRunning.get() != 0;
}

// Tabs 1 to n, as far as the labels are loaded.
int LoadedTabs(int n) {
    // Tabs count from 1 and the label count includes index 0, so the last tab is the count less 1:
    // with 5 labels loaded and n = 7 the answer is 4.
    return std::min(n, SubMenuTextCount() - 1);
}

void SetTabVisible(int tab, bool on) {
    // A tab beyond the loaded labels is passed over, so callers can name tabs of a set without
    // checking first.
    if (tab <= SubMenuTextCount() - 1) SubMenuText(tab).Visible = on;
}

// The rows of the panel, in list order.
enum class Row { Blank, Button, Hint };
// The table in FillItems fills these fields by position, so a new field belongs at the end, with a
// default, or the rows must change with it.
struct PanelRow {
    int item;
    Row kind;
    std::string caption;
    int button = kStandardButton;
    int help = 0;  // help record; 0 none
    Colour colour = 0;
};

void BlankItem(ScreenItem& it) {
    it.Caption1 = "";
    it.Sprite1Type = -1;
    it.Inactive = -1;
}

// Gives the panel its texts for the present state. It sets only what differs from the defaults
// that ShowMainMenuPanel gives the items, such as the yellow colour and no help, so it must run
// after them.
void FillItems() {
    const Colour white = CurGame.ItemColorWhite;
    const Colour green = CurGame.ItemColorGreen;
    // The row is there only while ManualUp is -1; otherwise the empty caption turns it into a
    // blank row.
    const std::string exitTutorial = ManualUp == -1 ? "Exit The Tutorial" : "";
    const PanelRow rows[] = {
        {3, Row::Button, GetDictText(1771)},
        {5, Row::Button, GetDictText(1772)},
        {8, Row::Button, GetDictText(1773), kStandardButton, 509},
        {10, Row::Button, GetDictText(1774), kStandardButton, 510},
        {12, Row::Button, "Velmora All-Time", kStandardButton, 511},
        {14, Row::Button, GetDictText(1775), kStandardButton, 512},
        {16, GameRunning() ? Row::Blank : Row::Button, "Velmora Backgrounds", kStandardButton, 513},
        {19, Row::Button, GetDictText(1778), kStandardButton, 514},
        {21, Row::Button, GetDictText(1779), kStandardButton, 515},
        {23, Row::Button, GetDictText(1780), kStandardButton, 516},
        {25, Row::Button, GetDictText(1781), kStandardButton, 517},
        {27, Row::Button, "Velmora SBG", kStandardButton, 518},
        {29, Row::Hint, AppTitle, -1, 0, green},
        {30, Row::Button, "Velmora Data Folder"},
        {31, Row::Button, "Load A Tutorial", kTutorialButton},
        {33, exitTutorial.empty() ? Row::Blank : Row::Button, exitTutorial},
        {36, Row::Hint, "If you are new to", -1, 0, white},
        {37, Row::Hint, "Velmora", -1, 0, green},
        {38, Row::Hint, "or unfamiliar with", -1, 0, white},
        {39, Row::Hint, "the movie business", -1, 0, white},
        {40, Row::Hint, "try a tutorial.", -1, 0, white},
        {43, Row::Hint, "Velmora", -1, 0, green},
        {44, Row::Hint, "can be overwhelming at first.", -1, 0, white},
        {45, Row::Hint, "Do yourself a favor ...", -1, 0, white},
        {46, Row::Hint, "click the red book icon to help", -1, 0, white},
        {47, Row::Hint, "you understand the game.", -1, 134, white},
        {49, Row::Hint, "ENTER Screen Size", -1, 0, white},
        {52, Row::Button, "Use Full Screen"},
    };
    // Every item the table does not name is blank.
    for (int k = 1; k <= kPanelItems; ++k) BlankItem(ScreenItems[k]);
    // A Blank row is skipped and so keeps what BlankItem gave it. A Hint row loses its sprite,
    // becomes a heading and takes its own colour, while a Button row keeps the default colour.
    for (const PanelRow& r : rows) {
        ScreenItem& it = ScreenItems[r.item];
        if (r.kind == Row::Blank) continue;
        it.Caption1 = r.caption;
        it.Inactive = 0;
        it.Sprite1Type = static_cast<std::int16_t>(r.button);
        if (r.kind == Row::Hint) {
            it.Sprite1Type = -1;
            it.Heading = -1;
            it.Caption1Colour = r.colour;
        }
        if (r.help != 0) {
            it.HasHelp = -1;
            it.HelpNo = static_cast<std::int16_t>(r.help);
        }
    }
}

// Works out the two columns from the window width, each area starting where the one before ends.
// With a width of 1280 and a margin of 20, column 1 runs from 320 to 960: help to 340, caption to
// 640, sprite to 660 and value to 960. ActivePanel must be set before the call, because its height
// gives the bottom of column 1; without a panel the screen height is used.
void LayOutColumns() {
    ScreenLayoutRec& L = ScreenLayout;
    const int w = ScrWidth;
    const int margin = ColumnMargin;
    const int half = Nearest(w / 2.0);
    PictureBox* panel = Panel(ActivePanel);
    const int panelHeight = panel ? panel->Height() : ScrHeight;

    auto areas = [&](int c) {
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = ToInt16(L.HelpLeft[c] + margin);
        L.Cap1Left[c] = L.HelpRight[c];
    };
    // Column 1 takes items 1-28 and column 2 items 29-52, so changing a row count moves the rows
    // of FillItems between the columns.
    L.ColRows[1] = 28;
    L.ColLeft[1] = ToInt16(Nearest(half / 2.0));
    L.ColTop[1] = ToInt16(3 * LineHeight);
    L.ColRight[1] = ToInt16(L.ColLeft[1] + half);
    L.ColBottom[1] = ToInt16(Nearest(panelHeight - 2.0));
    areas(1);
    // The caption and value areas share this width. At a width of 640 and a margin of 20 the sum
    // gives 140, so the least width of 180 is used.
    const int areaWidth = std::max(180, Nearest(half / 2.0 - margin));
    L.Cap1Right[1] = ToInt16(L.Cap1Left[1] + areaWidth);
    L.Sprite1X[1] = L.Cap1Right[1];
    L.Sprite1End[1] = ToInt16(L.Sprite1X[1] + margin);
    L.ValueLeft[1] = L.Sprite1End[1];
    L.ValueRight[1] = ToInt16(L.ValueLeft[1] + areaWidth);

    L.ColRows[2] = 24;
    const int left2 = w - Nearest(w / 4.0);
    // Column 2 starts at three quarters of the width but never left of 760: a width of 1280 gives
    // 960, and 1000 gives 760 instead of 750.
    L.ColLeft[2] = ToInt16(left2 >= 760 ? left2 : 760);
    L.ColTop[2] = 0;
    L.ColRight[2] = ToInt16(w - 24);
    L.ColBottom[2] = ToInt16(12 * LineHeight);
    areas(2);
    // With a width of 1280 and a margin of 20, the column runs from 960 to 1256 and the caption
    // from 980 to 1158, which is half the column width plus 50 less the margin.
    L.Cap1Right[2] = ToInt16(L.Cap1Left[2] + (L.ColRight[2] - L.ColLeft[2]) / 2 + 50 - margin);
    L.Sprite1X[2] = L.Cap1Right[2];
    L.Sprite1End[2] = ToInt16(L.Sprite1X[2] + margin);
    L.ValueLeft[2] = L.Sprite1End[2];
    L.ValueRight[2] = ToInt16(L.ValueLeft[2] + 50);
    L.ColumnCount = 2;
}

}  // namespace

// Builds and draws the rows of the main menu. The items first get common defaults, then their
// texts, then their places, and only after that are they drawn. Tabs that do not suit the present
// state are hidden as well, so the tabs should be set up before this runs.
void ShowMainMenuPanel() {
    if (Hooks.ClearProjectPanelUp) Hooks.ClearProjectPanelUp();
    ResetScreenItems();
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Inactive = 0;
        // Items beyond the two columns are never laid out, so no press can land on them.
        it.IsShown = k <= kPanelItems ? -1 : 0;
        it.Caption1Colour = CurGame.ItemColorYellow;
        it.ValueColour = CurGame.ItemColorYellow;
        it.Sprite1Type = kStandardButton;
        it.HasHelp = 0;
    }
    // Set before the style and the layout, since LayOutColumns measures the active panel.
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
    FillItems();
    LayOutColumns();
    HidePanel4();

    // The answer comes back in this variable. Only 0 takes the history row away, so the start
    // value of -1 leaves it standing.
    std::int16_t hasMovies = -1;
    HasMovieListEntries(hasMovies);
    if (hasMovies == 0) {
        // Item 12 is the all-time row of FillItems. It is emptied after FillItems has run, which
        // would otherwise put the caption back.
        ScreenItem& history = ScreenItems[12];
        history.Caption1 = "";
        history.Sprite1Type = -1;
        history.HasHelp = 0;
    }

    // A running game cannot use tab 1. Without a game, tabs 2 to 6 go and tabs 1 and 7 are left as
    // they were.
    if (GameRunning()) {
        SetTabVisible(1, false);
    } else {
        for (int tab = 2; tab <= 6; ++tab) SetTabVisible(tab, false);
    }

    PictureBox* panel = Panel(ActivePanel);
    if (panel) panel->SetAutoRedraw(true);
    CurScreen = 1;
    if (Hooks.MenuBar) Hooks.MenuBar->SetVisible(false);
    if (PictureBox* mb0 = Panel(0)) mb0->Refresh();
    DoEvents();
    DrawScreenItems();
    ShowScreenSizeBoxes(true);
    // The main menu stands: the window takes input again and the arrow comes back.
    if (Hooks.EnableMainWindow) Hooks.EnableMainWindow(true);
    SetMousePointer(PointerShape::Arrow);
}

// Sets up the tabs and the background picture, and opens on a tab that suits the state: 2 in a
// running game, 1 without one. It clears the screen items, so the rows of the panel have to be
// filled afterwards.
void ShowMainMenuItems() {
    if (PictureBox* active = Panel(ActivePanel)) active->Cls();
    StretchPictureToPanel(DataPath + kDefaultPicture, 0);
    // With no game running the options belong to player 1.
    OptPlayer = ToInt16(GameRunning() ? CurPlayer : 1);
    ResetScreenItems();
    HideSourceAmount();
    ClearSubMenu();
    SetMainMenuSubMenu();
    SrcSortByLabel.Visible = false;
    // All tabs are first shown in the normal colour, which undoes whatever an earlier set left on
    // these labels; the ones that do not fit are hidden further down.
    for (int tab = 1; tab <= LoadedTabs(kMainMenuTabs); ++tab) {
        SubMenuText(tab).Visible = true;
        SubMenuText(tab).ForeColor = CurGame.TextColor;
    }
    if (LoadedTabs(kMainMenuTabs) >= 5) SubMenuText(5).ForeColor = CurGame.HiliteColor;
    if (Hooks.SubMenu) {
        Hooks.SubMenu->ZOrder();
        Hooks.SubMenu->SetVisible(true);
    }
    if (PictureBox* mb0 = Panel(0)) {
        mb0->ZOrder();
        mb0->SetVisible(true);
    }
    if (GameRunning()) {
        SetTabVisible(1, false);
        SetTabVisible(7, false);
        // The caption of tab 5 is replaced only in a running game, and only if that label is
        // loaded.
        if (LoadedTabs(kMainMenuTabs) >= 5)
            SetLabelCaption(SubMenuText(5), Upper(GetDictText(1864)));
        SelectSubMenuItem(2);
    } else {
        CurGame.ScreenReady = true;
        SelectSubMenuItem(1);
    }
    // Written after the tab is selected, so this value stands whatever the selection did to it.
    CurScreen = 1;
}

// Swaps the tabs for the file set and selects none of them, so nothing happens until the player
// presses one.
void ShowFileSubMenu() {
    ResetScreenItems();
    HideSourceAmount();
    ClearSubMenu();
    SetOptionsSubMenu();
    SrcSortByLabel.Visible = false;
    for (int tab = 1; tab <= LoadedTabs(kFileTabs); ++tab) {
        WindowLabel& label = SubMenuText(tab);
        // The labels are shared with the main-menu set, where tab 6 is a switched-off spacer, so
        // each one is switched on again here.
        label.Enabled = true;
        label.Visible = true;
        label.ForeColor = CurGame.TextColor;
    }
    if (LoadedTabs(kFileTabs) >= kFileExitTab)
        SubMenuText(kFileExitTab).ForeColor = CurGame.HiliteColor;
    if (Hooks.SubMenu) {
        Hooks.SubMenu->ZOrder();
        Hooks.SubMenu->SetVisible(true);
    }
    if (PictureBox* mb0 = Panel(0)) {
        mb0->ZOrder();
        mb0->SetVisible(true);
    }
    CurScreen = 0;
}

// Acts on the file tab named by CurPage. Tabs without a case, such as 2 and 5, do nothing here
// beyond the two steps before the switch.
void FileMenuClick() {
    WorkBankLoaded = 0;
    // Marking a tab switches tab 6 off on this screen (it is the spacer of the main-menu set),
    // but here tab 6 is the exit: it stays usable after any choice.
    if (LoadedTabs(kFileTabs) >= kFileExitTab) SubMenuText(kFileExitTab).Enabled = true;
    switch (CurPage) {
        case 1:
            // Saving needs a running game; without one the click ends here and the screen stays as
            // it is.
            if (CurGame.GameRunning.get() != -1) break;
            HideAssistantWindow();
            Run(Hooks.ShowSaveForm);
            DrawOfficePicture();
            ClearSubMenu();
            HideProjectList();
            UserChoice = 0;
            // The save and return tabs both set CurScreen to -1 before the menu bar is drawn.
            CurScreen = -1;
            BlitMenuBar();
            break;
        case 3:
            CurScreen = -1;
            BlitMenuBar();
            DrawOfficePicture();
            ClearSubMenu();
            HideProjectList();
            UserChoice = 0;
            break;
        case 4:
            // Back to the state with no game, without saving: a game changed since it was
            // started, saved or loaded is dropped only when the player says so.
            if (!MayDropTheGame("Quit to the main menu without saving?")) break;
            ReturnToMainMenu(true);
            break;
        case 6:
            if (AskQuitVelmora()) CloseAllAndExit();
            break;
        default:
            break;
    }
}

// Drops the game without asking, so a caller acting on the player's wish has to go through
// MayDropTheGame first. With leavingAGame false the player's own records are not taken back.
void ReturnToMainMenu(bool leavingAGame) {
    // This comes first because the tabs and rows below are chosen by whether a game is running.
    ResetToNoGame();
    // The options, the look and the owners of the game left are the game's: the main menu
    // starts the next game from the player's own, and draws itself in them.
    if (leavingAGame) TakeBackPlayersOwnRecords();
    ShowDefaultBackground();
    CurScreen = 1;
    ShowMainMenuItems();
    CurGame.MenuBarReady = false;
    UserChoice = 0;
    // The panel comes last, since ShowMainMenuItems resets the screen items and clears the active
    // panel, which would wipe out the rows.
    ShowMainMenuPanel();
}

// Tells in words what the player would lose by leaving now. An empty text means nothing would be
// lost, and callers take it as leave to go on without a question. That is the answer with no game
// running, and for a game that has a slot and no unsaved changes.
std::string PlayLostByLeaving() {
    if (CurGame.GameRunning != Flag::True) return {};
    // A game never saved is lost whole, the studio and options chosen for it with it, however
    // little it has been played: every way out asks for it alike.
    const std::string slot = CurGame.SlotName.trimmed();
    if (!IsSlotName(slot)) return "This game has never been saved, so the whole game will be lost.";
    if (!GameHasUnsavedChanges()) return {};
    return "Everything played since the game was last saved or loaded (" + slot + ") will be lost.";
}

// True means the game may go. The question appears only when something would be lost, and its
// default button is No, so pressing Enter by habit keeps the game.
bool MayDropTheGame(const std::string& question) {
    const std::string lost = PlayLostByLeaving();
    return lost.empty() || MsgBox(question + "\r\n\r\n" + lost,
                                  MbQuestion + MbYesNo + MbDefaultButton2, AppTitle) == AnsYes;
}

// Ends an operation that could not be finished. The player gets the reason and what it means for
// the game, but no choice: a running game is always dropped, because part of its month may already
// be written. With no game running only the message is shown.
void LeaveAfterAbandonedOperation(const std::string& reason) {
    SetMousePointer(PointerShape::Arrow);
    // Read once at the start, so that the text and the return to the menu go by the same answer.
    const bool playing = CurGame.GameRunning == Flag::True;
    std::string text = reason + "\r\n\r\n";
    if (!playing) {
        text += "Nothing more was written.";
    } else {
        const std::string slot = CurGame.SlotName.trimmed();
        text +=
            "The game could not go on with part of its month written, so it has gone back "
            "to the main menu. ";
        text += IsSlotName(slot) ? "The game saved in " + slot + " is as it was saved."
                                 : std::string("The game had not been saved.");
    }
    MsgBox(text, MbExclamation, AppTitle);
    // The reset waits until the message is closed, so the player reads the reason before the
    // screen changes.
    if (playing) ReturnToMainMenu(true);
}

// Fills the slots of this menu and has the option and game-start modules fill theirs in the same
// table. A slot not filled stays as the caller passed it.
void FillMainMenuSlots(HookTable& h) {
    h.ShowMainMenuPanel = ShowMainMenuPanel;
    h.ShowMainMenuItems = ShowMainMenuItems;
    h.ShowFileSubMenu = ShowFileSubMenu;
    h.FileMenuClick = FileMenuClick;
    FillGameOptionsSlots(h);
    FillPlayerOptionsSlots(h);
    FillAdvancedGameOptionsSlots(h);
    FillGameStartSlots(h);
    h.ShowScreenSizeBoxes = ShowScreenSizeBoxes;
    h.HideAssistantWindow = HideAssistantWindow;
    h.ShowManual = ShowManual;
    h.CloseManual = CloseQVmanual;
    h.OperationAbandoned = LeaveAfterAbandonedOperation;
    h.PlayLostByLeaving = PlayLostByLeaving;
}

// Clears what the menu and two of its helper modules keep between uses. The game records are not
// touched directly here; ReturnToMainMenu deals with those.
void ResetMainMenuState() {
    WorkBankLoaded = 0;
    ResetAdvancedGameOptionsState();
    ResetScreenPicturesState();
}

}  // namespace velmora
