// The studio fires a hired talent from a role of its project.
#pragma once

namespace velmora {

// Fires the talent hired into role CurRole of CurProject (studio CurPlayer): his bookings on
// the project go and his record is written; on the project (and on the other film of two
// sequels shot together when he is hired there, whose bookings of his go as well; a sibling
// slot that is the project itself or out of range is left alone) every audition entry naming
// him reads "not
// interested", a pay-or-play salary is paid out (ledger, hire table, production budget), the
// trade paper reports the firing (type 74), the role is emptied (its pay-or-play flag, sequel
// money, costs and frozen ratings stay) and the status becomes 110; last the project's buzz
// falls (to 1 for a talent ranked below 75) and it is written. CurProject is the project
// fired from again and CurTalentId keeps its value. Not guarded: errors reach the caller.
void FireTalentFromProject();

}  // namespace velmora
