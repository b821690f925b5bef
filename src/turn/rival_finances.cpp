// A computer studio's money steps.
#include "turn/rival_finances.h"

namespace velmora {

void RunAIFinances() {}

}  // namespace velmora
