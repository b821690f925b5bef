// A computer studio's source purchase.
#include "turn/rival_sources.h"

namespace velmora {

void AIBuySource() {}

}  // namespace velmora
