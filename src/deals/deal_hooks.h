// The production-deal code's hook-table entries.
#pragma once

namespace velmora {

// Installs the bungalows page and its click handler, the production deal screen and its
// clicks, the deal terms the perks-cost pop-up reads and the department heads' options page.
void InstallDealHooks();

}  // namespace velmora
