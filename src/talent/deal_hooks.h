// The production-deal code's hook-table entries.
#pragma once

namespace velmora {

// Installs the bungalows page's click handler, the deal terms the perks-cost pop-up reads and
// the department heads' options page.
void InstallDealHooks();

}  // namespace velmora
