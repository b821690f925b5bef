// The box-office display of a person's premiere.
#include "release/box_office_display.h"

#include <algorithm>
#include <vector>

#include "base/text_utils.h"
#include "casting/talent_picture.h"
#include "core/code_texts.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "events/trade_paper.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "release/premiere_text.h"
#include "release/release_summary.h"
#include "release/top_ten_check.h"

namespace velmora {

namespace {

constexpr int kBoxOfficeScreen = 120;
constexpr int kFrameMs = 4;  // one refresh point of the count-up per timer tick

constexpr Colour kCountingFill = RGB(9, 111, 23);
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kLightRed = RGB(255, 0, 0);
constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kLightGreen = RGB(0, 255, 0);
constexpr Colour kRed = RGB(128, 0, 0);
constexpr Colour kDarkGrey = RGB(32, 32, 32);
constexpr Colour kYellow = RGB(255, 255, 0);

constexpr int kLabelFormat = DT_CENTER | DT_NOPREFIX;
constexpr int kLineFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// Reference places and widths of the labels (label 1 is placed by factors instead).
struct LabelPlace {
    int left, top, width;
};
constexpr LabelPlace kPlaces[kBoxOfficeLabels] = {
    {123, 202, 196}, {0, 0, 132},     {861, 352, 132}, {865, 480, 132}, {311, 407, 132},
    {528, 297, 132}, {553, 73, 132},  {426, 183, 132}, {536, 128, 132}, {586, 183, 132},
    {865, 258, 132}, {713, 277, 132}, {565, 238, 132}, {874, 198, 132}, {152, 267, 132},
    {551, 19, 132},  {879, 539, 132}, {540, 487, 132}, {414, 239, 132}, {688, 127, 132},
    {386, 118, 132}, {705, 424, 145}, {74, 399, 132},  {7, 466, 275},   {74, 533, 132},
};
constexpr int kLabelHeight = 39;
constexpr int kCastNameWidth = 125;  // pixels, as the portrait below

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

FontSpec MainFont(bool bold) {
    FontSpec f;
    f.name = TrimBlanks(MainFontName);
    f.size = 10;
    f.bold = bold;
    return f;
}

// The text of a label's box, centred vertically as a block in the box. Every label text is two
// lines without wrapping, so its height is measured once per count.
void DrawBoxText(PictureBox& box, const std::string& text, int left, int top, int right,
                 int height, Colour colour, int& t) {
    if (t == 0) {
        TextRect measure{left, top, right, top + 1};
        box.DrawText(text, measure, DT_CENTER | DT_CALCRECT | DT_NOPREFIX);
        t = measure.Height();
    }
    const int y = Nearest(height / 2.0 - t / 2.0 + top);
    DrawShadowedText(box, text, TextRect{left, y, right, y + t}, kLabelFormat, kDarkGrey, colour);
}

void DrawLabel(BoxOfficeCount& count, int i, PictureBox& box) {
    const BoxOfficeLabel& l = count.labels[i];
    const int bottom = l.top + l.height;
    if (i != 23 || !count.split) {
        box.FilledBox(l.left, l.top, l.left + l.width, bottom, l.fill);
        DrawBoxText(box, l.caption + "\r\n" + BoxOfficeAmountText(l.shown), l.left, l.top,
                    l.left + l.width, l.height, l.text, count.textHeight);
        return;
    }
    // The foreign total split into the regional partners' part and the studio's part, in whole
    // dollars that add up to the total shown. While the total counts up, the partners' part is
    // their share of it, never more than their markets show at the end; at the end it is what
    // their markets show, so that the markets on either side add up to the part beside them.
    const Money total = ShownWholeDollars(l.shown);
    Money partners = l.shown >= l.target
                         ? count.partnersShown
                         : ShownWholeDollars(l.shown * static_cast<double>(count.partnerFraction));
    partners = std::min({partners, count.partnersShown, total});
    const Money studio = total - partners;
    const int leftEnd = Nearest(ScrWidth * 132.0 / 1024) + 15;
    const int rightEnd = Nearest(ScrWidth * 275.0 / 1024) + 6;
    box.FilledBox(l.left, l.top, leftEnd, bottom, l.fill);
    DrawBoxText(box, "Regional Partners\r\n" + BoxOfficeAmountText(partners), l.left, l.top,
                leftEnd, l.height, l.text, count.textHeight);
    box.FilledBox(leftEnd + 1, l.top, rightEnd, bottom, l.rightFill);
    DrawBoxText(box, "Foreign Gross\r\n" + BoxOfficeAmountText(studio), leftEnd + 1, l.top,
                rightEnd, l.height, l.text == kLightRed ? kLightGreen : l.text, count.textHeight);
}

// The colours of label i at this point of the count.
void ColourLabel(BoxOfficeCount& count, int i) {
    BoxOfficeLabel& l = count.labels[i];
    l.fill = kCountingFill;
    l.text = kWhite;
    l.rightFill = kCountingFill;
    if (i == 0 || i == 22) {
        if (!l.finished) {
            if (count.domesticPartner) l.fill = kLightRed;
        } else if (count.domesticPartner) {
            l.fill = kRed;
            l.text = kLightRed;
        } else {
            l.fill = kBlack;
        }
    } else if (i <= 21) {
        const bool partner = count.regional[static_cast<std::size_t>(i)] || count.foreignPartner;
        if (!l.finished) {
            if (i <= 20 && partner) l.fill = kLightRed;
        } else if (partner) {
            l.fill = kRed;
            l.text = kLightRed;
        } else {
            l.fill = kBlack;
            l.text = kLightGreen;
        }
    } else if (i == 23) {
        if (!l.finished) {
            if (count.anyForeignPartner) l.fill = kLightRed;
        } else {
            if (count.anyForeignPartner) {
                l.fill = kRed;
                l.text = kLightRed;
            } else {
                l.fill = kBlack;
            }
            l.rightFill = kBlack;
        }
    }
}

void Refresh(PictureBox& box) {
    box.Refresh();
    FrameTick(kFrameMs);
}

// Algorithm steps 1-2: the cast row, its portraits and names, and the pause.
void DrawCastRow(PictureBox& box) {
    const ProjectRec& p = CurProject;
    const int x0 = Nearest(ScrWidth * 250.0 / 1024);
    for (int r = 1; r <= 6; ++r) {
        if (p.RoleTalentId[r] <= 0) continue;
        UserChoice = static_cast<std::int16_t>(x0 + 129 * (r - 1));
        ProjectPanelUp = -1;
        CurTalentId = p.RoleTalentId[r];
        ReadTalentRec();
        LoadTalentPicture();
    }
    const int top = Nearest(ScrHeight * 0.77475);
    for (int r = 1; r <= 6; ++r) {
        if (p.RoleActive[r] != Flag::True) continue;
        const int left = x0 + 127 * (r - 1);
        const std::string name = TrimBlanks(p.RoleTalentName[r].str());
        // A name wider than its portrait ("Xanmund Quenstone") is drawn smaller until it fits,
        // as the title is: the names stand two pixels apart, with no room to run on.
        box.SetFont(MainFont(false));
        FitTextToBox(box, name, kCastNameWidth + 1, LineHeight + 1, 0.5);
        DrawShadowedText(box, name, TextRect{left, top, left + kCastNameWidth, top + LineHeight},
                         DT_CENTER | DT_SINGLELINE, kBlack, kWhite);
    }
    box.SetFont(MainFont(false));
    ProjectPanelUp = 0;
    DoEvents();
    Sleep(800);
}

// Step 3: the title in the film's credit title style, made smaller until it fits its box.
void DrawTitle(PictureBox& box) {
    const ProjectRec& p = CurProject;
    FontSpec f;
    f.name = TrimBlanks(p.CreditsTexts[1].str());
    if (f.name.empty()) f.name = TrimBlanks(MainFontName);
    f.size = std::max(static_cast<double>(p.CreditsSize[1]), kSmallestFitSize);
    f.bold = p.CreditsSwitchA[1].isSet();
    f.italic = p.CreditsSwitchB[1].isSet();
    f.underline = p.CreditsSwitchC[1].isSet();
    box.SetFont(f);
    const TextRect r{ScaledX(446), ScaledY(537), ScaledX(869), ScaledY(591)};
    const std::string title = TrimBlanks(p.Title.str());
    FitTextToBox(box, title, r.Width(), r.Height(), 1.0);
    DrawShadowedText(box, title, r, kLineFormat, kDarkGrey, p.CreditsColour[1]);
}

// Step 4: the release date, the genre and the five costs.
void DrawCostBlock(PictureBox& box) {
    const ProjectRec& p = CurProject;
    box.SetFont(MainFont(false));
    const TextRect r{ScaledX(10), ScaledY(620), ScaledX(245), ScaledY(765)};
    DrawShadowedText(box,
                     "Release Date\r\nGenre\r\n\r\nNegative Cost\r\nDomestic P & A\r\nForeign P & "
                     "A\r\nOther\r\nTotal",
                     r, DT_WORDBREAK | DT_NOPREFIX, kDarkGrey, kWhite);
    std::string month, genre;
    MonthText(CurGame.GameMonth[1], month);
    GenreText(p.Genre, genre);
    std::string values = month + " " + std::to_string(CurGame.GameYear) + "\r\n" + genre + "\r\n";
    for (Money m : {p.NegativeCost, p.DomesticPA, p.ForeignPA, p.OtherCost, p.TotalCost})
        values += "\r\n" + FormatMoney(m);
    DrawShadowedText(box, values, r, DT_RIGHT | DT_WORDBREAK | DT_NOPREFIX, kDarkGrey, kWhite);
    box.SetFont(MainFont(true));
    box.Refresh();
}

}  // namespace

std::string BoxOfficeAmountText(Money amount) {
    const long long whole = static_cast<long long>(RoundForDisplay(amount.toDouble()));
    return whole == 0 ? std::string("$") : "$" + GroupThousands(whole);
}

BoxOfficeCount MakeBoxOfficeCount() {
    const ProjectRec& p = CurProject;
    BoxOfficeCount c;
    c.delayOn = DisplayDelayOn != 0;
    c.largeStep = Money(c.delayOn ? 2000000 : 1000000);
    c.smallStep = Money(c.delayOn ? 200000 : 100000);
    c.domesticPartner = p.DomesticPartnerAmount > Money();
    c.foreignPartner = p.ForeignPartnerAmount > Money();
    c.anyForeignPartner = c.foreignPartner;
    float held = 0;
    for (int m = 1; m <= 21; ++m) {
        c.regional[static_cast<std::size_t>(m)] = p.RegionalPartners[m] == 1;
        if (m <= 20 && p.RegionalPartners[m] == 1) {
            c.anyForeignPartner = true;
            held += p.MarketPerformance[m];
        }
    }
    c.split = p.RevenueAmountA > Money();
    if (c.split) c.partnerFraction = held / 100.0f;

    // The 21 markets count up to whole dollars that add up to the Foreign Gross shown. Where
    // rounding cannot make them add up (markets split before the last one took the rest of the
    // gross), all other countries takes the rest, as it does in the split.
    std::vector<Money> markets;
    for (int m = 1; m <= 21; ++m) markets.push_back(p.MarketRevenue[m]);
    std::vector<Money> shown = WholeDollarParts(markets, p.RevenueB[1]);
    Money sum;
    for (Money m : shown) sum += m;
    const Money rest = ShownWholeDollars(p.RevenueB[1]) - sum;
    if (shown.back() + rest >= Money()) shown.back() += rest;
    for (int m = 1; m <= 21; ++m)
        if (c.regional[static_cast<std::size_t>(m)])
            c.partnersShown += shown[static_cast<std::size_t>(m - 1)];
    for (int i = 0; i < kBoxOfficeLabels; ++i) {
        BoxOfficeLabel& l = c.labels[static_cast<std::size_t>(i)];
        const LabelPlace& at = kPlaces[i];
        l.left = ScaledX(at.left);
        l.top = ScaledY(at.top);
        l.width = ScaledX(at.width);
        l.height = ScaledY(kLabelHeight);
        if (i >= 1 && i <= 21) l.target = shown[static_cast<std::size_t>(i - 1)];
        if (i >= 1 && i <= 20) TerritoryText(i, l.caption);
    }
    c.labels[1].left = Nearest(ScrWidth * 0.2949);
    c.labels[1].top = Nearest(ScrHeight * 0.647135416666667);
    c.labels[0].caption = "United States And Canada";
    c.labels[21].caption = "All Other Countries";
    c.labels[22].caption = "Domestic Gross";
    c.labels[23].caption = "Foreign Gross";
    c.labels[24].caption = "Worldwide Gross";
    c.labels[0].target = c.labels[22].target = p.RevenueA[1];
    c.labels[23].target = p.RevenueB[1];
    c.labels[24].target = p.RevenueA[1] + p.RevenueB[1];
    return c;
}

bool RunBoxOfficePass(BoxOfficeCount& c, PictureBox& box) {
    auto& L = c.labels;
    for (int i = 0; i < kBoxOfficeLabels; ++i) {
        BoxOfficeLabel& l = L[static_cast<std::size_t>(i)];
        if (!l.finished && i <= 21) {
            Money& counter = i == 0 ? c.domesticCounter : c.foreignCounter;
            const Money step = i == 0 ? c.largeStep : c.smallStep;
            l.shown += step;
            counter += step;
        }
        if (!l.finished && l.shown >= l.target) l.shown = l.target;
        L[22].shown = std::min(c.domesticCounter, L[22].target);
        L[23].shown = std::min(c.foreignCounter, L[23].target);
        L[24].shown = std::min(c.domesticCounter + c.foreignCounter, L[24].target);
        ColourLabel(c, i);
        DrawLabel(c, i, box);
        if (!l.finished && l.shown >= l.target) {
            if (i <= 21) {
                l.finished = true;
                ++c.finishedCount;
            } else if (i <= 23) {
                l.finished = true;
            }
        }
        if (c.delayOn) Refresh(box);
    }
    if (!c.delayOn) Refresh(box);
    ++c.passes;
    return c.finishedCount >= 22 || c.passes >= kBoxOfficePassLimit;
}

void DrawFinalBoxOfficeLabels(BoxOfficeCount& c, PictureBox& box) {
    for (BoxOfficeLabel& l : c.labels) l.shown = l.target;
    auto paint = [&](int i, bool partner) {
        BoxOfficeLabel& l = c.labels[static_cast<std::size_t>(i)];
        l.fill = partner ? kRed : kBlack;
        l.text = partner ? kLightRed : kLightGreen;
        l.rightFill = kBlack;
        DrawLabel(c, i, box);
    };
    paint(0, c.domesticPartner);
    paint(22, c.domesticPartner);
    paint(23, c.anyForeignPartner);
    paint(24, false);
    for (int i = 1; i <= 21; ++i)
        paint(i, c.regional[static_cast<std::size_t>(i)] || c.foreignPartner);
}

void RunBoxOfficeDisplay() {
    PictureBox* panel = Panel(ActivePanel);
    if (!panel) return;
    PictureBox& box = *panel;
    box.SetAutoRedraw(true);
    box.SetFont(MainFont(true));
    box.SetBackColor(kBlack);
    box.Cls();
    DrawCastRow(box);
    DrawTitle(box);
    DrawCostBlock(box);
    try {
        ErrorGuard guard("Box Office Display");
        BoxOfficeCount count = MakeBoxOfficeCount();
        ErrCallLine = 1;
        while (!RunBoxOfficePass(count, box)) {
        }
        ErrCallLine = 2;
        DrawFinalBoxOfficeLabels(count, box);
    } catch (...) {
        GuardedProcedureFailed();
    }

    // Presses made during the count reached a panel that takes none: the screen stays up.
    DoEvents();
    CurScreen = kBoxOfficeScreen;
    ScratchCyD = Money();
    if (TopTenEntered == -1) {
        EventFlag = 0;
        OpenDailyFlixPaper();
    }
    StopSound();
    box.SetFont(MainFont(true));
    DrawShadowedText(box, "Click Screen Anywhere",
                     TextRect{3, ScaledY(595), ScaledX(247), Nearest(ScrHeight * 0.80078125)},
                     DT_CENTER | DT_SINGLELINE | DT_NOPREFIX, kDarkGrey, kYellow);
    box.Refresh();
    ScratchCyB = Money();
    ScratchCyC = Money();
}

}  // namespace velmora
