// The pop-up panel builder: set-up, the kind's step, then columns of 25 rows, size, place,
// face and entries.
#include "ui/popup_panel.h"

#include <algorithm>
#include <array>

#include "base/money.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "ui/player_style.h"
#include "ui/popup_info.h"
#include "ui/popup_texts.h"
#include "ui/screen_items.h"

namespace velmora {

// These globals carry a pop-up from its kind's step to the drawing. The step fills PopWork and a
// collecting list through AddListEntry or AddSortedEntry; BuildPopUpPanel moves the rows into
// PopWork, measures the columns from them, and leaves the geometry in PopUpState and the final
// entries in PopUpItems. PopWork is cleared at the start of each build, so nothing in it carries
// over from an earlier pop-up.
PopUpStateRec PopUpState;
PopUpItemList PopUpItems;
PopUpWorkValues PopWork;
std::int16_t PopUpValue = 0;
std::int16_t SidePanelHiddenByPopUp = 0;

namespace {

constexpr int kFirstKind = 1;
constexpr int kLastKind = 91;
// Indexed by the kind itself, so slot 0 stays unused. A null slot is allowed: that kind adds no
// entries and gets the one-line fact of an empty list.
std::array<PopUpKindStep, kLastKind + 1> gKindSteps{};

int Rounded(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// A fresh set of working values: blank texts, zero values and flags, the default value 151.
void ClearWorkValues() {
    PopWork = PopUpWorkValues{};
}

// The panel's font: the main interface font, 10 points, bold.
FontSpec PopUpFont() {
    FontSpec f;
    f.name = TrimBlanks(MainFontName);
    f.size = 10;
    f.bold = true;
    return f;
}

void SetUpPanelBoxes(PictureBox* back, PictureBox* box) {
    const FontSpec font = PopUpFont();
    for (PictureBox* b : {back, box}) {
        if (!b) continue;
        b->SetFont(font);
        b->SetBackColor(StyleBackColor());
    }
    if (back) back->SetForeColor(CurGame.TextColor);
}

// Copies the rows of a collecting list into the working entries 1, 2, ... and empties it.
void CollectRows(PopUpListBox& list) {
    for (int row = 0; row < list.ListCount(); ++row) {
        PopWork.Texts[row + 1] = list.List(row);
        PopWork.Values[row + 1] = list.ItemData(row);
    }
    list.Clear();
}

int TextWidthIn(const PictureBox* box, const std::string& text) {
    return box ? box->TextWidth(text) : 0;
}

// Sprite box 0 of the item just clicked; an item number outside the list gives an empty box.
void ClickedSpriteBox(int& left, int& top, int& right, int& bottom) {
    left = top = right = bottom = 0;
    if (CurItem < 1 || CurItem > kScreenItemCount) return;
    const SpriteBoxes& b = ScreenItems[CurItem].SpriteBox;
    left = b.Left[0];
    top = b.Top[0];
    right = b.Right[0];
    bottom = b.Bottom[0];
}

// Places PopBack by PopPlace, then keeps it 30 pixels above the bottom of mb(0) and 35 pixels
// before the right edge where the code asks for it, and never above y = 3.
void PlacePanel(PictureBox& back, const PictureBox* box) {
    const int boxW = box ? box->Width() : 0;
    const int boxH = box ? box->Height() : 0;
    const PictureBox* mb0 = Panel(0);
    const int mb0Height = mb0 ? mb0->Height() : 0;
    const double scrWidth = ScrWidth;
    int left = back.Left(), top = back.Top();
    bool edgeRules = false;
    int sl, st, sr, sb;
    switch (PopUpState.PopPlace) {
        case 1:
            ClickedSpriteBox(sl, st, sr, sb);
            left = sr;
            top = sb;
            edgeRules = true;
            break;
        case 3:
            left = 10;
            top = 0;
            break;
        case 4:
        case 5:
            // This start is always too far right, so the edge rule below decides: on a width of
            // 1024, 999 becomes 989 less the panel's width.
            left = ScrWidth - 25;
            top = 0;
            edgeRules = true;
            break;
        case 6:
            if (const PictureBox* active = Panel(ActivePanel)) {
                left = active->Left() - back.Width() - 30;
                // Puts the panel's lower edge 20 pixels above that of the active panel; without an
                // active panel it stays where it was.
                top = active->Top() + active->Height() - (back.Height() + 20);
            }
            break;
        case 7:
            ClickedSpriteBox(sl, st, sr, sb);
            left = sr;
            top = st - back.Height();
            edgeRules = true;
            break;
        case 8:
            left = Rounded(scrWidth / 2 - boxW / 2);
            top = Rounded(mb0Height / 2.0 - boxH / 2);
            break;
        case 9:
            left = Rounded(scrWidth * 50 / 1024);
            top = Rounded(mb0Height / 2.0 - boxH / 2);
            break;
        case 10:
            left = ScrWidth - 100 - boxW;
            top = Rounded(mb0Height / 2.0 - boxH / 2);
            break;
        case 11:
            left = Rounded(scrWidth * 700 / 1024);
            top = 200 - boxH / 2;
            break;
        case 15:
            left = Rounded(scrWidth * 800 / 1024);
            top = 200 - boxH / 2;
            break;
        default:
            break;
    }
    if (edgeRules) {
        if (top + back.Height() > mb0Height - 30) top = mb0Height - 30 - back.Height();
        if (left + back.Width() > ScrWidth - 35) left = ScrWidth - 35 - back.Width();
    }
    // Comes last, so it wins over the bottom rule: a panel too tall for mb(0) starts at y = 3
    // instead of above the window.
    if (top < 3) top = 3;
    back.SetLeft(left);
    back.SetTop(top);
}

}  // namespace

void PopUpItemList::Redim(int n) {
    items_.assign(static_cast<std::size_t>(std::max(0, n)), PopUpItem{});
    for (PopUpItem& it : items_) it.EntryText = "";
}

PopUpItem& PopUpItemList::operator[](int n) {
    // Entries are numbered from 1; 0 or a number past Count() raises the subscript error instead
    // of reading outside the list.
    if (n < 1 || n > Count()) RaiseError(ErrSubscriptOutOfRange);
    return items_[static_cast<std::size_t>(n - 1)];
}

const PopUpItem& PopUpItemList::operator[](int n) const {
    if (n < 1 || n > Count()) RaiseError(ErrSubscriptOutOfRange);
    return items_[static_cast<std::size_t>(n - 1)];
}

void SetPopUpKindStep(int kind, PopUpKindStep step) {
    if (kind < kFirstKind || kind > kLastKind) RaiseError(ErrSubscriptOutOfRange);
    gKindSteps[static_cast<std::size_t>(kind)] = step;
}

void AddListEntry() {
    // EntryText and EntryValue are read as they stand and not cleared afterwards, so a step sets
    // both before each call or repeats the last ones.
    ++PopWork.EntryCount;
    PopWork.EntrySource = 1;
    PopList.AddItem(PopWork.EntryText, PopWork.EntryValue);
}

void AddSortedEntry() {
    ++PopWork.EntryCount;
    // The last call decides the source, and only that list is collected, so one step must not mix
    // sorted and unsorted entries.
    PopWork.EntrySource = 2;
    PopSort.AddItem(PopWork.EntryText, PopWork.EntryValue);
}

void BuildPopUpPanel() {
    PictureBox* back = Hooks.PopBack;
    PictureBox* box = Hooks.PopBox;
    PopUpStateRec& s = PopUpState;

    // Set-up.
    ClearWorkValues();
    if (back) back->SetVisible(false);
    PopSort.Clear();
    PopList.Clear();
    PopWork.EntryAlign = 1;
    const std::string heading1 = GetDictText(229);
    const std::string heading2 = GetDictText(230);
    SetUpPanelBoxes(back, box);
    PopWork.RowHeight = back ? back->TextHeight(DictMark462) + 3 : 3;
    PopWork.EntrySource = 0;
    PopWork.EntryCount = 0;
    // These are reset before the step runs because the step may set them; cleared later, its title
    // and info mark would be lost.
    s.PopInfoOnly = 0;
    s.PopTitle = "";
    PopWork.EntryValue = 151;

    if (PopUpKind >= kFirstKind && PopUpKind <= kLastKind) {
        if (const PopUpKindStep step = gKindSteps[static_cast<std::size_t>(PopUpKind)]) step();
    }

    // The empty list shows one fact: nothing to choose.
    if (PopWork.EntryCount == 0) {
        s.PopInfoOnly = -1;
        PopWork.EntryText = GetDictText(983);
        PopWork.EntryValue = 1;
        AddListEntry();
    }
    const int count = PopWork.EntryCount;
    PopUpItems.Redim(count);
    // Rounds up to whole columns: 25 entries give 49 / 25 = 1, 26 give 50 / 25 = 2. The fact entry
    // above keeps the count at 1 or more.
    s.PopColumns = ToInt16((count + kPopRowsPerColumn - 1) / kPopRowsPerColumn);
    s.PopPressed = 0;
    s.PopCount = ToInt16(count);
    ClearPopUpItems();
    // Flags go by entry number and do not travel with a list row: flag n applies to whatever text
    // the collected list has in place n.
    for (int n = 1; n <= count; ++n) PopUpItems[n].EntryUnavailable = PopWork.EntryUnavailable[n];

    if (PopWork.EntrySource == 1) CollectRows(PopList);
    if (PopWork.EntrySource == 2) CollectRows(PopSort);

    const std::string title = TrimBlanks(ItemText(s.PopTitle));
    const int titleWidth = title.empty() ? 0 : TextWidthIn(box, title);

    // Columns of 25 rows, each as wide as its widest entry (at least 25) plus the gap.
    int x = 0, position = 0;
    for (int k = 1; k <= s.PopColumns; ++k) {
        int widest = 25;
        for (int row = 1; row <= kPopRowsPerColumn; ++row) {
            ++position;
            // Slots past the last entry are still blank from the set-up and add no width; with 30
            // entries the second column reads 26-50, and 31-50 are skipped.
            const std::string text = TrimBlanks(PopWork.Texts[position]);
            if (!text.empty()) widest = std::max(widest, TextWidthIn(box, text));
        }
        s.PopColLeft[k] = ToInt16(x);
        s.PopListTop = 0;
        s.PopColRight[k] = ToInt16(x + widest);
        s.PopColWidth[k] = ToInt16(widest + kPopColumnGap);
        x += s.PopColWidth[k];
    }
    // No column follows the last one, so its gap is taken off and the content ends at that
    // column's right edge.
    s.PopColWidth[s.PopColumns] = ToInt16(s.PopColWidth[s.PopColumns] - kPopColumnGap);
    int contentWidth = 0;
    for (int k = 1; k <= s.PopColumns; ++k) contentWidth += s.PopColWidth[k];

    // A list is never higher than 400 pixels.
    while (kPopRowsPerColumn * PopWork.RowHeight > 400) --PopWork.RowHeight;
    // At most 16 here, since 25 * 16 = 400; the limit assumes a full column even when fewer rows
    // are shown.
    const int rowHeight = PopWork.RowHeight;

    contentWidth = std::max(contentWidth, titleWidth);
    s.PopBoxWidth = ToInt16(contentWidth);
    s.PopBackWidth = ToInt16(contentWidth + 40);

    const int rowsShown = std::min(count, kPopRowsPerColumn);
    // Two extra rows plus 5 pixels leave room above the entries, and a title adds 20: 10 rows of
    // 16 with a title give 160 + 32 + 5 + 20 = 217.
    const int backHeight = rowsShown * rowHeight + 2 * rowHeight + 5 + (title.empty() ? 0 : 20);
    const int headingWidth =
        std::max(TextWidthIn(box, TrimBlanks(heading1)), TextWidthIn(box, TrimBlanks(heading2)));
    if (s.PopBackWidth < headingWidth + 53) s.PopBackWidth = ToInt16(headingWidth + 53);

    if (back) {
        back->SetWidth(s.PopBackWidth);
        back->SetHeight(backHeight);
    }
    if (box) {
        box->SetAutoRedraw(true);
        box->SetWidth(s.PopBoxWidth);
        box->SetHeight(rowsShown * rowHeight);
        const int backW = back ? back->Width() : 0;
        const int backH = back ? back->Height() : 0;
        box->SetLeft(backW / 2 - box->Width() / 2);
        box->SetTop(backH - box->Height() - 2);
    }
    // The size has to be set first, since PlacePanel reads the width and height of both boxes.
    if (back) PlacePanel(*back, box);

    DrawPopUpInfo();
    // Copies the drawn face of the panel into the box, so that the entries DrawPopUpText adds
    // stand on the same background; it has to follow DrawPopUpInfo.
    if (box) BitBlt(box, 0, 0, box->Width(), box->Height(), back, box->Left(), box->Top(), SRCCOPY);

    s.PopRows = kPopRowsPerColumn;
    s.PopRowHeight = ToInt16(rowHeight);
    for (int n = 1; n <= count; ++n) {
        PopUpItems[n].EntryText = PopWork.Texts[n];
        PopUpItems[n].EntryValue = ToInt16(PopWork.Values[n]);
    }
    s.PopAlign = PopWork.EntryAlign;
    DrawPopUpText();

    CurGame.MenuBarReady = false;
    CurGame.ScreenReady = false;
    CurGame.ListReady = false;
    Hooks.SetTalListEnabled(false);
    if (PictureBox* side = Panel(2); side && side->Visible()) {
        side->SetVisible(false);
        // Marks a panel that this build hid; one that was already hidden leaves the mark
        // unchanged.
        SidePanelHiddenByPopUp = -1;
    }
    if (box) box->SetVisible(true);
    if (back) back->ZOrder();
    if (box) box->ZOrder();
    // The panel has been hidden since the set-up and is shown last, when the box and its entries
    // are complete and the box lies above it.
    if (back) back->SetVisible(true);
}

void ResetPopUpState() {
    PopUpState = PopUpStateRec{};
    PopUpState.PopTitle = "";
    PopUpItems.Redim(0);
    ClearWorkValues();
    PopUpValue = 0;
    SidePanelHiddenByPopUp = 0;
    // Every kind loses its step here, so InstallPopUpKinds has to run afterwards; until then each
    // kind shows only the empty-list fact.
    gKindSteps.fill(nullptr);
    PopList.Clear();
    PopList.Visible = false;
    PopSort.Clear();
    PopSort.Visible = false;
    Hooks.ShowTalList = [] { TalList.Visible = true; };
}

}  // namespace velmora
