// Revenue posting at a premiere: the foreign gross divided between the studio and its foreign
// partners, and the revenue streams added to the studios' revenue accounts.
#pragma once

#include "base/money.h"

namespace velmora {

// The half of an amount: rounded to whole units (halves to even), then halved with the
// remainder dropped. Works on the whole 64-bit range of money.
Money HalfOfAmount(Money amount);

// Works out foreign elements 1, 9 and 10 of CurProject (regional partners first, else a
// foreign partner's purchase) and posts the film's domestic and foreign revenue: a domestic
// or foreign partner receives its part in cash and in its rentals line, side total and total
// revenue (its net result refreshed); the producing studio CurPlayer books the rest in its
// lines, and its side totals count the rights it sold (partner prices, territory offers) as its
// "Partner" lines got them; its cash waits for the premiere's film-revenue posting. Year cell
// YearsPlayed + 1 and each account's running total. CurPlayer is the producing studio on entry
// and on exit. Guarded ("Update Revenue Fields").
void UpdateRevenueFields();

}  // namespace velmora
