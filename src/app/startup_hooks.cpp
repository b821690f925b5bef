// The start-up hooks and their defaults.
#include "app/startup_hooks.h"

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

}  // namespace velmora
