// Readers of the text sources in data/: numbered texts, word lists with patterns, blocks.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::datagen {

// A bad source line: what() reads "file:line: message", the form compilers use, so the
// build log points straight at the line.
class SourceError : public std::runtime_error {
  public:
    SourceError(const std::filesystem::path& file, int line, const std::string& message);
};

// One "number<TAB>text" line, the text already in Windows-1252.
struct NumberedText {
    int number = 0;
    std::string text;
    int line = 0;
};

// A file of numbered texts. "@records<TAB>N" fixes the record count of the file it makes;
// without it the count is the highest number.
struct NumberedTexts {
    std::vector<NumberedText> entries;
    int records = 0;
};

// Reads numbered texts: "#" starts a comment line, blank lines are ignored; every other
// line must be "number<TAB>text" with a number from 1 to the record count, no number twice,
// at most maxChars Windows-1252 characters. Any other line is an error; none is skipped.
NumberedTexts ReadNumberedTexts(const std::filesystem::path& file, std::size_t maxChars);

// Reads a word-list file: "[name]" opens a list, the lines below it are its entries, and
// "@pattern <text>" lines combine them: each "{name}" in the text takes every entry of that
// list in turn, so a pattern yields the product of its lists. Returns the texts in Windows-1252
// in a fixed shuffled order; fails when a text repeats, is longer than maxChars, or when fewer
// than count texts result. Exactly count texts are returned (all of them when count is 0).
struct PatternText {
    std::string text;  // Windows-1252
    int line;          // the @pattern line that made it
};
std::vector<PatternText> ReadPatternList(const std::filesystem::path& file, std::size_t maxChars,
                                         std::size_t count);

// One "@name" block of a block file: its header value, its "key: value" fields and the lines
// of its body (after a "body:" line, up to "@end").
struct Block {
    std::string value;
    int line = 0;
    std::map<std::string, std::string> fields;
    std::map<std::string, int> fieldLines;
    std::vector<std::string> body;
    int bodyLine = 0;
};

// Reads the blocks "@<keyword> value" ... "@end" of a block file; every line outside a block
// must be blank or a comment. With bodyOnly every line of a block is body. Texts stay UTF-8:
// the caller converts them with TextOf.
std::vector<Block> ReadBlocks(const std::filesystem::path& file, const std::string& keyword,
                              bool bodyOnly = false);

// Converts a UTF-8 text of a source line to Windows-1252, failing with file:line when a
// character is outside the code page or the result is longer than maxChars.
std::string TextOf(const std::filesystem::path& file, int line, const std::string& utf8,
                   std::size_t maxChars);

// Reads a whole file as bytes.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace velmora::datagen
