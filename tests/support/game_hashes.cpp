// The ten-studio computer game of the result checks and the hashes of its files.
#include "support/game_hashes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/main_menu_actions.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "core/game_records.h"
#include "devtools/soak_driver.h"
#include "gfx/main_window_boxes.h"
#include "platform/files.h"
#include "setup/saved_games.h"
#include "support/test_support.h"

namespace velmora::test {

namespace fs = std::filesystem;

// Sets up and starts a ten-studio game, then, once a test has played it, saves it and reduces each
// file it left to a 64-bit number that is checked against a text record. The game is not passed
// between the functions: they share the global CurGame, so the start must come before the save.
// The hashes travel as a map from "folder/name" to number, which the comparison turns into a
// readable list of differences.
void StartTenStudioComputerGame(int people, const std::function<void()>& beforeStart) {
    DataImageFolder = ImageDir();
    HandBoxesToGraphicsHost();
    WriteFullSizeDatabases();
    PrepareDataFolders();
    WriteMasterDatabases();
    for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s <= people;
    CurGame.NumStudios = 10;
    CurGame.Difficulty = 5;
    CurGame.StudioAIMode = 2;
    CurGame.GameLength = 15;  // 100 years: the ledger ends the game first
    if (beforeStart) beforeStart();
    StartOrResumeGame();
    // A failed ASSERT returns from this function only; the calling test runs on unless it checks
    // for a fatal failure.
    ASSERT_EQ(CurGame.NumStudios, 10);
}

std::uint64_t HashBytes(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xE9 would widen to 0xFFFFFFFFFFFFFFE9 without the
        // cast and flip the upper bits too.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::map<std::string, std::uint64_t> SaveAndHashGame() {
    std::map<std::string, std::uint64_t> hashes;
    CurGame.SlotName = "SG001";
    CurGame.CopyLiveFiles = true;
    // The driver stops after a month step, before studio 1's turn; a person saves during a
    // studio's turn, and a save must name one (a slot whose turn is studio 0 cannot be loaded).
    if (CurGame.TurnIndex == 0) CurGame.TurnIndex = 1;
    EXPECT_TRUE(SaveTheGame());
    CloseAllFiles();
    // Subfolders are not entered, and symlink_status does not follow links, so a link is left out.
    // The folder in the key keeps files of the same name in both folders apart.
    for (const char* folder : {"SG000", "SG001"})
        for (const auto& e : fs::directory_iterator(DataDir() / "SavedGames" / folder))
            if (fs::is_regular_file(e.symlink_status()))
                hashes[std::string(folder) + "/" + e.path().filename().string()] =
                    HashBytes(ReadNativeFile(e.path()));
    return hashes;
}

namespace {

std::string Hex(std::uint64_t h) {
    // Sixteen digits and the terminator. The zero padding (0x1f gives 000000000000001f) keeps the
    // width fixed, which the reading of the record relies on.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace

std::string CompareWithRecordedHashes(const std::map<std::string, std::uint64_t>& hashes,
                                      const std::string& fixture) {
    const fs::path file = fs::path(VELMORA_FIXTURES_DIR) / "game_hashes" / (fixture + ".txt");
    const char* record = std::getenv("VELMORA_RECORD_GAME_HASHES");
    if (record && std::string(record) == "1") {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (const auto& [name, h] : hashes) out << Hex(h) << "  " << name << "\n";
        return out ? "" : "could not write " + file.string();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return "no recorded hashes in " + file.string();
    std::map<std::string, std::string> recorded;
    std::string line;
    // Sixteen digits and two spaces put the name at index 18; a line without a name is skipped.
    while (std::getline(in, line))
        if (line.size() > 18) recorded[line.substr(18)] = line.substr(0, 16);
    std::ostringstream diff;
    // The union of both sides, so a file known to only one is still reported, once and in name
    // order.
    std::set<std::string> names;
    for (const auto& [name, h] : recorded) names.insert(name);
    for (const auto& [name, h] : hashes) names.insert(name);
    for (const auto& name : names) {
        const auto r = recorded.find(name);
        const auto h = hashes.find(name);
        // Each name comes from at least one map, so one absent from the record must be in hashes
        // and h can be dereferenced.
        if (r == recorded.end())
            diff << name << ": new file, " << Hex(h->second) << "\n";
        else if (h == hashes.end())
            diff << name << ": missing, recorded " << r->second << "\n";
        else if (Hex(h->second) != r->second)
            diff << name << ": " << Hex(h->second) << ", recorded " << r->second << "\n";
    }
    if (diff.str().empty()) return "";
    return diff.str() + "(" + file.string() +
           "; a change meant to move results records them again with "
           "VELMORA_RECORD_GAME_HASHES=1)";
}

}  // namespace velmora::test
