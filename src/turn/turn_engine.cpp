// The turn engine's entry points.
#include "turn/turn_engine.h"

#include "assistant/assistant_help.h"
#include "core/project_file.h"
#include "ui/screen_items.h"

namespace velmora {

void EndGameTurn() {
    // The turn engine grows here: the computer studios' turns and the month step.
}

void GuardMenuAction(std::int16_t& cancel) {
    constexpr int kRewriteRequired = 10;
    if (CurScreen == 3 && CurProject.Status == kRewriteRequired) {
        ShowAsstHelp(3);
        cancel = -1;
    }
}

}  // namespace velmora
