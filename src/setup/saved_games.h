// Saved games: the slot folders SG001-SG999 of \SavedGames, the state files in which a game's
// in-memory tables are kept, the save that builds a slot beside the old one and swaps it in,
// the check a slot must pass before it is loaded, and copying a slot into the working folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct GameRec;

constexpr int kSlotCount = 999;
// The working folder's name; never a slot.
inline constexpr const char* kWorkingSlotName = "SG000";

// The folder the state files are written into or read from (a game path); SaveTheGame and
// ReadOtherFiles set it.
extern std::string SlotFolder;

// When a live file of the working folder goes into a full save.
enum class LiveCopy {
    Always,       // the save fails without it; a load refuses a slot that lacks it
    WhenPresent,  // copied when the working folder holds it
    OwnIdeas,     // each human studio's own-idea copy, by the name in the game record
};
struct LiveFileEntry {
    std::string Name;
    LiveCopy When = LiveCopy::Always;
    int RecordLength = 0;  // > 0: an Always file must hold whole records, at least one
    int Records = 0;       // > 0: it must hold exactly this many (a file of fixed length)
};
// The live files a full save copies, in order. Subsystems that keep a file of their own in the
// working folder add it here.
extern std::vector<LiveFileEntry> LiveFiles;

// True for "SG001" to "SG999" exactly.
bool IsSlotName(std::string_view name);
// "SG" + n in three digits.
std::string SlotNameOf(int n);
// DataPath + "\SavedGames\" + a slot name that IsSlotName accepts (a refused name raises
// ErrUnsafeName and builds no path).
std::string SlotPath(std::string_view name);

// Writes the 33 state files into SlotFolder, each whole, in their fixed order; the folder must
// exist. A failure raises the run-time error; what was written stays.
void WriteOtherFiles();
// Sets SlotFolder from SlotName and reads the state files back into memory. The slot is
// checked first and every file is read before any table changes: a slot that fails the
// check, or a file that cannot be read, raises a run-time error naming the file and the
// reason, and nothing in memory has changed. Creates no file.
void ReadOtherFiles();

// The outcome of checking a slot: empty File and Reason when it passed.
struct SlotCheck {
    std::string File;
    std::string Reason;
    bool Ok() const { return Reason.empty(); }
    // "<slot>: <file> <reason>" for the player.
    std::string Message(std::string_view slot) const;
};
// The slot's game record alone (what the saved-game list reads for a row): a plain file of
// the record's length (the length is looked at before anything is read), its value tags
// sound, every value that indexes a table or the calendar within the table (the field is
// named), and every file name in it a plain name of printable characters. `rec` receives the
// record when it could be read.
SlotCheck CheckSlotGameRecord(std::string_view name, GameRec* rec = nullptr);
// Everything a load relies on: the game record as above, the exact length of every state
// file (ag.dat by the count in agw.dat, AwardCon.dat in whole records, at least one), the
// agenda and consideration counts within 0-32,767, the files of fixed length (the talent,
// project, story-source and award files) at their exact length and the other always-copied
// live files in whole records. A file that is a link, a folder or a device is named as such.
SlotCheck CheckSavedSlot(std::string_view name);
// The optional files of a slot that passed CheckSavedSlot that its game record says hold
// more than they do (the trade paper's headlines and obituaries, the film vault): missing,
// empty, short or ending in part of a record; a file of whole records names the game record's
// value that asks for more too. One line each for the player, who may open the game without
// them. (A count past what the months played allow fails the game record's own check.)
std::vector<std::string> LostSlotFiles(std::string_view name);
// After a load: the game goes on with what the working folder's optional files hold. The part
// of a record left at a file's end is cut off, TotalReleases counts the vault's whole films,
// the month index forgets the months whose first headline is lost and NewsWrittenFlag goes
// with the obituaries, so new films and headlines follow on from what is there and every save
// writes and loads back whole. Nothing changes for files that hold what the game counts.
void KeepWhatTheWorkingFilesHold();

// Saves the running game into the slot SlotName. The slot is built whole in a folder beside it: the
// live files (with CopyLiveFiles -1 from the working folder, closed for the copy and opened again;
// otherwise the slot's current copies), then the state files. Working files that hold less than the
// game counts, or fewer whole records than the game's own saved game `gameSlot` holds (by default
// the slot saved into; the slot a game saved by Create New or over another row came from), were
// damaged during play: they are named in a question, Yes saves what they hold and the game goes
// on with it (as KeepWhatTheWorkingFilesHold), No saves nothing and says no more. Everything
// is flushed to the disk, the new folder must pass the load's check (CheckSavedSlot), and then it
// takes the slot's place by rename, the previous save standing until then. A leftover folder under
// the name the save builds or swaps under that cannot be removed (one of another user's) is passed
// over for a numbered name of the save's own (".saving2", ".previous2" ...), and the player is told
// once a run why it stays and how to clear it. A name other than SG001-SG999 is refused with a
// message and nothing is touched; a failure is told in a message, the half-built folder goes, the
// previous save stays and play goes on. A failure to open the live files again stays fatal. True
// when saved.
bool SaveTheGame(std::string_view gameSlot = {});

// What stands in the way of a save into the slot: the slot's own name, or the names the save
// builds it under and renames the previous save to (".saving", ".previous"), taken by a link
// (even one that leads nowhere), a file or a device, which the save never removes or follows.
// A sentence naming the entry for the player, or empty when nothing is in the way.
std::string SlotEntryInTheWay(std::string_view name);

// Removes a slot folder whole (links inside removed, never followed). False, with a message,
// when it cannot.
bool DeleteSlotFolder(std::string_view name);

// At start-up: removes the half-built folder of a save that was cut short and undoes a swap
// that was interrupted (the previous save takes its place again: where several folders stand
// aside, the one saved last). A folder it cannot remove (another user's) stays, unspoken.
void RecoverSavedGameFolders();

// The load's copy: every plain file of the slot folder into the emptied working folder.
void CopySlotIntoWorkingFolder(std::string_view name);

// Returns SlotFolder and the copy list to their start values.
void ResetSavedGamesState();

}  // namespace velmora
