// Converting older story-source databases.
#include "sources/source_conversion.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "assistant/help_text.h"
#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/source_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

void BlankWhenCodeZero(unsigned char* bytes, int offset, int width) {
    if (bytes[offset] == 0) std::memset(bytes + offset, ' ', static_cast<std::size_t>(width));
}

// Whether a file's bytes read as records of the current layout: every record from the second
// on (where the two layouts part) holds a known kind and 0 or -1 in its two flag words. In an
// older file those places fall inside texts and role tables.
bool ReadsAsCurrentRecords(const std::string& path) {
    std::string p = path;
    const int no = FreeFile();
    OpenRandomFile(no, GetShortPath(p), kSourceRecLen);
    const long long records = FileLength(no) / kSourceRecLen;
    bool current = true;
    SourceRec rec;
    for (long long r = 2; r <= records && current; ++r) {
        GetRecord(no, r, rec);
        const int kind = rec.Kind;
        const bool knownKind =
            kind <= kSourceKinds || kind == 20 || kind == 30 || kind == kOwnIdeaKind;
        auto isFlag = [](std::int16_t f) { return f == 0 || f == -1; };
        current = knownKind && isFlag(rec.Available) && isFlag(rec.SourceRef);
    }
    CloseFile(no);
    return current;
}

// Converts one file of n older records through a work file in the data folder, which then
// replaces it. Any failure removes the work file and leaves the older file untouched.
void ConvertFile(const std::string& folder, const std::string& name, int records) {
    std::string oldPath = folder + name;
    std::string workPath = DataPath + "\\" + name + ".converting";
    int oldNo = 0, workNo = 0;
    try {
        oldNo = FreeFile();
        OpenRandomFile(oldNo, GetShortPath(oldPath), kOldSourceRecLen);
        workNo = FreeFile();
        if (FileExists(workPath)) DeleteFile(workPath);
        OpenRandomFile(workNo, GetShortPath(workPath), kSourceRecLen);
        std::vector<unsigned char> old(kOldSourceRecLen);
        for (int r = 1; r <= records; ++r) {
            GetRecord(oldNo, r, old.data(), old.size());
            ConvertSourceRecord(old.data());
            PutRecord(workNo, r, CurSource);
        }
        CloseFile(workNo);
        workNo = 0;
        CloseFile(oldNo);
        oldNo = 0;
        std::error_code ec;
        std::filesystem::rename(ResolvePath(workPath), ResolvePath(oldPath), ec);
        if (ec) RaiseError(ErrPathFileAccess, ec.message());
    } catch (const RuntimeError&) {
        if (workNo != 0 && IsFileOpen(workNo)) CloseFile(workNo);
        if (oldNo != 0 && IsFileOpen(oldNo)) CloseFile(oldNo);
        if (FileExists(workPath)) DeleteFile(workPath);
    }
}

}  // namespace

void ConvertSourceRecord(const unsigned char* oldRecord) {
    unsigned char* s = RecordBytes(CurSource);
    std::memcpy(s, oldRecord, kOldSourceRecLen);
    BlankWhenCodeZero(s, 0, 1);
    BlankWhenCodeZero(s, 1, 1);
    BlankWhenCodeZero(s, 27, 400);                                        // storyline
    BlankWhenCodeZero(s, 427, 50);                                        // title
    for (int r = 0; r < 10; ++r) BlankWhenCodeZero(s, 646 + 20 * r, 20);  // role names
    BlankWhenCodeZero(s, 874, 50);                                        // author
    std::memset(s + 925, ' ', 50);                                        // custom setting
    std::memset(s + 975, 0, kSourceRecLen - 975);
}

int OlderRecordCount(bool ownIdeaFolder, long long length, bool readsAsCurrent) {
    if (!ownIdeaFolder) {
        if (length == 231250) return 250;
        if (length == 462500) return 500;
        if (length == 4625000) return 5000;
        return 0;
    }
    if (length < kOldSourceRecLen || length % kOldSourceRecLen != 0) return 0;
    const long long n = length / kOldSourceRecLen;
    if (n > 2000) return 0;
    // A multiple of 37,000 bytes is also a whole number of current records: it is left alone
    // when its content reads as current records.
    if (length % kSourceRecLen == 0 && readsAsCurrent) return 0;
    return static_cast<int>(n);
}

void ConvertSourceDatabases() {
    const struct {
        const char* folder;
        bool ownIdeas;
        int question;
    } folders[] = {{"\\SourceDB\\", false, 522}, {"\\SourceMyOwnIdeaDB\\", true, 523}};
    for (const auto& f : folders) {
        bool asked = false;
        const std::string dir = DataPath + f.folder;
        for (const std::string& name : ListFiles(dir, "*.sdb")) {
            const long long length = FileLen(dir + name);
            const bool current =
                f.ownIdeas && length % 37000 == 0 && ReadsAsCurrentRecords(dir + name);
            const int records = OlderRecordCount(f.ownIdeas, length, current);
            if (records == 0) continue;
            if (!asked) {
                asked = true;
                if (MsgBox(GetHelpText(f.question), MbYesNo + MbQuestion, AppTitle) != AnsYes)
                    CloseAllAndExit();
            }
            ConvertFile(dir, name, records);
        }
    }
}

}  // namespace velmora
