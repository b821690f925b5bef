// The story-source database files (.sdb) as the source database editor opens, lists, reads
// and writes them: 1,000-byte records, no header, the database's author and description
// spread one character a record over offsets 0 and 1.
#pragma once

#include <functional>
#include <string>

#include "core/source_record.h"

namespace velmora {

// Opens SourceDBFileName in the current screen's folder (on screen 107 as an own-idea
// database, kind 40). A missing file, a name that is not one plain file name, a master
// database of an unknown kind or shorter than its kind's count are refused with a message and
// nothing is created; SourceDBOpenFailed tells. SourceDBRecordCount is the file's own whole
// records.
void OpenSourceDBFile();
void CloseSourceDBFile();
// Reopens the open database and fills SrcList with its records in title order (not the
// own-idea template record 1), then selects SourceDBSelectRec's row or the first.
void LoadSourceDBList();
// The list row of record n: the trimmed title, " (#", n as four digits and ")".
std::string SourceDBListRowText(const SourceRec& rec, int n);
// True when ListCode is a record the editor shows and writes: a database is open and ListCode
// is one of its listed records.
bool SourceDBRecordShown();
// Reads record ListCode into CurSource (an empty record when none is shown) and redraws.
void ReloadSourceDBRecord();
// Writes CurSource as record ListCode, through a whole-file replacement; nothing when no record
// is shown. Clears SourceDBRecordChanged.
void WriteSourceDBRecord();
// One whole-file replacement of the open database: `edit` changes its bytes (it may append
// whole records); SourceDBRecordCount follows. False, with a message, when the file could not
// be read or written.
bool ReplaceSourceDBBytes(const std::function<void(std::string& bytes)>& edit);
// Copies the database at oldPath into newPath with the author (Caption1 of SecondaryItems(1))
// and the description (BlockText of SecondaryLayout) spread over the copied records; the new
// file holds exactly the copied records and the old file is not changed. False, with a
// message, when a file could not be read or written.
bool SaveSourceDBAsNew(std::string& newPath, std::string& oldPath);

}  // namespace velmora
