// The shipped dictionaries: every text number the code asks for by a literal number is
// defined, and the texts the game relies on by their content hold what it expects.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "data/data_image.h"

namespace velmora::test {
namespace {

std::string DictText(const std::string& bytes, int n) {
    if (n < 1 || static_cast<std::size_t>(n) * 50 > bytes.size()) return {};
    return Trimmed(Record(bytes, 50, static_cast<std::size_t>(n)));
}

TEST(Dictionary, EveryLiteralTextNumberInTheCodeIsDefined) {
    const std::string game = ReadImageFile("MstFiles/gamedict.dat");
    const std::string player = ReadImageFile("MstFiles/plyrdict.dat");
    const std::regex call(R"(\b(GetDictText|GetPlayerDictText)\s*\(\s*(\d+)\s*\))");
    int calls = 0;
    ForEachSourceLine([&](const std::filesystem::path& file, int lineNo, const std::string& line) {
        for (std::sregex_iterator m(line.begin(), line.end(), call), end; m != end; ++m) {
            ++calls;
            const bool isPlayer = (*m)[1] == "GetPlayerDictText";
            const int n = std::stoi((*m)[2]);
            EXPECT_FALSE(DictText(isPlayer ? player : game, n).empty())
                << file.string() << ":" << lineNo << ": " << (*m)[1] << "(" << n
                << ") has no text in " << (isPlayer ? "plyrdict" : "gamedict");
        }
    });
    RecordProperty("literal_calls", calls);
}

TEST(Dictionary, MarksAndOutOfRangeTextsHoldWhatTheGameExpects) {
    const std::string game = ReadImageFile("MstFiles/gamedict.dat");
    // number, exact text: the one-character marks, the two-character article and the two
    // texts of a number outside a dictionary.
    const std::pair<int, const char*> cases[] = {
        {315, ":"},
        {380, "-"},
        {386, ","},
        {441, "("},
        {442, ")"},
        {461, "$"},
        {462, "a"},
        {1844, "an"},
        {471, "Player Text Not Found"},
        {472, "Text Not Found"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(DictText(game, n), text) << "text " << n;
}

TEST(Dictionary, SourceKindTextsBeginWithTheirDatabaseCodes) {
    const std::string game = ReadImageFile("MstFiles/gamedict.dat");
    const char* codes[] = {"OS", "CB", "GM", "GN", "MA", "NF", "NV",
                           "SH", "SG", "SP", "TV", "DR", "FR"};
    for (int k = 1; k <= 13; ++k) {
        EXPECT_EQ(DictText(game, 895 + k).substr(0, 2), codes[k - 1]) << "kind " << k;
    }
}

// The saved-game list pads a slot's kind tag to 10 characters and cuts what runs past them,
// so "Multi-Player" showed as "Multi-Play": each kind tag fits its column whole.
TEST(Dictionary, SavedGameKindTagsFitTheirColumn) {
    const std::string game = ReadImageFile("MstFiles/gamedict.dat");
    for (int n : {1139, 1140}) {
        EXPECT_FALSE(DictText(game, n).empty()) << "text " << n;
        EXPECT_LE(DictText(game, n).size(), 10u) << "text " << n << ": " << DictText(game, n);
    }
}

TEST(Dictionary, StudioNamesAreSet) {
    const std::string player = ReadImageFile("MstFiles/plyrdict.dat");
    EXPECT_EQ(DictText(player, 1), "Velmora");
    for (int n = 2; n <= 10; ++n) EXPECT_FALSE(DictText(player, n).empty()) << "studio " << n;
}

}  // namespace
}  // namespace velmora::test
