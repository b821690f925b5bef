// Connects the ledger and the finance screens to the routers and the pop-up owners.
#pragma once

namespace velmora {

// Installs the finance entries into the pop-up owners' steps (after InstallPopUpKinds, which
// empties them) and into the routers' screen slots. The main window does it when it is built.
void InstallFinanceHooks();

// Returns the ledger's and the bank's state to their start values.
void ResetFinanceState();

}  // namespace velmora
