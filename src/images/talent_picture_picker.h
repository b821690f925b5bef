// The talent picture picker: a picture file of the talent pictures' folder \PicTalent
// of the data folder or a folder below it, handed back as the name a talent record stores:
// "\PicTalent\name.jpg" for a file of \PicTalent itself, else the whole path below it
// ("\Old\name.jpg", "\Old\Set2\name.jpg"), which the talent picture loader finds under
// \PicTalent. The folder rule is the picture folder picker's (images/picture_folder_chooser.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "images/picture_folder_chooser.h"

namespace velmora {

inline constexpr const char* kTalentPicPattern = kPicturePattern;
// The longest name a talent record holds.
inline constexpr int kTalentPicNameLength = 50;

// The picker while it is shown.
struct NewImageState {
    bool Loaded = false;
    // The folder shown, as the path after \PicTalent ("" for \PicTalent itself).
    std::string Folder;
    PixelRect Form;           // 220 x (530 + the two label heights)
    std::string SkinPicture;  // the skin background (a game path)
    ImgFolderList Dir1;
    PictureFileList File1;
    PicturePreview Image1;  // 100 x 130, the picture's top-left part
    std::array<WindowLabel, 2> newImageAction;  // 0 take the clicked file, 1 leave
};
extern NewImageState NewImage;

// The window's load: places and captions; the talent kind in ScratchCyC (1-4; any other value
// counts as 0) opens both lists on that kind's picture folder when it exists and passes the
// folder rule, else on \PicTalent; ScratchCyC is 0 afterwards. A missing \PicTalent is said
// in a message; the lists stay empty and the cancel label still works.
void LoadNewImage();
// The folder list moved to `path` (a game path); a folder that fails the folder rule is
// refused with texts 1200 and 1201 (stop icon) and both lists go back to \PicTalent.
bool NewImageChangeFolder(const std::string& path);
bool NewImageOpenSubFolder(const std::string& name);
// A click on file `index`: its preview shows and the take label appears. A file that has gone
// is said in a message and not previewed.
void NewImageFileClick(int index);
// The labels' presses and releases (screen pixels); a release inside runs the label.
void NewImageActionDown(int index, int x, int y);
void NewImageActionUp(int index, int x, int y);
// The take label: WorkText = the name of the file selected in File1 as a talent record keeps
// it; a result over 50 characters is refused with a message and WorkText is empty; the window
// unloads. With no file selected it says so and stays open. True when the window unloaded.
bool NewImageTake();
// The cancel label: WorkText empty; the window unloads.
void NewImageCancel();

// Takes the picture `name` of \PicTalent itself, as the take label would after a click on it:
// WorkText := "\PicTalent\" + name. A name that is not one plain file name, or whose stored
// form would pass 50 characters, is refused with a message and WorkText stays blank. True
// when the picture was taken.
bool UseTalentPicture(const std::string& name);

// Shows the picker modally with WorkText blank; WorkText holds the picked name, blank when
// nothing was picked.
void OpenTalentPicturePicker();
// How the picker is shown: by its window once installed; until then it leaves at once with
// nothing picked. Tests put their own picking here.
extern std::function<void()> ShowNewImage;

void ResetTalentPicturePicker();

}  // namespace velmora
