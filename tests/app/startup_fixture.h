// Helpers of the start-up tests: files from the built data folder image, small database
// files, and generators that write databases of the right length.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/master_checks.h"
#include "app/startup_hooks.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "data/data_image.h"
#include "platform/program.h"
#include "setup/default_records.h"
#include "support/test_support.h"

namespace velmora::test {

// The exit status the program ended with, or -1 when it did not end.
inline int EndStatus(const std::function<void()>& run) {
    try {
        run();
    } catch (const ProgramEnded& e) {
        return e.status;
    }
    return -1;
}

// The dictionary and the help file, with the game dictionary open (as at start-up).
inline void OpenDictionaries() {
    CopyImageFile("MstFiles/gamedict.dat");
    CopyImageFile("MstFiles/qvr_help.dat");
    OpenGameDict();
}

// A database file: `records` records of `recLen` bytes, the first holding `kind` at `offset`.
inline void WriteDatabase(const std::string& relative, int records, int recLen, int offset,
                          int kind, int extraBytes = 0) {
    std::string bytes(static_cast<std::size_t>(records) * recLen + extraBytes, ' ');
    if (!bytes.empty() && offset < static_cast<int>(bytes.size()))
        bytes[static_cast<std::size_t>(offset)] = static_cast<char>(kind);
    WriteDataFile(relative, bytes);
}

constexpr int kSmallSourceCount = 3;  // records per master source database in these tests

// Makes the master source counts small, so the databases of the tests are small files.
inline void UseSmallSourceCounts() {
    for (int k = 1; k <= 13; ++k) CurGame.SourceDBRecCount[k] = kSmallSourceCount;
}

inline void WriteMasterSource(int kind, int records = kSmallSourceCount, int codeInRecord = 0) {
    WriteDatabase("SourceDB/" + MasterSourceName(kind), records, 1000, 10,
                  codeInRecord == 0 ? kind : codeInRecord);
}

inline void WriteTalent(const std::string& name, int kind, int records = 600, int extra = 0) {
    WriteDatabase("TalentDB/" + name, records, 1471, 442, kind, extra);
}

inline void WriteAllMasterSources() {
    for (int k = 1; k <= 13; ++k) WriteMasterSource(k);
}

inline void WriteAllTalent() {
    const char* names[] = {"", "QVR_Actor.tdb", "QVR_Actress.tdb", "QVR_Producer.tdb",
                           "QVR_Director.tdb"};
    for (int k = 1; k <= 4; ++k) WriteTalent(names[k], k);
}

// What the database generators need: the name and title master files, the dictionary marks
// and the default game record (with small source counts).
inline void PrepareGenerators() {
    CopyImageFile("MstFiles/mfName.dat");
    CopyImageFile("MstFiles/zt_title.dat");
    LoadDictMarks();
    SetDefaultGameRecord();
    UseSmallSourceCounts();
}

// Full-size master databases of every kind, so a whole start asks nothing.
inline void WriteFullSizeDatabases() {
    const int counts[14] = {0, 5000, 250, 250, 250, 250, 500, 500, 250, 250, 250, 250, 250, 250};
    for (int k = 1; k <= 13; ++k) WriteMasterSource(k, counts[k]);
    WriteAllTalent();
}

// True when a master source database was written by the generator (its first title is set),
// not left as the blank stand-in of these tests.
inline bool Generated(int kind) {
    const std::string bytes = ReadNativeFile(DataDir() / "SourceDB" / MasterSourceName(kind));
    return bytes.size() > 427 && bytes[427] != ' ';
}

}  // namespace velmora::test
