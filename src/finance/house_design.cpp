// The house designer's record of the running game.
#include "finance/house_design.h"

namespace velmora {

HouseDesignRec HouseDesign;

void ResetHouseDesignState() {
    HouseDesign = HouseDesignRec();
}

}  // namespace velmora
