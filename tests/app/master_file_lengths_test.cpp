// Damaged master files at start-up: each is named with its fault, No changes nothing, and the
// restore offer puts the shipped copy back (or sets a settings file aside for its default)
// while keeping the damaged copy beside it; no other file changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "app/master_file_lengths.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "core/screen_state.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/program.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen() & 0xff);
    return s;
}

// Every file below a folder, by relative path, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[fs::relative(e.path(), root).string()] = ReadNativeFile(e.path());
    return files;
}

TEST(DamagedMasterFiles, EachIsNamedAndNoChangesNothingWhileYesRestoresAndKeepsTheDamagedCopy) {
    // Damaged master files were used without a word (a broken menu, bare numbers, NUL names),
    // and a game.mst with a bad tag ended every start with no way back.
    struct Case {
        const char* name;
        const char* file;  // below the data folder
        std::string bytes;
        const char* why;  // part of the fault the message names
    };
    const Case cases[] = {
        {"zero game.mst", "MstFiles/game.mst", "", "0 bytes long; it should be 15,379 bytes"},
        {"short game.mst", "MstFiles/game.mst", std::string(100, 'x'), "100 bytes long"},
        {"random game.mst", "MstFiles/game.mst", RandomBytes(15379, 1), "not game settings"},
        {"random player.mst", "MstFiles/player.mst", RandomBytes(4321, 2),
         "should be 210,360 bytes"},
        {"short gamedict.dat", "MstFiles/gamedict.dat", std::string(5000, ' '), "at least"},
        {"random gamedict.dat", "MstFiles/gamedict.dat", RandomBytes(3333, 3),
         "whole records of 50 bytes"},
        {"short plyrdict.dat", "MstFiles/plyrdict.dat", std::string(500, ' '), "at least"},
        {"short qvr_help.dat", "MstFiles/qvr_help.dat", RandomBytes(11780, 4),
         "should be 1,767,000 bytes"},
        {"empty mfName.dat", "MstFiles/mfName.dat", "", "should be 57,800 bytes"},
    };
    const fs::path image = ImageDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = DataDir() / c.name;
        const fs::path data = root / "Velmora";
        DataPath = data.string();
        DataImageFolder = image;
        // The shipped master files the check knows, a file outside the data folder, the bad file.
        for (const MasterFileLength& f : MasterFileLengths()) {
            const fs::path from = image / f.folder / f.name;
            if (!fs::exists(from)) continue;
            fs::create_directories(data / f.folder);
            fs::copy_file(from, data / f.folder / f.name);
        }
        fs::create_directories(root / "Outside");
        WriteDataFile((fs::path(c.name) / "Outside/mine.dat").string(), "precious");
        WriteDataFile((fs::path(c.name) / "Velmora" / c.file).string(), c.bytes);
        const auto before = Snapshot(root);

        // No: the file is named with its fault, the program ends, nothing changes.
        const std::size_t shown = ShownMessages().size();
        ExpectMessage(AnsNo);
        EXPECT_EQ(EndStatus(&CheckMasterFileLengths), kExitMasterFile);
        ASSERT_EQ(ShownMessages().size(), shown + 1);
        const MessageRequest& m = ShownMessages().back();
        EXPECT_NE(m.text.find(fs::path(c.file).filename().string()), std::string::npos);
        EXPECT_NE(m.text.find(c.why), std::string::npos) << m.text;
        EXPECT_EQ(m.style, MbYesNo + MbQuestion);
        EXPECT_EQ(Snapshot(root), before);

        // Yes: the damaged copy is kept beside it and the shipped copy (or nothing, for a file
        // start-up writes with its defaults) takes its place; every other file stays.
        ExpectMessage(AnsYes);
        CheckMasterFileLengths();
        auto after = Snapshot(root);
        const std::string bad = (fs::path("Velmora") / c.file).string();
        EXPECT_EQ(after[bad + ".damaged"], c.bytes);
        const fs::path shipped = image / fs::path(c.file);
        if (fs::exists(shipped))
            EXPECT_EQ(after[bad], ReadNativeFile(shipped));
        else
            EXPECT_EQ(after.count(bad), 0u);
        after.erase(bad + ".damaged");
        after.erase(bad);
        auto rest = before;
        rest.erase(bad);
        EXPECT_EQ(after, rest);
        // A sound folder passes without a word.
        CheckMasterFileLengths();
        EXPECT_EQ(ShownMessages().size(), shown + 2);
    }
}

TEST(DamagedMasterFiles, ADamagedFileWithNoInstalledCopyIsNamedAndEndsTheProgram) {
    DataImageFolder.clear();
    WriteDataFile("MstFiles/zt_wrt.dat", "short");
    ExpectMessage(AnsOk);
    EXPECT_EQ(EndStatus(&CheckMasterFileLengths), kExitMasterFile);
    EXPECT_NE(ShownMessages()[0].text.find("no installed copy"), std::string::npos);
    EXPECT_EQ(ReadNativeFile(DataDir() / "MstFiles/zt_wrt.dat"), "short");
}

class DamagedSettingsStart : public ::testing::Test {
  protected:
    void SetUp() override { DataImageFolder = ImageDir(); }
};

TEST_F(DamagedSettingsStart, AGameSettingsFileWithABadTagIsSetAsideAndTheStartGoesOn) {
    // A random game.mst ended every start with the fatal report and no way back.
    CreateDataFolders();
    WriteFullSizeDatabases();
    WriteDataFile("MstFiles/game.mst", RandomBytes(15379, 7));
    ExpectMessage(AnsYes);  // restore the settings to their defaults
    PrepareDataFolders();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_NE(test::ShownMessages()[0].text.find("game.mst\r\n\r\nis damaged: it holds values that "
                                                 "are not game settings."),
              std::string::npos)
        << test::ShownMessages()[0].text;
    EXPECT_EQ(test::ShownMessages()[0].buttons(), MbYesNo);
    EXPECT_EQ(CurScreen, 1);
    EXPECT_EQ(CurGame.SkinName.trimmed(), "DefaultGold");
    EXPECT_EQ(fs::file_size(DataDir() / "MstFiles/game.mst"), 15379u);
    EXPECT_EQ(ReadNativeFile(DataDir() / "MstFiles/game.mst.damaged"), RandomBytes(15379, 7));
}

}  // namespace
}  // namespace velmora::test
