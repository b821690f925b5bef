// Plugging the menu-bar, tab and project-list routers into the main window.
#pragma once

namespace velmora {

// Installs the tab router behind SelectSubMenuItem and, when the main window exists, its
// menu-bar and tab label hooks.
void InstallRouters();

}  // namespace velmora
