// The production-schedule page: until it is built, the way back to the casting screen.
#include "talent/production_schedule.h"

#include "talent/casting_screen.h"

namespace velmora {

void OpenProductionSchedule() {
    OpenCastingScreen();
}

}  // namespace velmora
