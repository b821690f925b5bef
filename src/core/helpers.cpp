// Small helpers.
#include "core/helpers.h"

#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"

namespace velmora {

// Joins and cleans text, resets a player's list settings, draws attribute values, tests for files
// and turns the BevelBox record into coloured lines. The functions do not build on one another,
// apart from small local helpers shared by the name and file routines. Callers must fill BevelBox
// before asking for its lines, and the text for StripLineBreaks must already be in WorkText, which
// is emptied by the call. Several functions answer through their arguments, where an emptied
// string means that nothing was found.
BevelBoxRec BevelBox;

namespace {

// The whole path of a plain file name in a folder, or empty when it is not there.
std::string FoundPath(const std::string& name, std::string_view folder) {
    // The name is tested before it is joined to the folder, so a refused name gives the same empty
    // result as a missing file.
    if (!IsSafeName(name)) return {};
    const std::string path = SafeJoin(folder, name);
    return FileExists(path) ? path : std::string();
}

}  // namespace

std::string JoinNameRecParts(std::string_view first, std::string_view second,
                             std::string_view third) {
    // The blank after the first part is added even when that part is empty, so "", "", "Smith"
    // gives " Smith".
    std::string s = TrimBlanks(first) + " ";
    if (const std::string mid = TrimBlanks(second); !mid.empty()) s += mid + " ";
    return s + TrimBlanks(third);
}

namespace {

// A name part trimmed of blanks and of the zero bytes of a part never written (a record
// cleared to zeros), which count as no name.
std::string TrimNamePart(std::string_view part) {
    // The length 2 is given explicitly because a plain literal would end at its zero byte and
    // leave only the blank in the set.
    const auto first = part.find_first_not_of(std::string_view(" \0", 2));
    if (first == std::string_view::npos) return {};
    const auto last = part.find_last_not_of(std::string_view(" \0", 2));
    return std::string(part.substr(first, last - first + 1));
}

}  // namespace

std::string JoinFullName(std::string_view first, std::string_view middle, std::string_view last) {
    std::string s = TrimNamePart(first);
    if (const std::string mid = TrimNamePart(middle); !mid.empty()) s += " " + mid;
    return s + " " + TrimNamePart(last);
}

std::string CollapseWhitespace(std::string& text) {
    const std::string trimmed = TrimBlanks(text);
    text.clear();
    std::string out;
    bool inRun = false;
    for (char c : trimmed) {
        // Only the first character of a run adds a blank, so "a\r\n b" becomes "a b".
        if (c == '\r' || c == '\n' || c == ' ') {
            if (!inRun) out += ' ';
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
    return out;
}

std::string StripLineBreaks() {
    const std::string trimmed = TrimBlanks(WorkText);
    WorkText.clear();
    std::string out;
    // No blank replaces a removed break, so "one\r\ntwo" becomes "onetwo".
    for (char c : trimmed)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

void ResetPlayerCounters(int p) {
    PlayerRec& rec = Players[p];
    for (int g = 1; g <= 3; ++g) {
        TalentListGroup& group = rec.TalentLists[g];
        for (auto& v : group.ListA) v = 1;
        for (auto& v : group.ListB) v = 1;
        for (int i = 1; i <= 20; ++i) group.ListC[i] = (i >= 2 && i <= 10) || i >= 18 ? 1 : 0;
    }
    // This must follow the loop, which sets entry 18 to 1 in all three groups.
    rec.TalentLists[1].ListC[18] = 0;
    for (int i = 3; i <= 5; ++i) rec.ListPositions[i] = 0;
}

int RandomAttributeInBand(int level) {
    int v = static_cast<int>(NextRandom() * 20);
    // Level 3 with a draw of 0.5 gives 10 + 50 = 60. A level outside 1-5 gets no offset.
    if (level >= 1 && level <= 5) v += 10 + 20 * (level - 1);
    // Level 1 with a draw of 0.25 gives 5 + 10 = 15, which is raised to 19.
    if (v < 20) v = 19;
    if (v > 100) v = 96;
    return v;
}

void FileExistsInFolder(std::string& name, std::string& folder) {
    const std::string path = FoundPath(name, folder);
    if (path.empty()) {
        name.clear();
        folder.clear();
        return;
    }
    // The folder argument is overwritten here, so a caller that needs the folder again must keep a
    // copy.
    folder = path;
}

void CheckFileExists(std::string& name, std::string_view folder) {
    if (FoundPath(name, folder).empty()) name.clear();
}

std::vector<BevelLine> BevelBoxLines() {
    int light = 0, dark = 0;  // any other style: both black
    switch (BevelBox.Style) {
        case 1:
            light = dark = FrameLightColor;
            break;
        case 2:
            light = FrameLightColor;
            dark = FrameDarkColor;
            break;
        case 3:
            light = dark = CurGame.ItemColorGreen;
            break;
        case 4:
            light = dark = RgbValue(255, 0, 0);
            break;
        case 5:
            light = dark = RgbValue(255, 255, 255);
            break;
        default:
            break;
    }
    const int l = BevelBox.Left, t = BevelBox.Top, r = BevelBox.Right, b = BevelBox.Bottom;
    std::vector<BevelLine> lines;
    // The top edge has its own end: with Right 50 it runs to 51 on target 1 but to 50 on target 8.
    const auto box = [&](int left, int top, int right, int bottom, int topEnd) {
        lines.push_back({left, top, topEnd, top, light});
        lines.push_back({left, top, left, bottom, light});
        lines.push_back({left, bottom, right, bottom, dark});
        lines.push_back({right, bottom, right, top, dark});
    };
    if (BevelBox.Target == 1) {
        box(l, t, r, b, r + 1);
    } else if (BevelBox.Target == 8) {
        box(l, t, r, b, r);
        // A second box, one pixel further in, doubles the frame's thickness.
        box(l + 1, t + 1, r - 1, b - 1, r - 1);
    }
    return lines;
}

void NormaliseMonthYear(std::int16_t& month, std::int16_t& year) {
    // Month 26 of 2000 becomes 14 of 2001, then 2 of 2002; a month below 1 is left alone.
    while (month > 12) {
        month = static_cast<std::int16_t>(month - 12);
        year = ToInt16(year + 1);
    }
}

}  // namespace velmora
