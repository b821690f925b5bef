// Readers of the text sources in data/, each failing with file:line on a bad line.
#include "sources.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>

#include "text_codec.h"

namespace velmora::datagen {
namespace {

// Splits a file into lines, dropping the line ends (LF or CRLF).
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::string all = ReadFile(file);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // A final line without a line end is still returned, while a line end at the very end of the
    // file adds no empty line after it. Blank lines stay in the result, so index i is always file
    // line i + 1.
    while (pos < all.size()) {
        std::size_t end = all.find('\n', pos);
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

// The "#" may be indented, but it only counts as the first visible character: "5<TAB>a # b" is a
// normal line.
bool IsBlankOrComment(const std::string& line) {
    std::size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '#';
}

// A whole positive decimal number, or -1.
long ParseNumber(const std::string& text) {
    // Nine digits at most keep the value within a 32-bit long. Signs and spaces fail the digit
    // test below, and "0" gives 0, which is why callers test for <= 0.
    if (text.empty() || text.size() > 9) return -1;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Fixed shuffle (a 64-bit linear congruential generator), so the lists keep their order
// from build to build and the neighbours of a record are not all alike.
template <typename T>
void Shuffle(std::vector<T>& texts) {
    std::uint64_t state = 0x5DEECE66DULL;
    // Fisher-Yates from the back: each step swaps the last open slot with one at or before it. The
    // order depends on the length of the list, so adding one text can move all the others.
    for (std::size_t i = texts.size(); i > 1; --i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The high bits are used because the low bits of a generator modulo 2^64 repeat after
        // short periods.
        std::size_t j = static_cast<std::size_t>((state >> 33) % i);
        std::swap(texts[i - 1], texts[j]);
    }
}

}  // namespace

SourceError::SourceError(const std::filesystem::path& file, int line, const std::string& message)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file, 0, "cannot read the file");
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string TextOf(const std::filesystem::path& file, int line, const std::string& utf8,
                   std::size_t maxChars) {
    std::optional<std::string> text = ToCp1252(utf8);
    if (!text) {
        throw SourceError(file, line,
                          "character outside Windows-1252 (" + FirstBadCharacter(utf8) + ")");
    }
    // The length is checked after the conversion, where one character is one byte. A euro sign
    // counts as 1 here although it takes 3 bytes in UTF-8.
    if (text->size() > maxChars) {
        throw SourceError(file, line,
                          "text of " + std::to_string(text->size()) +
                              " characters is longer than " + std::to_string(maxChars));
    }
    return *text;
}

NumberedTexts ReadNumberedTexts(const std::filesystem::path& file, std::size_t maxChars) {
    NumberedTexts result;
    std::map<int, int> firstLine;
    std::vector<std::string> lines = LinesOf(file);
    int recordsLine = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        int lineNo = static_cast<int>(i) + 1;
        if (IsBlankOrComment(line)) continue;
        // Only the first tab separates; later tabs and any outer spaces stay part of the text.
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            throw SourceError(file, lineNo, "expected \"number<TAB>text\"");
        }
        std::string key = line.substr(0, tab);
        std::string rest = line.substr(tab + 1);
        if (key == "@records") {
            long count = ParseNumber(rest);
            if (count <= 0 || count > 32767) {
                throw SourceError(file, lineNo, "bad record count \"" + rest + "\"");
            }
            if (recordsLine != 0) throw SourceError(file, lineNo, "second @records line");
            // The range check on each number uses the record count as it goes, so a count given
            // after some texts would leave those unchecked.
            if (!result.entries.empty()) {
                throw SourceError(file, lineNo, "@records must come before the texts");
            }
            result.records = static_cast<int>(count);
            recordsLine = lineNo;
            continue;
        }
        long number = ParseNumber(key);
        if (number <= 0 || number > 32767) {
            throw SourceError(file, lineNo, "bad text number \"" + key + "\"");
        }
        // records is still 0 when the file has no @records line, and then only the general limit
        // applies.
        if (result.records > 0 && number > result.records) {
            throw SourceError(file, lineNo,
                              "number " + key + " is beyond the " + std::to_string(result.records) +
                                  " records of the file");
        }
        // The map is keyed by the parsed number, so "7" and "007" collide. emplace leaves an
        // existing entry alone, so the message names the first line that used the number.
        auto [it, fresh] = firstLine.emplace(static_cast<int>(number), lineNo);
        if (!fresh) {
            throw SourceError(
                file, lineNo,
                "duplicate number " + key + " (first at line " + std::to_string(it->second) + ")");
        }
        result.entries.push_back(
            {static_cast<int>(number), TextOf(file, lineNo, rest, maxChars), lineNo});
    }
    // A file without texts and without @records ends with 0 records.
    if (result.records == 0) {
        for (const NumberedText& e : result.entries)
            result.records = std::max(result.records, e.number);
    }
    return result;
}

std::vector<PatternText> ReadPatternList(const std::filesystem::path& file, std::size_t maxChars,
                                         std::size_t count) {
    // Lists and patterns are only collected in the first pass and combined after the last line, so
    // a pattern may stand above the lists it names. Both stay UTF-8 until the finished text is
    // converted.
    std::map<std::string, std::vector<std::string>> lists;
    std::vector<std::pair<std::string, int>> patterns;
    std::vector<std::string> lines = LinesOf(file);
    std::string current;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int lineNo = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        if (IsBlankOrComment(line)) continue;
        std::string text = Trim(line);
        // Trim removes the same characters that IsBlankOrComment skips, so the text has at least
        // one character here and front() is valid.
        if (text.front() == '[') {
            if (text.back() != ']' || text.size() < 3) {
                throw SourceError(file, lineNo, "expected \"[list name]\"");
            }
            current = text.substr(1, text.size() - 2);
            if (lists.count(current))
                throw SourceError(file, lineNo, "list [" + current + "] again");
            // Creates the list even if no entry follows, so that a second "[name]" header is
            // noticed in that case too.
            lists[current];
        } else if (text.rfind("@pattern ", 0) == 0) {
            patterns.emplace_back(text.substr(9), lineNo);
            // A pattern line closes the open list; entries after it need a new "[name]" header.
            current.clear();
        } else {
            if (current.empty()) throw SourceError(file, lineNo, "entry outside a [list]");
            // Called only for its checks, and the converted text is dropped. An overlong or
            // unmappable entry is thus reported at its own line instead of at the pattern that
            // uses it.
            TextOf(file, lineNo, text, maxChars);
            lists[current].push_back(text);
        }
    }
    if (patterns.empty()) throw SourceError(file, 1, "no @pattern line");

    std::vector<PatternText> result;
    // Shared by all patterns, so a text made by two different patterns counts as a repeat, as does
    // one made twice by a single pattern, for example when a list holds the same entry twice.
    std::map<std::string, int> seen;
    for (const auto& [pattern, lineNo] : patterns) {
        // Split the pattern into literal pieces and list references.
        std::vector<std::pair<bool, std::string>> parts;
        std::size_t pos = 0;
        while (pos < pattern.size()) {
            std::size_t open = pattern.find('{', pos);
            if (open == std::string::npos) {
                parts.emplace_back(false, pattern.substr(pos));
                break;
            }
            if (open > pos) parts.emplace_back(false, pattern.substr(pos, open - pos));
            std::size_t close = pattern.find('}', open);
            if (close == std::string::npos) throw SourceError(file, lineNo, "unclosed \"{\"");
            std::string name = pattern.substr(open + 1, close - open - 1);
            auto list = lists.find(name);
            // Empty lists are refused here because the expansion below reads entry 0 of each list
            // before it compares any index with a size.
            if (list == lists.end() || list->second.empty()) {
                throw SourceError(file, lineNo, "no entries in list [" + name + "]");
            }
            parts.emplace_back(true, name);
            pos = close + 1;
        }
        // Positions in parts that are list references, from left to right; these are the wheels of
        // the counter below.
        std::vector<std::size_t> refs;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (parts[p].first) refs.push_back(p);
        }
        // One index per part, not per list, so a pattern that names the same list twice runs
        // through all pairs of its entries. The indexes of literal parts stay 0.
        std::vector<std::size_t> index(parts.size(), 0);
        bool done = false;
        while (!done) {
            std::string text;
            for (std::size_t p = 0; p < parts.size(); ++p) {
                text += parts[p].first ? lists[parts[p].second][index[p]] : parts[p].second;
            }
            auto [it, fresh] = seen.emplace(text, lineNo);
            if (!fresh) {
                throw SourceError(
                    file, lineNo,
                    "\"" + text + "\" repeats a text of line " + std::to_string(it->second));
            }
            result.push_back({TextOf(file, lineNo, text, maxChars), lineNo});
            // Next combination, the last list turning fastest.
            std::size_t k = refs.size();
            // Counts like an odometer: a wheel that passes its last entry returns to 0 and carries
            // to the one on its left. With lists of 2 and 3 entries the indexes run 0,0 0,1 0,2
            // 1,0 1,1 1,2, giving 6 texts. A carry out of the leftmost wheel ends the pattern; one
            // without references ends after a single text.
            while (true) {
                if (k == 0) {
                    done = true;
                    break;
                }
                std::size_t p = refs[--k];
                if (++index[p] < lists[parts[p].second].size()) break;
                index[p] = 0;
            }
        }
    }
    if (result.size() < count) {
        throw SourceError(file, patterns.back().second,
                          "the patterns give " + std::to_string(result.size()) +
                              " texts; the file needs " + std::to_string(count));
    }
    // Shuffling before the cut means the kept texts are drawn from all patterns, not just from the
    // first ones in the file.
    Shuffle(result);
    if (count == 0) return result;
    result.erase(result.begin() + static_cast<std::ptrdiff_t>(count), result.end());
    return result;
}

std::vector<Block> ReadBlocks(const std::filesystem::path& file, const std::string& keyword,
                              bool bodyOnly) {
    std::vector<Block> blocks;
    std::vector<std::string> lines = LinesOf(file);
    const std::string opener = "@" + keyword;
    bool inBlock = false;
    bool inBody = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int lineNo = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        if (!inBlock) {
            if (IsBlankOrComment(line)) continue;
            // The keyword must be followed by a space or the line end, so with the keyword "item"
            // a line "@items" is an error and not a block with the value "s".
            if (line.rfind(opener, 0) != 0 ||
                (line.size() > opener.size() && line[opener.size()] != ' ')) {
                throw SourceError(file, lineNo, "expected \"" + opener + "\"");
            }
            Block block;
            block.value = Trim(line.substr(opener.size()));
            block.line = lineNo;
            // Right for blocks that are all body; a "body:" line replaces it below.
            block.bodyLine = lineNo + 1;
            blocks.push_back(block);
            inBlock = true;
            inBody = bodyOnly;
            continue;
        }
        // The reference lasts for this pass of the loop only. blocks grows only outside a block,
        // so it is not moved while in use.
        Block& block = blocks.back();
        // Tested before the body, so "@end" closes both kinds of block; it must fill the line
        // exactly. Blank lines at the end of the body are dropped, but leading and inner ones
        // stay, so body[i] is file line bodyLine + i.
        if (line == "@end") {
            while (!block.body.empty() && Trim(block.body.back()).empty()) block.body.pop_back();
            inBlock = false;
            continue;
        }
        // Body lines are kept as they are, including blank ones and those starting with "#".
        if (inBody) {
            if (!line.empty() && line[0] == '@') {
                throw SourceError(file, lineNo, "\"@end\" expected before a new block");
            }
            block.body.push_back(line);
            continue;
        }
        if (IsBlankOrComment(line)) continue;
        if (line == "body:") {
            inBody = true;
            block.bodyLine = lineNo + 1;
            continue;
        }
        // Splits at the first colon, so a value may contain more: "time: 12:30" gives the key
        // "time" and the value "12:30".
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) throw SourceError(file, lineNo, "expected \"key: value\"");
        std::string key = Trim(line.substr(0, colon));
        if (block.fields.count(key)) throw SourceError(file, lineNo, "field \"" + key + "\" again");
        block.fields[key] = Trim(line.substr(colon + 1));
        block.fieldLines[key] = lineNo;
    }
    if (inBlock) throw SourceError(file, static_cast<int>(lines.size()), "missing \"@end\"");
    return blocks;
}

}  // namespace velmora::datagen
