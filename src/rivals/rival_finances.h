// A computer studio manages its money: bonus and salary, transfers between studio and owner,
// sales under a large loan, mortgage and repayment.
#pragma once

#include "base/money.h"

namespace velmora {

// The money steps of CurPlayer, run by every monthly turn, then the owner's personal-cash
// check. Each step posts through the ledger, writes its trade-paper item and leaves an agenda
// message. Guarded ("AI Finances").
void RunAIFinances();

// The rules' figures, each tested on its own.
// A bonus percent below 46 may rise by 5 (to at most 50) on a d100 of 94 or more.
bool BonusMayRise(int percent);
int RaisedBonus(int percent);
// The debt stages: the art, ships and aircraft go and the owner's cash moves into the studio
// while the loan is above $1,000,000,000.
bool LoanIsLarge(Money loan);
// The studio cash above which the owner takes a billion: (Difficulty + 3) x $1,000,000,000.
Money BillionThreshold(int difficulty);
// What a mortgage borrows: nothing unless the cash is below $50,000,000 and the loan below
// $5,000,000,000; then $1,000,000,000, or the rest up to $5,000,000,000 from $4,700,000,000.
Money MortgageAmount(Money cash, Money loan);
// What a repayment pays: the whole loan when the cash exceeds it by more than $400,000,000,
// else a step chosen by the cash; never more than the loan. `whole` tells which.
Money RepaymentAmount(Money cash, Money loan, bool& whole);
// The owner's salary raise picked by the second d100.
Money SalaryRaise(int d100);

}  // namespace velmora
