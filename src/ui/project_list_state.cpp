// The project list's state.
#include "ui/project_list_state.h"

namespace velmora {

ListScrollRec ListScroll;
std::int16_t SelectedProjectSlot = 0;
std::int16_t ListTabByStatus = 0;
std::int16_t DevSheetChanged = 0;
int CurProjectRecNo = 0;
ProjectRec CurProjectCopy;

void ResetProjectListLayout() {
    constexpr int kRows = 8, kRowHeight = 21;
    for (int r = 1; r <= 10; ++r) {
        ListScroll.RowTop[r] = static_cast<std::int16_t>(r <= kRows ? (r - 1) * kRowHeight : 0);
        ListScroll.RowBottom[r] = static_cast<std::int16_t>(r <= kRows ? r * kRowHeight : 0);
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
