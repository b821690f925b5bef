// The chooser window FileForm's rules: a click in its list, the tests of "Use This File",
// "Close", the window's unload and its background picture. The window (file_form_window.cpp)
// shows FileForm's state and calls these; the tests call them without a window.
#pragma once

#include <string>

namespace velmora {

// The list's click on file `name`: WorkText = name and "Use This File" shows; in picture mode
// (20) "Close" hides and the picture is previewed and stored at once.
void FileFormListClick(const std::string& name);

// "Use This File": the tests of the mode, for the file WorkText of FileForm's folder. Talent
// databases (modes 6-9) must hold the mode's talent kind in record 1; a source database
// (mode 10) the kind ActionCode in record 1 and exactly 1,000 x SourceDBRecCount bytes. A
// file refused shows why (a source database of the wrong length names the expected and the
// actual size, empties WorkText and deletes nothing); the window then stays open. True when
// the window may close.
bool FileFormUseThisTests();

// "Close": nothing is chosen (WorkText emptied).
void FileFormCloseAct();

// The window has closed: in mode 16 the game options are drawn again; in the other modes,
// while the options screens are shown (CurScreen 1), panel 5 is hidden and the advanced game
// options are drawn again. A chooser opened from a game screen (the own-idea sheet) leaves
// that screen to its opener.
void FileFormUnload();

// The window's background: "\PicBG\" + SkinBGFile; when that cannot be loaded, the
// missing-picture message and "" (no background).
std::string FileFormBackground();

}  // namespace velmora
