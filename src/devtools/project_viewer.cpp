// The project record inspector's rows: studio captions, slot rows and the field listing.
#include "devtools/project_viewer.h"

#include <cstdio>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "platform/files.h"

namespace velmora {

namespace {

// The parentheses matter: with braces this would be a text of two characters, the one with code 57
// and a hyphen.
const std::string kHyphens(57, '-');
const std::string kBlankRow = " ";
const std::string kNotPlaced(22, ' ');  // lead of the "Not Hired Yet" and "Not Active" values

std::string Plain(long long n) {
    return std::to_string(n);
}

// The label is cut or padded like that of any other row, so the hyphens start in the value column.
// An empty label leaves that part blank.
std::string RuleRow(const std::string& label) {
    return ListingRow(label, kHyphens);
}

// A setter converter's text, empty for a code it does not know.
template <typename Setter>
std::string SetterText(Setter setter, int code) {
    std::string text;
    setter(code, text);
    return text;
}

std::string Month(int code) {
    return SetterText(MonthText, code);
}

// The status line as the game builds it. The converter takes its dates from the game's
// project buffers and clears UserChoice after a writing line; the inspector changes no game
// value, so UserChoice is put back.
std::string StatusLine(int status) {
    const auto kept = UserChoice;
    std::string text;
    ProjectStatusText(status, text);
    UserChoice = kept;
    return text;
}

// A name of blanks alone counts as nobody hired, and the salary is then left out.
std::string TalentText(const ProjectRec& p, int role) {
    if (p.RoleTalentName[role].trimmed().empty()) return kNotPlaced + "Not Hired Yet";
    return p.RoleTalentName[role].str() + "  " + FormatMoney(p.RoleSalary[role]);
}

// Phases 1, 2 and 3 are pre-production, production and post-production. Years follow their months
// without a blank in the text here, as BlankLedNumber is relied on to supply it.
std::string PhaseText(const ProjectRec& p, int phase) {
    return Plain(p.PhaseMonths[phase]) + " " + "Months - From " + Month(p.PhaseStartMonth[phase]) +
           BlankLedNumber(p.PhaseStartYear[phase]) + " " + "to" + " " +
           Month(p.PhaseEndMonth[phase]) + BlankLedNumber(p.PhaseEndYear[phase]);
}

// Month 0 means that no date is set; week and year are not looked at then.
std::string ReleaseDate(const ProjectRec& p) {
    if (p.ReleaseMonth == 0) return "None";
    return "Week" + BlankLedNumber(p.ReleaseWeek) + " " + Month(p.ReleaseMonth) +
           BlankLedNumber(p.ReleaseYear);
}

}  // namespace

// The sign is written apart from the digits because a printf width counts it: -5 with two digits
// gives "-05" here, where a plain two-place format would give "-5". The width is a minimum, so 123
// with two digits stays "123".
std::string ZeroFilled(long long n, int digits) {
    char buf[32];
    if (n < 0)
        std::snprintf(buf, sizeof buf, "-%0*lld", digits, -n);
    else
        std::snprintf(buf, sizeof buf, "%0*lld", digits, n);
    return buf;
}

// Cuts a long label and pads a short one to kListingLabelWidth, so that values start in the same
// column on every row.
std::string ListingRow(const std::string& label, const std::string& value) {
    std::string row = label.substr(0, kListingLabelWidth);
    row.resize(kListingLabelWidth, ' ');
    return row + value;
}

std::string StudioButtonCaption(int studio) {
    return Players[studio].StudioName.trimmed() + " " + "(" + Plain(studio) + ")";
}

// Slot 3 holding project index 7 in record 23 reads "03| 07| 023|  " and then the title. A title
// of blanks alone shows as "Empty".
std::string ProjectSlotRow(int slot, const ProjectRec& project, int recNo) {
    const std::string title =
        project.Title.trimmed().empty() ? std::string("Empty") : project.Title.str();
    return ZeroFilled(slot, 2) + "| " + ZeroFilled(project.ProjectIdx, 2) + "| " +
           ZeroFilled(recNo, 3) + "| " + " " + title;
}

// Rows are shown in the order they are added. The values come from p, apart from the status line,
// whose converter also reads the game's own project buffers, so that row can depend on more than
// the record passed in.
std::vector<std::string> ProjectListingRows(const ProjectRec& p, int recNo) {
    std::vector<std::string> rows;
    auto row = [&rows](const std::string& label, const std::string& value) {
        rows.push_back(ListingRow(label, value));
    };
    auto blank = [&rows] { rows.push_back(kBlankRow); };
    auto rule = [&rows](const std::string& label) { rows.push_back(RuleRow(label)); };

    row("Title", p.Title.str());
    blank();
    row("File Version", Plain(p.FileVersion));
    blank();
    row("Project IDX", Plain(p.ProjectIdx));
    row("Actual Project IDX", Plain(recNo));
    // Index 0 marks a slot without a project. Its listing ends after six rows, before any field
    // that would need a converter.
    if (p.ProjectIdx == 0) return rows;

    blank();
    rule(std::string(31, '-'));
    row("Genre", SetterText(GenreText, p.Genre));
    row("Sub-Genre", TrimBlanks(SetterText(SubGenreText, p.SubGenre)));
    row("StoryType", TrimBlanks(SetterText(StoryTypeText, p.StoryType)));
    blank();

    rule("Source Fields --------------------");
    row("Source IDX", Plain(p.SourceIdx));
    row("Source Type", SetterText(SourceKindText, p.SourceKind));
    row("Source Cost", FormatMoney(p.SourceCost));
    row("Source Author Name", p.SourceAuthor.str());
    row("This is a Production Deal?", UpperCaseText(YesNoText(p.ProductionDeal)));
    blank();

    rule("Admin Fields --------------------");
    row("ScriptDone", YesNoText(p.ScriptDone));
    row("Greenlight", YesNoText(p.Greenlight));
    row("Status", StatusLine(p.Status));
    row("Cost-To-Date", FormatMoney(p.CostToDate));
    row("Buzz Factor", Plain(p.BuzzFactor));
    rule("");
    row("Ready For Production", YesNoText(p.ReadyForProduction));
    row("Ready For Release", YesNoText(p.ReadyForRelease));
    row("Has Nudity", YesNoText(p.HasNudity));
    blank();

    rule("Production Fields --------------------");
    row("Pre-Production Started", YesNoText(p.PreProductionStarted));
    row("Production Started", YesNoText(p.ProductionStarted));
    row("Post-Production Started", YesNoText(p.PostProductionStarted));
    rule("");
    if (p.ShootingTwoSequels == Flag::True) {
        rule("Shooting 2 Sequels");
        rule("1: " + p.SiblingTitles[1].trimmed());
        rule("2: " + p.SiblingTitles[2].trimmed());
    } else {
        rule("NOT Shooting 2 Sequels");
    }
    rule("");
    row("In Pre-Production", PhaseText(p, 1));
    row("In Production", PhaseText(p, 2));
    row("In Post-Production", PhaseText(p, 3));
    blank();
    row("Release Date:", ReleaseDate(p));
    blank();

    rule("Talent Fields --------------------");
    // Director and producer sit in the same role arrays as the cast, at 11 and 12. They are listed
    // without a look at RoleActive, which is tested for the cast alone.
    row("Director", TalentText(p, 11));
    row("Producer", TalentText(p, 12));
    for (int r = 1; r <= kCastRoles; ++r) {
        // An inactive role is labelled by its number, so its RoleKind is not converted. Its row
        // still appears, which keeps the number of cast rows the same for every project.
        if (p.RoleActive[r] == Flag::True)
            row(SetterText(RoleKindText, p.RoleKind[r]), TalentText(p, r));
        else
            row("Talent" + BlankLedNumber(r), kNotPlaced + "Not Active");
    }
    blank();

    rule("Writing Fields --------------------");
    // The three rows on work to be done appear while the mark is 0; any other value leaves just
    // the credit in this section.
    if (p.WritingDoneMark == 0) {
        row("Writing To Be Done", WritingToDoText(p.WritingToBeDone));
        row("Writing For",
            Plain(p.WritingMonthsDone) + " of " + Plain(p.WritingMonths) + " Months");
        row("Writing From", Month(p.WritingFromMonth) + BlankLedNumber(p.WritingFromYear) + " to " +
                                Month(p.WritingToMonth) + BlankLedNumber(p.WritingToYear));
    }
    blank();
    row("Writing Credit", p.WritingCredit.trimmed());
    blank();

    rule("Sequel Fields --------------------");
    row("sqAnchor", YesNoText(p.sqAnchor));
    row("sqIsSequel", YesNoText(p.sqIsSequel));
    row("sqOrigTitle", p.sqOrigTitle.str());
    row("sqOrigVDX", Plain(p.sqOrigVDX));
    row("sqIsSequelNum", Plain(p.sqIsSequelNum));
    row("sqSequelsMade", Plain(p.sqSequelsMade));
    blank();
    blank();

    rule(std::string(31, '-'));
    // These sentences are passed as labels, so a piece longer than kListingLabelWidth would lose
    // its end.
    row("The full project record has   ", "");
    row("about 256 fields, and then ", "");
    row("indexed out in comes in around", "");
    row("five thousand fields.", "");
    row("", "");
    row("But tell me if there's more", " ");
    row("information you want access to", "");
    row("here.", "");
    for (int k = 0; k < 6; ++k) blank();
    return rows;
}

// Returns false without touching buffer when the record number is out of range or the project file
// is closed. The open flag is tested first, so the file number is used only while the flag is set.
bool ReadInspectorProject(int recNo, ProjectRec& buffer) {
    if (recNo < 1 || recNo > kProjectSlotRecords) return false;
    if (!CurGame.ProjectFileOpen.isSet() || !IsFileOpen(CurGame.ProjectFileNo)) return false;
    GetRecord(CurGame.ProjectFileNo, recNo, buffer);
    return true;
}

void ProjectInspector::ChooseStudio(int studio) {
    // A number outside 1 to 10 leaves the earlier choice and its rows as they were. Past this
    // point the old rows and listing are dropped, so nothing of the previous studio stays on show.
    if (studio < 1 || studio > 10) return;
    DebugPlayer = studio;
    StorylineVisible = false;
    SlotRows.clear();
    Listing.clear();
    InfoTexts[0] = "Player Number" + BlankLedNumber(studio);
    InfoTexts[1] = Players[studio].StudioName.trimmed();
    const bool human = CurGame.HumanFlags[studio] == Flag::True;
    InfoTexts[2] = std::string("Human Player = ") + (human ? "True" : "False");
    HumanFlagColour = human ? RGB(255, 255, 0) : static_cast<Colour>(CurGame.TextColor.get());
    // With the project file closed (the game has ended) the slot list stays empty.
    if (!CurGame.ProjectFileOpen.isSet()) return;
    for (int k = 1; k <= kProjectSlots; ++k) {
        // Records count from 1 and each studio owns kProjectSlots of them in a row, so slot 2 of
        // studio 3 is record 2 * kProjectSlots + 2. The number is kept beside the row's text for
        // reading that record later.
        const int recNo = (studio - 1) * kProjectSlots + k;
        ReadInspectorProject(recNo, DebugProject);
        SlotRows.push_back({ProjectSlotRow(k, DebugProject, recNo), recNo});
    }
}

// The old listing is cleared before the read, so a record that cannot be read leaves an empty
// listing and not the previous project's.
void ProjectInspector::ReadProjectFile(int recNo) {
    DebugRecNo = recNo;
    Listing.clear();
    if (!ReadInspectorProject(recNo, DebugProject)) return;
    Listing = ProjectListingRows(DebugProject, recNo);
    if (DebugProject.ProjectIdx != 0) StorylineVisible = true;
}

// The present height alone tells which way to go, with no state kept. The limit of 2000 twips lies
// between 133 and 134 pixels: 133 * 15 = 1995 unfolds, 134 * 15 = 2010 folds to 50. An unfoldedPx
// below 134 would never fold again. The caption names what the next press does.
FoldStep NextFoldStep(int heightPx, int unfoldedPx) {
    constexpr int kTwipsPerPixel = 15;
    if (heightPx * kTwipsPerPixel >= 2000) return {50, "Show"};
    return {unfoldedPx, "Hide"};
}

}  // namespace velmora
