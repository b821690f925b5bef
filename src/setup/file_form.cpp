// The chooser window's rules.
#include "setup/file_form.h"

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "setup/advanced_game_options.h"
#include "setup/screen_pictures.h"
#include "ui/file_chooser.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

// These are values of UserChoice, which tells the rules below what is being chosen; the two record
// lengths are in bytes.
constexpr int kPictureMode = 20;
constexpr int kSchemeMode = 16;
constexpr int kSourceMode = 10;
constexpr int kTalentRecLength = 1471;
constexpr int kSourceRecLength = 1000;
constexpr int kGameBackgroundKind = 2;

void KindMessage(const std::string& kindName) {
    MsgBox(GetDictText(1198) + " " + kindName + " " + LowerCaseText(GetDictText(1176)) + "." +
               "\r\n\r\n" + GetDictText(1199),
           MbCritical, AppTitle);
}

void OpenFailed() {
    MsgBox("An error occurred.", MbCritical, AppTitle);
}

// Record 1 of the chosen file into `record`; false (with the message) when the file cannot
// be opened or read.
template <typename Rec>
bool ReadFirstRecord(const std::string& path, int recordLength, Rec& record) {
    // The record is emptied first, so a refused file never leaves the previous file's data in it.
    // The callers pass CurTalent and CurSource, so testing a file replaces the current record.
    record = Rec();
    if (!FileExists(path)) {
        OpenFailed();
        return false;
    }
    const int f = FreeFile();
    try {
        OpenRandomFile(f, path, recordLength);
        GetRecord(f, 1, record);
        CloseFile(f);
        ClearReadOnly(path);
    } catch (const RuntimeError&) {
        // The error can come before the file is open, while reading, or after CloseFile, so the
        // number is closed only if it is still open.
        if (IsFileOpen(f)) CloseFile(f);
        OpenFailed();
        return false;
    }
    return true;
}

// The chosen file's whole path, or "" (with the message) for a name that is no plain file.
std::string ChosenPath() {
    const std::string name = TrimBlanks(WorkText);
    if (!IsSafeName(name)) {
        OpenFailed();
        return {};
    }
    return SafeJoin(FileForm.Path, name);
}

// A kind of 1 to 4 takes its name from texts 1192 to 1195 when the file is refused.
bool TalentDatabaseFits(int kind) {
    const std::string path = ChosenPath();
    if (path.empty()) return false;
    if (!ReadFirstRecord(path, kTalentRecLength, CurTalent)) return false;
    if (CurTalent.Category == kind) return true;
    KindMessage(GetDictText(1191 + kind));
    return false;
}

// The kind is tested before the length, because the expected length is looked up by that kind.
bool SourceDatabaseFits(int kind) {
    const std::string path = ChosenPath();
    if (path.empty()) return false;
    if (!ReadFirstRecord(path, kSourceRecLength, CurSource)) return false;
    if (CurSource.Kind != kind) {
        std::string kindName;
        SourceKindText(kind, kindName);
        KindMessage(GetDictText(kind == 1 ? 1196 : 1197) + " " + kindName);
        return false;
    }
    // The cast comes first, so the product is worked in 64 bits. A count of 250 records, for
    // example, asks for exactly 250,000 bytes; one byte more or less is refused.
    const long long expected =
        static_cast<long long>(kSourceRecLength) * CurGame.SourceDBRecCount[kind];
    const long long actual = FileLen(path);
    if (actual == expected) return true;
    // A database of the wrong length is refused; it stays where it is, untouched.
    MsgBox("The source database \"" + TrimBlanks(WorkText) + "\" is " + GroupThousands(actual) +
               " bytes long, but a database of this kind must be exactly " +
               GroupThousands(expected) + " bytes long.\r\n\r\n" + GetDictText(1199),
           MbExclamation, AppTitle);
    WorkText.clear();
    return false;
}

}  // namespace

void FileFormListClick(const std::string& name) {
    FileForm.UseVisible = true;
    WorkText = name;
    if (ChooserIndex >= 0 && UserChoice == kPictureMode) {
        // With CloseVisible off, the dialog also refuses Escape, so a picture once clicked can
        // only be left through "Use This File". A negative ChooserIndex skips this and only notes
        // the name.
        FileForm.CloseVisible = false;
        CheckScreenPictureSize();
    }
}

bool FileFormUseThisTests() {
    const int mode = UserChoice;
    // Modes 6, 7, 8 and 9 become talent kinds 1, 2, 3 and 4. Modes other than these and 10 pass
    // untested.
    if (mode >= 6 && mode <= 9) return TalentDatabaseFits(mode - 5);
    if (mode == kSourceMode) return SourceDatabaseFits(ActionCode);
    return true;
}

void FileFormCloseAct() {
    WorkText.clear();
}

void FileFormUnload() {
    const int mode = UserChoice;
    FileForm.Loaded = false;
    // Mode 16 redraws whatever ChooserIndex and CurScreen hold; the other modes need an index
    // above 0, so index 0 redraws nothing here.
    if (mode == kSchemeMode) {
        Run(Hooks.DrawGameOptionsPanel);
    } else if (ChooserIndex > 0 && CurScreen == 1) {
        HidePanel5();
        Run(Hooks.DrawAdvancedGameOptions);
    }
}

std::string FileFormBackground() {
    std::string name = TrimBlanks(CurGame.SkinBGFile.str());
    if (IsSafeName(name)) {
        const std::string path = SafeJoin(DataPath + "\\PicBG", name);
        // The picture is loaded only to prove that it can be; the caller gets the path and loads
        // it again. An unsafe name is never joined to the folder and ends in the same message.
        if (!Picture::Load(path).Empty()) return path;
    }
    ShowMissingImageMsg(name, kGameBackgroundKind);
    return {};
}

}  // namespace velmora
