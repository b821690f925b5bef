// The path resolver and SafeJoin.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/runtime_error.h"
#include "platform/paths.h"
#include "support/test_support.h"

namespace velmora {
namespace {

TEST(Paths, ComponentsMatchIgnoringCaseWithTheExactSpellingFirst) {
    test::WriteDataFile("MstPics/buttons.bmp", "x");
    test::WriteDataFile("SavedGames/SG000/game.dat", "x");
    const auto d = test::DataDir();
    // game path, native result
    struct Case {
        std::string path;
        std::filesystem::path expect;
    } cases[] = {
        {"\\MstPics\\Buttons.bmp", d / "MstPics/buttons.bmp"},
        {DataPath + "\\SavedGames\\SG000\\Game.dat", d / "SavedGames/SG000/game.dat"},
        {"/mstpics/BUTTONS.BMP", d / "MstPics/buttons.bmp"},
        {"\\MstPics\\New File.dat", d / "MstPics/New File.dat"},
        {"\\NoFolder\\Keep.Case", d / "NoFolder/Keep.Case"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolvePath(c.path), c.expect) << c.path;
    // Both spellings present: the exact one wins.
    test::WriteDataFile("MstPics/Buttons.bmp", "y");
    EXPECT_EQ(ResolvePath("\\MstPics\\Buttons.bmp"), d / "MstPics/Buttons.bmp");
    EXPECT_EQ(ResolvePath("\\MstPics\\buttons.bmp"), d / "MstPics/buttons.bmp");
}

TEST(Paths, AMatchedPathFollowsTheFilesOnDisk) {
    namespace fs = std::filesystem;
    const auto d = test::DataDir();
    const std::string asked = "\\casefold\\game.dat";
    test::WriteDataFile("CaseFold/Game.dat", "x");
    EXPECT_EQ(ResolvePath(asked), d / "CaseFold/Game.dat");
    EXPECT_EQ(ResolvePath(asked), d / "CaseFold/Game.dat") << "asked again";
    // The file found before is gone and another spelling took its place.
    fs::remove(d / "CaseFold/Game.dat");
    test::WriteDataFile("CaseFold/GAME.DAT", "y");
    EXPECT_EQ(ResolvePath(asked), d / "CaseFold/GAME.DAT");
    // The exact spelling appears: it wins over the one found before.
    test::WriteDataFile("casefold/game.dat", "z");
    EXPECT_EQ(ResolvePath(asked), d / "casefold/game.dat");
    // Nothing left to match: the folder that still exists is matched, the file keeps its name.
    fs::remove_all(d / "casefold");
    fs::remove(d / "CaseFold/GAME.DAT");
    EXPECT_EQ(ResolvePath(asked), d / "CaseFold/game.dat");
}

TEST(Paths, AbsoluteNativePathsOutsideTheDataFolderStay) {
    EXPECT_EQ(ResolvePath("/tmp"), std::filesystem::path("/tmp"));
    EXPECT_EQ(ResolvePath("/"), std::filesystem::path("/")) << "the root stays the root";
}

TEST(Paths, SafeJoinTakesOnlyOnePlainComponent) {
    EXPECT_EQ(SafeJoin("\\PicAgent", "Agent01.jpg"), "\\PicAgent\\Agent01.jpg");
    EXPECT_EQ(SafeJoin("\\PicAgent\\", "a b.jpg"), "\\PicAgent\\a b.jpg");
    for (const std::string& bad : std::vector<std::string>{"../x", "..", ".", "a/b", "a\\b", "C:x",
                                                           "", std::string("a\0b", 3)}) {
        EXPECT_FALSE(IsSafeName(bad)) << bad;
        try {
            SafeJoin("\\PicAgent", bad);
            FAIL() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrUnsafeName);
            EXPECT_NE(e.text().find("not a plain file name"), std::string::npos);
        }
    }
}

// A folder a setting or a record names inside a picture folder, written with backslashes or
// slashes: every part is joined, or none when one of them would lead out of the folder.
TEST(Paths, SafeJoinAllJoinsEveryPartOrNone) {
    const struct {
        const char* path;
        bool joined;
        const char* folder;
    } cases[] = {
        {"\\Actors\\Lead\\", true, "\\PicTalent\\Actors\\Lead"},
        {"Actors/Lead", true, "\\PicTalent\\Actors\\Lead"},
        {"\\\\Actors\\\\", true, "\\PicTalent\\Actors"},
        {"", true, "\\PicTalent"},
        {"Actors\\..\\..\\SavedGames", false, "\\PicTalent"},
        {"C:\\Windows", false, "\\PicTalent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string folder = "\\PicTalent";
        EXPECT_EQ(SafeJoinAll(folder, SplitComponents(c.path)), c.joined);
        EXPECT_EQ(folder, c.folder);
    }
}

}  // namespace
}  // namespace velmora
