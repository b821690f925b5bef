// The help-file editor's rules: reading, listing, editing, previewing and writing help records.
#include "assistant/help_editor.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "base/money.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace velmora {

namespace fs = std::filesystem;

std::vector<HelpRec> HelpEditRecs;
HelpRec HelpEditRec;
std::int16_t HelpEditRecNo = 0;
std::int16_t HelpListRow = 0;
std::uint8_t HelpListFilter = 0;
std::vector<std::string> HelpList;
int HelpListTopRow = 0;
HelpEditorPanel HelpPanel;
HelpEditorFiles HelpFiles;
bool HelpHideEnabled = true;

namespace {

// Where the records in memory came from, which decides what Write To Disk may write.
enum class HelpSource {
    ReadWhole,  // the help file, read whole: it and the game's help may be written
    NewFile,    // a help file that did not exist, started empty as the person asked: only it
    Refused,    // nothing was read: nothing is written
};
HelpSource gSource = HelpSource::ReadWhole;
std::string gRefusal;  // why nothing is written, as Write To Disk says it
HelpRec gShownRec;     // the record as the editing panel first showed it
// Records 1-1,500 as the help file holds them: as read, or as last written. A record of
// HelpEditRecs that differs was added with "Add To Array" and is not yet written.
std::vector<HelpRec> gOnDisk;

const char* const kCrLf = "\r\n";

std::string Digits4(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The number a text spells, as the platform's Val reads it: leading blanks, a sign, digits and
// a decimal point; anything else ends it (0 when nothing is read), rounded to a 16-bit integer.
std::int16_t NumberOf(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    std::string number;
    if (text[i] == '-' || text[i] == '+') number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    double value = 0;
    try {
        value = std::stod(number);
    } catch (const std::exception&) {
        return 0;
    }
    const long long rounded = RoundHalfEven(value);
    if (rounded < -32768 || rounded > 32767) return 0;  // four characters never get here
    return static_cast<std::int16_t>(rounded);
}

HelpRec FreeRecord() {
    HelpRec r{};
    r.Title = kFreeHelpTitle;
    r.SubTitle = "";
    r.Body = "";
    for (int q = 1; q <= 4; ++q) r.Questions[q] = "";
    return r;
}

void Report(const std::string& text) {
    MsgBox(text, MbOkOnly | MbExclamation, "Help File Editor");
}

// Where a link at `path` points, as written in the link.
std::string LinkTarget(const fs::path& path) {
    std::error_code ec;
    const fs::path to = fs::read_symlink(path, ec);
    return ec ? std::string("a name that cannot be read") : to.string();
}

// One file Write To Disk replaces.
struct HelpTarget {
    std::string named;         // the name the editor was given
    fs::path file;             // the file replaced
    const std::string* bytes;  // what it is to hold
    fs::path temp;             // the new file written beside it, renamed over it
};

// Finds the file a write of `t.named` replaces; returns why it cannot be replaced, or "". A
// link is written through: the file it names takes the new bytes, written beside that file and
// renamed over it, and the link stays a link (a rename over the link itself would put a plain
// copy in its place and leave what it names as it was). The file must be a plain file the
// editor may write, or not exist yet; a read-only file is left as it is, never made writable.
std::string WhyNotReplaceable(HelpTarget& t) {
    std::error_code ec;
    t.file = t.named;
    std::string shown = t.named;
    if (fs::is_symlink(fs::symlink_status(t.named, ec))) {
        const fs::path named = fs::canonical(t.named, ec);
        if (ec)
            return t.named + " is a link to " + LinkTarget(t.named) + ", which leads to no file";
        t.file = named;
        shown = t.named + " (a link to " + named.string() + ")";
    }
    const fs::file_status st = fs::status(t.file, ec);
    if (!fs::exists(st)) return {};
    if (fs::is_directory(st)) return shown + " is a folder, not a file";
    if (!fs::is_regular_file(st)) return shown + " is not a plain file";
    if (!MayWriteFile(t.file))
        return shown + " is read-only, so it was left as it is (make it writable to write it)";
    return {};
}

// Names listed: "a", "a and b", "a, b and c".
std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace

HelpEditorFiles HelpEditorFilesFor(const std::string& helpFile, const std::string& dataFolder) {
    HelpEditorFiles f;
    f.CopyFile = (fs::path(dataFolder) / "MstFiles" / "qvr_help.dat").string();
    f.HelpFile = helpFile.empty() ? f.CopyFile : helpFile;
    f.DumpFile = (fs::path(f.HelpFile).parent_path() / "qvr_help.txt").string();
    return f;
}

void LoadHelpEditor() {
    const int answer =
        MsgBox(std::string("-Hide- is Enabled. This is used when Velmora is RUNNING.") + kCrLf +
                   kCrLf + "Do you want to be able to HIDE?",
               MbYesNo | MbQuestion, "Help File Editor");
    HelpHideEnabled = answer != AnsNo;
    HelpPanel.Visible = false;
    ReadHelpFile();
    HelpListFilter = 0;
    BuildHelpList();
}

namespace {

// A record as the editor and the game write it: both flags -1 or 0, and texts of printable
// characters, line breaks and tabs (no zero bytes or other control codes).
bool ValidHelpRecord(const HelpRec& r) {
    const auto flag = [](const Flag& f) { return f.get() == 0 || f.get() == -1; };
    if (!flag(r.Parse) || !flag(r.Modal)) return false;
    const auto text = [](const char* chars, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const auto c = static_cast<unsigned char>(chars[i]);
            if (c < 0x20 && c != '\r' && c != '\n' && c != '\t') return false;
        }
        return true;
    };
    bool ok = text(r.Title.chars, sizeof r.Title.chars) &&
              text(r.SubTitle.chars, sizeof r.SubTitle.chars) &&
              text(r.Body.chars, sizeof r.Body.chars);
    for (int q = 1; q <= 4; ++q) ok = ok && text(r.Questions[q].chars, sizeof r.Questions[q].chars);
    return ok;
}

// The help file cannot be used: the player is told why, and it is never written over.
bool RefuseHelpFile(const std::string& why) {
    gSource = HelpSource::Refused;
    gRefusal = "The help file " + HelpFiles.HelpFile +
               " could not be read when the editor opened, so it is not written over.";
    Report("The help file " + HelpFiles.HelpFile + " " + why +
           ". It was not read, and nothing will be written over it or over the game's help.");
    return false;
}

bool IsGamesHelp(const std::string& file) {
    std::error_code ec;
    return !HelpFiles.CopyFile.empty() &&
           fs::weakly_canonical(file, ec) == fs::weakly_canonical(HelpFiles.CopyFile, ec);
}

// A help file that does not exist is most often a name mistyped: it becomes a new, empty help
// file only when the person says so. The game's own help is never started empty, since every
// help text of the game would read "Available Help File".
bool AskForNewHelpFile() {
    const std::string& file = HelpFiles.HelpFile;
    if (IsGamesHelp(file)) {
        gSource = HelpSource::Refused;
        gRefusal = "The game's help file " + file + " does not exist, so nothing is written.";
        Report("The game's help file " + file +
               " does not exist. The editor does not start it empty, and nothing will be written.");
        return false;
    }
    const int answer = MsgBox("The help file " + file + " does not exist." + kCrLf + kCrLf +
                                  "Start a new help file of free records under that name?",
                              MbYesNo | MbQuestion, "Help File Editor");
    if (answer != AnsYes) {
        gSource = HelpSource::Refused;
        gRefusal =
            "The help file " + file + " does not exist and was not started, so nothing is written.";
        return false;
    }
    gSource = HelpSource::NewFile;
    return true;
}

// Reads the help file into HelpEditRecs, as ReadHelpFile says.
bool ReadHelpRecords() {
    HelpEditRecs.assign(kHelpRecords + 1, FreeRecord());
    gSource = HelpSource::ReadWhole;
    gRefusal.clear();
    std::error_code ec;
    const fs::file_status st = fs::status(HelpFiles.HelpFile, ec);
    // A link that leads to no file is not a name mistyped: it is named with where it points,
    // and nothing is written through it.
    if (!fs::exists(st) && fs::is_symlink(fs::symlink_status(HelpFiles.HelpFile, ec)))
        return RefuseHelpFile("is a link to " + LinkTarget(HelpFiles.HelpFile) +
                              ", which leads to no file");
    if (!fs::exists(st)) return AskForNewHelpFile();  // all records free either way
    // A folder, a device or a pipe is never opened: reading one could hang or never end.
    if (!fs::is_regular_file(st)) return RefuseHelpFile("is not a plain file");
    const auto length = fs::file_size(HelpFiles.HelpFile, ec);
    const auto whole = static_cast<std::uintmax_t>(kHelpRecords) * kHelpRecLen;
    if (ec) return RefuseHelpFile("could not be read");
    if (length != whole)
        return RefuseHelpFile("is " + GroupThousands(static_cast<long long>(length)) +
                              " bytes long, but a help file of " + GroupThousands(kHelpRecords) +
                              " records is " + GroupThousands(static_cast<long long>(whole)) +
                              " bytes long");
    std::ifstream in(HelpFiles.HelpFile, std::ios::binary);
    std::vector<HelpRec> read(kHelpRecords + 1, FreeRecord());
    for (int n = 1; n <= kHelpRecords; ++n) {
        HelpRec& r = read[static_cast<std::size_t>(n)];
        if (!in.read(reinterpret_cast<char*>(&r), sizeof r))
            return RefuseHelpFile("could not be read");
        if (!ValidHelpRecord(r))
            return RefuseHelpFile("is damaged: record " + std::to_string(n) +
                                  " is not a help record");
    }
    HelpEditRecs = std::move(read);
    return true;
}

}  // namespace

bool ReadHelpFile() {
    const bool read = ReadHelpRecords();
    gOnDisk = HelpEditRecs;
    return read;
}

std::string HelpListLine1(int n) {
    const HelpRec& r = HelpEditRecs[static_cast<std::size_t>(n)];
    std::string text = r.ExtensionOf > 0
                           ? "EXTENSION Of Record " + Digits4(r.ExtensionOf) + std::string(11, ' ')
                           : r.Title.str();
    return text + " " + (r.Parse == -1 ? "P" : "-") + " x" + Digits4(r.Extension) + " | " +
           Digits4(n);
}

std::string HelpListLine2(int n) {
    return HelpEditRecs[static_cast<std::size_t>(n)].SubTitle.str() + std::string(8, ' ') + "....";
}

void BuildHelpList() {
    HelpList.clear();
    for (int n = 1; n <= kHelpRecords; ++n) {
        const HelpRec& r = HelpEditRecs[static_cast<std::size_t>(n)];
        bool listed = true;
        if (HelpListFilter != 0) {
            const bool candidate = (HelpListFilter == 1 && r.Modal == -1) ||
                                   (HelpListFilter == 2 && r.Modal == 0) ||
                                   (HelpListFilter == 3 && r.Parse == -1);
            listed = candidate && r.Title.trimmed() != kFreeHelpTitle;
        }
        if (!listed) continue;
        HelpList.push_back(HelpListLine1(n));
        HelpList.push_back(HelpListLine2(n));
        HelpList.push_back(std::string(51, '='));
    }
    // A row beyond a narrower list shows the list's end.
    HelpListTopRow =
        HelpList.empty() ? 0 : std::min<int>(HelpListRow, static_cast<int>(HelpList.size()) - 1);
}

void HelpListDoubleClick(int index) {
    if (index < 0 || index >= static_cast<int>(HelpList.size())) return;
    const std::string& line = HelpList[static_cast<std::size_t>(index)];
    if (line.size() >= 4 && line.compare(line.size() - 4, 4, "....") == 0) {
        MsgBox("Illegal List Search", MbOkOnly, "Help File Editor");
        return;
    }
    HelpListRow = static_cast<std::int16_t>(index);
    HelpEditRecNo = NumberOf(line.size() >= 4 ? line.substr(line.size() - 4) : line);
    ShowHelpRecord();
}

void ShowHelpRecord() {
    if (HelpEditRecNo < 1 || HelpEditRecNo > kHelpRecords) {
        MsgBox("Illegal Search", MbOkOnly, "Help File Editor");
        return;
    }
    HelpEditRec = HelpEditRecs[static_cast<std::size_t>(HelpEditRecNo)];
    const HelpRec r = HelpEditRec;
    HelpPanel.RecordNo = Digits4(HelpEditRecNo);
    // Filling the panel runs the same change events as typing.
    HelpTitleChanged(r.Title.trimmed());
    HelpSubTitleChanged(r.SubTitle.trimmed());
    HelpBodyChanged(r.Body.trimmed());
    for (int q = 1; q <= 4; ++q) HelpQuestionChanged(q, r.Questions[q].trimmed());
    HelpParseChosen(r.Parse == -1);
    HelpModalChosen(r.Modal == -1);
    HelpExtensionChanged(std::to_string(static_cast<int>(r.Extension)));
    HelpExtensionOfChanged(std::to_string(static_cast<int>(r.ExtensionOf)));
    gShownRec = HelpEditRec;
    HelpPanel.Visible = true;
}

void HelpTitleChanged(const std::string& text) {
    HelpPanel.Title = text;
    HelpEditRec.Title = text;  // the first 35 characters are kept
}

void HelpSubTitleChanged(const std::string& text) {
    HelpPanel.SubTitle = text;
    HelpEditRec.SubTitle = text;
}

void HelpBodyChanged(const std::string& text) {
    HelpPanel.Body = text;
    HelpEditRec.Body = text;
}

void HelpQuestionChanged(int q, const std::string& text) {
    if (q < 1 || q > 4) return;
    HelpPanel.Questions[q - 1] = text;
    HelpEditRec.Questions[q] = text;
}

void HelpParseChosen(bool yes) {
    HelpPanel.Parse = yes;
    HelpEditRec.Parse = yes;
}

void HelpModalChosen(bool yes) {
    HelpPanel.Modal = yes;
    HelpEditRec.Modal = yes;
}

void HelpExtensionChanged(const std::string& text) {
    HelpPanel.Extension = text;
    HelpEditRec.Extension = NumberOf(text);
}

void HelpExtensionOfChanged(const std::string& text) {
    HelpPanel.ExtensionOf = text;
    HelpEditRec.ExtensionOf = NumberOf(text);
}

void HelpAddToArray() {
    if (HelpEditRecNo < 1 || HelpEditRecNo > kHelpRecords) return;
    HelpEditRecs[static_cast<std::size_t>(HelpEditRecNo)] = HelpEditRec;
    HelpPanel.Visible = false;
    const std::size_t row = static_cast<std::size_t>(HelpListRow);
    if (row + 1 < HelpList.size()) {
        HelpList[row] = HelpListLine1(HelpEditRecNo);
        HelpList[row + 1] = HelpListLine2(HelpEditRecNo);
    }
}

namespace {

// A record's title, sub-title and body as the assistant lays them out.
void AppendRecordText(const HelpRec& r, std::string& text) {
    if (!r.Title.trimmed().empty()) text += r.Title.trimmed() + kCrLf;
    if (!r.SubTitle.trimmed().empty()) text += r.SubTitle.trimmed() + kCrLf;
    if (!Trim(text).empty()) text += kCrLf;
    text += r.Body.trimmed();
}

std::string ShowPreview(const std::string& text) {
    HelpPanel.PreviewText = text + kCrLf;
    HelpPanel.PreviewVisible = true;
    return HelpPanel.PreviewText;
}

}  // namespace

std::string HelpDisplayCurrent() {
    std::string text;
    AppendRecordText(HelpEditRec, text);
    if (!HelpEditRec.Questions[1].trimmed().empty()) {
        text += std::string(kCrLf) + kCrLf;
        for (int q = 1; q <= 4; ++q) {
            if (q > 1) text += "  ";
            text += HelpEditRec.Questions[q].trimmed();
        }
    }
    return ShowPreview(text);
}

std::string HelpDisplayArray() {
    std::string text;
    std::set<int> shown;
    int n = HelpEditRecNo;
    // The chain stops at a record outside the file or one already shown, so a loop of
    // continuations cannot hang the editor.
    while (n >= 1 && n <= kHelpRecords && shown.insert(n).second) {
        if (shown.size() > 1) text += kCrLf;  // the next record starts on a new line
        const HelpRec& r = HelpEditRecs[static_cast<std::size_t>(n)];
        AppendRecordText(r, text);
        n = r.Extension > 0 ? static_cast<int>(r.Extension) : 0;
    }
    return ShowPreview(text);
}

void HelpPreviewClicked() {
    HelpPanel.PreviewVisible = false;
}

std::string HelpDumpLines(int n) {
    const HelpRec& r = HelpEditRecs[static_cast<std::size_t>(n)];
    auto quoted = [](const std::string& s) { return "\"" + s + "\"" + kCrLf; };
    return quoted(Digits4(n)) + quoted(r.Title.str()) + quoted(r.SubTitle.str()) +
           quoted(r.Body.str()) + (r.Parse.isSet() ? "#TRUE#," : "#FALSE#,") +
           std::to_string(static_cast<int>(r.Extension)) + "," +
           std::to_string(static_cast<int>(r.ExtensionOf)) + "," + kCrLf;
}

namespace {

// True when the record on the editing panel holds edits that "Add To Array" has not stored.
bool EditsNotAdded() {
    return HelpPanel.Visible && HelpEditRecNo >= 1 && HelpEditRecNo <= kHelpRecords &&
           std::memcmp(&HelpEditRec, &gShownRec, sizeof HelpEditRec) != 0;
}

// The numbers of the records added with "Add To Array" and not yet written, lowest first.
std::vector<int> RecordsNotWritten() {
    std::vector<int> numbers;
    if (gOnDisk.size() != HelpEditRecs.size()) return numbers;
    for (std::size_t n = 1; n < HelpEditRecs.size(); ++n)
        if (std::memcmp(&HelpEditRecs[n], &gOnDisk[n], sizeof(HelpRec)) != 0)
            numbers.push_back(static_cast<int>(n));
    return numbers;
}

// "Record 0012 was", "Records 0012 and 0034 were", the first five and how many more.
std::string RecordsNamed(const std::vector<int>& numbers) {
    constexpr std::size_t kNamed = 5;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < numbers.size() && i < kNamed; ++i)
        names.push_back(Digits4(numbers[i]));
    if (numbers.size() > kNamed) names.push_back(std::to_string(numbers.size() - kNamed) + " more");
    return (numbers.size() == 1 ? "Record " : "Records ") + JoinNames(names) +
           (numbers.size() == 1 ? " was" : " were");
}

}  // namespace

bool HelpEditorMayClose() {
    const std::vector<int> notWritten = RecordsNotWritten();
    const std::string onPanel =
        EditsNotAdded() ? "Record " + Digits4(HelpEditRecNo) +
                              " on screen has edits that were not added with \"Add To Array\"."
                        : std::string();
    // Yes closes the editor without what `lost` names.
    const auto dropThem = [](const std::string& lost) {
        return MsgBox(lost + kCrLf + kCrLf + "Close the editor and drop them?" + kCrLf +
                          "No keeps the editor open with them.",
                      MbYesNo | MbQuestion, "Help File Editor") == AnsYes;
    };
    if (notWritten.empty()) return onPanel.empty() || dropThem(onPanel);
    // Records added but not written are lost with the editor unless they are written now.
    std::string text =
        RecordsNamed(notWritten) + " added with \"Add To Array\" but not written to disk." + kCrLf;
    if (!onPanel.empty()) text += onPanel + kCrLf;
    if (gSource == HelpSource::Refused) return dropThem(text + kCrLf + gRefusal);
    const int answer =
        MsgBox(text + kCrLf + "Write them to disk before the editor closes?" + kCrLf +
                   "Yes writes the help files, No closes the editor and drops them, Cancel keeps "
                   "the editor open.",
               MbYesNoCancel | MbQuestion, "Help File Editor");
    if (answer == AnsCancel) return false;
    if (answer == AnsNo) return true;
    // The write asks about the edits on the panel itself; a write that stops keeps the editor
    // open with every edit.
    return WriteHelpFile();
}

bool WriteHelpFile() {
    if (HelpEditRecs.size() != static_cast<std::size_t>(kHelpRecords) + 1) return false;
    if (gSource == HelpSource::Refused) {
        HelpPanel.Visible = false;
        Report(gRefusal);
        return false;
    }
    // Edits on the panel reach the files only through the records: they are added first when
    // the person says so, and a write without them says that they were left out.
    std::string leftOut;
    if (EditsNotAdded()) {
        const std::string record = Digits4(HelpEditRecNo);
        const int answer = MsgBox(
            "Record " + record + " on screen has edits that were not added with \"Add To Array\"." +
                kCrLf + kCrLf + "Add them and write them too?" + kCrLf +
                "No writes the files without them and drops them; Cancel writes nothing.",
            MbYesNoCancel | MbQuestion, "Help File Editor");
        if (answer == AnsCancel) return false;
        if (answer == AnsYes)
            HelpAddToArray();
        else
            leftOut = "The edits of record " + record +
                      " on screen were not added with \"Add To Array\", so they were not "
                      "written and are dropped.";
    }
    HelpPanel.Visible = false;
    std::string records;
    std::string dump;
    records.reserve(static_cast<std::size_t>(kHelpRecords) * kHelpRecLen);
    for (int n = 1; n <= kHelpRecords; ++n) {
        records.append(reinterpret_cast<const char*>(&HelpEditRecs[static_cast<std::size_t>(n)]),
                       kHelpRecLen);
        dump += HelpDumpLines(n);
    }

    // The game's help is written only from a help file that was read whole: a new help file
    // holds only what was typed into it since.
    std::vector<HelpTarget> targets = {{HelpFiles.HelpFile, {}, &records, {}}};
    const bool copied = gSource == HelpSource::ReadWhole && !HelpFiles.CopyFile.empty() &&
                        !IsGamesHelp(HelpFiles.HelpFile);
    if (copied) targets.push_back({HelpFiles.CopyFile, {}, &records, {}});
    targets.push_back({HelpFiles.DumpFile, {}, &dump, {}});
    // A write that stops keeps every edit: edits left out stay on the panel.
    const auto fail = [&leftOut](const std::string& text) {
        if (!leftOut.empty()) HelpPanel.Visible = true;
        Report(text);
        return false;
    };
    const auto refuse = [&fail](const std::string& why) {
        return fail("Nothing was written: " + why +
                    ". The files on disk are as they were, and your edits are still here.");
    };

    // Every file is looked at before any is written, so one that cannot be replaced stops the
    // write before it changes anything.
    std::vector<std::string> problems;
    for (HelpTarget& t : targets) {
        const std::string why = WhyNotReplaceable(t);
        if (!why.empty()) problems.push_back(why);
    }
    if (!problems.empty()) return refuse(JoinNames(problems));

    // Every file is then written whole beside its target, each new file under a fresh name of
    // its own; only when all are there are they renamed over the old ones.
    std::error_code ec;
    const auto removeTemps = [&targets, &ec](std::size_t from) {
        for (std::size_t j = from; j < targets.size(); ++j)
            if (!targets[j].temp.empty()) fs::remove(targets[j].temp, ec);
    };
    for (HelpTarget& t : targets) {
        try {
            t.temp = WriteNewFileBeside(t.file, *t.bytes);
        } catch (const RuntimeError& e) {
            removeTemps(0);
            return refuse(t.named + " could not be written (" + e.text() + ")");
        }
    }
    std::vector<std::string> written;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        try {
            RenameNativeFile(targets[i].temp, targets[i].file);
        } catch (const RuntimeError& e) {
            removeTemps(i);
            std::vector<std::string> rest;
            for (std::size_t j = i + 1; j < targets.size(); ++j) rest.push_back(targets[j].named);
            const auto were = [](const std::vector<std::string>& names) {
                return JoinNames(names) + (names.size() == 1 ? " was" : " were");
            };
            std::string text = written.empty()
                                   ? "Nothing was written: "
                                   : "Only part was written: " + were(written) + " written, but ";
            text += targets[i].named + " could not be replaced (" + e.text() + ")";
            if (!rest.empty()) text += ", and " + were(rest) + " not written";
            return fail(text + ". Your edits are still here; Write To Disk writes them all again.");
        }
        written.push_back(targets[i].named);
    }
    HelpEditRecNo = 0;
    gOnDisk = HelpEditRecs;
    std::string done = leftOut.empty() ? "Done" : "The help files were written. " + leftOut;
    if (gSource == HelpSource::NewFile && !HelpFiles.CopyFile.empty())
        done += std::string(leftOut.empty() ? ". " : " ") + "The game's help file " +
                HelpFiles.CopyFile +
                " was left as it was: it is written only from a help file that was read whole.";
    MsgBox(done, MbOkOnly, "Help File Editor");
    BuildHelpList();
    return true;
}

void SetHelpListFilter(std::uint8_t filter) {
    HelpListFilter = filter;
    BuildHelpList();
}

void ResetHelpEditor() {
    HelpEditRecs.clear();
    HelpEditRec = HelpRec{};
    HelpEditRecNo = 0;
    HelpListRow = 0;
    HelpListFilter = 0;
    HelpList.clear();
    HelpListTopRow = 0;
    HelpPanel = HelpEditorPanel{};
    HelpFiles = HelpEditorFiles{};
    HelpHideEnabled = true;
    gSource = HelpSource::ReadWhole;
    gRefusal.clear();
    gShownRec = HelpRec{};
    gOnDisk.clear();
}

}  // namespace velmora
