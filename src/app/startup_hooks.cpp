// The start-up hooks and their defaults.
#include "app/startup_hooks.h"

#include "app/window_chrome.h"

namespace velmora {

namespace {
StartUpHooks gHooks;
}

StartUpHooks& StartUp() {
    return gHooks;
}

void ResetStartUpHooks() {
    gHooks = StartUpHooks();
}

void EndStartUp() {
    CloseAllAndExit();
}

}  // namespace velmora
