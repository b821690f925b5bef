// The background designer's offsets and the entries the main window's panel press uses.
#include "images/background_designer_services.h"

#include "images/background_designer.h"

namespace velmora {

// Gives the main window a small set of functions for reaching the designer. Defaults builds them
// over BgForm and the frame box, and changes are shown through BgFormHost.Sync when that is
// installed. They are set during static initialisation and again on reset.
std::int16_t BgPicOffsetX = 0;
std::int16_t BgPicOffsetY = 0;
BackgroundDesignerServices BgDesignerHost;

namespace {

BackgroundDesignerServices Defaults() {
    BackgroundDesignerServices s;
    s.FormVisible = [] { return BgForm.Loaded && BgForm.Visible; };
    s.MoveForm = [](int left, int top) {
        BgForm.Centred = false;
        BgForm.Left = left;
        BgForm.Top = top;
        if (BgFormHost.Sync) BgFormHost.Sync();
    };
    s.AssistantPicture = []() -> PictureBox* {
        return BgForm.Loaded ? &BgAsstBackBox() : nullptr;
    };
    s.ShowUseAssistantButton = [] {
        BgForm.bgUseAsstVisible = true;
        if (BgFormHost.Sync) BgFormHost.Sync();
    };
    return s;
}

const bool gInstalled = [] {
    // The functions look at BgForm when called, not now, so initialisation order between source
    // files does not matter.
    BgDesignerHost = Defaults();
    return true;
}();

}  // namespace

void ResetBackgroundDesignerServices() {
    BgPicOffsetX = BgPicOffsetY = 0;
    BgDesignerHost = Defaults();
    ResetBackgroundDesigner();
}

}  // namespace velmora
