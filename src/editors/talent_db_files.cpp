// The talent database editor's files.
#include "editors/talent_db_files.h"

#include <cstring>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/record_file.h"
#include "core/talent_file.h"
#include "editors/talent_db_screen.h"
#include "gfx/main_window_boxes.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

// Keeps one talent database at a time open as a random-access file and moves its records between
// the disk, the record list and CurTalent. Single records are read through TalentDBFileNo, while a
// change is made in a copy of the whole file in memory, which then replaces the file on disk.
// ListCode says which record CurTalent stands for, so reloading and writing depend on it.
// LoadTalentDBList has to come first: while the file number is 0, reloading, writing a record,
// tallying and the name search leave the records alone.
int TalentDBFileNo = 0;
std::string TalentDBFileName;
std::uint8_t TalentDBKind = 0;
std::string TalentDBAuthor;
std::string TalentDBDescription;
std::array<int, 11> TalentDBAgeCounts{};
std::array<int, 11> TalentDBSalaryCounts{};
int TalentDBSelectRec = 0;

namespace {

// Zero-based byte positions inside a stored record, so they must follow a change of the record
// layout. With records of 1,471 bytes, the author's third character lies at 2 * 1,471 + 435 =
// 3,377 in the file.
constexpr std::size_t kAuthorAt = 435;
constexpr std::size_t kDescriptionAt = 441;

std::string DatabasePath(const std::string& name) {
    return SafeJoin(DataPath + "\\TalentDB", TrimBlanks(name));
}

std::string OpenPath() {
    return DatabasePath(TalentDBFileName);
}

void Refuse(const std::string& text) {
    MsgBox(text, MbCritical, AppTitle);
}

// The whole of a database file; false (with a message) when it is missing or not exactly 600
// records long.
bool ReadWholeDatabase(const std::string& path, const std::string& name, std::string& bytes) {
    if (!ReadFileBytes(path, bytes)) {
        Refuse("The talent database " + name + " is missing from the folder \\TalentDB.");
        return false;
    }
    // Checked before RecordAt is used on the bytes: in a shorter file a record pointer could run
    // past the end of the buffer.
    if (static_cast<long long>(bytes.size()) != kTalentDbBytes) {
        Refuse("The talent database " + name + " is damaged: it holds " +
               std::to_string(bytes.size()) + " bytes instead of the " +
               std::to_string(kTalentDbBytes) + " of 600 talent.");
        return false;
    }
    return true;
}

// Records count from 1: record 1 starts at byte 0, record 600 at 599 * 1,471 = 881,129. The
// pointer holds until the string is resized or reassigned.
char* RecordAt(std::string& bytes, int n) {
    return bytes.data() + static_cast<std::size_t>(n - 1) * kTalentRecLen;
}

// Spreads a text over one character field of the 600 records: character n in record n, a
// blank past the end of the text (and past `limit` records).
void Spread(std::string& bytes, std::size_t offset, const std::string& text, std::size_t limit) {
    // Runs over the 600 records whatever the length of the text, so a shorter text leaves no tail
    // of an older one: "Anna" fills records 1-4 and blanks 5-600.
    for (int n = 1; n <= kTalentDbRecords; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        RecordAt(bytes, n)[offset] = i < text.size() && i < limit ? text[i] : ' ';
    }
}

// Replaces a database file with `bytes`; a failure is said and leaves it whole.
bool Replace(const std::string& path, const std::string& name, const std::string& bytes) {
    try {
        ReplaceFileContents(path, bytes);
        return true;
    } catch (const RuntimeError& error) {
        Refuse("The talent database " + name + " could not be written (" + error.text() +
               "). It is unchanged.");
        return false;
    }
}

void ReadRecord(int n, TalentRec& t) {
    GetRecord(TalentDBFileNo, n, t);
}

}  // namespace

// Returns the field itself, so a caller can read or set it. A kind other than 3 or 4, 0 included,
// gives the talent field; the two functions below choose in the same way.
Money& TalentDBOwnSalary(TalentRec& t, int kind) {
    if (kind == 3) return t.SalaryAsProducer;
    if (kind == 4) return t.SalaryAsDirector;
    return t.SalaryAsTalent;
}

Byte& TalentDBOwnPoints(TalentRec& t, int kind) {
    if (kind == 3) return t.PointsAsProducer;
    if (kind == 4) return t.PointsAsDirector;
    return t.PointsAsTalent;
}

Flag& TalentDBOwnPayOrPlay(TalentRec& t, int kind) {
    if (kind == 3) return t.PayOrPlayProducer;
    if (kind == 4) return t.PayOrPlayDirector;
    return t.PayOrPlayTalent;
}

std::string TalentDBFullName(const TalentRec& t) {
    std::string name = t.FirstName.trimmed();
    const std::string middle = t.MiddleName.trimmed();
    if (!middle.empty()) name += " " + middle;
    name += " " + t.LastName.trimmed();
    // Without a first name the text starts with the blank put before the last name; this trim
    // removes it, so "" and "Lee" give "Lee".
    return TrimBlanks(name);
}

bool OpenTalentDBFile() {
    // Cleared first, so that each early return below reports no open database.
    TalentDBFileNo = 0;
    std::string path;
    try {
        path = OpenPath();
    } catch (const RuntimeError& error) {
        Refuse(error.text());
        return false;
    }
    const std::string name = TrimBlanks(TalentDBFileName);
    // Opening a missing file would create an empty one.
    if (!FileExists(path)) {
        Refuse("The talent database " + name + " is missing from the folder \\TalentDB.");
        return false;
    }
    if (FileLen(path) != kTalentDbBytes) {
        Refuse("The talent database " + name + " is damaged: it holds " +
               std::to_string(FileLen(path)) + " bytes instead of the " +
               std::to_string(kTalentDbBytes) + " of 600 talent.");
        return false;
    }
    const int no = FreeFile();
    OpenRandomFile(no, path, kTalentRecLen);
    // Stored after the open has succeeded; if OpenRandomFile throws, the number stays 0.
    TalentDBFileNo = no;
    return true;
}

void CloseTalentDBFile() {
    if (TalentDBFileNo > 0) CloseFile(TalentDBFileNo);
    TalentDBFileNo = 0;
}

void LoadTalentDBList() {
    CloseTalentDBFile();
    SrcList.Items.clear();
    SrcList.ItemData.clear();
    SrcList.ListIndex = -1;
    if (!OpenTalentDBFile()) {
        SrcList.Visible = false;
        return;
    }
    int select = 0;
    for (int n = 1; n <= kTalentDbRecords; ++n) {
        // CurTalent serves as the read buffer here, so changes not yet written are lost. After the
        // loop it holds record 600 until the reload at the end.
        ReadRecord(n, CurTalent);
        char number[8];
        std::snprintf(number, sizeof number, "%03d", n);
        const int row = AddListItem(SrcList, TalentDBFullName(CurTalent) + " (#" + number + ")", n);
        // Keeps the row AddListItem returned instead of working it out from n. With
        // TalentDBSelectRec 0 no record matches and the first row stays selected.
        if (n == TalentDBSelectRec) select = row;
    }
    SrcList.Visible = true;
    SrcList.ListIndex = select;
    // Selecting the row makes its record the current one, as a click on it would.
    ListCode = static_cast<std::int16_t>(ListItemData(SrcList, select));
    ReloadTalentDBRecord();
}

// Without an open file or a valid ListCode, CurTalent stays as it is and the screen is still
// redrawn.
void ReloadTalentDBRecord() {
    if (TalentDBFileNo > 0 && ListCode >= 1 && ListCode <= kTalentDbRecords)
        ReadRecord(ListCode, CurTalent);
    ShowTalentDBRecord();
}

bool WriteTalentDBRecord() {
    // Nothing to write counts as success, so a caller does not take it for a failed write.
    if (ListCode < 1 || ListCode > kTalentDbRecords || TalentDBFileNo <= 0)
        return true;
    std::string path;
    std::string bytes;
    const std::string name = TrimBlanks(TalentDBFileName);
    try {
        path = OpenPath();
    } catch (const RuntimeError& error) {
        Refuse(error.text());
        return false;
    }
    bool written = false;
    if (ReadWholeDatabase(path, name, bytes)) {
        const std::string stored = StoredRecord(CurTalent, kTalentRecLen);
        // Changes one record in the copy; the bytes of the other 599 go back as they were just
        // read.
        std::memcpy(RecordAt(bytes, ListCode), stored.data(), stored.size());
        written = Replace(path, name, bytes);
    }
    // What is shown is what the file holds.
    if (!written) ReadRecord(ListCode, CurTalent);
    return written;
}

// Takes the first band whose upper limit is not below the age: 10 gives band 1, 11 band 2, 75 band
// 8 and 76 falls through to band 9.
int TalentDBAgeBand(int age) {
    static constexpr int kUpper[] = {10, 14, 25, 35, 45, 55, 65, 75};
    for (int band = 1; band <= 8; ++band)
        if (age <= kUpper[band - 1]) return band;
    return 9;
}

int TalentDBSalaryBand(Money salary) {
    // Each band by its lower and upper limit, tried from band 1 up; an amount between two
    // bands (a fraction above a limit) counts in the last band.
    static constexpr long long kLimits[][2] = {{0, 100000},          {100001, 249999},
                                               {250000, 499999},     {500000, 999999},
                                               {1000000, 2999999},   {3000000, 4999999},
                                               {5000000, 9999999},   {10000000, 14999999},
                                               {15000000, 19999999}, {20000000, -1}};
    // Band 1 has no lower test, so zero and negative amounts land here as well.
    if (salary <= Money(kLimits[0][1])) return 1;
    for (int band = 2; band <= 10; ++band) {
        const auto& l = kLimits[band - 1];
        // An upper limit of -1 means none. 250,000 fails band 2 and gives 3; 100,000.50 lies
        // between bands 1 and 2, matches nothing and ends as 10.
        if (salary >= Money(l[0]) && (l[1] < 0 || salary <= Money(l[1]))) return band;
    }
    return 10;
}

void TallyTalentDBBands() {
    TalentDBAgeCounts.fill(0);
    TalentDBSalaryCounts.fill(0);
    if (TalentDBFileNo > 0) {
        for (int n = 1; n <= kTalentDbRecords; ++n) {
            ReadRecord(n, CurTalent);
            ++TalentDBAgeCounts[static_cast<std::size_t>(TalentDBAgeBand(CurTalent.Age))];
            // Without a category there is no own salary to choose, so the ages alone are counted.
            if (TalentDBKind >= 1 && TalentDBKind <= 4)
                ++TalentDBSalaryCounts[static_cast<std::size_t>(
                    TalentDBSalaryBand(TalentDBOwnSalary(CurTalent, TalentDBKind)))];
        }
    }
    // The loop has used CurTalent as its buffer; this reads the current record back and draws the
    // new counts.
    ReloadTalentDBRecord();
}

bool TalentDBNameTaken(const std::string& name, int except) {
    if (TalentDBFileNo <= 0) return false;
    // A local record keeps CurTalent, and changes in it not yet written, out of the search.
    TalentRec other;
    for (int n = 1; n <= kTalentDbRecords; ++n) {
        if (n == except) continue;
        ReadRecord(n, other);
        // An exact comparison, letter case included, so `name` must be built as TalentDBFullName
        // builds it. An empty name matches a record without names.
        if (TalentDBFullName(other) == name) return true;
    }
    return false;
}

bool WriteTalentDBDescription() {
    std::string path;
    try {
        path = OpenPath();
    } catch (const RuntimeError& error) {
        Refuse(error.text());
        return false;
    }
    const std::string name = TrimBlanks(TalentDBFileName);
    std::string bytes;
    if (!ReadWholeDatabase(path, name, bytes)) return false;
    Spread(bytes, kDescriptionAt, TalentDBDescription, kTalentDbDescriptionLength);
    return Replace(path, name, bytes);
}

bool SaveTalentDBAsNew(const std::string& newPath, const std::string& oldPath,
                       const std::string& author, const std::string& description) {
    std::string bytes;
    // The old database is just read; TalentDBFileName serves here for the messages alone.
    if (!ReadWholeDatabase(oldPath, TrimBlanks(TalentDBFileName), bytes)) return false;
    Spread(bytes, kAuthorAt, TrimBlanks(author), kTalentDbAuthorLength);
    Spread(bytes, kDescriptionAt, TrimBlanks(description), kTalentDbDescriptionLength);
    // The new file is exactly the 600 records, whatever a file of that name held before.
    try {
        ReplaceFileContents(newPath, bytes);
        return true;
    } catch (const RuntimeError& error) {
        Refuse("The new talent database could not be written (" + error.text() +
               "). Nothing was saved.");
        return false;
    }
}

void ResetTalentDBFiles() {
    // Forgets the number without closing the file, so CloseTalentDBFile has to run before this
    // when one is open.
    TalentDBFileNo = 0;
    TalentDBFileName.clear();
    TalentDBKind = 0;
    TalentDBAuthor.clear();
    TalentDBDescription.clear();
    TalentDBAgeCounts.fill(0);
    TalentDBSalaryCounts.fill(0);
    TalentDBSelectRec = 0;
    ListCode = 0;
}

}  // namespace velmora
