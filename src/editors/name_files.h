// The agent and writer name files and the player's own texts as the customisation screen
// changes them: listed into the main window's name lists, and stored through whole-file
// replacement so that a failed write leaves the old file as it was.
#pragma once

#include <string>

namespace velmora {

inline constexpr const char* kAgentNamesFile = "\\PicAgent\\QVRagents.dat";

// Reads the agent file into AgentNames (records beyond a short file read as blank names) and
// fills PopList with "000 name" rows, item data the agent's number; shows it ChangeListHeight
// high.
void ListAgentNames();
// Writes the 100 AgentNames to the agent file; false (after a message naming the file) when
// it can't be written, the old file kept whole.
bool SaveAgentNames();
// Fills PopSort with the writers free to hire in WriterNames, item data the writer's number.
void ListWriterNames();
// Renames writer UserChoice to WorkText in WriterNames and in the master writer file's own
// record, whose availability flags stay as stored there (a loaded game's engagements never
// reach the master file); false after a message when the file can't be written, and then
// WriterNames is unchanged too.
bool SaveWriterNames();
// Stores `text` as player text n (1 to PlayerDictCount) in the player dictionary file; true
// when stored, false for a number outside the dictionary (nothing stored, no message) or after
// a message naming the file when it can't be written.
bool StorePlayerText(int n, const std::string& text);

// Shows "This file could not be written:" with the path and the reason.
void ShowWriteFailed(const std::string& path, const std::string& reason);

}  // namespace velmora
