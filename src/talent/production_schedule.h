// The production-schedule page of the current talent, reached from the casting screen.
#pragma once

namespace velmora {

// Opens the production-schedule page of CurTalent over the main panel; the casting screen
// comes back on the role in RoleToOpen. Until the page is built the casting screen is
// reopened at once.
void OpenProductionSchedule();

}  // namespace velmora
