// The window side of the screen engine: the real amount timer and the beep (Qt).
#pragma once

namespace velmora {

// Starts a timer that follows AmtTimer and runs AmtTimerTick on each of its ticks, and lets
// Beep sound the system's warning. Call once, after the application object exists.
void InstallScreenWindowBridge();

}  // namespace velmora
