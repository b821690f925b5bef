// The story-source files: the game's source pool (\SavedGames\SG000\GameSource.sdb), the
// master databases of kinds 1-13 (\SourceDB\), the players' own-idea databases
// (\SourceMyOwnIdeaDB\) and the game's copies of them, and the databases' header texts.
#pragma once

#include <string_view>

#include "core/source_record.h"
#include "core/database_header.h"

namespace velmora {

// The turnaround block of GameSource.sdb: the records of sources that studios have put into
// turnaround (the source list's code 20). It lies above the 1,320 records of the source pool,
// so the pool and the block never share a record.
constexpr int kTurnaroundFirstRecord = 1321;
constexpr int kTurnaroundLastRecord = 1800;

// The current source; every read re-creates it and fills it.
extern SourceRec CurSource;

// Opens GameSource.sdb and keeps it open, unless it is open already. A file that holds
// anything must hold all 1,800 records: reading one that a cut file lacks is the
// damaged-file error, never an empty source.
void OpenGameSourceFile();
// Replaces CurSource with record n of GameSource.sdb; nothing for n <= 0.
void ReadGameSourceRec(int n);
// Writes CurSource as record n of GameSource.sdb.
void WriteGameSourceRec(int n);
// Replaces CurSource with record n of the master database chosen for kind k (1-13). A
// database that is missing leaves CurSource empty and is never created; the first miss of a
// name is reported in a message.
void ReadSourceDBRec(int k, int n);
// Opens the own-idea copies of the human studios: in a running (loaded) game the existing
// copies in the working folder; while a new game is set up, each human player's own-idea
// database is first copied there as unused own ideas (kind 40, available, price 0).
void OpenPlayerSourceFiles();
// Opens the working folder's own-idea copy of each human studio again (after a save has
// closed them to copy the files), leaving PlayerSourceCount as it is.
void ReopenPlayerSourceCopies();
// Replaces CurSource with record n of CurPlayer's own-idea copy.
void ReadPlayerSourceRec(int n);
// Writes CurSource as record n of CurPlayer's own-idea copy.
void WritePlayerSourceRec(int n);

// Reads the header of a source database (a game path) from every record, trailing blanks
// removed; at most one character of each text per record.
DatabaseHeader ReadSourceDbHeader(std::string_view path);
// Stores a header into every record of a source database (a game path).
void WriteSourceDbHeader(std::string_view path, const DatabaseHeader& header);

// Returns CurSource to its start value (test support).
void ResetSourceFilesState();

}  // namespace velmora
