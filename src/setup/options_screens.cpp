// Entry points of the option pages; each page is drawn here once it is built.
#include "setup/options_screens.h"

namespace velmora {

void DrawGameOptionsPanel() {}
void DrawAdvancedOptionsPanel() {}
void DrawAdvancedGameOptions() {}

}  // namespace velmora
