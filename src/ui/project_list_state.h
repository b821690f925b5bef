// The project list's state: the entries of the last rebuild, the rows drawn, the picked row and
// slot, the scroll position, the column layout, and the project chosen from the list.
#pragma once

#include <cstdint>

#include "base/fields.h"
#include "core/project_record.h"

namespace velmora {

constexpr int kListColumns = 6;  // title, genre, buzz, status, rating, release
// The columns' widths in pixels after a layout reset, made for a window 1,024 pixels wide.
constexpr std::int16_t kListColumnWidths[kListColumns] = {210, 160, 70, 290, 90, 135};
constexpr int kListEntries = 30;
// Characters of a row's release text: the week, the month's name and the year stand whole.
constexpr int kListReleaseLength = 24;
constexpr int kListViewRows = 10;

struct ListScrollRec {
    std::uint8_t ListRowCount = 0;  // entries listed by the last rebuild (0-30)
    std::int16_t PickedSlot = 0;    // project slot of the picked row; its row is highlighted
    std::int16_t PickedRow = 0;     // list position of the picked row (1 = first)
    std::uint8_t RowCount = 0;      // rows shown at once; 0 until the layout is first reset
    std::int16_t ScrollPos = 1;     // the scroll bar's value: the first list position shown
    Array1<std::int16_t, kListViewRows> RowLeft;  // ProjList pixels of visible rows 1-10
    Array1<std::int16_t, kListViewRows> RowTop;
    Array1<std::int16_t, kListViewRows> RowRight;
    Array1<std::int16_t, kListViewRows> RowBottom;
    Array1<std::int16_t, kListColumns> ColWidth;   // pixels of columns 1-6
    Array1<std::int32_t, kListColumns> ColFormat;  // text format at positions 1-6
    Array1<std::int16_t, kListColumns> ColOrder;   // the column drawn at positions 1-6
    // Per list position 1-30 (sorted).
    Array1<std::uint8_t, kListEntries> RowSlot;  // the project's slot (1-30)
    Array1<std::int16_t, kListEntries> EntryStatus;
    Array1<FixedText<50>, kListEntries> EntryTitle;
    Array1<FixedText<23>, kListEntries> EntryGenre;
    Array1<std::int16_t, kListEntries> EntryRating;  // script rating 0-5: stars drawn
    Array1<FixedText<75>, kListEntries> EntryStatusText;
    Array1<FixedText<kListReleaseLength>, kListEntries> EntryRelease;
    Array1<std::int16_t, kListEntries> EntryBuzz;  // buzz 0-5: icons drawn
};
extern ListScrollRec ListScroll;

extern std::int16_t SelectedProjectSlot;  // slot chosen in the project list; 0 none
extern std::int16_t ListTabByStatus;      // -1: the sheet opened from the list picks its tab
extern std::int16_t DevSheetChanged;      // -1 after the development sheet was edited
extern int CurProjectRecNo;               // record number of the current project
extern ProjectRec CurProjectCopy;         // the copy the sheets detect changes against

// The list's layout back to 8 rows of 21 pixels, 1002 pixels wide, and the six columns' widths
// and text formats. The entries, the scroll position and the pick stay.
void ResetProjectListLayout();

// Returns the list state to its start values.
void ResetProjectListState();

}  // namespace velmora
