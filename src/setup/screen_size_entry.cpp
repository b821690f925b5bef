// The forced window size: typing, checking, storing and resetting it.
#include "setup/screen_size_entry.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/money.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {

std::array<ForceTextBox, 2> forceText;

namespace {

constexpr const char* kResetCaption = "Reset Screen Resolution";

// The number a text begins with (blanks skipped), 0 when it begins with none.
double LeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string digits;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) digits += text[i++];
    bool dot = false;
    while (i < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] == '.' && !dot))) {
        dot = dot || text[i] == '.';
        digits += text[i++];
    }
    return std::atof(digits.c_str());
}

long long BoxValue(int index) {
    return RoundHalfEven(LeadingNumber(forceText[static_cast<std::size_t>(index)].Text));
}

}  // namespace

void ShowScreenSizeBoxes(bool visible) {
    forceText[0].Visible = forceText[1].Visible = visible;
    aSpeechVisible[0] = visible;
    if (!visible) return;
    // The reset link borrows the ceremony's speech label. A speech box the ceremony left up (its
    // page left before a click hid it) belongs to no main menu: it goes, or its label would
    // show the link's caption in its place, over whatever screen the menu opens next.
    aTextVisible = false;
    aTextText.clear();
    aSpeechVisible[1] = false;
    const PictureBox& mb0 = WindowBoxes().mb[0];
    const int top = mb0.Top() + 21 * LineHeight;
    // Side by side under the middle of the main menu's column 2, on its screen-size row:
    // wherever they are shown again (after the data-folder window too), never over column 1.
    const ScreenLayoutRec& L = ScreenLayout;
    forceText[0].Left = L.ColLeft[2] + (L.ColRight[2] - L.ColLeft[2]) / 2 - forceText[0].Width;
    forceText[1].Left = forceText[0].Left + forceText[0].Width + 10;
    forceText[0].Top = forceText[1].Top = top;
    forceText[0].Text = std::to_string(ScrWidth);
    forceText[1].Text = std::to_string(ScrHeight);
    aSpeechCaption[0] = kResetCaption;
}

bool ForceTextKeyPress(int /*index*/, int keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8) return true;
    if (keyAscii == 13) return false;
    MsgBox("Illegal Character. Numeric Keys Only.", MbInformation, kDefaultMessageTitle);
    return false;
}

void ForceTextKeyDown(int index, int keyCode) {
    if (keyCode != 13) return;
    if (index == 0)
        Hooks.FocusHeightBox();
    else
        ConfirmForcedScreenSize();
}

void SetForceText(int index, const std::string& text) {
    forceText[static_cast<std::size_t>(index)].Text = text;
    CheckForcedScreenSize();
}

void CheckForcedScreenSize() {
    if (!Hooks.MainWindowVisible()) return;
    const long long w = BoxValue(0), h = BoxValue(1);
    const ScreenSize monitor = MonitorSize();
    if (monitor.width < w) {
        MsgBox("Value is wider than your current screen resolution.", MbCritical, AppTitle);
        SetForceText(0, std::to_string(ScrWidth));
        return;
    }
    if (monitor.height < h) {
        MsgBox("Value is higher than your current screen resolution.", MbCritical, AppTitle);
        SetForceText(1, std::to_string(ScrHeight));
        return;
    }
    CurGame.ForcedWidth = ToInt16(w);
    CurGame.ForcedHeight = static_cast<float>(LeadingNumber(forceText[1].Text));
}

void ConfirmForcedScreenSize() {
    const long long w = BoxValue(0), h = BoxValue(1);
    if (w < 1024 || h < 768) {
        MsgBox("Screen size must be at least 1024x768.", MbCritical, AppTitle);
        return;
    }
    // The window's own size typed back is no change; a change of either side is stored.
    if (w == ScrWidth && h == ScrHeight) return;
    CurGame.ForcedWidth = ToInt16(w);
    CurGame.ForcedHeight = static_cast<float>(h);
    WriteGameMaster();
    MsgBox("You will have to re-start Velmora to use the new screen size.", MbInformation,
           AppTitle);
}

void ASpeechMouseDown() {
    if (aSpeechCaption[0] != kResetCaption) return;
    CurGame.ForcedWidth = 0;
    CurGame.ForcedHeight = 0.0f;
    WriteGameMaster();
    const int answer = MsgBox(
        "You must re-start Velmora to reset the screen resolution to your monitor's current "
        "setting.\r\n\r\nIs that what you want to do?",
        MbYesNo + MbInformation, AppTitle);
    if (answer == AnsYes) CloseAllAndExit();
}

void ATextChange() {
    aSpeechCaption[1] = aTextText;
    aSpeechCaption[0] = aTextText;
}

void ResetScreenSizeEntry() {
    forceText = {};
    Hooks.MainWindowVisible = StartHooks().MainWindowVisible;
    Hooks.FocusHeightBox = StartHooks().FocusHeightBox;
}

}  // namespace velmora
