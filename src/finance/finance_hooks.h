// Connects the ledger and the finance screens to the routers and the pop-up owners.
#pragma once

namespace velmora {

// Installs the finance entries into the pop-up owners' steps (after InstallPopUpKinds, which
// empties them) and into the routers' screen slots.
void InstallFinanceHooks();

// Returns the finance state to its start values and installs the hooks.
void ResetFinanceState();

}  // namespace velmora
