// Opening the production deal screen (screen 105) for a deal slot.
#pragma once

namespace velmora {

// Opens the production deal screen to fill deal slot ActionCode (1-18): the studio's dimmed
// office as backdrop (none when the file is missing), the studio's deal search settings, the
// search age and the deals-only mode reset, actors listed with their default terms, and the
// screen built. With ActionCode 0 it shows the message of dictionary text 2113 (critical
// icon) and changes nothing.
void OpenProductionDealScreen();

}  // namespace velmora
