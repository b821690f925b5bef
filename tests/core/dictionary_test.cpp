// The dictionaries of numbered texts, the writer-name table and the agent-system table.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_files_state.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "dictionary_fixture.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// These tests write small dictionary and table files into the test data folder, open them through
// the calls the game uses, and check the texts, the open flags and the bytes on disk. State passes
// through globals such as CurGame, DictBuffer, WriterNames and AgentSystem, so the order of
// opening matters: the game dictionary comes first, because the out-of-range forms of both
// dictionaries are built from its texts. Where a call shows a message box, the answer is queued
// with ExpectMessage beforehand and the box is read back from ShownMessages.
TEST(Dictionary, GameTextsByNumberAndTheOutOfRangeForm) {
    test::OpenStandardGameDict();
    ASSERT_EQ(GameDictCount, test::kStandardGameDictCount);
    // number, text
    const struct {
        // An out-of-range number gives text 472, the mark of text 315 and the number with a sign
        // column: 0 gives "# 0", while -1 gives "#-1" because the minus takes the place of the
        // blank.
        int n;
        const char* text;
    } cases[] = {
        {267, "Yes"},
        {0, "No such game text# 0"},
        {-1, "No such game text#-1"},
        {5000, "No such game text# 5000"},
        {test::kStandardGameDictCount, ""},  // the last record (blank) is in range
        {test::kStandardGameDictCount + 1, "No such game text# 2101"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetDictText(c.n), c.text) << "text " << c.n;
}

TEST(Dictionary, LastRecordIsInRangeAndBlanksAroundAWordAreTrimmed) {
    // Texts 472 and 315 are supplied because the reply for number 501 is put together from them:
    // "Out", "#" and " 501".
    std::map<int, std::string> texts = {{3, "   Studio   "}, {472, "Out"}, {315, "#"}};
    // Record 500 starts at byte 499 * 50 = 24950 of a 25000-byte file, so reading it shows that
    // the upper bound is inclusive.
    texts[500] = "Last";
    test::WriteDataFile("MstFiles/gamedict.dat", test::DictionaryBytes(texts, 500));
    OpenGameDict();
    LoadDictMarks();
    EXPECT_EQ(GetDictText(3), "Studio");
    EXPECT_EQ(GetDictText(500), "Last");
    EXPECT_EQ(GetDictText(501), "Out# 501");
}

TEST(Dictionary, CountDropsAPartialRecord) {
    // 1234 bytes hold 24 whole records of 50, which is 1200 bytes; the 34 bytes left over must not
    // count as a record.
    test::WriteDataFile("MstFiles/gamedict.dat", std::string(1234, 'x'));
    OpenGameDict();
    EXPECT_EQ(GameDictCount, 24);
    EXPECT_EQ(CurGame.GameDictFileNo, 1);
    EXPECT_EQ(CurGame.GameDictOpen, Flag::True);
}

// No dictionary is opened here. The message has fixed wording, since its text cannot be looked up
// in a dictionary that is closed.
TEST(Dictionary, ClosedGameDictionaryGivesAMessageAndAnEmptyText) {
    test::ExpectMessage(AnsOk);
    EXPECT_EQ(GetDictText(12), "");
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Game Dictionary is NOT open.");
    EXPECT_EQ(test::ShownMessages()[0].buttons(), MbOkOnly);
}

TEST(Dictionary, PlayerTextsAndTheirOutOfRangeForm) {
    test::OpenStandardGameDict();
    // The fixture puts two blanks on each side of a text, so the exact comparisons below also
    // prove the trimming.
    test::OpenNumberedPlayerDict(60);
    EXPECT_EQ(CurGame.PlayerDictCount, 60);
    EXPECT_EQ(CurGame.PlayerDictOpen, Flag::True);
    EXPECT_EQ(GetPlayerDictText(7), "Player text 7");
    EXPECT_EQ(GetPlayerDictText(60), "Player text 60");
    EXPECT_EQ(GetPlayerDictText(0), "No such player text# 0");
    EXPECT_EQ(GetPlayerDictText(-3), "No such player text#-3");
    EXPECT_EQ(GetPlayerDictText(61), "No such player text# 61");
}

TEST(Dictionary, WritePlayerTextInRangeOnlyAndNeverGrowsTheFile) {
    test::OpenStandardGameDict();
    test::OpenNumberedPlayerDict(10);
    const auto file = test::DataDir() / "MstFiles" / "plyrdict.dat";
    const std::string before = test::ReadNativeFile(file);
    // The text to write travels in DictBuffer; the argument gives just the record number.
    DictBuffer = "Renamed Studio";
    WritePlayerDictText(0);
    // Record 11 is one past the end. Writing it would lengthen the file from 500 to 550 bytes,
    // which the byte comparison below would catch.
    WritePlayerDictText(11);
    WritePlayerDictText(-1);
    EXPECT_EQ(test::ReadNativeFile(file), before);
    WritePlayerDictText(4);
    EXPECT_EQ(std::filesystem::file_size(file), 500u);
    EXPECT_EQ(GetPlayerDictText(4), "Renamed Studio");
    // The next record is checked too, because a text written at a wrong offset or past its 50
    // bytes would spill into it.
    EXPECT_EQ(GetPlayerDictText(5), "Player text 5");
    EXPECT_TRUE(test::ShownMessages().empty());
}

// Regression: a failing player-text write was ignored; it must reach the fatal-error report.
TEST(Dictionary, FailingPlayerTextWriteIsReported) {
    test::OpenStandardGameDict();
    test::OpenNumberedPlayerDict(10);
    CloseFile(CurGame.PlayerDictFileNo);  // the number no longer names an open file
    DictBuffer = "Lost";
    // The fatal report is itself a message box, so it needs an answer before ProgramEnded is
    // thrown.
    test::ExpectMessage(AnsOk);
    EXPECT_THROW(WritePlayerDictText(2), ProgramEnded);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_NE(test::ShownMessages()[0].text.find("Error in Routine: Write Player Dict Text"),
              std::string::npos);
    EXPECT_NE(test::ShownMessages()[0].text.find("Error 52 Bad file name or number"),
              std::string::npos);
}

TEST(Dictionary, ShortPathTrimsTheCallersPath) {
    test::WriteDataFile("MstFiles/game.mst", "x");
    std::string path = "  " + DataPath + "\\MstFiles\\game.mst  ";
    const std::string result = GetShortPath(path);
    // The argument is trimmed in place as well as returned, so callers must pass a variable they
    // allow to change.
    EXPECT_EQ(path, DataPath + "\\MstFiles\\game.mst");
    EXPECT_EQ(result, path);
    // The file need not exist: the trimmed path comes back as it was given.
    std::string missing = " \\MstFiles\\none.dat ";
    EXPECT_EQ(GetShortPath(missing), "\\MstFiles\\none.dat");
}

TEST(Dictionary, WriterNamesFileIsOpenedOnceAndRead) {
    WriterNamesRec table;
    table.Names[1] = "Ada Quill";
    table.Names[300] = "Zed Inkwell";
    table.Available[1] = true;
    table.Available[300] = false;
    // The file is the memory image of the record, so the read depends on WriterNamesRec keeping
    // the same layout as the file.
    test::WriteDataFile(
        "MstFiles/zt_wrt.dat",
        std::string(reinterpret_cast<const char*>(RecordBytes(table)), sizeof table));
    OpenWriterNamesFile();
    const int first = CurGame.WriterFileNo;
    EXPECT_EQ(CurGame.WriterFileOpen, Flag::True);
    EXPECT_EQ(WriterNames.Names[300].trimmed(), "Zed Inkwell");
    EXPECT_EQ(WriterNames.Available[1], Flag::True);
    OpenWriterNamesFile();
    EXPECT_EQ(CurGame.WriterFileNo, first);
    // A second open would have been expected to take the next file number, so that number must
    // still be free.
    EXPECT_FALSE(IsFileOpen(first + 1)) << "the second call opens nothing";
}

// Fault: a missing writer file was created empty and a short one read as blank names, both
// without a word.
TEST(Dictionary, AMissingOrShortWriterFileIsNamedAndLeftAlone) {
    // Each length is both the case and the FileLen result expected afterwards, with -1 for a
    // missing file. The missing case has to run first, because the second one creates the file.
    for (const long long length : {-1LL, 100LL}) {
        SCOPED_TRACE(length);
        if (length >= 0) test::WriteDataFile("MstFiles/zt_wrt.dat", std::string(100, 'x'));
        // A name is put in beforehand so that a failed read which blanks the table would show.
        WriterNames.Names[1] = "Ada Quill";
        // Messages pile up over both rounds, so each round counts from where it started.
        const std::size_t shown = test::ShownMessages().size();
        test::ExpectMessage(AnsOk);
        OpenWriterNamesFile();
        ASSERT_EQ(test::ShownMessages().size(), shown + 1);
        EXPECT_NE(test::ShownMessages().back().text.find("zt_wrt.dat"), std::string::npos);
        EXPECT_EQ(CurGame.WriterFileOpen, Flag::False);
        EXPECT_EQ(FileLen("\\MstFiles\\zt_wrt.dat"), length) << "neither created nor changed";
        EXPECT_EQ(WriterNames.Names[1].trimmed(), "Ada Quill");
    }
}

TEST(Dictionary, AgentSystemTableIsWrittenByteForByte) {
    std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
    unsigned char* table = RecordBytes(AgentSystem);
    // A period of 251 does not line up with 256-byte blocks: byte 256 holds 5, not 0, so a block
    // that is shifted or written twice makes the comparison fail.
    for (int i = 0; i < kAgentSystemLength; ++i) table[i] = static_cast<unsigned char>(i % 251);
    WriteAgentSystemFile();
    const std::string bytes =
        test::ReadNativeFile(test::DataDir() / "SavedGames" / "SG000" / "as.dat");
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kAgentSystemLength));
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(RecordBytes(AgentSystem)),
                                 sizeof AgentSystem));
    EXPECT_FALSE(IsFileOpen(1)) << "closed after the write";
}

TEST(Dictionary, MarksKeepTheirWidth) {
    test::OpenStandardGameDict();
    EXPECT_EQ(DictMark315, "#");
    EXPECT_EQ(DictMark441, "[");
    // Record 1844 lies within the 2100 records but the fixture leaves it blank. The mark still has
    // to be two characters wide.
    EXPECT_EQ(DictMark1844, "  ") << "a missing text gives blanks of the mark's width";
    EXPECT_EQ(DotMark, ".");
    EXPECT_EQ(PctMark, "%");
}

// The interface fonts and frame colours a test or a skin set do not outlive the reset: a font
// left at "Arial" drew every later screen of the run in another face and width.
TEST(Dictionary, TheResetGivesBackTheStartFontsAndFrameColours) {
    // All four values differ from the start values, so a reset that skips one of them fails.
    MainFontName = "Arial";
    AmtFontName = "Courier New";
    FrameLightColor = RgbValue(1, 2, 3);
    FrameDarkColor = RgbValue(4, 5, 6);
    ResetDataFilesState();
    EXPECT_EQ(MainFontName, "Verdana");
    EXPECT_EQ(AmtFontName, "Times New Roman");
    EXPECT_EQ(FrameLightColor, RgbValue(203, 207, 66));
    EXPECT_EQ(FrameDarkColor, RgbValue(136, 138, 38));
}

}  // namespace
}  // namespace velmora
