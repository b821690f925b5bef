// Reading one help text from the help file.
#include "assistant/help_text.h"

#include "core/dictionary.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

std::string GetHelpText(int n) {
    std::string path = DataPath + kHelpFile;
    path = GetShortPath(path);
    // Opening a missing file would create it empty; a missing help file is a failed read.
    if (!FileExists(path)) return GetDictText(1269);  // no help text
    int no = 0;
    try {
        no = FreeFile();
        OpenRandomFile(no, path, kHelpRecLen);
        if (n < 1 || n > RecordCount(no)) {
            CloseFile(no);
            return GetDictText(1269);  // no help text
        }
        HelpRec rec;
        GetRecord(no, n, rec);
        CloseFile(no);
        return rec.Body.trimmed();
    } catch (...) {
        if (no != 0 && IsFileOpen(no)) CloseFile(no);
        return GetDictText(1269);  // no help text
    }
}

}  // namespace velmora
