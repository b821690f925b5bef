// The advanced game options screen and its clicks.
#include "setup/advanced_game_options.h"

#include <string>

#include "assistant/assistant_help.h"
#include "base/money.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "setup/default_records.h"
#include "setup/option_rows.h"
#include "setup/player_options.h"
#include "setup/screen_pictures.h"
#include "setup/screen_size_entry.h"
#include "ui/custom_file_picker.h"
#include "ui/file_chooser.h"
#include "ui/main_menu_flags.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

// Fills the numbered screen items with the game's rules, generator switches, pictures and salary
// tiers, lays them out in five columns and answers clicks on them. A click changes CurGame by item
// number and the whole screen is then drawn again from CurGame, except where a pop-up or picture
// chooser opens instead. Item numbers are therefore shared between the fill functions, Finish and
// the click handler, and must be changed in all of them together. TierPair, 1 or 3, picks the two
// talent kinds whose tiers are shown.
std::uint8_t TierPair = 1;

namespace {

constexpr int kChooserButton = 18;
constexpr int kSwitchButton = 20;
constexpr int kStandardButton = 23;
constexpr int kPressedButton = 26;
// The panel starts at this height and takes the rest of the screen; the layout falls back on
// ScrHeight - 267 when there is no panel to measure.
constexpr int kPanelTop = 267;
constexpr int kTiers = 18;
// The number of talent of one kind that its 18 tiers share out between them.
constexpr int kActiveTalent = 500;
// Added to RetireAge for directors and producers: with actors retiring at 70, both others show 89.
constexpr int kDirectorsRetireLater = 19;
// In the short form of the screen only items 1 to 14 stay. Item 14 is the switch between the two
// forms, so it has to be among them.
constexpr int kShortItems = 14;
constexpr int kLastItem = 122;
const char* const kBackground = "\\MstPics\\DefaultD.jpg";

// The captions of the 18 tiers: pair 1 (actors, actresses) and pair 3 (producers, directors).
constexpr const char* kTierAmounts[2][kTiers] = {
    {"$25,000,000", "$20,000,000", "$18,000,000", "$15,000,000", "$13,000,000", "$10,000,000",
     "$8,000,000", "$5,000,000", "$3,000,000", "$2,000,000", "$1,000,000", "$800,000",
     "$600,000", "$500,000", "$400,000", "$200,000", "$100,000", "$50,000"},
    {"$5,000,000", "$4,000,000", "$3,000,000", "$2,000,000", "$1,000,000", "$900,000",
     "$800,000", "$750,000", "$700,000", "$600,000", "$550,000", "$500,000", "$400,000",
     "$350,000", "$300,000", "$250,000", "$200,000", "$100,000"}};

// The story-source switches 1-12 of items 19-30.
constexpr int kSourceSwitchTexts[12] = {59, 68, 1564, 63, 70, 927, 1565, 1566, 377, 1567, 379, 276};
// The talent switches 1-14 of items 36-49 (switch 13 reads text 1956).
constexpr int kTalentSwitchTexts[14] = {1580, 1581, 1582, 1583, 1584, 1585, 1586,
                                        1587, 1588, 1589, 1590, 1591, 1956, 1593};

// The eight picture items 53-60: caption and help record, kind 1-8 in order.
struct PictureItem {
    const char* caption;
    int help;
};
constexpr PictureItem kPictureItems[8] = {
    {"Award Ceremony", 460}, {"Award Statue", 461},          {"Bank", 462},
    {"Hall Of Fame", 463},   {"Re-Edit Film", 464},          {"Theater (1) Lights Up", 465},
    {"Theater (2) Lights Out", 465}, {"Theater Marquee", 459}};

// The items that keep their buttons in the Set Up Default Game mode.
constexpr int kDefaultGameKeeps[] = {14, 17, 34, 57, 58, 59, 62, 92, 122};

// Exact halves go to the even number, so it matters whether a column's left edge is added before
// or after rounding. At a width of 1280, 230 design pixels are 287.5: rounded first and then added
// to 5 they give 293, but 292.5 rounds to 292.
int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Flags read -1 when they are on, so the test is against -1 and not 1.
bool GameRuns() {
    return CurGame.GameRunning.get() == -1;
}

Colour ForeColour() {
    return Players[OptPlayer].StyleColors[3];
}
Colour HeadColour() {
    return Players[OptPlayer].StyleColors[4];
}
Colour MarkColour() {
    return Players[OptPlayer].StyleColors[1];
}

// The first kind of the pair shown; the second is this plus 1, giving kinds 1 and 2 or 3 and 4. A
// TierPair other than 3 counts as pair 1.
int PairA() {
    return TierPair == 3 ? 3 : 1;
}

std::string TrueFalse(const Flag& flag) {
    return flag.get() == -1 ? "True" : "False";
}

std::string Count(int n) {
    return std::to_string(n);
}

// Gives back the item itself, so callers can adjust its fields after the row is filled. A button
// of -1 means that the row has none.
ScreenItem& Row(int k, const std::string& caption, const std::string& value = {}, int button = -1) {
    return OptionRow(k, caption, value, button);
}

ScreenItem& WithHelp(ScreenItem& it, int help) {
    OptionHelp(it, help);
    return it;
}

void Heading(int k, const std::string& caption, int help = 0) {
    OptionHeading(k, caption, HeadColour(), help);
}

void Blank(int k) {
    OptionBlank(k);
}

// ActionNo keeps the index of the flag behind the row; the click handler uses it to find which
// flag to flip.
ScreenItem& Switch(int k, const std::string& caption, const Flag& flag, int action) {
    ScreenItem& it = Row(k, caption, OnOffText(flag.get()), kSwitchButton);
    it.ActionNo = static_cast<std::int16_t>(action);
    return it;
}

// Tier 18 of a kind becomes what tiers 1-17 leave of 500 (0 when they take it all); returns
// the kind's total.
int SettleTier18(int kind) {
    int sum = 0;
    for (int t = 1; t < kTiers; ++t) sum += CurGame.TierCounts(kind, t);
    // With 460 in tiers 1-17, tier 18 gets 40 and the total is 500. With 520, tier 18 gets 0 and
    // 520 is returned, so the total row can show more than 500.
    if (sum >= kActiveTalent) {
        CurGame.TierCounts(kind, kTiers) = 0;
        return sum;
    }
    CurGame.TierCounts(kind, kTiers) = ToInt16(kActiveTalent - sum);
    return kActiveTalent;
}

// Column 1: the rules, then the story-source generator's switches.
void FillRulesColumn() {
    const GameRec& g = CurGame;
    WithHelp(Row(1, GetDictText(1549), "", kStandardButton), 160);
    Blank(2);
    Heading(3, GetDictText(1550));
    WithHelp(Row(4, GetDictText(1551), YesNoText(g.TalentDeathsOn.get()), kSwitchButton), 161);
    std::string ageing;
    CodeText855(g.AgeingYears, ageing);
    WithHelp(Row(5, "Talent Ages 1 Year", ageing, kChooserButton), 162);
    const std::string allowance =
        g.OptValue60 == 0 ? GetDictText(982) : Count(g.OptValue60) + " " + GetDictText(2114);
    WithHelp(Row(6, GetDictText(1553), allowance, kChooserButton), 163);
    WithHelp(Row(7, "Take Pitch Meetings", YesNoText(g.PitchMeetingsOn.get()), kSwitchButton),
             507);
    WithHelp(Row(8, "Take Agent Meetings", YesNoText(g.AgentPackagesOn.get()), kSwitchButton),
             519);
    Blank(9);
    // Items 12 and 13 show flags 4 and 3, out of step with the item order, so a click has to go by
    // ActionNo and not by counting from the item number.
    const struct {
        int item, text, flag, help;
    } rules[] = {{10, 1556, 1, 164}, {11, 1557, 2, 166}, {12, 1558, 4, 176}, {13, 1559, 3, 165}};
    for (const auto& r : rules) {
        ScreenItem& it = Row(r.item, GetDictText(r.text), TrueFalse(g.AdvancedGameFlags[r.flag]),
                             kSwitchButton);
        it.ActionNo = static_cast<std::int16_t>(r.flag);
        WithHelp(it, r.help);
    }
    // The studios' monthly expense cannot be switched off or on in the middle of a game.
    if (GameRuns()) ScreenItems[13].Sprite1Type = -1;
    Row(14, "Advanced Game Options", "", kStandardButton);

    Heading(15, GetDictText(1560));
    Heading(16, GetDictText(1561), 168);
    WithHelp(Switch(17, GetDictText(1562), g.SourceGenerationFlags[15], 15), 167);
    // Flag 14 sets the whole group; its value is drawn in the mark colour to tell it from the
    // single switches below.
    Switch(18, GetDictText(1563), g.SourceGenerationFlags[14], 14).ValueColour = MarkColour();
    for (int k = 1; k <= 12; ++k)
        Switch(18 + k, GetDictText(kSourceSwitchTexts[k - 1]), g.SourceGenerationFlags[k], k);
}

// Column 2: its headings; the rest is the image options block.
void FillGeneratorColumn() {
    // Items 31-33 only. DrawImageOptionsPage carries on from item 34, so a heading added here
    // would shift that block and the item numbers the click handler expects.
    Heading(31, GetDictText(1568));
    Heading(32, GetDictText(1569), 169);
    Blank(33);
}

// Columns 3 and 4: the salary tiers of the pair shown, kind A's counts beside the amounts,
// kind B's in the next column; column 5: the retirement ages and "Talent Always Says Yes".
void FillTierColumns(int totalA, int totalB) {
    const GameRec& g = CurGame;
    const int a = PairA();
    const int b = a + 1;
    const bool pair1 = a == 1;
    Heading(61, GetDictText(1570), 171);
    // The heading's width is scaled from 340 pixels on a screen 1024 wide.
    ScreenItems[61].HeadingWidth = ToInt16(Nearest(ScrWidth * 340.0 / 1024));
    // The pressed button marks the pair on show; item 92 is drawn the opposite way round.
    Row(62, GetDictText(1571), "", pair1 ? kPressedButton : kStandardButton).SplitOffset = 40;
    WithHelp(Row(63, GetDictText(1572), "", kStandardButton), 172);
    WithHelp(Row(64, GetDictText(1573), "", kStandardButton), 173);
    WithHelp(Row(65, GetDictText(1574), GetDictText(pair1 ? 1571 : 1575), kStandardButton), 174);
    for (int t = 1; t <= kTiers; ++t) {
        // Tier 18 gets no button because SettleTier18 works it out from the other 17; a value
        // typed there would be overwritten at the next drawing.
        ScreenItem& it = Row(65 + t, kTierAmounts[pair1 ? 0 : 1][t - 1], Count(g.TierCounts(a, t)),
                             t < kTiers ? kChooserButton : -1);
        it.ActionNo = static_cast<std::int16_t>(t);
    }
    Row(84, GetDictText(600), Count(totalA));
    Blank(85);
    Blank(86);

    ScreenItems[91].IsShown = 0;
    Row(92, GetDictText(1576), "", pair1 ? kStandardButton : kPressedButton).SplitOffset = -30;
    Row(93, GetDictText(1572), "", kStandardButton);
    ScreenItems[94].IsShown = 0;
    Row(95, GetDictText(pair1 ? 1577 : 1578));
    // Item 95 + t is 30 after item 65 + t, and column 3 has 30 rows, so the counts of both kinds
    // stand level with the same amount.
    for (int t = 1; t <= kTiers; ++t) {
        ScreenItem& it =
            Row(95 + t, Count(g.TierCounts(b, t)), "", t < kTiers ? kChooserButton : -1);
        it.ActionNo = static_cast<std::int16_t>(t);
        it.Caption1Align = 2;
    }
    Row(114, Count(totalB)).Caption1Align = 2;

    // Only this age can be chosen; the two rows below are derived from it and have no button.
    Row(119, "Actors Retire At Age", Count(g.RetireAge), kChooserButton);
    Row(120, "Directors Retire At Age", Count(g.RetireAge + kDirectorsRetireLater));
    Row(121, "Producers Retire At Age", Count(g.RetireAge + kDirectorsRetireLater));
    WithHelp(Row(122, "Talent Always Says Yes", TrueFalse(g.TalentAlwaysYes), kSwitchButton), 506);
}

// The five columns; P is the panel's height.
void LayOutColumns() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    const int line = LineHeight;
    PictureBox* panel = Panel(0);
    const double p = panel ? panel->Height() : ScrHeight - kPanelTop;
    // Places are designed for a screen 1024 pixels wide and stretched to the real width.
    auto scaled = [w](double px) { return w * px / 1024; };

    // The edges of one column in pixels. helpAtRight puts the help button at the column's right
    // edge instead of its left.
    struct Plan {
        int rows, left, top, right, bottom;
        int captionRight, valueRight;
        bool helpAtRight;
    };
    // Stores a column from left to right: the caption up to captionRight, a button one
    // ColumnMargin wide, then the value up to valueRight. With captionRight 235 and a margin of
    // 20, the button spans 235-255 and the value starts at 255.
    auto set = [&](int c, const Plan& k) {
        L.ColRows[c] = ToInt16(k.rows);
        L.ColLeft[c] = ToInt16(k.left);
        L.ColTop[c] = ToInt16(k.top);
        L.ColRight[c] = ToInt16(k.right);
        L.ColBottom[c] = ToInt16(k.bottom);
        L.HelpLeft[c] = ToInt16(k.helpAtRight ? k.right - m : k.left);
        L.HelpRight[c] = ToInt16(k.helpAtRight ? k.right : k.left + m);
        L.Cap1Left[c] = ToInt16(k.left);
        L.Cap1Right[c] = ToInt16(k.captionRight);
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = ToInt16(k.captionRight + m);
        L.ValueLeft[c] = L.Sprite1End[c];
        L.ValueRight[c] = ToInt16(k.valueRight);
    };
    const int bottom = Nearest(p - 2);
    int left = 5;
    set(1, {30, left, 16, left + Nearest(scaled(330)), bottom, Nearest(scaled(230) + left),
            Nearest(scaled(100) + Nearest(scaled(230) + left) + m), false});
    // Each column starts from edges already stored, so the set calls must keep their order. At
    // 1024 pixels column 1 runs from 5 to 335 and column 2 starts at 340.
    left = L.ColRight[1] + 5;
    set(2, {30, left, 16, Nearest(scaled(330) + left), bottom, Nearest(scaled(200) + left),
            Nearest(scaled(100) + Nearest(scaled(200) + left) + m), false});
    left = L.ColRight[2] + 5;
    set(3, {30, left, 16, Nearest(scaled(220) + left), 25 * line, Nearest(scaled(130) + left),
            Nearest(scaled(70) + Nearest(scaled(130) + left) + m), false});
    // Column 4 follows the end of column 3's values and not its right edge, which brings the
    // second kind's counts close to the first's.
    left = L.ValueRight[3] + 5;
    const int captionRight4 = Nearest(scaled(90) + left);
    set(4, {27, left, 16, Nearest(scaled(115) + left), 25 * line, captionRight4,
            captionRight4 + m + 2, true});
    left = L.ColLeft[3] + 5;
    set(5, {24, left, 26 * line, Nearest(scaled(330) + left), Nearest(p - 5),
            Nearest(scaled(200) + left), Nearest(scaled(100) + Nearest(scaled(200) + left) + m),
            false});
    L.ColumnCount = 5;
}

// Fills line slot n of the layout, rounding the ends to whole pixels. Reusing a slot number
// replaces the line put there before.
void GuideLine(int n, double x1, double y1, double x2, double y2, Colour colour = 0) {
    ScreenLayoutRec& L = ScreenLayout;
    L.LineX1[n] = ToInt16(Nearest(x1));
    L.LineY1[n] = ToInt16(Nearest(y1));
    L.LineX2[n] = ToInt16(Nearest(x2));
    L.LineY2[n] = ToInt16(Nearest(y2));
    L.LineColour[n] = colour;
}

void Grey(int k) {
    ScreenItems[k].Caption1Colour = ScreenItems[k].ValueColour = CurGame.ItemColorGrey;
}

// Makes the corrections that depend on the game's state, after the fill functions have set the
// rows and LayOutColumns the edges that the guide lines are measured from. The order inside
// matters too: buttons are given, then taken away by mode, and a few are given back.
void Finish() {
    ScreenLayoutRec& L = ScreenLayout;
    const int line = LineHeight;
    for (int k = 66; k <= 82; ++k) {
        ScreenItems[k].Sprite1Type = kChooserButton;
        ScreenItems[k].ValueAlign = 2;
    }
    ScreenItems[65].Sprite1Type = kStandardButton;
    ScreenItems[65].ValueAlign = 2;
    ScreenItems[83].ValueAlign = ScreenItems[84].ValueAlign = 2;
    for (int k = 96; k <= 112; ++k) {
        ScreenItems[k].Caption1Align = 2;
        ScreenItems[k].Sprite1Type = kChooserButton;
    }

    // While the default game is being set up, item 1 becomes a notice between two green lines, and
    // buttons outside kDefaultGameKeeps are taken away.
    if (CurGame.DefaultGameSetup.get() == -1) {
        ScreenItem& first = ScreenItems[1];
        first.Caption1 = "Cannot be changed in Set Up Default Game.";
        first.Heading = -1;
        first.Caption1Colour = HeadColour();
        first.HelpNo = 159;
        const double right = L.ColRight[1] - 20.0;
        GuideLine(8, 20, 5, right, 5, RGB(0, 255, 0));
        GuideLine(7, 20, 2.0 * line, right, 2.0 * line, RGB(0, 255, 0));
        for (int k = 1; k <= kScreenItemCount; ++k) {
            bool keeps = false;
            for (int kept : kDefaultGameKeeps) keeps = keeps || k == kept;
            if (!keeps) ScreenItems[k].Sprite1Type = -1;
        }
        Grey(18);
        Grey(35);
    }

    const bool all = AdvGameOptionsShowAll == -1;
    if (all) {
        PictureBox* panel = Panel(0);
        const double p = panel ? panel->Height() : ScrHeight - kPanelTop;
        GuideLine(1, L.ColLeft[2] - 5, 10, L.ColLeft[2] - 5, p - 10);
        GuideLine(2, L.ColLeft[3] - 5, 10, L.ColLeft[3] - 5, p - 10);
        // Starts three and a half lines below the top of column 4, the half rounded down to a
        // whole pixel, and runs down 19 lines between the two kinds' counts.
        const double y = 3.0 * line + L.ColTop[4] + line / 2;
        GuideLine(3, L.ColLeft[4] - 3, y, L.ColLeft[4] - 3, y + 19.0 * line);
        GuideLine(6, L.ColLeft[2] + 10, 21.0 * line, L.ColRight[2] - 10, 21.0 * line);
    }

    ActivePanel = 0;
    CurScreen = 1;

    // With talent flag 1 off the tiers cannot be edited, so their buttons go. Item 92 is spared
    // and item 62 lies outside the range, which leaves both pair buttons working.
    if (CurGame.TalentGenerationFlags[1].get() == 0) {
        for (int k = 63; k <= 112; ++k)
            if (k != 92 && (k < 86 || k > 90)) ScreenItems[k].Sprite1Type = -1;
    }
    // Comes after the default game pass above, so the actors' retirement age and the eight
    // pictures have their buttons in that mode as well.
    ScreenItems[119].Sprite1Type = kChooserButton;
    ScreenItems[119].Inactive = 0;
    for (int k = 53; k <= 60; ++k) {
        ScreenItems[k].Sprite1Type = kChooserButton;
        ScreenItems[k].Inactive = 0;
    }
    // At 0 years of ageing the deaths switch is greyed and loses its button.
    if (CurGame.AgeingYears == 0) {
        Grey(4);
        ScreenItems[4].Sprite1Type = -1;
    }
    // Done last, when the rows are already filled: the short form blanks and hides what follows
    // item 14.
    if (!all) {
        for (int k = kShortItems + 1; k <= kLastItem; ++k) {
            ScreenItems[k].Caption1 = "";
            ScreenItems[k].IsShown = 0;
        }
    }
}

// The panel under the screen, with the default background stretched over it; false when the
// picture cannot be loaded.
bool PreparePanel() {
    const std::string path = DataPath + kBackground;
    // The picture is loaded here just to learn whether it can be; a missing panel is no failure
    // and still gives true.
    if (Picture::Load(path).Empty()) return false;
    if (PictureBox* mb0 = Panel(0)) {
        mb0->Move(0, kPanelTop, ScrWidth, ScrHeight - kPanelTop);
        mb0->SetBackColor(RGB(0, 0, 0));
        StretchPictureToPanel(path, 0);
        mb0->SetVisible(true);
    }
    return true;
}

// Shown once: clearing ExtraOtherPicsFound stops it from coming back at the next redraw. While a
// game runs it is left pending, not used up.
void ShowExtraImagesNotice() {
    if (GameRuns() || ExtraOtherPicsFound != -1) return;
    MsgBox("Velmora has detected additional Image files. These are available under Advanced Game "
           "Options in the Image Options section.\r\n\r\nClick the image you want to replace, and "
           "select an appropriate image from the list.",
           MbInformation, AppTitle);
    ExtraOtherPicsFound = 0;
}

void Redraw() {
    DrawAdvancedGameOptions();
}

// A flag that is not -1 turns on, and -1 turns off.
void Flip(Flag& flag) {
    flag = flag.get() != -1;
}

// PopUpKind is set before the hook runs, since the hook is given no argument to tell it what to
// build.
void OpenPopUp(int kind) {
    PopUpKind = static_cast<std::int16_t>(kind);
    Run(Hooks.BuildPopUpPanel);
}

// Sets switches 1..last of a group to `v`, then flips the group's all-on/all-off switch.
template <int N>
void AllSwitches(Array1<Flag, N>& flags, int last, int allSwitch) {
    // The group switch holds what the next click will do, not the present state. If it is on,
    // switches 1..last are all turned on and it goes off, so the following click turns them all
    // off. The value is copied first because the switch itself changes at the end.
    const Flag v = flags[allSwitch];
    for (int k = 1; k <= last; ++k) flags[k] = v;
    flags[allSwitch] = flags[allSwitch].get() == 0;
}

// Puts all 500 talent of the kind in the lowest tier, so the tiers still add up without being
// settled again.
void ClearKind(int kind) {
    for (int t = 1; t < kTiers; ++t) CurGame.TierCounts(kind, t) = 0;
    CurGame.TierCounts(kind, kTiers) = kActiveTalent;
}

// Passes the kind and its tier 18 count, the talent not yet placed in tiers 1-17, through shared
// variables that must be set before the pop-up opens.
void TierPopUp(int kind, int freeCount) {
    UserChoice = freeCount;
    OptionColumn = kind;
    OpenPopUp(65);
}

// An unknown kind gives no field, and nothing opens. Only the closing bracket is added here, so
// the caption from ScreenPictureField has to bring the opening one.
void ChoosePicture(int kind) {
    const char* caption = "";
    FixedText<50>* field = ScreenPictureField(kind, &caption);
    if (!field) return;
    ScreenPicKind = static_cast<std::int16_t>(kind);
    ChooserCaption = caption + field->trimmed() + ")";
    PickScreenPicture();
}

}  // namespace

void DrawAdvancedGameOptions() {
    if (TierPair == 0) TierPair = 1;
    if (Hooks.MenuBar) Hooks.MenuBar->SetVisible(false);
    ShowScreenSizeBoxes(false);  // the main menu's, left up when its tab strip leads here
    const int a = PairA();
    // Both kinds are settled before anything is shown, as the tier rows and the two shared values
    // below read the tier 18 counts.
    const int totalA = SettleTier18(a);
    const int totalB = SettleTier18(a + 1);
    // OptReturnCode and ListMode carry the two kinds' tier 18 counts to the next click, where
    // TierPopUp receives them.
    OptReturnCode = CurGame.TierCounts(a, kTiers);
    ListMode = CurGame.TierCounts(a + 1, kTiers);

    // Without the background picture the items are left as they were: help 48 is shown and the
    // other drawing routine takes over.
    if (!PreparePanel()) {
        ShowAsstHelp(48);
        DrawAdvancedOptionsPanel();
        return;
    }

    ResetScreenItems();
    const Colour fore = ForeColour();
    // Every item starts shown, active and in the plain colour; the fill functions then change only
    // what differs, so this has to come before them.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Inactive = 0;
        it.IsShown = -1;
        it.Caption1Colour = it.Caption2Colour = it.ValueColour = fore;
    }
    FillRulesColumn();
    FillGeneratorColumn();
    // The page counts up before it uses the number, so 33 makes its first row item 34.
    std::int16_t item = 33;
    DrawImageOptionsPage(item);
    FillTierColumns(totalA, totalB);
    // The columns come before Finish, which takes its guide lines from their edges.
    LayOutColumns();
    Finish();
    // A picture file wider than its place ("awards500.jpg" at 1,024 pixels) starts further
    // left, where its caption leaves room.
    FitLongTextsInEveryColumn();
    DrawScreenItems();

    // Outside a game each full redraw also writes the records, so a changed option is saved
    // without a separate step. During a game neither write is made here.
    if (!GameRuns()) {
        WritePlayerStudioMasters();
        WriteGameMaster();
    }
    ShowExtraImagesNotice();
}

// Numbers its rows from the item after the one passed in and leaves item at the last one used.
// From 33 that gives the switches 34-49, blanks 50-51, the heading 52 and the pictures 53-60,
// which are the ranges the click handler tests.
void DrawImageOptionsPage(std::int16_t& item) {
    const GameRec& g = CurGame;
    const Colour fore = ForeColour();
    auto next = [&item]() -> int { return ++item; };
    auto talentSwitch = [&](int text, int n) -> ScreenItem& {
        ScreenItem& it = Switch(next(), GetDictText(text), g.TalentGenerationFlags[n], n);
        it.Caption1Colour = fore;
        return it;
    };
    WithHelp(talentSwitch(1562, 16), 170);
    talentSwitch(1563, 15).ValueColour = MarkColour();
    // Item 35 + n shows flag n, while items 34 and 35 above show flags 16 and 15.
    for (int n = 1; n <= 14; ++n) talentSwitch(kTalentSwitchTexts[n - 1], n);
    Blank(next());
    Blank(next());
    const int heading = next();
    OptionHeading(heading, "Image Options", g.ItemColorWhite, 468);
    for (int kind = 1; kind <= 8; ++kind) {
        const char* chooser = "";
        const FixedText<50>* field = ScreenPictureField(kind, &chooser);
        // A picture without a field still gets its row, with an empty value.
        ScreenItem& it = Row(next(), kPictureItems[kind - 1].caption,
                             field ? field->trimmed() : std::string(), kChooserButton);
        it.Caption1Colour = fore;
        WithHelp(it, kPictureItems[kind - 1].help);
    }
}

// Cases that end in break fall through to the redraw at the bottom. Those that open a pop-up or
// the picture chooser return at once, as do items with no action, so the screen is not drawn over
// them.
void AdvancedGameOptionsClick() {
    GameRec& g = CurGame;
    const int item = CurItem;
    // Checked first because the number indexes ScreenItems on the next line.
    if (item < 1 || item > kScreenItemCount) return;
    const int action = ScreenItems[item].ActionNo;
    const int a = PairA();
    const int b = a + 1;
    switch (item) {
        case 1:
            SetDefaultGameOptions();
            break;
        case 4:
            Flip(g.TalentDeathsOn);
            break;
        case 5:
            OpenPopUp(61);
            return;
        case 6:
            OpenPopUp(67);
            return;
        case 7:
            Flip(g.PitchMeetingsOn);
            break;
        case 8:
            Flip(g.AgentPackagesOn);
            break;
        case 10:
        case 11:
        case 12:
        case 13:
            Flip(g.AdvancedGameFlags[action]);
            break;
        case 14:
            AdvGameOptionsShowAll = AdvGameOptionsShowAll == -1 ? 0 : -1;
            break;
        case 18:
            // Sets flags 1-13 although only 1-12 have rows of their own.
            AllSwitches(g.SourceGenerationFlags, 13, 14);
            break;
        case 34:
            g.TalentGenerationFlags[16] = g.TalentGenerationFlags[16].get() == 0;
            break;
        case 35:
            AllSwitches(g.TalentGenerationFlags, 14, 15);
            break;
        case 62:
            TierPair = 1;
            break;
        case 63:
            ClearKind(a);
            break;
        case 64:
            // Copies all 18 tiers of the first kind to the second, tier 18 included, so the copy
            // adds up as the first does. Turning on flag 1 brings the tier buttons back at the
            // redraw.
            for (int t = 1; t <= kTiers; ++t) g.TierCounts(b, t) = g.TierCounts(a, t);
            g.TalentGenerationFlags[1] = true;
            break;
        case 65:
            for (int t = 1; t <= kTiers; ++t) {
                // Restores only the pair on show; the other pair keeps its counts.
                g.TierCounts(a, t) = g.DefaultTierCounts(a, t);
                g.TierCounts(b, t) = g.DefaultTierCounts(b, t);
            }
            g.TalentGenerationFlags[1] = true;
            break;
        case 92:
            TierPair = 3;
            break;
        case 93:
            ClearKind(b);
            break;
        case 119:
            OpenPopUp(86);
            return;
        case 122:
            Flip(g.TalentAlwaysYes);
            break;
        default:
            if (item == 17 || (item >= 19 && item <= 30)) {
                Flip(g.SourceGenerationFlags[action]);
            } else if (item >= 36 && item <= 49) {
                Flip(g.TalentGenerationFlags[action]);
            } else if (item >= 53 && item <= 60) {
                // Items 53-60 become picture kinds 1-8.
                ChoosePicture(item - 52);
                return;
            } else if (item >= 66 && item <= 82) {
                // The range stops at item 82, tier 17, because tier 18 at item 83 is derived. The
                // second kind's range stops at 112 for the same reason.
                TierPopUp(a, OptReturnCode);
                return;
            } else if (item >= 96 && item <= 112) {
                TierPopUp(b, ListMode);
                return;
            } else {
                return;
            }
            break;
    }
    Redraw();
}

// Puts the two entry points in the hook table, through which other code can call them without
// including this screen.
void FillAdvancedGameOptionsSlots(HookTable& h) {
    h.DrawAdvancedGameOptions = DrawAdvancedGameOptions;
    h.AdvancedGameOptionsClick = AdvancedGameOptionsClick;
}

// Returns to the actors and actresses pair, the same value as at program start.
void ResetAdvancedGameOptionsState() {
    TierPair = 1;
}

}  // namespace velmora
