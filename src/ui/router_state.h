// The routers' shared state in one reset.
#pragma once

namespace velmora {

// Returns the router slots, mode flags, project list, film vault file and assistant help to
// their start values and puts the tab router behind SelectSubMenuItem.
void ResetRouterState();

}  // namespace velmora
