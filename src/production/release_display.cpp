// The release display: its 100 items in four columns and the presses on them.
#include "production/release_display.h"

#include "core/hooks.h"
#include "production/release_rules.h"

namespace velmora {

void InstallReleaseDisplayHooks() {
    Hooks.FormatRunningTime = FormatRunningTime;
}

}  // namespace velmora
