// The agent negotiation screen's item helpers.
#include "talent/negotiation_screen.h"

#include "ui/player_style.h"
#include "ui/screen_items.h"

namespace velmora {

// Strips a screen item to its dimmed first caption by overwriting the shared ScreenItems entry in
// place. It draws nothing itself, and `item` must be a valid index.
void ClearScreenItem(int item) {
    ScreenItem& it = ScreenItems[item];
    const Colour dim = DimTextColor();
    it.Sprite1Type = -1;
    it.ValueText = "";
    it.Caption2 = "";
    it.ValueColour = dim;
    it.Caption1Colour = dim;
    it.Caption2Colour = dim;
    it.Caption3Colour = dim;
    it.Caption4Colour = dim;
}

}  // namespace velmora
