// The writer page: drawing, terms, clicks and the hire.
#include "projects/writer_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_texts.h"
#include "core/startup_files.h"
#include "events/news_project_writers.h"
#include "finance/ledger.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/random.h"
#include "ui/player_style.h"
#include "ui/project_list_state.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {

// Shows a project's story attributes in four columns, the current value followed by three sets of
// changes, and in hire mode prices the requested changes and starts the writing job.
// OpenHireWriterPage saves the sheet's items, readies the panel and chooser and calls
// DrawHireWriterPage, which rebuilds the open tab and works out the months and cost.
// HireWriterPageClick switches tabs, closes the page or calls Hire, which charges the cost left by
// the last drawing. ActionCode holds the mode throughout. Both ways out go through ClosePanel and
// BackToSheet, which restore what the opening saved.
std::int16_t WriterPageTab = 11;
// Worked out anew at every drawing. A value below 1 means that there is no job to offer, and the
// hire buttons then stay away.
std::int16_t WriterPageMonths = 0;
// The price shown at the last drawing, which is also the amount that Hire charges.
Money WriterPageCost;

namespace {

constexpr int kWriterPanel = 2;
constexpr int kWriters = 300;
constexpr int kPushButton = 23;
// Replaces the normal button picture on the tab that is open.
constexpr int kLitButton = 26;
constexpr int kRows = 31;
constexpr int kStoryTab = 11;
constexpr int kRatingsTab = 12;
constexpr int kFirstRow = 16;
constexpr int kPreviousWriterItem = 29;
constexpr int kHireItem = 31;
constexpr int kOwnIdea = 40;
constexpr int kChooserHeight = 22;  // a one-line chooser in its size-10 font
constexpr const Colour kYellow = RGB(255, 255, 0);

// The player's screen colours 1-5 in the record's order.
Colour Colour1() { return ItemTextColor(); }
Colour Colour2() { return AccentTextColor(); }
Colour Colour3() { return MainTextColor(); }
Colour Colour4() { return BrightTextColor(); }
Colour Colour5() { return DimTextColor(); }

int PageMode() {
    // The mode is read from the shared register each time and not copied at the opening, so
    // ActionCode must keep its value for as long as the page is up.
    return ActionCode;
}
bool HireMode() {
    return PageMode() == kWriterHireMode;
}
bool WritingMode() {
    return PageMode() == kWriterWritingMode;
}

bool IsSet(const Flag& f) {
    return f == Flag::True;
}

std::string Dict(int n) {
    return GetDictText(n);
}
std::string Marked(int n) {
    return GetDictText(n) + DictMark315;
}

// Minor changes: attributes 17, 18, 121 and the fourth and fifth of every role block.
bool MinorAttribute(int a) {
    // In the role blocks the last digit decides: 23 and 24 are minor for role 1, 113 and 114 for
    // role 10. Whatever is not minor counts as major in ComputeWriterTerms.
    if (a == 17 || a == 18 || a == 121) return true;
    if (a < 20 || a > 119) return false;
    const int k = a % 10;
    return k == 3 || k == 4;
}

// The tab (2-13 as its item) an attribute is shown on; 0 for none.
int TabItemOf(int a) {
    // Attributes 1-10 are on item 12 and the ratings group on item 13. Attribute 45 belongs to
    // role 3, which is item 4. Numbers such as 16 and 123 are on no tab and give 0, so MarkTabs
    // skips them.
    if (a >= 1 && a <= 10) return kStoryTab + 1;
    if ((a >= 11 && a <= 15) || a == 17 || a == 18 || a == 19 || a == 120 || a == 121 ||
        a == 122 || a == 124)
        return kRatingsTab + 1;
    if (a >= 20 && a <= 119) return a / 10;  // role r = a / 10 - 1 is on item r + 1
    return 0;
}

int MonthsForMajors(int majors) {
    // The months rise in steps and not per change: 3 majors take 5 months, 4 take 8, 7 take 12,
    // and anything above 25 takes 30.
    if (majors <= 0) return 0;
    if (majors <= 3) return 5;
    if (majors <= 6) return 8;
    if (majors <= 10) return 12;
    if (majors <= 15) return 15;
    if (majors <= 20) return 20;
    if (majors <= 25) return 24;
    return 30;
}

using Converter = void (*)(int, std::string&);

// Says where a value of 0 or less is left blank: nowhere, in the three change columns, or in the
// current value as well.
enum class Blank { None, Columns, All };

void NumberText(int code, std::string& text) {
    text = std::to_string(code);
}

// Role kinds, kind 8 naming the walk-on part.
void RoleKindRowText(int code, std::string& text) {
    if (code == 8)
        text = Dict(933);
    else
        RoleKindText(code, text);
}

struct Row {
    // The offset is added to the first attribute of the role block, so one table serves all the
    // role tabs.
    int offset;  // attribute (story tab) or offset in the role block
    int label;
    Converter convert;
    Blank blank;
};

const Row kStoryRows[] = {
    {1, 360, StoryTypeText, Blank::None},       {2, 59, GenreText, Blank::Columns},
    {3, 60, SubGenreText, Blank::Columns},      {4, 62, StoryEraText, Blank::None},
    {5, 68, CodeText30, Blank::None},           {6, 61, TargetAudienceText, Blank::All},
    {7, 125, TargetAudienceText, Blank::All},   {8, 935, StorySettingText, Blank::All},
    {9, 64, CodeText153, Blank::All},           {10, 65, SourceSettingText, Blank::All},
};

// The order here is the order on screen, starting at item 16; the offsets need not ascend.
const Row kRoleRows[] = {
    {0, 932, RoleKindRowText, Blank::None},   {2, 233, SourceTypeText, Blank::None},
    {3, 234, GenderText, Blank::None},        {4, 235, NumberText, Blank::All},
    {5, 238, VoiceOverGenreText, Blank::None}, {8, 236, RoleTypeText, Blank::All},
    {7, 280, RoleTraitText, Blank::None},     {9, 240, CodeText265, Blank::None},
    {6, 934, NumberText, Blank::All},
};

const int kRatingAttributes[] = {19, 11, 12, 13, 14, 15, 17, 18};
// Runs parallel to kRatingAttributes: FillRatingsTab takes the label at the same position, so both
// lists must change together.
const int kRatingLabels[] = {69, 71, 72, 73, 74, 936, 82, 83};

std::string Converted(Converter convert, int value, bool blankWhenZero) {
    // Negative values are blanked along with 0. Without the switch, 0 goes to the converter like
    // any other code.
    if (blankWhenZero && value <= 0) return {};
    std::string text;
    convert(value, text);
    return text;
}

// The fourth column: the changes asked for, or those being written.
int Column4(const ProjectRec& p, int a) {
    // Hire copies AttrDraft3 into AttrTarget, so while a job is under way the column shows what
    // was ordered.
    return WritingMode() ? p.AttrTarget[a] : p.AttrDraft3[a];
}

void FillRow(int item, int a, int label, Converter convert, Blank blank) {
    const ProjectRec& p = CurProject;
    ScreenItem& it = ScreenItems[item];
    it.Caption1 = Dict(label);
    const bool blankValue = blank == Blank::All;
    const bool blankOthers = blank != Blank::None;
    // For a setting code above 8, attributes 9 and 10 show one fixed text. The return leaves the
    // three change columns empty, as ResetItems made them.
    if ((a == 9 || a == 10) && p.Setting > 8) {
        it.ValueText = Dict(253);
        return;
    }
    it.ValueText = Converted(convert, p.AttrSource[a], blankValue);
    it.Caption2 = Converted(convert, p.AttrDraft1[a], blankOthers);
    it.Caption3 = Converted(convert, p.AttrDraft2[a], blankOthers);
    it.Caption4 = Converted(convert, Column4(p, a), blankOthers);
}

void FillStoryTab() {
    // Fills items 16-25 in the order of the table.
    int item = kFirstRow;
    for (const Row& r : kStoryRows) FillRow(item++, r.offset, r.label, r.convert, r.blank);
}

void FillRatingsTab() {
    const ProjectRec& p = CurProject;
    int item = kFirstRow;
    for (std::size_t i = 0; i < std::size(kRatingAttributes); ++i, ++item) {
        const int a = kRatingAttributes[i];
        ScreenItem& it = ScreenItems[item];
        it.Caption1 = Dict(kRatingLabels[i]);
        // The current rating is a rating picture too, just left of the value column where a
        // button would stand (one picture, no clicks), like the three columns after it.
        if (p.AttrSource[a] >= 1 && p.AttrSource[a] <= 5) {
            it.Sprite1Type = static_cast<std::int16_t>(p.AttrSource[a]);
            it.Sprite1Size = 12;
        }
        // A negative value must become 0 before the cast, since -1 as an unsigned byte would be
        // 255.
        it.Rating2 = static_cast<std::uint8_t>(std::max<int>(p.AttrDraft1[a], 0));
        it.Rating3 = static_cast<std::uint8_t>(std::max<int>(p.AttrDraft2[a], 0));
        it.Rating4 = static_cast<std::uint8_t>(std::max<int>(Column4(p, a), 0));
    }
    // The eight ratings take items 16-23, so these four text rows continue on items 24-27.
    FillRow(item++, 120, 379, NumberText, Blank::Columns);
    FillRow(item++, 121, 277, NumberText, Blank::Columns);
    FillRow(item++, 122, 276, SourceDetailText, Blank::Columns);
    FillRow(item++, 124, 937, CodeText651, Blank::All);
}

void FillRoleTab(int role) {
    int item = kFirstRow;
    // Role 1 starts at attribute 20 and role 10 at 110, which matches the division in TabItemOf.
    // Offset 9 of role 10 is 119, the last role attribute.
    const int base = 10 * role + 10;
    for (const Row& r : kRoleRows) FillRow(item++, base + r.offset, r.label, r.convert, r.blank);
}

void ResetItems() {
    // All items are cleared at each drawing because the tabs differ in length: 12 rows for the
    // ratings, 10 for the story and 9 for a role. Without it, rows of the tab shown before would
    // remain.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1 = "";
        it.Caption2 = "";
        it.Caption3 = "";
        it.Caption4 = "";
        it.ValueText = "";
        it.Caption1Colour = it.Caption2Colour = it.Caption3Colour = Colour3();
        it.Caption4Colour = Colour1();
        it.Caption1Align = 0;
        it.ValueAlign = 0;
        it.Caption2Align = it.Caption3Align = it.Caption4Align = 1;
        it.Sprite1Type = -1;
        it.Sprite1Size = 12;
        it.Rating2 = it.Rating3 = it.Rating4 = 0;
        it.HitLeft = it.HitRight = 0;
        it.ActionNo = 0;
        it.IsShown = -1;
    }
}

ScreenItem& Button(int item, const std::string& caption, int action) {
    ScreenItem& it = ScreenItems[item];
    it.Caption1 = caption;
    it.Sprite1Type = kPushButton;
    // For items 2-13 the action is the tab number, one less than the item. The click handler
    // copies it into WriterPageTab, and the drawing lights item tab + 1.
    it.ActionNo = static_cast<std::int16_t>(action);
    return it;
}

void Summary(int item, const std::string& label) {
    // Puts the label into the second caption of a button row; its figure goes into the third
    // caption, which FillTerms fills in hire mode. The colour set here is for that figure, with
    // the cost on item 9 standing out.
    ScreenItem& it = ScreenItems[item];
    it.Caption2 = label;
    it.Caption2Align = 0;
    it.Caption3Colour = item == 9 ? Colour2() : Colour1();
}

void FillFixedItems() {
    ScreenItem& close = Button(1, Dict(HireMode() ? 325 : 321), 0);
    close.Caption1Colour = Colour4();
    close.ValueText = Dict(945);
    close.ValueColour = Colour4();
    Summary(1, Marked(920));
    Button(2, Dict(269), 1);
    Button(3, Dict(921), 2);
    Summary(3, Marked(922));
    Button(4, Dict(271), 3);
    Summary(4, Marked(923));
    Button(5, Dict(272) + " 1", 4);
    Button(6, Dict(272) + " 2", 5);
    // Roles 6-10 use items 7-11 but are numbered 1-5 in their captions.
    for (int k = 1; k <= 5; ++k) Button(6 + k, Dict(682) + " " + std::to_string(k), 5 + k);
    Summary(7, Marked(924));
    Summary(8, Marked(925));
    Summary(9, Marked(513));
    Button(12, Dict(926), 11);
    Button(13, Dict(927), 12);

    const ProjectRec& p = CurProject;
    ScreenItem& head = ScreenItems[15];
    head.ValueText = Dict(928);
    head.ValueColour = Colour4();
    const bool script = p.ScriptDone.get() == -1;
    head.Caption2 = Dict(script ? 45 : 929);
    head.Caption2Colour = script ? Colour4() : Colour5();
    // The rewrite heading is used when there is no finished script or when WriterValue shows that
    // rewrites were already ordered. A finished script without rewrites gets the other heading in
    // a dimmer colour.
    const bool rewriteHead = p.WriterValue != 0 || !script;
    head.Caption3 = Dict(rewriteHead ? 931 : 930);
    head.Caption3Colour = rewriteHead ? Colour3() : Colour5();
    head.Caption4 = Dict(WritingMode() ? 1959 : 924);
    head.Caption4Colour = Colour4();
}

void MarkTabs() {
    const ProjectRec& p = CurProject;
    const int mode = PageMode();
    const int marker = mode == kWriterViewMode ? 938 : mode == kWriterWritingMode ? 939 : 942;
    // One qualifying attribute is enough to mark its tab, and further ones write the same text
    // again. The test follows the mode: an entry in AttrDraft2 when viewing, in AttrTarget while
    // writing, and otherwise a change flag of -1.
    for (int a = 1; a <= kStoryAttributes; ++a) {
        const int item = TabItemOf(a);
        if (item == 0) continue;
        bool qualifies;
        if (mode == kWriterViewMode)
            qualifies = p.AttrDraft2[a] > 0;
        else if (mode == kWriterWritingMode)
            qualifies = p.AttrTarget[a] > 0;
        else
            qualifies = p.AttrChangeA[a] == -1;
        if (qualifies) ScreenItems[item].ValueText = Dict(marker);
    }
}

bool Offered() {
    return WriterPageMonths >= 1;
}

void FillTerms(const WriterTerms& t) {
    const ProjectRec& p = CurProject;
    ScreenItems[1].Caption3 = std::to_string(t.total);
    ScreenItems[3].Caption3 = std::to_string(t.major);
    ScreenItems[4].Caption3 = std::to_string(t.minor);
    std::string kind = Dict(p.ScriptDone != 0 ? 670 : 45);
    // A finished script with minor changes and no major one gets a description of its own in place
    // of the general one.
    if (p.ScriptDone.get() == -1 && t.major == 0 && t.minor >= 1) kind = Dict(943);
    ScreenItems[7].Caption3 = kind;
    // Without an offer the row shows a fixed text instead of a count of months.
    ScreenItems[8].Caption3 =
        WriterPageMonths < 1 ? Dict(224) : std::to_string(WriterPageMonths) + " " + Dict(588);
    ScreenItems[9].Caption3 = FormatMoney(WriterPageCost);
}

// Items 28-31 and the chooser.
void FillBottom() {
    const ProjectRec& p = CurProject;
    // The chooser is a window control of its own and not a screen item, so it has to be hidden
    // explicitly in the other modes.
    if (!HireMode()) {
        Combo1.Visible = false;
        return;
    }
    // A job of no months would never end: no hire is offered then.
    const std::string previous = p.PrevWriterName.trimmed();
    if (!previous.empty() && Offered()) {
        ScreenItem& it = Button(kPreviousWriterItem, Dict(940), 0);
        it.ValueText = previous;
    }
    // With a writer attached, the hire button names that writer and the chooser is hidden, as
    // there is nobody to pick.
    const bool attached = p.WritingFlag == -1;
    if (Offered()) {
        ScreenItem& hire = Button(kHireItem, Dict(941), 0);
        if (attached) hire.ValueText = p.WritingCredit.trimmed();
    }
    Combo1.Visible = !attached;
}

void LayOutPage() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    L.ColumnCount = 1;
    L.ColRows[1] = kRows;
    L.ColLeft[1] = 5;
    L.ColTop[1] = 0;
    L.ColRight[1] = 1020;
    L.ColBottom[1] = 500;
    L.ColFramed[1] = 0;
    L.Cap1Left[1] = static_cast<std::int16_t>(5 + m);
    L.Cap1Right[1] = static_cast<std::int16_t>(160 + m);
    L.Sprite1X[1] = static_cast<std::int16_t>(160 + m);
    L.Sprite1End[1] = static_cast<std::int16_t>(160 + 2 * m);
    // From here on, two margins lie to the left: one before the caption and one for the button.
    // The value and the three change columns are each 200 wide with gaps of 5.
    L.ValueLeft[1] = static_cast<std::int16_t>(165 + 2 * m);
    L.ValueRight[1] = static_cast<std::int16_t>(365 + 2 * m);
    L.Cap2Left[1] = static_cast<std::int16_t>(370 + 2 * m);
    L.Cap2Right[1] = static_cast<std::int16_t>(570 + 2 * m);
    L.Cap3Left[1] = static_cast<std::int16_t>(575 + 2 * m);
    L.Cap3Right[1] = static_cast<std::int16_t>(775 + 2 * m);
    L.Cap4Left[1] = static_cast<std::int16_t>(780 + 2 * m);
    L.Cap4Right[1] = static_cast<std::int16_t>(980 + 2 * m);
}

void SetInputFlags(bool on) {
    CurGame.SchedulePageFlag = on;
    CurGame.MenuBarReady = on;
    CurGame.ListReady = on;
    CurGame.ScreenReady = on;
}

void ClosePanel() {
    HidePanel2();
    ActivePanel = 0;
    SetInputFlags(true);
}

void BackToSheet() {
    // The sheet's items must be back before the owner step draws the sheet from them. This pairs
    // with SaveScreenItems in OpenHireWriterPage.
    RestoreScreenItems();
    Run(Hooks.RefreshProjectList);
    RunOwnerStep(OwnerStep::DrawDevelopmentSheet);
}

void FillChooser() {
    // The names read below come from this file, so it is opened first if it is not open yet.
    if (CurGame.WriterFileOpen.get() == 0) OpenWriterNamesFile();
    Combo1.Items.clear();
    Combo1.ItemData.clear();
    Combo1.Sorted = false;
    // Each entry carries its writer number because unavailable writers leave gaps: if writer 3 is
    // taken, writer 4 stands at list position 2. The click handler reads that number and not the
    // position.
    for (int n = 1; n <= kWriters; ++n)
        if (WriterNames.Available[n].get() == -1)
            AddListItem(Combo1, WriterNames.Names[n].trimmed(), n);
    // Undoes the bold set by StyleWriterChooser, which therefore has to run before this function.
    Combo1.Font.bold = false;
    const int count = static_cast<int>(Combo1.Items.size());
    // With no writer available nothing is selected, and the click handler turns down an index of
    // -1. Otherwise a random entry is preselected; a single name gives index 0 whatever the draw.
    if (count == 0) {
        Combo1.ListIndex = -1;
    } else {
        const double r = NextRandom();
        Combo1.ListIndex = static_cast<int>(std::floor(r * (count - 1)));
    }
    PictureBox* panel = Panel(kWriterPanel);
    const int bottom = panel ? panel->Height() : 500;
    Combo1.Height = kChooserHeight;
    Combo1.Left = 200;
    Combo1.Width = 200;
    // Stands the chooser on the lower edge of the panel, which is why its height is set first.
    Combo1.Top = bottom - Combo1.Height;
    Combo1.Visible = true;
}

// Hires `writer`: the job starts, is charged and reported, and the sheet comes back.
void Hire(const std::string& writer) {
    // Gives input back and hides the panel before the project is changed; the sheet itself is
    // redrawn at the very end.
    ClosePanel();
    ProjectRec& p = CurProject;
    // Fixes the order for this job: AttrTarget keeps the requested changes as they were at the
    // hire.
    for (int a = 1; a <= kStoryAttributes; ++a) p.AttrTarget[a] = p.AttrDraft3[a];
    // A first script gives the writer the credit. A rewrite leaves the credit alone and raises
    // WriterValue by one instead.
    if (p.ScriptDone == 0) {
        p.WritingToBeDone = 1;
        p.WritingCredit = writer;
    } else {
        p.WritingToBeDone = 2;
        p.WriterValue = static_cast<std::int16_t>(p.WriterValue + 1);
    }
    p.WriterMonthlyFee = WriterPageCost;
    p.WritingMonthsDone = 0;
    p.WritingMonths = WriterPageMonths;
    p.WritingFromMonth = CurGame.GameMonth[1];
    p.WritingFromYear = CurGame.GameYear;
    // The sum can run past December: month 11 and a job of 5 months give 16, which has to be
    // turned into a month of the following year. The end year is a copy for that reason, so the
    // game's own year is not touched.
    std::int16_t endMonth = static_cast<std::int16_t>(p.WritingFromMonth + WriterPageMonths);
    std::int16_t endYear = CurGame.GameYear;
    NormaliseMonthYear(endMonth, endYear);
    p.WritingToMonth = endMonth;
    p.WritingToYear = endYear;
    // Adds to the total of all writing jobs on the project, while WriterMonthlyFee holds just this
    // one.
    p.WritingCost += p.WriterMonthlyFee;
    p.WriterHireMark = 1;
    p.WriterName = writer;
    p.Status = 20;
    // The record is stored once all the job's fields are set and before the ledger and the news
    // are told.
    WriteProjectRec(p.ProjectIdx);
    DevSheetChanged = 0;
    Money fee = WriterPageCost;
    PostLedgerEntry(Ledger::WriterFee, fee);
    WriteNewsWriterReplaced(writer);
    BackToSheet();
}

}  // namespace

WriterTerms ComputeWriterTerms() {
    const ProjectRec& p = CurProject;
    WriterTerms t;
    for (int a = 1; a <= kStoryAttributes; ++a) {
        // Only attributes flagged with -1 count, and each goes into the total and into exactly one
        // of the two classes.
        if (p.AttrChangeA[a] != -1) continue;
        ++t.total;
        if (MinorAttribute(a))
            ++t.minor;
        else
            ++t.major;
    }
    // The parts add up: 7 majors give 12 months, 3 minors add 2 and a missing script adds 4, so 18
    // in all. No changes to a finished script give 0 and so no offer.
    int months = MonthsForMajors(t.major);
    if (t.minor >= 1) months += t.minor <= 5 ? 2 : 4;
    if (p.ScriptDone == 0) months += 4;
    // For a first script of this source kind, the four story levels replace the months counted
    // above. Levels of 3 each give 12 - 3 = 9 months, a sum of 18 or more gives 15, and a sum of 3
    // or less leaves no offer.
    if (p.ScriptDone == 0 && p.SourceKind == kOwnIdea) {
        const int sum = p.StoryLevels[3] + p.StoryLevels[4] + p.StoryLevels[5] + p.StoryLevels[6];
        months = std::min(sum - 3, 15);
    }
    t.months = months;
    // An attached writer costs nothing here; the months still apply.
    t.cost = p.WritingFlag == -1 ? Money() : CurGame.WriterPageAmount * static_cast<double>(months);
    return t;
}

void SetProjectWriterName(int n) {
    // A number outside the list leaves the credit as it is.
    if (n < 1 || n > kWriters) return;
    CurProject.WritingCredit = WriterNames.Names[n].trimmed();
}

void PrepareWriterPanel() {
    ActivePanel = kWriterPanel;
    PictureBox* panel = Panel(kWriterPanel);
    PictureBox* sheet = Panel(0);
    if (!panel) return;
    panel->SetAutoSize(false);
    // The page takes over the sheet's background picture and, below, its height, so the panel
    // covers the sheet exactly from the top.
    if (sheet) panel->SetPicture(sheet->GetPicture());
    panel->Move(0, 0, ScrWidth, sheet ? sheet->Height() : 500);
    panel->SetAutoRedraw(true);
    const PlayerRec& player = CurrentPlayerRec();
    FontSpec font;
    font.name = MainFontName;
    font.size = player.StyleFontSize;
    font.bold = IsSet(player.StyleBold);
    font.italic = IsSet(player.StyleItalic);
    panel->SetFont(font);
    panel->SetForeColor(kYellow);
    mbTitleBar.Visible = false;
    panel->SetVisible(true);
}

void StyleWriterChooser() {
    FontSpec font;
    font.name = MainFontName;
    font.size = 10;
    font.bold = true;
    Combo1.Font = font;
    Combo1.ForeColor = kYellow;
    Combo1.BackColor = RGB(0, 0, 0);
}

void OpenHireWriterPage() {
    PrepareWriterPanel();
    // Save comes before reset, since the sheet's items would otherwise be lost; BackToSheet brings
    // them back.
    SaveScreenItems();
    ResetScreenItems();
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItems[k].Caption1Colour = Colour3();
        ScreenItems[k].ValueColour = Colour3();
    }
    // Input to the screen behind stays off until ClosePanel turns it on again.
    SetInputFlags(false);
    if (HireMode()) {
        StyleWriterChooser();
        FillChooser();
    } else {
        Combo1.Visible = false;
    }
    LayOutPage();
    WriterPageTab = kStoryTab;
    DrawHireWriterPage();
}

void DrawHireWriterPage() {
    ResetItems();
    FillFixedItems();
    const int tab = WriterPageTab;
    // Tabs 1 up to kCastRoles are the roles, and their number is passed on unchanged as the role.
    if (tab == kStoryTab)
        FillStoryTab();
    else if (tab == kRatingsTab)
        FillRatingsTab();
    else if (tab >= 1 && tab <= kCastRoles)
        FillRoleTab(tab);
    MarkTabs();

    // The terms are stored before FillBottom runs because Offered reads WriterPageMonths to decide
    // on the hire buttons.
    const WriterTerms terms = ComputeWriterTerms();
    WriterPageMonths = static_cast<std::int16_t>(terms.months);
    WriterPageCost = terms.cost;
    if (HireMode()) FillTerms(terms);
    FillBottom();
    // Comes after FillFixedItems, which gives every tab the normal button picture.
    if (tab >= 1 && tab <= kRatingsTab) ScreenItems[tab + 1].Sprite1Type = kLitButton;

    ScreenLayoutRec& L = ScreenLayout;
    const int h = LineHeight / 2;
    for (int line = 1; line <= 2; ++line) {
        L.LineX1[line] = 50;
        L.LineX2[line] = static_cast<std::int16_t>(ScrWidth - 50);
        // The lines stand half a line above 14 and 28 line heights: with a height of 16 that is
        // 216 and 440. This sets the tabs, the table and the hire buttons apart.
        L.LineY1[line] = L.LineY2[line] = static_cast<std::int16_t>(14 * line * LineHeight - h);
    }

    DrawScreenItems();
    UserChoice = 0;
    WorkText = "Hire A Writer";
    if (PictureBox* panel = Panel(kWriterPanel)) {
        panel->ZOrder();
        panel->SetVisible(true);
        panel->Refresh();
    }
}

void HireWriterPageClick() {
    const int item = CurItem;
    if (item == 1) {
        // Leaving the page drops the prepared fee and job kind, except in writing mode, where they
        // belong to a job that is under way.
        if (!WritingMode()) {
            CurProject.WriterMonthlyFee = Money();
            CurProject.WritingToBeDone = 0;
        }
        ClosePanel();
        BackToSheet();
        return;
    }
    if (item >= 2 && item <= 13) {
        WriterPageTab = ScreenItems[item].ActionNo;
        DrawHireWriterPage();
        return;
    }
    // Everything below starts a job, so it needs hire mode and terms of at least one month from
    // the last drawing.
    if (!HireMode() || !Offered()) return;
    ProjectRec& p = CurProject;
    if (item == kPreviousWriterItem) {
        const std::string previous = p.PrevWriterName.trimmed();
        if (previous.empty()) return;
        // The previous writer is not marked busy; a number left from an earlier job would
        // free a writer another project may hold when this job ends.
        p.WritingValue2 = 0;
        Hire(previous);
    } else if (item == kHireItem) {
        // An attached writer is hired by the credited name. As with the previous writer, the
        // number is set to 0 because nobody was taken from the list.
        if (p.WritingFlag != 0) {
            p.WritingValue2 = 0;
            Hire(p.WritingCredit.trimmed());
            return;
        }
        if (Combo1.ListIndex < 0 || Combo1.ListIndex >= static_cast<int>(Combo1.Items.size()))
            return;
        const int n = static_cast<int>(ListItemData(Combo1, Combo1.ListIndex));
        if (n < 1 || n > kWriters) return;
        // Marks the writer as taken, so FillChooser leaves the name out from now on. The number is
        // kept in the project because it identifies whom to free when the job ends.
        WriterNames.Available[n] = false;
        p.WritingValue2 = static_cast<std::int16_t>(n);
        Hire(WriterNames.Names[n].trimmed());
    }
}

void InstallWriterPageHooks() {
    // Starts from a clean page state before the handlers can be reached through the hooks.
    ResetWriterPageState();
    Hooks.OpenHireWriterPage = OpenHireWriterPage;
    Hooks.HireWriterPageClick = HireWriterPageClick;
}

void ResetWriterPageState() {
    WriterPageTab = kStoryTab;
    WriterPageMonths = 0;
    WriterPageCost = Money();
}

}  // namespace velmora
