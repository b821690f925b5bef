// The start-up checks of the data folder: the installed master files (restored first from the
// data folder image shipped beside the game), and the story-source, talent and own-idea
// databases, with the length tests other screens share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

extern std::int32_t SourceRecLen;  // 1,000: a story-source record on disk
extern std::int32_t TalentRecLen;  // 1,471: a talent record on disk
constexpr int kTalentDbRecords = 600;

// The folder of the data folder image shipped with the game (native path; empty = none).
extern std::filesystem::path DataImageFolder;

// One folder of the master-file table and its files, in the order they are checked.
struct MasterFolder {
    std::string folder;
    std::vector<std::string> files;
};
// The 88 master files, folder by folder.
const std::vector<MasterFolder>& MasterFileTable();

// Copies every file of the data folder image that the data folder lacks (folders made as
// needed); existing files are never replaced and links are never followed. Returns how
// many files were copied.
int CopyMissingFromDataImage();
// Replaces the data folder's copy of each file the game ships in Manual when it differs from
// the shipped one, so a folder made by an earlier version reads this version's manual. Other
// files are never touched, and a link or a folder under a shipped name is left alone. Returns
// how many pages were replaced.
int RefreshShippedManualPages();
// Returns when every master file is present; otherwise names the first missing one and
// ends the program.
void CheckMasterFiles();
// Tests the master source, talent and own-idea databases, offers to generate what is
// missing or unusable (No ends the program), writes missing own-idea databases and sets the
// three "extra files found" flags.
void CheckDatabaseFiles();

// -1 when length equals SourceRecLen x count, else 0; ScratchCyB := the product, ScratchCyC
// := the length.
void IsWholeSourceFile(std::int16_t& result, std::int32_t length, std::int32_t count);
// The same with TalentRecLen.
void IsWholeTalentFile(std::int16_t& result, std::int32_t length, std::int32_t count);

// The master database name of source kind k (1-13), "QVRsourceOS.sdb" ...
std::string MasterSourceName(int kind);
// Writes own-idea database i (1-10) "\SourceMyOwnIdeaDB\MyDBnn.sdb" with its two default
// records.
void WriteOwnIdeaDatabase(int i);

}  // namespace velmora
