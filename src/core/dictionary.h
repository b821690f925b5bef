// The file layer's shared part: path shortening, the game and player dictionaries of
// numbered texts, the writer-name table and the agent-system table.
#pragma once

#include <cstddef>
#include <string>

#include "base/field_arrays.h"
#include "base/fields.h"
#include "core/source_record.h"

namespace velmora {

// Fixed relative names of the files of this layer.
inline constexpr const char* kGameDictFile = "\\MstFiles\\gamedict.dat";
inline constexpr const char* kPlayerDictFile = "\\MstFiles\\plyrdict.dat";
inline constexpr const char* kWriterNamesFile = "\\MstFiles\\zt_wrt.dat";
inline constexpr const char* kAgentSystemFile = "\\SavedGames\\SG000\\as.dat";
constexpr int kDictTextLength = 50;
constexpr int kWriterNamesLength = 15600;
constexpr int kAgentSystemLength = 29539;

// One dictionary record: a 50-character text.
using DictText = FixedText<50>;
static_assert(sizeof(DictText) == 50);

// The writer names and whether each writer is free to be hired (-1) or taken (0).
struct WriterNamesRec {
    Array1<FixedText<50>, 300> Names;
    Array1<Flag, 300> Available;
};
static_assert(sizeof(WriterNamesRec) == kWriterNamesLength);

// The market of story sources by source type 1-13 (as.dat, kept byte for byte): which master
// sources may still be drawn into the game, which pool slots hold a source, and the pace at
// which each type's pool takes new sources.
struct AgentSystemRec {
    // -1 while master source r of the type-1 database may still be drawn, 0 once drawn.
    Array1<Flag, 5000> Type1Available;
    // The same for master source r of type t, element (t, r); the pool uses types 2-13.
    Array2<Flag, kSourceKinds, 500> TypeAvailable;
    // -1 while slot s of the pool of type t holds a source on offer, element (t, s); 0 = empty.
    // Whoever buys the slot's source sets it to 0.
    Array2<Flag, kSourceKinds, 250> PoolSlotTaken;
    // Months that must pass before a type takes new sources.
    Array1<Byte, kSourceKinds> AddInterval;
    // Months since the type last drew master sources.
    Array1<Byte, kSourceKinds> MonthsSinceAdd;
    // Cap on a type's new sources in one renewal during play: the cap + 1 come in.
    Array1<Byte, kSourceKinds> AddAllowance;
};
static_assert(sizeof(AgentSystemRec) == kAgentSystemLength);
static_assert(offsetof(AgentSystemRec, TypeAvailable) == 10000);
static_assert(offsetof(AgentSystemRec, PoolSlotTaken) == 23000);
static_assert(offsetof(AgentSystemRec, AddInterval) == 29500);
static_assert(offsetof(AgentSystemRec, MonthsSinceAdd) == 29513);
static_assert(offsetof(AgentSystemRec, AddAllowance) == 29526);

// The one buffer every dictionary read lands in, and that WritePlayerDictText writes.
extern DictText DictBuffer;
// Records of the game dictionary (counted when it is opened).
extern int GameDictCount;
extern WriterNamesRec WriterNames;
extern AgentSystemRec AgentSystem;

// Dictionary marks: one- or two-character texts taken from the game dictionary at start-up
// (LoadDictMarks), and two fixed marks.
extern std::string DictMark315;  // separator of the out-of-range form
extern std::string DictMark380;
extern std::string DictMark386;
extern std::string DictMark441;  // stands before a number in factor and help texts
extern std::string DictMark442;  // stands after it
extern std::string DictMark461;
extern std::string DictMark462;
extern std::string DictMark1844;
extern std::string PctMark;  // "%"
extern std::string DotMark;  // "."

// Trims blanks from both ends of the caller's path and returns its short form; this system
// has no separate short names, so that is the trimmed path itself.
std::string GetShortPath(std::string& path);

// Opens the player dictionary anew on the lowest free number and counts its texts.
void OpenPlayerDict();
// Game text n, trimmed; the out-of-range form (text 472, DictMark315 and n) when n is not
// 1 to GameDictCount; an empty text after a message when the dictionary is not open.
std::string GetDictText(int n);
// Player text n, trimmed; the out-of-range form built on game text 471 when n is not 1 to
// PlayerDictCount.
std::string GetPlayerDictText(int n);
// Writes DictBuffer as player text n when n is 1 to PlayerDictCount; otherwise nothing.
// A failing write goes to the fatal-error report.
void WritePlayerDictText(int n);
// Opens the writer-name file and reads WriterNames, unless it is open already. A missing
// file or one shorter than its record is named in a message, neither created nor opened, and
// WriterNames is left as it was.
void OpenWriterNamesFile();
// Writes AgentSystem as the one record of the working folder's as.dat.
void WriteAgentSystemFile();

// A number as the dictionary and the error report write it: a leading blank when it is
// not negative, a minus sign otherwise.
std::string BlankLedNumber(long long n);

// Returns the buffers, counts and marks of this layer to their start values (test support).
void ResetDictionaryState();

}  // namespace velmora
