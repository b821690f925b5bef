// Connects the project list and the read-only project pages to the routers and the pop-up
// owners.
#pragma once

namespace velmora {

// Fills the routers' slots of the project list (rebuild, rows, pick, cost label, the main
// screen's selection reset) and of the read-only pages; the pop-up owners' list redraw reaches
// the same rebuild.
void InstallProjectPageHooks();

}  // namespace velmora
