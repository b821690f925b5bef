// The customisation screen: its items, layout, clicks and the set-up of its two name lists.
#include "editors/customise_screen.h"

#include <algorithm>
#include <cstdio>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "editors/companion_lines.h"
#include "editors/customise_lists.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/paths.h"
#include "ui/menu_router.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/popup_input.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

// Builds the screen's items anew from CurRole after a click and mirrors the two pop-up lists into
// views for the main window. OpenChangeScreen clears CurRole, lays out the items and then places
// the views, which need the column positions just worked out. A click on an entry stores its code
// in CurRole, lets OpenChangeList act on it and rebuilds the items. A picked list row goes to
// ChangeListRowChosen, which selects it in the list proper before running that list's click. The
// views hold copies of the rows, taken when a list is shown.
std::array<WindowList, 2> ChangeListViews;
std::int16_t ChangeListHeight = 455;
std::int16_t ChangeRowHeight = 0;

namespace {

constexpr int kStandardButton = 23;
constexpr int kChosenButton = 26;
constexpr int kDoneItem = 2;
constexpr int kExplanationItem = 33;
constexpr int kNoteItem = 39;
constexpr int kListWidth = 450;
constexpr int kListHeight = 115;
constexpr const char* kCrLf2 = "\r\n\r\n";

// Callers divide in double and round once here, where integer division would cut: a ScrWidth of
// 800 gives 266.67 and so 267, not 266.
int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// The entries of column 1: item, caption text, choice code, help record (0 none).
struct Entry {
    int item;
    int caption;
    int code;
    int help;
};
// Items 19 to 28 are absent because BuildChangeScreen adds them in a loop. Codes need not follow
// the item order: item 9 carries 26.
constexpr Entry kEntries[] = {
    {6, 1389, 1, 383},   {7, 1390, 2, 385},   {8, 935, 3, 467},    {9, 1391, 26, 480},
    {10, 1392, 5, 386},  {11, 1393, 6, 0},    {12, 1394, 7, 387},  {13, 1395, 8, 388},
    {14, 1396, 9, 389},  {15, 1397, 10, 0},   {16, 1398, 11, 0},   {17, 1399, 12, 0},
    {18, 1400, 13, 0},   {29, 1935, 24, 0},   {31, 1402, 25, 390},
};

// The explanatory line's text of a choice (0 none).
int ExplanationText(int code) {
    // The ten numbered entries, codes 14 to 23, share one text. A code without a text, such as 3,
    // or 0 before the first choice, leaves the line empty.
    switch (code) {
        case 1: return 1404;
        case 2: return 1405;
        case 5: return 1406;
        case 7: return 1411;
        case 8: return 1412;
        case 9: return 1413;
        case 10: return 1407;
        case 11: return 1408;
        case 12: return 1409;
        case 13: return 1410;
        default: return code >= 14 && code <= 23 ? 1414 : 0;
    }
}

std::string AwardsExample() {
    char year[8];
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(CurGame.GameYear));
    return std::string("EXAMPLE") + kCrLf2 + "Welcome" + kCrLf2 + "to the" + kCrLf2 +
           GetPlayerDictText(83) + kCrLf2 + "and the " + year + kCrLf2 + GetPlayerDictText(81) +
           kCrLf2 + "And the " + GetPlayerDictText(82) + " goes to ...";
}

// Flags are -1 for true. With help 0 the help fields are not touched, so the items must have been
// reset before.
void SetEntry(int item, const std::string& caption, int code, int help) {
    ScreenItem& it = ScreenItems[item];
    it.Caption1 = caption;
    it.ActionNo = static_cast<std::int16_t>(code);
    it.Sprite1Type = kStandardButton;
    if (help != 0) {
        it.HasHelp = -1;
        it.HelpNo = static_cast<std::int16_t>(help);
        it.HelpAlt = help == 389 ? -1 : 0;  // the setting picker's badge has the second look
    }
}

// Derives both columns from the screen width, with floors of 190 and 150 pixels for narrow
// screens. For ScrWidth 1200 and a margin of 20, w is 400 and m is 180: column 1 runs from 5 to
// 405, its captions from 25 to 205 and its buttons from 205 to 225, while column 2 runs from 410
// to 910.
void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int margin = ColumnMargin;
    const int w = std::max(190, Nearest(ScrWidth / 3.0));
    const int m = std::max(150, Nearest(w / 2.0 - margin));
    PictureBox* panel = Panel(0);
    const int h = panel ? panel->Height() : ScrHeight;
    L.ColumnCount = 2;
    L.ColRows[1] = 31;
    L.ColRows[2] = 10;
    L.ColLeft[1] = 5;
    L.ColRight[1] = ToInt16(5 + w);
    L.ColLeft[2] = ToInt16(L.ColRight[1] + 5);
    L.ColRight[2] = ToInt16(L.ColLeft[2] + 500);
    for (int c = 1; c <= 2; ++c) {
        L.ColTop[c] = 0;
        L.ColBottom[c] = ToInt16(Nearest(h - 2.0));
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = ToInt16(L.ColLeft[c] + margin);
        L.Cap1Left[c] = L.HelpRight[c];
        L.Cap1Right[c] = ToInt16(L.Cap1Left[c] + (c == 1 ? m : 490));
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = ToInt16(L.Sprite1X[c] + margin);
        // Left and right are equal, so the value field takes no width; no item of this screen is
        // given a value text.
        L.ValueLeft[c] = L.Sprite1End[c];
        L.ValueRight[c] = L.Sprite1End[c];
    }
    // The divider at column 2's left edge.
    L.LineX1[2] = L.ColLeft[2];
    L.LineX2[2] = L.ColLeft[2];
    L.LineY1[2] = 5;
    L.LineY2[2] = ToInt16(Nearest(h - static_cast<double>(LineHeight)));
    // The awards example beside the list, for choice 1 only.
    if (CurRole == 1) {
        L.BlockText = AwardsExample();
        // SetUpList sets this Left only after the first build, but that build has CurRole 0 and
        // does not come here.
        L.BlockLeft = ToInt16(ChangeListViews[0].Left);
        L.BlockRight = ToInt16(ChangeListViews[0].Left + kListWidth);
        L.BlockTop = ToInt16(6 * LineHeight);
        L.BlockBottom = 500;
        L.BlockFormat = 17;  // centred, word-wrapped
        L.BlockColour = 1;
    } else {
        // Emptied explicitly so that the example of choice 1 does not stay when another entry is
        // chosen.
        L.BlockText = "";
        L.BlockLeft = L.BlockRight = L.BlockTop = L.BlockBottom = 0;
    }
}

// Compares addresses: only the PopSort object itself maps to view 1, and any other list, even a
// copy of it, maps to view 0.
WindowList& ViewOf(const PopUpListBox& list) {
    return ChangeListViews[&list == &PopSort ? 1 : 0];
}

// LayOut must have run, as the left edge comes from its ColLeft[2]. The height is a starting value
// that ShowChangeList replaces.
void SetUpList(WindowList& view) {
    view.Font = FontSpec{TrimBlanks(MainFontName), 10};
    view.BackColor = CurGame.EditorListBackColor;
    view.ForeColor = CurGame.EditorListForeColor;
    view.Visible = false;
    view.Enabled = true;
    view.Height = kListHeight;
    view.Width = kListWidth;
    view.Left = ScreenLayout.ColLeft[2] + ColumnMargin;
    PictureBox* panel = Panel(ActivePanel);
    view.Top = (panel ? panel->Top() : 0) + 2 * LineHeight;
}

}  // namespace

void OpenChangeScreen() {
    ChangeListHeight = 455;
    if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(false);
    CurGame.ScreenReady = false;
    CurGame.MenuBarReady = false;
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
    StretchPictureToPanel(DataPath + "\\MstPics\\DefaultD.jpg", 0);
    // Cleared before the build, so that no entry is marked and no explanation of an earlier visit
    // appears.
    CurRole = 0;
    CurScreen = kChangeScreen;
    BuildChangeScreen();
    SetUpChangeLists();
}

// Leaves the list views alone, so a list that OpenChangeList has just shown stays up through the
// rebuild.
void BuildChangeScreen() {
    ResetScreenItems();
    const Colour yellow = CurGame.ItemColorYellow;
    const Colour white = CurGame.ItemColorWhite;
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Inactive = 0;
        it.Caption1Colour = yellow;
        it.Caption2Colour = yellow;
        it.ValueColour = yellow;
        it.Caption2Align = 1;
    }
    // Must follow the loop above, which makes every item active.
    for (int k : {1, 3, 5, 30}) ScreenItems[k].Inactive = -1;
    ScreenItem& done = ScreenItems[kDoneItem];
    done.Caption1 = GetDictText(1133);
    done.Sprite1Type = kStandardButton;
    ScreenItem& heading = ScreenItems[4];
    heading.Caption1 = GetDictText(1388);
    heading.Caption1Colour = white;
    heading.Heading = -1;
    for (const auto& e : kEntries) SetEntry(e.item, GetDictText(e.caption), e.code, e.help);
    // n = 1 gives item 19 with code 14, and n = 10 gives item 28 with code 23.
    for (int n = 1; n <= 10; ++n)
        SetEntry(18 + n, GetDictText(1401) + " " + std::to_string(n), 13 + n, 0);

    ScreenItem& explanation = ScreenItems[kExplanationItem];
    explanation.Caption1Colour = white;
    explanation.Caption1Align = 1;
    const int text = ExplanationText(CurRole);
    explanation.Caption1 = text != 0 ? GetDictText(text) : std::string();
    ScreenItem& note = ScreenItems[kNoteItem];
    note.Caption1Align = 1;
    if (CurRole == 7) {
        note.Caption1 = "005 " + GetPlayerDictText(13);
    } else if (CurRole >= 14 && CurRole <= 23) {
        // Code 14 takes player text 1 and code 23 player text 10.
        note.Caption1 = GetDictText(438) + DictMark315 + " " + GetPlayerDictText(CurRole - 13);
        note.Caption1Colour = white;
    }
    LayOut();
    // Needs the codes set above. Item 31 lies outside the range, so code 25 keeps the standard
    // button.
    for (int k = 6; k <= 29; ++k) {
        ScreenItem& it = ScreenItems[k];
        if (it.ActionNo == 0) continue;
        it.Sprite1Type = static_cast<std::int16_t>(it.ActionNo == CurRole ? kChosenButton
                                                                           : kStandardButton);
    }
    DrawScreenItems();
}

// The list must be filled before the call, since later changes to it do not reach the view. Items
// and ItemData grow in step: one index names the same row in both.
void ShowChangeList(PopUpListBox& list, int height) {
    list.Visible = true;
    WindowList& view = ViewOf(list);
    view.Items.clear();
    view.ItemData.clear();
    for (int i = 0; i < list.ListCount(); ++i) {
        view.Items.push_back(list.List(i));
        view.ItemData.push_back(list.ItemData(i));
    }
    view.ListIndex = -1;
    view.Height = height;
    view.Visible = true;
    view.FocusWanted = true;
}

// Emptying the lists as well means a row click that arrives late fails the range test in
// ChangeListRowChosen.
void HideChangeLists() {
    for (PopUpListBox* list : {&PopList, &PopSort}) {
        list->Visible = false;
        list->Clear();
        WindowList& view = ViewOf(*list);
        view.Visible = false;
        view.Items.clear();
        view.ItemData.clear();
        view.ListIndex = -1;
    }
}

// The view must be 0 or 1, as it indexes ChangeListViews.
void ChangeListRowChosen(int view, int row) {
    PopUpListBox& list = view == 1 ? PopSort : PopList;
    if (row < 0 || row >= list.ListCount()) return;
    // The selection is set before the click runs, because the click functions take no argument and
    // can learn the row only from shared state.
    list.SetListIndex(row);
    ChangeListViews[static_cast<std::size_t>(view)].ListIndex = row;
    // The list's click reads the choice from CurRole, which names it on this screen.
    if (view == 1)
        PopSortClick();
    else
        PopListClick();
    // The name box (or a message refusing the name) took the keyboard and is closed now: a
    // list still shown takes it back, so the arrows and Enter go on where they left off. A kept
    // name shows the list again, which asks for the keyboard itself.
    WindowList& shown = ChangeListViews[static_cast<std::size_t>(view)];
    if (shown.Visible) shown.FocusWanted = true;
}

void SetUpChangeLists() {
    SetUpList(ChangeListViews[0]);
    SetUpList(ChangeListViews[1]);
    PictureBox* panel = Panel(0);
    // Gives 18 when there is no panel to measure with: 16 plus the 2 pixels of spacing.
    ChangeRowHeight = ToInt16(Nearest((panel ? panel->TextHeight("A") : 16) + 2.0));
}

// Hides the lists first, so a click on anything but an entry closes an open list; for an entry,
// OpenChangeList decides what is shown next.
void ChangeScreenClick() {
    HideChangeLists();
    ChangeListViews[0].Enabled = true;
    const int item = CurItem;
    if (item == kDoneItem) {
        OpenMenuBarIfAGameRuns();
        CurGame.ScreenReady = true;
        if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(true);
        HideChangeLists();
        CurScreen = -1;
        Run(Hooks.ShowMainMenuPanel);
        // Returns before the rebuild, which would draw this screen's items again after the main
        // menu panel was shown.
        return;
    }
    // The range covers the entries, and the code test drops an item without a code inside it, such
    // as 30.
    if (item >= 6 && item <= 31 && ScreenItems[item].ActionNo > 0) {
        CurRole = ScreenItems[item].ActionNo;
        OpenChangeList();
        // Code 25 has opened another editor, and a rebuild here would draw this screen's items
        // over it.
        if (CurRole == 25) return;
    }
    // Also reached when no entry was hit: CurRole is then unchanged, so its explanation and marked
    // button remain while its list is hidden.
    BuildChangeScreen();
}

void FillCustomiseSlots(HookTable& h) {
    h.OpenChangeScreen = OpenChangeScreen;
    h.ChangeScreenClick = ChangeScreenClick;
    h.ApplyChangeChoice = ApplyChangeChoice;
    h.ShowLoveForm = ShowCompanionLinesEditor;
}

// Restores this file's three globals; CurRole and the pop-up lists keep their contents.
void ResetCustomiseState() {
    ChangeListViews = {};
    ChangeListHeight = 455;
    ChangeRowHeight = 0;
}

}  // namespace velmora
