// The writer page: items by mode and tab, the writing terms, the chooser, closing and hiring.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/screen_state.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/random.h"
#include "projects/writer_page.h"
#include "turn/deal_world.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::kDealStudio;
using test::T;

// The one slot number ties memory to disk: Fresh puts it in ProjectIdx, and the hiring tests read
// the saved record back under the same number.
constexpr int kSlot = 5;

// Each test drives the page through the globals it works on: Fresh sets the records, Open and
// Click set ActionCode or CurItem and call the page, and the checks read ScreenItems, CurProject,
// the recorders or the project on disk. Because that state is global, tests that loop over cases
// call Fresh again for each one.
class WriterPage : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        HandBoxesToGraphicsHost();
        WindowBoxes().GameBack.Move(0, 0, 1024, 768);
        WindowBoxes().mb[0].Move(0, 0, 1024, 500);
        ScrWidth = 1024;
        LineHeight = 16;
        Fresh();
    }

    // The writers (3, 7 and 250 free), the recorders and a project in kSlot needing a rewrite.
    void Fresh() {
        // The recorders are emptied too, so a count such as one redrawn sheet or one posting
        // belongs to a single case and not to the sum of the loop.
        postings.clear();
        sheetDrawn = 0;
        ActivePanel = 0;
        CurGame.WriterFileOpen = true;
        // The price of one month of writing. The expected costs are multiples of it, for example
        // 10 months x 250,000 = 2,500,000.
        CurGame.WriterPageAmount = Money(250000);
        for (int n = 1; n <= 300; ++n) {
            WriterNames.Names[n] = "Writer " + std::to_string(n);
            WriterNames.Available[n] = false;
        }
        for (int n : {3, 7, 250}) WriterNames.Available[n] = true;
        // Keeps the category and the amount of a posting and drops the middle argument, so the
        // tests make no claim about it.
        LedgerPostingRecorder = [this](int category, int, Money amount) {
            postings.emplace_back(category, amount);
        };
        // Replaces the owner's steps: drawing the development sheet is only counted, and the other
        // steps do nothing here.
        Hooks.RunOwnerStep = [this](OwnerStep step, int, int, Money) {
            if (step == OwnerStep::DrawDevelopmentSheet) ++sheetDrawn;
        };
        CurPlayer = kDealStudio;
        Players[kDealStudio].StyleFontName = "Verdana";
        Players[kDealStudio].StyleFontSize = 8.0f;
        // A new record clears the change marks, drafts and targets of the previous case, which
        // would otherwise add to the next case's terms.
        CurProject = ProjectRec();
        CurProject.ProjectIdx = kSlot;
        CurProject.Title = "Lantern Bay";
        CurProject.Status = 10;
        CurProject.SourceKind = 3;
        CurProject.PrevWriterName = "";
        CurProject.WritingCredit = "";
    }
    // The recorder holds a pointer to this fixture, which is destroyed after the test, so it must
    // not stay installed.
    void TearDown() override { LedgerPostingRecorder = nullptr; }

    // Marks the attributes as changed since the last script.
    static void Change(std::initializer_list<int> attributes) {
        // A mark is -1, the true value of these flags. Whether a marked attribute counts as a
        // major or a minor change depends on its number: 1 to 5 are major, 17, 23 and 33 minor.
        for (int a : attributes) CurProject.AttrChangeA[a] = -1;
    }

    // The draws are scripted before the page opens because opening it picks the chooser's random
    // writer. The default draw of 0 selects the first free writer, number 3 after Fresh.
    static void Open(int mode, std::vector<float> draws = {0.0f}) {
        ActionCode = static_cast<std::int16_t>(mode);
        ScriptRandomDraws(std::move(draws));
        OpenHireWriterPage();
    }

    static void Click(int item) {
        CurItem = static_cast<std::int16_t>(item);
        HireWriterPageClick();
    }

    // The captions are trimmed so that blanks around a text don't decide a comparison.
    static std::string C1(int k) { return ScreenItems[k].Caption1.trimmed(); }
    static std::string C3(int k) { return ScreenItems[k].Caption3.trimmed(); }
    static std::string C4(int k) { return ScreenItems[k].Caption4.trimmed(); }
    static std::string V(int k) { return ScreenItems[k].ValueText.trimmed(); }

    std::vector<std::tuple<int, Money>> postings;
    int sheetDrawn = 0;
};

TEST_F(WriterPage, ItemsByModeAndTab) {
    struct Case {
        const char* name;
        int mode;
        const char* close;
        const char* column4;
        const char* marker;
        bool hireItems;
    };
    const Case cases[] = {
        {"hire", kWriterHireMode, "T325", "T924", "T942", true},
        {"view", kWriterViewMode, "T321", "T924", "T938", false},
        {"writing", kWriterWritingMode, "T321", "T1959", "T939", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ProjectRec& p = CurProject;
        p.PrevWriterName = "Old Hand";
        Change({2, 33});             // genre (story tab), role 2's gender (tab 2, item 3)
        p.AttrDraft2[12] = 4;        // a rewrite value on the ratings tab (item 13)
        p.AttrSource[12] = 3;        // the current rating of that row
        p.AttrTarget[45] = 6;        // being written on role 3 (item 4)
        // Shown beforehand so that the check after Open proves the page hid it.
        mbTitleBar.Visible = true;
        Open(c.mode);
        EXPECT_EQ(ActivePanel, 2);
        EXPECT_FALSE(mbTitleBar.Visible) << "the page hides the panel's title bar";
        EXPECT_EQ(CurGame.MenuBarReady.get(), 0);
        EXPECT_EQ(WriterPageTab, 11);
        EXPECT_EQ(C1(1), c.close);
        EXPECT_EQ(V(1), "T945");
        EXPECT_EQ(C4(15), c.column4);
        EXPECT_EQ(C1(16), "T360");  // the story tab's first row
        EXPECT_EQ(C1(25), "T65");
        EXPECT_EQ(ScreenItems[12].Sprite1Type, 26);  // the story tab lit
        EXPECT_EQ(ScreenItems[13].Sprite1Type, 23);
        // Each mode marks the tabs from other data: hire mode from the change marks (items 12 and
        // 3), view mode from the second draft value of attribute 12 (item 13), writing mode from
        // the target of attribute 45 (item 4). All these values are set in each case, so a mode
        // that read the wrong array would light the wrong item.
        const int marked = c.mode == kWriterHireMode ? 12 : c.mode == kWriterViewMode ? 13 : 4;
        for (int k = 2; k <= 13; ++k)
            EXPECT_EQ(V(k), k == marked || (k == 3 && c.mode == kWriterHireMode) ? c.marker : "")
                << k;
        // Item 29 hires the previous writer, item 31 the selected or attached one. Type -1 means
        // no button is drawn, as in the view and writing modes.
        EXPECT_EQ(ScreenItems[29].Sprite1Type, c.hireItems ? 23 : -1);
        EXPECT_EQ(ScreenItems[31].Sprite1Type, c.hireItems ? 23 : -1);
        EXPECT_EQ(Combo1.Visible, c.hireItems);
        // Of the two marked attributes only 2 is a major change; 33 is a minor one.
        EXPECT_EQ(C3(3), c.hireItems ? "1" : "");  // major changes: the summary in hire mode
        EXPECT_EQ(WorkText, "Hire A Writer");

        // A role tab: its nine rows, the highlighted tab, the terms unchanged.
        const std::string months = C3(8);
        // The tab number is one less than its item: item 4 opens tab 3, as item 12 stands for tab
        // 11.
        Click(4);
        EXPECT_EQ(WriterPageTab, 3);
        EXPECT_EQ(C1(16), "T932");
        EXPECT_EQ(C1(24), "T934");
        EXPECT_EQ(C1(25), "");
        EXPECT_EQ(ScreenItems[4].Sprite1Type, 26);
        EXPECT_EQ(ScreenItems[12].Sprite1Type, 23);
        EXPECT_EQ(C3(8), months);
        // The ratings tab.
        Click(13);
        EXPECT_EQ(C1(16), "T69");
        EXPECT_EQ(ScreenItems[18].Rating3, 4);  // attribute 12's rewrite value
        // The current rating was printed as a plain number: it is a rating picture too.
        EXPECT_EQ(V(18), "");
        EXPECT_EQ(ScreenItems[18].Sprite1Type, 3);
        EXPECT_EQ(ScreenItems[18].Sprite1Size, 12);
        EXPECT_EQ(ScreenItems[18].Inactive, -1) << "a picture, not a button";
        EXPECT_EQ(C1(27), "T937");
        EXPECT_EQ(ActivePanel, 2);
    }
}

// Checks length, price and job text by the kind of script and its changes. Five major changes
// alone take 8 months in the hiring test below; the two minor ones of the first case bring them to
// 10. The price is the months times the monthly amount, except that an attached writer costs
// nothing while still needing the months.
TEST_F(WriterPage, TheWritingTerms) {
    struct Case {
        const char* name;
        bool script;
        int kind;
        std::vector<int> changes;
        std::vector<int> levels;  // story levels 3-6 of an own idea
        bool attached;
        int months;
        Money cost;
        const char* job;
    };
    const std::vector<int> none;
    const Case cases[] = {
        {"a rewrite of 5 major and 2 minor changes", true, 3, {1, 2, 3, 4, 5, 17, 23}, none,
         false, 10, Money(2500000), "T670"},
        {"a first draft without changes", false, 3, none, none, false, 4, Money(1000000), "T45"},
        {"only minor changes", true, 3, {17, 18, 121}, none, false, 2, Money(500000), "T943"},
        {"six minor changes", true, 3, {17, 18, 121, 23, 24, 33}, none, false, 4, Money(1000000),
         "T943"},
        {"an own idea of high ratings", false, 40, {1, 2}, {5, 5, 5, 5}, false, 15,
         Money(3750000), "T45"},
        {"an own idea of low ratings", false, 40, none, {1, 1, 1, 2}, false, 2, Money(500000),
         "T45"},
        {"an attached writer", true, 3, {1}, none, true, 5, Money(), "T670"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ProjectRec& p = CurProject;
        p.ScriptDone = c.script;
        p.SourceKind = static_cast<std::uint8_t>(c.kind);
        for (int a : c.changes) p.AttrChangeA[a] = -1;
        // The list starts at story level 3, so its four values fill levels 3 to 6. An empty list
        // leaves the levels of the new record.
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            p.StoryLevels[static_cast<int>(i) + 3] = static_cast<std::uint8_t>(c.levels[i]);
        // An attached writer takes both fields: the flag says there is one, and the credit holds
        // the name that item 31 shows in place of the chooser.
        p.WritingFlag = c.attached ? -1 : 0;
        p.WritingCredit = c.attached ? "Deal Writer" : "";
        Open(kWriterHireMode);
        EXPECT_EQ(WriterPageMonths, c.months);
        EXPECT_EQ(WriterPageCost, c.cost);
        // The first summary row is the total of major and minor changes, 7 in the first case.
        EXPECT_EQ(C3(1), std::to_string(c.changes.size()));
        EXPECT_EQ(C3(7), c.job);
        EXPECT_EQ(C3(8), std::to_string(c.months) + " T588");
        EXPECT_EQ(C3(9), FormatMoney(c.cost));
        EXPECT_EQ(Combo1.Visible, !c.attached);
        EXPECT_EQ(V(31), c.attached ? "Deal Writer" : "");
    }
    // 26 major changes: 30 months before the additions.
    Fresh();
    CurProject.ScriptDone = true;
    // Of these 26 attributes 20 are major, and the next loop adds 6 more, which makes 26 major and
    // 8 minor. The eight minor ones add 4 months to the 30.
    for (int a = 20; a <= 45; ++a) CurProject.AttrChangeA[a] = -1;  // 6 of them minor
    for (int a = 50; a <= 57; ++a) CurProject.AttrChangeA[a] = -1;  // 2 more minor
    Open(kWriterHireMode);
    const WriterTerms t = ComputeWriterTerms();
    EXPECT_EQ(t.major, 26);
    EXPECT_EQ(t.minor, 8);
    EXPECT_EQ(WriterPageMonths, 34);
}

// With the script done and nothing changed there is no work to sell: 0 months and no hire buttons.
// An unfinished script without changes still takes 4 months, so ScriptDone makes the difference.
TEST_F(WriterPage, AFinishedScreenplayWithoutChangesOffersNoHire) {
    CurProject.ScriptDone = true;
    CurProject.PrevWriterName = "Old Hand";
    Open(kWriterHireMode);
    EXPECT_EQ(WriterPageMonths, 0);
    EXPECT_EQ(C3(8), "T224");
    EXPECT_EQ(ScreenItems[29].Sprite1Type, -1);
    EXPECT_EQ(ScreenItems[31].Sprite1Type, -1);
    // Clicks on the two items must do nothing even though a previous writer and free writers
    // exist; the page stays open and no money moves.
    Click(31);
    Click(29);
    EXPECT_EQ(ActivePanel, 2);
    EXPECT_EQ(CurProject.Status, 10);
    EXPECT_TRUE(postings.empty());
}

// With two or more free writers the draw covers all but the last: for three, 0.999 x 2 gives index
// 1. A single writer is index 0 whatever the draw, and an empty list selects nothing, -1.
TEST_F(WriterPage, TheChooserHoldsTheFreeWritersWithARandomOneSelected) {
    struct Case {
        std::vector<int> free;
        float draw;
        int selected;
    };
    const Case cases[] = {
        {{3, 7, 250}, 0.0f, 0},
        {{3, 7, 250}, 0.999f, 1},  // never the last of two or more
        {{3, 7, 250}, 0.5f, 1},
        {{42}, 0.9f, 0},
        {{}, 0.5f, -1},
    };
    for (const Case& c : cases) {
        Fresh();
        for (int n = 1; n <= 300; ++n) WriterNames.Available[n] = false;
        for (int n : c.free) WriterNames.Available[n] = true;
        CurProject.AttrChangeA[1] = -1;
        Open(kWriterHireMode, {c.draw});
        ASSERT_EQ(Combo1.Items.size(), c.free.size());
        for (std::size_t i = 0; i < c.free.size(); ++i) {
            EXPECT_EQ(Combo1.Items[i], "Writer " + std::to_string(c.free[i]));
            // The list position is not the writer's number: 250 sits at index 2, so the number has
            // to travel in ItemData.
            EXPECT_EQ(Combo1.ItemData[i], c.free[i]);
        }
        EXPECT_EQ(Combo1.ListIndex, c.selected);
        EXPECT_EQ(Combo1.Left, 200);
        EXPECT_EQ(Combo1.Width, 200);
        EXPECT_FALSE(Combo1.Font.bold);
    }
}

TEST_F(WriterPage, HiringFromTheListStartsTheJob) {
    // A start in November makes the job run over the end of the year, which tests the carry into
    // the next one.
    CurGame.GameMonth[1] = 11;
    CurGame.GameYear = 2004;
    ProjectRec& p = CurProject;
    p.ScriptDone = true;
    p.WriterValue = 1;
    // An earlier cost, to show that the new fee is added to it and doesn't replace it.
    p.WritingCost = Money(100000);
    for (int a : {1, 2, 3, 4, 5}) {
        p.AttrChangeA[a] = -1;
        p.AttrDraft3[a] = static_cast<std::int16_t>(10 + a);
    }
    // Set beforehand so that the later 0 proves hiring resets it.
    DevSheetChanged = -1;
    Open(kWriterHireMode, {0.999f});  // writer 7
    Click(31);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(CurGame.MenuBarReady.get(), -1);
    EXPECT_EQ(CurGame.ScreenReady.get(), -1);
    EXPECT_EQ(sheetDrawn, 1);
    EXPECT_EQ(DevSheetChanged, 0);
    // Read from disk, not from CurProject, so the checks also prove that hiring saved the project.
    const ProjectRec q = test::ProjectOnDisk(kDealStudio, kSlot);
    EXPECT_EQ(q.Status, 20);
    // 2 stands for a rewrite; a first draft gives 1, as in the next test.
    EXPECT_EQ(q.WritingToBeDone, 2);
    EXPECT_EQ(q.WriterValue, 2);
    EXPECT_EQ(q.WriterName.trimmed(), "Writer 7");
    EXPECT_EQ(q.WritingValue2, 7);
    EXPECT_EQ(WriterNames.Available[7].get(), 0);
    EXPECT_EQ(q.WritingMonths, 8);
    EXPECT_EQ(q.WritingMonthsDone, 0);
    EXPECT_EQ(q.WritingFromMonth, 11);
    // 11 + 8 months = 19, less 12 is month 7 of the following year.
    EXPECT_EQ(q.WritingToMonth, 7);
    EXPECT_EQ(q.WritingToYear, 2005);
    // Despite its name the field holds the fee of the whole job, 8 x 250,000. WritingCost then
    // becomes 100,000 + 2,000,000.
    EXPECT_EQ(q.WriterMonthlyFee, Money(2000000));
    EXPECT_EQ(q.WritingCost, Money(2100000));
    EXPECT_EQ(q.WriterHireMark, 1);
    // Hiring copies the third draft values to the targets: attribute 3 was given 10 + 3.
    EXPECT_EQ(q.AttrTarget[3], 13);
    EXPECT_EQ(q.WritingCredit.trimmed(), "");  // a rewrite credits nobody new
    EXPECT_EQ(postings, (std::vector<std::tuple<int, Money>>{{10, Money(2000000)}}));
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 1).NewsType, 57);
}

// These writers don't come from the list, so WritingValue2, which holds the number of a listed
// writer, must go back to 0. The 3 left there also names a free writer, who must stay free.
TEST_F(WriterPage, HiringThePreviousOrTheAttachedWriterMarksNobodyBusy) {
    for (bool attached : {false, true}) {
        SCOPED_TRACE(attached);
        Fresh();
        ProjectRec& p = CurProject;
        p.PrevWriterName = "Old Hand";
        p.WritingValue2 = 3;  // left from an earlier job
        p.WritingFlag = attached ? -1 : 0;
        p.WritingCredit = attached ? "Deal Writer" : "";
        Open(kWriterHireMode);
        Click(attached ? 31 : 29);
        const ProjectRec q = test::ProjectOnDisk(kDealStudio, kSlot);
        EXPECT_EQ(q.WritingValue2, 0);
        EXPECT_EQ(q.WriterName.trimmed(), attached ? "Deal Writer" : "Old Hand");
        EXPECT_EQ(q.WritingToBeDone, 1);
        EXPECT_EQ(q.WritingCredit.trimmed(), attached ? "Deal Writer" : "Old Hand");
        EXPECT_EQ(q.WritingMonths, 4);
        for (int n : {3, 7, 250}) EXPECT_EQ(WriterNames.Available[n].get(), -1) << n;
        // The attached writer's job is posted as well, with an amount of zero, so there is one
        // posting either way. The previous writer is paid for 4 months, 1,000,000.
        ASSERT_EQ(postings.size(), 1u);
        EXPECT_EQ(std::get<1>(postings[0]), attached ? Money() : Money(1000000));
    }
}

// Closing hires nobody and posts nothing, but its effect depends on the mode: hire mode clears the
// fee and the work to be done, while writing mode must keep them because a job is running.
TEST_F(WriterPage, ClosingLeavesTheProjectAsItWas) {
    for (int mode : {kWriterHireMode, kWriterWritingMode}) {
        SCOPED_TRACE(mode);
        Fresh();
        CurProject.Status = mode == kWriterWritingMode ? 20 : 10;
        CurProject.WriterMonthlyFee = Money(750000);
        CurProject.WritingToBeDone = 2;
        Open(mode);
        Click(1);
        EXPECT_EQ(ActivePanel, 0);
        EXPECT_FALSE(Combo1.Visible);
        EXPECT_EQ(CurGame.ListReady.get(), -1);
        // Closing redraws the development sheet that the panel covered, exactly once.
        EXPECT_EQ(sheetDrawn, 1);
        const bool writing = mode == kWriterWritingMode;
        EXPECT_EQ(CurProject.WriterMonthlyFee, writing ? Money(750000) : Money());
        EXPECT_EQ(CurProject.WritingToBeDone, writing ? 2 : 0);
        EXPECT_EQ(CurProject.Status, writing ? 20 : 10);
        EXPECT_TRUE(postings.empty());
    }
}

TEST_F(WriterPage, ThePanelTakesTheSheetsBackgroundPictureNotWhatIsDrawnOnIt) {
    PictureBox& sheet = WindowBoxes().mb[0];
    sheet.SetPicture(Picture::Solid(1024, 500, RGB(10, 20, 30)));
    sheet.SetAutoRedraw(true);
    sheet.Line(100, 100, 300, 100, RGB(255, 255, 0));  // a line of the development sheet
    // Makes sure the line really is on the sheet; without it the last check would pass even if the
    // panel copied the drawn sheet.
    ASSERT_EQ(sheet.Point(200, 100), RGB(255, 255, 0));
    PrepareWriterPanel();
    const PictureBox& panel = WindowBoxes().mb[2];
    EXPECT_EQ(panel.Left(), 0);
    EXPECT_EQ(panel.Top(), 0);
    // The panel takes the 500 of the sheet, not the 768 of the window.
    EXPECT_EQ(panel.Height(), 500);
    EXPECT_EQ(panel.Point(200, 100), RGB(10, 20, 30));
}

TEST_F(WriterPage, TheDevelopmentSheetOpensThePageThroughTheHookTable) {
    // The test stops here if a hook isn't set, before the call through it below.
    ASSERT_TRUE(Hooks.OpenHireWriterPage);
    ASSERT_TRUE(Hooks.HireWriterPageClick);
    ActionCode = kWriterViewMode;
    Hooks.OpenHireWriterPage();
    EXPECT_EQ(ActivePanel, 2);
    // The number is turned into the listed writer's name, which goes into the writing credit.
    SetProjectWriterName(250);
    EXPECT_EQ(CurProject.WritingCredit.trimmed(), "Writer 250");
}

}  // namespace
}  // namespace velmora
