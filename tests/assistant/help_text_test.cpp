// Reading help records: the trimmed body, the shared buffer, and the two failure rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "assistant/help_text.h"
#include "core/dictionary.h"
#include "core/dictionary_fixture.h"
#include "core/startup_files.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;

constexpr const char* kNoHelp = "No help for this yet.";

// A help file of three records: 1 blank, 2 a body with outer blanks and an inner line
// break, 3 a title over a blank body.
void WriteHelpFile() {
    std::string bytes(3 * kHelpRecLen, ' ');
    const std::string body = "  Two lines\r\nof help  ";
    bytes.replace(kHelpRecLen, 6, "Second");
    bytes.replace(kHelpRecLen + 70, body.size(), body);
    bytes.replace(2 * kHelpRecLen, 5, "Third");
    WriteDataFile("MstFiles/qvr_help.dat", bytes);
}

void OpenDictionary() {
    std::map<int, std::string> texts = StandardGameTexts();
    texts[1269] = kNoHelp;
    WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(texts, 2200));
    OpenGameDict();
}

TEST(HelpText, GetHelpTextGivesTheTrimmedBodyOrTheFallbackText) {
    OpenDictionary();
    // A missing file is a failed read, and is not made.
    EXPECT_EQ(GetHelpText(2), kNoHelp);
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "MstFiles/qvr_help.dat"));
    WriteHelpFile();
    // record, text, title left in CurHelp
    const struct {
        int n;
        std::string text;
        std::string title;
    } cases[] = {
        {2, "Two lines\r\nof help", "Second"},
        {1, "", ""},
        {3, "", "Third"},
        // A failed read leaves the buffer as the last read left it.
        {4, kNoHelp, "Third"},
        {0, kNoHelp, "Third"},
        {-1, kNoHelp, "Third"},
        {2, "Two lines\r\nof help", "Second"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(GetHelpText(c.n), c.text);
        EXPECT_EQ(CurHelp.Title.trimmed(), c.title);
    }
    // Every read closes the file again.
    EXPECT_EQ(FreeFile(), 2);
}

TEST(HelpText, LoadHelpBodyTextReadsTheSameAndLetsFailuresReachTheCaller) {
    OpenDictionary();
    std::string text = "before";
    try {
        LoadHelpBodyText(2, text);
        ADD_FAILURE() << "a missing help file read as " << text;
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrFileNotFound);
    }
    EXPECT_EQ(text, "before");
    WriteHelpFile();
    LoadHelpBodyText(2, text);
    EXPECT_EQ(text, "Two lines\r\nof help");
    EXPECT_EQ(CurHelp.Title.trimmed(), "Second");
    LoadHelpBodyText(3, text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(CurHelp.Title.trimmed(), "Third");
    for (int n : {0, 4}) {
        SCOPED_TRACE(n);
        try {
            LoadHelpBodyText(n, text);
            ADD_FAILURE() << "record " << n << " was read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrBadRecordNumber);
        }
        EXPECT_EQ(CurHelp.Title.trimmed(), "Third");
    }
    // A failed read closes the file too.
    EXPECT_EQ(FreeFile(), 2);
}

}  // namespace
}  // namespace velmora
