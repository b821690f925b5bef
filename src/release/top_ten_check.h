// The premiering film against the 23 all-time top-ten lists: which value each list ranks,
// where the film enters and what an entry records.
#pragma once

#include <cstdint>

#include "base/fields.h"
#include "base/money.h"
#include "core/award_files.h"
#include "core/project_record.h"

namespace velmora {

// The place (1-10) at which the film entered list n (1-23); 0 where it did not.
extern Array1<std::uint8_t, kTopTenLists> TopTenPositions;
// -1 once the film entered any list; the premiere clears it first.
extern int TopTenEntered;

// The value list n ranks for a film: 1-20 the gross of that foreign market, 21 the domestic
// gross, 22 the foreign gross, 23 both together.
Money TopTenListValue(const ProjectRec& film, int list);

// Tests CurProject against every list of TopTen (read before, written after by the caller).
// In each list the film takes the first place whose value it strictly beats, unless a place
// above that already holds the film (same ProjectId); the places below move down one and the
// old tenth is lost. The entry records today's long date, no stars, the list's value, the
// worldwide gross, the release month and year (8 characters), CurPlayer's studio name, the
// twelve role names, title, id, TotalReleases and the screen credit. Sets TopTenPositions and
// TopTenEntered.
void TopTenCheck();

// Clears the positions and the entered flag (test support).
void ResetTopTenCheckState();

}  // namespace velmora
