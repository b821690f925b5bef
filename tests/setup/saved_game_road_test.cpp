// A new game on the real road, saved through the saved-game window, left for the main menu,
// loaded back and saved again: every state file comes out the same, and the working folder
// holds the slot's live files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/main_menu_actions.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "platform/files.h"
#include "setup/game_start.h"
#include "setup/main_menu.h"
#include "setup/save_form.h"
#include "setup/saved_games_fixture.h"

namespace velmora {
namespace {

using namespace test;

struct SavedGameRoad : ::testing::Test {
    void SetUp() override {
        DataImageFolder = ImageFolder();
        HandBoxesToGraphicsHost();
        WriteFullSizeDatabases();
        PrepareDataFolders();
        ASSERT_EQ(CurScreen, 1);
    }
    // Saves through the window in save mode into the first free slot.
    static void SaveIntoNewSlot(const std::string& desc) {
        WorkText.clear();
        LoadSaveForm();
        SaveFormCreateNewAct();
        SaveFormTextChanged(desc);
        ASSERT_TRUE(SaveFormKeyPress(13));
        ASSERT_TRUE(SaveFormCloseRequested);
        UnloadSaveForm();
    }
};

// Game.dat bytes that may differ between two saves of one game: the slot stamp (LoadingGame,
// SlotNumText, SlotName) and the numbers and flags of the open files.
std::string MaskGameRecord(std::string bytes) {
    auto blank = [&](std::size_t at, std::size_t n) { bytes.replace(at, n, n, '\0'); };
    blank(6706, 2);
    blank(6712, 3);
    blank(6825, 5);
    blank(15311, 15379 - 15311);
    return bytes;
}

// Player.dat without the talent-list settings, which a load returns to their defaults for
// every studio (ResetPlayerCounters).
std::string MaskListSettings(std::string bytes) {
    for (std::size_t r = 0; r + kPlayerRecLength <= bytes.size(); r += kPlayerRecLength) {
        bytes.replace(r + 818, 240, 240, '\0');
        bytes.replace(r + 1424, 6, 6, '\0');
    }
    return bytes;
}

// The offset of the first byte that differs, -1 when none does.
long long FirstDifference(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long long>(i);
    return a.size() == b.size() ? -1 : static_cast<long long>(n);
}

TEST_F(SavedGameRoad, ANewGameSavedLoadedAndSavedAgainKeepsEveryStateFile) {
    for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s == 1;
    CurGame.OwnIdeaDBFiles[1] = "Westerns.sdb";
    WriteDataFile("SourceMyOwnIdeaDB/Westerns.sdb", std::string(2 * 1000, ' '));
    StartOrResumeGame();
    ASSERT_TRUE(CurGame.GameRunning.isSet());
    Calendar[31].BookedTitle(2, 2) = "Booked Far Ahead";
    Calendar[31].BookedStudio(2, 2) = 1;

    SaveIntoNewSlot("Road trip");
    ASSERT_TRUE(ShownMessages().empty());
    const auto first = FolderBytes(SavesDir() / "SG001");
    ASSERT_TRUE(first.count("Westerns.sdb"));
    ASSERT_TRUE(first.count("Game.dat"));

    // To the main menu, then the open mode of the window and the game start.
    CurPage = 4;
    FileMenuClick();
    ASSERT_FALSE(CurGame.GameRunning.isSet());
    ASSERT_TRUE(FolderBytes(SavesDir() / "SG000").empty());
    WorkText = "Open";
    LoadSaveForm();
    ASSERT_EQ(SaveForm.Rows.size(), 1u);
    SaveListClick(0);
    SaveFormOpenGameAct();
    UnloadSaveForm();
    ASSERT_EQ(UserChoice, 2004);
    StartGame();
    ASSERT_TRUE(ShownMessages().empty()) << ShownMessages().front().text;
    EXPECT_TRUE(CurGame.GameRunning.isSet());
    EXPECT_EQ(CurGame.SlotName.str(), "SG001");
    EXPECT_EQ(CurGame.LoadingGame, 1);
    EXPECT_EQ(CurPlayer, CurGame.TurnIndex);
    EXPECT_EQ(Calendar[31].BookedTitle(2, 2).trimmed(), "Booked Far Ahead");
    EXPECT_TRUE(CurGame.PlayerSourceOpen[1].isSet());
    EXPECT_TRUE(IsFileOpen(CurGame.PlayerSourceFileNo[1]));
    EXPECT_EQ(CurGame.PlayerSourceCount[1], 2);
    EXPECT_TRUE(fs::exists(DataDir() / "PicDim" / "OffcD01.bmp"));

    // The working folder holds the slot's live files.
    const auto working = FolderBytes(SavesDir() / "SG000");
    for (const char* live : {"GameSource.sdb", "qvr_proj.dat", "QVRGameTalent.tdb",
                             "Westerns.sdb", "award.dat", "as.dat", "ag.dat", "agw.dat"}) {
        ASSERT_TRUE(working.count(live)) << live;
        EXPECT_TRUE(working.at(live) == first.at(live)) << live;
    }

    SaveIntoNewSlot("Road trip");
    ASSERT_TRUE(ShownMessages().empty());
    const auto second = FolderBytes(SavesDir() / "SG002");
    EXPECT_EQ(second.size(), first.size());
    for (const auto& [name, bytes] : first) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(second.count(name));
        if (name == "Player.dat")
            EXPECT_EQ(FirstDifference(MaskListSettings(second.at(name)), MaskListSettings(bytes)),
                      -1);
        else if (name == "Game.dat")
            EXPECT_EQ(FirstDifference(MaskGameRecord(second.at(name)), MaskGameRecord(bytes)), -1);
        else
            EXPECT_EQ(FirstDifference(second.at(name), bytes), -1);
    }

    // A slot that is damaged after the window's check: the start tells so and leaves the
    // state with no game.
    CurPage = 4;
    FileMenuClick();
    fs::remove(SavesDir() / "SG002" / "tf.dat");
    StampSavedGameSlot("SG002");
    ExpectMessage();
    StartGame();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].text.find("The saved game could not be loaded."), std::string::npos);
    EXPECT_NE(ShownMessages()[0].text.find("tf.dat is missing"), std::string::npos);
    EXPECT_FALSE(CurGame.GameRunning.isSet());
    EXPECT_EQ(CurGame.LoadingGame, 0);
    EXPECT_EQ(CurScreen, 1) << "back at the main menu";
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG000").empty());
}

}  // namespace
}  // namespace velmora
