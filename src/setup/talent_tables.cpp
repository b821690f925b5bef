// The per-talent tables.
#include "setup/talent_tables.h"

namespace velmora {

TalentMarksRec TalentMarks;

void ResetTalentTables() { TalentMarks = TalentMarksRec(); }

}  // namespace velmora
