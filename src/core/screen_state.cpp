// The screen state (reset with the screen engine's state).
#include "core/screen_state.h"

namespace velmora {

std::int16_t CurScreen = -1;
std::int16_t PrevScreen = -1;
std::int16_t CurPage = -1;
std::int16_t CurItem = 0;
std::int16_t ActivePanel = 0;

}  // namespace velmora
