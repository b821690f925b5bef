// What the main window uses of the background designer: the photograph's scroll offsets in
// mb(5), its assistant picture and whether its window is shown.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/picture_box.h"

namespace velmora {

extern std::int16_t BgPicOffsetX;  // pixels the photograph in mb(5) is scrolled
extern std::int16_t BgPicOffsetY;

struct BackgroundDesignerServices {
    std::function<bool()> FormVisible;  // the designer window is shown
    std::function<void(int left, int top)> MoveForm;
    std::function<PictureBox*()> AssistantPicture;  // bgAsstBack (null until the window exists)
    std::function<void()> ShowUseAssistantButton;   // the "use as assistant background" button
};
extern BackgroundDesignerServices BgDesignerHost;

void ResetBackgroundDesignerServices();

}  // namespace velmora
