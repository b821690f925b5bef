// The per-talent tables and the audition blocks.
#include "core/talent_tables.h"

namespace velmora {

// Holds the per-talent tables and audition blocks, and empties auditions by role or by project
// slot, or resets everything. The list and the results share cell numbers, so one index clears
// both.
TalentMarksRec TalentMarks;
TalentStatusRec TalentStatus;
TalentStatus2Rec TalentStatus2;
Array1<Flag, kTalentIdCount> TalentFlags2;
Array1<AuditionListRec, 10> AuditionList;
Array1<AuditionResultsRec, 10> AuditionResults;

void ClearRoleAuditionEntries(int studio, int slot, int role) {
    AuditionListRec& list = AuditionList[studio];
    AuditionResultsRec& results = AuditionResults[studio];
    for (int e = 1; e <= kAuditionEntries; ++e) {
        // Entries of one role and slot lie 360 cells apart: role 2 of slot 3 has cells 33, 393,
        // 753 and so on.
        const int cell = AuditionResultsRec::Cell(e, role, slot);
        list.TalentIds[cell] = 0;
        results.TalentIds[cell] = 0;
        results.Ratings[cell] = 0;
        results.Marks[cell] = 0;
    }
}

void ClearSlotAuditionEntries(int studio, int slot) {
    for (int r = 1; r <= 12; ++r) ClearRoleAuditionEntries(studio, slot, r);
}

void ResetTalentTables() {
    TalentMarks = TalentMarksRec();
    TalentStatus = TalentStatusRec();
    TalentStatus2 = TalentStatus2Rec();
    TalentFlags2 = {};
    AuditionList = {};
    AuditionResults = {};
}

}  // namespace velmora
