// The production-deal code's hook-table entries.
#pragma once

namespace velmora {

// Installs the bungalows page's click handler and the deal terms the perks-cost pop-up reads.
void InstallDealHooks();

}  // namespace velmora
