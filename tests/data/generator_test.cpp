// The data generator: a bad source line stops the build with its file and line, and a good
// dictionary source becomes exact 50-byte Windows-1252 records.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>

#include "data/data_image.h"
#include "support/test_support.h"

namespace velmora::test {
namespace {

struct GeneratorRun {
    int exitCode;
    std::string output;
};

// Runs the generator on one dictionary source and returns its exit code and messages.
GeneratorRun CompileDictionary(const std::filesystem::path& source,
                               const std::filesystem::path& out) {
    const std::string command = std::string("\"") + VELMORA_BINARY_DIR +
                                "/tools/velmora_datagen\" --dictionary \"" + source.string() +
                                "\" \"" + out.string() + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 256> buffer;
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(Generator, RefusesABadDictionaryLineNamingFileAndLine) {
    struct Case {
        const char* source;
        int line;
        const char* message;
    };
    // source text, line of the fault, part of the message
    const Case cases[] = {
        {"1\tOne\n2\tTwo\n2\tAgain\n", 3, "duplicate number 2 (first at line 2)"},
        {"# comment\n7\t123456789012345678901234567890123456789012345678901\n", 2,
         "51 characters is longer than 50"},
        {"1\tArrow \xE2\x86\x92 here\n", 1, "outside Windows-1252 (U+2192)"},
        {"1\tfine\n2 no tab\n", 2, "expected \"number<TAB>text\""},
        {"x1\tbad number\n", 1, "bad text number \"x1\""},
        {"@records\t3\n4\tfour\n", 2, "beyond the 3 records"},
        {"1\tBroken \xC3\n", 1, "invalid UTF-8"},
    };
    for (const Case& c : cases) {
        const auto source = DataDir() / "bad.txt";
        const auto out = DataDir() / "bad.dat";
        std::ofstream(source, std::ios::binary) << c.source;
        GeneratorRun run = CompileDictionary(source, out);
        EXPECT_EQ(run.exitCode, 1) << c.source;
        EXPECT_NE(run.output.find(source.string() + ":" + std::to_string(c.line) + ": "),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(out)) << "nothing is written for a bad source";
    }
}

TEST(Generator, CompilesTextsToBlankPaddedWindows1252Records) {
    const auto source = DataDir() / "good.txt";
    const auto out = DataDir() / "good.dat";
    // UTF-8 source: e acute, the euro sign and a typographic apostrophe are Windows-1252.
    std::ofstream(source, std::ios::binary)
        << "# texts\n@records\t4\n\n1\tCaf\xC3\xA9\n3\t\xE2\x82\xAC"
           "5 \xE2\x80\x99n\n";
    GeneratorRun run = CompileDictionary(source, out);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string bytes = ReadNativeFile(out);
    ASSERT_EQ(bytes.size(), 200u);
    EXPECT_EQ(Record(bytes, 50, 1), "Caf\xE9" + std::string(46, ' '));
    EXPECT_EQ(Record(bytes, 50, 2), std::string(50, ' '));
    EXPECT_EQ(Record(bytes, 50, 3),
              "\x80"
              "5 \x92n" +
                  std::string(45, ' '));
    EXPECT_EQ(Record(bytes, 50, 4), std::string(50, ' '));
}

}  // namespace
}  // namespace velmora::test
