// The start-up hooks and their defaults.
#include "app/startup_hooks.h"

#include <string>

#include "core/error_trace.h"
#include "platform/files.h"
#include "platform/program.h"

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
    if (gHooks.CloseAllAndExit) gHooks.CloseAllAndExit();
    // An installed hook that returns, or none at all: end here.
    EndProgram();
}

}  // namespace velmora
