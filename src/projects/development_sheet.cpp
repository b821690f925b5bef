// The development sheet's drawing: its 95 items in five columns, the separator lines and the
// storyline box, the role and status rules, the animated story's labels and the locks of each
// screen it is shown on.
#include "projects/development_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/source_texts.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "projects/project_list.h"
#include "projects/project_page_colours.h"
#include "projects/project_sheet_checks.h"
#include "projects/project_status.h"
#include "projects/rewrite_detection.h"
#include "projects/sheet_locks.h"
#include "sources/source_copy.h"
#include "sources/source_sheet.h"
#include "ui/project_list_state.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {

namespace {

// Each of the three tall columns has this many items, so column 1 holds items 1-31, column 2 32-62
// and column 3 63-93, with the title and the storyline after them as columns of one item. The fill
// functions use these numbers directly, so a change here moves every item to another place.
constexpr int kRows = 31;
constexpr int kProjectScreen = 3;
constexpr int kSourceScreen = 5;
constexpr int kOwnIdeaScreen = 8;
constexpr int kVaultScreen = 17;

// Button pictures.
constexpr int kChooserButton = 18;
// Sprite1Type holds either one of these button pictures or, from 0 to 5, a star level; -1 means no
// picture. The lock functions tell stars from buttons by that range.
constexpr int kCycleButton = 20;
constexpr int kAmountButtons = 22;
constexpr int kActionButton = 23;
constexpr int kTabButton = 103;
// The character's name and the writer line start their values this many pixels further left:
// "Unnamed Character" and "No Writer Attached" are wider than the writing column's values.
constexpr std::int16_t kLongValueShift = -30;
// The story detail likewise, for "Based On True Events" and "Told In Flashbacks" in bold.
constexpr std::int16_t kStoryDetailShift = -65;
constexpr int kChosenTabButton = 104;
// This and kDisplayOnly are both values of Sprite1Size, so setting one replaces the other.
constexpr int kSixBoxes = 6;
constexpr int kDisplayOnly = 12;

constexpr int kVoiceOverGenre = 10;
constexpr int kStoryboxFormat = 2064;  // word-wrapped, no prefix processing
constexpr Colour kLightRed = RGB(255, 0, 0);

ScreenItem& It(int k) {
    return ScreenItems[k];
}

std::string Dict(int n) {
    return GetDictText(n);
}

std::string Upper(int n) {
    return UpperCaseText(Dict(n));
}

// Turns a text function that writes into a reference into one that returns its text, so that it
// can stand inside an item call, as in CodeText<GenreText>(p.Genre).
template <void (*Text)(int, std::string&)>
std::string CodeText(int code) {
    std::string text;
    Text(code, text);
    return text;
}

std::string Number(int v) {
    return std::to_string(v);
}

bool IsOfferScreen() {
    return CurScreen == 121 || CurScreen == 123 || CurScreen == -700;
}

// SheetRole is clamped before it indexes the role tables: 0 shows role 1, and a number that is too
// high shows the last role.
int Role() {
    return std::clamp(SheetRole, 1, kCastRoles);
}

void Help(ScreenItem& it, int help, bool alt = false) {
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(help);
    if (alt) it.HelpAlt = -1;
}

void NoHelp(ScreenItem& it) {
    it.HasHelp = 0;
}

void Colours(ScreenItem& it, Colour c) {
    it.Caption1Colour = c;
    it.ValueColour = c;
}

// Sets only the caption and the value, and empties the value when none is given. Everything else
// relies on the reset at the start of DrawDevelopmentSheet; the item is returned so that callers
// can add to it.
ScreenItem& Line(int k, const std::string& caption, const std::string& value = {}) {
    ScreenItem& it = It(k);
    it.Caption1 = caption;
    it.ValueText = value;
    return it;
}

void Blank(int k) {
    It(k).IsShown = 0;
}

ScreenItem& Heading(int k, const std::string& caption, int help = 0) {
    ScreenItem& it = Line(k, caption);
    it.Heading = -1;
    it.Caption1Colour = ColorHeading();
    if (help != 0) Help(it, help);
    return it;
}

ScreenItem& Chooser(int k, const std::string& caption, const std::string& value = {},
                    int help = 0) {
    ScreenItem& it = Line(k, caption, value);
    it.Sprite1Type = kChooserButton;
    if (help != 0) Help(it, help);
    return it;
}

// A level as stars: five boxes giving 1-5, or with six boxes 0-5.
ScreenItem& Stars(int k, const std::string& caption, int level, bool sixBoxes, int help = 0) {
    ScreenItem& it = Line(k, caption);
    // The level itself is the picture number, so it is clamped to keep a stray value from turning
    // into a button picture.
    it.Sprite1Type = static_cast<std::int16_t>(std::clamp(level, 0, 5));
    it.Sprite1Size = sixBoxes ? kSixBoxes : 0;
    if (help != 0) Help(it, help);
    return it;
}

// A push button that adds 1 and wraps from above `hi` back to `lo`.
ScreenItem& Cycle(int k, const std::string& caption, const std::string& value, int lo, int hi) {
    ScreenItem& it = Line(k, caption, value);
    it.Sprite1Type = kCycleButton;
    it.MinAmount = Money(lo);
    it.MaxAmount = Money(hi);
    return it;
}

ScreenItem& AmountItem(int k, const std::string& caption, int value, int hi, int source) {
    ScreenItem& it = Line(k, caption, Number(value));
    it.Sprite1Type = kAmountButtons;
    it.IsAmount = -1;
    it.MinAmount = Money(0);
    it.MaxAmount = Money(hi);
    it.AmountStep = Money(1);
    it.AmountSource = static_cast<std::int16_t>(source);
    return it;
}

// An item that takes no press: star values stay visible, other buttons go.
void NotClickable(ScreenItem& it) {
    // A star item's picture number is its level and has to stay, so only its size changes; a
    // button has nothing to show and loses its picture.
    if (it.Sprite1Type >= 0 && it.Sprite1Type <= 5)
        it.Sprite1Size = kDisplayOnly;
    else
        it.Sprite1Type = -1;
}

// " - None": what an unused role's caption ends with.
std::string InactiveSuffix() {
    return " " + DictMark380 + " " + Dict(224);
}

constexpr int kAdultRoleAge = 18;  // a younger role is never asked for nudity

// The first role 1-10 whose level counts for the nudity rule: active, not of its restricted
// kind, level above 0; 0 when none.
template <typename Level>
int FirstCountingRole(Level level) {
    // The level comes in as a function, so one rule serves the nudity line and the two content
    // lines below it. Role 2 of kind 4, for example, is passed over even at level 5, because 4 is
    // its restricted kind.
    const ProjectRec& p = CurProject;
    for (int r = 1; r <= kCastRoles; ++r)
        if (p.RoleActive[r] == Flag::True && p.RoleKind[r] != RestrictedRoleKind(r) && level(r) > 0)
            return r;
    return 0;
}

std::string YesNo(bool yes) {
    return Dict(yes ? 267 : 268);
}

int SettingText(Int16& number) {
    // The number is passed by reference and a low one is raised in the record itself, not just in
    // the text shown.
    if (number < kFirstSettingText) number = kFirstSettingText;
    return number;
}

std::string RoleTabCaption(int r) {
    const ProjectRec& p = CurProject;
    std::string caption;
    if (r == 1) {
        caption = Dict(269);
    } else if (r == 2) {
        // Role 2 gets the none ending from its kind, 4; its RoleActive flag is not looked at.
        // Roles from 3 up get it from the flag instead.
        caption = p.RoleKind[2] == 4 ? Dict(376) + InactiveSuffix()
                                     : CodeText<RoleKindText>(p.RoleKind[2]);
    } else if (r <= 5) {
        caption = CodeText<RoleKindText>(p.RoleKind[r]);
    } else {
        caption = Dict(p.RoleKind[r] == 7 ? 273 : 682);
    }
    // Trimmed first, so that the ending follows the name directly and not a run of padding blanks.
    if (r >= 3 && p.RoleActive[r] == Flag::False) caption = TrimBlanks(caption) + InactiveSuffix();
    return caption;
}

void FillStoryColumn() {
    ProjectRec& p = CurProject;
    Blank(1);
    Line(2, Dict(1075), p.SourceAuthor.trimmed());
    Chooser(3, Dict(360), CodeText<StoryTypeText>(p.StoryType), 101);
    Chooser(4, Dict(59), CodeText<GenreText>(p.Genre), 102);
    Chooser(5, Dict(60), CodeText<SubGenreText>(p.SubGenre), 103);
    Chooser(6, Dict(62), CodeText<StoryEraText>(p.Era), 104);
    Chooser(7, Dict(68), CodeText<CodeText30>(p.StoryCode4), 105);
    Chooser(8, Dict(61), CodeText<TargetAudienceText>(p.TargetAudience), 106);
    Chooser(9, Dict(125), CodeText<TargetAudienceText>(p.TargetAudience2), 107);
    for (int k : {10, 14, 20, 24, 26}) Blank(k);
    Chooser(11, Dict(63), CodeText<StorySettingText>(p.Setting), 108);
    Chooser(12, Dict(64), CodeText<CodeText153>(p.StoryCode3), 109);
    Chooser(13, Dict(65), CodeText<SourceSettingText>(p.Locale), 110);
    const int genreCaptions[5] = {71, 72, 73, 74, 936};
    // Levels 3-7 of StoryLevels go to items 15-19; level 2 is item 25 and level 1 is item 28, so
    // the items do not follow the table's order.
    for (int i = 0; i < 5; ++i)
        Stars(15 + i, Dict(genreCaptions[i]), p.StoryLevels[3 + i], false, 260 + i);
    for (int i = 0; i < 3; ++i) Stars(21 + i, Dict(81 + i), p.StoryLevelsC[1 + i], true, 120 + i);
    Stars(25, Dict(69), p.StoryLevels[2], false, 265);
    Heading(27, Dict(520));
    Stars(28, Dict(70), p.StoryLevels[1], false, 266);
    const int crewCaptions[3] = {78, 79, 84};
    for (int i = 0; i < 3; ++i)
        Stars(29 + i, Dict(crewCaptions[i]), p.StoryLevelsB[1 + i], true, 117 + i);
}

// Fills the role tabs, the film's content lines and the story extras. It also writes to the
// record: HasNudity is worked out again from the roles, and low setting text numbers are raised.
void FillCastColumn() {
    ProjectRec& p = CurProject;
    // The storyline column is drawn over these two rows, so they stay hidden.
    Blank(32);
    Blank(33);
    Heading(34, Upper(378), 267);
    for (int r = 1; r <= kCastRoles; ++r) {
        ScreenItem& it = Line(kDevFirstRoleTab + r - 1, RoleTabCaption(r));
        it.SplitOffset = 50;
        // The red mark is left out for an unused role, but only from role 3 up; roles 1 and 2 show
        // it whatever their flag says.
        if (p.RoleDesc5[r] >= kVoiceOverGenre && !(r >= 3 && p.RoleActive[r] == Flag::False)) {
            it.ValueText = Dict(395);
            it.ValueColour = kLightRed;
        }
    }
    // A role under 18 has no nudity: the role column clears its level as it draws it, so the
    // film's line counts it as cleared already and reads the same on every drawing.
    const int nude = FirstCountingRole(
        [&p](int r) { return p.RoleAge[r] < kAdultRoleAge ? 0 : int(p.RoleDesc9[r]); });
    // Derived again on every drawing, so the stored flag follows the roles: if the only role with
    // a level is 17 years old, it becomes false.
    p.HasNudity = nude != 0;
    Line(45, Dict(85), YesNo(nude != 0)).SplitOffset = 50;
    Line(46, Dict(77), YesNo(FirstCountingRole([&p](int r) { return int(p.RoleDesc11[r]); }) != 0));
    Line(47, Dict(80), YesNo(FirstCountingRole([&p](int r) { return int(p.RoleDesc10[r]); }) != 0));
    ScreenItem& clear = Line(48, Dict(1076));
    // Clearing is offered only when some role counts; otherwise the line is dimmed and has no
    // button.
    if (nude != 0) {
        clear.Sprite1Type = kActionButton;
    } else {
        clear.Caption1Colour = ColorDim();
    }
    for (int k : {49, 57, 59}) Blank(k);
    Heading(50, Upper(379), 268);
    ScreenItem& mode = Cycle(51, Dict(361), CodeText<CodeText666>(p.SourceStoryCode), 1, 2);
    if (p.SourceStoryCode == 2) mode.ValueColour = ColorHighlight();
    AmountItem(52, Dict(278), p.StudioShare1, 15, 2);
    AmountItem(53, Dict(277), p.StudioShare2, 20, 3);
    const int minorCaptions[3] = {85, 77, 80};
    const int minorLevels[3] = {p.StoryCode9, p.StoryCode10, p.StoryCode11};
    for (int i = 0; i < 3; ++i) Stars(54 + i, Dict(minorCaptions[i]), minorLevels[i], true);
    Chooser(58, Dict(276), CodeText<SourceDetailText>(p.StoryCode7), 269).SplitOffset =
        kStoryDetailShift;
    for (int n = 1; n <= 2; ++n) {
        const int text = SettingText(p.StoryNumbers[n]);
        ScreenItem& it = Chooser(59 + n, Dict(65 + n), GetPlayerDictText(text));
        Help(it, 270, true);
    }
}

// Shows the one role chosen by the tabs and puts the record in order where its values do not fit
// together: gender against nature, and nudity against age.
void FillRoleColumn() {
    ProjectRec& p = CurProject;
    const int r = Role();
    // Stores the role number in ActionNo, so that the item itself carries the role it belongs to.
    const auto tag = [r](ScreenItem& it) -> ScreenItem& {
        it.ActionNo = static_cast<std::int16_t>(r);
        return it;
    };
    Blank(63);
    Blank(64);
    Heading(65, Upper(377));
    if (r == 1) {
        Line(66, "", Dict(269));
    } else {
        ScreenItem& kind = Chooser(66, "", CodeText<RoleKindText>(p.RoleKind[r]));
        // MaxAmount serves here as a carrier and not as a limit: SetRoleItemStates reads the
        // restricted kind back from this item.
        kind.MaxAmount = Money(RestrictedRoleKind(r));
    }
    ScreenItem& genre =
        tag(Chooser(67, Dict(238), CodeText<VoiceOverGenreText>(p.RoleDesc5[r]), 271));
    if (p.RoleDesc5[r] >= kVoiceOverGenre) genre.ValueColour = ColorHighlight();
    tag(Chooser(68, Dict(233), CodeText<SourceTypeText>(p.RoleDesc2[r]), 272));
    // A role of nature 1 is played by an actor or an actress only.
    const bool twoWay = p.RoleDesc2[r] == 1;
    // Done before the button is built, because its range then ends at 2 and a stored 3 would lie
    // outside it.
    if (twoWay && p.RoleTalentKind[r] == 3) p.RoleTalentKind[r] = 1;
    tag(Cycle(69, Dict(234), CodeText<GenderText>(p.RoleTalentKind[r]), 1, twoWay ? 2 : 3));
    tag(Chooser(70, Dict(235), Number(p.RoleAge[r])));
    // Role 3 of kind 4 takes its type names from another text table; the code still comes from the
    // same field.
    const bool alt = r == 3 && p.RoleKind[3] == 4;
    tag(Chooser(
        71, Dict(236),
        alt ? CodeText<AltRoleTypeText>(p.RoleDesc8[r]) : CodeText<RoleTypeText>(p.RoleDesc8[r]),
        274));
    tag(Chooser(72, Dict(280), CodeText<RoleTraitText>(p.RoleDesc7[r]), 273));
    ScreenItem& nudity = tag(Stars(73, Dict(85), p.RoleDesc9[r], true));
    // The stars above were built from the old level, so the item is reset along with the record. A
    // role aged 17 with level 4 ends with 0, dimmed and without presses.
    if (p.RoleAge[r] < kAdultRoleAge) {
        p.RoleDesc9[r] = 0;
        nudity.Sprite1Type = 0;
        nudity.Sprite1Size = kDisplayOnly;
        nudity.Caption1Colour = ColorDim();
    }
    tag(Stars(74, Dict(77), p.RoleDesc11[r], true));
    tag(Stars(75, Dict(80), p.RoleDesc10[r], true));
    tag(Cycle(76, Dict(240), CodeText<CodeText265>(p.RoleDesc12[r]), 1, 2));
    tag(Cycle(77, Dict(241), CodeText<YesNoCodeText>(p.RoleDesc13[r]), 1, 2));
    tag(Chooser(78, Dict(934), Number(p.RoleDesc6[r]), 177));
    ScreenItem& name = tag(Chooser(79, Dict(392), p.CharacterName[r].trimmed()));
    Help(name, 275, true);
    name.SplitOffset = kLongValueShift;
}

void FillWritingColumn() {
    const ProjectRec& p = CurProject;
    Blank(80);
    Heading(81, Upper(937));
    Chooser(82, "", CodeText<CodeText651>(p.EditStoryEnding[0])).SplitOffset = -50;
    Blank(83);
    Heading(84, Dict(1077));
    ScreenItem& source = Line(85, CodeText<SourceKindText>(p.SourceKind));
    // Both conditions are needed before the source line becomes a chooser; in the other cases it
    // is a plain heading.
    if (p.SourceKind == 30 && p.sqIsSequel == Flag::True) {
        source.Sprite1Type = kChooserButton;
    } else {
        source.Heading = -1;
        source.Caption1Colour = ColorHeading();
    }
    Line(kDevRevertItem, Dict(1078)).Caption1Colour = ColorDim();

    // The line is built in three steps, each of which may overwrite the one before: first the
    // caption and colours by status, then the attached writer's name, and last the hire button
    // when there is no script and nobody is writing. Changing their order changes which text wins.
    ScreenItem& writer = Line(kDevWriterItem, Upper(p.Status == 1 ? 1079 : 1080), Dict(944));
    writer.Caption1Colour = (p.Status == 1 || p.Status == 10) ? ColorHeading() : ColorDim();
    writer.ValueColour = ColorDim();
    writer.SplitOffset = kLongValueShift;
    // A writer at work is attached to the project: the line names the writer, not the hire.
    const bool writing = p.Status == ProjectStatus::Writing;
    if (p.WritingFlag == -1 || writing) {
        // The prefix and the credit together can be longer than the item's fixed text field, so
        // they are cut to its size.
        writer.ValueText = CutTextToLength(Dict(2000) + " " + p.WritingCredit.trimmed(),
                                           sizeof writer.ValueText.chars);
        Help(writer, 296);
    }
    if (p.ScriptDone == Flag::False && !writing) {
        writer.Caption1 = Upper(1079);
        writer.ValueText = Dict(944);
        Colours(writer, ColorHeading());
        writer.Sprite1Type = kActionButton;
    }
    Line(88, Dict(1081), p.WritingCredit.trimmed());
    Line(kDevRewriteItem, Dict(1082), Number(p.WriterValue)).Sprite1Type = kActionButton;
    Line(90, Dict(1083), FormatMoney(p.SourceCost));
    Line(91, Dict(1084), FormatMoney(p.WritingCost));
    // The writing cost joins the total only from a WriterValue of 1. With a source of 2 and
    // writing of 1, the total is 2 at WriterValue 0 and 3 at WriterValue 1.
    Line(92, Dict(1085),
         FormatMoney(p.WriterValue >= 1 ? p.SourceCost + p.WritingCost : p.SourceCost));
}

void FillTitleAndStoryline() {
    const ProjectRec& p = CurProject;
    ScreenItem& title = Chooser(kDevTitleItem, "", p.Title.trimmed());
    title.ValueColour = ColorHeading();
    title.SplitOffset = -130;
    if (CurScreen == kSourceScreen) Help(title, 356);
    ScreenItem& story = Chooser(kDevStorylineItem, "");
    story.Caption1Align = 1;
    // Scales with the screen: at a width of 1024 the offset is -310.
    story.SplitOffset = ToInt16(-std::lround(0.302734375 * ScrWidth));
    Colours(story, ColorHeading());
}

// Five columns: story, cast, role and writing in rows of LineHeight; the title over the first
// row of column 1 and the storyline over the first rows of columns 2 and 3.
void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    PictureBox* panel = Panel(ActivePanel);
    const int height = panel ? panel->Height() : ScrHeight;
    const int panelWidth = panel ? panel->Width() : ScrWidth;
    const auto px = [](double v) { return ToInt16(std::lround(v)); };
    // Stores one column. With helpRight the help strip moves to the right edge and the captions
    // start at the left edge; otherwise the strip comes first and the captions start one margin
    // later.
    const auto column = [&](int c, double left, double right, int top, int bottom, int rows,
                            double value, bool helpRight) {
        L.ColLeft[c] = px(left);
        L.ColRight[c] = px(right);
        L.ColTop[c] = ToInt16(top);
        L.ColBottom[c] = ToInt16(bottom);
        L.ColRows[c] = ToInt16(rows);
        L.HelpLeft[c] = px(helpRight ? right - m : left);
        L.HelpRight[c] = px(helpRight ? right : left + m);
        L.Cap1Left[c] = px(helpRight ? left : left + m);
        L.Cap1Right[c] = px(value - 4);
        L.Sprite1X[c] = px(value);
        L.Sprite1End[c] = px(value + m);
        L.ValueLeft[c] = px(value + m + 4);
        // Values end where a help strip at the column's right edge begins, not under it.
        L.ValueRight[c] = px(helpRight ? right - m : right);
    };
    L.ColumnCount = 5;
    // At a width of 1024, column 1 runs from 5 to 365, column 2 from 370 to 690 and column 3 from
    // 695 to 1015. The minimum of 330 in the value position takes over on screens narrower than
    // 990 pixels.
    const double r1 = 5 + 0.3515625 * w;
    column(1, 5, r1, 0, height - 2, kRows, 5 + std::max(w / 3, 330.0) / 2, false);
    const double l2 = r1 + 5, r2 = l2 + 0.3125 * w;
    column(2, l2, r2, 16, height - 2, kRows, l2 + std::max(w / 3, 330.0) / 2 + 20, false);
    const double l3 = r2 + 5, r3 = l3 + 0.3125 * w;
    column(3, l3, r3, 16, height - 2, kRows, l3 + std::max(w / 3.5, 320.0) / 2, true);
    const double r4 = 5 + 0.322265625 * w;
    column(4, 5, r4, 0, 20, 1, (5 + r4) / 2, false);
    // Starts from the stored left edge of column 2, so that column has to be laid out first.
    const double l5 = L.ColLeft[2] + 20;
    column(5, l5, panelWidth - 5, 0, 60, 1, l5 + 0.2734375 * w, false);
}

void SetSeparatorLines() {
    ScreenLayoutRec& L = ScreenLayout;
    PictureBox* panel = Panel(ActivePanel);
    const int height = panel ? panel->Height() : ScrHeight;
    const auto set = [&L](int n, double x1, double y1, double x2, double y2) {
        L.LineX1[n] = ToInt16(std::lround(x1));
        L.LineY1[n] = ToInt16(std::lround(y1));
        L.LineX2[n] = ToInt16(std::lround(x2));
        L.LineY2[n] = ToInt16(std::lround(y2));
        L.LineColour[n] = 0;
    };
    // Reads the column edges that LayOut stored, so the lines move with the columns; before LayOut
    // they would be 0.
    const int x2 = L.ColLeft[2], x3 = L.ColLeft[3];
    set(1, x2 - 5, 10, x2 - 5, height - 10);
    set(2, x2 + 5, 41, ScrWidth - 10, 41);
    set(3, x2 + 5, 18.5 * LineHeight, ScrWidth - 10, 18.5 * LineHeight);
    set(4, x3 - 5, 19 * LineHeight, x3 - 5, height - 10);
}

// The greenlit film: only the title, the storyline, the role tabs, the crew levels, the
// nudity clearing and the writer and revert items keep working.
void LockGreenlitItems() {
    for (int k = 1; k <= kScreenItemCount; ++k) {
        if ((k >= 28 && k <= 31) || (k >= 73 && k <= 75)) continue;
        ScreenItem& it = It(k);
        // An empty star row loses its picture and any other item becomes display-only. The next
        // test then removes choosers, cycles and amounts; action buttons and role tabs are not in
        // it and keep their pictures.
        if (it.Sprite1Type < 1)
            it.Sprite1Type = -1;
        else
            it.Sprite1Size = kDisplayOnly;
        if (it.Sprite1Type == kChooserButton || it.Sprite1Type == kCycleButton ||
            it.Sprite1Type == kAmountButtons)
            it.Sprite1Type = -1;
        it.IsAmount = 0;
    }
    for (int k = 28; k <= 31; ++k) {
        ScreenItem& it = It(k);
        if (it.Sprite1Type < 1)
            it.Sprite1Type = -1;
        else
            it.Sprite1Size = kDisplayOnly;
    }
    for (int k = 73; k <= 75; ++k) It(k).Sprite1Size = kDisplayOnly;
    // The loop above took away these two choosers, so they are put back after it.
    It(kDevTitleItem).Sprite1Type = kChooserButton;
    It(kDevStorylineItem).Sprite1Type = kChooserButton;
}

// The own-idea sheet of the department heads: record 1 of the studio's own-idea file.
void LoadOwnIdeaOnce() {
    // The sheet is drawn again after edits, and reading the record each time would overwrite
    // changes in CurProject that are not stored yet. While EventFlag is set, the project in memory
    // is kept.
    if (EventFlag != 0) return;
    EventFlag = -1;
    ReadPlayerSourceRec(1);
    CurSource.Kind = 1;
    CopySourceToProject();
}

void StoreOwnIdea() {
    // This replaces the whole of CurSource, title included, so the fixed title has to be set after
    // it. The record in the file carries that title and not the project's.
    CopyProjectToSource();
    CurSource.Title = "_" + TrimBlanks(Dict(44)) + " " + DictMark380 + " " + TrimBlanks(Dict(593));
    PutRecord(CurGame.PlayerSourceFileNo[CurPlayer], 1, CurSource);
}

// A hired role of a sequel carries its mark on its tab.
void MarkSequelRoles() {
    const ProjectRec& p = CurProject;
    if (p.sqIsSequel != Flag::True) return;
    for (int r = 1; r <= kCastRoles; ++r) {
        // Only roles with a hired talent get the mark. It is added to the caption already on the
        // tab, so the tabs have to be filled first, and only once per drawing.
        if (p.RoleHiredId[r] <= 0) continue;
        ScreenItem& it = It(kDevFirstRoleTab + r - 1);
        it.Caption1 = ItemText(it.Caption1) + " " + DictMark380 + " " + Dict(1975);
        it.Caption1Colour = ColorHeading();
        Help(it, 358);
    }
}

}  // namespace

// Names the kind at which a role does not count: 0 for role 1, 4 for role 2, 3 for role 3 and 2
// for the rest. For role 2 it is the kind whose tab ends in none. FirstCountingRole and the role
// column's locks both depend on it.
int RestrictedRoleKind(int role) {
    if (role <= 1) return 0;
    if (role == 2) return 4;
    if (role == 3) return 3;
    return 2;
}

// Takes presses away from items that the story or the role rules out, and sets up the storyline
// box. It changes items that are already filled and reads the edges of column 5, so the fill
// functions and LayOut have to run first.
void SetRoleItemStates() {
    const ProjectRec& p = CurProject;
    const int r = Role();
    const int restricted = static_cast<int>(It(66).MaxAmount.toDouble());
    // The role's trait and two of its content levels, items 72-74, stay open only if it has no
    // voice code of 10 or more, has a kind, and that kind is not the restricted one.
    const bool content =
        p.RoleDesc5[r] < kVoiceOverGenre && p.RoleKind[r] != 0 && p.RoleKind[r] != restricted;
    if (!content)
        for (int k = 72; k <= 74; ++k) NotClickable(It(k));
    if (p.RoleActive[r] == Flag::False)
        for (int k = 67; k <= 79; ++k) NotClickable(It(k));
    // From setting 8 up, the StoryCode3 and Locale choices are closed.
    if (p.Setting >= 8) {
        NotClickable(It(12));
        NotClickable(It(13));
    }
    // The three extra levels need at least one of the two shares above 0 and a mode other than 2.
    // Shares of 0 and 5 in mode 1 leave them open.
    if ((p.StudioShare1 == 0 && p.StudioShare2 == 0) || p.SourceStoryCode == 2)
        for (int k = 54; k <= 56; ++k) NotClickable(It(k));

    ScreenLayoutRec& L = ScreenLayout;
    const std::string story = p.Storyline.trimmed();
    L.BlockText = "";
    if (!story.empty()) {
        L.BlockText = story;
        L.BlockLeft = ToInt16(L.ColLeft[5] + 20);
        L.BlockRight = L.ColRight[5];
        L.BlockTop = L.ColTop[5];
        L.BlockBottom = ToInt16(L.ColTop[5] + 60);
        L.BlockFormat = kStoryboxFormat;
        L.BlockFontSize = 8;
        L.BlockColour = 0;  // the player's normal colour
    }
    // Filling the columns may have changed the record since the first comparison, for example a
    // gender or a cleared nudity level, so it is compared again before the revert and writer items
    // are set.
    if (CurScreen == kProjectScreen) DetectProjectChanges();
}

// Applies the stages of the film from early to late, and later steps overwrite earlier ones:
// revert and writer items, the greenlight lock, the crew levels, the lock while a writer works,
// and the limits of pre-production and production. Moving a step changes which lock wins.
void SetDevelopmentItemStates() {
    const ProjectRec& p = CurProject;
    ScreenItem& revert = It(kDevRevertItem);
    if (DevSheetChanged == -1) {
        revert.Sprite1Type = kActionButton;
        revert.Caption1Colour = ColorHighlight();
        revert.ValueColour = ColorActive();
    } else {
        revert.Sprite1Type = -1;
    }
    ScreenItem& writer = It(kDevWriterItem);
    // In status 1 the writer item becomes active only while the sheet is unchanged; in status 10
    // changes do not matter.
    if (p.Status == 10 || (p.Status == 1 && DevSheetChanged == 0)) {
        writer.Sprite1Type = kActionButton;
        Colours(writer, ColorActive());
    }
    if (p.Greenlight == Flag::True) LockGreenlitItems();
    // Has to follow LockGreenlitItems, which made these display-only: the crew levels get their
    // six boxes back and stay adjustable until production starts. Item 28 is not included.
    for (int k = 29; k <= 31; ++k) It(k).Sprite1Size = kSixBoxes;
    if (p.Status == ProjectStatus::Writing) {
        // While the writer works nothing but the role tabs and the rewrite answers; the star
        // values stay in sight, display-only, as after the greenlight.
        for (int k = 1; k <= kScreenItemCount; ++k) {
            // Leaves out the heading above the tabs and the ten tabs, so the roles can still be
            // looked through.
            if (k >= kDevFirstRoleTab - 1 && k <= kDevFirstRoleTab + kCastRoles - 1) continue;
            ScreenItem& it = It(k);
            if (it.Sprite1Type >= 1 && it.Sprite1Type <= 5)
                it.Sprite1Size = kDisplayOnly;
            else
                it.Sprite1Type = -1;
        }
        ScreenItem& rewrite = It(kDevRewriteItem);
        // Set after the loop, which has just removed this item's button along with the others.
        rewrite.Sprite1Type = kActionButton;
        Colours(rewrite, ColorActive());
        ActionCode = kWritingActionCode;
    }
    // The locks come at two moments: item 28 closes with the start of pre-production, while the
    // crew levels and the nudity clearing stay open until production starts.
    if (p.PreProductionStarted == Flag::True) It(28).Sprite1Size = kDisplayOnly;
    if (p.ProductionStarted == Flag::True) {
        for (int k = 29; k <= 31; ++k) It(k).Sprite1Size = kDisplayOnly;
        It(48).Sprite1Type = -1;
    }
}

// Writes over captions, values, colours and buttons that earlier steps have set, so it has to run
// after all of them; a lock or fill step after it would bring the live-action items back.
void ShowAnimationLabels() {
    const auto dim = [](int k) -> ScreenItem& {
        ScreenItem& it = It(k);
        it.Sprite1Type = -1;
        NoHelp(it);
        Colours(it, ColorDim());
        return it;
    };
    for (int k = 27; k <= 31; ++k) {
        ScreenItem& it = dim(k);
        it.Heading = 0;
        it.Caption1 = "Animation";
        it.ValueText = "";
    }
    for (int k : {46, 47}) dim(k).ValueText = "";
    for (int k : {70, 74, 75}) dim(k).ValueText = "Animation";
}

void OpenDevelopmentSheet() {
    if (CurScreen == kSourceScreen) ActivePanel = 0;
    ResetScreenItems();
    if (CurScreen == kProjectScreen) {
        const bool done = CurProject.ScriptDone == Flag::True;
        // The tab labels exist once the project sheets' tab strip has been built.
        for (int t = 4; t <= 7 && t < SubMenuTextCount(); ++t) SubMenuText(t).Visible = done;
    }
    // Only opening the sheet goes back to role 1; DrawDevelopmentSheet leaves SheetRole alone, so
    // a later drawing stays on the chosen role.
    SheetRole = 1;
    DrawDevelopmentSheet();
}

// Builds the whole sheet anew from CurProject: reset, layout, record rules, the fill functions,
// the role tabs, then the locks of the film's stage and of the screen, and last the text fitting
// and the drawing. Each stage changes items left by the one before, so the order matters. Drawing
// is not read-only: the record may be corrected on the way, and on the project and own-idea
// screens it is written at the end.
void DrawDevelopmentSheet() {
    ProjectRec& p = CurProject;
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = It(k);
        // A full reset, because the fill functions set only what they need; a help mark or lock
        // from the last drawing would otherwise remain.
        it = ScreenItem{};
        Colours(it, ColorNormal());
    }
    ScreenLayout = ScreenLayoutRec{};
    // Comes right after the layout record is emptied, since the storyline box and the separator
    // lines read the column edges later on.
    LayOut();

    if (CurScreen == kProjectScreen) DetectProjectChanges();
    if (CurScreen == kProjectScreen || (CurScreen == kSourceScreen && ModeCode == kOwnIdeaKind))
        CheckAudienceAdvice();
    if (CurScreen == kOwnIdeaScreen) LoadOwnIdeaOnce();
    // An animated story forces mode 2 and a voice code of at least 10 for every role. This has to
    // come before the columns are filled, which then show the red voice marks, and after the own
    // idea is loaded, which replaces the project.
    if (p.StoryType >= 2) {
        p.SourceStoryCode = 2;
        for (int r = 1; r <= kCastRoles; ++r)
            if (p.RoleDesc5[r] < kVoiceOverGenre) p.RoleDesc5[r] = kVoiceOverGenre;
    }

    FillStoryColumn();
    FillCastColumn();
    FillRoleColumn();
    FillWritingColumn();
    FillTitleAndStoryline();
    for (int r = 1; r <= kCastRoles; ++r)
        It(kDevFirstRoleTab + r - 1).Sprite1Type = r == Role() ? kChosenTabButton : kTabButton;

    SetRoleItemStates();
    if (CurScreen == kProjectScreen) SetDevelopmentItemStates();
    if (CurScreen == kSourceScreen) SetSourceSheetItems();
    SetSeparatorLines();
    if (CurScreen == kVaultScreen) LockSubPageItems();
    if (CurScreen == kOwnIdeaScreen) {
        It(2).ValueText = GetPlayerFullName();
        // Closes the writing column and the items after it.
        for (int k = 81; k <= kDevItemCount; ++k) NotClickable(It(k));
    }
    if (IsOfferScreen()) {
        for (int k = 1; k <= kScreenItemCount; ++k) {
            if (k >= kDevFirstRoleTab - 1 && k <= kDevFirstRoleTab + kCastRoles - 1) continue;
            ScreenItem& it = It(k);
            // Leaves the stars in sight without presses; a picture number above 5 is a button and
            // is removed. Only the role tabs and their heading are left out.
            it.Sprite1Size = kDisplayOnly;
            if (it.Sprite1Type > 5) it.Sprite1Type = -1;
        }
    }
    // Runs after the locks and before the fitting, because it lengthens the tab captions.
    MarkSequelRoles();
    if (p.StoryType >= 2) ShowAnimationLabels();
    // A value wider than its place ("Attached:" and a writer's name beside the writing
    // column's help marks at 1,024 pixels, a title of 50 letters) starts further left where its
    // caption leaves room; where that is not enough the sheet's font steps down, and only then
    // does the value give up its end.
    const KeepFont ownFont(Panel(ActivePanel));
    // Lists the items of each column by number: 1-31, 32-62, 63-93 and the title. The storyline
    // has no entry, because its text is drawn as the layout's block and not as an item value.
    const std::vector<PageColumn> columns = {{1, 1, kRows},
                                             {2, kRows + 1, 2 * kRows},
                                             {3, 2 * kRows + 1, 3 * kRows},
                                             {4, kDevTitleItem, kDevTitleItem}};
    // Has to follow every step that changes a caption or value, or it would measure texts that are
    // not the ones drawn.
    FitItemTexts(LeftAlignedValues(columns), columns);

    if (PictureBox* panel = Panel(ActivePanel)) panel->SetAutoRedraw(true);
    DrawScreenItems();

    // Saves what the drawing itself changed, such as the nudity flag, a corrected gender or a
    // raised setting number, together with the player's edits.
    if (CurScreen == kProjectScreen) WriteProjectRec(p.ProjectIdx);
    if (CurScreen == kOwnIdeaScreen) StoreOwnIdea();
    // The rows are drawn after the record has been written, and only if a row is picked.
    if (CurScreen == kProjectScreen && ListScroll.PickedRow > 0) DrawProjectListRows();
}

}  // namespace velmora
