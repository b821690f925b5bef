// The dictionaries of numbered texts, the writer-name table and the agent-system table.
#include "core/dictionary.h"

#include "base/text_utils.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/record_file.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

// Looks up numbered texts in fixed-length record files and keeps the writer and agent tables in
// memory. File numbers, open flags and the player text count live in CurGame, while the game text
// count is GameDictCount. Text reads from both dictionaries pass through DictBuffer, so each
// overwrites the last; a caller of WritePlayerDictText must fill the buffer after its final
// lookup.
DictText DictBuffer;
int GameDictCount = 0;
WriterNamesRec WriterNames;
AgentSystemRec AgentSystem;

std::string DictMark315;
std::string DictMark380;
std::string DictMark386;
std::string DictMark441;
std::string DictMark442;
std::string DictMark461;
std::string DictMark462;
std::string DictMark1844;
std::string PctMark = "%";
std::string DotMark = ".";

namespace {

// The text of DictBuffer without the blanks around it. A record that was never written
// holds zero bytes; they count as blanks, so such a record reads as an empty text.
std::string BufferText() {
    const std::string s = DictBuffer.str();
    const auto isPad = [](char c) { return c == ' ' || c == '\0'; };
    std::size_t first = 0;
    while (first < s.size() && isPad(s[first])) ++first;
    std::size_t last = s.size();
    while (last > first && isPad(s[last - 1])) --last;
    // For a record of 50 blanks both indexes end at 50, and substr(50, 0) gives the empty text.
    return s.substr(first, last - first);
}

}  // namespace

std::string BlankLedNumber(long long n) {
    // to_string supplies the minus sign itself: 7 gives " 7" and -7 gives "-7".
    return (n < 0 ? "" : " ") + std::to_string(n);
}

std::string GetShortPath(std::string& path) {
    path = TrimBlanks(path);
    return path;
}

void OpenPlayerDict() {
    std::string path = DataPath + kPlayerDictFile;
    const int no = FreeFile();
    OpenRandomFile(no, GetShortPath(path), kDictTextLength);
    CurGame.PlayerDictFileNo = no;
    CurGame.PlayerDictOpen = true;
    CurGame.PlayerDictCount = RecordCount(no);
}

std::string GetDictText(int n) {
    if (!CurGame.GameDictOpen.isSet()) {
        MsgBox("Game Dictionary is NOT open.", MbOkOnly);
        return {};
    }
    if (n <= 0 || n > GameDictCount) {
        // Read directly, since calling GetDictText(472) here would recurse without end if the
        // dictionary held fewer than 472 texts.
        GetRecord(CurGame.GameDictFileNo, 472, DictBuffer);
        return BufferText() + DictMark315 + BlankLedNumber(n);
    }
    GetRecord(CurGame.GameDictFileNo, n, DictBuffer);
    return BufferText();
}

std::string GetPlayerDictText(int n) {
    if (n <= 0 || n > CurGame.PlayerDictCount) {
        // This lookup leaves a game text in DictBuffer, not a player text.
        return GetDictText(471) + DictMark315 + BlankLedNumber(n);
    }
    GetRecord(CurGame.PlayerDictFileNo, n, DictBuffer);
    return BufferText();
}

void WritePlayerDictText(int n) try {
    ErrorGuard guard("Write Player Dict Text");
    // Set after the guard, whose constructor clears the error registers; on an exception its
    // destructor leaves them alone, so the report can show n.
    ErrValue1 = n;
    if (n < 1 || n > CurGame.PlayerDictCount) return;
    PutRecord(CurGame.PlayerDictFileNo, n, DictBuffer);
} catch (...) {
    // A full disk leaves here as OperationAbandoned instead of reaching the report.
    GuardedProcedureFailed();
}

void OpenWriterNamesFile() {
    // Returning early also keeps changes made to WriterNames in memory, which a second read would
    // overwrite.
    if (CurGame.WriterFileOpen == Flag::True) return;
    std::string path = DataPath + kWriterNamesFile;
    // A missing or short file would read as blank names: it is named, and neither opened nor
    // created; the names stay as they were.
    const long long length = FileLen(path);
    // A negative length means no file; a longer file passes, as only record 1 is read.
    if (length < kWriterNamesLength) {
        MsgBox(std::string("The writer-name file ") + kWriterNamesFile +
                   (length < 0 ? " is missing" : " holds " + std::to_string(length) + " bytes") +
                   "; it needs " + std::to_string(kWriterNamesLength) +
                   ". The writers keep the names they have.",
               MbOkOnly, AppTitle);
        return;
    }
    const int no = FreeFile();
    OpenRandomFile(no, GetShortPath(path), kWriterNamesLength);
    CurGame.WriterFileNo = no;
    CurGame.WriterFileOpen = true;
    GetRecord(no, 1, WriterNames);
}

void WriteAgentSystemFile() {
    RecordFileScope file(kAgentSystemFile, kAgentSystemLength);
    PutRecord(file.number(), 1, AgentSystem);
}

void ResetDictionaryState() {
    DictBuffer = DictText();
    // With a count of 0, every number is out of range until the count is set again.
    GameDictCount = 0;
    WriterNames = WriterNamesRec();
    AgentSystem = AgentSystemRec();
    DictMark315.clear();
    DictMark380.clear();
    DictMark386.clear();
    DictMark441.clear();
    DictMark442.clear();
    DictMark461.clear();
    DictMark462.clear();
    DictMark1844.clear();
    PctMark = "%";
    DotMark = ".";
}

}  // namespace velmora
