// The product's name: the texts players read say Velmora, never the old abbreviation; file
// names on disk keep their old spelling. Players read the game's texts, the data files and the
// captions the data generator draws into the shipped pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "data/data_image.h"

namespace velmora::test {
namespace {

TEST(ProductName, NoTextThatPlayersReadUsesTheOldAbbreviation) {
    // Regression: "your QVR folders", "QVR Agent List", "Return To QVR Change" and
    // "QV Background" were left over. A file name such as QVRlogo01.jpg is no word of its own.
    const std::regex word(R"(\bQVR?\b)");
    const std::regex literal(R"("[^"]*\bQVR?\b[^"]*")");
    for (const char* folder : {"src", "tools"}) {
        ForEachSourceLine(
            [&](const std::filesystem::path& file, int lineNo, const std::string& line) {
                EXPECT_FALSE(std::regex_search(line, literal)) << file.string() << ":" << lineNo;
            },
            folder);
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(VELMORA_SOURCE_DIR) / "data")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int lineNo = 1; std::getline(in, line); ++lineNo)
            EXPECT_FALSE(std::regex_search(line, word)) << entry.path().string() << ":" << lineNo;
    }
}

}  // namespace
}  // namespace velmora::test
