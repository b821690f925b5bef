// The month step's retirements: the oldest talent of the pool leave the business, the more
// likely the more of them are past the retirement age.
#pragma once

namespace velmora {

constexpr int kRetirementSelectionCap = 100;  // selections at most in one month
constexpr int kFirstProducerId = 1201;        // from here the limits below rise
constexpr int kProducerExtraYears = 19;
constexpr int kProducerExtraThreshold = 25;

// The threshold a draw of 0-99 must reach for a candidate to be selected, from the count of
// talent strictly older than RetireAge: up to 10: 50; 11-20: 40; 21-50: 30; 51-70: 20;
// 71-90: 10; more: 0.
int RetirementThreshold(int olderCount);

// Ids 1-2400 in order: a talent whose TalentMarks age is at least the limit (RetireAge; 19
// years more from the first producer on) and who is not hired is a candidate; a draw of 0-99
// below the threshold (25 more from the first producer on) passes it by. Otherwise it counts
// as a selection and its record is read: one already dead or retired stays as it is, and so
// does one a live film still holds in a role he works in (TalentHeldByAFilm); any other
// retires: an obituary-page item (type 251, studio 0, prominence 2) with the name, the kind
// word, "Retires At Age" and the age, and a phrase of player texts 1542-1560; agenda item 20
// with those lines in WorkText; the record marked retired and written back; the kind's count
// of active talent (NextTalentCounters) one lower. The loop ends at 100 selections. Guarded
// ("Talent Retiring Check").
void TalentRetiringCheck();

}  // namespace velmora
