// The screen-size boxes and the reset label.
#include "app/screen_size_boxes.h"

#include <array>
#include <cstdlib>

#include "app/main_window_boxes.h"
#include "core/game_records.h"
#include "core/runtime_error.h"
#include "platform/message_box.h"
#include "platform/program.h"

namespace velmora {

// Keeps the two screen-size boxes as plain state and turns keys into edits or into a stored size.
// Other code reaches the boxes by reference through forceText, so a change to text, place or focus
// is seen by all users at once. Enter in the height box checks both numbers and writes them to the
// game master file; the reset label writes zeros to the same two fields.
const char* const kResetResolutionCaption = "Reset Screen Resolution";
const char* const kRestartForSizeMessage =
    "You will have to re-start Velmora to use the new screen size.";

namespace {

std::array<ForceTextBox, 2> gBoxes;

// The typed number, or 0 when the box is empty; very long digit runs stop at a large value.
int BoxNumber(const ForceTextBox& box) {
    // At most six digits reach atoi, so the number fits an int. "1234567" counts as 999999, which
    // as a width is then refused.
    if (box.Text.empty() || box.Text.size() > 6) return box.Text.empty() ? 0 : 999999;
    return std::atoi(box.Text.c_str());
}

}  // namespace

ForceTextBox& forceText(int index) {
    if (index < 0 || index > 1) RaiseError(ErrSubscriptOutOfRange);
    return gBoxes[static_cast<std::size_t>(index)];
}

bool ForceTextKeyPress(int index, int key) {
    ForceTextBox& box = forceText(index);
    if (key >= '0' && key <= '9') {
        box.Text.push_back(static_cast<char>(key));
        return true;
    }
    if (key == 8) {
        if (!box.Text.empty()) box.Text.pop_back();
        return true;
    }
    if (key != 13) {
        MsgBox("Illegal Character. Numeric Keys Only.", MbOkOnly);
        return false;
    }
    if (index == 0) {
        // Focus moves in the state alone; whoever shows the boxes has to act on the flag.
        box.HasFocus = false;
        forceText(1).HasFocus = true;
        return false;
    }
    const int width = BoxNumber(forceText(0));
    const int height = BoxNumber(forceText(1));
    // An empty box counts as 0 and is refused here too. 1024 x 768 itself passes.
    if (width < 1024 || height < 768) {
        MsgBox("Screen size must be at least 1024x768.", MbCritical);
        return false;
    }
    // The width field is 16-bit: a width beyond it is refused like any other bad size.
    if (width > 32767) {
        MsgBox("Screen size must be at least 1024x768.", MbCritical);
        return false;
    }
    // The range tests above keep this cast to 16 bits from changing the width.
    CurGame.ForcedWidth = static_cast<std::int16_t>(width);
    CurGame.ForcedHeight = static_cast<float>(height);
    WriteGameMaster();
    MsgBox(kRestartForSizeMessage, MbInformation);
    return false;
}

void ResetResolutionPressed() {
    // The caption decides what the label does: under any other text a press is ignored.
    if (aSpeechCaption[0] != kResetResolutionCaption) return;
    CurGame.ForcedWidth = 0;
    CurGame.ForcedHeight = 0.0f;
    // The cleared size is stored before the question, so a No keeps the reset and only leaves the
    // program running.
    WriteGameMaster();
    const int answer = MsgBox(
        "You must re-start Velmora to reset the screen resolution to your monitor's current "
        "setting.\r\n\r\nIs that what you want to do?",
        MbYesNo | MbInformation);
    if (answer == AnsYes) EndProgram();
}

void ResetScreenSizeBoxes() {
    gBoxes = {};
}

}  // namespace velmora
