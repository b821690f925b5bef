// The studio's monthly expense, bankruptcy and the way a studio leaves the game, and the
// month's bid requests withdrawn.
#pragma once

#include <string>

namespace velmora {

// Charges CurPlayer the monthly expense of the game's difficulty (0 with the no-expense rule
// switch on; posted under category 44 either way). Cash above 0 afterwards clears
// BankruptcyStage, cash below 0 adds a month, exactly 0 leaves it; the month that makes it 3
// with the cash below 0 makes the studio bankrupt (StudioLeavesGame), unless it is out of the
// game already. Guarded ("Deduct Monthly Expense").
void DeductMonthlyExpense();

// Withdraws every domestic and foreign partner-bid request of CurPlayer's 30 project slots.
void ClearMonthCounters();

// Takes CurPlayer out of the game: the losing sound, the trade-paper item (line 3 as given),
// InDebtFlag -1 and the paper shown. A studio already out (InDebtFlag -1) leaves no second
// time: nothing is done, and no game ends. A person's studio then ends a single-person game or
// makes the game a single-person one; a computer-run studio loses its projects, the talent hired on
// them (bookings freed, no pay), its production deals, its release bookings and its bids on the
// other studios' films. When the game ends here nothing further is done (CurPlayer is then as
// the game's end left it).
void StudioLeavesGame(const std::string& line3);

// Empties a computer-run studio that left the game (the last part of StudioLeavesGame), as
// studio `studio` whatever CurPlayer is; CurPlayer comes back as it was.
void EmptyStudioLeavingGame(int studio);

}  // namespace velmora
