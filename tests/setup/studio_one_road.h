// The road tests of saved games: the game's own start from the main menu over full-size
// databases, a new game of studio 1 alone, and the way back to the main menu.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/main_menu_actions.h"
#include "app/master_checks.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "data/data_image.h"
#include "gfx/main_window_boxes.h"
#include "setup/main_menu.h"
#include "support/test_support.h"

namespace velmora::test {

struct StudioOneRoad : ::testing::Test {
    void SetUp() override {
        DataImageFolder = ImageDir();
        HandBoxesToGraphicsHost();
        WriteFullSizeDatabases();
        PrepareDataFolders();
        ASSERT_EQ(CurScreen, 1);
    }
    // A new game of studio 1 alone, whose own ideas are "Westerns.sdb".
    static void StartGameOfStudioOne() {
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s == 1;
        CurGame.OwnIdeaDBFiles[1] = "Westerns.sdb";
        WriteDataFile("SourceMyOwnIdeaDB/Westerns.sdb", std::string(2 * 1000, ' '));
        StartOrResumeGame();
    }
    // Quits the running game for the main menu, saying Yes to its question where it asks.
    static void ToMainMenu() {
        if (!PlayLostByLeaving().empty()) ExpectMessage(AnsYes);
        CurPage = 4;
        FileMenuClick();
        ASSERT_FALSE(CurGame.GameRunning.isSet());
    }
};

}  // namespace velmora::test
