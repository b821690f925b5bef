// The production-deal screen's talent list: the talent of one category who pass the studio's
// deal search settings, sorted by salary or by name.
#pragma once

#include <cstdint>

#include "base/fields.h"

namespace velmora {

// The current player's deal search settings: the performers' (elements 2-10 attribute
// minimums, 11 and 12 the age range plus and minus, 13 nudity, 14 small roles, 16 new talent
// only), the directors' and the producers' attribute minimums (elements 2-10), and the list
// order (non-zero: by name).
Array1<Int16, 20>& DealActorFilter();
Array1<Int16, 10>& DealDirectorFilter();
Array1<Int16, 10>& DealProducerFilter();
Int16& DealListByName();

// Fills TalList with the talent of category ListMode (0 taken as 1) who are active, alive and
// not retired and pass the current player's deal search settings (PassesActorLimits and its
// producer and director forms; the search age TalentSearchAge, 0 = any age), or, while
// EventFlag is -1, only those with a deal in force. Rows are fixed-width (salary, points,
// name and the working, new and deal marks) with the talent id as item data: highest salary
// first (the owner's ListPositions[5] 0) or by last name (1). SortCount counts the rows;
// SortLimit (the row picked last) and then row 0 are selected, each raising the list's click;
// ProjectPanelUp is -1 when the list has rows, else 0.
void BuildDealTalentList();
// The deal screen's name for the same fill.
inline void FillDealList() {
    BuildDealTalentList();
}

// The deal search tests of CurTalent: ok (-1 on entry) becomes 0 when the talent fails one;
// it is never set back to -1.
void PassesActorLimits(std::int16_t& ok);
void PassesProducerLimits(std::int16_t& ok);
void PassesDirectorLimits(std::int16_t& ok);

}  // namespace velmora
