// The production budget sheet's drawing: its 93 items in three columns, the typed amount lines,
// the animated film's lines and the locks of each screen it is shown on.
#include "projects/production_sheet.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/code_table.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "projects/project_budget.h"
#include "projects/project_costs.h"
#include "projects/project_defaults.h"
#include "projects/project_page_colours.h"
#include "projects/project_schedule.h"
#include "projects/sheet_locks.h"
#include "release/marketing_costs.h"
#include "release/marketing_screen.h"
#include "release/release_calendar.h"
#include "release/release_rules.h"
#include "setup/calendar_tables.h"
#include "ui/project_list_state.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/text_fit.h"

namespace velmora {

namespace {

// Builds the production budget sheet as a list of numbered screen items taken from CurProject,
// then draws it. A drawing first brings the project's figures up to date unless they are settled,
// then fixes the column layout, fills the three columns and runs a series of passes over the
// finished items: typed amounts, readiness, animation texts and screen locks. The passes share the
// global ScreenItems and ScreenLayout and overwrite each other's fields, so their order decides
// what the player sees and can press. Items 1-31, 32-62 and 63-93 are the three columns, and blank
// rows use up a number too.
constexpr int kRows = 31;
constexpr int kMaxSets = 5;
// Stored in SheetLevelsB for a set that has no stage. It differs from 0, which StageText shows as
// an empty value.
constexpr int kNoStage = 31;
constexpr int kCustomLocation = 41;
constexpr int kHomeLocation = 11;
// Stages are refused from this class up. The click code has its own constant with the same value,
// and the two must stay equal, or stages would be given back at one class and locked at another.
constexpr int kFirstStagelessClass = 19;

// Button pictures.
constexpr int kChooserButton = 18;
constexpr int kSwitchButton = 20;
constexpr int kAmountButtons = 22;
constexpr int kStateButton = 23;
// Goes into Sprite1Size, not Sprite1Type: the picture stays and its look changes to locked. Button
// puts 0 there again, so a lock has to come after the last Button call for an item.
constexpr int kLockedLook = 12;

// Upper end of the typed amount fields. StoreProductionSheetAmount clamps to the same figure when
// it stores.
const Money kAmountLimit(1000000000);

// Separator colours (the sixteen-colour palette's bright green, white and red).
constexpr Colour kLineGreen = RGB(0, 255, 0);
constexpr Colour kLineWhite = RGB(255, 255, 255);
constexpr Colour kLineRed = RGB(255, 0, 0);

ScreenItem& It(int k) {
    return ScreenItems[k];
}

std::string Dict(int n) {
    return GetDictText(n);
}

std::string Upper(int n) {
    return UpperCaseText(Dict(n));
}

void Help(ScreenItem& it, int help) {
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(help);
}

void NoHelp(ScreenItem& it) {
    it.HasHelp = 0;
    it.HelpNo = 0;
}

void NoButton(ScreenItem& it) {
    it.Sprite1Type = -1;
}

// Also clears a locked look left in Sprite1Size, so calling this on an item that was already
// locked unlocks it.
void Button(ScreenItem& it, int picture) {
    it.Sprite1Type = static_cast<std::int16_t>(picture);
    it.Sprite1Size = 0;
}

// A two-state push button (the greenlight and start items).
void StateButton(ScreenItem& it) {
    // The amount range 1 to 2 gives the button its two states.
    Button(it, kStateButton);
    it.MinAmount = Money(1);
    it.MaxAmount = Money(2);
}

void Colours(ScreenItem& it, Colour colour) {
    it.Caption1Colour = colour;
    it.ValueColour = colour;
}

void Grey(ScreenItem& it) {
    NoButton(it);
    Colours(it, ColorDim());
}

// Sets just the two texts. Colours, button and help keep what the reset or an earlier pass gave
// them, and leaving out the value empties it.
ScreenItem& Line(int k, const std::string& caption, const std::string& value = {}) {
    ScreenItem& it = It(k);
    it.Caption1 = caption;
    it.ValueText = value;
    return it;
}

// A hidden item still takes its row, which keeps the later item numbers of the column in place.
void Blank(int k) {
    ScreenItem& it = Line(k, "");
    it.IsShown = 0;
}

ScreenItem& Heading(int k, const std::string& caption, int help = 0) {
    ScreenItem& it = Line(k, caption);
    it.Heading = -1;
    it.Caption1Colour = ColorHeading();
    if (help != 0) Help(it, help);
    return it;
}

// A level shown as stars with five boxes choosing 1-5. A level outside 0-5 in the record is
// drawn as the nearest level the picture has.
ScreenItem& Stars(int k, const std::string& caption, int level, int help = 0) {
    ScreenItem& it = Line(k, caption);
    // Picture numbers 0-5 are the star levels themselves. CheckProductionReadiness relies on this:
    // it keeps pictures below 6 on a greenlit film and removes the higher ones as buttons.
    Button(it, std::clamp(level, 0, 5));
    if (help != 0) Help(it, help);
    return it;
}

// Five empty boxes that give every level of a block the same value.
ScreenItem& SetAll(int k) {
    ScreenItem& it = Line(k, Dict(534));
    Button(it, 0);
    return it;
}

ScreenItem& MoneyLine(int k, const std::string& caption, Money amount, int help = 0) {
    ScreenItem& it = Line(k, caption, FormatMoney(amount));
    Colours(it, ColorHighlight());
    if (help != 0) Help(it, help);
    return it;
}

ScreenItem& Chooser(int k, const std::string& caption, const std::string& value, int help) {
    ScreenItem& it = Line(k, caption, value);
    Button(it, kChooserButton);
    Help(it, help);
    return it;
}

// Turns a text routine that writes through a reference into one that returns its text, so that it
// fits inside an expression, as in CodeText<MonthText>(m.month).
template <void (*Text)(int, std::string&)>
std::string CodeText(int code) {
    std::string text;
    Text(code, text);
    return text;
}

// A factor with a fixed number of decimals ("##0.##0" gives three, "##0.#0" two).
std::string Decimals(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, RoundForDisplay(v, decimals));
    return buf;
}

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

std::int16_t Px(double v) {
    return ToInt16(Nearest(v));
}

const ProjectRec& P() {
    return CurProject;
}

// The sheet has five location rows and five stage rows, so a stored count of 7 is treated as 5 and
// a negative one as 0.
int SetCount() {
    return std::clamp<int>(P().StoryLevels[1], 0, kMaxSets);
}

bool Greenlit() {
    return P().Greenlight.get() == Flag::True;
}

// The same four values appear as demands in FillProductionColumn. One above zero is enough to make
// the special crew budget required and its set-all row usable.
bool AnySpecialCrewDemand() {
    const ProjectRec& p = P();
    return p.BudgetByte2 > 0 || p.StoryLevelsB[1] > 0 || p.StoryLevelsB[2] > 0 || p.BudgetByte1 > 0;
}

// Level 0 means no effects work: the post-production rows are then dimmed and a typed budget needs
// no amount for them.
int SpecialEffects() {
    return P().StoryLevelsB[3];
}

// "3 Months - June 1999 to September 1999": phase p's length, start and end. A line wider than
// its column names the months by their first three letters, so both years stay in sight.
std::string ScheduleLine(int phase) {
    // The months the phase runs, as the film's calendar has them.
    const PhaseCalendar phases = PhaseCalendarOf(P());
    // The text is made by a lambda because it may be needed twice, once with full month names for
    // measuring and once shortened.
    const auto line = [&phases, phase](bool shortMonths) {
        const auto when = [shortMonths](const CalendarMonth& m) {
            std::string name = CodeText<MonthText>(m.month);
            if (shortMonths) name = name.substr(0, 3);
            return name + " " + std::to_string(m.year);
        };
        return std::to_string(phases.Months(phase)) + " " + Dict(588) + " " + DictMark380 + " " +
               when(phases.first[phase]) + " " + Dict(562) + " " + when(phases.last[phase]);
    };
    const std::string full = line(false);
    PictureBox* panel = Panel(ActivePanel);
    const ScreenLayoutRec& L = ScreenLayout;
    // The phase number doubles as the column number, so phase 2 is measured against column 2. The
    // column edges must already be set by LayOutSheet. Without a panel or a positive width nothing
    // can be measured and the full names are kept.
    const int width = L.ColRight[phase] - L.ColLeft[phase];
    if (panel && width > 0 && panel->TextWidth(full) > width) return line(true);
    return full;
}

// The header of column 1, 2 or 3; a film of a two-film set is a special shoot.
std::string ColumnHeader(int text) {
    std::string header = Upper(text);
    if (P().ShootingTwoSequels.get() == Flag::True) header += " " + UpperCaseText("Special Shoot");
    return header;
}

void HeaderItem(int k, const std::string& caption, int help) {
    ScreenItem& it = Heading(k, caption, help);
    it.Caption1Colour = Greenlit() ? ColorActive() : ColorHeading();
}

std::string LocationText(int set) {
    const int code = P().SheetLevelsA[set];
    // The custom location has its name in the project and its factor in the game record, so it
    // bypasses ShootLocationText, which supplies the text of the other codes.
    if (code == kCustomLocation) {
        return P().CustomLocations[1].trimmed() + " " + DictMark441 +
               FormatFactor(CurGame.LocationFactors[kCustomLocation]) + DictMark442;
    }
    float factor = 0;
    std::string text;
    ShootLocationText(code, factor, text);
    // A set without a location reads as the chooser names it.
    if (code == 0 && text.empty()) text = Dict(224);
    return text;
}

// A number from 1 to kStages is shown as a numbered stage and kNoStage has its own text. Other
// values, such as the 0 of a set not yet dealt with, give an empty value.
std::string StageText(int set) {
    const int stage = P().SheetLevelsB[set];
    if (stage >= 1 && stage <= kStages) return Dict(564) + " " + std::to_string(stage);
    if (stage == kNoStage) return Dict(565);
    return {};
}

void FillPreProductionColumn() {
    const ProjectRec& p = P();
    Blank(1);
    std::string header = ColumnHeader(1039);
    // A Scheduled count above zero is marked by putting the same dictionary text on both sides of
    // the header.
    if (p.Scheduled.get() > 0) header = Dict(1041) + "  " + header + "  " + Dict(1041);
    HeaderItem(2, header, 200);
    Heading(3, ScheduleLine(1));
    Blank(4);

    // OnLocation decides how the budget is made, whatever its name suggests: set, the budget is
    // computed from class, sets and levels; clear, the player types five amounts.
    ScreenItem& mode = Line(5, Dict(1042), Dict(p.OnLocation.get() == Flag::True ? 1043 : 1044));
    Button(mode, kSwitchButton);
    Help(mode, 203);
    Blank(6);

    float factor = 0;
    std::string word, classLine;
    CodeText823(ShownBudgetClass(), factor, word, classLine);
    ScreenItem& cls = Line(7, Dict(1045), classLine);
    // The class can be chosen for a computed budget. With typed amounts the row is for reading.
    if (p.OnLocation.get() == Flag::True) Button(cls, kChooserButton);
    Help(cls, 201);

    const int minutes = p.EditRunningTime[0];
    Chooser(8, "Running Time",
            FormatRunningTime(minutes) + " (" + std::to_string(minutes) + " Minutes)", 466);
    Chooser(9, Dict(58), CodeText<CodeText92>(p.SheetByte4), 208);
    const int a = p.SheetByte2, b = p.SheetByte3;
    // The code is used as a table index, so it is checked against 1-3 first; a code outside that
    // range shows a zero amount beside its text. The next row does the same with 1-5.
    Chooser(10, CodeText<CodeText658>(a),
            FormatMoney(a >= 1 && a <= 3 ? CurGame.CostRuleTable[a] : Money()), 209);
    Chooser(11, CodeText<CodeText60>(b),
            FormatMoney(b >= 1 && b <= 5 ? CurGame.ProductionCostTable[b] : Money()), 210);
    MoneyLine(12, Dict(600), p.BudgetItem1Calc, 207);
    Blank(13);

    Heading(14, Dict(527), 211);
    for (int set = 1; set <= kMaxSets; ++set) {
        const int k = kSheetFirstLocationItem + set - 1;
        // Rows past the film's number of sets are hidden, not left out: with 2 sets, items 15 and
        // 16 show and 17-19 are blank.
        if (set > SetCount()) {
            Blank(k);
            continue;
        }
        ScreenItem& it = Line(k, "", LocationText(set));
        // ProductionSheetClick hands this number to the location chooser as ItemAction, which
        // tells it the set. The stage rows below carry theirs for the same purpose.
        it.ActionNo = static_cast<std::int16_t>(set);
        it.SplitOffset = -130;
        Button(it, kChooserButton);
    }
    Blank(20);
    Heading(21, Dict(528), 202);
    for (int set = 1; set <= kMaxSets; ++set) {
        const int k = kSheetFirstStageItem + set - 1;
        ScreenItem& it = Line(k, "");
        it.ActionNo = static_cast<std::int16_t>(set);
        it.SplitOffset = -130;
        if (set > SetCount()) {
            it.IsShown = 0;
            continue;
        }
        it.ValueText = StageText(set);
        Button(it, kChooserButton);
    }
    Blank(27);
    Heading(28, Dict(1046), 212);
    Stars(29, Dict(1047), p.SheetByte5, 213);
    Stars(30, Dict(531), p.SheetByte7, 214);
    MoneyLine(kSheetPreProductionLine, Dict(1048), p.BudgetItem4, 215);
}

void FillProductionColumn() {
    const ProjectRec& p = P();
    Blank(32);
    HeaderItem(33, ColumnHeader(1049), 216);
    Heading(34, ScheduleLine(2));
    Blank(35);
    Heading(36, Dict(1050), 217);
    // A level pressed here is given to the four departments further down as well as to the ten
    // crews.
    SetAll(37);
    // Crew n is item 37 + n with caption text 534 + n: crew 3 is item 40, text 537, and shows
    // BudgetLevels[3]. The click handler subtracts 37 to get back to the crew, so the offset must
    // match there.
    for (int crew = 1; crew <= 10; ++crew)
        Stars(37 + crew, Dict(534 + crew), p.BudgetLevels[crew]).ActionNo =
            static_cast<std::int16_t>(crew);
    MoneyLine(kSheetCrewLine, Dict(545), p.BudgetItem1);
    Blank(49);
    const int departmentHelp[4] = {229, 230, 276, 232};
    for (int d = 1; d <= 4; ++d)
        Stars(49 + d, Dict(1050 + d), p.SheetLevelsD[d], departmentHelp[d - 1]).ActionNo =
            static_cast<std::int16_t>(d);
    MoneyLine(kSheetDepartmentLine, Dict(1055), p.BudgetItem5);
    Blank(55);

    Heading(56, Dict(1056), 277);
    ScreenItem& all = SetAll(57);
    if (!AnySpecialCrewDemand()) Grey(all);
    const int captions[4] = {77, 547, 548, 549};
    // Each demand belongs to the caption at the same position, and to SheetLevelsC one index
    // higher. The order of both lists must therefore change together.
    const int demands[4] = {p.BudgetByte2, p.StoryLevelsB[1], p.StoryLevelsB[2], p.BudgetByte1};
    for (int s = 1; s <= 4; ++s) {
        ScreenItem& it = Stars(57 + s, Dict(captions[s - 1]), p.SheetLevelsC[s]);
        it.ActionNo = static_cast<std::int16_t>(s);
        // A crew the story does not ask for loses its stars and is dimmed, while its stored level
        // stays in the record.
        if (demands[s - 1] <= 0) Grey(it);
    }
    MoneyLine(kSheetSpecialCrewLine, Dict(550), p.BudgetItem3);
}

void FillPostProductionColumn() {
    const ProjectRec& p = P();
    Blank(63);
    HeaderItem(64, ColumnHeader(1057), 278);
    Heading(65, ScheduleLine(3));
    Blank(66);
    Heading(67, Dict(1058), 279);

    const int fx = SpecialEffects();
    const bool post = fx > 0;
    // The effects level is shown in the locked look from the start, as the click handler has no
    // case for item 68 and the level cannot be changed here.
    ScreenItem& level = Line(68, Dict(1059));
    level.Sprite1Type = static_cast<std::int16_t>(std::clamp(fx, 0, 5));
    level.Sprite1Size = kLockedLook;
    ScreenItem& kind = Line(69, Dict(1060), post ? CodeText<CodeText16>(fx) : std::string());
    ScreenItem& tier = Line(70, Dict(552), post ? CodeText<CodeText663>(p.SheetByte8) : "");
    ScreenItem& all = SetAll(71);
    if (post) {
        Button(tier, kChooserButton);
    } else {
        // Without effects the level row keeps its picture, the kind and tier rows have no value,
        // and the set-all row loses its boxes.
        for (ScreenItem* it : {&level, &kind, &tier}) it->Caption1Colour = ColorDim();
        Grey(all);
    }
    for (int k = 1; k <= 5; ++k) {
        ScreenItem& it = Stars(71 + k, Dict(1060 + k), p.SheetLevelsE[k]);
        it.ActionNo = static_cast<std::int16_t>(k);
        if (!post) Grey(it);
    }
    MoneyLine(kSheetPostLine, Dict(1066), p.BudgetItem7);
    Blank(78);
    Blank(79);

    // The greenlight by the film's state.
    ScreenItem& green = Line(kSheetGreenlightItem, Dict(521));
    StateButton(green);
    Help(green, 206);
    // The first state that fits wins. Status 30 without a greenlight is the one case that keeps
    // the push button; the other three remove it. DrawProductionSheet may still replace the result
    // with the missing-budget text.
    if (p.Status == 30 && !Greenlit()) {
        green.ValueText = YesNoText(p.Greenlight.get());
    } else if (p.Status == 20) {
        green.ValueText = Dict(939);
        NoButton(green);
    } else if (!Greenlit() && p.SequelScriptsFlag.get() == Flag::True) {
        green.Caption1 = kWaitingForScreenplaysText;
        green.Heading = -1;
        NoButton(green);
        green.Caption1Colour = ColorHighlight();
        Help(green, 405);
    } else {
        green.ValueText = Upper(559);
        Colours(green, ColorActive());
        NoButton(green);
    }

    // This is a first look. CheckProductionReadiness runs later in the same drawing and rewrites
    // the item through SetStartItem, including the help number set here.
    ScreenItem& start = Line(kSheetStartItem, Dict(1049));
    StateButton(start);
    Help(start, 280);
    if (p.PreProductionStarted.get() == 0) {
        start.ValueText = Dict(1067);
        Colours(start, ColorDim());
    }
    Blank(82);

    Heading(83, Upper(1068));
    const int months = PhaseCalendarOf(p).Whole();  // the months of the three phase lines
    Colours(Line(84, Dict(708), FormatSmall(months) + " " + Dict(588)), ColorHighlight());
    // The location factor belongs to a computed budget, so its row is blank with typed amounts,
    // while the other factor below is shown in both modes.
    if (p.OnLocation.get() == Flag::True) {
        const float lf = p.BudgetFactor2;
        ScreenItem& it = Heading(85, Dict(563) + " x " + Decimals(lf, 3));
        // Factors above 1 get the highlight colour and those of 1 or less the active colour: 1.25
        // is highlighted, 1.0 is not.
        it.Caption1Colour = lf > 1.0f ? ColorHighlight() : ColorActive();
    } else {
        Blank(85);
    }
    const float m = p.BudgetFactor;
    Heading(86, Dict(1069) + " " + Decimals(m, 2)).Caption1Colour =
        m > 1.0f ? ColorHighlight() : ColorActive();
    Blank(87);

    Line(88, Dict(1039), FormatMoney(p.BudgetItem4));
    // Production adds up three lines of the second column: crew 12,000,000, special crews
    // 3,000,000 and departments 5,000,000 would show as 20,000,000.
    Line(89, Dict(1049), FormatMoney(p.BudgetItem1 + p.BudgetItem3 + p.BudgetItem5));
    Line(90, Dict(1057), FormatMoney(p.BudgetItem7));
    MoneyLine(91, Dict(556), p.BudgetSubtotal);
    ScreenItem& paid = Line(kSheetTalentPaidItem, Dict(557), FormatMoney(p.HireTableTotal));
    // The button opens the list of talent costs, so it is left off while nothing has been paid.
    if (p.HireTableTotal != Money()) Button(paid, kChooserButton);
    Help(paid, 282);
    MoneyLine(93, Dict(558), p.ProductionBudget, 283);
}

// The ten separator lines: beside columns 2 and 3, around the first column's header, and two
// triple lines framing the greenlight and start items.
void SetSeparatorLines() {
    // The ten lines use fixed slots: 1-2 are the vertical ones, 3-5 and 8-10 the triples, 6-7 the
    // red pair. Their positions come from the column edges, so LayOutSheet has to run first.
    ScreenLayoutRec& L = ScreenLayout;
    const int lh = LineHeight;
    const PictureBox* main = Panel(0);
    const int mainHeight = main ? main->Height() : ScrHeight;
    const auto set = [&L](int n, int x1, int y1, int x2, int y2, Colour colour) {
        L.LineX1[n] = ToInt16(x1);
        L.LineY1[n] = ToInt16(y1);
        L.LineX2[n] = ToInt16(x2);
        L.LineY2[n] = ToInt16(y2);
        L.LineColour[n] = colour;
    };
    for (int c = 2; c <= 3; ++c) {
        const int x = L.ColLeft[c] - 5;
        set(c - 1, x, 10, x, mainHeight - 10, 0);
    }
    const int x3 = L.ColLeft[3] + 5, right = ScrWidth - 10;
    const Colour triple[3] = {kLineGreen, kLineWhite, kLineGreen};
    // The three lines of a triple lie 2 pixels apart. With a line height of 20 the upper one is at
    // 320, 322 and 324 and the lower one at 390, 392 and 394.
    for (int i = 0; i < 3; ++i) {
        set(3 + i, x3, 16 * lh + 2 * i, right, 16 * lh + 2 * i, triple[i]);
        set(8 + i, x3, 19 * lh + lh / 2 + 2 * i, right, 19 * lh + lh / 2 + 2 * i, triple[i]);
    }
    const int x1 = L.ColLeft[1] + 5, x1End = L.ColRight[1] - 5;
    set(6, x1, lh / 2, x1End, lh / 2, kLineRed);
    set(7, x1, 3 * lh + lh / 2, x1End, 3 * lh + lh / 2, kLineRed);
}

// The typed budget's five amount lines with their up/down pair, start value and step.
void SetUpBudgetAmountItems() {
    const ProjectRec& p = P();
    const int cls = p.SheetByte6;
    // The step follows the class: class 5 moves by 5,000,000, class 6 by 1,000,000 and class 15 by
    // 100,000.
    const Money step(cls >= 1 && cls <= 5 ? 5000000 : (cls >= 6 && cls <= 14 ? 1000000 : 100000));
    NoButton(It(kSheetClassItem));
    // The source numbers 16-20 must agree with those InstallProductionSheetHooks registers. Source
    // 19, for example, reads BudgetItem4, the amount shown on item 31; a mismatch would start the
    // field from another line's amount.
    const struct {
        int item, source;
        Money amount;
    } lines[] = {
        {kSheetPreProductionLine, 19, p.BudgetItem4}, {kSheetCrewLine, 16, p.BudgetItem1},
        {kSheetDepartmentLine, 18, p.BudgetItem5},    {kSheetSpecialCrewLine, 20, p.BudgetItem3},
        {kSheetPostLine, 17, p.BudgetItem7},
    };
    for (const auto& line : lines) {
        ScreenItem& it = It(line.item);
        Button(it, kAmountButtons);
        it.AmountSource = static_cast<std::int16_t>(line.source);
        it.MinAmount = Money(0);
        it.MaxAmount = kAmountLimit;
        it.AmountPrefix = DictMark461;
        it.IsAmount = -1;
        it.ValueText = FormatMoney(line.amount);
        it.AmountStep = step;
    }
    // Without effects there is nothing to budget for here, so the amount buttons the loop has just
    // added are taken off again.
    if (SpecialEffects() == 0) NoButton(It(kSheetPostLine));
}

// An animated film has no locations, stages, special crews or effects work of its own.
void DrawAnimationCrewLines() {
    // Removes button and help and dims the item, but leaves IsShown alone. Set rows hidden for
    // lack of sets therefore stay hidden although they are given a text below.
    const auto greyed = [](int k) -> ScreenItem& {
        ScreenItem& it = It(k);
        Grey(it);
        NoHelp(it);
        return it;
    };
    ScreenItem& cls = greyed(kSheetClassItem);
    cls.ValueText = "Animation";
    for (int k : {14, 21, 56, 67}) NoHelp(It(k));
    Help(It(29), 470);
    Help(It(30), 469);
    It(30).Caption1 = "Vision/Concept Crew";
    Help(It(36), 471);
    const char* crews[9] = {"Concept Artists",     "Storyboard Artists", "Production Artists",
                            "Development Artists", "Digitial Artists",   "Character Artists",
                            "Shading Artists",     "Lighting Artists",   "Sound Artists"};
    for (int k = 39; k <= 47; ++k) It(k).Caption1 = crews[k - 39];
    It(kSheetCrewLine).Caption1 = "Total Budget";
    const char* designers[3] = {"Production Designer", "Art Designer", "Concept Designer"};
    for (int k = 50; k <= 52; ++k) {
        It(k).Caption1 = designers[k - 50];
        Help(It(k), 473 + k - 50);
    }
    Help(It(64), 472);
    for (int k = 15; k <= 26; ++k) {
        // Rows 20 and 21 are the gap and the stage heading between the location rows 15-19 and the
        // stage rows 22-26.
        if (k == 20 || k == 21) continue;
        ScreenItem& it = greyed(k);
        it.Caption1 = "";
        it.ValueText = "Animation";
    }
    for (int k = 57; k <= 77; ++k) {
        // Skips 63-67, the top of the third column with its header and schedule. What remains is
        // the special crew block 57-62 and the effects block 68-77.
        if (k > 62 && k < 68) continue;
        ScreenItem& it = greyed(k);
        it.Caption1 = "Animation";
        it.ValueText = "";
    }
    ScreenItem& factor = greyed(85);
    factor.Caption1 = "Location Modifier - Animation";
    factor.ValueText = "";
    // The row was hidden if the budget is typed, so it has to be shown again for the animation
    // text to appear.
    factor.IsShown = -1;
}

bool OfferScreen() {
    return CurScreen == kBidSheet || CurScreen == kPitchSheet || CurScreen == kPackageSheet;
}

// The screen's own locks, after the readiness check and the animated film's lines.
void ApplyScreenLocks() {
    if (CurScreen == kFilmVaultScreen) LockSubPageItems();
    // The department heads' sheet has no use for the three schedule lines or for anything from the
    // greenlight item down, so these are hidden.
    if (CurScreen == kDeptHeadSheet) {
        for (int k : {3, 34, 65}) It(k).IsShown = 0;
        for (int k = kSheetGreenlightItem; k <= kSheetItemCount; ++k) It(k).IsShown = 0;
    }
    if (OfferScreen()) {
        for (int k = 1; k <= kScreenItemCount; ++k) {
            // The talent costs can still be opened from an offer, so this item keeps its button
            // and normal look.
            if (k == kSheetTalentPaidItem) continue;
            ScreenItem& it = It(k);
            it.Sprite1Size = kLockedLook;
            // Choosers and switches are removed outright, while stars and amount buttons stay
            // visible in the locked look.
            if (it.Sprite1Type == kChooserButton || it.Sprite1Type == kSwitchButton) NoButton(it);
        }
    }
    // SetUpBudgetAmountItems puts amount buttons on this line in every typed budget. They come off
    // here when no special crew is wanted.
    if (P().OnLocation.get() == 0 && !AnySpecialCrewDemand()) NoButton(It(kSheetSpecialCrewLine));
}

void LayOutSheet() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    // The help and button strips are one column margin wide.
    const int strip = ColumnMargin;
    const PictureBox* panel = Panel(ActivePanel);
    const int height = panel ? panel->Height() : ScrHeight;
    L.ColumnCount = 3;
    double left = 5;
    for (int c = 1; c <= 3; ++c) {
        // At 1024 pixels each column is 341.33 wide. Column 1 runs from 5 to 346.33, column 2 from
        // 351.33 to 692.67, and column 3 starts at 697.67 and would end at 1039, which the limit
        // further down cuts to 1014. The minimum widths take over on narrower screens.
        const double width = std::max(w / 3, c == 3 ? 325.0 : 340.0);
        double right = left + width;
        const double captionLeft = left + strip;
        const double captionRight = captionLeft + width / 2 - strip;
        const double buttonRight = captionRight + strip;
        double valueRight = buttonRight + width / 2 - strip;
        // Columns 2 and 3 replace the even half with their own share of the screen for the value:
        // 125 and 140 pixels at a width of 1024.
        if (c == 2) valueRight = buttonRight + w * 125 / 1024;
        if (c == 3) valueRight = buttonRight + w * 35 / 256;
        // The third column would run past the screen's right edge at 1024 pixels: it ends where
        // the separator lines do.
        if (c == 3) {
            right = std::min(right, w - 10);
            valueRight = std::min(valueRight, w - 10);
        }
        L.ColLeft[c] = Px(left);
        L.ColRight[c] = Px(right);
        L.ColTop[c] = 0;
        L.ColBottom[c] = ToInt16(height - 2);
        L.ColRows[c] = kRows;
        L.HelpLeft[c] = Px(left);
        L.HelpRight[c] = Px(captionLeft);
        L.Cap1Left[c] = Px(captionLeft);
        L.Cap1Right[c] = Px(captionRight);
        L.Sprite1X[c] = Px(captionRight);
        L.Sprite1End[c] = Px(buttonRight);
        L.ValueLeft[c] = Px(buttonRight);
        L.ValueRight[c] = Px(valueRight);
        // Positions are carried on as fractions and rounded when stored, so rounding errors do not
        // add up from column to column.
        left = right + 5;
    }
}

// Sets whose stage was booked give it back once the budget class leaves no room for stages.
void GiveBackStagesAboveClass18() {
    if (ShownBudgetClass() < kFirstStagelessClass) return;
    ProjectRec& p = CurProject;
    for (int set = 1; set <= kMaxSets; ++set) {
        const int stage = p.SheetLevelsB[set];
        if (stage < 1 || stage > kStages) continue;
        // The stage table and the project both record a booking, so both are changed: the table
        // entry is freed and the set is marked as having no stage.
        ClearStageEntry(stage);
        p.SheetLevelsB[set] = kNoStage;
    }
}

}  // namespace

// The typed pre-production amount is kept in BudgetItem4, BudgetItem2 and BudgetItem6, and all
// three must be filled. A film without effects and special crew demands is complete once items 31,
// 48 and 54 have amounts.
bool TypedBudgetIncomplete() {
    const ProjectRec& p = P();
    if (Greenlit() || p.OnLocation.get() != 0) return false;
    const Money none;
    return p.BudgetItem4 == none || p.BudgetItem6 == none ||
           (p.BudgetItem7 == none && SpecialEffects() > 0) || p.BudgetItem2 == none ||
           p.BudgetItem5 == none || p.BudgetItem1 == none ||
           (p.BudgetItem3 == none && AnySpecialCrewDemand());
}

void OpenProductionSheet() {
    ResetScreenItems();
    // Covers the whole item list, whereas DrawProductionSheet rebuilds items 1-93. Anything beyond
    // that gets its starting state here.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = It(k);
        it.Inactive = 0;
        it.IsShown = -1;
        Colours(it, ColorNormal());
        it.Caption1Align = 0;
    }
    DrawProductionSheet();
}

void DrawProductionSheet() {
    ProjectRec& p = CurProject;
    // ProductionSheetClick refuses presses while this code is not 0, so drawing the sheet opens it
    // to clicks again.
    CreditsPageCode = 0;
    // Every drawing builds items 1-93 afresh from the project.
    for (int k = 1; k <= kSheetItemCount; ++k) {
        ScreenItem& it = It(k);
        // A full reset drops amount ranges, help numbers, locks and heading marks from the last
        // drawing. The fill functions rely on it, since they set just the fields they need.
        it = ScreenItem{};
        Colours(it, ColorNormal());
    }

    // Taken from the amounts as they stand before any recalculation. The answer is used near the
    // end, because CheckProductionReadiness and the locks also touch the items.
    const bool incomplete = TypedBudgetIncomplete();
    // Settled figures are left as they are; the record is otherwise changed by the drawing itself.
    if (!ShownFiguresSettled()) {
        // A film with no location for its first two sets gets the home location for set 1. This
        // and the return of stages come before the budget so that it is worked out from the
        // corrected sets.
        if (p.SheetLevelsA[1] == 0 && p.SheetLevelsA[2] == 0) p.SheetLevelsA[1] = kHomeLocation;
        GiveBackStagesAboveClass18();
        RecalcProjectBudget();
        ScheduleProjectPhases();
        RecalcProjectReleaseCosts();
        // Drawing the sheet changes no advertising budget: a count above the ceiling (one a
        // new project took before its budget was known) is lowered without a word.
        p.ScreenCeiling = ToInt16(CalcMaxScreenCount());
        FitScreensToCeiling();
    }

    // Must come before the columns are filled: the schedule lines measure themselves against the
    // column widths, and the separators are placed from the column edges.
    LayOutSheet();
    FillPreProductionColumn();
    FillProductionColumn();
    FillPostProductionColumn();
    SetSeparatorLines();
    // Has to precede the readiness check, which removes buttons from a greenlit film. The other
    // way round, the amount buttons would come back on a locked budget.
    if (p.OnLocation.get() == 0) SetUpBudgetAmountItems();
    CheckProductionReadiness();
    if (p.StoryType > 1) DrawAnimationCrewLines();
    ApplyScreenLocks();
    // Overrides whatever greenlight state was chosen above, so a film cannot be greenlit from this
    // item while a needed amount is missing.
    if (!Greenlit() && incomplete) {
        ScreenItem& green = It(kSheetGreenlightItem);
        green.ValueText = kNoBudgetText;
        NoButton(green);
        Help(green, 425);
    }
    if (CurScreen == kDeptHeadSheet)
        for (int set = 1; set <= kMaxSets; ++set) NoButton(It(kSheetFirstStageItem + set - 1));
    // The preparation's level captions and the departments' budget stand between a help mark
    // and their stars or amount buttons: in a bold font at 1,024 pixels they ran under both.
    DrawScreenItemsFitting({{29, ItemPlace::Caption1},
                            {30, ItemPlace::Caption1},
                            {kSheetDepartmentLine, ItemPlace::Caption1}});

    // On the other screens the recalculated figures stay in CurProject and are not written to the
    // record here.
    if (CurScreen == kProjectSheetScreen || CurScreen == kDeptHeadSheet) {
        WriteProjectRec(p.ProjectIdx);
        if (CurScreen == kProjectSheetScreen) CurProjectCopy = CurProject;
    }
}

}  // namespace velmora
