// The custom picture and database picker.
#include "ui/custom_file_picker.h"

#include <string_view>

#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/main_window_boxes.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/file_chooser.h"
#include "ui/screen_modes.h"
#include "ui/window_chrome.h"

namespace velmora {

// Lets the player choose a file and either stores its name in a game setting or hands it back in
// WorkText, as the mode in UserChoice asks. Modes 18 and 19 use the open dialog and leave a full
// path; the other modes fill in FileForm, show it and then read the bare name from WorkText. The
// mode tables supply folder, pattern, label and record field. An error caught by PickCustomFile
// sets UserChoice to 0, which is how a caller learns of it, except once mode 5 has begun storing:
// then the error is passed on.
std::string CommonDialogFileTitle;

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr const char* kSbgFilter = ".sbg Files|*.sbg";

// Blanks and the zero bytes of a never-written field trimmed away.
std::string Trim(std::string_view s) {
    // The length 2 is given because the pad holds a zero byte, at which a plain literal would end.
    // A field of only blanks and zero bytes comes out empty, so it counts as no name.
    constexpr std::string_view kPad(" \0", 2);
    const auto first = s.find_first_not_of(kPad);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kPad);
    return std::string(s.substr(first, last - first + 1));
}

// A null folder marks a mode that has no chooser window.
struct ChooserMode {
    const char* folder;
    const char* pattern;
    int labelText;  // 0: a label of its own
};

// Modes 6 to 9 share one folder and pattern and differ in their label and in the field
// TalentDbField gives them. Modes 18 and 19 have no row, so PickCustomFile must deal with them
// before it tests the folder.
ChooserMode ChooserModeOf(int mode) {
    switch (mode) {
        case 5:
            return {"\\SourceMyOwnIdeaDB", "*.sDB", 1496};
        case 6:
            return {"\\TalentDB", "*.tDB", 1497};
        case 7:
            return {"\\TalentDB", "*.tDB", 1498};
        case 8:
            return {"\\TalentDB", "*.tDB", 1499};
        case 9:
            return {"\\TalentDB", "*.tDB", 1500};
        case 10:
            return {"\\SourceDB", "*.sDB", 0};
        case 12:
            return {"\\PicGameBG", "*.bmp;*.jpg", 1516};
        case 13:
            return {"\\PicMidStrip", "*.bmp;*.jpg", 1517};
        case 14:
            return {"\\PicMenuIcons", "*.bmp", 1518};
        case 15:
            return {"\\PicBG", "*.bmp;*.jpg", 1519};
        case 16:
            return {"\\PicColors", "*.scm", 1520};
        case 17:
            return {"\\PicAsstBG", "*.bmp;*.jpg", 1521};
        case 20:
            return {"\\PicOther", "*.bmp;*.jpg", 0};
        default:
            return {nullptr, nullptr, 0};
    }
}

// The talent database field of modes 6-9.
FixedText<50>* TalentDbField(int mode) {
    switch (mode) {
        case 6:
            return &CurGame.ActorDBFile;
        case 7:
            return &CurGame.ActressDBFile;
        case 8:
            return &CurGame.ProducerDBFile;
        case 9:
            return &CurGame.DirectorDBFile;
        default:
            return nullptr;
    }
}

}  // namespace

// The captions end in an open bracket, which the caller closes after adding the current file name.
// For an unknown kind the caption is left untouched, so test the result before using it.
FixedText<50>* ScreenPictureField(long long kind, const char** caption) {
    switch (kind) {
        case 1:
            *caption = "Annual Award Ceremony (";
            return &CurGame.AwardsPicFile;
        case 2:
            *caption = "Annual Award Statue (";
            return &CurGame.AwardPicFile;
        case 3:
            *caption = "Velmora Bank & Trust (";
            return &CurGame.BankPicFile;
        case 4:
            *caption = "Hall Of Fame (";
            return &CurGame.FameHallPicFile;
        case 5:
            *caption = "Editing Suite (";
            return &CurGame.EditFilmPicFile;
        case 6:
            *caption = "Theater, Lights Up (";
            return &CurGame.TheaterPicFileA;
        case 7:
            *caption = "Theater, Lights Down (";
            return &CurGame.TheaterPicFile;
        case 8:
            *caption = "Theater Marquee (";
            return &CurGame.MarqueePicFile;
        default:
            return nullptr;
    }
}

namespace {

long long ScreenPictureKind() {
    // Integer division drops any fraction, so an amount of 4.5 selects kind 4.
    return ScratchCyC.raw() / Money::kScale;
}

// Makes a chosen database file writable. A failure is reported and the game goes on: the
// choice is already stored, and a file that cannot be made writable is only a problem once
// the game writes to it.
void ClearDatabaseAttributes(const char* folder, const std::string& name) {
    if (name.empty()) return;
    try {
        const std::string path = SafeJoin(DataPath + folder, name);
        // Raised only to reach the handler below, so a missing file gives the same message as one
        // that cannot be changed.
        if (!FileExists(path)) RaiseError(ErrFileNotFound);
        ClearReadOnly(path);
    } catch (...) {
        MsgBox(GetDictText(1522) + " " + name, MbCritical, AppTitle);
    }
}

// A folder of the data folder as the system names it (ShownPath, as the fanfare chooser writes
// its folder): the data folder on one line and the folder below it, so both stay whole in the
// label, e.g. "/home/anna/Velmora" and "/PicOther".
std::string FolderUnderDataText(const std::string& folder) {
    const std::string shown = ShownPath(folder);
    const auto last = shown.find_last_of('/');
    // A slash at the very start would leave the first line empty, so such a path stays on one
    // line.
    if (last == std::string::npos || last == 0) return shown;
    return shown.substr(0, last) + std::string(kCrLf) + shown.substr(last);
}

void OpenWithDialog(int mode) {
    OpenFileRequest req;
    req.InitDir = mode == 18 ? DataPath + "\\MstFiles" : DataPath;
    req.Filter = kSbgFilter;
    req.Title = "Open";
    req.MustExist = mode == 18;
    const auto chosen = Hooks.ShowOpen(req);
    // Raised before WorkText and the title are written, so cancelling keeps both from the last
    // choice.
    if (!chosen) RaiseError(32755, "Cancel was selected.");
    WorkText = *chosen;
    // Either kind of slash ends the folder part: "C:\\Sets/a.sbg" gives the title "a.sbg", and a
    // name without a slash is its own title.
    const auto slash = chosen->find_last_of("\\/");
    CommonDialogFileTitle = slash == std::string::npos ? *chosen : chosen->substr(slash + 1);
}

}  // namespace

void PickCustomFile() {
    const int mode = UserChoice;
    const ChooserMode cm = ChooserModeOf(mode);
    if (mode == 18 || mode == 19) {
        try {
            OpenWithDialog(mode);
        } catch (...) {
            UserChoice = 0;  // Cancel: WorkText stays as it was
        }
        return;
    }
    // A mode without a row, such as 11, ends here with UserChoice unchanged.
    if (!cm.folder) return;

    bool storing5 = false;
    try {
        std::string fallback;
        if (mode != 20) ChooserCaption.clear();
        // The stored name is read before the chooser opens; modes 6 to 10 write it back when
        // nothing is chosen.
        if (FixedText<50>* field = TalentDbField(mode)) fallback = Trim(field->str());
        if (mode == 10) fallback = Trim(CurGame.SourceDBFiles[ActionCode].str());
        // This resets the whole of FileForm, so the path, pattern and label must be set after it,
        // and ChooserCaption must be settled before it.
        LoadFileForm();
        if (mode != 20) {
            FileForm.Caption.clear();
            FileForm.CloseVisible = true;
        }
        SetFileFormPath(DataPath + cm.folder);
        FileForm.Pattern = cm.pattern;
        const std::string where = std::string(kCrLf) + std::string(kCrLf) +
                                  FolderUnderDataText(DataPath + cm.folder);
        // Modes 10 and 20 have label number 0 and must branch off before the last case looks it
        // up. In mode 10 the source type picks the middle words: type 3 takes text 1503.
        if (mode == 10)
            FileForm.Label = GetDictText(1514) + " " + GetDictText(1500 + ActionCode) + " " +
                             GetDictText(1515) + where;
        else if (mode == 20)
            FileForm.Label = "You Must Select An Image" + where;
        else
            FileForm.Label = GetDictText(cm.labelText) + where;
        const char* caption = nullptr;
        // Kind 4 with "hall.bmp" stored gives "Hall Of Fame (hall.bmp)". Any other kind than 1 to
        // 8 keeps the caption that LoadFileForm took from ChooserCaption.
        if (mode == 20 && ScreenPictureField(ScreenPictureKind(), &caption))
            FileForm.Caption =
                caption + Trim(ScreenPictureField(ScreenPictureKind(), &caption)->str()) + ")";

        Run(Hooks.HideAssistantWindow);
        // Holds the mode only while the chooser is shown; the handler below clears it as well, in
        // case showing it throws.
        ChooserIndex = mode;
        Hooks.ShowFileForm();
        ChooserIndex = 0;

        const std::string chosen = Trim(WorkText);
        switch (mode) {
            case 5:
                if (chosen.empty()) {
                    WorkText.clear();
                    break;
                }
                storing5 = true;  // from here a failure goes to the caller
                CurGame.OwnIdeaDBFiles[ActionCode] = chosen;
                // The name stays stored whatever the check answers; the answer only decides
                // whether the file is made writable.
                if (Hooks.CheckOwnIdeaDatabase(ActionCode))
                    ClearDatabaseAttributes(cm.folder, chosen);
                WorkText.clear();
                break;
            case 6:
            case 7:
            case 8:
            case 9:
            case 10: {
                const std::string name = chosen.empty() ? fallback : chosen;
                if (mode == 10)
                    CurGame.SourceDBFiles[ActionCode] = name;
                else
                    *TalentDbField(mode) = name;
                ClearDatabaseAttributes(cm.folder, name);
                WorkText.clear();
                break;
            }
            case 12:
            case 13:
            case 14:
            case 15:
            case 17:
                // No choice keeps the old picture and skips the redraw.
                if (chosen.empty()) break;
                if (mode == 12) CurGame.GameBGFile = chosen;
                if (mode == 13) CurGame.MidMenuPicFile = chosen;
                if (mode == 14) CurGame.MenuBarPicFile = chosen;
                if (mode == 15) CurGame.SkinBGFile = chosen;
                if (mode == 17) CurGame.AsstBGFile = chosen;
                // The name is stored first, then only what depends on it is redrawn. The menu bar
                // is built before it is copied to the window, or the old one would show.
                if (mode == 12) {
                    Hooks.LoadSavedGamePictures(0);
                    BuildMenuBarPicture();
                    BlitMenuBar();
                    DrawDimmedLogo();
                } else if (mode == 13) {
                    Hooks.LoadSavedGamePictures(0);
                } else if (mode == 14) {
                    BuildMenuBarPicture();
                    BlitMenuBar();
                } else if (mode == 15) {
                    // The window face is loaded here directly, and a picture that will not load
                    // goes to the handler below before the menu bar is rebuilt.
                    if (!WindowBoxes().Form1Face.LoadPicture(
                            SafeJoin(DataPath + "\\PicBG", chosen)))
                        RaiseError(ErrFileNotFound);
                    BuildMenuBarPicture();
                    BlitMenuBar();
                } else if (Hooks.DrawAssistantBackground) {
                    Hooks.DrawAssistantBackground();
                }
                break;
            case 20:
                // The chooser's picture check has stored the choice (or kept the old name
                // for a statue of the wrong size).
                break;
            default:
                break;  // mode 16: the caller reads WorkText
        }
    } catch (...) {
        ChooserIndex = 0;
        // Rethrown before UserChoice is cleared, so the caller of mode 5 gets the error itself and
        // not a 0.
        if (storing5) throw;
        // Modes 6 to 8 lose their stored name here only while no dialog title is held; after a
        // choice in mode 18 or 19 the name stays.
        if (mode >= 6 && mode <= 8 && Trim(CommonDialogFileTitle).empty()) {
            *TalentDbField(mode) = "";
            Hooks.ShowAsstHelp(19);
        }
        // Mode 9 keeps the director database it had: the text left in WorkText may belong to
        // an earlier operation and is no database name.
        UserChoice = 0;
    }
}

void ResetCustomFilePicker() {
    CommonDialogFileTitle.clear();
}

}  // namespace velmora
