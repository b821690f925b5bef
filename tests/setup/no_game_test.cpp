// Leaving a game: the state with no game, the game files closed by their flags and the
// working folder emptied.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "setup/game_files.h"
#include "support/test_support.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Every regular file name of a folder of the data folder.
std::vector<std::string> FilesIn(const char* folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(DataDir() / folder))
        if (fs::is_regular_file(e.symlink_status())) names.push_back(e.path().filename().string());
    return names;
}

TEST(NoGame, LeavingAGameClosesItsFilesByFlagAndEmptiesTheWorkingFolder) {
    // The working folder of a game: its kept-open files, an own-idea copy of the MyDB form
    // and one of another name, state files, other files; and the dimmed pictures.
    for (const char* name :
         {"MyDB03.sdb", "Space Ideas.sdb", "contract.dat", "as.dat", "game.dat", "player.dat",
          "Cal.dat", "Stage.dat", "tf.dat", "tac1.dat", "tInt.dat", "notes.txt"})
        WriteDataFile(std::string("SavedGames/SG000/") + name, "x");
    for (const char* name : {"offcD01.bmp", "other.BMP", "keep.jpg"})
        WriteDataFile(std::string("PicDim/") + name, "x");
    // Links into the working folder and the dimmed pictures are not followed.
    WriteDataFile("MstFiles/mine.dat", "mine");
    fs::create_symlink(DataDir() / "MstFiles/mine.dat", DataDir() / "SavedGames/SG000/link.dat");
    fs::create_symlink(DataDir() / "MstFiles/mine.dat", DataDir() / "PicDim/link.bmp");

    OpenNumberedPlayerDict(5);
    OpenGameSourceFile();
    OpenTalentFile();
    OpenProjectFile();
    const int ownIdeas = FreeFile();
    OpenRandomFile(ownIdeas, DataPath + "\\SavedGames\\SG000\\MyDB03.sdb", 1000);
    CurGame.PlayerSourceFileNo[3] = ownIdeas;
    CurGame.PlayerSourceOpen[3] = true;
    const int numbers[] = {CurGame.GameSourceFileNo, CurGame.TalentFileNo, CurGame.ProjectFileNo,
                           ownIdeas};
    const int dictNo = CurGame.PlayerDictFileNo;

    CurGame.LoadingGame = 3;
    CurGame.SlotName = "SG003";
    CurGame.GameRunning = true;
    CurGame.AutoSave = true;
    ActivePanel = 4;
    PictureBox menuBar("MenuBar");
    menuBar.SetVisible(true);
    Hooks.MenuBar = &menuBar;
    SetLabelCaption(DateLabel, "MARCH 2027");
    SetLabelCaption(MoneyLabel, "$847,185,000");
    WindowBoxes().StudioBack.SetVisible(true);
    PictureBox projects("ProjList");
    projects.SetVisible(true);
    PictureBox* const shownList = Hooks.ProjList;
    Hooks.ProjList = &projects;

    ResetToNoGame();

    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(CurGame.LoadingGame, 0);
    EXPECT_EQ(CurGame.SlotName.str(), "SG000");
    EXPECT_FALSE(CurGame.GameRunning.isSet());
    EXPECT_FALSE(CurGame.AutoSave.isSet());
    EXPECT_FALSE(menuBar.Visible());
    // Regression: the closed game's month, cash and studio name stayed on the main menu.
    EXPECT_EQ(DateLabel.Caption, "");
    EXPECT_EQ(MoneyLabel.Caption, "");
    EXPECT_FALSE(WindowBoxes().StudioBack.Visible());
    // Regression: the closed game's project list stood over the main menu and its editors.
    EXPECT_FALSE(projects.Visible());
    for (int no : numbers) EXPECT_FALSE(IsFileOpen(no)) << "file " << no;
    EXPECT_FALSE(CurGame.GameSourceOpen.isSet());
    EXPECT_FALSE(CurGame.TalentFileOpen.isSet());
    EXPECT_FALSE(CurGame.ProjectFileOpen.isSet());
    EXPECT_FALSE(CurGame.PlayerSourceOpen[3].isSet());
    // The numbers stay; the player dictionary stays open for the whole run.
    EXPECT_EQ(CurGame.GameSourceFileNo, numbers[0]);
    EXPECT_EQ(CurGame.TalentFileNo, numbers[1]);
    EXPECT_EQ(CurGame.ProjectFileNo, numbers[2]);
    EXPECT_EQ(CurGame.PlayerSourceFileNo[3], ownIdeas);
    EXPECT_TRUE(IsFileOpen(dictNo));
    EXPECT_TRUE(CurGame.PlayerDictOpen.isSet());

    // Regression: state files and own-idea copies were left for the next game.
    EXPECT_TRUE(FilesIn("SavedGames/SG000").empty());
    EXPECT_EQ(FilesIn("PicDim"), std::vector<std::string>{"keep.jpg"});
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(DataDir() / "SavedGames/SG000/link.dat")));
    EXPECT_EQ(ReadNativeFile(DataDir() / "MstFiles/mine.dat"), "mine");

    // Again: a file that now holds one of the kept numbers is not closed by mistake.
    const int other = FreeFile();
    OpenRandomFile(other, DataPath + "\\MstFiles\\other.dat", 10);
    CurGame.SlotName = "SG009";
    ResetToNoGame();
    EXPECT_TRUE(IsFileOpen(other));
    EXPECT_EQ(CurGame.SlotName.str(), "SG000");
    EXPECT_TRUE(FilesIn("SavedGames/SG000").empty());
    Hooks.MenuBar = nullptr;
    Hooks.ProjList = shownList;
}

TEST(NoGame, AtStartUpNothingIsOpenAndTheFoldersMayBeMissing) {
    ResetToNoGame();
    EXPECT_EQ(CurGame.SlotName.str(), "SG000");
    EXPECT_FALSE(CurGame.GameRunning.isSet());
    EXPECT_FALSE(fs::exists(DataDir() / "SavedGames"));
}

}  // namespace
}  // namespace velmora
