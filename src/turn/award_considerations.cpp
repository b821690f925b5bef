// The award consideration table: bounds-checked entries numbered from 1, never empty.
#include "turn/award_considerations.h"

namespace velmora {

AwardConTable AwardCon;

void ResetAwardConState() {
    AwardCon.Empty();
}

}  // namespace velmora
