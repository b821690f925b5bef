// The project list's state: the rows drawn, the picked row and slot, the scroll position, and
// the project chosen from the list.
#pragma once

#include <cstdint>

#include "base/fields.h"
#include "core/project_record.h"

namespace velmora {

struct ListScrollRec {
    std::uint8_t ListRowCount = 0;    // rows drawn in the list
    std::int16_t PickedSlot = 0;      // project slot of the picked row
    std::int16_t PickedRow = 0;       // list position of the picked row (1 = first)
    std::int16_t ScrollPos = 1;       // the scroll bar's value: the first list position shown
    Array1<std::int16_t, 10> RowTop;  // ProjList pixels of visible rows 1-10
    Array1<std::int16_t, 10> RowBottom;
    Array1<std::uint8_t, 30> RowSlot;  // project slot (1-30) at each list position
};
extern ListScrollRec ListScroll;

extern std::int16_t SelectedProjectSlot;  // slot chosen in the project list; 0 none
extern std::int16_t ListTabByStatus;      // -1: the sheet opened from the list picks its tab
extern std::int16_t DevSheetChanged;      // -1 after the development sheet was edited
extern int CurProjectRecNo;               // record number of the current project
extern ProjectRec CurProjectCopy;         // the copy the sheets detect changes against

// The list's layout back to 8 rows of 21 pixels.
void ResetProjectListLayout();

// Returns the list state to its start values.
void ResetProjectListState();

}  // namespace velmora
