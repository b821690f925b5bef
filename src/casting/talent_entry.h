// Entering a talent into play: the talent's entries in the per-talent tables that the casting
// lists, the audition rules and the monthly checks read.
#pragma once

#include "base/money.h"
#include "core/talent_record.h"
#include "core/talent_terms.h"

namespace velmora {

// The role kinds a talent enters play for: 1-10 a cast role, 11 a director, 12 a producer.
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;

// The salary of the talent's own job by its id: as talent for actors and actresses (ids
// 1-1200), as producer for 1201-1800, as director for 1801-2400.
Money& JobSalary(TalentRec& t, int id);

// The terms the talent asks for the role kind: a director's, a producer's, or else (a cast
// role) the terms as talent.
TalentTerms TermsForRole(const TalentRec& t, int role);

// Writes the 11-byte requirement profile of talent id for the role kind: a performer's nine
// ratings with takes small roles and does nudity as 1 or 0; a director's or producer's nine
// ratings with visionary before authority, and 0, 0. Any other role writes nothing.
void SetTalentProfile(const TalentRec& t, int id, int roleKind);

// Enters CurTalent (id CurTalentId) into the per-talent tables for the role kind in CurRole:
// in play, the three status bytes 0, its talent rating, in the pool; not hired now nor at the
// last end of a turn (as every talent in play at a new game), so the monthly checks and the
// casting of every studio see it; the nudity and small-roles columns of a performer; the
// points of its role kind and its requirement profile. Nothing when CurTalentId is 0.
void IndexNewTalent();

}  // namespace velmora
