// The agent picture folder chooser: what it lists, what its two labels hand back, and the
// folders it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "images/picture_folder_chooser.h"
#include "platform/paths.h"
#include "support/test_support.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// \PicAgent with two sets (one nested), a hidden folder, a link to a folder outside it and a
// link to one of its own sets; pictures and other files in the first set.
struct PictureFolders : ::testing::Test {
    void SetUp() override {
        // The shipped dictionary: the chooser's captions and refusal are game texts.
        const fs::path image = fs::path(VELMORA_BINARY_DIR) / "VelmoraData";
        fs::create_directories(test::DataDir() / "MstFiles");
        fs::copy_file(image / "MstFiles/gamedict.dat", test::DataDir() / "MstFiles/gamedict.dat");
        OpenGameDict();
        test::WriteDataFile("PicAgent/Set1/Deep/b.bmp", "b");
        test::WriteDataFile("PicAgent/Set1/a.jpg", "a");
        test::WriteDataFile("PicAgent/Set1/notes.txt", "n");
        test::WriteDataFile("PicAgent/Set2/c.jpg", "c");
        test::WriteDataFile("PicAgent/.hidden/d.jpg", "d");
        test::WriteDataFile("MstFiles/e.jpg", "e");
        const fs::path agent = test::DataDir() / "PicAgent";
        fs::create_directory_symlink(test::DataDir() / "MstFiles", agent / "Outside");
        fs::create_directory_symlink(agent / "Set2", agent / "Alias");
        CurItem = 90;  // the agent pictures' item of the game options
    }
};

TEST_F(PictureFolders, ListsPlainSubFoldersAndPictures) {
    LoadDirForm();
    EXPECT_TRUE(DirForm.Loaded);
    EXPECT_EQ(DirForm.Folder, "");
    EXPECT_EQ(DirForm.Dir1.SubFolders, (std::vector<std::string>{"Set1", "Set2"}));
    ASSERT_TRUE(DirFormOpenSubFolder("Set1"));
    EXPECT_EQ(DirForm.Dir1.SubFolders, std::vector<std::string>{"Deep"});
    EXPECT_EQ(DirForm.File1.Files, std::vector<std::string>{"a.jpg"});
    DirFormUp();
    DirFormUp();  // never above \PicAgent
    EXPECT_EQ(DirForm.Folder, "");
}

TEST_F(PictureFolders, UseAndExitHandBackThePathAfterPicAgent) {
    // the steps taken in the chooser, what WorkText holds afterwards
    struct Case {
        const char* name;
        void (*steps)();
        const char* handed;
    };
    const Case cases[] = {
        {"a sub-folder",
         [] {
             DirFormOpenSubFolder("Set2");
             DirFormUse();
         },
         "\\Set2"},
        {"a nested sub-folder",
         [] {
             DirFormOpenSubFolder("Set1");
             DirFormOpenSubFolder("Deep");
             DirFormUse();
         },
         "\\Set1\\Deep"},
        {"written in other letters",
         [] {
             DirFormChangeFolder(DataPath + "\\picagent\\SET1\\");
             DirFormUse();
         },
         "\\Set1"},
        {"the folder itself", [] { DirFormUse(); }, "\\PicAgent"},
        {"down and back up",
         [] {
             DirFormOpenSubFolder("Set1");
             DirFormUp();
             DirFormUse();
         },
         "\\PicAgent"},
        {"exit after moving",
         [] {
             DirFormOpenSubFolder("Set1");
             DirFormExit();
         },
         "\\PicAgent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkText = "left over";
        LoadDirForm();
        c.steps();
        EXPECT_EQ(WorkText, c.handed);
        EXPECT_FALSE(DirForm.Loaded);
    }
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(PictureFolders, FoldersOutsidePicAgentAreRefused) {
    const std::string agent = DataPath + "\\PicAgent";
    const std::string refused[] = {
        DataPath + "\\MstFiles",  DataPath,
        agent + "\\..\\MstFiles", agent + "\\Set1\\..\\..\\MstFiles",
        agent + "\\Outside",  // a link to a folder outside
        agent + "\\Alias",    // a link, even to a folder inside
        agent + "\\.hidden",      agent + "\\Set1/Deep",
        agent + "\\Set1\\\\Deep", agent + "\\Missing",
        agent + "Extra",          "/tmp",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        LoadDirForm();
        DirFormOpenSubFolder("Set1");
        test::ExpectMessage();
        EXPECT_FALSE(DirFormChangeFolder(path));
        EXPECT_EQ(test::ShownMessages().back().style & 0x70, MbCritical);
        // Back on \PicAgent: using it now hands back the top folder.
        EXPECT_EQ(DirForm.Folder, "");
        EXPECT_EQ(DirForm.Dir1.SubFolders, (std::vector<std::string>{"Set1", "Set2"}));
        DirFormUse();
        EXPECT_EQ(WorkText, "\\PicAgent");
    }
    // A name with a separator or a parent step is refused the same way.
    for (const char* name : {"..", "Set1\\Deep", "Outside"}) {
        SCOPED_TRACE(name);
        LoadDirForm();
        test::ExpectMessage();
        EXPECT_FALSE(DirFormOpenSubFolder(name));
        EXPECT_EQ(DirForm.Folder, "");
    }
}

TEST_F(PictureFolders, WithoutItsWindowTheChooserIsLeftAtOnce) {
    ResetPictureFolderChooser();
    WorkText = "left over";
    ShowDirForm();
    EXPECT_EQ(WorkText, "\\PicAgent");
}

}  // namespace
}  // namespace velmora
