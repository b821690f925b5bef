// The project list's state.
#include "ui/project_list_state.h"

#include "platform/picture_box.h"

namespace velmora {

// Keeps what the list's drawing and input share, with two resets: one rewrites only the layout,
// the other clears everything including that layout, so a layout reset has to follow it before
// rows have places again.
ListScrollRec ListScroll;
std::int16_t SelectedProjectSlot = 0;
std::int16_t ListTabByStatus = 0;
std::int16_t DevSheetChanged = 0;
int CurProjectRecNo = 0;
ProjectRec CurProjectCopy;

void ResetProjectListLayout() {
    constexpr int kRows = 8, kRowHeight = 21, kRowRight = 1002;
    // Single line, vertically centred, "&" printed as it is; the last position right-aligned.
    constexpr int kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    ListScroll.RowCount = kRows;
    for (int r = 1; r <= kListViewRows; ++r) {
        // Rows 9 and 10 get empty boxes; row 3 spans 42 to 63, its bottom being the top of row 4.
        const bool used = r <= kRows;
        ListScroll.RowLeft[r] = 0;
        ListScroll.RowTop[r] = static_cast<std::int16_t>(used ? (r - 1) * kRowHeight : 0);
        ListScroll.RowRight[r] = static_cast<std::int16_t>(used ? kRowRight : 0);
        ListScroll.RowBottom[r] = static_cast<std::int16_t>(used ? r * kRowHeight : 0);
    }
    for (int c = 1; c <= kListColumns; ++c) {
        // ColWidth counts from 1, kListColumnWidths from 0.
        ListScroll.ColWidth[c] = kListColumnWidths[c - 1];
        ListScroll.ColFormat[c] = c < kListColumns ? kTextFormat : kTextFormat | DT_RIGHT;
    }
}

void ResetProjectListState() {
    ListScroll = ListScrollRec{};
    SelectedProjectSlot = 0;
    ListTabByStatus = 0;
    DevSheetChanged = 0;
    CurProjectRecNo = 0;
    CurProjectCopy = ProjectRec{};
}

}  // namespace velmora
