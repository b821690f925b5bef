// The talent sheet: the first 31 items of the casting and negotiation screens, the current
// talent seen for the current role, and the layout of the four columns that hold them.
#pragma once

#include <cstdint>

#include "ui/text_fit.h"

namespace velmora {

// Fills items item + 1 ... with the sheet of CurTalent (CurTalentId) for role CurRole of
// CurProject and sets columns 1-4 of ScreenLayout. The callers pass 0; the counter is left at
// 31 whatever the role, so the caller's next item is 32. Draws nothing.
void DrawTalentSheet(std::int16_t& item);

// The sheet's attribute column (column 3 of ScreenLayout, as DrawTalentSheet laid it out):
// its values ("Production Deal" and a studio's name) are the sheet's texts that may be wider
// than their place.
PageColumn TalentSheetAttributeColumn();

// The shared left edge of the sheet's four columns: the greater of 2 x (ScrWidth / 3) + 8 and
// 690, rounded.
int TalentSheetLeft();

}  // namespace velmora
