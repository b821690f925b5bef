// What the year's awards do outside the award file: the nominees' and winners' talent
// records, and the award texts of the winning films in the top-ten lists.
#pragma once

#include "core/award_files.h"

namespace velmora {

// The winning place of category c (1-5), or 0 when it has none or the stored place is not
// one of 1-5 (a damaged record).
int AwardWinnerPlace(const AwardRec& award, int c);

// Raises the talent of CurAward's nominees and winners in categories 1-6 (the producer for
// Best Movie, the director, the performers): attributes, nomination and win counts, and for a
// winner humility, pay-or-play, and salary or profit points by the pay rule, the salary
// mirrored into TalentMarks. Nothing when nothing premiered last year. A place whose talent
// id is outside 1-2400 or whose studio is outside 1-10 counts as empty.
void TallyWinners();

// Writes each category winner of CurAward into the award columns of every top-ten entry that
// holds the winning film (same 50-character title and same project id): "Best Picture" for
// Best Movie, else the credited name, and flags the category won. A winner whose film is not in
// the vault or whose studio is outside 1-10 marks nothing.
void MarkTopTenAwards();

}  // namespace velmora
