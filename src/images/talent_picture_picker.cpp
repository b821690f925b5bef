// The talent picture picker's rules: what it lists, the folder rule, and what it hands back.
#include "images/talent_picture_picker.h"

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/label_buttons.h"

namespace velmora {

// Keeps the talent picker's state in NewImage and hands its answer back in WorkText: the picture
// name to store, or empty when none was taken. LoadNewImage lays out the window and chooses the
// first folder; later folder requests pass FolderInsideBase before ShowFolder moves both lists
// together. Taking or cancelling sets WorkText and then resets NewImage, so anything needed from
// the state must be read before that.
NewImageState NewImage;
std::function<void()> ShowNewImage;

namespace {

constexpr const char* kTooLong =
    "Illegal file name length. Total length, including folder name cannot be more than 50 "
    "characters.";

std::string BasePath() {
    return TrimBlanks(DataPath + kTalentPicRoot);
}

// The relative path is appended as it is, so it must be empty or begin with a backslash.
void ShowFolder(const std::string& relative) {
    NewImage.Folder = relative;
    ShowPickerFolder(NewImage.Dir1, NewImage.File1, BasePath() + relative);
}

void Unload() {
    NewImage = NewImageState{};
}

// The talent kind an opener left in ScratchCyC: 1-4, anything else 0.
int KindFromRegister() {
    for (int kind = 1; kind <= 4; ++kind)
        if (ScratchCyC == Money(kind)) return kind;
    return 0;
}

// The folder below \PicTalent of a kind's picture folder setting ("" for \PicTalent itself or
// for a setting that fails the folder rule).
std::string KindFolder(int kind) {
    if (kind == 0) return {};
    const std::string setting = CurGame.TalentPicFolder[kind].trimmed();
    // The base folder's own name means the base itself; without this test it would be looked up as
    // \PicTalent\PicTalent.
    if (setting.empty() || setting == kTalentPicRoot) return {};
    std::string relative;
    // The leading backslash is required because the setting is joined directly: "Old" would give
    // the sibling \PicTalentOld.
    if (setting.front() != '\\' ||
        !FolderInsideBase(BasePath() + setting, kTalentPicRoot, relative))
        return {};
    return relative;
}

// The name a talent record keeps for `file` in the folder shown.
std::string StoredName(const std::string& file) {
    // The base name appears only for files directly in the base folder: "a.jpg" is kept as
    // "\PicTalent\a.jpg" there, but as "\Old\a.jpg" in the sub-folder \Old.
    return (NewImage.Folder.empty() ? std::string(kTalentPicRoot) : NewImage.Folder) + "\\" + file;
}

void LeaveAtOnce() {
    WorkText.clear();
}

}  // namespace

void LoadNewImage() {
    NewImage = NewImageState{};
    NewImageState& f = NewImage;
    f.Loaded = true;
    f.SkinPicture = DataPath + "\\PicBG\\" + CurGame.SkinBGFile.trimmed();
    f.Dir1.Place = {10, 10, 200, 78};
    f.File1.Place = {10, f.Dir1.Place.top + f.Dir1.Place.height + 10, 200, 262};
    f.File1.Pattern = kTalentPicPattern;
    // Centres a picture 100 wide under the list: 10 + 200 / 2 - 50 = 60. Its top is 98 + 262 + 10
    // = 370.
    f.Image1.Left = f.File1.Place.left + f.File1.Place.width / 2 - 100 / 2;
    f.Image1.Top = f.File1.Place.top + f.File1.Place.height + 10;
    const FontSpec font = PickerFont();
    for (int i = 0; i < 2; ++i) {
        WindowLabel& l = f.newImageAction[i];
        l.Visible = true;
        l.Enabled = true;
        l.Font = font;
        l.ForeColor = CurGame.TextColor;
        l.Alignment = 2;
        // AutoSize is on only while the caption is set; it goes off before both labels take the
        // list's width.
        l.AutoSize = true;
        SetLabelCaption(l, GetDictText(i == 0 ? 986 : 325));
        l.AutoSize = false;
        l.Width = f.File1.Place.width;
        l.Left = 10;
    }
    f.newImageAction[0].Top = f.Image1.Top + 130 + 10;
    // Hidden until a file click shows a preview, though its height still counts in the layout
    // below.
    f.newImageAction[0].Visible = false;
    f.newImageAction[1].Top = f.newImageAction[0].Top + f.newImageAction[0].Height + 10;
    // The 60 is six gaps of 10, from above the folder list to below the last label.
    f.Form = {0, 0, f.File1.Place.width + 20,
              60 + f.Dir1.Place.height + f.File1.Place.height + 130 +
                  f.newImageAction[0].Height + f.newImageAction[1].Height};
    // The kind is read before the register is cleared, so it cannot carry over to the next
    // opening.
    const int kind = KindFromRegister();
    ScratchCyC = Money(0);
    if (!FolderExists(BasePath())) {
        MsgBox("The talent picture folder \\PicTalent is missing from the data folder " +
                   DataPathText() + ". No picture can be chosen.",
               MbExclamation, AppTitle);
        // Loaded stays true on this path, so the window still opens and can be cancelled.
        f.Dir1.Path = f.File1.Path = BasePath();
        return;
    }
    ShowFolder(KindFolder(kind));
}

bool NewImageChangeFolder(const std::string& path) {
    std::string relative;
    if (!FolderInsideBase(TrimBlanks(path), kTalentPicRoot, relative)) {
        MsgBox(GetDictText(1200) + " " + GetDictText(1201), MbCritical, AppTitle);
        ShowFolder("");
        return false;
    }
    // Uses the spelling FolderInsideBase found on disk, not the caller's.
    ShowFolder(relative);
    return true;
}

bool NewImageOpenSubFolder(const std::string& name) {
    // The name is checked before it is joined to the path, as it should name one folder directly
    // below the one shown.
    if (!IsSafeName(name)) {
        MsgBox(GetDictText(1200) + " " + GetDictText(1201), MbCritical, AppTitle);
        ShowFolder("");
        return false;
    }
    return NewImageChangeFolder(BasePath() + NewImage.Folder + "\\" + name);
}

void NewImageFileClick(int index) {
    NewImageState& f = NewImage;
    if (index < 0 || index >= static_cast<int>(f.File1.Files.size())) return;
    // Set before FileName() is called, which gives the selected file.
    f.File1.ListIndex = index;
    const std::string path = f.File1.Path + "\\" + f.File1.FileName();
    // The list may be older than the folder, so the file is looked for again before it is
    // previewed.
    if (!FileExists(path)) {
        MsgBox("The picture " + f.File1.FileName() + " is no longer in this folder.", MbExclamation,
               AppTitle);
        f.File1.Refresh();
        return;
    }
    f.Image1.Visible = true;
    f.Image1.Path = path;
    f.newImageAction[0].Visible = true;
}

void NewImageActionDown(int index, int x, int y) {
    // The visibility test keeps the use label from acting before a picture has been previewed.
    if (index < 0 || index > 1 || !NewImage.newImageAction[index].Visible) return;
    LabelButtonDown(NewImage.newImageAction[index], x, y);
}

void NewImageActionUp(int index, int x, int y) {
    if (index < 0 || index > 1 || !NewImage.newImageAction[index].Visible) return;
    if (!LabelButtonUp(NewImage.newImageAction[index], x, y)) return;
    if (index == 0)
        NewImageTake();
    else
        NewImageCancel();
}

// False keeps the picker open for another choice. True means it has unloaded, which includes a
// name that was too long; WorkText is then empty.
bool NewImageTake() {
    const std::string file = NewImage.File1.FileName();
    if (file.empty()) {
        // After a change of folder nothing is selected there: a name without a file would
        // name no picture at all.
        MsgBox("Click a picture file in the list first.", MbInformation, AppTitle);
        return false;
    }
    WorkText = StoredName(file);
    // The limit covers folder and file together: "\Old\a.jpg" counts as 10.
    if (static_cast<int>(WorkText.size()) > kTalentPicNameLength) {
        WorkText.clear();
        MsgBox(kTooLong, MbOkOnly, AppTitle);
    }
    Unload();
    return true;
}

void NewImageCancel() {
    WorkText.clear();
    Unload();
}

bool UseTalentPicture(const std::string& name) {
    // Cleared first, so that each refusal below leaves an empty answer.
    WorkText.clear();
    if (!IsSafeName(name)) {
        MsgBox("This picture cannot be used: its name is not a plain file name.", MbCritical,
               AppTitle);
        return false;
    }
    const std::string stored = std::string(kTalentPicRoot) + "\\" + name;
    if (static_cast<int>(stored.size()) > kTalentPicNameLength) {
        MsgBox(kTooLong, MbOkOnly, AppTitle);
        return false;
    }
    WorkText = stored;
    return true;
}

void OpenTalentPicturePicker() {
    WorkText.clear();
    // Calling an empty std::function throws, so without an installed window the picker answers as
    // if cancelled.
    if (ShowNewImage)
        ShowNewImage();
    else
        LeaveAtOnce();
}

void ResetTalentPicturePicker() {
    NewImage = NewImageState{};
    ShowNewImage = LeaveAtOnce;
}

}  // namespace velmora
