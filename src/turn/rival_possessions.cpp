// A computer studio owner's purchases.
#include "turn/rival_possessions.h"

namespace velmora {

void AIBuyHouse() {}
void AIBuyPlane() {}
void AIBuyYacht() {}

}  // namespace velmora
