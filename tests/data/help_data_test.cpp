// The shipped help file: every help record the code asks for by number says something, the
// placeholder codes of its texts are ones the game fills in, and continuation chains end.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>

#include "assistant/placeholder_codes.h"
#include "data/data_image.h"

namespace velmora::test {
namespace {

constexpr std::size_t kHelpLen = 1178;
constexpr int kHelpCount = 1500;

std::string HelpFile() {
    std::string help = ReadImageFile("MstFiles/qvr_help.dat");
    EXPECT_EQ(help.size(), kHelpLen * kHelpCount) << "1,500 whole help records";
    help.resize(kHelpLen * kHelpCount, ' ');
    return help;
}

std::string Body(const std::string& help, int n) {
    return Record(help, kHelpLen, static_cast<std::size_t>(n)).substr(70, 1000);
}

bool Filled(const std::string& help, int n) {
    const std::string rec = Record(help, kHelpLen, static_cast<std::size_t>(n));
    return !Trimmed(rec.substr(0, 70)).empty() || !Trimmed(rec.substr(70, 1000)).empty();
}

TEST(HelpData, EveryLiteralHelpRecordInTheCodeIsFilled) {
    const std::string help = HelpFile();
    // The readers and the assistant, called with a literal record number, and an item's help.
    const std::regex call(
        R"(\b(ShowAsstHelp|ShowAssistantHelp|GetHelpText|LoadHelpBodyText)\s*\(\s*(\d+)\s*[,)])");
    const std::regex item(R"(\b(HelpNo)\s*=\s*(\d+)\b)");
    ForEachSourceLine([&](const std::filesystem::path& file, int lineNo, const std::string& line) {
        for (const std::regex* re : {&call, &item}) {
            for (std::sregex_iterator m(line.begin(), line.end(), *re), end; m != end; ++m) {
                const int n = std::stoi((*m)[2]);
                if (re == &item && n == 0) continue;  // no help
                const bool inFile = n >= 1 && n <= kHelpCount;
                EXPECT_TRUE(inFile && Filled(help, n))
                    << file.string() << ":" << lineNo << ": " << (*m)[1] << " " << n
                    << " names an empty help record";
            }
        }
    });
}

TEST(HelpData, ParsedBodiesHoldOnlyKnownCodes) {
    const std::string help = HelpFile();
    for (int n = 1; n <= kHelpCount; ++n) {
        const std::string rec = Record(help, kHelpLen, static_cast<std::size_t>(n));
        if (Int16At(rec, 1070) != -1) continue;
        const std::string body = Trimmed(Body(help, n));
        for (std::size_t at = body.find('<'); at != std::string::npos;
             at = body.find('<', at + 1)) {
            const std::string placeholder = body.substr(at, 6);
            EXPECT_TRUE(placeholder.size() == 6 && placeholder[5] == '>' &&
                        IsAsstCode(placeholder.substr(1, 4)))
                << "help record " << n << ": \"" << placeholder << "\" is no known code";
        }
    }
}

TEST(HelpData, EveryContinuationChainEndsInsideTheFile) {
    const std::string help = HelpFile();
    for (int n = 1; n <= kHelpCount; ++n) {
        std::set<int> seen = {n};
        int at = n;
        for (;;) {
            const int next = Int16At(Record(help, kHelpLen, static_cast<std::size_t>(at)), 1072);
            if (next == 0) break;
            ASSERT_TRUE(next >= 1 && next <= kHelpCount)
                << "help record " << at << " continues in record " << next;
            ASSERT_TRUE(seen.insert(next).second)
                << "the chain from help record " << n << " comes back to record " << next;
            at = next;
        }
    }
}

// Fault: the abandon question told a film awaiting release it was "already in pre-production".
TEST(HelpData, TheAbandonQuestionNamesNoStageAsTheProjectsPresentOne) {
    // Asked for every project whose pre-production has started, whatever stage it has reached.
    std::string words = Record(HelpFile(), kHelpLen, 328).substr(0, 1070);
    for (char& c : words) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* stage :
         {"in pre-production", "in production", "in post-production", "awaiting release"}) {
        EXPECT_EQ(words.find(stage), std::string::npos)
            << "help record 328 says \"" << stage << "\"";
    }
    // What it says instead, in the subtitle and the body.
    for (const char* said :
         {"too late for turnaround", "pre-production of <0025> has already begun"}) {
        EXPECT_NE(words.find(said), std::string::npos)
            << "help record 328 does not say \"" << said << "\"";
    }
}

}  // namespace
}  // namespace velmora::test
