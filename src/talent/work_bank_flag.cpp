// The work-schedule banks' loaded flag.
#include "talent/work_bank_flag.h"

namespace velmora {

std::int16_t WorkBankLoaded = 0;

}  // namespace velmora
