// Pieces of text the news writers share.
#include "events/news_lines.h"

#include "core/code_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"

namespace velmora {

// Builds shared text pieces from passed-in texts and amounts and from the codes in CurProject,
// which must hold the right project before the genre or source kind line is asked for.
std::string WithAmount(const std::string& text, Money amount) {
    return text + " " + FormatMoney(amount);
}

std::string ProjectGenreLine() {
    std::string line;
    GenreText(CurProject.Genre, line);
    const int subGenre = CurProject.SubGenre;
    if (subGenre != 0 && subGenre != 9) {
        std::string sub;
        SubGenreText(subGenre, sub);
        line += " " + sub;
    }
    return line;
}

std::string SourceKindLine(const std::string& text) {
    std::string kind;
    SourceKindText(CurProject.SourceKind, kind);
    return kind + " " + text;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        // The unsigned copy is needed because char may be signed, which would make codes from 0xC0
        // up negative and miss this range. 0xC4 becomes 0xE4, while 0xD7 is the multiplication
        // sign and stays.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            ch = static_cast<char>(c + 0x20);
        else if (c == 0x8A || c == 0x8C || c == 0x8E)  // S, OE and Z with their marks
            ch = static_cast<char>(c + 0x10);
        else if (c == 0x9F)  // Y with diaeresis
            ch = static_cast<char>(0xFF);
    }
    return out;
}

}  // namespace velmora
