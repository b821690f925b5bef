// The start-up test of the master files whose length the game knows, and the restore offer.
#include "app/master_file_lengths.h"

#include <filesystem>
#include <system_error>

#include "app/master_checks.h"
#include "assistant/help_text.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/text_codec.h"
#include "setup/master_name_files.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// Tests the start-up master files of a fixed table by length, and game.mst by its stored values as
// well, and offers to repair each one that fails. CheckMasterFileLengths walks the table in order
// and asks MasterFileFault for a reason in words; an empty answer moves on to the next file. A
// fault leads to a question, and a Yes leads to Restore, which works on the disk alone. Paths come
// in two forms: game paths with backslashes under DataPath, and native paths under
// DataImageFolder.
constexpr const char* kNl = "\r\n";
constexpr int kLoveRecLen = 500;
constexpr int kAgentNameLen = 50;

// Gives the backslash form that FileLen takes; Restore has to pass it through ResolvePath before
// std::filesystem can use it.
std::string GamePath(const MasterFileLength& f) {
    return DataPath + "\\" + f.folder + "\\" + f.name;
}

fs::path ShippedCopy(const MasterFileLength& f) {
    // Without this test an unset image folder would give a relative path such as
    // MstFiles/mfName.dat, looked up in the current directory. The empty path makes IsShipped
    // answer false instead.
    if (DataImageFolder.empty()) return {};
    return DataImageFolder / f.folder / f.name;
}

bool IsShipped(const MasterFileLength& f) {
    std::error_code ec;
    const fs::path p = ShippedCopy(f);
    // With the error code overload, a path that cannot be examined counts as not shipped instead
    // of throwing.
    return !p.empty() && fs::is_regular_file(p, ec);
}

// Records of the shipped copy, or 0 when there is none.
long long ShippedRecords(const MasterFileLength& f) {
    if (!IsShipped(f)) return 0;
    std::error_code ec;
    const auto size = fs::file_size(ShippedCopy(f), ec);
    // Whole records only: a shipped file of 1,200 bytes with 500-byte records counts as 2.
    return ec ? 0 : static_cast<long long>(size) / f.recordLength;
}

std::string Bytes(long long n) {
    return GroupThousands(n) + (n == 1 ? " byte" : " bytes");
}

// The stored game settings hold tagged values; a tag the game never writes means the file is
// not a game settings file.
bool GameSettingsReadable(const std::string& relative) {
    try {
        // The values go into a local record that is dropped afterwards; only the success of the
        // read matters here.
        GameRec rec;
        ReadGameRecFile(relative, rec);
        return true;
    } catch (const RuntimeError& e) {
        // Only a type mismatch means foreign contents. Other runtime errors go on to the caller,
        // so a failed read is not reported as a damaged file.
        if (e.number() == ErrTypeMismatch) return false;
        throw;
    }
}

// Sets the damaged file aside as "<name>.damaged" and puts the shipped copy in its place.
void Restore(const MasterFileLength& f) {
    const fs::path target = ResolvePath(GamePath(f));
    fs::path aside = target;
    aside += ".damaged";
    std::error_code ec;
    // The rename comes before the copy, so the damaged bytes are kept before anything takes their
    // name. A file already called ".damaged" from an earlier restore is replaced.
    fs::rename(target, aside, ec);
    if (ec)
        RaiseError(ErrPathFileAccess, ErrorDescription(ErrPathFileAccess) + " (" +
                                          Utf8ToCp1252(target.string()) + ")");
    // These files have no shipped copy, so the copy below would fail and put the damaged file
    // back.
    if (f.madeWhenMissing) return;
    fs::copy_file(ShippedCopy(f), target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        // The damaged file goes back, so the folder is as it was.
        std::error_code back;
        // This rename has an error code of its own that is not looked at: whether or not it
        // succeeds, the player is told of the failed copy.
        fs::rename(aside, target, back);
        RaiseError(ErrPathFileAccess, ErrorDescription(ErrPathFileAccess) + " (" +
                                          Utf8ToCp1252(target.string()) + ")");
    }
}

}  // namespace

const std::vector<MasterFileLength>& MasterFileLengths() {
    // The values follow the field order of MasterFileLength: folder, name, record length, exact
    // length, least records, atLeastShipped, madeWhenMissing. An exact length of 0 selects the
    // whole-records test. The row order is also the order in which the player is asked about
    // damaged files.
    static const std::vector<MasterFileLength> table = {
        {"MstFiles", "game.mst", kGameRecLength, kGameRecFilled, 0, false, true},
        {"MstFiles", "player.mst", kPlayerRecLength, 10LL * kPlayerRecLength, 0, false, true},
        {"MstFiles", "gamedict.dat", kDictTextLength, 0, 1, true, false},
        {"MstFiles", "plyrdict.dat", kDictTextLength, 0, 1, true, false},
        {"MstFiles", "qvr_help.dat", kHelpRecLen, 1LL * kHelpRecords * kHelpRecLen, 0, false,
         false},
        {"MstFiles", "qvr_love.dat", kLoveRecLen, 0, 1, false, false},
        {"MstFiles", "mfName.dat", static_cast<int>(sizeof(NameMasterRec)),
         1LL * kNameMasterRecords * static_cast<long long>(sizeof(NameMasterRec)), 0, false, false},
        {"MstFiles", "zt_title.dat", static_cast<int>(sizeof(TitleMasterRec)), 0, 1, false, false},
        {"MstFiles", "zt_wrt.dat", kWriterNamesLength, kWriterNamesLength, 0, false, false},
        {"PicAgent", "QVRagents.dat", kAgentNameLen, 0, 1, false, false},
    };
    return table;
}

std::string MasterFileFault(const MasterFileLength& f) {
    const std::string path = GamePath(f);
    const long long length = FileLen(path);
    // A negative length stands for a missing file, which is no fault here.
    if (length < 0) return {};
    if (f.exactLength > 0) {
        if (length != f.exactLength)
            return "it is " + Bytes(length) + " long; it should be " + Bytes(f.exactLength) + ".";
    } else {
        long long least = f.minRecords;
        // The shipped count can only raise the minimum: with minRecords 1 and 3 shipped records at
        // least 3 are needed, and with no shipped copy the count is 0 and 1 stays.
        if (f.atLeastShipped && ShippedRecords(f) > least) least = ShippedRecords(f);
        // The second half catches an empty file, since 0 divides evenly by any record length. For
        // qvr_love.dat, 1,500 bytes pass as 3 records, 1,600 leave a remainder, and 0 is below the
        // minimum of 1.
        if (length % f.recordLength != 0 || length / f.recordLength < least)
            return "it is " + Bytes(length) + " long; it should hold whole records of " +
                   Bytes(f.recordLength) + ", at least " + GroupThousands(least) + " of them (" +
                   Bytes(least * f.recordLength) + ").";
    }
    // Reached only when the length is right, so the values are read from a file of the full size.
    // The path given here starts below the data folder, unlike the one from GamePath.
    if (std::string(f.name) == "game.mst" &&
        !GameSettingsReadable("\\" + std::string(f.folder) + "\\" + f.name))
        return "it holds values that are not game settings.";
    return {};
}

void CheckMasterFileLengths() {
    for (const MasterFileLength& f : MasterFileLengths()) {
        const std::string fault = MasterFileFault(f);
        if (fault.empty()) continue;
        const std::string where = DataPathText() + "\\" + f.folder + "\\" + f.name;
        std::string text = std::string("The Velmora master file") + kNl + kNl + where + kNl + kNl +
                           "is damaged: " + fault + kNl + kNl;
        // A file that start-up can write anew needs no shipped copy, so it goes on to the
        // question.
        if (!f.madeWhenMissing && !IsShipped(f)) {
            MsgBox(text +
                       "Velmora has no installed copy to restore it from. Please open the Velmora "
                       "Manual in any browser for information on replacing damaged files." +
                       kNl + kNl + "Exiting Velmora.",
                   MbOkOnly + MbCritical, AppTitle);
            CloseAllAndExit(kExitMasterFile);
        }
        text += f.madeWhenMissing ? "Set it back to the default settings?"
                                  : "Restore it from the installed copy?";
        text += std::string(" The damaged file is kept beside it as ") + f.name + ".damaged." +
                kNl + kNl + "No exits Velmora without changing anything.";
        // Any answer other than Yes ends the program before Restore has touched the disk. Files
        // restored earlier in the loop stay restored.
        if (MsgBox(text, MbYesNo + MbQuestion, AppTitle) != AnsYes)
            CloseAllAndExit(kExitMasterFile);
        Restore(f);
    }
}

}  // namespace velmora
