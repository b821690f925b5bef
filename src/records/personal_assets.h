// The personal assets report: page 5 of the reports screen, the owner's house, yachts,
// aircraft and art, and the owner's cash flow over the whole game down to the net worth.
#pragma once

#include <cstdint>

#include "base/fields.h"

namespace velmora {

// Builds and draws the report of studio `studio` (0 counts as 1) and stamps a bankrupt
// studio. A studio number (1-10) in UserChoice is shown instead and kept in `studio`;
// UserChoice is 0 afterwards. Column 1 takes its headings and totals from the shown studio's
// colours, column 2 from the viewer's. The current cash is worked out from the totals, never
// read from the owner's cash.
void DrawPersonalAssetsReport(std::uint8_t& studio);
// The page's clicks: the art "Value" row opens the yearly art market list.
void ReportsScreenClick();
// Fills items 125-136 (month m at 124 + m) with the month buttons of the box-office report
// and lays out columns 5-7 that hold them, four months each; draws nothing. A chosen month
// shows button 26, another button 23; a month without films is dimmed and has no button.
void BuildMonthButtons(const Array1<std::int16_t, 12>& monthSelected,
                       const Array1<std::int16_t, 12>& monthHasFilms);

}  // namespace velmora
