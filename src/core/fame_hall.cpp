// The hall-of-fame table.
#include "core/fame_hall.h"

namespace velmora {

ArrayRange<FameHallRec, 0, 10> FameHall;

void ResetFameHallState() {
    FameHall = {};
}

}  // namespace velmora
