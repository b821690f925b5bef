// Opening, listing, reading and writing the story-source databases of the editor.
#include "editors/source_db_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <vector>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/record_file.h"
#include "core/source_files.h"
#include "editors/list_code.h"
#include "editors/source_db_screen.h"
#include "editors/source_db_state.h"
#include "gfx/main_window_boxes.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// The game path of the open database (kept while it is open, for its replacements).
std::string gOpenPath;

// Callers return straight after this; the flag is what tells LoadSourceDBList and the click
// handler that nothing was opened.
void Refuse(const std::string& text) {
    SourceDBOpenFailed = -1;
    MsgBox(text, MbExclamation, AppTitle);
}

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// The first record the list shows: the own-idea template record 1 is never listed.
int FirstListedRecord() {
    return SourceDBKind == kOwnIdeaKind ? 2 : 1;
}

// The records the list shows: a master database's kind count, an own-idea database's file.
int LastListedRecord() {
    // The smaller count wins: a file of 300 records whose kind counts 250 lists 250, and a row
    // never points past the end of the file.
    if (SourceDBKind >= 1 && SourceDBKind <= kSourceKinds)
        return std::min<int>(CurGame.SourceDBRecCount[SourceDBKind], SourceDBRecordCount);
    return SourceDBRecordCount;
}

// Record numbers start at 1, so record 3 begins at byte 2,000. The record is zeroed first, so
// whatever part of it lies beyond the end of the bytes reads as zeros.
SourceRec RecordAt(const std::string& bytes, long long n) {
    SourceRec rec;
    std::memset(RecordBytes(rec), 0, sizeof rec);
    const std::size_t at = static_cast<std::size_t>(n - 1) * kSourceRecLen;
    if (at < bytes.size())
        std::memcpy(RecordBytes(rec), bytes.data() + at,
                    std::min<std::size_t>(kSourceRecLen, bytes.size() - at));
    return rec;
}

// Grows the bytes with zeros when the record lies past their end, then swaps in exactly one
// record's length, so the records after it keep their places.
void PutRecordAt(std::string& bytes, long long n, const SourceRec& rec) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * kSourceRecLen;
    if (bytes.size() < at + kSourceRecLen) bytes.resize(at + kSourceRecLen, '\0');
    bytes.replace(at, kSourceRecLen, StoredRecord(rec, kSourceRecLen));
}

}  // namespace

// Any open database must be closed first, since the file number is overwritten here. The path and
// the record count are set only once the file is open; a refusal leaves the count as it was, so
// callers must go by SourceDBOpenFailed.
void OpenSourceDBFile() {
    SourceDBOpenFailed = 0;
    if (OnOwnIdeaDBScreen()) SourceDBKind = kOwnIdeaKind;
    const std::string name = TrimBlanks(SourceDBFileName);
    // Having no name fails without a message, unlike the refusals below.
    if (name.empty()) {
        SourceDBOpenFailed = -1;
        return;
    }
    if (!IsSafeName(name) || name.size() > static_cast<std::size_t>(kSourceDBNameLen)) {
        Refuse(Quoted(name) + " is not a plain database file name, so no database was opened.");
        return;
    }
    const std::string path = SafeJoin(SourceDBFolder(), name);
    if (!IsPlainFile(path)) {
        Refuse("The database " + Quoted(name) +
               " cannot be found in its folder. Nothing was opened.");
        return;
    }
    const long long length = FileLen(path);
    // Whole records only: 2,500 bytes count as 2, and the rest is left out.
    const long long records = length / kSourceRecLen;
    if (!OnOwnIdeaDBScreen()) {
        if (SourceDBKind < 1 || SourceDBKind > kSourceKinds) {
            Refuse("The database " + Quoted(name) +
                   " is not of a story-source kind the editor knows. It was not opened.");
            return;
        }
        const long long expected =
            static_cast<long long>(CurGame.SourceDBRecCount[SourceDBKind]) * kSourceRecLen;
        // Only a file that is too short is refused; a longer one opens, and LastListedRecord
        // leaves its extra records out of the list.
        if (length < expected) {
            Refuse("The database " + Quoted(name) + " is " + GroupThousands(length) +
                   " bytes long, but a database of its kind must be " + GroupThousands(expected) +
                   " bytes long. It was not opened.");
            return;
        }
    }
    // The record count is kept in 16 bits, whose highest value is 32,767.
    if (records > 32767) {
        Refuse("The database " + Quoted(name) +
               " holds more records than the editor can handle. It was not opened.");
        return;
    }
    try {
        SourceDBFileNo = static_cast<std::int16_t>(FreeFile());
        OpenRandomFile(SourceDBFileNo, path, kSourceRecLen);
    } catch (const RuntimeError& e) {
        // Back to 0 because the rest of the editor takes a number above 0 to mean an open file.
        SourceDBFileNo = 0;
        Refuse("The database " + Quoted(name) + " could not be opened: " + e.text());
        return;
    }
    gOpenPath = path;
    SourceDBRecordCount = static_cast<std::int16_t>(records);
}

void CloseSourceDBFile() {
    // The name, the kind and the record count stay, which lets LoadSourceDBList close and reopen
    // the same database.
    if (SourceDBFileNo > 0 && IsFileOpen(SourceDBFileNo)) CloseFile(SourceDBFileNo);
    SourceDBFileNo = 0;
    gOpenPath.clear();
}

std::string SourceDBListRowText(const SourceRec& rec, int n) {
    char digits[16];
    // Four digits are a minimum: record 7 shows as #0007, record 12345 with all five digits.
    std::snprintf(digits, sizeof digits, "%04d", n);
    return TrimBlanks(rec.Title.str()) + " (#" + digits + ")";
}

void LoadSourceDBList() {
    if (SourceDBFileNo > 0) CloseSourceDBFile();
    OpenSourceDBFile();
    if (SourceDBOpenFailed == -1) return;
    ListCode = 0;
    // One read of the file, then the rows sorted as the list box sorts them (equal texts in
    // record order), so a 5,000-record database lists at once.
    std::string bytes;
    ReadFileBytes(gOpenPath, bytes);
    std::vector<std::string> texts;
    std::vector<long long> data;
    for (int n = FirstListedRecord(); n <= LastListedRecord(); ++n) {
        texts.push_back(SourceDBListRowText(RecordAt(bytes, n), n));
        data.push_back(n);
    }
    // Positions are sorted instead of the texts, so each row keeps its record number. If records 2
    // and 3 are titled "B" and "A", the order becomes 1, 0 and the rows are "A" with 3, then "B"
    // with 2.
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return PopSortTextBefore(texts[a], texts[b]);
    });
    SrcList.Items.clear();
    SrcList.ItemData.clear();
    SrcList.ListIndex = -1;
    for (std::size_t i : order) {
        SrcList.Items.push_back(std::move(texts[i]));
        SrcList.ItemData.push_back(data[i]);
    }
    SrcList.Visible = true;
    SrcList.FocusWanted = true;
    // No row is clicked for an empty list, so CurSource is not loaded here; OpenDatabase calls
    // ReloadSourceDBRecord for that case.
    if (SrcList.Items.empty()) return;
    int row = 0;
    // A remembered record that is not in the list falls back to the first row.
    if (SourceDBSelectRec > 0) {
        const auto at =
            std::find(SrcList.ItemData.begin(), SrcList.ItemData.end(), SourceDBSelectRec);
        if (at != SrcList.ItemData.end()) row = static_cast<int>(at - SrcList.ItemData.begin());
    }
    SrcList.ListIndex = row;
    // The row's click is run from here, with the row and its record number, just as AddRecord does
    // for a new row.
    Hooks.ClickSourceListRow(row, ListItemData(SrcList, row));
}

bool SourceDBRecordShown() {
    // Guards reads and writes alike. In an own-idea database ListCode 1 fails the test, so a
    // record write cannot reach the template.
    return SourceDBFileNo > 0 && IsFileOpen(SourceDBFileNo) && SourceDBKind != 0 &&
           ListCode >= FirstListedRecord() && ListCode <= SourceDBRecordCount;
}

void ReloadSourceDBRecord() {
    if (SourceDBRecordShown())
        GetRecord(SourceDBFileNo, ListCode, CurSource);
    else
        CurSource = SourceRec{};
    // Cleared before the redraw, which would otherwise write the record just read back to the
    // file.
    SourceDBRecordChanged = false;
    ShowSourceDBRecord();
}

// The edit works on a copy in memory and the file is replaced only after it finishes. If reading
// or writing fails, the record count keeps its old value.
bool ReplaceSourceDBBytes(const std::function<void(std::string& bytes)>& edit) {
    if (SourceDBFileNo <= 0 || gOpenPath.empty()) return false;
    try {
        std::string bytes;
        if (!ReadFileBytes(gOpenPath, bytes))
            RaiseError(ErrFileNotFound, "The file can no longer be read.");
        // Brings the bytes to whole records before the edit, so that an appended record starts on
        // a boundary: 2,500 bytes with a count of 2 are cut to 2,000, where record 3 then begins.
        bytes.resize(static_cast<std::size_t>(SourceDBRecordCount) * kSourceRecLen, '\0');
        edit(bytes);
        ReplaceFileContents(gOpenPath, bytes);
        SourceDBRecordCount = ToInt16(static_cast<long long>(bytes.size() / kSourceRecLen));
    } catch (const RuntimeError& e) {
        MsgBox("The database " + Quoted(TrimBlanks(SourceDBFileName)) +
                   " could not be written: " + e.text(),
               MbExclamation, AppTitle);
        return false;
    }
    return true;
}

// After a failed write the changed flag stays set, so the next redraw with the record shown tries
// again.
void WriteSourceDBRecord() {
    if (!SourceDBRecordShown()) return;
    const long long n = ListCode;
    if (ReplaceSourceDBBytes([&](std::string& bytes) { PutRecordAt(bytes, n, CurSource); }))
        SourceDBRecordChanged = false;
}

bool SaveSourceDBAsNew(std::string& newPath, std::string& oldPath) {
    CurSource = SourceRec{};
    // A master database is copied up to its kind's count, which drops any extra records; an
    // own-idea database is copied whole.
    const long long count = OnOwnIdeaDBScreen() || SourceDBKind < 1 || SourceDBKind > kSourceKinds
                                ? static_cast<long long>(SourceDBRecordCount)
                                : static_cast<long long>(CurGame.SourceDBRecCount[SourceDBKind]);
    const std::string author = TrimBlanks(SecondaryItems[1].Caption1.str());
    const std::string description = TrimBlanks(SecondaryLayout.BlockText.str());
    try {
        std::string old;
        if (!ReadFileBytes(oldPath, old))
            RaiseError(ErrFileNotFound, "The database to copy cannot be read.");
        std::string copy;
        copy.reserve(static_cast<std::size_t>(count) * kSourceRecLen);
        for (long long n = 1; n <= count; ++n) {
            // CurSource serves as the work record and ends up holding the last one copied, so the
            // caller has to load the list again afterwards, as SaveAsNew does.
            CurSource = RecordAt(old, n);
            const std::size_t i = static_cast<std::size_t>(n - 1);
            // Each record takes one character of each text, with blanks after its end: the author
            // "Ann" fills records 1 to 3. Text longer than the record count is cut off.
            CurSource.AuthorChar[0] = i < author.size() ? author[i] : ' ';
            CurSource.DescriptionChar[0] = i < description.size() ? description[i] : ' ';
            PutRecordAt(copy, n, CurSource);
        }
        // The new file is written in one go after the whole copy has been built, so a failure to
        // read the old database leaves newPath untouched.
        ReplaceFileContents(newPath, copy);
    } catch (const RuntimeError& e) {
        MsgBox("The new database could not be saved: " + e.text(), MbExclamation, AppTitle);
        return false;
    }
    return true;
}

}  // namespace velmora
