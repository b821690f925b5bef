// Opening the production deal screen (screen 105) for a deal slot.
#pragma once

namespace velmora {

// Opens the production deal screen to fill deal slot ActionCode (1-18). With ActionCode 0 it
// shows the message of dictionary text 2007 (critical icon) and changes nothing.
void OpenProductionDealScreen();

}  // namespace velmora
