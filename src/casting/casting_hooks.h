// The hook-table entries the casting code fills: the portraits, the talent list's state and
// the audition results the pop-ups read.
#pragma once

namespace velmora {

// Fills the entries (the pop-up kinds start some of them afresh, so their installer is
// followed by this one).
void InstallCastingHooks();

}  // namespace velmora
