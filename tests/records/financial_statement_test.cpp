// The financial statement: its lines for a year and for all years, the year index asked for,
// the result line, the viewer's and the shown studio's colours, the layout, the build-only
// run of the end-of-game summary and the bankrupt stamp of every reports page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "finance/ledger.h"
#include "records/bankrupt_stamp.h"
#include "records/financial_statement.h"
#include "records/personal_assets.h"
#include "records/reports_fixture.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// Gives each test two views of a drawn statement: the lines left in ScreenItems, read through C1,
// C2 and C3, and the text that reached the panel, collected in calls. Tests fill the ledgers
// through Expense and Revenue, call Show, then compare. The text recorder is installed in SetUp
// and must be removed again in TearDown.
struct Statement : test::ReportsFixture {
    std::vector<TextDrawCall> calls;

    void SetUp() override {
        ReportsFixture::SetUp();
        // The recorder captures this fixture's address, so it must not outlive the test.
        SetTextRecorder([this](const TextDrawCall& c) { calls.push_back(c); });
    }
    void TearDown() override {
        // An empty recorder replaces the capturing one before the base class tears down, so later
        // drawing can't reach a destroyed fixture.
        SetTextRecorder({});
        ReportsFixture::TearDown();
    }

    // Expense accounts hang on Studios and revenue accounts on Players, both under the same studio
    // number. The returned reference lets a test write straight into the ledger.
    static LedgerAccount& Expense(int s, int account) {
        return Studios[s].ExpenseLedger[account];
    }
    static LedgerAccount& Revenue(int s, int account) {
        return Players[s].RevenueLedger[account];
    }
    // Draws the statement of studio s for year index `year` as the viewer sees it.
    void Show(int s, int year) {
        // DrawFinancialStatement takes no arguments: the studio and the year index reach it
        // through these globals. ActionCode may come back changed, as the out-of-range test shows.
        SelStudio = static_cast<std::uint8_t>(s);
        ActionCode = year;
        // Emptied before each draw, so Stamps counts the stamps of the latest page only.
        calls.clear();
        DrawFinancialStatement();
    }
    int Stamps() const {
        int n = 0;
        for (const TextDrawCall& c : calls) n += c.text == "Bankrupt" ? 1 : 0;
        return n;
    }
};

TEST_F(Statement, TheLinesOfAYearAndOfAllYears) {
    // A year's figure and the total are stored separately and nothing here adds them up. That is
    // why Source can show $125,000 beside $900,000, and Talent $4,000,000 beside $0.
    Expense(2, ExpenseAccount::Source).Years[5] = Money(125000);
    Expense(2, ExpenseAccount::Source).Total = Money(900000);
    Expense(2, ExpenseAccount::Talent).Years[5] = Money(4000000);
    Expense(2, ExpenseAccount::Total).Years[5] = Money(7);  // a stored total, not a sum
    // Years 4 and 5 get different amounts so that the source of the bonus line can be told apart:
    // for year index 5 it must show the $50,000 of index 4, not the $60,000.
    Expense(2, ExpenseAccount::Bonus).Years[4] = Money(50000);
    Expense(2, ExpenseAccount::Bonus).Years[5] = Money(60000);
    Expense(2, ExpenseAccount::Bonus).Total = Money(110000);
    Revenue(2, RevenueAccount::ForeignPartner).Years[5] = Money(333);
    Revenue(2, RevenueAccount::TransfersIn).Total = Money(1000);
    // Counts are printed without a dollar sign but still with thousands separators, so 1234
    // becomes "1,234".
    Studios[2].ProjectCounts[ProjectCount::Released].Years[5] = 2;
    Studios[2].ProjectCounts[ProjectCount::Released].Total = 1234;
    // The loan is a single balance with no yearly figures, so item 61 repeats it in both columns.
    Players[2].OutstandingLoan = Money(5000000);

    Show(2, 5);
    struct Line {
        int item;
        const char* first;
        const char* year;
        const char* history;
    } lines[] = {
        // item  label                year column     history column
        {2, "1994", "Year-To-Date", "Total History"},
        {3, "Source", "$125,000", "$900,000"},
        {9, "Talent", "$4,000,000", "$0"},
        {24, "Bonus Expense", "$50,000", "$110,000"},  // the year before
        {26, "Total Expenses", "$7", "$0"},
        {28, "Studio Production", "Year-To-Date", "Total History"},
        {30, "Released", "2", "1,234"},
        {31, "Turnaround", "0", "0"},
        {33, "Domestic", "Year-To-Date", "Total History"},
        {34, "Money Transfers In", "$0", "$1,000"},
        {48, "Partner", "$333", "$0"},
        {60, "Total Expenses", "$7", "$0"},
        {61, "Outstanding Loan", "$5,000,000", "$5,000,000"},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.item);
        EXPECT_EQ(C1(l.item), l.first);
        EXPECT_EQ(C2(l.item), l.year);
        EXPECT_EQ(C3(l.item), l.history);
    }
    for (int blank : {18, 25, 27, 45, 56, 58}) EXPECT_EQ(ScreenItems[blank].IsShown, 0) << blank;
    EXPECT_EQ(ScreenItems[2].Sprite1Type, 18);
    EXPECT_EQ(ScreenItems[2].HelpNo, 66);
    EXPECT_EQ(ScreenItems[48].HelpNo, 430);
    EXPECT_EQ(ScreenItems[2].Caption2Align, 2);

    // In year 1 the bonus line shows nothing whatever the account holds.
    Expense(2, ExpenseAccount::Bonus).Years[1] = Money(999);
    Show(2, 1);
    EXPECT_EQ(C2(24), "$0");
    EXPECT_EQ(C3(24), "$110,000");
}

TEST_F(Statement, AYearIndexOutsideTheShownYearsShowsTheFirst) {
    // Only four years have been played, yet index 100 is accepted below: the limit is the range 1
    // to 100, not YearsPlayed.
    CurGame.YearsPlayed = 4;
    Expense(2, ExpenseAccount::Source).Years[1] = Money(11);
    // The first three values lie outside 1 to 100 and fall back to 1; the last is valid and gives
    // the same page.
    for (int asked : {0, 101, -3, 1}) {
        SCOPED_TRACE(asked);
        Show(2, asked);
        // The corrected index is written back to ActionCode as well as to ReportYear, so code that
        // reads either one afterwards sees 1.
        EXPECT_EQ(ActionCode, 1);
        EXPECT_EQ(ReportYear, 1);
        EXPECT_EQ(C1(2), "1990");
        EXPECT_EQ(C2(3), "$11");
    }
    Show(2, 100);
    // Index 1 is 1990, so the year shown is 1989 plus the index: 5 gives 1994 and 100 gives 2089.
    EXPECT_EQ(C1(2), "2089");
}

TEST_F(Statement, TheResultLine) {
    // The all-years net picks the caption and its colour, while the year figure is coloured by its
    // own sign. With 500 for the year and -20 overall, the line reads "Studio Net Loss" in the
    // loss colour beside a year figure in the gain colour. Zero counts as a gain.
    struct Case {
        long long year, toDate;
        const char* caption;
        bool captionGain, yearGain;
    } cases[] = {
        // year net  all-years net  first caption      gain?  year figure gain?
        {0, 0, "Studio Net Gain", true, true},
        {-1, -1, "Studio Net Loss", false, false},
        {500, -20, "Studio Net Loss", false, true},
        {-20, 500, "Studio Net Gain", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Studios[2].NetResult.Years[3] = Money(c.year);
        Studios[2].NetResult.Total = Money(c.toDate);
        Show(2, 3);
        const ScreenItem& it = ScreenItems[62];
        EXPECT_EQ(C1(62), c.caption);
        EXPECT_EQ(it.Caption1Colour, c.captionGain ? test::kShown[1] : test::kShown[2]);
        // The history figure shares the caption's colour because both follow the all-years net.
        EXPECT_EQ(it.Caption3Colour, it.Caption1Colour);
        EXPECT_EQ(it.Caption2Colour, c.yearGain ? test::kShown[1] : test::kShown[2]);
    }
}

TEST_F(Statement, TheViewersAndTheShownStudiosColours) {
    Show(2, 1);
    using test::kShown;
    using test::kViewer;
    // Headings such as items 1, 32 and 46 mix the two palettes: the caption takes a colour of the
    // shown studio, the year figure one of the viewer's.
    struct Case {
        int item;
        Colour first, year;
    } cases[] = {
        // item  first caption  year figure
        {1, kShown[2], kViewer[3]},   // "EXPENSES"
        {2, kShown[4], kShown[4]},    // the year row
        {3, kViewer[3], kViewer[3]},  // an ordinary line
        {26, kShown[2], kShown[2]},   // Total Expenses
        {32, kShown[1], kViewer[3]},  // "REVENUE"
        {44, kViewer[4], kViewer[4]},  // Total Domestic
        {46, kShown[4], kViewer[3]},  // "Foreign"
        {55, kViewer[4], kViewer[4]},  // Total Foreign
        {57, kShown[1], kShown[1]},
        {61, kShown[2], kShown[2]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(ScreenItems[c.item].Caption1Colour, c.first);
        EXPECT_EQ(ScreenItems[c.item].Caption2Colour, c.year);
    }
    EXPECT_EQ(ScreenItems[1].Heading, -1);
    EXPECT_EQ(ScreenItems[33].Caption1Align, 1);
}

TEST_F(Statement, TheLayoutOnAWindow1024Wide) {
    Show(1, 1);
    const ScreenLayoutRec& L = ScreenLayout;
    EXPECT_EQ(L.ColumnCount, 2);
    // The second column is the first moved right by 510: 5 becomes 515, 165 becomes 675 and 500
    // becomes 1010. Changing an edge in one row means changing it in the other.
    struct Edges {
        int c, left, right, cap1Right, cap2Left, cap2Right, cap3Left, cap3Right;
    } edges[] = {
        {1, 5, 505, 165, 185, 340, 345, 500},
        {2, 515, 1015, 675, 695, 850, 855, 1010},
    };
    for (const Edges& e : edges) {
        SCOPED_TRACE(e.c);
        EXPECT_EQ(L.ColLeft[e.c], e.left);
        EXPECT_EQ(L.ColRight[e.c], e.right);
        EXPECT_EQ(L.Cap1Left[e.c], e.left + 20);
        EXPECT_EQ(L.Cap1Right[e.c], e.cap1Right);
        EXPECT_EQ(L.Sprite1X[e.c], e.cap1Right);
        EXPECT_EQ(L.Cap2Left[e.c], e.cap2Left);
        EXPECT_EQ(L.Cap2Right[e.c], e.cap2Right);
        EXPECT_EQ(L.Cap3Left[e.c], e.cap3Left);
        EXPECT_EQ(L.Cap3Right[e.c], e.cap3Right);
        EXPECT_EQ(L.ColRows[e.c], 31);
        EXPECT_EQ(L.ColBottom[e.c], 499);
    }
    // The first line stands at x 510, midway between the columns' facing edges at 505 and 515. The
    // other two end at 500 and 1010, the right edges of the history figures.
    EXPECT_EQ(L.LineX1[1], 510);
    EXPECT_EQ(L.LineY2[1], 491);
    EXPECT_EQ(L.LineY1[2], 424);
    EXPECT_EQ(L.LineX2[2], 500);
    EXPECT_EQ(L.LineX1[3], 520);
    EXPECT_EQ(L.LineX2[3], 1010);
}

TEST_F(Statement, TheSummaryGetsItsFiguresAndThePanelStaysAsItWas) {
    // The studio is in debt on purpose: a build-only run must leave out even the stamp, or calls
    // would not be empty.
    Players[1].InDebtFlag = Flag::True;
    Expense(1, ExpenseAccount::Total).Total = Money(42);
    // A known colour is painted first, so any redrawing or clearing at that point would show up in
    // the pixel check below.
    mb0->FilledBox(0, 0, 50, 50, RGB(10, 20, 30));
    SelStudio = 0;
    UserChoice = 1;
    // The build-only request travels in ScratchCyE. SelStudio starts at 0 and UserChoice at 1;
    // afterwards SelStudio is 1 and UserChoice is 0, and the $42 shown is studio 1's total.
    ScratchCyE = Money(kStatementBuildOnly);
    calls.clear();
    DrawFinancialStatement();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(mb0->Point(5, 5), RGB(10, 20, 30));
    EXPECT_EQ(SelStudio, 1);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(C1(26), "Total Expenses");
    EXPECT_EQ(C3(26), "$42");
    EXPECT_EQ(C1(28), "Studio Production");
    EXPECT_EQ(C1(57), "Total Revenue");
    EXPECT_EQ(C1(62), "Studio Net Gain");
}

TEST_F(Statement, ABankruptStudioIsStamped) {
    Show(2, 1);
    EXPECT_EQ(Stamps(), 0);

    Players[2].InDebtFlag = Flag::True;
    // The spaces around the name are deliberate: the font must be requested under the trimmed
    // name.
    AmtFontName = " Times New Roman ";
    Show(2, 1);
    ASSERT_EQ(Stamps(), 1);
    const TextDrawCall stamp = calls.back();  // drawn over the page
    EXPECT_EQ(stamp.text, "Bankrupt");
    EXPECT_EQ(stamp.font.name, "Times New Roman");
    EXPECT_EQ(stamp.font.size, 24);
    EXPECT_TRUE(stamp.font.bold);
    EXPECT_FALSE(stamp.font.italic);
    EXPECT_EQ(stamp.colour, RGB(255, 0, 0));
    EXPECT_EQ(stamp.flags, 0x825);
    EXPECT_EQ(stamp.rect, (TextRect{500, 200, 1014, 243}));

    // The panel's font comes back; the red and the persistent drawing stay.
    FontSpec before = mb0->Font();
    // Italic, underline and size 9 all differ from the stamp's own font, so a font that isn't
    // restored fails the comparison.
    before.italic = true;
    before.underline = true;
    before.size = 9;
    mb0->SetFont(before);
    // Switched off first, so that finding it on afterwards proves the stamp turned it on.
    mb0->SetAutoRedraw(false);
    DrawBankruptStamp();
    EXPECT_EQ(mb0->Font(), before);
    EXPECT_EQ(mb0->ForeColor(), RGB(255, 0, 0));
    EXPECT_TRUE(mb0->AutoRedraw());
}

TEST_F(Statement, EachReportsPageHasItsStamp) {
    AmtFontName = "Times New Roman";
    // CurPage alone is varied here, and it decides size, weight and band. The stamp is drawn by a
    // direct call, without setting a debt flag in this test.
    struct Case {
        int page;
        double points;
        bool bold;
        TextRect rect;
    } cases[] = {
        // page points bold  band
        {2, 24, true, {500, 200, 1014, 243}},
        {3, 80, false, {10, 200, 502, 500}},
        {4, 34, false, {467, 400, 700, 500}},
        {5, 30, false, {590, 440, 1014, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        CurPage = static_cast<std::int16_t>(c.page);
        calls.clear();
        DrawBankruptStamp();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].font.size, c.points);
        EXPECT_EQ(calls[0].font.bold, c.bold);
        EXPECT_EQ(calls[0].rect, c.rect);
    }
    // Page numbers on either side of 2 to 5 have no stamp, and the call must then draw no text.
    for (int page : {1, 6, 0}) {
        CurPage = static_cast<std::int16_t>(page);
        calls.clear();
        DrawBankruptStamp();
        EXPECT_TRUE(calls.empty()) << page;
    }
}

}  // namespace
}  // namespace velmora
