// The empty record files and the fresh market, stage and calendar tables of a new game, each
// one step of the game start that can run on its own.
#pragma once

#include "core/award_files.h"

namespace velmora {

// Working-folder files written here (relative to the data folder).
inline constexpr const char* kContractIndexFile = "\\SavedGames\\SG000\\contractIDX.dat";
inline constexpr const char* kContractFile = "\\SavedGames\\SG000\\contract.dat";
constexpr int kContractIndexRecLength = 600;  // 300 16-bit values
constexpr int kContractIndexRecords = 2400;   // one per talent id
constexpr int kAwardYears = kAwardFileRecords;  // award.dat: record n = game year n

// Writes contractIDX.dat (2,400 records of zeros) and contract.dat (the cleared negotiation
// record in its stored form) anew, showing the run in ProgForm; leaves NegotiationRec
// cleared.
void CreateContractFiles();
// Writes award.dat anew with 101 cleared award records, showing the run in ProgForm; leaves
// CurAward cleared.
void CreateAwardFile();
// Every master source may be drawn, every pool slot is free, and the 13 additions'
// intervals, allowances and month counters are 0.
void InitAgentSystem();
// Writes each record of the turnaround block of the open GameSource.sdb as an empty source
// holding only its own number, widening ProgForm's bar one pixel every second record;
// leaves CurSource the empty record of the block's last number.
void ClearGameSourceRecords();
// Sets each source type's addition interval and allowance to their game-start values.
void SetAgentSystemParameters();
// Frees the 30 stages: blank titles and every number 0.
void ClearStageTable();
// Frees every booking slot of the 31 calendar months: studio, slot, year and the two
// reserved values 0 and a blank title. Genre, marketing, column value and partner stay.
void ClearReleaseCalendar();

}  // namespace velmora
