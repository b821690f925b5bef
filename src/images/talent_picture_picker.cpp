// The talent picture picker's rules: what it lists and what it hands back.
#include "images/talent_picture_picker.h"

#include "core/registers.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

std::function<void()> ShowNewImage;

namespace {

// Until the window is installed the picker is left at once, as its cancel label would.
void LeaveAtOnce() {
    WorkText.clear();
}

}  // namespace

std::vector<std::string> TalentPictureFiles() {
    return ListFiles(DataPath + kTalentPicRoot, kTalentPicPattern);
}

bool UseTalentPicture(const std::string& name) {
    WorkText.clear();
    const std::string stored = std::string(kTalentPicRoot) + "\\" + name;
    if (!IsSafeName(name)) {
        MsgBox("This picture cannot be used: its name is not a plain file name.", MbCritical,
               AppTitle);
        return false;
    }
    if (static_cast<int>(stored.size()) > kTalentPicNameLength) {
        MsgBox("This picture's name is too long. A talent picture's name, with " +
                   std::string(kTalentPicRoot) + "\\ before it, may hold at most " +
                   std::to_string(kTalentPicNameLength) + " characters.",
               MbCritical, AppTitle);
        return false;
    }
    WorkText = stored;
    return true;
}

void OpenTalentPicturePicker() {
    WorkText.clear();
    if (ShowNewImage)
        ShowNewImage();
    else
        LeaveAtOnce();
}

void ResetTalentPicturePicker() {
    ShowNewImage = LeaveAtOnce;
}

}  // namespace velmora
