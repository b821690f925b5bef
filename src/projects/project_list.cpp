// The project list, the cost-to-date label and the main screen's selection reset.
#include "projects/project_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "base/text_utils.h"
#include "casting/talent_picture.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/alpha_panels.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "projects/project_page_colours.h"
#include "ui/project_list_input.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/text_fit.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr int kRowHeight = 21;
constexpr int kListLeft = 1;
constexpr int kListTop = 66;
constexpr int kListHeight = 170;
constexpr int kScrollBarWidth = 17;
constexpr int kNoReleaseYear = 9999;
constexpr int kSortButton = 102;
constexpr int kViewedMark = 28;
constexpr int kToProjectList = 3;  // SpriteMode: the sprite goes onto ProjList
constexpr int kCalendarPanel = 3;  // while the calendar panel is active the list stays busy
constexpr int kFirstCellX = 20;    // where the first column begins, after the viewed mark
constexpr int kCellGap = 3;        // pixels between two columns
// Clear pixels a text column keeps after its widest text, so that a title ending at its column's
// edge does not read on into the genre after it ("...Night Train Adventure").
constexpr int kTextGap = 12;
constexpr int kBuzzStrip = 5 * 14;    // five buzz icons
constexpr int kRatingStrip = 5 * 19;  // five rating stars
constexpr int kListRightRoom = 22;    // the sort button's and the scroll bar's strip at the right

// The column drawn at each position for orders 1-7: the column sorted by comes first.
constexpr int kColumnOrders[7][kListColumns] = {
    {3, 1, 2, 4, 5, 6}, {2, 1, 3, 4, 5, 6}, {6, 1, 2, 3, 4, 5}, {5, 1, 2, 3, 4, 6},
    {4, 1, 3, 2, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6},
};

std::string FourDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

std::string Genre(int code) {
    std::string text;
    GenreText(code, text);
    return text;
}

std::string Month(int code) {
    std::string text;
    MonthText(code, text);
    return text;
}

bool HasStudio() {
    return CurPlayer >= 1 && CurPlayer <= 10;
}

PlayerRec& Owner() {
    return Players[CurPlayer];
}

int ProjectCount() {
    return Owner().SlotsInUse;
}

// With the project file closed the first read reports it once and the list stays as it is.
bool ProjectFileReady() {
    if (CurGame.ProjectFileOpen.isSet()) return true;
    ReadProjectRecCopy(1);
    return false;
}

// The player's sort order; one outside 1-7 becomes 6 and is stored.
int ListOrderOfOwner() {
    Int16& order = Owner().ListPositions[1];
    if (order < ListOrder::Buzz || order > ListOrder::Slot) order = ListOrder::Title;
    return order;
}

void SetUpListBox(PictureBox& list) {
    FontSpec font;
    font.name = TrimBlanks(MainFontName);
    font.size = 10;
    font.bold = true;
    list.SetFont(font);
    list.SetForeColor(ColorNormal());
    list.Move(kListLeft, kListTop, ScrWidth, kListHeight);
}

// The scroll bar: shown while the studio has more projects than rows, its first row brought
// into range when the list has shrunk since the last rebuild.
void SetUpScrollBar() {
    ListScrollRec& L = ListScroll;
    const int count = ProjectCount();
    if (count > L.RowCount) {
        const int last = count - L.RowCount + 1;
        L.ScrollPos = static_cast<std::int16_t>(std::clamp<int>(L.ScrollPos, 1, last));
        plVS.Width = kScrollBarWidth;
        plVS.Left = ScrWidth - kScrollBarWidth;
        plVS.Top = 0;
        plVS.Height = kListHeight - 20;
        plVS.Min = 1;
        plVS.Max = last;
        plVS.SmallChange = 1;
        plVS.LargeChange = L.RowCount;
        plVS.Value = L.ScrollPos;
        plVS.Visible = true;
        plVS.Enabled = true;
    } else {
        L.ScrollPos = 1;
        plVS.Value = 1;
        plVS.Visible = false;
        plVS.Enabled = false;
    }
}

// Entry n from the project in ProjectCopy, read from slot `slot`.
void FillEntry(int n, int slot, int order) {
    ListScrollRec& L = ListScroll;
    const ProjectRec& p = ProjectCopy;
    L.RowSlot[n] = static_cast<std::uint8_t>(slot);
    L.EntryStatus[n] = p.Status;
    L.EntryTitle[n] = p.Title;
    L.EntryGenre[n] = Genre(p.Genre);
    L.EntryStatusText[n] = ProjectListStatusLine();
    L.EntryRating[n] = p.ScriptRating;
    L.EntryRelease[n] = ProjectListReleaseText(p, order);
    L.EntryBuzz[n] = p.BuzzFactor;
}

void DrawSprite(int type, int x, int y) {
    SpriteMode = kToProjectList;
    SpriteType = static_cast<std::int16_t>(type);
    SpriteX = static_cast<std::int16_t>(x);
    SpriteY = static_cast<std::int16_t>(y);
    SetButtonSpriteRow();
    DrawButtonSprites();
}

// A strip of `count` icons (0-5) cut from the sprite sheet at (srcX, srcY).
void DrawStrip(int srcX, int srcY, int iconWidth, int count, int x, int y) {
    count = std::clamp(count, 0, 5);
    SpriteMode = kToProjectList;
    SpriteSrcX = static_cast<std::int16_t>(srcX);
    SpriteSrcY = static_cast<std::int16_t>(srcY);
    SpriteW = static_cast<std::int16_t>(iconWidth * count);
    SpriteH = 16;
    SpriteX = static_cast<std::int16_t>(x);
    SpriteY = static_cast<std::int16_t>(y);
    DrawButtonSprites();
}

// The text of column 1, 2, 4 or 6 of entry n.
std::string CellText(int n, int column) {
    const ListScrollRec& L = ListScroll;
    return column == 1   ? L.EntryTitle[n].trimmed()
           : column == 2 ? L.EntryGenre[n].trimmed()
           : column == 4 ? L.EntryStatusText[n].trimmed()
                         : L.EntryRelease[n].trimmed();
}

// The widest text of column c over the entries of the last rebuild, in the list's font.
int WidestCell(const PictureBox& list, int column) {
    int widest = 0;
    for (int n = 1; n <= ListScroll.ListRowCount; ++n)
        widest = std::max(widest, list.TextWidth(CellText(n, column)));
    return widest;
}

// The text columns fitted to the window and to the entries' texts. Each takes its share of the
// room the strips, the gaps and the sort button leave (shared as the reset's widths share a
// window 1,024 pixels wide), widened to its widest text where that is wider, at the cost of the
// columns whose texts leave part of their share free: at 1,024 pixels the reset's widths cut
// "First Draft (0 of 9 Months) To January 2005" under the rating stars and "An Autumn at
// Larkspur House" where its genre begins. Each is measured with its clear gap after it. Where
// the texts need more than the room, the list's font steps down by half points, two points at
// most; texts still too wide are cut with the mark as they are drawn.
void FitListColumns(PictureBox& list) {
    ListScrollRec& L = ListScroll;
    constexpr int kTextColumns[] = {1, 2, 4, 6};
    const int room = ScrWidth - kListRightRoom - kFirstCellX - (kListColumns - 1) * kCellGap -
                     kBuzzStrip - kRatingStrip;
    int partTotal = 0;
    for (const int c : kTextColumns) partTotal += kListColumnWidths[c - 1];
    std::array<int, kListColumns + 1> need{};
    int total = 0;
    list.SetFont(StepFontDownToFit(list.Font(), room, [&](const FontSpec& font) {
        list.SetFont(font);
        total = 0;
        for (const int c : kTextColumns) total += need[c] = WidestCell(list, c) + kTextGap;
        return total;
    }));
    std::array<int, kListColumns + 1> share{};
    int lack = 0;
    int slack = 0;
    for (const int c : kTextColumns) {
        share[c] = kListColumnWidths[c - 1] * room / partTotal;
        if (need[c] > share[c])
            lack += need[c] - share[c];
        else
            slack += share[c] - need[c];
    }
    // Where even the smallest font leaves them too wide, the widest columns give up their ends
    // down to one width, the most that lets all fit: a short text (the genre) stays whole.
    int most = room;
    if (total > room) {
        std::vector<int> needs;
        for (const int c : kTextColumns) needs.push_back(need[c]);
        std::sort(needs.begin(), needs.end());
        int rest = room;
        for (std::size_t i = 0; i < needs.size(); ++i) {
            const int left = static_cast<int>(needs.size() - i);
            if (needs[i] * left > rest) {
                most = rest / left;
                break;
            }
            rest -= needs[i];
        }
    }
    for (const int c : kTextColumns) {
        int width = need[c];
        if (total > room)
            width = std::min(need[c], most);
        else if (need[c] < share[c])  // gives up its free part as the others lack it
            width = std::max(need[c], share[c] - ((share[c] - need[c]) * lack + slack - 1) / slack);
        L.ColWidth[c] = static_cast<std::int16_t>(width);
    }
    L.ColWidth[3] = kBuzzStrip;
    L.ColWidth[5] = kRatingStrip;
}

void DrawCell(PictureBox& list, int n, int column, int position, int x, int top, int width) {
    const ListScrollRec& L = ListScroll;
    switch (column) {
        case 3:
            DrawStrip(0, 442, 14, L.EntryBuzz[n], x, top + 2);
            return;
        case 5:
            DrawStrip(20, 17 * std::clamp<int>(L.EntryRating[n], 0, 5), 19, L.EntryRating[n], x,
                      top + 2);
            return;
        default:
            break;
    }
    // A text its column cannot hold even at the smallest font gives up its end, with the mark.
    const std::string text = CutTextToFit(list, CellText(n, column), width - kTextGap);
    const int format = L.ColFormat[position];
    if (Owner().StyleShadow == Flag::True) {
        list.SetForeColor(ShadowColor());
        TextRect shadow{x + 1, top + 1, x + width + 1, top + kRowHeight + 1};
        list.DrawText(text, shadow, format);
    }
    list.SetForeColor(ProjectListStatusColour(L.EntryStatus[n]));
    TextRect box{x, top, x + width, top + kRowHeight};
    list.DrawText(text, box, format);
}

}  // namespace

std::string ProjectListKey(const ProjectRec& p, int order) {
    switch (order) {
        case ListOrder::Buzz:
            return FourDigits(p.BuzzFactor);
        case ListOrder::Genre:
            return Genre(p.Genre);
        case ListOrder::ReleaseDate: {
            // The stand-in year lives only in the key; the record keeps its own.
            const int year = p.ReleaseYear > 0 ? static_cast<int>(p.ReleaseYear) : kNoReleaseYear;
            return FourDigits(year) + " " + FourDigits(p.ReleaseMonth) + " " +
                   FourDigits(p.ReleaseWeek);
        }
        case ListOrder::Rating:
            return FourDigits(p.ScriptRating);
        case ListOrder::Status:
            return FourDigits(p.Status);
        case ListOrder::Title:
            return p.Title.str();
        default:
            return FourDigits(p.ProjectIdx + 1000);
    }
}

bool ProjectListDescending(int order) {
    return order == ListOrder::Buzz || order == ListOrder::Rating;
}

std::string ProjectListReleaseText(const ProjectRec& p, int order) {
    if (p.ReleaseYear <= 0) return {};
    const std::string year = std::to_string(p.ReleaseYear.get());
    const std::string week = std::to_string(static_cast<int>(p.ReleaseWeek));
    std::string text;
    if (order == ListOrder::ReleaseDate)
        text = year + " " + std::to_string(static_cast<int>(p.ReleaseMonth)) + " " +
               GetDictText(1993) + week + " " + Month(p.ReleaseMonth);
    else
        text = GetDictText(561) + " " + week + " " + Month(p.ReleaseMonth) + " " + year;
    // Its field holds the longest month's name and the year whole; a longer text (a game
    // dictionary's own words) is cut with the mark, so the cut shows rather than reading as
    // another year ("June 202").
    return CutTextToLength(text, kListReleaseLength);
}

std::string ProjectListStatusLine() {
    UserChoice = -100;  // the status text reads its dates from ProjectCopy
    std::string line;
    ProjectStatusText(ProjectCopy.Status, line);
    if (ProjectCopy.WritingDoneMark == Flag::True)
        line = GetDictText(1070) + " " + DictMark380 + " " + line;
    return CutTextToLength(line, 75);
}

Colour ProjectListStatusColour(int status) {
    switch (status) {
        case 30:
            return ColorActive();
        case 1:
        case 10:
        case 101:
        case 102:
        case 103:
        case 110:
        case 111:
        case 112:
        case 120:
        case 130:
        case 150:
        case 240:
        case 245:
            return ColorHighlight();
        default:
            return FrameLightColor;
    }
}

int ProjectPageForStatus(int status) {
    if (status == 10) return 3;
    if (status == 30 || status == 130) return 4;
    if (status >= 101 && status <= 112) return 5;
    if (status == 150 || status == 240) return 6;
    if (status == 245) return 7;
    return 2;
}

void RefreshProjectList() {
    ListScrollRec& L = ListScroll;
    if (L.RowCount == 0 || !HasStudio() || !ProjectFileReady()) return;
    PictureBox* list = Hooks.ProjList;
    if (list) SetUpListBox(*list);
    SetUpScrollBar();

    const int order = ListOrderOfOwner();
    for (int k = 1; k <= kListColumns; ++k)
        L.ColOrder[k] = static_cast<std::int16_t>(kColumnOrders[order - 1][k - 1]);

    PopSort.Visible = false;
    PopSort.Clear();
    L.ListRowCount = 0;
    struct Keyed {
        std::string key;
        int slot;
    };
    std::vector<Keyed> projects;
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        ReadProjectRecCopy(slot);
        if (ProjectCopy.ProjectIdx <= 0) continue;
        ++L.ListRowCount;
        projects.push_back({ProjectListKey(ProjectCopy, order), slot});
    }
    // Equal keys keep slot order whichever way the list is walked.
    const bool descending = ProjectListDescending(order);
    if (descending) std::reverse(projects.begin(), projects.end());
    for (const Keyed& k : projects) PopSort.AddItem(k.key, k.slot);

    const int count = PopSort.ListCount();
    for (int n = 1; n <= count; ++n) {
        const int slot = PopSort.ItemData(descending ? count - n : n - 1);
        ReadProjectRecCopy(slot);
        FillEntry(n, slot, order);
    }
    if (list) FitListColumns(*list);

    DrawProjectListRows();
    if (list) {
        list->SetVisible(true);
        list->Refresh();
    }
    PopSort.Clear();
}

void DrawProjectListRows() {
    ListScrollRec& L = ListScroll;
    if (!HasStudio() || !ProjectFileReady()) return;
    PictureBox* list = Hooks.ProjList;
    if (list) {
        list->SetAutoRedraw(true);
        list->Cls();
    }
    // The strips are no screen item: the box count of the item drawn last must not cut them.
    const std::uint8_t lastBox = SpriteLastBox;
    SpriteLastBox = 0;

    const int count = ProjectCount();
    int first = 1;
    int last = count;
    if (count > L.RowCount) {
        first = std::max<int>(1, L.ScrollPos);
        last = first + L.RowCount - 1;
    }
    // Only entries of the last rebuild are read, however the count has moved since.
    last = std::min<int>(last, L.ListRowCount);

    DrawSprite(kSortButton, ScrWidth - 20, CurGame.ProjectLayoutValue);
    for (int n = first, r = 1; n <= last && r <= kListViewRows; ++n, ++r) {
        const int top = kRowHeight * (r - 1);
        ReadProjectRecCopy(L.RowSlot[n]);
        if (L.PickedSlot > 0 && ProjectCopy.ProjectIdx == L.PickedSlot) BlendProjectPanel(top);
        if (ProjectCopy.ListMark == Flag::True) DrawSprite(kViewedMark, 2, top + 2);
        L.RowLeft[r] = 0;
        L.RowTop[r] = static_cast<std::int16_t>(top);
        L.RowRight[r] = ScrWidth;
        L.RowBottom[r] = static_cast<std::int16_t>(top + kRowHeight);
        int x = kFirstCellX;
        for (int k = 1; k <= kListColumns; ++k) {
            const int column = L.ColOrder[k];
            const int width = L.ColWidth[column];
            if (list) DrawCell(*list, n, column, k, x, top, width);
            x += width + kCellGap;
        }
    }

    SpriteLastBox = lastBox;
    if (list) {
        list->SetAutoRedraw(false);
        list->Refresh();
    }
    if (ActivePanel != kCalendarPanel) CurGame.ListReady = Flag::True;
}

void SelectProjectInList() {
    const int slot = SelectedProjectSlot;
    if (slot < 1 || slot > kProjectSlots) return;
    ReadProjectRec(slot);
    HighlightProjectCostToDate();
    if (PictureBox* list = Hooks.ProjList) list->SetAutoRedraw(false);
    const int page = CalendarUp == -1 ? CurPage : ProjectPageForStatus(CurProject.Status);
    SelectSubMenuItem(page);
}

void HighlightProjectCostToDate() {
    if (SubMenuTextCount() < 2) return;  // the tab strip is not built
    WindowLabel& label = SubMenuText(1);
    label.ForeColor = CurGame.HiliteColor;
    SetLabelCaption(label, FormatMoney(CurProject.CostToDate));
}

void ShowProjectCostToDate() {
    if (SubMenuTextCount() < 2) return;
    SetLabelCaption(SubMenuText(1), FormatMoney(CurProject.CostToDate));
}

void ResetMainScreenSelection() {
    ProjectPanelUp = 0;
    InNegotiation[1] = 0;
    InDiscover = 0;
    ScratchCyA = Money();
    ScratchCyB = Money();
    ScratchCyC = Money();
    ScratchCyE = Money();
    ActionCode = 0;
    PopUpKind = 0;
    ActivePanel = 0;
    for (int n : {1, 2, 5}) {
        PictureBox* panel = Panel(n);
        if (!panel || !panel->Visible()) continue;
        panel->SetVisible(false);
        panel->ClearPicture();
        panel->SetAutoRedraw(false);
    }
    if (TalList.Visible) {
        TalList.Visible = false;
        TalList.Items.clear();
    }
    if (SrcList.Visible && CurScreen != 17) {
        SrcList.Visible = false;
        SrcList.Items.clear();
    }
    SrcSortByLabel.Visible = false;
}

}  // namespace velmora
