// The per-talent tables and the audition blocks.
#include "core/talent_tables.h"

namespace velmora {

TalentMarksRec TalentMarks;
TalentStatusRec TalentStatus;
TalentStatus2Rec TalentStatus2;
Array1<Flag, kTalentIdCount> TalentFlags2;
Array1<AuditionListRec, 10> AuditionList;
Array1<AuditionResultsRec, 10> AuditionResults;

void ResetTalentTables() {
    TalentMarks = TalentMarksRec();
    TalentStatus = TalentStatusRec();
    TalentStatus2 = TalentStatus2Rec();
    TalentFlags2 = {};
    AuditionList = {};
    AuditionResults = {};
}

}  // namespace velmora
