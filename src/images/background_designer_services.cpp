// The background designer's offsets and entries until the designer is built.
#include "images/background_designer_services.h"

namespace velmora {

std::int16_t BgPicOffsetX = 0;
std::int16_t BgPicOffsetY = 0;
BackgroundDesignerServices BgDesignerHost;

namespace {

BackgroundDesignerServices Defaults() {
    BackgroundDesignerServices s;
    s.FormVisible = [] { return false; };
    s.MoveForm = [](int, int) {};
    s.AssistantPicture = []() -> PictureBox* { return nullptr; };
    s.ShowUseAssistantButton = [] {};
    return s;
}

const bool gInstalled = [] {
    BgDesignerHost = Defaults();
    return true;
}();

}  // namespace

void ResetBackgroundDesignerServices() {
    BgPicOffsetX = BgPicOffsetY = 0;
    BgDesignerHost = Defaults();
}

}  // namespace velmora
