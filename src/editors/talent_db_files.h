// The talent database editor's files: the one open talent database (a ".tdb" file of
// \TalentDB, exactly 600 talent records of one category), its record list, the current
// record, the age and salary band tally, the name search and the copy into a new database.
//
// The author (up to 50 characters) and the description (up to 600) are spread one character
// per record over AuthorChar and DescriptionChar of records 1-600. Every write replaces the
// whole file in one step (ReplaceFileContents), so a failing write leaves the database whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/talent_record.h"
#include "editors/list_code.h"  // ListCode: the current record 1-600

namespace velmora {

constexpr int kTalentDbRecords = kTalentPerCategory;  // 600
constexpr long long kTalentDbBytes = 1LL * kTalentDbRecords * kTalentRecLen;  // 882,600
constexpr int kTalentDbAuthorLength = 50;
constexpr int kTalentDbDescriptionLength = 600;

// The editor's state.
extern int TalentDBFileNo;             // the open database's file number; 0 none
extern std::string TalentDBFileName;   // its name inside \TalentDB (at most 50 characters)
extern std::uint8_t TalentDBKind;      // its category 1-4; 0 no database open
extern std::string TalentDBAuthor;     // as shown
extern std::string TalentDBDescription;
extern std::array<int, 11> TalentDBAgeCounts;     // bands 1-9 (element 0 unused)
extern std::array<int, 11> TalentDBSalaryCounts;  // bands 1-10
extern int TalentDBSelectRec;          // the row the list selects when filled; 0 the first

// The salary of a talent record that belongs to a category: as talent for actors and
// actresses, as producer for producers, as director for directors.
Money& TalentDBOwnSalary(TalentRec& t, int kind);
Byte& TalentDBOwnPoints(TalentRec& t, int kind);
Flag& TalentDBOwnPayOrPlay(TalentRec& t, int kind);

// The full name as the editor lists and compares it: first, middle when not blank, last,
// single blanks between (a record without any name gives "").
std::string TalentDBFullName(const TalentRec& t);

// Opens \TalentDB\<TalentDBFileName> under a free number (TalentDBFileNo). A missing file, or
// one that is not exactly 600 records, is said in a message; nothing is created and the
// number stays 0. True when the database is open.
bool OpenTalentDBFile();
void CloseTalentDBFile();
// Fills the record list SrcList: one row a record, "Name (#007)", the record number as item
// data; selects the row of TalentDBSelectRec (the first when 0), which makes it current.
// Opens the database afresh first.
void LoadTalentDBList();
// Reads record ListCode into CurTalent and redraws the editor.
void ReloadTalentDBRecord();
// Writes CurTalent as record ListCode (1-600; any other number writes nothing). A
// failing write is said in a message and leaves the file as it was; false then.
bool WriteTalentDBRecord();
// Counts the records of each age band and each salary band of the database's own salary,
// then reloads the current record.
void TallyTalentDBBands();
// The age band 1-9 of an age; the salary band 1-10 of a salary.
int TalentDBAgeBand(int age);
int TalentDBSalaryBand(Money salary);
// True when a record other than `except` carries the full name `name`.
bool TalentDBNameTaken(const std::string& name, int except);
// Spreads TalentDBDescription (at most 600 characters) over the 600 records in one
// replacement of the file. False, with a message and the file unchanged, on a failure.
bool WriteTalentDBDescription();
// Copies the 600 records of the database at `oldPath` into `newPath` (game paths) with the
// author and description spread over them; the new file holds exactly the 600 records,
// whatever was there before. False, with a message and both files unchanged, on a failure.
bool SaveTalentDBAsNew(const std::string& newPath, const std::string& oldPath,
                       const std::string& author, const std::string& description);

void ResetTalentDBFiles();

}  // namespace velmora
