// The talent database editor's screen: three columns of items (the database and its
// commands, the current record, the band counts), the description block, the picture and
// the record-number line.
#include "editors/talent_db_screen.h"

#include <cmath>
#include <cstdio>

#include "base/text_utils.h"
#include "casting/talent_picture.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "editors/talent_db_files.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "platform/paths.h"
#include "ui/panel_styles.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {

namespace {

// Button kinds of the items.
constexpr std::int16_t kNoButton = -1;
// These numbers go into Sprite1Type, the field in which Stars puts its value bracket, so an item
// shows either a button or stars.
constexpr std::int16_t kSwitch = 20;
constexpr std::int16_t kAmountArrows = 22;
constexpr std::int16_t kAction = 23;
constexpr int kAuthorItem = 12;  // the database's author, above a blank row

int Round(double v) {
    return static_cast<int>(std::nearbyint(v));  // halves to the even neighbour
}

ScreenItem& Item(int k) {
    return ScreenItems[k];
}

// Sets the caption, value and button and leaves the other fields as ShowTalentDBRecord prepared
// them. Returning the item lets Help and Amount be laid over the same row.
ScreenItem& Row(int k, const std::string& caption, const std::string& value = {},
                std::int16_t button = kNoButton) {
    ScreenItem& it = Item(k);
    it.Caption1 = caption;
    it.ValueText = value;
    it.Sprite1Type = button;
    return it;
}

// Without `white` the heading keeps the yellow that ShowTalentDBRecord gave the items beforehand.
ScreenItem& Heading(int k, const std::string& caption, bool white) {
    ScreenItem& it = Row(k, caption);
    it.Heading = -1;
    if (white) it.Caption1Colour = CurGame.ItemColorWhite;
    return it;
}

// Hides the item but uses up its number, so the items after it keep the fixed numbers the other
// functions rely on.
void Spacer(int k) {
    Item(k).Caption1 = "";
    Item(k).IsShown = 0;
}

void Help(ScreenItem& it, int record) {
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(record);
}

// Replaces the button set by Row, so Row has to run first. `code` ties the item to the amount's
// start value; a `bigStep` of 0 goes with the amounts that have a single step size.
void Amount(ScreenItem& it, int code, long long lower, long long upper, long long step,
            long long bigStep = 0, int bigAfter = 0) {
    it.Sprite1Type = kAmountArrows;
    it.IsAmount = -1;
    it.AmountSource = static_cast<std::int16_t>(code);
    it.MinAmount = Money(lower);
    it.MaxAmount = Money(upper);
    it.AmountStep = Money(step);
    it.AmountBigStep = Money(bigStep);
    it.BigStepTicks = bigAfter;
}

void Stars(int k, const std::string& caption, int value) {
    ScreenItem& it = Row(k, caption);
    // Set after Row, which would put kNoButton back into the field.
    it.Sprite1Type = static_cast<std::int16_t>(GetValueBracket(value));
}

std::string Yes(int flag) {
    return YesNoText(flag);
}

std::string Text(int n) {
    return GetDictText(n);
}

// Column 1: the database and its commands.
void FillDatabaseColumn(bool open) {
    // Runs with and without an open database. When none is open, ShowTalentDBRecord afterwards
    // hides items 2-29, which leaves items 1 and 31 on the screen.
    Row(1, Text(1176), "", kAction);
    Heading(2, TrimBlanks(TalentDBFileName), true);
    Spacer(3);
    Heading(4, Text(1915), true);
    static constexpr int kCategoryTexts[] = {913, 914, 861, 862};
    // The test of `open` also guards the index: kind 0 would read element -1. Kind 3 reads element
    // 2, text 861.
    Heading(5, open ? Text(kCategoryTexts[TalentDBKind - 1]) : std::string(), false);
    Spacer(6);
    Row(7, Text(1916), "", open ? kAction : kNoButton);
    Spacer(8);
    ScreenItem& save = Row(9, Text(1917), "", open ? kAction : kNoButton);
    if (open) Help(save, 86);
    Spacer(10);
    Heading(11, Text(1918), true);
    Heading(kAuthorItem, TalentDBAuthor, false);
    Spacer(13);
    Heading(14, Text(1919), true);
    std::string folder;
    if (open) folder = CurGame.TalentPicFolder[TalentDBKind].trimmed().substr(0, 50);
    Row(15, folder, "", open ? kAction : kNoButton);
    for (int k = 16; k <= 28; ++k) Spacer(k);
    Help(Row(29, Text(1920), "", kAction), 90);
    Spacer(30);
    Row(31, Text(open ? 1921 : 1133), "", kAction);
}

// Column 2, items 32-39 and 61-62: the record's identity.
void FillRecordColumn() {
    TalentRec& t = CurTalent;
    const int kind = TalentDBKind;
    // Kinds 1 and 2 are the acting categories. They show the gender without a switch, have an age
    // range of 5-70 instead of 17-85, and alone fill items 61 and 62.
    const bool acting = kind == 1 || kind == 2;
    ScreenItem& defined = Row(32, Text(1842), Yes(t.PlayerDefined), kSwitch);
    Help(defined, 357);
    if (t.PlayerDefined.get() == -1)
        defined.Caption1Colour = defined.ValueColour = CurGame.ItemColorWhite;
    Row(33, Text(434), t.FirstName.trimmed(), kAction);
    Row(34, Text(435), t.MiddleName.trimmed(), kAction);
    Row(35, Text(436), t.LastName.trimmed(), kAction);
    std::string gender;
    GenderText(t.Gender, gender);
    Row(36, Text(234), gender, acting ? kNoButton : kSwitch);
    Amount(Row(37, Text(235), std::to_string(int(t.Age))), 49, acting ? 5 : 17, acting ? 70 : 85,
           1);
    // Text 167 of the dictionary already names a genre; the caption is the editor's own.
    Row(38, "Biography", "", kAction);
    Help(Row(39, Text(1922), t.PicFile.trimmed(), kAction), 88);
    if (acting) {
        Row(61, Text(1590), Yes(t.DoesNudity), kSwitch);
        Row(62, Text(1591), Yes(t.TakesSmallRoles), kSwitch);
    } else {
        Spacer(61);
        Spacer(62);
    }
}

// Items 40-51 of every category: the money terms, the agent, final cut and the talent rating.
// Codes: salary, points, per diem amount codes; the salary step; the points ceiling; the per
// diem floor; the prefix of the money rows.
void AddTermItems(std::int16_t& itemNo, int salaryCode, int pointsCode, int perDiemCode,
                  long long salaryStep, long long pointsMax, long long perDiemMin,
                  const std::string& prefix, const std::string& pointsSuffix) {
    // Fills the same item numbers for the four categories, so a click handler can go by number;
    // the differences come in as parameters. TalentDBOwnSalary, TalentDBOwnPoints and
    // TalentDBOwnPayOrPlay pick the fields that belong to the kind.
    TalentRec& t = CurTalent;
    const int kind = TalentDBKind;
    ScreenItem& salary = Row(40, Text(1580), FormatMoney(TalentDBOwnSalary(t, kind)));
    // From 50,000 to 100,000,000. The normal step is 50,000 for actors and 10,000 for producers
    // and directors; the larger step of 100,000 goes with a tick count of 25.
    Amount(salary, salaryCode, 50000, 100000000, salaryStep, 100000, 25);
    salary.AmountPrefix = prefix;
    if (kind == 1 || kind == 2) Help(salary, 87);
    char points[8];
    std::snprintf(points, sizeof points, "%d", int(TalentDBOwnPoints(t, kind)));
    ScreenItem& pts = Row(41, Text(1900), std::string(points) + PctMark);
    Amount(pts, pointsCode, 0, pointsMax, 1);
    pts.AmountSuffix = pointsSuffix;
    ScreenItem& perDiem =
        Row(42, Text(1901), FormatMoney(t.PerDiemMonthly) + " \\ " + Text(589));
    Amount(perDiem, perDiemCode, perDiemMin, 10000000, 1000, 10000, 25);
    perDiem.AmountPrefix = prefix;
    Row(43, Text(1902), Yes(TalentDBOwnPayOrPlay(t, kind)), kSwitch);
    Stars(44, Text(1905), t.AgentRating);
    Spacer(45);
    Spacer(46);
    // A nonzero final cut value is turned into -1 before it becomes text, so the row depends on
    // zero or not zero alone.
    Row(47, Text(1260), Yes(t.FinalCutFlag != 0 ? -1 : 0), kSwitch);
    // Item 49 is blanked here, yet ShowTalentDBRecord may fill it with the player-defined notice,
    // which therefore has to come later.
    for (int k = 48; k <= 50; ++k) Spacer(k);
    Stars(51, Text(237), t.TalentRating);
    itemNo = 51;
}

// Pairs caption i with value i in items 52-60, so a caller's two arrays must be in the same order.
void AddRatingItems(std::int16_t& itemNo, const int (&captions)[9], const int (&values)[9]) {
    for (int i = 0; i < 9; ++i) Stars(52 + i, Text(captions[i]), values[i]);
    itemNo = 60;
}

}  // namespace

void AddActorDBItems(std::int16_t& itemNo) {
    AddTermItems(itemNo, 38, 37, 36, 50000, 100, 0, DictMark461, PctMark);
    const TalentRec& t = CurTalent;
    static constexpr int kCaptions[9] = {1581, 1582, 1583, 1585, 1586, 1587, 1588, 1584, 1589};
    // Follows the order of kCaptions, which is not ascending: text 1584 stands eighth, beside
    // HumilityRating. Moving an entry in one array means moving it in the other.
    const int values[9] = {t.ActionRating,        t.ComedyRating,    t.DramaRating,
                           t.SexAppealRating,     t.ScreenPresenceRating, t.WorkEthicRating,
                           t.ComposureRating,     t.HumilityRating,  t.TakesDirectionRating};
    AddRatingItems(itemNo, kCaptions, values);
}

namespace {

constexpr int kLeaderCaptions[9] = {1581, 1582, 1583, 1909, 1910, 1911, 1912, 1913, 1914};

}  // namespace

void AddProducerDBItems(std::int16_t& itemNo) {
    // Salary, points and per diem use codes 54, 53 and 52. Directors use 50 and 51 for the first
    // two and share 52, since both kinds edit the same PerDiemMonthly.
    AddTermItems(itemNo, 54, 53, 52, 10000, 25, 1000, "$", "%");
    int values[9];
    // The attribute arrays count from 1 and `values` from 0, so attribute 1 goes to item 52 and
    // attribute 9 to item 60.
    for (int i = 0; i < 9; ++i) values[i] = CurTalent.ProducerAttrs[i + 1];
    AddRatingItems(itemNo, kLeaderCaptions, values);
}

void AddDirectorDBItems(std::int16_t& itemNo) {
    AddTermItems(itemNo, 50, 51, 52, 10000, 25, 1000, "$", "%");
    int values[9];
    for (int i = 0; i < 9; ++i) values[i] = CurTalent.DirectorAttrs[i + 1];
    AddRatingItems(itemNo, kLeaderCaptions, values);
}

namespace {

// Column 3: the records in each age band and salary band.
void FillCountsColumn() {
    // Shows the counts of the last TallyTalentDBBands and counts nothing itself, so a changed age
    // or salary appears here after the next tally.
    Heading(63, Text(1923), true);
    Row(64, Text(1924), std::to_string(TalentDBAgeCounts[1]));
    static constexpr const char* kAges[] = {"11 - 14", "15 - 25", "26 - 35", "36 - 45",
                                            "46 - 55", "56 - 65", "66 - 75", "76 +"};
    // Band b goes to item 63 + b, so band 2 is item 65 and band 9 item 72. The captions repeat the
    // limits in TalentDBAgeBand and must change together with them.
    for (int b = 2; b <= 9; ++b) Row(63 + b, kAges[b - 2], std::to_string(TalentDBAgeCounts[b]));
    Spacer(73);
    Heading(74, Text(1925), true);
    static constexpr const char* kSalaries[] = {
        "$100,000",  "$100,001 - $249,999", "$250,000 - $499,999", "$500,000 - $999,999",
        "$1,000,000 - $2,999,999",  "$3,000,000 - $4,999,999",  "$5,000,000 - $9,999,999",
        "$10,000,000 - $14,999,999", "$15,000,000 - $19,999,999", "$20,000,000 +"};
    // Band b goes to item 74 + b: band 3, $250,000 - $499,999, is item 77. These captions must
    // agree with kLimits in TalentDBSalaryBand.
    for (int b = 1; b <= 10; ++b)
        Row(74 + b, kSalaries[b - 1], std::to_string(TalentDBSalaryCounts[b]));
    Spacer(85);
}

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    const PictureBox* panel = Panel(ActivePanel);
    const PictureBox* main = Panel(0);
    // Either panel may be absent; the screen height then stands in for the panel's.
    const int panelHeight = panel ? panel->Height() : ScrHeight;
    const int mainHeight = main ? main->Height() : ScrHeight;
    L.ColumnCount = 3;
    // The rows split the items by number: 1-31, 32-62 and 63-85. Adding an item to a column moves
    // the first item of the columns after it.
    const int rows[] = {31, 31, 23};
    // Widths on a screen 1024 wide, scaled to ScrWidth. At 1024 the columns run from 5 to 215, 220
    // to 640 and 645 to 1015, since each starts 5 past the right edge of the one before.
    const double rights[] = {210, 420, 370};
    const double captions[] = {140, 200, 250};
    int left = 5;
    for (int c = 1; c <= 3; ++c) {
        L.ColRows[c] = static_cast<std::int16_t>(rows[c - 1]);
        L.ColLeft[c] = static_cast<std::int16_t>(left);
        L.ColTop[c] = static_cast<std::int16_t>(c == 3 ? 9 * LineHeight : 0);
        L.ColRight[c] = static_cast<std::int16_t>(Round(left + w * rights[c - 1] / 1024));
        L.ColBottom[c] = static_cast<std::int16_t>(c == 3 ? mainHeight - 5 : panelHeight - 2);
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = static_cast<std::int16_t>(left + m);
        L.Cap1Left[c] = L.HelpRight[c];
        L.Cap1Right[c] =
            static_cast<std::int16_t>(Round(L.Cap1Left[c] + w * captions[c - 1] / 1024));
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + m);
        L.ValueLeft[c] = L.Sprite1End[c];
        // Column 1 sets no right edge for values, as none of its rows carries a value text.
        if (c == 2)
            L.ValueRight[c] = static_cast<std::int16_t>(Round(L.ValueLeft[c] + w * 180 / 1024));
        if (c == 3)
            L.ValueRight[c] = static_cast<std::int16_t>(Round(L.ValueLeft[c] + w * 80 / 1024));
        left = L.ColRight[c] + 5;
    }
    L.BlockLeft = static_cast<std::int16_t>(Round(w * 600 / 1024));
    L.BlockTop = LineHeight;
    L.BlockRight = static_cast<std::int16_t>(ScrWidth - 10);
    L.BlockBottom = static_cast<std::int16_t>(7 * LineHeight);
    L.BlockFormat = 16;
}

// The notice of a talent added beyond the shipped 500, and the record-number line.
void PrintRecordLines() {
    PictureBox* main = Panel(0);
    if (!main) return;
    const double w = ScrWidth;
    const double h = main->Height();
    if (CurTalent.DbValue > 500) {
        // Positions on a grid of 1024 by 500, scaled to the screen width and the panel height: y
        // 305 on a panel 768 high is 468.48, rounded to 468.
        const struct {
            int text;
            double x, y;
        } lines[] = {{1926, 600, 305}, {1927, 600, 320}, {1928, 602, 340}};
        for (const auto& l : lines) {
            main->SetCurrentX(Round(w * l.x / 1024));
            main->SetCurrentY(Round(h * l.y / 500));
            main->Print(Text(l.text));
        }
    }
    main->SetAutoRedraw(true);
    char line[32];
    std::snprintf(line, sizeof line, "Record Number %d", ListCode);
    main->SetCurrentX(Round(w * 602 / 1024));
    main->SetCurrentY(Round(h * 355 / 500));
    main->Print(line);
}

}  // namespace

void SetUpTalentDBList() {
    SrcList.Font.name = TrimBlanks(MainFontName);
    SrcList.Font.size = 10;
    SrcList.Font.bold = false;
    SrcList.BackColor = CurGame.EditorListBackColor;
    SrcList.ForeColor = CurGame.EditorListForeColor;
    SrcList.Sorted = false;  // the rows stay in record order
    // Stays hidden until LoadTalentDBList has filled it.
    SrcList.Visible = false;
    SrcList.Enabled = true;
    SrcList.Left = 10;
    // The top scales with the screen height, but the width and height below are fixed: at 768 the
    // list runs from 513 to 711.
    SrcList.Top = Round(ScrHeight * 513.0 / 768);
    // Wide enough for the default names with their record numbers ("Gwenelle Presstone
    // (#0512)"); a longer name ends with the cut mark.
    SrcList.Width = 240;
    SrcList.Height = 198;
}

void OpenTalentDBEditor() {
    if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(false);
    CurGame.ScreenReady = 0;
    CurGame.MenuBarReady = 0;
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
    const std::string picture = DataPath + "\\MstPics\\DefaultD.jpg";
    if (PictureBox* main = Panel(0)) main->LoadPicture(picture);
    StretchPictureToPanel(picture, 0);
    // An empty record, kind 0 and no file name make ShowTalentDBRecord draw the screen without a
    // database. The file number and ListCode are not touched here.
    CurTalent = TalentRec();
    TalentDBKind = 0;
    TalentDBFileName.clear();
    SetUpTalentDBList();
    CurScreen = 103;
    ShowTalentDBRecord();
}

void ShowTalentDBRecord() {
    // CurTalentId holds the record number while the screen and picture are drawn and gets its old
    // value back on the last line. A return added in between would leave the wrong id behind.
    const int keptId = CurTalentId;
    CurTalentId = ListCode;
    ResetScreenItems();
    // Gives the items their defaults right after the reset. It must come before the columns are
    // filled, or it would show the spacers again and turn white captions yellow.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = Item(k);
        it.Inactive = 0;
        it.IsShown = -1;
        it.Caption1Colour = it.ValueColour = it.Caption2Colour = CurGame.ItemColorYellow;
        it.Caption2Align = 1;
    }
    const bool open = TalentDBKind >= 1 && TalentDBKind <= 4;
    FillDatabaseColumn(open);
    if (open) {
        FillRecordColumn();
        // Item 39 is the last one before the terms; the function called below moves the number on
        // to 60.
        std::int16_t itemNo = 39;
        if (TalentDBKind <= 2)
            AddActorDBItems(itemNo);
        else if (TalentDBKind == 3)
            AddProducerDBItems(itemNo);
        else
            AddDirectorDBItems(itemNo);
        FillCountsColumn();
    }
    LayOut();
    // Reuses item 49 after AddTermItems has made it a spacer, so it has to be shown again
    // explicitly.
    if (CurTalent.PlayerDefined.get() == -1 && open) {
        ScreenItem& notice = Heading(49, "This Is A Player-Defined Record", true);
        notice.IsShown = -1;
    }
    // A long author runs on into the blank row under it rather than losing both its ends.
    RunHeadingIntoRowBelow(kAuthorItem, 1);
    if (open) {
        ScreenLayout.BlockText = TalentDBDescription;
    } else {
        // Item 1, which opens the column, and item 31 stay; item 30 is already a hidden spacer.
        for (int k = 2; k <= 29; ++k) Item(k).IsShown = 0;
        for (int k = 32; k <= kScreenItemCount; ++k) Item(k).IsShown = 0;
    }
    // The steps above fill in items and layout, so a change to either belongs before this call.
    // The picture and the record lines go straight onto the panel and follow it.
    DrawScreenItems();
    if (open) {
        ProjectPanelUp = -1;
        LoadTalentPicture();
        PrintRecordLines();
    } else {
        ProjectPanelUp = 0;
    }
    CurTalentId = keptId;
}

}  // namespace velmora
