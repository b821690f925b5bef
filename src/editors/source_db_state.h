// The state of the story-source database editor (screens 104 and 107), shared by its screen,
// its commands, its files and the HTML export.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

constexpr int kSourceDBScreen = 104;         // the master databases of \SourceDB
constexpr int kOwnIdeaDBScreen = 107;        // the own-idea databases of \SourceMyOwnIdeaDB
constexpr int kOwnIdeaMaxRecords = 2000;     // an own-idea database grows to this many records
constexpr int kSourceDBDescriptionLen = 250; // characters of description the editor keeps
constexpr int kSourceDBNameLen = 50;         // a database file name, extension included

extern std::uint8_t SourceDBKind;       // 1-13 a master database's kind, 40 own ideas, 0 none open
extern std::string SourceDBFileName;    // the open database's name in its folder
extern std::string SourceDBAuthor;      // its author text, shown in column 1
extern std::string SourceDBDescription; // its description, always 250 characters
extern std::int16_t SourceDBFileNo;     // file number of the open database; 0 none
extern std::int16_t SourceDBView;       // 1 story attributes, 2 roles
extern std::uint8_t SourceDBAllStars;   // the star value last given to all 13 ratings
extern std::int16_t SourceDBRecordCount;  // whole records of the open database
extern std::int16_t SourceDBSelectRec;    // record to reselect when the list is refilled; 0 none
extern std::int16_t SourceDBOpenFailed;   // -1 when the last opening failed
// True once the player changed the record shown (a record command or a pop-up choice) and it
// has not been written since.
extern bool SourceDBRecordChanged;

// True on the own-idea screen (107).
bool OnOwnIdeaDBScreen();
// The folder of the current screen's databases: "\SourceDB" or "\SourceMyOwnIdeaDB" under
// DataPath.
std::string SourceDBFolder();
// Sets SourceDBDescription from a text: its first 250 characters, blank-padded.
void SetSourceDBDescription(const std::string& text);

void ResetSourceDBEditorState();

}  // namespace velmora
