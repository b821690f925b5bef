// A game starts from the same state whatever was played before it in the run: a new game and a
// loaded game, started at the program's start and again after a year of another game in the
// same process, save the same files byte for byte, and a month later again.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/main_menu_actions.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "app/state.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "devtools/soak_driver.h"
#include "gfx/main_window_boxes.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/game_start.h"
#include "setup/main_menu.h"
#include "setup/saved_games.h"
#include "support/test_support.h"
#include "turn/turn_engine.h"
#include "ui/player_wait.h"

namespace velmora {
namespace {

using namespace test;
namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr unsigned kStartSeed = 4242;

// Every plain file under `root`, by its path below it.
Files FilesUnder(const fs::path& root) {
    Files files;
    if (!fs::exists(root)) return files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (fs::is_regular_file(e.symlink_status()))
            files[fs::relative(e.path(), root).generic_string()] = ReadNativeFile(e.path());
    return files;
}

// The data folder made what it was: a file that differs is written again, a file or folder it
// did not hold goes.
void PutBack(const Files& kept) {
    std::set<fs::path> keptFolders;
    for (const auto& [name, bytes] : kept)
        for (fs::path p = fs::path(name).parent_path(); !p.empty(); p = p.parent_path())
            keptFolders.insert(p);
    std::vector<fs::path> gone;
    for (const auto& e : fs::recursive_directory_iterator(DataDir())) {
        const fs::path name = fs::relative(e.path(), DataDir());
        if (e.is_directory() ? !keptFolders.count(name) : !kept.count(name.generic_string()))
            gone.push_back(e.path());
    }
    for (const fs::path& p : gone) fs::remove_all(p);
    const Files now = FilesUnder(DataDir());
    for (const auto& [name, bytes] : kept) {
        const auto it = now.find(name);
        if (it == now.end() || it->second != bytes) WriteDataFile(name, bytes);
    }
}

// The program as it starts: its start state, the data folder `kept`, the start-up to the main
// menu.
void StartTheProgram(const Files& kept) {
    CloseAllFiles();
    ResetAllState();
    DataPath = DataDir().string();
    PutBack(kept);
    SeedRandom(12345);
    SetFixedClock(ClockDateTime{2026, 1, 15, 12, 0, 0, 0});
    DataImageFolder = ImageDir();
    HandBoxesToGraphicsHost();
    PrepareDataFolders();
    ASSERT_EQ(CurScreen, 1);
}

// The options of a new game: the studios people play, and what the options give each of them.
void Choose(const std::vector<int>& people) {
    for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = false;
    for (int s : people) {
        CurGame.HumanFlags[s] = true;
        Players[s].StudioCash = Money(500000000LL * s);
        Players[s].PersonalCash = Money(2000000LL * s);
        Players[s].LoanStep = Money(15000000);
        Players[s].BonusPercent = 10;
    }
    CurGame.NumStudios = 6;
    CurGame.Difficulty = 2;
    CurGame.StudioAIMode = 2;
    CurGame.ShowWelcomeScreen = false;
}

// The people's turns ended, each in its turn, for `months` months: the program plays its own
// studios between them, the player's waits answered as the headless driver answers them.
void EndTurnsForMonths(int months) {
    const int sound = SoundOn;
    SoundOn = 0;
    SetPlayerWaitScript(AnswerAsTheDriver);
    const int end = CurGame.GameMonth[2] + months;
    while (CurGame.GameMonth[2] < end && !CurGame.GameOver.isSet()) EndGameTurn();
    SetPlayerWaitScript(nullptr);
    SoundOn = sound;
}

// Saves as the save form does: the live files from the working folder.
void SaveInto(const char* slot) {
    CurGame.SlotName = slot;
    CurGame.CopyLiveFiles = true;
    ASSERT_TRUE(SaveTheGame()) << slot;
}

void QuitToMainMenu() {
    if (!PlayLostByLeaving().empty()) ExpectMessage(AnsYes);
    CurPage = 4;
    FileMenuClick();
    ASSERT_FALSE(CurGame.GameRunning.isSet());
}

// Another game, played a year by the program: its people chose their cash, a bonus and a salary
// on the options, which keep them.
void PlayAnotherGameForAYear() {
    Choose({1, 4});
    Players[1].BonusPercent = 35;
    Players[1].LoanStep = Money(40000000);
    WriteGameMaster();
    WritePlayerMaster();
    StartOrResumeGame();
    ASSERT_TRUE(CurGame.GameRunning.isSet());
    ASSERT_EQ(PlayComputerMonths(12), 12);
    QuitToMainMenu();
}

struct Start {
    const char* what;
    std::vector<int> people;  // none: the saved game in SG001 is loaded
};

// The game started as `start` says from the main menu: the files it saves at once (SG002) and
// after a month more (SG003).
Files StartAndSave(const Start& start) {
    // Saved afresh: a save over another game's saves asks what its files lost.
    for (const char* slot : {"SG002", "SG003"}) fs::remove_all(DataDir() / "SavedGames" / slot);
    const std::size_t shown = ShownMessages().size();
    SeedRandom(kStartSeed);
    if (start.people.empty()) {
        KeepMenuRecordsBeforeLoad();
        StampSavedGameSlot("SG001");
        StartGame();
    } else {
        Choose(start.people);
        StartOrResumeGame();
    }
    EXPECT_EQ(ShownMessages().size(), shown) << ShownMessages().back().text;
    EXPECT_TRUE(CurGame.GameRunning.isSet());
    SaveInto("SG002");
    EndTurnsForMonths(1);
    SaveInto("SG003");
    Files files;
    for (const char* slot : {"SG002", "SG003"})
        for (auto& [name, bytes] : FilesUnder(DataDir() / "SavedGames" / slot))
            files[std::string(slot) + "/" + name] = std::move(bytes);
    return files;
}

// Where two files first differ.
std::string WhereFilesDiffer(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    return "byte " + std::to_string(at) + " of " + std::to_string(a.size()) + " and " +
           std::to_string(b.size());
}

// Fault pinned: a second game of a run started from the first game's months-out table (the
// program's studios before the first person dated their films by it), its talent, calendar and
// work tables, its caches and flags, and a computer-run studio 1 kept the pay chosen for the
// person who ran it before.
TEST(SecondGameOfTheRun, StartsAsTheFirstGameOfARunDoes) {
    // The program's data folder, with generated databases and a game saved in SG001 a few
    // months in, its studio 1 a person's.
    DataImageFolder = ImageDir();
    HandBoxesToGraphicsHost();
    WriteFullSizeDatabases();
    PrepareDataFolders();
    WriteMasterDatabases();
    Choose({1});
    StartOrResumeGame();
    EndTurnsForMonths(3);
    SaveInto("SG001");
    CloseAllFiles();
    const Files kept = FilesUnder(DataDir());

    const Start starts[] = {
        {"a new game, studio 1 a person's", {1}},
        {"a new game, studio 1 the program's", {2}},
        {"a hot-seat game without studio 1", {3, 5}},
        {"a saved game loaded", {}},
    };
    // In one process: another game played a year, then each start after the games before it,
    // the data folder kept as each found it.
    StartTheProgram(kept);
    PlayAnotherGameForAYear();
    std::vector<std::pair<Files, Files>> runs;  // the data folder before the start, the saves
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        Files disk = FilesUnder(DataDir());
        Files saved = StartAndSave(start);
        QuitToMainMenu();
        runs.emplace_back(std::move(disk), std::move(saved));
    }
    // Each start again in a program started afresh on the data folder it found.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(starts[i].what);
        StartTheProgram(runs[i].first);
        const Files first = StartAndSave(starts[i]);
        const Files& second = runs[i].second;
        ASSERT_FALSE(first.empty());
        for (const auto& [name, bytes] : first) {
            const auto it = second.find(name);
            if (it == second.end()) {
                ADD_FAILURE() << name << " is missing after another game";
            } else if (it->second != bytes) {
                ADD_FAILURE() << name << " differs after another game: "
                              << WhereFilesDiffer(bytes, it->second);
            }
        }
        EXPECT_EQ(first.size(), second.size());
    }
}

}  // namespace
}  // namespace velmora
