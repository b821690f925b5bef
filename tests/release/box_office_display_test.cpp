// The box-office display: the label table at another screen size, the pass counts of the delay
// switch, the partner colours while counting, when finished and after the final redraw, the
// split Foreign Gross label, "$" for a market without gross, the final redraw's order and the
// closing order with the trade paper.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/converter_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "platform/picture_box.h"
#include "release/box_office_display.h"
#include "release/market_split.h"
#include "release/release_summary.h"
#include "release/top_ten_check.h"
#include "support/money_print.h"

namespace velmora {
namespace {

// The fill of a label that is still counting and has no partner. With a partner the fill is light
// red while counting and dark red once finished, when light red becomes the colour of the text.
constexpr Colour kCounting = RGB(9, 111, 23);
constexpr Colour kLightRed = RGB(255, 0, 0);
constexpr Colour kRed = RGB(128, 0, 0);
constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kLightGreen = RGB(0, 255, 0);

struct BoxOfficeDisplayTest : ::testing::Test {
    // The fixture owns the picture box and the hook holds a bare pointer to it, so the hook has to
    // be cleared before the fixture goes.
    std::unique_ptr<PictureBox> mb4;
    std::vector<TextDrawCall> calls;

    void SetUp() override {
        MainFontName = "Arial";
        LineHeight = 16;
        // Makes the picture box at the standard size of these tests. A test that wants another
        // size calls Screen again before building its count.
        Screen(1024, 768);
        DisplayDelayOn = 0;
        ProjectRec& p = CurProject;
        p.Title = "Harbour Lights";
        p.CreditsTexts[1] = "Arial";
        p.CreditsSize[1] = 24.0f;
        p.CreditsColour[1] = RGB(250, 220, 120);
        // Draws only: the measuring calls are left out.
        SetTextRecorder([this](const TextDrawCall& c) {
            if (!(c.flags & DT_CALCRECT)) calls.push_back(c);
        });
    }
    void TearDown() override {
        // The recorder captured this fixture, so it must be gone before the fixture is destroyed.
        SetTextRecorder({});
        Hooks.mb[4] = nullptr;
    }
    void Screen(int w, int h) {
        // The label table is worked out from these two when a count is made, so they have to be
        // set before MakeBoxOfficeCount.
        ScrWidth = static_cast<std::int16_t>(w);
        ScrHeight = static_cast<std::int16_t>(h);
        mb4 = std::make_unique<PictureBox>("mb4", w, h);
        mb4->SetAutoRedraw(true);
        Hooks.mb[4] = mb4.get();
        ActivePanel = 4;
    }
    // Domestic $5,000,000, each territory $1,000,000 and all other countries $500,000.
    static void Grosses() {
        ProjectRec& p = CurProject;
        p.RevenueA[1] = Money(5000000);
        for (int m = 1; m <= 20; ++m) p.MarketRevenue[m] = Money(1000000);
        p.MarketRevenue[21] = Money(500000);
        // Equals the sum of the markets, 20 x 1,000,000 + 500,000, so the foreign label and the
        // market labels tell the same story.
        p.RevenueB[1] = Money(20500000);
    }
    static void RunCount(BoxOfficeCount& c, PictureBox& box) {
        // A pass returns true when the counting is complete. A further pass may still be run after
        // that, and one test does so to see the finished colours.
        while (!RunBoxOfficePass(c, box)) {
        }
    }
    // The caption of a label draw (the text up to its line break).
    static std::string CaptionOf(const TextDrawCall& call) {
        // Text without a line break, such as the closing prompt, comes back whole, because substr
        // takes a missing position as the end.
        return call.text.substr(0, call.text.find('\r'));
    }
};

TEST_F(BoxOfficeDisplayTest, TheLabelTableIsScaledToTheScreen) {
    Screen(1280, 1024);
    // An amount no other label has, to show that label 20 is fed from market 20.
    CurProject.MarketRevenue[20] = Money(777);
    const BoxOfficeCount c = MakeBoxOfficeCount();
    struct Row {
        int i;
        const char* caption;
        int left, top, width;
    };
    const std::vector<Row> rows = {
        {0, "United States And Canada", 154, 269, 245},
        {1, "Argentina", 377, 663, 165},  // placed by factors of the screen
        {20, "United Kingdom", 482, 157, 165},
        {21, "All Other Countries", 881, 565, 181},
        {22, "Domestic Gross", 92, 532, 165},  // 92.5 to the even pixel
        {23, "Foreign Gross", 9, 621, 344},
        {24, "Worldwide Gross", 92, 711, 165},
    };
    for (const Row& r : rows) {
        const BoxOfficeLabel& l = c.labels[static_cast<std::size_t>(r.i)];
        EXPECT_EQ(l.caption, r.caption);
        EXPECT_EQ(l.left, r.left) << r.i;
        EXPECT_EQ(l.top, r.top) << r.i;
        EXPECT_EQ(l.width, r.width) << r.i;
        EXPECT_EQ(l.height, 52) << r.i;
    }
    EXPECT_EQ(c.labels[20].target, Money(777));
}

// The counts imply the steps. With the switch at 0 a pass adds $1,000,000 to the domestic gross
// and $100,000 to a market; at -1 it adds twice as much. So 150,000,000 takes 150 or 75 passes,
// and 1,000,050 takes 11 or 6 because the last $50 needs a pass of its own. With nothing to count
// there is still one pass.
TEST_F(BoxOfficeDisplayTest, PassCountsFollowTheDelaySwitch) {
    struct Case {
        int delay;
        long long domestic, market5;
        int passes;
    };
    for (const Case& k : {Case{0, 150000000, 0, 150}, Case{-1, 150000000, 0, 75},
                          Case{0, 0, 1000050, 11}, Case{-1, 0, 1000050, 6}, Case{0, 0, 0, 1}}) {
        CurProject.RevenueA[1] = Money(k.domestic);
        CurProject.MarketRevenue[5] = Money(k.market5);
        // The foreign total follows the single market, so no other label needs more passes than
        // the amount under test.
        CurProject.RevenueB[1] = Money(k.market5);
        DisplayDelayOn = static_cast<std::int16_t>(k.delay);
        BoxOfficeCount c = MakeBoxOfficeCount();
        RunCount(c, *mb4);
        EXPECT_EQ(c.passes, k.passes) << k.delay << " " << k.domestic << " " << k.market5;
        // The last step must stop at the amount: eleven full steps of 100,000 would show 1,100,000
        // instead of 1,000,050.
        EXPECT_EQ(c.labels[0].shown, Money(k.domestic));
        EXPECT_EQ(c.labels[24].shown, Money(k.domestic + k.market5));
    }
}

TEST_F(BoxOfficeDisplayTest, PartnerColoursWhileCountingFinishedAndAtTheEnd) {
    enum Partner { None, Domestic, Foreign, Regional };
    struct Expect {
        // Colours at three moments: after the first pass, after one pass beyond the end of the
        // count, and after the final redraw. The text while counting is white in all cases and so
        // has no field.
        Colour counting, finishedFill, finishedText, finalFill, finalText;
    };
    struct Case {
        Partner partner;
        int label;
        Expect e;
    };
    const Expect green{kCounting, kBlack, kLightGreen, kBlack, kLightGreen};
    const Expect redGreen{kLightRed, kRed, kLightRed, kRed, kLightRed};
    const std::vector<Case> cases = {
        {None, 0, {kCounting, kBlack, kWhite, kBlack, kLightGreen}},
        {None, 3, green},
        {None, 21, green},
        {None, 23, {kCounting, kBlack, kWhite, kBlack, kLightGreen}},
        {Domestic, 0, {kLightRed, kRed, kLightRed, kRed, kLightRed}},
        {Domestic, 22, {kLightRed, kRed, kLightRed, kRed, kLightRed}},
        {Domestic, 3, green},
        {Foreign, 3, redGreen},
        {Foreign, 21, {kCounting, kRed, kLightRed, kRed, kLightRed}},
        {Foreign, 23, redGreen},
        {Foreign, 0, {kCounting, kBlack, kWhite, kBlack, kLightGreen}},
        {Regional, 3, redGreen},
        {Regional, 4, green},
        {Regional, 23, redGreen},
        {Regional, 24, {kCounting, kCounting, kWhite, kBlack, kLightGreen}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("partner " + std::to_string(k.partner) + ", label " + std::to_string(k.label));
        // Starts from an empty project, or the partner of the case before would still colour the
        // labels.
        CurProject = ProjectRec();
        Grosses();
        if (k.partner == Domestic) CurProject.DomesticPartnerAmount = Money(100);
        if (k.partner == Foreign) CurProject.ForeignPartnerAmount = Money(100);
        // Market 3 alone gets a regional partner, so label 3 must turn red while its neighbour 4
        // stays green.
        if (k.partner == Regional) CurProject.RegionalPartners[3] = 1;
        BoxOfficeCount c = MakeBoxOfficeCount();
        // A reference into the count, so it shows the colours as each later pass changes them.
        const BoxOfficeLabel& l = c.labels[static_cast<std::size_t>(k.label)];
        RunBoxOfficePass(c, *mb4);
        EXPECT_EQ(l.fill, k.e.counting);
        EXPECT_EQ(l.text, kWhite);
        // One pixel in from the corner, where the picture should show the fill. This checks that
        // the colour was really painted and not just stored.
        EXPECT_EQ(mb4->Point(l.left + 1, l.top + 1), k.e.counting);
        RunCount(c, *mb4);
        RunBoxOfficePass(c, *mb4);  // one more pass draws the finished colours
        EXPECT_EQ(l.fill, k.e.finishedFill);
        EXPECT_EQ(l.text, k.e.finishedText);
        DrawFinalBoxOfficeLabels(c, *mb4);
        EXPECT_EQ(l.fill, k.e.finalFill);
        EXPECT_EQ(l.text, k.e.finalText);
        EXPECT_EQ(mb4->Point(l.left + 1, l.top + 1), k.e.finalFill);
    }
}

TEST_F(BoxOfficeDisplayTest, RegionalPartnersSplitTheForeignGross) {
    Grosses();
    ProjectRec& p = CurProject;
    p.RegionalPartners[3] = 1;
    p.RegionalPartners[7] = 1;
    // Its 30 percent must stay out of the fraction: 10 + 15 gives 0.25, whereas counting market 21
    // would give 0.55.
    p.RegionalPartners[21] = 1;  // not part of the partners' share
    p.MarketPerformance[3] = 10.0f;
    p.MarketPerformance[7] = 15.0f;
    p.MarketPerformance[21] = 30.0f;
    p.RevenueAmountA = Money(2500000);
    BoxOfficeCount c = MakeBoxOfficeCount();
    EXPECT_TRUE(c.split);
    EXPECT_FLOAT_EQ(c.partnerFraction, 0.25f);
    RunCount(c, *mb4);
    // Forgets the draws of the counting passes, so the positions below refer to the final redraw
    // alone.
    calls.clear();
    DrawFinalBoxOfficeLabels(c, *mb4);
    std::vector<std::string> texts;
    // Each label part puts two text draws in the record, and the second of each pair is read. Part
    // 2 is therefore call 5 and part 3 is call 7, the calls whose colours are checked below. The
    // fraction alone would give 0.25 x 20,500,000 = 5,125,000 for the partners, but the expected
    // text is $2,500,000, which leaves $18,000,000.
    for (std::size_t k = 1; k < calls.size(); k += 2) texts.push_back(calls[k].text);
    // At the end the partners' part is what their markets show, below their share of the
    // $20,500,000 total; the studio's part is the rest of the total.
    EXPECT_EQ(texts.at(2), "Regional Partners\r\n$2,500,000");
    EXPECT_EQ(texts.at(3), "Foreign Gross\r\n$18,000,000");
    EXPECT_EQ(calls.at(5).colour, kLightRed);
    EXPECT_EQ(calls.at(7).colour, kLightGreen);  // the studio's part is never light red
    const BoxOfficeLabel& l = c.labels[23];
    // The x position in the picture where the right part starts, not an offset from the label, so
    // l.left is not added to it below.
    const int rightStart = 132 + 15 + 1;
    EXPECT_EQ(mb4->Point(l.left + 1, l.top + 1), kRed);
    EXPECT_EQ(mb4->Point(rightStart + 1, l.top + 1), kBlack);
}

// The 16 markets of the studio added up to $1 more than the "Foreign Gross" beside them, and
// the 5 markets of the regional partners to $1 less than "Regional Partners".
TEST_F(BoxOfficeDisplayTest, TheMarketsOnEitherSideOfTheSplitAddUpToThePartBesideThem) {
    struct Case {
        // Most of these amounts carry a fraction of a dollar, such as $876,543,210.9876, because
        // rounding the parts one by one is where a dollar could go astray.
        long long foreignRaw;  // ten-thousandths of a dollar
        std::vector<int> partners;
    };
    const Case cases[] = {
        {8765432109876, {2, 5, 9, 13, 17}},
        {1234567891234, {1, 6, 11, 16, 20}},
        {98765432105000, {3, 4, 8}},
        {500000000000, {7}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.foreignRaw);
        ProjectRec& p = CurProject;
        p = ProjectRec();
        p.RevenueA[1] = Money(5000000);
        p.RevenueB[1] = Money::FromRaw(k.foreignRaw);
        for (int m : k.partners) p.RegionalPartners[m] = 1;
        // Needs the foreign gross and the partners in place, and must run before the count is
        // made, which takes its amounts from the project.
        SplitForeignMarkets();
        BoxOfficeCount c = MakeBoxOfficeCount();
        RunCount(c, *mb4);
        calls.clear();
        DrawFinalBoxOfficeLabels(c, *mb4);
        // The -1 stands for a part not yet seen. A sum of markets cannot equal it, so a missing
        // caption fails the test.
        long long partners = 0, studio = 0, partnersPart = -1, studioPart = -1, total = -1;
        for (std::size_t n = 1; n < calls.size(); n += 2) {
            const std::string& text = calls[n].text;
            const std::string caption = CaptionOf(calls[n]);
            const long long dollars = test::ShownDollars(text.substr(text.find('\n') + 1));
            if (caption == "Regional Partners") partnersPart = dollars;
            if (caption == "Foreign Gross") studioPart = dollars;
            // Taking off the domestic 5,000,000 leaves the foreign total as the viewer would work
            // it out from the screen.
            if (caption == "Worldwide Gross") total = dollars - 5000000;
            for (int m = 1; m <= 21; ++m) {
                if (caption != c.labels[static_cast<std::size_t>(m)].caption) continue;
                (p.RegionalPartners[m] == 1 ? partners : studio) += dollars;
            }
        }
        EXPECT_EQ(partners, partnersPart);
        EXPECT_EQ(studio, studioPart);
        // The two parts must also meet the worldwide figure, so a dollar cannot be moved out of
        // both sums unnoticed.
        EXPECT_EQ(partnersPart + studioPart, total);
    }
}

TEST_F(BoxOfficeDisplayTest, AZeroMarketShowsADollarSignAndTheFinalOrderIsFixed) {
    Grosses();
    CurProject.MarketRevenue[1] = Money();
    BoxOfficeCount c = MakeBoxOfficeCount();
    RunBoxOfficePass(c, *mb4);
    // A market without gross has nothing to count and is finished in the first pass, while the
    // others go on.
    EXPECT_TRUE(c.labels[1].finished);
    bool dollarOnly = false;
    for (const TextDrawCall& call : calls) dollarOnly |= call.text == "Argentina\r\n$";
    EXPECT_TRUE(dollarOnly);
    EXPECT_EQ(BoxOfficeAmountText(Money(1234567)), "$1,234,567");

    RunCount(c, *mb4);
    calls.clear();
    DrawFinalBoxOfficeLabels(c, *mb4);
    std::vector<std::string> order;
    for (std::size_t k = 1; k < calls.size(); k += 2) order.push_back(CaptionOf(calls[k]));
    std::vector<std::string> want = {"United States And Canada", "Domestic Gross", "Foreign Gross",
                                     "Worldwide Gross"};
    // The four totals come before the markets, unlike the order of the label table, where they are
    // numbers 0 and 22 to 24. Comparing whole lists also shows that no label is drawn twice or
    // left out.
    for (int i = 1; i <= 21; ++i) want.push_back(c.labels[static_cast<std::size_t>(i)].caption);
    EXPECT_EQ(order, want);
}

TEST_F(BoxOfficeDisplayTest, TheTradePaperOpensBeforeTheMusicStopsAndThePrompt) {
    test::OpenConverterDicts();
    Grosses();
    CurScreen = 120;
    TopTenEntered = -1;
    // The event flag and the register start with values other than 0, so the zeros reported by the
    // paper prove that they were cleared before it opened.
    EventFlag = 5;
    ScratchCyD = Money(412313);
    SoundStopped = 0;
    std::vector<std::string> steps;
    // Stands in for the trade paper and writes down the state at the moment it opens, since later
    // steps change it. "All Other Countries" is the last label of the final redraw, so finding it
    // as the latest text shows that the redraw was complete.
    Hooks.OpenDailyFlixPaper = [&] {
        steps.push_back("paper, event " + std::to_string(EventFlag) + ", register " +
                        std::to_string(static_cast<long long>(ScratchCyD.toDouble())) +
                        ", stopped " + std::to_string(SoundStopped) + ", texts " +
                        CaptionOf(calls.back()));
    };
    RunBoxOfficeDisplay();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], "paper, event 0, register 0, stopped 0, texts All Other Countries");
    // It was still 0 when the paper opened, so the music stopped between that and the end of the
    // display.
    EXPECT_EQ(SoundStopped, -1);
    EXPECT_EQ(calls.back().text, "Click Screen Anywhere");
    EXPECT_EQ(calls.back().colour, RGB(255, 255, 0));
    EXPECT_EQ(calls.back().rect, (TextRect{3, 595, 247, 615}));
    // The display must leave the current screen number as it found it.
    EXPECT_EQ(CurScreen, 120);

    // Without a top-ten entry the paper stays shut.
    steps.clear();
    TopTenEntered = 0;
    RunBoxOfficeDisplay();
    EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace velmora
