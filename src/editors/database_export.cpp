// Writing the talent and source databases as web pages.
#include "editors/database_export.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "assistant/help_text.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/popup_lists.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "core/talent_record.h"
#include "core/talent_terms.h"
#include "editors/source_db_state.h"
#include "gfx/main_window_boxes.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "turn/game_report.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

constexpr int kTalentRecords = 600;
constexpr int kMoneyField = 25;  // the name list's money column

// One page, line by line, in Windows-1252 until it is written.
struct Page {
    std::string text;
    void Line(const std::string& line) {
        text += line;
        text += "\r\n";
    }
    // Help texts go in as they are, so markup inside them reaches the page; record and player text
    // must pass through EscapeHtml before Line.
    void Help(int n) { Line(GetHelpText(n)); }
};

std::string Label() {
    return GetDictText(1933);
}
std::string End() {
    return GetDictText(1934);
}

// A record's text as the page shows it: up to its first NUL, control characters made blanks,
// trimmed (not yet escaped).
std::string Plain(const std::string& field) {
    // Without a NUL, find gives npos and substr keeps the whole field.
    std::string text = field.substr(0, field.find('\0'));
    // The cast matters for Windows-1252 bytes from 128 up: as signed char they would be negative,
    // count as below 32 and turn into blanks.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return TrimBlanks(text);
}

std::string PadRight(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}
std::string PadLeft(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The export's path under DataPath + folder, or empty (after a message) when the file name
// leaves no base name.
std::string ExportPath(const std::string& folder, const std::string& fileName) {
    const std::string base = ExportBaseName(fileName);
    if (base.empty()) {
        MsgBox("The database name \"" + TrimBlanks(fileName) +
                   "\" leaves no name for its web page, so none was written.",
               MbExclamation, AppTitle);
        return {};
    }
    // A RuntimeError from SafeJoin ends in the same empty result as a missing base name, so
    // callers test one thing and stop before reading a record.
    try {
        return SafeJoin(DataPath + folder, base + ".htm");
    } catch (const RuntimeError& e) {
        MsgBox(e.text(), MbExclamation, AppTitle);
        return {};
    }
}

// Writes the page in UTF-8 in one replacement of the file.
bool WritePage(const std::string& folder, const std::string& path, const Page& page) {
    // Creating the folder and replacing the file share one try, so a failure of either ends in the
    // message and false. The folder is created on first use.
    try {
        if (!FolderExists(DataPath + folder)) MakeDir(DataPath + folder);
        ReplaceFileContents(path, Cp1252ToUtf8(page.text));
    } catch (const RuntimeError& e) {
        MsgBox("The web page " + path + " could not be written: " + e.text(), MbExclamation,
               AppTitle);
        return false;
    }
    return true;
}

// The head of both pages: lines 1-24 of the frame.
void WriteFrameHead(Page& p, const std::string& background, const std::string& kind,
                    const std::string& shownName, const std::string& author,
                    const std::string& description, const std::string& fileName) {
    const std::string font = "<FONT FACE=Verdana FONT SIZE=2 FONT COLOR=Silver>";
    p.Help(197);
    p.Line("<BODY BGCOLOR=" + background + ">");
    p.Line(font);
    p.Help(224);
    p.Line(EscapeHtml(AppTitle));
    p.Help(225);
    p.Help(226);
    p.Line(Label() + EscapeHtml(kind));
    p.Line(End());
    p.Help(227);
    p.Line(Label() + EscapeHtml(shownName));
    p.Line(End());
    p.Help(231);
    // Unlike the file name, which is only trimmed, author and description are cut at the first NUL
    // and have control characters blanked.
    p.Line(Label() + EscapeHtml(Plain(author)));
    p.Line(End());
    p.Help(235);
    p.Line(Label() + EscapeHtml(Plain(description)));
    p.Line(End());
    p.Help(236);
    p.Help(237);
    p.Line(EscapeHtml(TrimBlanks(fileName)));
    p.Help(238);
    p.Line(EscapeHtml(TrimBlanks(fileName)));
    p.Help(239);
}

// Gives the dictionary number of a category name; kind 1 and every kind outside 2 to 4 fall to
// 913.
int CategoryText(int kind) {
    switch (kind) {
        case 2:
            return 914;
        case 3:
            return 861;
        case 4:
            return 862;
        default:
            return 913;
    }
}

// The heading of one talent list: the font line, the title, the category and the list's own
// heading record, then the fixed-pitch font.
void WriteListHeading(Page& p, const std::string& category, int headingEnd) {
    const std::string font = "<FONT FACE=Verdana FONT SIZE=2 FONT COLOR=" + std::string("Silver>");
    p.Line(font);
    p.Help(241);
    p.Line(EscapeHtml(AppTitle));
    p.Help(225);
    p.Line(font);
    p.Help(241);
    p.Line(EscapeHtml(TrimBlanks(category)));
    p.Line(Label());
    p.Help(headingEnd);
    p.Line("<FONT FACE=Courier FONT SIZE=4 FONT COLOR=" + std::string("Silver>"));
    p.Help(244);
}

}  // namespace

std::string ExportBaseName(const std::string& fileName) {
    std::string name = TrimBlanks(fileName);
    // The length test keeps size() - 4 from wrapping below zero. " Stars.TDB " is trimmed to
    // "Stars.TDB", its tail compares as ".tdb" and "Stars" remains; a bare ".sdb" leaves an empty
    // name, which ExportPath reports.
    if (name.size() >= 4) {
        const std::string tail = LowerCaseText(name.substr(name.size() - 4));
        if (tail == ".tdb" || tail == ".sdb") name = TrimBlanks(name.substr(0, name.size() - 4));
    }
    return name;
}

bool ExportTalentDBToHTML(const TalentExportSource& db) {
    const std::string folder = "\\TalentHTML";
    const std::string path = ExportPath(folder, db.fileName);
    if (path.empty()) return false;
    // One slot more than there are records, so a record number is its own index; slot 0 stays
    // unused.
    std::vector<std::string> names(kTalentRecords + 1), keys(kTalentRecords + 1);
    std::vector<Money> salaries(kTalentRecords + 1);
    std::size_t longest = 0;
    Money largest;
    for (int r = 1; r <= kTalentRecords; ++r) {
        GetRecord(db.fileNo, r, CurTalent);
        // A record with no first name leaves a leading blank here, so later uses trim the joined
        // name.
        names[r] = Plain(CurTalent.FirstName.str()) + " " + Plain(CurTalent.LastName.str());
        longest = std::max(longest, TrimBlanks(names[r]).size());
        // The key puts the last name first, so byName runs by last name although the page prints
        // the first name in front.
        keys[r] =
            Plain(CurTalent.LastName.str()) + DictMark386 + " " + Plain(CurTalent.FirstName.str());
        salaries[r] = TermsAs(CurTalent, db.kind).salary;
        if (salaries[r] > largest) largest = salaries[r];
    }
    // One more than the longest name, so at least one blank stands between name and salary: with a
    // longest name of 18 characters, names fill 19.
    const std::size_t nameWidth = longest + 1;
    const std::size_t moneyWidth = FormatMoneyNoZero(largest).size();
    // Right-aligns salaries to the width of the largest one, so their digits line up in the
    // fixed-pitch font.
    auto moneyText = [&](int r) { return PadLeft(FormatMoneyNoZero(salaries[r]), moneyWidth); };
    // One order for each list: names as the sorted list box orders them, letter case ignored,
    // and salaries from the highest; equal keys keep record order.
    std::vector<int> byName(kTalentRecords), bySalary(kTalentRecords);
    // The orders hold record numbers, not zero-based positions, hence the start at 1.
    std::iota(byName.begin(), byName.end(), 1);
    std::iota(bySalary.begin(), bySalary.end(), 1);
    std::stable_sort(byName.begin(), byName.end(),
                     [&](int a, int b) { return PopSortTextBefore(keys[a], keys[b]); });
    std::stable_sort(bySalary.begin(), bySalary.end(),
                     [&](int a, int b) { return salaries[a] > salaries[b]; });

    const std::string category = GetDictText(CategoryText(db.kind));
    Page p;
    WriteFrameHead(p, "#004F00", category, db.fileName, db.author, db.description, db.fileName);
    for (int i = 0; i < 8; ++i) p.Line(End());
    WriteListHeading(p, category, 243);
    // Widths are counted on the plain text; the padded line is escaped as a whole.
    for (int r : byName) {
        // Cut and then padded to kMoneyField, the salary takes exactly 25 characters; with a
        // nameWidth of 19 the row is 44 characters before escaping.
        std::string money = moneyText(r).substr(0, kMoneyField);
        p.Line(EscapeHtml(PadRight(TrimBlanks(names[r]).substr(0, 50), nameWidth) +
                          PadRight(money, kMoneyField)));
    }
    p.Help(245);
    for (int i = 0; i < 4; ++i) p.Line(End());
    WriteListHeading(p, category, 247);
    // The salary comes first here, so names need no padding to keep the column straight.
    for (int r : bySalary) p.Line(EscapeHtml(moneyText(r) + "  " + TrimBlanks(names[r])));
    p.Help(245);
    p.Help(248);
    p.Help(249);
    // The result is kept rather than returned at once, so the lists are hidden and emptied after a
    // failed write too.
    const bool written = WritePage(folder, path, p);
    HideSourceList();
    SrcList.Items.clear();
    SrcList.ItemData.clear();
    PopSort.Clear();
    return written;
}

bool ExportSourceDBToHTML() {
    const bool masters = CurScreen == kSourceDBScreen;
    const std::string folder = masters ? "\\SourceHTML" : "\\SourceMyOwnIdeaHTML";
    const std::string path = ExportPath(folder, SourceDBFileName);
    if (path.empty()) return false;
    int count = 0;
    // The kind is range-checked because it indexes SourceDBRecCount. When neither branch applies,
    // count stays 0 and the page is still written, with its head and no records.
    if (masters && SourceDBKind >= 1 && SourceDBKind <= kSourceKinds)
        count = CurGame.SourceDBRecCount[SourceDBKind];
    else if (CurScreen == kOwnIdeaDBScreen)
        count = SourceDBRecordCount;
    std::string kind;
    SourceKindText(SourceDBKind, kind);
    const std::string label = Label();
    const std::string end = End();
    const std::string mark = GetDictText(1932).substr(0, 1);

    Page p;
    WriteFrameHead(p, "BLACK", kind, ExportBaseName(SourceDBFileName), SourceDBAuthor,
                   SourceDBDescription, SourceDBFileName);
    p.Line(end);
    p.Line(end);
    p.Line("<FONT SIZE=2>");
    // Turns the converters, which write through a reference, into an expression, and escapes the
    // result so it can be joined to the unescaped label text.
    auto text = [](void (*convert)(int, std::string&), int code) {
        std::string t;
        convert(code, t);
        return EscapeHtml(t);
    };
    // A file number of 0 or less skips the loop, whatever the count says.
    for (int r = 1; r <= count && SourceDBFileNo > 0; ++r) {
        // Each pass overwrites CurSource; after the loop it holds the last record exported, not
        // the one it held before the call.
        GetRecord(SourceDBFileNo, r, CurSource);
        const SourceRec& s = CurSource;
        p.Line("<B>" + EscapeHtml(Plain(s.Title.str())) + "</B>" + end);
        p.Line("Author:" + label + EscapeHtml(Plain(s.Author.str())) + end);
        // Story type 1 prints silver, every other type red; the font line after the story type
        // goes back to silver for the remaining fields.
        p.Line(s.StoryType == 1 ? "<FONT COLOR=SILVER>" : "<FONT COLOR=RED>");
        p.Line("Story Type:" + label + text(StoryTypeText, s.StoryType) + label + mark + label);
        p.Line("<FONT COLOR=SILVER>");
        p.Line("Genre:" + label + text(GenreText, s.Genre) + label + mark + label);
        p.Line("Sub-Genre:" + label + text(SubGenreText, s.SubGenre) + label + mark + label);
        p.Line("Era:" + label + text(StoryEraText, s.Era) + label);
        p.Line(end + "<FONT SIZE=1>");
        p.Line("<U>Storyline</U>:" + label);
        p.Line(EscapeHtml(Plain(s.Storyline.str())));
        p.Line(end + "<FONT SIZE=2>");
        p.Line(end);
    }
    p.Help(248);
    p.Help(249);
    return WritePage(folder, path, p);
}

}  // namespace velmora
