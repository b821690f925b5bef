// A computer studio manages its money: bonus and salary, transfers between studio and owner,
// sales under a large loan, mortgage and repayment.
#pragma once

namespace velmora {

// The money steps of CurPlayer, run by every monthly turn. Does nothing yet.
void RunAIFinances();

}  // namespace velmora
