// The revenue breakdown: three columns of 31 rows each. Column 1 tells where the box office
// and the ancillary money went, column 2 the costs, the net profit and the talent's points,
// column 3 sums up what the studio took home.
#include "records/revenue_breakdown.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_record.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/paths.h"
#include "records/report_pages.h"
#include "records/reports_screen.h"
#include "release/revenue_posting.h"
#include "ui/player_wait.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/tab_sets.h"
#include "ui/text_fit.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr int kRows = 31;
constexpr int kColumn2 = 31;  // items of column 2 are 32-62
constexpr int kColumn3 = 62;  // items of column 3 are 63-93
constexpr int kLabelWidth = 50;

struct Colours {
    Colour normal, highlight, gain, warning;
};

Colours ViewerColours() {
    return {ViewerColour(1, NormalColor), ViewerColour(1, HighlightColor),
            ViewerColour(1, GainColor), ViewerColour(1, WarningColor)};
}

std::string PartnerName(int studio) {
    if (studio < 1 || studio > 10) return {};
    return Players[studio].StudioName.trimmed();
}

ScreenItem& Row(int item) {
    return ScreenItems[item];
}

void Heading(int item, const std::string& label, Colour c, int width = 0) {
    ScreenItem& it = Row(item);
    it.Caption1 = label;
    it.Caption1Colour = c;
    it.Heading = -1;
    it.HeadingWidth = static_cast<std::int16_t>(width);
}

void Help(int item, int record) {
    ScreenItem& it = Row(item);
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(record);
}

void Blank(int item) {
    Row(item).IsShown = 0;
}

// A column-1 or column-2 row: label (left-aligned) and the amount texts of its spans.
ScreenItem& Line(int item, const std::string& label, const std::string& second = {},
                 const std::string& third = {}, const std::string& fourth = {}) {
    ScreenItem& it = Row(item);
    it.Caption1 = label;
    it.Caption1Align = 1;
    it.Caption2 = second;
    it.Caption3 = third;
    it.Caption4 = fourth;
    return it;
}

// A column-3 row: the label right-aligned in its span, the amount right-aligned in the value.
ScreenItem& Summary(int row, const std::string& label, Money amount, Colour c) {
    ScreenItem& it = Row(kColumn3 + row);
    it.Caption1 = label;
    it.ValueText = FormatMoney(amount);
    it.ValueColour = c;
    return it;
}

std::string Text(int n) {
    return GetDictText(n);
}

// The six ancillary markets, in the breakdown and in the summary column alike: Cable TV,
// Broadcast TV, DVD, Pay-Per-View, merchandising and sound track. (Text 906 is the source
// kind "TV Television Series", not the broadcast market.)
const int kAncillaryLabels[6] = {1099, 1100, 0, 1102, 1103, 611};

std::string AncillaryLabel(int k) {
    return kAncillaryLabels[k] == 0 ? std::string("DVD") : Text(kAncillaryLabels[k]);
}

// The partner line: "Changed from" and the partner's name, which with a name of 50 letters is
// longer than a caption holds, so it ends with the cut mark.
std::string PartnerChange(int studio) {
    return CutTextToLength(Text(963) + " " + PartnerName(studio), kLabelWidth);
}

// `gross` is the studio's gross as the page shows it (see FillColumn3).
void FillColumn1(const ProjectRec& f, const Colours& c, Money gross) {
    const Money B = f.DomesticPartnerAmount;
    const Money C = f.ForeignPartnerAmount;
    const Money D = f.RevenueAmountA;
    const Money zero;
    const int width = ScreenLayout.ColRight[1];

    Heading(1, Text(1092), c.highlight, width);
    Help(1, 380);
    Line(2, Text(1093), FormatMoney(f.RevenueA[1] + f.RevenueB[1])).Caption2Colour = c.highlight;
    Blank(3);
    Heading(4, Text(1094), c.highlight, width);
    Line(5, Text(1095), FormatMoney(f.RevenueA[1])).Caption2Colour = c.highlight;
    Line(6, Text(1096), FormatMoney(f.RevenueA[2]));
    Help(6, 381);
    if (B == zero) {
        Line(7, Text(1098), FormatMoney(f.RevenueA[2]), FormatMoney(f.RevenueA[2])).Caption3Colour =
            c.gain;
    } else {
        Line(7, "Partner Revenue", FormatMoney(f.RevenueA[2])).Caption2Colour = c.warning;
    }
    if (f.DomesticPartner > 0) {
        Line(8, PartnerChange(f.DomesticPartner), FormatMoney(B), FormatMoney(B))
            .Caption3Colour = c.gain;
    } else {
        Line(8, Text(1097));
    }
    for (int k = 0; k < 6; ++k) Line(9 + k, AncillaryLabel(k), FormatMoney(f.RevenueA[4 + k]));
    Line(15, Text(1104), "", FormatMoney(f.FranchiseValue1)).Caption3Colour = c.gain;
    Blank(16);

    Heading(17, Text(1105), c.highlight, width);
    Line(18, Text(1095), FormatMoney(f.RevenueB[1])).Caption2Colour = c.highlight;
    // The foreign rentals as the premiere divides them between the studio and its partners,
    // in the same whole dollars: half the gross rounded to the nearest cent showed a dollar
    // more than the studio's rentals beside it whenever the gross was odd.
    Line(19, Text(1096), FormatMoney(HalfOfAmount(f.RevenueB[1])));
    if (!(C > zero) || D > zero) {
        Line(20, Text(1098), FormatMoney(f.RevenueB[2]), FormatMoney(f.RevenueB[2]))
            .Caption3Colour = c.gain;
    } else {
        Line(20, PartnerName(f.ForeignPartner), FormatMoney(f.RevenueB[11])).Caption2Colour =
            c.warning;
    }
    std::string label21 = f.ForeignPartner > 0 ? PartnerChange(f.ForeignPartner)
                          : D > zero           ? std::string("Regional Partner")
                                               : Text(1097);
    if (C > zero) {
        ScreenItem& it = Line(21, label21, FormatMoney(C), FormatMoney(C));
        it.Caption2Colour = c.gain;
        it.Caption3Colour = c.gain;
    } else if (D > zero) {
        Line(21, label21, FormatMoney(f.RevenueB[11])).Caption2Colour = c.warning;
    } else {
        Line(21, label21);
    }
    for (int k = 0; k < 6; ++k) Line(22 + k, AncillaryLabel(k), FormatMoney(f.RevenueB[4 + k]));
    Line(28, Text(1104), "", FormatMoney(f.FranchiseValue2)).Caption3Colour = c.gain;
    Line(29, Text(1098), "", FormatMoney(gross)).Caption3Colour = c.highlight;
    Blank(30);
    Money share;
    if (B > zero) share += f.RevenueA[2];
    if (C > zero || D > zero) share += f.RevenueB[11];
    Line(31, Text(1106), FormatMoney(share)).Caption2Colour = c.warning;
}

// The label of role r: the talent's full name, the director and the producer after their
// prefixes, cut to the label's width. Empty (and no talent read) without a hired talent.
std::string RoleLabel(int r, int id) {
    CurTalentId = id;
    ReadTalentRec();
    std::string name = GetTalentFullName();
    if (r == 11) name = Text(1014) + " " + name;
    if (r == 12) name = Text(1018) + " " + name;
    if (name.size() > kLabelWidth) name.resize(kLabelWidth);
    return name;
}

void FillColumn2(const ProjectRec& f, const Colours& c, Money gross) {
    const Money zero;
    Heading(kColumn2 + 1, Text(1107), c.highlight);
    Help(kColumn2 + 1, 382);
    Heading(kColumn2 + 2, f.Title.trimmed(), c.gain);
    Blank(kColumn2 + 3);
    Line(kColumn2 + 4, Text(641), "", "", FormatMoney(gross)).Caption4Colour = c.gain;
    Blank(kColumn2 + 5);
    Line(kColumn2 + 6, Text(1108)).Caption1Colour = c.highlight;
    struct Cost {
        int row, label, help;
        Money amount;
    };
    const Cost costs[] = {
        {7, 638, 421, f.DomesticPartnerAmount != zero ? zero : f.DomesticPA},
        {8, 1109, 446, f.OtherCost},
        {9, 1110, 420, f.ForeignPA},
        {10, 1111, 63, f.NegativeCost},
    };
    // Every total of the column is shown as the sum or difference of the amounts shown above
    // it: the income as the summary column adds it up, the cost lines in whole dollars that add up
    // to the cost total shown, the net profit as the income shown less the costs shown, the payouts
    // as whole dollars that add up to the points shown, and the net after points as the net profit
    // shown less the points shown.
    std::vector<Money> costParts;
    for (const Cost& cost : costs) costParts.push_back(cost.amount);
    const std::vector<Money> shownCosts = WholeDollarParts(costParts, f.TotalCost);
    for (std::size_t k = 0; k < std::size(costs); ++k) {
        const Cost& cost = costs[k];
        Line(kColumn2 + cost.row, Text(cost.label), "", FormatMoney(shownCosts[k])).Caption3Colour =
            c.warning;
        Help(kColumn2 + cost.row, cost.help);
    }
    Line(kColumn2 + 11, Text(1112), "", "", FormatMoney(f.TotalCost)).Caption4Colour = c.warning;
    Blank(kColumn2 + 12);
    const Money netProfit = gross - ShownWholeDollars(f.TotalCost);
    Line(kColumn2 + 13, Text(1113), "", "", FormatMoney(netProfit)).Caption4Colour = c.gain;
    Blank(kColumn2 + 14);
    Line(kColumn2 + 15, Text(1114)).Caption1Colour = c.highlight;
    // The payouts of the roles with points make up the points; a role without points shows
    // its payout field as it stands.
    std::vector<Money> payouts;
    for (int r = 1; r <= kRoles; ++r)
        if (f.RolePoints[r] > 0) payouts.push_back(f.RevenueStreams[r]);
    const std::vector<Money> shownPayouts = WholeDollarParts(payouts, f.RevenueTotal3);
    std::size_t payout = 0;
    for (int r = 1; r <= kRoles; ++r) {
        const Money pay = f.RolePoints[r] > 0 ? shownPayouts[payout++] : f.RevenueStreams[r];
        const int item = kColumn2 + 15 + r;
        const int id = OtherProject.RoleTalentId[r];
        // A saved game may hold any number here: only ids of the talent file are read.
        if (id <= 0 || id > kTalentCount) {
            Line(item, "");
            continue;
        }
        char points[8];
        std::snprintf(points, sizeof points, "%d%%", static_cast<int>(f.RolePoints[r]));
        Line(item, RoleLabel(r, id), points, FormatMoney(pay)).Caption3Colour = c.warning;
    }
    Line(kColumn2 + 28, Text(600), "", "", FormatMoney(f.RevenueTotal3)).Caption4Colour = c.warning;
    Blank(kColumn2 + 29);
    Blank(kColumn2 + 30);
    const bool gain = f.RevenueTotal2 > zero;
    const Money afterPoints = netProfit - ShownWholeDollars(f.RevenueTotal3);
    Line(kColumn2 + 31, Text(gain ? 1115 : 1116), "", "", FormatMoney(afterPoints)).Caption4Colour =
        gain ? c.gain : c.warning;
}

// One side of column 3 from its first row: the partnership, the studio's rentals and the six
// ancillary markets, each in whole dollars as shown, and their total as the sum of the shown
// amounts.
Money SummarySide(int row, const char* partnerLabel, Money price, const Array1<Money, 11>& block,
                  const Colours& c) {
    const Money zero;
    Money total;
    auto show = [&](int r, const std::string& label, Money amount) {
        const Money shown = ShownWholeDollars(amount);
        Summary(r, label, shown, c.normal);
        total += shown;
    };
    show(row, partnerLabel, price > zero ? price : zero);
    show(row + 1, Text(1120), price == zero ? block[2] : zero);
    for (int k = 0; k < 6; ++k) show(row + 2 + k, AncillaryLabel(k), block[4 + k]);
    Summary(row + 8, Text(600), total, c.gain);
    return total;
}

// Returns the studio's gross as the column shows it, the sum of its two sides: the page shows
// that figure wherever it shows the gross, so its three places agree to the dollar even where
// a partner's price has cents.
Money FillColumn3(const ProjectRec& f, const Colours& c) {
    const Money B = f.DomesticPartnerAmount;
    const Money C = f.ForeignPartnerAmount;
    const Money zero;
    Heading(kColumn3 + 1, Text(1117), c.highlight, EdgeAfter(0, 0.254));
    Help(kColumn3 + 1, 384);
    Blank(kColumn3 + 2);
    Heading(kColumn3 + 3, Text(1118), c.highlight);
    const Money domestic = SummarySide(4, "Partnership", B, f.RevenueA, c);
    if (B > zero) Help(kColumn3 + 4, 427);
    Blank(kColumn3 + 13);
    Heading(kColumn3 + 14, Text(1121), c.highlight);
    const Money foreign = SummarySide(15, "Partnership(s)", C, f.RevenueB, c);
    if (C > zero) Help(kColumn3 + 15, 426);
    Blank(kColumn3 + 24);
    Blank(kColumn3 + 25);
    Summary(26, Text(600), domestic + foreign, c.gain);
    Blank(kColumn3 + 27);
    const Money points = ShownWholeDollars(f.RevenueTotal3);
    Summary(28, Text(1114), points, c.warning);
    Blank(kColumn3 + 29);
    Blank(kColumn3 + 30);
    // The studio's net is what the column shows above it: the film's revenue, the partners'
    // prices among it, less the talent's points.
    const Money net = domestic + foreign - points;
    Summary(31, Text(1122), net, net > zero ? c.gain : c.warning);
    return domestic + foreign;
}

void Edge(ColumnWords& w, int c, int v) {
    w[c] = static_cast<std::int16_t>(v);
}

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    const int bottom = ReportPanelHeight() - 2;
    L.ColumnCount = 3;
    const double widths[4] = {0, 0.3565, 0.3907, 0.2364};
    int left = 1;
    for (int c = 1; c <= 3; ++c) {
        const int right = EdgeAfter(left, widths[c]);
        Edge(L.ColLeft, c, left);
        Edge(L.ColRight, c, right);
        Edge(L.ColTop, c, 0);
        Edge(L.ColBottom, c, bottom);
        Edge(L.ColRows, c, kRows);
        Edge(L.HelpLeft, c, left);
        Edge(L.HelpRight, c, left + m);
        left = right + 4;
    }
    int x = L.ColLeft[1];
    const int a = EdgeAfter(x + m, 0.1075);
    const int b = EdgeAfter(a, 0.1124);
    Edge(L.Cap1Left, 1, x + m);
    Edge(L.Cap1Right, 1, a);
    Edge(L.Cap2Left, 1, a);
    Edge(L.Cap2Right, 1, b);
    Edge(L.Cap3Left, 1, b);
    Edge(L.Cap3Right, 1, EdgeAfter(b, 0.1124));

    x = L.ColLeft[2];
    const int cc = EdgeAfter(x + m, 0.1222);
    const int d = EdgeAfter(cc, 0.03225);
    const int e = EdgeAfter(d, 0.1075);
    Edge(L.Cap1Left, 2, x + m);
    Edge(L.Cap1Right, 2, cc);
    Edge(L.Cap2Left, 2, cc);
    Edge(L.Cap2Right, 2, d);
    Edge(L.Cap3Left, 2, d);
    Edge(L.Cap3Right, 2, e);
    Edge(L.Cap4Left, 2, e);
    Edge(L.Cap4Right, 2, EdgeAfter(e, 0.1075));

    x = L.ColLeft[3];
    const int f = EdgeAfter(x, 0.1173);
    Edge(L.Cap1Left, 3, x);
    Edge(L.Cap1Right, 3, f);
    Edge(L.ValueLeft, 3, f + 2);
    Edge(L.ValueRight, 3, EdgeAfter(f + 2, 0.1173));

    // Two separator lines just left of columns 2 and 3.
    const PictureBox* mb0 = Panel(0);
    const int lineBottom = (mb0 ? mb0->Height() : ScrHeight) - 10;
    for (int n = 1; n <= 2; ++n) {
        const int lx = L.ColLeft[n + 1] - 2;
        Edge(L.LineX1, n, lx);
        Edge(L.LineY1, n, 10);
        Edge(L.LineX2, n, lx);
        Edge(L.LineY2, n, lineBottom);
    }
}

// The width of the widest of one text of each row of column c, read by `text`.
template <typename Text>
int WidestText(const PictureBox& box, int c, Text text) {
    int widest = 0;
    for (int row = 1; row <= kRows; ++row) {
        const ScreenItem& it = ScreenItems[(c - 1) * kRows + row];
        if (it.Heading == -1) continue;
        widest = std::max(widest, box.TextWidth(ItemText(text(it))));
    }
    return widest;
}

// Gives a column's labels the room their amounts leave them: at narrow windows the label span
// cut labels such as "Sound Track Album" while the amounts beside them had pixels to spare.
// edges[0] is the label span's right edge, edges[k] the right edge of amount span k, the last
// one fixed; widths[k] the widest amount of span k. Spans move only as far as a label needs,
// and not at all where an amount lacks room itself.
void GiveLabelsRoom(std::vector<std::int16_t*> edges, const std::vector<int>& widths, int labelLeft,
                    int widestLabel) {
    constexpr int kGap = 4;
    std::vector<int> room(edges.size(), 0);
    int spare = 0;
    for (std::size_t k = 1; k < edges.size(); ++k) {
        const int free = *edges[k] - *edges[k - 1] - widths[k];
        if (free < 0) return;
        room[k] = std::max(0, free - kGap);
        spare += room[k];
    }
    const int need = labelLeft + widestLabel + kGap - *edges[0];
    if (need <= 0) return;
    const int shift = std::min(need, spare);
    int used = 0;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        if (k > 0) used += room[k];
        *edges[k] = static_cast<std::int16_t>(*edges[k] + std::max(0, shift - used));
    }
}

// The spans of the three columns laid out and fitted to the texts filled in, as the panel's
// font measures them.
void FitLabelSpans(const PictureBox& box) {
    LayOut();
    ScreenLayoutRec& L = ScreenLayout;
    const auto label = [](const ScreenItem& it) -> const auto& {
        return it.Caption1;
    };
    const auto second = [](const ScreenItem& it) -> const auto& {
        return it.Caption2;
    };
    const auto third = [](const ScreenItem& it) -> const auto& {
        return it.Caption3;
    };
    const auto fourth = [](const ScreenItem& it) -> const auto& {
        return it.Caption4;
    };
    const auto value = [](const ScreenItem& it) -> const auto& {
        return it.ValueText;
    };
    GiveLabelsRoom({&L.Cap1Right[1], &L.Cap2Right[1], &L.Cap3Right[1]},
                               {0, WidestText(box, 1, second), WidestText(box, 1, third)},
                               L.Cap1Left[1], WidestText(box, 1, label));
    GiveLabelsRoom(
        {&L.Cap1Right[2], &L.Cap2Right[2], &L.Cap3Right[2], &L.Cap4Right[2]},
        {0, WidestText(box, 2, second), WidestText(box, 2, third), WidestText(box, 2, fourth)},
        L.Cap1Left[2], WidestText(box, 2, label));
    GiveLabelsRoom({&L.Cap1Right[3], &L.ValueRight[3]}, {0, WidestText(box, 3, value) + 2},
                           L.Cap1Left[3], WidestText(box, 3, label));
    // Each span begins where the one before it ends.
    for (int c = 1; c <= 2; ++c) {
        L.Cap2Left[c] = L.Cap1Right[c];
        L.Cap3Left[c] = L.Cap2Right[c];
    }
    L.Cap4Left[2] = L.Cap3Right[2];
    L.ValueLeft[3] = static_cast<std::int16_t>(L.Cap1Right[3] + 2);
}

// Every item empty, in the normal colour, with its hit box at the column edges.
void ResetRows(Colour normal) {
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1 = "";
        it.Caption1Colour = normal;
        it.Caption2Colour = normal;
        it.Caption3Colour = normal;
        it.Caption4Colour = normal;
        it.ValueColour = normal;
        it.ValueAlign = 1;
        it.HitLeft = 0;
        it.HitRight = 0;
    }
}

}  // namespace

void LoadDimmedFilmBackground() {
    if (CurGame.FreewayUp.isSet()) return;
    CurGame.FreewayUp = true;
    LoadDimmedOffice(CurPlayer, false);
}

namespace {

// Waits, with only the breakdown's tab on the strip and the menu bar deaf, until the player
// picks the tab (the tab router sets UserChoice to 1 while WorkText is "Breakdown").
void WaitForTab() {
    UserChoice = 0;
    // Without the strip's labels (no main window yet) no tab could end the wait.
    if (SubMenuTextCount() <= 1) return;
    SetBreakdownSubMenu();
    CurGame.MenuBarReady = 0;
    WorkText = "Breakdown";
    WaitForPlayer({"revenue breakdown", [] { return UserChoice > 0; }, {}});
    CurGame.MenuBarReady = -1;
    UserChoice = 0;
    WorkText.clear();
    ClearSubMenu();
}

}  // namespace

void OpenRevenueBreakdown() {
    LoadDimmedFilmBackground();
    ResetReportItems(ViewerColour(1, NormalColor));
    LayOut();
    DrawRevenueBreakdown();
}

void FillRevenueBreakdown() {
    const Colours c = ViewerColours();
    ResetRows(c.normal);
    const ProjectRec& film = CurProject;
    const Money gross = FillColumn3(film, c);
    FillColumn1(film, c, gross);
    FillColumn2(film, c, gross);
}

void DrawRevenueBreakdown() {
    LayOut();
    FillRevenueBreakdown();
    // The spans take from each other the room their texts leave in each font tried; where the
    // window is too narrow even so, the page's font steps down, and a text the smallest font
    // cannot hold (a partner's long name) gives up its end with the cut mark.
    const PictureBox* box = Panel(ActivePanel);
    DrawScreenItemsFitting(RowTexts({{1, 1, kRows}, {2, kColumn2 + 1, kColumn2 + kRows},
                                     {3, kColumn3 + 1, kColumn3 + kRows}}),
                           {}, SplitStart::Builder, [box] {
                               if (box) FitLabelSpans(*box);
                           });
    if (UserChoice == kBreakdownWaitChoice) WaitForTab();
}

}  // namespace velmora
