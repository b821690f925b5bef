// Reading one help record's body.
#include "assistant/help_text.h"

#include <vector>

#include "core/dictionary.h"
#include "core/runtime_error.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

std::string GetHelpText(int n) {
    const std::string path = DataPath + "\\MstFiles\\qvr_help.dat";
    // Opening a missing file for random access would create it empty: test first.
    if (n < 1 || !FileExists(path)) return GetDictText(1269);
    std::vector<char> record(kHelpRecLen);
    int fileNo = 0;
    try {
        fileNo = FreeFile();
        OpenRandomFile(fileNo, path, kHelpRecLen);
        GetRecord(fileNo, n, record.data(), record.size());
        CloseFile(fileNo);
    } catch (const RuntimeError&) {
        if (fileNo != 0 && IsFileOpen(fileNo)) CloseFile(fileNo);
        return GetDictText(1269);
    }
    std::string body(record.data() + kHelpBodyOffset, kHelpBodyLength);
    const auto first = body.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return body.substr(first, body.find_last_not_of(' ') - first + 1);
}

}  // namespace velmora
