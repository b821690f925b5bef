// Reading a help text: the trimmed body of a record, and the fallback text on a failure.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/startup_files.h"
#include "assistant/help_text.h"
#include "core/dictionary.h"
#include "core/dictionary_fixture.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;

// A help file of three records; record 2 has a body.
void WriteHelpFile() {
    std::string bytes(3 * kHelpRecLen, ' ');
    const std::string body = "  Two lines\r\nof help  ";
    bytes.replace(kHelpRecLen + 70, body.size(), body);
    WriteDataFile("MstFiles/qvr_help.dat", bytes);
}

TEST(HelpText, BodyOfTheRecordTrimmedOrTheFallbackText) {
    std::map<int, std::string> texts = StandardGameTexts();
    texts[1269] = "No help for this yet.";
    WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(texts, 2200));
    OpenGameDict();
    // A missing file is a failed read, and is not made.
    EXPECT_EQ(GetHelpText(2), "No help for this yet.");
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "MstFiles/qvr_help.dat"));
    WriteHelpFile();
    // record, text
    const std::pair<int, std::string> cases[] = {{2, "Two lines\r\nof help"},
                                                 {1, ""},
                                                 {3, ""},
                                                 {4, "No help for this yet."},
                                                 {0, "No help for this yet."},
                                                 {-1, "No help for this yet."}};
    for (const auto& [n, text] : cases) EXPECT_EQ(GetHelpText(n), text) << n;
    // Every read closes the file again.
    EXPECT_EQ(FreeFile(), 2);
}

}  // namespace
}  // namespace velmora
