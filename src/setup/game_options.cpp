// The game options panel and its clicks.
#include "setup/game_options.h"

#include <algorithm>
#include <string>

#include "base/money.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "images/picture_folder_chooser.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "setup/default_records.h"
#include "setup/option_rows.h"
#include "setup/screen_size_entry.h"
#include "ui/custom_file_picker.h"
#include "ui/file_chooser.h"
#include "ui/main_menu_flags.h"
#include "ui/menu_router.h"
#include "ui/panel_styles.h"
#include "ui/player_style_choosers.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr int kChooserButton = 18;   // opens a pop-up chooser
constexpr int kSwitchButton = 20;    // switches a flag
constexpr int kStandardButton = 23;  // opens a picker or runs a step
constexpr int kColumnRows = 30;
constexpr int kColumnItems = 90;  // the three columns of 30 rows
constexpr int kPanelTop = 267;    // mb(0)'s top on the main window
const char* const kPanelPicture = "\\MstPics\\defaultD.jpg";

// Menu-bar entries that stay inactive on the options (the screens of a running game).
constexpr int kInactiveMenuEntries[] = {2, 4, 6, 13};

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

bool GameRuns() {
    return CurGame.GameRunning.get() == -1;
}

// The style colours of a player record: ordinary text, headings and marked values.
Colour ForeColour(int player) {
    return Players[player].StyleColors[3];
}
Colour HeadColour(int player) {
    return Players[player].StyleColors[4];
}
Colour MarkColour(int player) {
    return Players[player].StyleColors[1];
}

// A stored name or folder as the value area shows it: trimmed (a never-written field shows
// nothing), then its first 50 characters, as many as the item's text holds.
template <std::size_t N>
std::string Shown(const FixedText<N>& field) {
    return ItemText(field);
}

ScreenItem& Row(int k, const std::string& caption, const std::string& value = {}, int button = -1) {
    return OptionRow(k, caption, value, button);
}

void Help(ScreenItem& it, int help) {
    OptionHelp(it, help);
}

void Heading(int k, const std::string& caption, int help = 0) {
    OptionHeading(k, caption, HeadColour(OptPlayer), help);
}

void Blank(int k) {
    OptionBlank(k);
}

std::string StudioCaption(int s) {
    return GetDictText(453) + " " + std::to_string(s);
}

// Column 1: the game and the look of the program.
void FillGameColumn() {
    Heading(1, GetDictText(1785), 191);
    ScreenItem& setup = Row(2, GetDictText(1785), "", kSwitchButton);
    if (CurGame.DefaultGameSetup.get() == -1) {
        setup.ValueText = GetDictText(1784);
    } else {
        setup.ValueText = GetDictText(1783);
        setup.ValueColour = MarkColour(OptPlayer);
    }
    Blank(3);
    Row(4, GetDictText(1782), CodeText727(CurGame.GameLength), kChooserButton);
    Help(Row(5, GetDictText(406), TalentStandingText(CurGame.Difficulty), kChooserButton), 70);
    // Auto-save stays off: the game reaches a slot only through the saved-game window.
    Blank(6);
    CurGame.AutoSave = false;
    Row(7, "Advanced Options", "", kStandardButton);

    Heading(8, GetDictText(1787), 192);
    Row(9, GetDictText(1788), "", kStandardButton);
    Blank(10);
    Row(11, GetDictText(1789), Shown(CurGame.SkinBGFile), kStandardButton);
    Row(12, GetDictText(1790), Shown(CurGame.GameBGFile), kStandardButton);
    Blank(13);
    Row(14, GetDictText(1792), Shown(CurGame.AsstBGFile), kStandardButton);
    Blank(15);
    Row(16, GetDictText(1793), Shown(CurGame.MenuBarPicFile), kStandardButton);
    Blank(17);
    const struct {
        int caption;
        Colour colour;
    } colours[] = {{1794, CurGame.TextColor},
                   {1796, CurGame.SubMenuHiColor},
                   {1797, CurGame.HiliteColor},
                   {1798, CurGame.MenuTextColor},
                   {1799, CurGame.SubMenuColor}};
    for (int slot = 1; slot <= 5; ++slot) {
        ScreenItem& it = Row(17 + slot, GetDictText(colours[slot - 1].caption), GetDictText(1795),
                             kStandardButton);
        it.ValueColour = colours[slot - 1].colour;
        it.ActionNo = static_cast<std::int16_t>(slot);
    }
    Blank(23);
    for (int n = 1; n <= 3; ++n)
        Row(23 + n, GetDictText(1800), "", kChooserButton).ActionNo = static_cast<std::int16_t>(n);
    Blank(27);
    Row(28, "Save Color Scheme", "", kStandardButton);
    Blank(29);
    Row(30, GetDictText(1802), "", kStandardButton);
}

// Column 2: the studios, who runs them, their own-idea databases, the computer studios' play
// and the start year.
void FillStudioColumn() {
    const int studios = CurGame.NumStudios;
    Heading(31, GetDictText(448));
    Row(32, GetDictText(1845), std::to_string(studios), kChooserButton);
    Blank(33);
    for (int s = 1; s <= 10; ++s) {
        const int k = 33 + s;
        if (s > studios) {
            Blank(k);
            continue;
        }
        const bool human = CurGame.HumanFlags[s].get() == -1;
        ScreenItem& it = Row(k, StudioCaption(s), GetDictText(human ? 242 : 1846), kSwitchButton);
        it.Caption1Colour = it.ValueColour = human ? MarkColour(CurPlayer) : ForeColour(CurPlayer);
    }
    Blank(44);
    Heading(45, GetDictText(1847), 193);
    for (int s = 1; s <= 10; ++s) {
        const int k = 45 + s;
        if (CurGame.HumanFlags[s].get() != -1) {
            Blank(k);
            continue;
        }
        Row(k, StudioCaption(s), Shown(CurGame.OwnIdeaDBFiles[s]), kStandardButton).ActionNo =
            static_cast<std::int16_t>(s);
    }
    Blank(56);
    Heading(57, "Computer Studio AI");
    if (studios < 2) {
        ScreenItem& it = Row(58, "No Opponent Studios");
        it.Heading = -1;
    } else {
        if (CurGame.StudioAIMode == 0) CurGame.StudioAIMode = 1;
        Help(Row(58, "Studios Release", DifficultyText(CurGame.StudioAIMode), kChooserButton), 289);
    }
    Blank(59);
    const int stored = CurGame.StartYear;
    const int year = stored == 0 ? Now().year : stored;
    ScreenItem& start = Row(60, "Start Year", std::to_string(year), kChooserButton);
    Help(start, 404);
    start.HelpAlt = -1;
}

// Column 3: the talent databases, the talent picture folders, the story-source databases and
// the agent picture folder.
void FillDatabaseColumn() {
    static constexpr int kTalentTexts[] = {1571, 1577, 1575, 1578};
    const FixedText<50>* databases[] = {&CurGame.ActorDBFile, &CurGame.ActressDBFile,
                                        &CurGame.ProducerDBFile, &CurGame.DirectorDBFile};
    Heading(61, GetDictText(1848), 194);
    for (int n = 1; n <= 4; ++n)
        Row(61 + n, GetDictText(kTalentTexts[n - 1]), Shown(*databases[n - 1]), kStandardButton);
    Blank(66);
    Heading(67, GetDictText(1849), 195);
    for (int n = 1; n <= 4; ++n)
        Row(67 + n, GetDictText(kTalentTexts[n - 1]), Shown(CurGame.TalentPicFolder[n]),
            kStandardButton)
            .ActionNo = static_cast<std::int16_t>(n);
    Blank(72);
    Blank(73);
    Heading(74, GetDictText(1850), 196);
    for (int kind = 1; kind <= 13; ++kind)
        Row(74 + kind, GetDictText(1850 + kind), Shown(CurGame.SourceDBFiles[kind]),
            kStandardButton)
            .ActionNo = static_cast<std::int16_t>(kind);
    Blank(88);
    Heading(89, "Agent Image File Game Folder", 287);
    Row(90, "Agents", Shown(CurGame.AgentPicFolder), kStandardButton);
}

// The three columns: each a help strip, captions, a button and values, 30 rows from the top.
void LayOutColumns() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    PictureBox* panel = Panel(ActivePanel);
    const int bottom = Nearest((panel ? panel->Height() : ScrHeight - kPanelTop) - 2.0);

    // Column c from `left` to `right`: the caption area ends at `captionRight`, the value
    // area at `valueRight`.
    auto column = [&](int c, int left, int right) {
        L.ColLeft[c] = ToInt16(left);
        L.ColRight[c] = ToInt16(right);
        L.ColTop[c] = 16;
        L.ColBottom[c] = ToInt16(bottom);
        L.ColRows[c] = 30;
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = ToInt16(L.HelpLeft[c] + m);
        L.Cap1Left[c] = L.HelpRight[c];
    };
    auto areas = [&](int c, int captionRight, auto valueRight) {
        L.Cap1Right[c] = ToInt16(captionRight);
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = ToInt16(L.Sprite1X[c] + m);
        L.ValueLeft[c] = L.Sprite1End[c];
        L.ValueRight[c] = ToInt16(valueRight(L.ValueLeft[c]));
    };

    const int left1 = 2;
    column(1, left1, Nearest(left1 + w * 350 / 1024));
    const int d1 = Nearest((L.ColRight[1] - L.ColLeft[1]) / 2 - w * 40 / 1024);
    areas(1, L.Cap1Left[1] + d1 + 2, [&](int v) { return Nearest(v + w * 160 / 1024); });

    const int left2 = L.ColRight[1] + 10;
    column(2, left2, Nearest(left2 + w * 300 / 1024));
    const int d2 = (L.ColRight[2] - L.ColLeft[2]) / 2 - m;
    areas(2, L.Cap1Left[2] + d2 + 20, [&](int v) { return v + d2 - 20; });

    const int left3 = L.ColRight[2] + 10;
    column(3, left3, Nearest(left3 + w * 365 / 1024));
    const int d3 = d2 + 30;
    // The values end 5 pixels inside the panel, which a window 1,024 wide would cut them at.
    const int inside = (panel ? panel->Width() : ScrWidth) - 5;
    areas(3, L.Cap1Left[3] + d3,
          [&](int v) { return std::min(Nearest(v + d3 + w * 25 / 1024), inside); });

    L.ColumnCount = 3;
}

void Lock(int first, int last) {
    for (int k = first; k <= last; ++k) ScreenItems[k].Sprite1Type = -1;
}

// The short display: the game's switches and the studio rows only.
void HideAdvancedItems() {
    auto hide = [](int first, int last) {
        for (int k = first; k <= last; ++k) {
            ScreenItems[k].Caption1 = "";
            ScreenItems[k].IsShown = 0;
        }
    };
    hide(8, 30);
    hide(44, kColumnItems);
}

// The menu bar shows the entries a player may look at from the options. In a running game
// they take presses from the first drawing on, as they do once a pop-up of the page has
// closed; with no game they only beep, there being no game screen to open.
void PrepareMenuBar() {
    if (Hooks.MenuBar && !Hooks.MenuBar->Visible()) {
        for (int n = 0; n < kMenuEntries; ++n) MenuItems(n).Enabled = -1;
        for (int n : kInactiveMenuEntries) MenuItems(n).Enabled = 0;
        BlitMenuBar();
        Hooks.MenuBar->SetVisible(true);
    }
    OpenMenuBarIfAGameRuns();
}

void PreparePanel() {
    if (PictureBox* mb0 = Panel(0)) {
        mb0->Move(0, kPanelTop, ScrWidth, ScrHeight - kPanelTop);
        mb0->SetBackColor(RGB(0, 0, 0));
        StretchPictureToPanel(DataPath + kPanelPicture, 0);
        mb0->SetVisible(true);
    }
}

void SetTabVisible(int tab, bool on) {
    if (tab <= SubMenuTextCount() - 1) SubMenuText(tab).Visible = on;
}

void ShowTabs() {
    if (GameRuns()) {
        SetTabVisible(1, false);
        return;
    }
    for (int tab = 2; tab <= 5; ++tab) SetTabVisible(tab, true);
    if (SubMenuTextCount() > 5) SubMenuText(5).ForeColor = CurGame.SubMenuHiColor;
    SetTabVisible(6, false);
}

// The notice of databases the player added to the data folder, once per run.
void ShowExtraDatabaseNotice() {
    std::string text;
    if (ExtraSourceDBsFound == -1) {
        text =
            "Velmora has detected additional source files. These are available under Advanced "
            "SetUp Options in the Source Database Files section.";
        ExtraSourceDBsFound = 0;
    }
    if (ExtraTalentDBsFound == -1) {
        ExtraTalentDBsFound = 0;
        if (!text.empty()) text += "\r\n\r\n";
        text +=
            "Velmora has detected additional talent files. These are available under Advanced "
            "SetUp Options in the Talent Database Files section.";
    }
    if (text.empty()) return;
    MsgBox(text, MbInformation, AppTitle);
    MsgBox(
        "IMPORTANT: These databases are not automatically loaded into Velmora. You must select "
        "the individual databases you want to use. To access them, select Advanced Options.",
        MbExclamation, AppTitle);
}

// The panel again, through the routers' slot as every other redraw of it.
void Redraw() {
    Run(Hooks.DrawGameOptionsPanel);
}

// A file picker of mode `mode` (for the own-idea and source databases with ActionCode the
// studio or source kind), then the panel again.
void PickFile(int mode, int actionCode = 0) {
    UserChoice = mode;
    if (actionCode != 0) ActionCode = actionCode;
    PickCustomFile();
    Redraw();
}

void OpenPopUp(int kind) {
    PopUpKind = static_cast<std::int16_t>(kind);
    Run(Hooks.BuildPopUpPanel);
}

// -1 becomes 0; any other value -1.
void Toggle(Flag& flag) {
    flag = flag.get() != -1;
}

// Items 68-71 and 90: the picture folder chooser (the clicked item tells it talent or agent
// pictures) hands back the folder the game then takes those pictures from.
template <std::size_t N>
void ChoosePictureFolder(FixedText<N>& folder) {
    Run(Hooks.HideAssistantWindow);
    ShowDirForm();
    folder = WorkText;
    Redraw();
}

}  // namespace

void DrawGameOptionsPanel() {
    PrepareMenuBar();
    ShowScreenSizeBoxes(false);  // the main menu's, left up when its tab strip leads here
    PreparePanel();

    ResetScreenItems();
    const Colour fore = ForeColour(OptPlayer);
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Inactive = 0;
        // Items beyond the three columns are never laid out, so no press can land on them.
        it.IsShown = k <= kColumnItems ? -1 : 0;
        it.Caption1Colour = it.Caption2Colour = it.ValueColour = fore;
    }
    FillGameColumn();
    FillStudioColumn();
    FillDatabaseColumn();
    LayOutColumns();

    if (CurGame.DefaultGameSetup.get() == -1) {
        Lock(4, 4);
        Lock(32, 32);
    }
    if (CurGame.NumStudios == 1) Lock(46, 46);
    if (GameRuns()) {
        Lock(1, 5);
        Lock(31, kScreenItemCount);
    }
    if (GameOptionsShowAll == 0) HideAdvancedItems();

    ActivePanel = 0;
    CurScreen = 1;
    ApplyPlayerStyleToPanel();
    // A file name wider than its place ("GameBG_DefaultGold.jpg" at 1,024 pixels) starts
    // further left, where its caption leaves room.
    for (int c = 1; c <= 3; ++c) FitLongTexts(c, (c - 1) * kColumnRows + 1, c * kColumnRows);
    DrawScreenItems();

    ShowTabs();
    if (!GameRuns()) {
        WritePlayerStudioMasters();
        WriteGameMaster();
        ShowExtraDatabaseNotice();
    }
}

void GameOptionsClick() {
    PopUpState.PopPlace = 1;
    ChooserCaption.clear();
    UserChoice = 0;
    const int item = CurItem;
    const int action = (item >= 1 && item <= kScreenItemCount) ? ScreenItems[item].ActionNo : 0;
    switch (item) {
        case 2:
            if (CurGame.DefaultGameSetup.get() == -1) {
                CurGame.DefaultGameSetup = false;
            } else {
                CurGame.DefaultGameSetup = true;
                SetDefaultGameOptions();
            }
            Redraw();
            break;
        case 4:
            OpenPopUp(48);
            break;
        case 5:
            OpenPopUp(47);
            break;
        case 7:
            GameOptionsShowAll = GameOptionsShowAll == -1 ? 0 : -1;
            Redraw();
            break;
        case 9:
            SetDefaultSkin();
            Hooks.LoadSavedGamePictures(100);
            break;
        case 11:
            PickFile(15);
            break;
        case 12:
            PickFile(12);
            break;
        case 14:
            PickFile(17);
            break;
        case 16:
            PickFile(14);
            break;
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
            UserChoice = 13;
            ItemAction = action;
            ChoosePlayerFontColour();
            Hooks.LoadSavedGamePictures(100);
            Redraw();
            break;
        case 24:
        case 25:
        case 26:
            ItemAction = action;
            OpenPopUp(46);
            break;
        case 28:
            SaveColourScheme();
            Redraw();
            break;
        case 30:
            LoadColourScheme();
            break;
        case 32:
            OpenPopUp(58);
            break;
        case 58:
            OpenPopUp(60);
            break;
        case 60:
            OpenPopUp(82);
            break;
        case 62:
        case 63:
        case 64:
        case 65:
            PickFile(item - 56);
            break;
        case 68:
        case 69:
        case 70:
        case 71:
            ChoosePictureFolder(CurGame.TalentPicFolder[item - 67]);
            break;
        case 90:
            ChoosePictureFolder(CurGame.AgentPicFolder);
            break;
        default:
            if (item >= 34 && item <= 43) {
                Toggle(CurGame.HumanFlags[item - 33]);
                if (CurGame.StudioAIMode == 3) {
                    CurGame.StudioAIMode = 1;
                    MsgBox("Studio AI reset from One-For-One.", MbInformation, AppTitle);
                }
                Redraw();
            } else if (item >= 46 && item <= 55) {
                PickFile(5, action);
            } else if (item >= 75 && item <= 87) {
                PickFile(10, action);
            }
            break;
    }
}

void FillGameOptionsSlots(HookTable& h) {
    h.DrawGameOptionsPanel = DrawGameOptionsPanel;
    h.GameOptionsClick = GameOptionsClick;
}

}  // namespace velmora
