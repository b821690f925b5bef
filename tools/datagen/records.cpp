// The record files of the image: dictionaries, names, titles, help, companion lines, pages.
#include "records.h"

#include <array>
#include <fstream>
#include <map>
#include <set>

#include "sources.h"

namespace velmora::datagen {
namespace {

namespace fs = std::filesystem;

// Turns the text sources of the data folder into the byte strings of the game's record files and
// writes them below the output folder. WriteRecordFiles runs the whole job: most sources pass
// through a reader, then a builder that returns the finished file as one string, which WriteOutput
// puts on disk. Fixed-length records carry no header or separator, so record n starts at (n - 1)
// times the record length and a width that is off by one byte shifts all that follows. A check
// that fails throws with the source file and line and ends the run at that point.
constexpr std::size_t kDictLen = 50;
constexpr int kAgentCount = 100;
constexpr int kWriterCount = 300;
constexpr std::size_t kNameLen = 15;  // a name of the name master file; 2 bytes follow
constexpr std::size_t kNameRecLen = 17;
// The sum of the help fields: 35 + 35 + 1000 + 4 * 2 + 4 * 25 = 1178. The offsets written out in
// HelpFile depend on the same sum.
constexpr std::size_t kHelpRecLen = 1178;
constexpr int kHelpCount = 1500;
constexpr std::size_t kLoveLen = 500;
constexpr std::size_t kPageLen = 2160;
constexpr std::size_t kPageTyped = 1260;  // what the page editor lets a page hold

// Puts a text blank-padded into a fixed field.
void PutText(std::string& bytes, std::size_t offset, std::size_t width, const std::string& text) {
    // Cuts a longer text and pads a shorter one, so the field has exactly the given width and the
    // replace cannot change the length of the buffer: "Ann" in a width of 5 becomes "Ann" and two
    // blanks.
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    bytes.replace(offset, width, field);
}

// Low byte first, in two's complement: 1500 (0x05DC) is stored as DC 05 and -1 as FF FF. Both
// bytes must already exist in the buffer, since this overwrites and does not append.
void PutInt16(std::string& bytes, std::size_t offset, int value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Fixed-length text records from numbered texts, blank where a number is not listed.
std::string TextRecords(const NumberedTexts& texts, int records, std::size_t width) {
    std::string bytes(static_cast<std::size_t>(records) * width, ' ');
    for (const NumberedText& e : texts.entries) {
        // Numbers count from 1, so number 3 at width 50 lands at byte 100. A number above the
        // record count would point past the buffer, which is why fixed-size files go through
        // ReadFixedCount first.
        PutText(bytes, static_cast<std::size_t>(e.number - 1) * width, width, e.text);
    }
    return bytes;
}

// A numbered-text file whose record count the game fixes.
NumberedTexts ReadFixedCount(const fs::path& file, std::size_t width, int records) {
    NumberedTexts texts = ReadNumberedTexts(file, width);
    // Only numbers that are too high are refused. A source that lists fewer texts than the file
    // has records is accepted, and TextRecords leaves the rest blank.
    for (const NumberedText& e : texts.entries) {
        if (e.number > records) {
            throw SourceError(file, e.line,
                              "number " + std::to_string(e.number) + " is beyond the " +
                                  std::to_string(records) + " records of the file");
        }
    }
    return texts;
}

// The name master file: last names 1-2400, male first names 2401-2900, female 2901-3400.
std::string NameMasterFile(const fs::path& data) {
    std::string bytes;
    auto add = [&](const char* file, std::size_t count) {
        for (const PatternText& name : ReadPatternList(data / "names" / file, kNameLen, count)) {
            // Starts as zero bytes, not blanks: the name fills the first 15 with blank padding and
            // the 2 bytes after it stay zero.
            std::string record(kNameRecLen, '\0');
            PutText(record, 0, kNameLen, name.text);
            bytes += record;
        }
    };
    // The order of these three calls sets the record numbers. The first female name is number 2901
    // because 2400 + 500 names come before it.
    add("last_names.txt", 2400);
    add("male_first_names.txt", 500);
    add("female_first_names.txt", 500);
    return bytes;
}

// The title master file: one range of titles per source kind, in kind order 1-13.
std::string TitleMasterFile(const fs::path& data) {
    struct Range {
        const char* file;
        std::size_t count;
    };
    // Order and counts together fix the number of each title: comic books start at 5001,
    // non-fiction at 6001, and the counts add up to 8500. Changing one count moves all later
    // ranges.
    static constexpr std::array<Range, 13> kRanges = {{
        {"os_original_screenplays.txt", 5000},
        {"cb_comic_books.txt", 250},
        {"gm_games.txt", 250},
        {"gn_graphic_novels.txt", 250},
        {"ma_magazine_articles.txt", 250},
        {"nf_nonfiction.txt", 500},
        {"nv_novels.txt", 500},
        {"sh_short_stories.txt", 250},
        {"sg_songs.txt", 250},
        {"sp_stage_plays.txt", 250},
        {"tv_television.txt", 250},
        {"dr_radio_dramas.txt", 250},
        {"fr_folklore.txt", 250},
    }};
    std::string bytes;
    std::map<std::string, std::string> firstFile;  // a title appears once in the whole file
    for (const Range& range : kRanges) {
        fs::path file = data / "titles" / range.file;
        for (const PatternText& title : ReadPatternList(file, kDictLen, range.count)) {
            // When the title is already known, emplace leaves the old entry as it is, so the
            // message can name the list that made it first. This also catches a repeat inside one
            // list.
            auto [it, fresh] = firstFile.emplace(title.text, range.file);
            if (!fresh) {
                throw SourceError(file, title.line,
                                  "title \"" + title.text + "\" is also made by " + it->second);
            }
            std::string record(kDictLen, ' ');
            PutText(record, 0, kDictLen, title.text);
            bytes += record;
        }
    }
    return bytes;
}

// "yes"/"no" of a help field (the game's -1 and 0); "no" when the field is absent.
int FlagField(const fs::path& file, const Block& block, const std::string& key) {
    // An absent field returns before fieldLines is asked for its line. The match is exact, so
    // "Yes" is an error and not a yes.
    auto it = block.fields.find(key);
    if (it == block.fields.end()) return 0;
    if (it->second == "yes") return -1;
    if (it->second == "no") return 0;
    throw SourceError(file, block.fieldLines.at(key), key + " must be yes or no");
}

// Reads a link to another help record, where 0 stands for none and is also the result for an
// absent field.
int NumberField(const fs::path& file, const Block& block, const std::string& key) {
    auto it = block.fields.find(key);
    if (it == block.fields.end()) return 0;
    try {
        std::size_t used = 0;
        int value = std::stoi(it->second, &used);
        // The used count rejects trailing characters such as "12x". Text that is no number, or too
        // large for an int, makes stoi throw, and the empty catch lets it fall through to the same
        // error as a value out of range.
        if (used == it->second.size() && value >= 0 && value <= kHelpCount) return value;
    } catch (const std::exception&) {
    }
    throw SourceError(file, block.fieldLines.at(key),
                      key + " must be a record number from 0 to " + std::to_string(kHelpCount));
}

// Body lines joined by CR LF, each line checked for the code page.
std::string BodyText(const fs::path& file, const Block& block, std::size_t maxChars) {
    std::string body;
    for (std::size_t i = 0; i < block.body.size(); ++i) {
        // Line ends go between lines only, so three lines of 10 characters give 34 and not 36.
        if (i > 0) body += "\r\n";
        body += TextOf(file, block.bodyLine + static_cast<int>(i), block.body[i], maxChars);
    }
    // Lines that each fit can still be too long together. Without this test PutText would cut the
    // end of the text silently.
    if (body.size() > maxChars) {
        throw SourceError(file, block.line,
                          "text of " + std::to_string(body.size()) +
                              " characters (line ends count two) is longer than " +
                              std::to_string(maxChars));
    }
    return body;
}

// The help file: 1,500 records of title 35, sub-title 35, body 1,000, four 16-bit words
// and four 25-character questions.
std::string HelpFile(const fs::path& file) {
    std::string bytes(kHelpRecLen * kHelpCount, ' ');
    for (int n = 0; n < kHelpCount; ++n) {
        // The four number words must be zero in unused records too; left blank, each would read as
        // 0x2020, or 8224.
        for (std::size_t w = 1070; w < 1078; ++w) bytes[n * kHelpRecLen + w] = '\0';
    }
    std::map<int, int> seen;
    static const std::set<std::string> kKnown = {
        "title", "subtitle",  "parse",     "extension", "extension-of",
        "modal", "question1", "question2", "question3", "question4"};
    for (const Block& block : ReadBlocks(file, "record")) {
        int number = 0;
        try {
            number = std::stoi(block.value);
        } catch (const std::exception&) {
        }
        // A failed stoi leaves number at 0, which the range test refuses. Comparing with the
        // number written back also rejects forms such as "007" or "+7".
        if (number < 1 || number > kHelpCount || std::to_string(number) != block.value) {
            throw SourceError(file, block.line, "bad help record number \"" + block.value + "\"");
        }
        auto [it, fresh] = seen.emplace(number, block.line);
        if (!fresh) {
            throw SourceError(file, block.line,
                              "duplicate record " + block.value + " (first at line " +
                                  std::to_string(it->second) + ")");
        }
        for (const auto& [key, line] : block.fieldLines) {
            // A misspelled key must stop here, because the field helper below skips absent keys
            // and the text would be lost unnoticed.
            if (!kKnown.count(key)) throw SourceError(file, line, "unknown field \"" + key + "\"");
        }
        std::string record(kHelpRecLen, ' ');
        // Copies one optional text field into the record; when the block lacks it, the blanks
        // stay.
        auto field = [&](const std::string& key, std::size_t offset, std::size_t width) {
            auto f = block.fields.find(key);
            if (f == block.fields.end()) return;
            PutText(record, offset, width,
                    TextOf(file, block.fieldLines.at(key), f->second, width));
        };
        field("title", 0, 35);
        field("subtitle", 35, 35);
        PutText(record, 70, 1000, BodyText(file, block, 1000));
        PutInt16(record, 1070, FlagField(file, block, "parse"));
        PutInt16(record, 1072, NumberField(file, block, "extension"));
        PutInt16(record, 1074, NumberField(file, block, "extension-of"));
        PutInt16(record, 1076, FlagField(file, block, "modal"));
        field("question1", 1078, 25);
        field("question2", 1103, 25);
        field("question3", 1128, 25);
        field("question4", 1153, 25);
        // Placed by number, so the blocks may stand in any order in the source.
        bytes.replace(static_cast<std::size_t>(number - 1) * kHelpRecLen, kHelpRecLen, record);
    }
    // Every free record carries the title the help-file editor's filters leave out.
    for (int n = 1; n <= kHelpCount; ++n) {
        // Only the title is filled in; the other texts stay blank and the number words zero.
        if (!seen.count(n)) PutText(bytes, static_cast<std::size_t>(n - 1) * kHelpRecLen, 35,
                                    "Available Help File");
    }
    return bytes;
}

// The source background pages: one 2,160-character record per "@page" block.
std::string PageFile(const fs::path& file) {
    std::string bytes;
    for (const Block& block : ReadBlocks(file, "page", true)) {
        std::string record(kPageLen, ' ');
        // The text may take 1260 characters, line ends included, and the remaining 900 of the
        // record stay blank. Pages have no number of their own: their order in the source is their
        // order in the file.
        PutText(record, 0, kPageLen, BodyText(file, block, kPageTyped));
        bytes += record;
    }
    if (bytes.empty()) throw SourceError(file, 1, "no @page block");
    return bytes;
}

// The error-text file: lines of a four-digit code, one separator and the text, kept in
// Windows-1252 with CR LF line ends; comments and blank lines of the source are dropped.
std::string ErrorTextFile(const fs::path& file) {
    std::string all = ReadFile(file);
    std::string out;
    std::set<std::string> codes;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t end = all.find('\n', pos);
        // The last line may lack a line end.
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // Sources with LF or CR LF line ends give the same output, as the CR is taken off here and
        // added again below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // More than 5 characters means at least one after the blank, and it makes reading line[4]
        // valid. "0042 Disk full" passes, while "42 Disk full" does not.
        bool codeOk = line.size() > 5 && line[4] == ' ';
        for (int i = 0; i < 4 && codeOk; ++i) codeOk = line[i] >= '0' && line[i] <= '9';
        if (!codeOk)
            throw SourceError(file, lineNo, "expected a four-digit code, a blank and the text");
        if (!codes.insert(line.substr(0, 4)).second) {
            throw SourceError(file, lineNo, "duplicate code " + line.substr(0, 4));
        }
        out += TextOf(file, lineNo, line, 2000) + "\r\n";
    }
    return out;
}

}  // namespace

void WriteOutput(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps the bytes as built; text mode on Windows would put an extra CR before each
    // LF.
    std::ofstream outFile(file, std::ios::binary | std::ios::trunc);
    outFile.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // One test also covers a failed open, because writing to a stream that is not open sets its
    // error state.
    if (!outFile) throw std::runtime_error(file.string() + ": cannot write");
}

std::string CompileDictionary(const fs::path& source) {
    NumberedTexts texts = ReadNumberedTexts(source, kDictLen);
    // Here the source sets the record count, unlike the agent and writer files, whose counts are
    // constants.
    return TextRecords(texts, texts.records, kDictLen);
}

void WriteRecordFiles(const fs::path& data, const fs::path& out) {
    const fs::path mst = out / "MstFiles";
    WriteOutput(mst / "gamedict.dat", CompileDictionary(data / "dict" / "gamedict.txt"));
    WriteOutput(mst / "plyrdict.dat", CompileDictionary(data / "dict" / "plyrdict.txt"));
    WriteOutput(mst / "qvr_error.txt", ErrorTextFile(data / "text" / "qvr_error.txt"));
    WriteOutput(mst / "about.txt", ReadFile(data / "text" / "about.txt"));

    fs::path agents = data / "names" / "agents.txt";
    WriteOutput(out / "PicAgent" / "QVRagents.dat",
                TextRecords(ReadFixedCount(agents, kDictLen, kAgentCount), kAgentCount, kDictLen));

    // Writer names, then one availability flag per writer: all free (-1).
    fs::path writers = data / "names" / "writers.txt";
    std::string writerFile =
        TextRecords(ReadFixedCount(writers, kDictLen, kWriterCount), kWriterCount, kDictLen);
    // Two 0xFF bytes make one 16-bit -1, so 600 bytes of flags follow the 300 * 50 = 15000 bytes
    // of names.
    writerFile.append(2 * kWriterCount, static_cast<char>(0xFF));
    WriteOutput(mst / "zt_wrt.dat", writerFile);

    WriteOutput(mst / "mfName.dat", NameMasterFile(data));
    WriteOutput(mst / "zt_title.dat", TitleMasterFile(data));
    WriteOutput(mst / "qvr_help.dat", HelpFile(data / "help" / "qvr_help.txt"));

    NumberedTexts love = ReadNumberedTexts(data / "text" / "companion_lines.txt", kLoveLen);
    WriteOutput(mst / "qvr_love.dat", TextRecords(love, love.records, kLoveLen));
    WriteOutput(mst / "reserved.txt", ReadFile(data / "text" / "reserved_names.txt"));
    WriteOutput(mst / "SourceBG.sbg", PageFile(data / "text" / "source_pages.txt"));

    // Manual and help pages are shipped as written.
    for (const auto& entry : fs::directory_iterator(data / "manual")) {
        // Only files directly in the folder are copied; subfolders are passed over.
        if (entry.is_regular_file()) {
            WriteOutput(out / "Manual" / entry.path().filename(), ReadFile(entry.path()));
        }
    }
}

}  // namespace velmora::datagen
