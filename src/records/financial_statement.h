// The financial statement: page 2 of the reports screen, every account of the shown studio for
// one game year beside its all-years total.
#pragma once

#include <cstdint>

namespace velmora {

// ScratchCyE holds this while the statement is only built for its figures (nothing drawn).
constexpr long long kStatementBuildOnly = 74432;

// The year index of the statement last built (1-100).
extern std::int16_t ReportYear;

// Builds items 1-62 of the statement of SelStudio for year index ActionCode (any index outside
// 1-100 shows year 1) and draws them, stamping a bankrupt studio, unless ScratchCyE holds
// kStatementBuildOnly. A studio number in UserChoice (1-10) is shown instead and its film tally
// rebuilt; UserChoice is 0 afterwards and ActionCode holds the year index used. Item numbers
// are fixed: the end-of-game summary reads the first and third captions.
void DrawFinancialStatement();

// Returns ReportYear to its start value.
void ResetFinancialStatementState();

}  // namespace velmora
