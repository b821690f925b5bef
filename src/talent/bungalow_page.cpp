// The studio bungalows page and the production-deal pop-up of a talent.
#include "talent/bungalow_page.h"

#include "core/game_records.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora {

void ShowBungalowDeal() {
    const int d = CurTalent.DealStudio;
    UserChoice = 0;
    EventFlag = 0;
    ScratchCyC = Money(d);
    if (d >= 1 && d <= 10) {
        const DealSlots& slots = Players[d].Deals;
        for (int k = 1; k <= 18; ++k)
            if (slots.DealTalentId[k] == CurTalentId) {
                // The first matching slot wins, so UserChoice is a slot number of 1-18.
                UserChoice = k;
                break;
            }
    }
    EventFlag = 0;
    // With no slot found, the deal number itself is passed on, and EventFlag -1 tells it from a
    // slot: a DealStudio of 250 gives UserChoice 250.
    if (UserChoice == 0 && d > 0) {
        UserChoice = d;
        EventFlag = -1;
    }
    // A DealStudio of 0 leaves UserChoice at 0 and ends in the message.
    if (UserChoice >= 1 && UserChoice <= 2400) {
        PopUpKind = 87;
        BuildPopUpPanel();
    } else {
        MsgBox("Error in Studio Bungalow Production Deal tracking.", MbCritical, AppTitle);
    }
    UserChoice = 0;
}

}  // namespace velmora
