// Whether the work-schedule banks of the talent kinds are loaded in memory.
#pragma once

#include <cstdint>

namespace velmora {

// -1 while the work-schedule banks are loaded; 0 makes the next user load them again.
extern std::int16_t WorkBankLoaded;

}  // namespace velmora
