// The casting screen's candidate list: the talent of the kind the current role needs who pass
// the studio's list filters and the project's casting state, one fixed-column row each, sorted
// by salary or by name into the main window's talent list.
#pragma once

#include <cstdint>
#include <string>

#include "base/money.h"

namespace velmora {

// Candidates listed by the last fill.
extern std::int16_t SortCount;

// Fills TalList for role CurRole (0 taken as 1) of CurProject, slot CurSlot of studio
// CurPlayer, and reselects the row the player picked last (SortLimit), which raises the
// list's click. Does nothing on the film vault (17) and the department heads' screen (8).
// Afterwards CurTalent holds the last talent read unless the reselection read another.
void FillSortedTalentList();

// The kind tests of one candidate (CurTalent, CurTalentId) against the current player's
// filters for role CurRole: keep (-1 on entry) becomes 0 when the talent fails.
void FilterActorCandidate(std::int16_t& keep);
void FilterDirectorCandidate(std::int16_t& keep);
void FilterProducerCandidate(std::int16_t& keep);

// -1 when CurTalentId has no booked month inside the months role CurRole of CurProject needs
// (the production phase for a cast role, all three phases for the director and producer),
// else 0. The loaded copy is read while it holds the talent's bank, else the bank itself.
// WorkBankIndex is left as it was.
std::int16_t IsTalentFreeForProject();
// -1 when CurTalentId has no booked month at all, else 0 (read as above).
std::int16_t IsTalentScheduleEmpty();

// The fixed-width fields of a talent-list row of CurTalent: the salary (DictMark461, then the
// whole dollars grouped by thousands right-aligned in 11 characters, blank for 0), the points
// (a blank, the points right-aligned in 2, "%") and the full name cut or padded to 22. A row
// shows the salary and the points of one career: as talent, as director or as producer.
std::string TalentRowSalary(Money salary);
std::string TalentRowPoints(int points);
std::string TalentRowName();
// The first character of dictionary text textNo (a list column's mark); a blank when empty.
std::string DictFirstChar(int textNo);

// Returns the list's count to its start value (test support).
void ResetCandidateListState();

}  // namespace velmora
