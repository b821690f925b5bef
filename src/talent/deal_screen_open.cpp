// Opening the production deal screen.
#include "talent/deal_screen_open.h"

#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "platform/message_box.h"

namespace velmora {

namespace {
// Switches to the deal screen through the DrawProductionDealScreen hook once a slot is chosen.
// CurScreen is set before the hook runs, so the drawing code already sees the new screen.
constexpr int kDealScreen = 105;
constexpr int kNoSlotText = 2007;
}  // namespace

void OpenProductionDealScreen() {
    if (ActionCode == 0) {
        MsgBox(GetDictText(kNoSlotText), MbCritical);
        return;
    }
    CurScreen = kDealScreen;
    Run(Hooks.DrawProductionDealScreen);
}

}  // namespace velmora
