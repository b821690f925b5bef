// The talent pool's list: every talent of the kind on show that passes the studio's pool
// search settings, one fixed-column row each, sorted by salary or by name into the main
// window's talent list; and the studio's pool settings.
#pragma once

#include <cstdint>

#include "base/fields.h"

namespace velmora {

// -1: the pool lists only talent with a production deal in force. Kept from visit to visit.
extern std::int16_t PoolDealsOnlyFilter;

// The current player's pool settings: the performer settings (elements 2-10 attribute
// minimums, 11 and 12 the age range plus and minus, 13 nudity, 14 small roles, 16 new talent
// only), the director's and producer's attribute minimums (elements 2-10), the sort mode
// (1 = by name).
Array1<Int16, 20>& PoolActorFilter();
Array1<Int16, 10>& PoolDirectorFilter();
Array1<Int16, 10>& PoolProducerFilter();
Int16& PoolSortByName();

// The kind tests of the pool: keep (-1 on entry) becomes 0 when CurTalent fails.
void FilterPoolActor(std::int16_t& keep);
void FilterPoolProducer(std::int16_t& keep);
void FilterPoolDirector(std::int16_t& keep);

// Fills TalList with the talent of kind ListMode (0 taken as 1) that pass the pool settings,
// PoolDealsOnlyFilter and the search age, and counts them in SortCount. With rows, the first
// row is selected and its talent made current (CurTalentId, CurTalent, the picked row 0, his
// work-schedule bank loaded) and ProjectPanelUp is -1; without, ProjectPanelUp is 0 and
// CurTalentId holds the kind's last id.
void FillTalentPoolList();

// Returns the pool's own state to its start value (test support).
void ResetPoolListState();

}  // namespace velmora
