// Reading help records into the shared help buffer, and the two body readers.
#include "assistant/help_text.h"

#include "core/dictionary.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

HelpRec CurHelp;

void ReadHelpRecord(int n) {
    std::string path = DataPath + kHelpFile;
    path = GetShortPath(path);
    // Opening a missing file would create it empty: a missing help file is a failed read.
    if (!FileExists(path)) RaiseError(ErrFileNotFound);
    const int no = FreeFile();
    OpenRandomFile(no, path, kHelpRecLen);
    try {
        // Nothing is read outside the file: record 0, a negative number or one past its end.
        if (n < 1 || n > RecordCount(no)) RaiseError(ErrBadRecordNumber);
        GetRecord(no, n, CurHelp);
    } catch (...) {
        CloseFile(no);
        throw;
    }
    CloseFile(no);
}

std::string GetHelpText(int n) {
    try {
        ReadHelpRecord(n);
    } catch (const RuntimeError&) {
        return GetDictText(1269);  // no help text
    }
    return CurHelp.Body.trimmed();
}

void LoadHelpBodyText(int n, std::string& text) {
    ReadHelpRecord(n);
    text = CurHelp.Body.trimmed();
}

void ResetHelpText() {
    CurHelp = HelpRec{};
}

}  // namespace velmora
