// The welcome screen: its lines, layout, legend pictures, line marks and clicks.
#include "setup/welcome_screen.h"

#include <cstdio>
#include <string>

#include "assistant/about_screen.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sprites.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"
#include "ui/window_chrome.h"

namespace velmora {

std::int16_t WelcomeDemoToggle = -1;
Money WelcomeDemoAmount(1000000);
std::int16_t WelcomeDemoNumber = 1;
Array1<std::int16_t, 2> WelcomeDemoLevels = [] {
    Array1<std::int16_t, 2> levels;
    levels[1] = 3;
    levels[2] = 3;
    return levels;
}();
std::int16_t WelcomeLineMarks = 0;

namespace {

// Button pictures of the lines.
constexpr int kNoButton = -1;
constexpr int kChooser = 18;
constexpr int kToggle = 20;
constexpr int kAmountArrows = 22;
constexpr int kPushButton = 23;

constexpr int kTopicChooser = 62;  // the pop-up of welcome topics
constexpr int kAmountSource = 22;  // the amount field starts from ActionCode
const Money kAmountLimit(100000000);
const Money kAmountStep(1000000);

constexpr int kRows = 30;         // rows of each column
constexpr int kFirstRowTop = 16;  // y of every column's first row
constexpr int kLastItem = 91;     // items beyond the layout are blanked up to here

enum LineKind : unsigned {
    Plain = 0,
    Heading = 1,        // the caption centred over the column
    HeadingColour = 2,  // the caption in the owner's heading colour
    Shifted = 4,        // the value text moved left towards the legend pictures
};

// The fixed part of one line. A caption or value of 0 is empty; a text that is not a
// dictionary text is given as `literal`.
struct WelcomeLine {
    int item;
    int caption;  // dictionary text
    const char* literal;
    int value;  // dictionary text of the value
    int button;
    int help;  // help record; 0 = no help icon
    unsigned kind;
};

// Every line that is not blank, in item order; the values that change are filled in after.
const WelcomeLine kLines[] = {
    // item caption literal                       value button       help kind
    {1, 0, "Playing Velmora", 0, kNoButton, 0, Heading | HeadingColour},
    {3, 1663, nullptr, 0, kChooser, 123, Plain},
    {5, 1665, nullptr, 0, kToggle, 124, Plain},
    {7, 1668, nullptr, 0, kAmountArrows, 125, Plain},
    {9, 1669, nullptr, 0, 0, 126, Plain},
    {11, 1670, nullptr, 0, 0, 127, Plain},
    {13, 1671, nullptr, 0, 2, 128, Plain},
    {15, 1672, nullptr, 0, 23, 129, Plain},
    {17, 1673, nullptr, 0, 26, 130, Plain},
    {19, 1674, nullptr, 0, 103, 131, Plain},
    {21, 1675, nullptr, 0, 104, 132, Plain},
    {23, 1676, nullptr, 0, 27, 133, Plain},
    {25, 1677, nullptr, 1678, 21, 134, Plain},
    {27, 1679, nullptr, 1680, 31, 135, Plain},
    {29, 0, "Right Click Lines That Are", 1682, kNoButton, 139, Plain},
    {31, 1683, nullptr, 0, kNoButton, 0, Heading | HeadingColour},
    {33, 1684, nullptr, 0, kToggle, 138, Plain},
    {36, 1685, nullptr, 0, kNoButton, 0, Heading | HeadingColour},
    {38, 0, nullptr, 1686, kNoButton, 0, Shifted},
    {41, 0, nullptr, 0, kNoButton, 140, Shifted},  // value: "Open The Velmora Manual"
    {44, 0, nullptr, 1688, kNoButton, 141, Shifted},
    {47, 0, nullptr, 1689, kNoButton, 142, Shifted},
    {50, 0, nullptr, 1690, kNoButton, 143, Shifted},
    {61, 0, "Welcome To Velmora", 0, kNoButton, 0, Heading | HeadingColour},
    {63, 1692, nullptr, 0, kNoButton, 0, Heading},
    {64, 1693, nullptr, 0, kNoButton, 0, Heading},
    {65, 1694, nullptr, 0, kNoButton, 0, Heading},
    {67, 1695, nullptr, 0, kNoButton, 0, Heading},
    {68, 0, "The Velmora Manual", 0, kNoButton, 0, Heading | HeadingColour},
    {70, 1697, nullptr, 0, kNoButton, 0, Heading},
    {71, 1698, nullptr, 0, kNoButton, 0, Heading},
    {72, 1699, nullptr, 0, kNoButton, 0, Heading},
    {73, 1700, nullptr, 0, kNoButton, 0, Heading},
    {77, 1701, nullptr, 0, kNoButton, 0, Heading},
    {79, 0, nullptr, 0, kNoButton, 0, Heading},
    {80, 0, nullptr, 0, kNoButton, 0, Heading},
    {81, 0, nullptr, 0, kNoButton, 0, Heading},
    {82, 0, nullptr, 0, kNoButton, 0, Heading},
    {83, 0, nullptr, 0, kNoButton, 0, Heading | HeadingColour},  // the maker's web address
    {85, 321, nullptr, 0, kPushButton, 0, Plain},
    {88, 1705, nullptr, 0, kNoButton, 0, Heading},
    {89, 1706, nullptr, 0, kToggle, 0, Plain},
};

// The legend pictures of the Manual folder: five beside the manual lines, three rows apart,
// and one more beside the close line.
constexpr const char* kLegend[] = {"mbKey.jpg",   "mbManual.jpg", "mbAsst.jpg",
                                   "mbAddMP.jpg", "mbMovie.jpg",  "mbAddMP.jpg"};

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

Colour OwnerColour(int n) {
    return Players[CurPlayer].StyleColors[n];
}

void SetOpeningValues() {
    WelcomeDemoToggle = -1;
    WelcomeDemoAmount = Money(1000000);
    WelcomeDemoNumber = 1;
    WelcomeDemoLevels[1] = 3;
    WelcomeDemoLevels[2] = 3;
    WelcomeLineMarks = 0;
}

void Flip(std::int16_t& flag) {
    flag = flag == -1 ? 0 : -1;
}

// The layout of the three columns of 30 rows.
void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    PictureBox* panel = Panel(ActivePanel);
    const int bottom = (panel ? panel->Height() : ScrHeight) - 2;
    int left = 5;
    for (int c = 1; c <= 3; ++c) {
        const int right = Nearest(left + w * (c == 3 ? 0.3125 : 0.3323));
        const int half = (right - left) / 2;
        const int captionLeft = c == 3 ? left : left + m;
        const int v = captionLeft + half - m + (c == 1 ? 0 : 20);
        L.ColLeft[c] = ToInt16(left);
        L.ColRight[c] = ToInt16(right);
        L.ColTop[c] = kFirstRowTop;
        L.ColBottom[c] = ToInt16(bottom);
        L.ColRows[c] = kRows;
        L.HelpLeft[c] = ToInt16(left);
        L.HelpRight[c] = ToInt16(left + m);
        L.Cap1Left[c] = ToInt16(captionLeft);
        L.Cap1Right[c] = ToInt16(v);
        L.Sprite1X[c] = ToInt16(v);
        L.Sprite1End[c] = ToInt16(v + m);
        L.ValueLeft[c] = ToInt16(v + m);
        L.ValueRight[c] = ToInt16(c == 1   ? v + m + half - m
                                  : c == 2 ? v + m + 130
                                           : Nearest(v + m + w * 0.127));
        left = right + 5;
    }
}

// The three divider lines, in the engine's default line colour.
void SetDividers() {
    ScreenLayoutRec& L = ScreenLayout;
    const auto line = [&L](int n, int x1, int y1, int x2, int y2) {
        L.LineX1[n] = ToInt16(x1);
        L.LineY1[n] = ToInt16(y1);
        L.LineX2[n] = ToInt16(x2);
        L.LineY2[n] = ToInt16(y2);
        L.LineColour[n] = 0;
    };
    line(1, L.ColLeft[2] - 5, 10, L.ColLeft[2] - 5, 490);
    line(2, L.ColLeft[3] - 5, 10, L.ColLeft[3] - 5, 490);
    line(3, L.ColLeft[2] + 5, 5 * LineHeight, L.ColRight[2] - 5, 5 * LineHeight);
    L.ColumnCount = 3;
}

void FillLine(const WelcomeLine& l) {
    ScreenItem& it = ScreenItems[l.item];
    it.IsShown = -1;
    it.Caption1 = l.literal ? std::string(l.literal) : l.caption ? GetDictText(l.caption) : "";
    it.ValueText = l.value ? GetDictText(l.value) : "";
    it.Sprite1Type = static_cast<std::int16_t>(l.button);
    it.HasHelp = l.help != 0 ? -1 : 0;
    if (l.help != 0) it.HelpNo = static_cast<std::int16_t>(l.help);
    if (l.kind & Heading) it.Heading = -1;
    if (l.kind & HeadingColour) it.Caption1Colour = OwnerColour(4);
    if (l.kind & Shifted) it.SplitOffset = ToInt16(-Nearest(ScrWidth * 140.0 / 1024));
}

// The values of the lines that change.
void FillValues() {
    ScreenItem& topic = ScreenItems[3];
    topic.ValueText = GetDictText(1664) + " " + std::to_string(WelcomeDemoNumber);
    // The topic chooser's next build takes the same topic.
    UserChoice = WelcomeDemoNumber;

    ScreenItems[5].ValueText = GetDictText(WelcomeDemoToggle == -1 ? 1666 : 1667);

    ScreenItem& amount = ScreenItems[7];
    amount.ValueText = FormatMoney(WelcomeDemoAmount);
    amount.IsAmount = -1;
    amount.AmountSource = kAmountSource;
    amount.MinAmount = Money(0);
    amount.MaxAmount = kAmountLimit;
    amount.AmountStep = kAmountStep;
    amount.AmountPrefix = "$";
    // The amount field starts from the example amount, in whole dollars.
    ActionCode = static_cast<std::int32_t>(RoundHalfEven(WelcomeDemoAmount.toDouble()));

    ScreenItem& levels = ScreenItems[9];
    levels.Sprite1Type = WelcomeDemoLevels[1];
    levels.Sprite1Size = 0;  // five level buttons, 1-5
    ScreenItem& levels0 = ScreenItems[11];
    levels0.Sprite1Type = WelcomeDemoLevels[2];
    levels0.Sprite1Size = 6;           // six level buttons, 0-5
    ScreenItems[13].Sprite1Size = 12;  // one rating picture: no clicks

    ScreenItems[27].HelpAlt = -1;
    ScreenItems[33].ValueText = WelcomeLineMarks == -1 ? "True" : "False";
    ScreenItems[41].ValueText = "Open The Velmora Manual";
    // Where new versions come from: the about screen's own line.
    ScreenItems[83].Caption1 = AboutLine("web");
    ScreenItems[89].ValueText = YesNoText(CurGame.ShowWelcomeScreen.get());
}

void BuildItems() {
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1Colour = OwnerColour(3);
        it.ValueColour = OwnerColour(3);
        it.Caption1Align = 0;
        it.HasHelp = -1;
        it.IsShown = -1;
        it.HitLeft = 0;
        it.HitRight = 0;
    }
    // Blank lines first; the table then fills the others.
    for (int k = 1; k <= kLastItem; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1 = "";
        it.ValueText = "";
        it.Sprite1Type = kNoButton;
        it.HasHelp = 0;
        it.IsShown = 0;
    }
    for (const WelcomeLine& l : kLines) FillLine(l);
    FillValues();
}

// An outline on the main panel, both corners included.
void Outline(int left, int top, int right, int bottom, Colour colour) {
    if (PictureBox* mb0 = Panel(0)) mb0->Box(left, top, right, bottom, colour);
}

void DrawLineMarks() {
    const ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    const int v = L.Cap1Right[1];
    const int l = L.ColLeft[1];
    const Colour white = RGB(255, 255, 255);
    for (int k = 2; k <= kRows; ++k) {
        const ScreenItem& it = ScreenItems[k];
        if (it.IsShown != -1 || k == 13) continue;
        const int top = it.RowBox.Top;
        const int bottom = it.RowBox.Bottom;
        const int colLeft = it.RowBox.Left;
        const int colRight = it.RowBox.Right;
        switch (k) {
            case 7:  // the caption in green, the amount in red
                Outline(colLeft + 20, top, v + 8, bottom, RGB(0, 255, 0));
                Outline(v + 9, top, colRight - 20, bottom, RGB(255, 0, 0));
                break;
            case 9:
            case 11: {
                const SpriteBoxes& b = it.SpriteBox;
                for (int j = k == 9 ? 1 : 0; j <= 5; ++j)
                    Outline(b.Left[j] + 1, b.Top[j], b.Right[j] - 1, b.Bottom[j], white);
                break;
            }
            case 23:  // the button picture
                Outline(v, top, v + m, bottom, white);
                break;
            case 25:
            case 27:  // the help icons
                Outline(l, top, l + m, bottom, white);
                break;
            default:
                Outline(colLeft + 20, top, colRight - 20, bottom, white);
                break;
        }
    }
}

// The new value of the show-at-new-game switch, for the master record.
std::int16_t gKeptShowFlag = -1;

void SetShownFlag(GameRec& rec) {
    rec.ShowWelcomeScreen = gKeptShowFlag;
}

}  // namespace

void OpenWelcomeScreen() {
    // A choice left by another screen is not a topic of this one.
    UserChoice = 0;
    SetOpeningValues();

    // The dimmed office of the current player; none when it is missing.
    char name[16];
    std::snprintf(name, sizeof name, "offcD%02d.bmp", CurPlayer);
    SetMainPanelPicture(name, DataPath + "\\PicDim\\");

    ResetScreenItems();
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Inactive = 0;
        it.IsShown = -1;
        it.Caption1Colour = OwnerColour(3);
        it.ValueColour = OwnerColour(3);
        it.Caption1Align = 0;
    }
    LayOut();
    DrawWelcomeScreen();
}

void DrawWelcomeScreen() {
    if (UserChoice > 0) WelcomeDemoNumber = ToInt16(UserChoice);
    BuildItems();
    LayOut();
    SetDividers();
    // A caption wider than its place ("Right Click Lines That Are" beside its help mark, in the
    // bold font at 1,024 pixels) ends further right, as far as its value leaves room; only then
    // does the page's font step down.
    DrawScreenItemsFitting(RowTexts(LayoutColumns()), LayoutColumns());
    DrawWelcomeButtons();
}

void WelcomeScreenClick() {
    switch (CurItem) {
        case 3:
            PopUpKind = kTopicChooser;
            BuildPopUpPanel();
            break;
        case 5:
            Flip(WelcomeDemoToggle);
            break;
        case 7:
            WelcomeDemoAmount = EditAmount;
            break;
        case 9:
            WelcomeDemoLevels[1] = AmtStep;
            break;
        case 11:
            WelcomeDemoLevels[2] = AmtStep;
            break;
        case 33:
            Flip(WelcomeLineMarks);
            break;
        case 85:
            // Back to the office, with no screen and no entry of the menu bar marked.
            DrawOfficePicture();
            CurScreen = -1;
            // No screen stands on the office: presses there find no line of the old one.
            ScreenLayout.ClicksBlocked = -1;
            BlitMenuBar();
            return;
        case 89:
            // Only this field of the master settings changes; the rest of game.mst stays.
            gKeptShowFlag = CurGame.ShowWelcomeScreen.get() == -1 ? 0 : -1;
            ChangeMasterGameSetting(SetShownFlag);
            break;
        default:
            break;
    }
    DrawWelcomeScreen();
}

void DrawWelcomeButtons() {
    // The pictures stand beside their rows: at 1024 x 768 (rows of 16 pixels) the first is at
    // y 120 and the last at y 230, and on a taller window they move down with the rows.
    const int w = ScrWidth;
    const int lh = LineHeight;
    const int x = Nearest(w * 0.3663);
    const int y = kFirstRowTop + Nearest(6.5 * lh);
    const int places[6][2] = {
        {x, y},           {x, y + 3 * lh},
        {x, y + 6 * lh},  {x, y + 9 * lh},
        {x, y + 12 * lh}, {Nearest(w * 0.8205), kFirstRowTop + Nearest(13.375 * lh)},
    };
    for (int n = 0; n < 6; ++n) {
        WorkText = DataPath + "\\Manual\\" + kLegend[n];
        SpriteX = ToInt16(places[n][0]);
        SpriteY = ToInt16(places[n][1]);
        BlitInfoScreenPicture();
    }
    if (WelcomeLineMarks != -1) return;
    DrawLineMarks();
}

void InstallWelcomeScreenHooks() {
    Hooks.DrawWelcomeButtons = DrawWelcomeButtons;
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::DrawWelcomeScreen) {
            DrawWelcomeScreen();
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
}

void ResetWelcomeScreenState() {
    SetOpeningValues();
}

}  // namespace velmora
