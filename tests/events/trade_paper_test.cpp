// The trade-paper window on small news files: the item it opens on, the obituary fall-back,
// the month chooser, browsing and its limits, switching files, releases outside the band,
// print, close against the space bar, how the window says it is left, the dollars page and
// both files empty.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "core/registers.h"
#include "data/data_image.h"
#include "events/flix_window.h"
#include "events/news_fixture.h"
#include "events/news_types.h"
#include "events/trade_paper.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "gfx/window_close.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using test::T;

class TradePaperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenNewsWorld();
        // The paper at its own size, as the game shows it: its texts are cut to fit it.
        test::CopyImageFile("MstPics/DailyFlix.jpg");
        CurGame.FirstYears[0] = test::kNewsYear;
        SetTextRecorder([this](const TextDrawCall& call) { calls_.push_back(call); });
    }
    void TearDown() override { SetTextRecorder({}); }

    // Writes a headline item "H<n>" in months-played month m, the n-th of its file.
    static void Headline(int m, const std::string& text) {
        test::SetMonthsPlayed(m);
        ClearNewsRec();
        CurNews.Headline = text;
        SetNewsType(50);
        WriteNewsRec();
    }
    static void Obituary(const std::string& text) {
        ClearNewsRec();
        CurNews.Headline = text;
        SetNewsType(kRetirementNewsType);
        WriteNewsRec();
    }
    // Headlines "H1".."Hn", all in month 1, and the game in `monthsPlayed`.
    static void Headlines(int n, int monthsPlayed = 1) {
        for (int i = 1; i <= n; ++i) Headline(1, "H" + std::to_string(i));
        test::SetMonthsPlayed(monthsPlayed);
    }
    // A fresh opening of the window.
    void Open() {
        paper_ = std::make_unique<TradePaper>();
        calls_.clear();
        paper_->Load();
    }
    // A press and a release at the same screen point: the label acts.
    void Click(PaperButton button) {
        paper_->MouseDown(button, 500, 300);
        paper_->MouseUp(button, 500, 300);
    }
    std::string Shown() const { return CurNews.Headline.trimmed(); }
    std::string Caption(long long no, long long count) const {
        return std::to_string(no) + " " + T(1074) + " " + std::to_string(count) + " " + T(1191) +
               ".";
    }
    bool Drew(const std::string& text) const {
        for (const TextDrawCall& c : calls_)
            if (c.text == text) return true;
        return false;
    }
    std::vector<bool> Browse() const {
        std::vector<bool> v;
        for (const PaperLabel& b : paper_->fButton) v.push_back(b.Visible);
        return v;
    }

    std::unique_ptr<TradePaper> paper_;
    std::vector<TextDrawCall> calls_;
};

TEST_F(TradePaperTest, ItOpensOnTheLastItemOfTheFileEventFlagChooses) {
    struct Case {
        const char* name;
        int obituaries;
        int eventFlag;
        int option;
        std::string shown;
        long long count;
        bool chooserShown;
    };
    const std::vector<Case> cases = {
        // name, obituaries written, EventFlag -> option, item shown, count, chooser shown
        {"headlines", 2, 0, 0, "H3", 3, true},
        {"obituaries after a death", 2, -1, 1, "O2", 2, false},
        // Fault pinned: falling back to the headlines left their month chooser hidden.
        {"no obituaries: the headlines", 0, -1, 0, "H3", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetNewsState();
        std::filesystem::remove_all(test::DataDir() / "SavedGames" / "SG000");
        std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
        CurGame.MonthNewsStart = {};
        CurGame.NewsWrittenFlag = false;
        Headlines(3, 3);
        for (int i = 1; i <= c.obituaries; ++i) Obituary("O" + std::to_string(i));
        EventFlag = c.eventFlag;
        Open();
        EXPECT_EQ(paper_->FlixOption, c.option);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(paper_->FlixRecNo, c.count);
        EXPECT_EQ(paper_->NumHeadlines.Caption, Caption(c.count, c.count));
        EXPECT_TRUE(Drew(UpperCaseText(c.shown)) || Drew(c.shown));
        EXPECT_EQ(paper_->Combo1.Visible, c.chooserShown);
        EXPECT_EQ(paper_->HeadlineOption[1].Visible, c.obituaries > 0);
        EXPECT_EQ(paper_->HeadlineOption[static_cast<std::size_t>(c.option)].ForeColor,
                  CurGame.SubMenuHiColor);
        EXPECT_EQ(paper_->FormHeight, kFlixOpenHeight);
    }
}

TEST_F(TradePaperTest, TheChooserListsThePastMonthsAndJumpsToTheirFirstHeadline) {
    CurGame.SubMenuHiColor = RGB(1, 2, 3);
    // Month 1: H1, H2; month 2: none; month 3: H3; month 4: H4, H5; now month 5.
    Headline(1, "H1");
    Headline(1, "H2");
    Headline(3, "H3");
    Headline(4, "H4");
    Headline(4, "H5");
    // Month 4's first record counted as beyond the 16-bit index: found by the items' dates.
    CurGame.MonthNewsStart[4] = kNewsMonthBeyondIndex;

    struct Case {
        int monthsPlayed;
        std::vector<std::string> entries;
        std::vector<int> data;
    };
    const std::vector<Case> cases = {
        // months played -> chooser entries and their first records
        {1, {}, {}},
        {2, {T(332) + " 2004"}, {1}},
        {5, {T(332) + " 2004", T(333) + " 2004", T(334) + " 2004", T(335) + " 2004"}, {1, 0, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monthsPlayed);
        test::SetMonthsPlayed(c.monthsPlayed);
        Open();
        std::vector<std::string> entries;
        std::vector<int> data;
        for (int i = 0; i < paper_->Combo1.ListCount(); ++i) {
            entries.push_back(paper_->Combo1.List(i));
            data.push_back(paper_->Combo1.ItemData(i));
        }
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(data, c.data);
        EXPECT_EQ(paper_->Combo1.Visible, c.monthsPlayed > 1);
        EXPECT_EQ(paper_->Combo1.ListIndex(), static_cast<int>(c.entries.size()) - 1);
        EXPECT_EQ(Shown(), "H5");  // always the last item, whatever the chooser shows
    }

    paper_->ComboClick(1);  // February: no headlines, nothing changes
    EXPECT_EQ(Shown(), "H5");
    EXPECT_EQ(paper_->FlixRecNo, 5);
    paper_->ComboClick(2);  // March
    EXPECT_EQ(Shown(), "H3");
    EXPECT_EQ(paper_->NumHeadlines.Caption, Caption(3, 5));
    EXPECT_EQ(Browse(), (std::vector<bool>{true, true, true, true}));
}

// A paper opened on a headline of the current month named the month before in its chooser.
TEST_F(TradePaperTest, TheChooserNamesNoMonthForAPageOfTheCurrentMonth) {
    struct Case {
        const char* name;
        int lastHeadlineMonth;   // months-played month of the last headline
        bool throughObituaries;  // opened on the obituaries, then switched to the headlines
        int chosen;              // the chooser's row: -1 none
    };
    const std::vector<Case> cases = {
        // name, month of the last headline, way in -> chooser row
        {"this month", 3, false, -1},
        {"this month, after the obituaries", 3, true, -1},
        {"last month", 2, false, 1},
        {"last month, after the obituaries", 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(test::DataDir() / "SavedGames" / "SG000");
        std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
        CurGame.MonthNewsStart = {};
        CurGame.NewsWrittenFlag = false;
        Headline(1, "H1");
        Headline(c.lastHeadlineMonth, "H2");
        Obituary("O1");
        test::SetMonthsPlayed(3);
        EventFlag = c.throughObituaries ? -1 : 0;
        Open();
        if (c.throughObituaries) Click(PaperButton::Headlines);
        ASSERT_EQ(paper_->FlixOption, 0);
        EXPECT_EQ(Shown(), "H2");
        EXPECT_EQ(paper_->Combo1.ListCount(), 2);  // January and February
        EXPECT_EQ(paper_->Combo1.ListIndex(), c.chosen);
        EXPECT_TRUE(paper_->Combo1.Visible);
    }
    EventFlag = 0;
    // A past month chosen from there shows its first headline, named in the chooser.
    paper_->ComboClick(0);
    EXPECT_EQ(Shown(), "H1");
    EXPECT_EQ(paper_->Combo1.ListIndex(), 0);
}

// A month whose first headline a cut file no longer held was chosen without a word.
TEST_F(TradePaperTest, AMonthACutFileNoLongerHoldsIsToldAsLost) {
    Headline(1, "H1");
    Headline(2, "H2");
    Headline(3, "H3");
    test::SetMonthsPlayed(4);
    // The headline file loses its last item: March's first headline (item 3) is gone.
    std::filesystem::resize_file(test::DataDir() / "SavedGames" / "SG000" / "DailyFlix.dat",
                                 2 * kNewsRecLen + 100);
    Open();  // opening on the last month tells nothing
    EXPECT_EQ(Shown(), "H2");
    EXPECT_TRUE(test::ShownMessages().empty());
    test::ExpectMessage();
    paper_->ComboClick(2);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "The trade paper's file DailyFlix.dat holds 2 items, so the items of " +
                  paper_->Combo1.List(2) + " (from item 3 on) are lost.");
    EXPECT_EQ(Shown(), "H2") << "the item shown stays";
    paper_->ComboClick(1);  // February is still there
    EXPECT_EQ(Shown(), "H2");
    EXPECT_EQ(paper_->FlixRecNo, 2);
}

TEST_F(TradePaperTest, BrowsingStopsAtTheEndsAndShowsOnlyTheLabelsThatLeadSomewhere) {
    struct Case {
        const char* name;
        int items;
        long long from;
        PaperButton button;
        long long to;
        std::vector<bool> visible;  // first, previous, next, last
    };
    const std::vector<Case> cases = {
        // name, items, from item, label -> item shown, browse labels shown
        {"one item", 1, 1, PaperButton::Next, 1, {false, false, false, false}},
        {"first", 3, 3, PaperButton::First, 1, {false, false, true, true}},
        {"previous", 3, 3, PaperButton::Previous, 2, {true, true, true, true}},
        {"previous at the first", 3, 1, PaperButton::Previous, 1, {false, false, true, true}},
        {"next", 3, 1, PaperButton::Next, 2, {true, true, true, true}},
        {"next at the last", 3, 3, PaperButton::Next, 3, {true, true, false, false}},
        {"last", 3, 1, PaperButton::Last, 3, {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(test::DataDir() / "SavedGames" / "SG000" / "DailyFlix.dat");
        CurGame.MonthNewsStart = {};
        Headlines(c.items, 2);
        Open();
        EXPECT_EQ(paper_->Combo1.Visible, c.items > 1);
        paper_->FlixRecNo = c.from;
        // Labels hidden at the ends still keep to the limits when asked.
        paper_->Label(c.button).Visible = true;
        Click(c.button);
        EXPECT_EQ(paper_->FlixRecNo, c.to);
        EXPECT_EQ(Shown(), "H" + std::to_string(c.to));
        EXPECT_EQ(Browse(), c.visible);
        EXPECT_EQ(paper_->NumHeadlines.Caption, Caption(c.to, c.items));
    }
}

TEST_F(TradePaperTest, ALabelActsOnlyOnAReleaseInsideTheBandBelowThePress) {
    Headlines(3, 2);
    Open();
    PaperLabel& first = paper_->Label(PaperButton::First);
    const int left = first.Left;
    const int top = first.Top;
    const int w = first.Width;
    struct Case {
        int dx;
        int dy;
        bool acts;
    };
    const std::vector<Case> cases = {
        // release offset from the press point -> acts
        {0, 0, true},   {w, 21, true},  {w + 1, 0, false},
        {0, 22, false}, {-1, 0, false}, {0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        paper_->FlixRecNo = 3;
        paper_->ShowItem();
        paper_->MouseDown(PaperButton::First, 200, 100);
        EXPECT_EQ(first.Left, left + 3);  // pressed in
        EXPECT_EQ(first.Top, top + 3);
        paper_->MouseUp(PaperButton::First, 200 + c.dx, 100 + c.dy);
        EXPECT_EQ(first.Left, left);
        EXPECT_EQ(first.Top, top);
        EXPECT_EQ(paper_->FlixRecNo, c.acts ? 1 : 3);
    }
}

TEST_F(TradePaperTest, TheOptionLabelsSwitchBetweenTheHeadlinesAndTheObituaries) {
    Headlines(3, 2);
    Obituary("O1");
    Obituary("O2");
    Open();
    const int homeLeft = paper_->HeadlineOption[0].Left;

    // The chosen option neither moves nor acts; its release only beeps.
    const int beeps = BeepCount;
    paper_->MouseDown(PaperButton::Headlines, 10, 10);
    EXPECT_EQ(paper_->HeadlineOption[0].Left, homeLeft);
    paper_->MouseUp(PaperButton::Headlines, 10, 10);
    EXPECT_EQ(BeepCount, beeps + 1);
    EXPECT_EQ(Shown(), "H3");

    // A release outside the band only returns the label.
    paper_->MouseDown(PaperButton::Obituaries, 10, 10);
    paper_->MouseUp(PaperButton::Obituaries, 10, 40);
    EXPECT_EQ(paper_->FlixOption, 0);

    Click(PaperButton::Obituaries);
    EXPECT_EQ(paper_->FlixOption, 1);
    EXPECT_EQ(Shown(), "O2");
    EXPECT_EQ(paper_->NumHeadlines.Caption, Caption(2, 2));
    EXPECT_FALSE(paper_->Combo1.Visible);
    EXPECT_EQ(paper_->HeadlineOption[1].ForeColor, CurGame.SubMenuHiColor);
    EXPECT_EQ(paper_->HeadlineOption[0].ForeColor, CurGame.TextColor);
    EXPECT_EQ(Browse(), (std::vector<bool>{true, true, false, false}));

    Click(PaperButton::Headlines);
    EXPECT_EQ(paper_->FlixOption, 0);
    EXPECT_EQ(Shown(), "H3");
    EXPECT_TRUE(paper_->Combo1.Visible);
}

TEST_F(TradePaperTest, PrintDrawsTheItemAsATopTenPageAndLeavesTheBrowsingAlone) {
    Headlines(3, 2);
    Open();
    calls_.clear();
    Click(PaperButton::Print);
    EXPECT_TRUE(Drew("BREAKS INTO TOP TEN"));
    EXPECT_TRUE(Drew("|"));
    EXPECT_EQ(paper_->FlixRecNo, 3);
    EXPECT_EQ(paper_->NumHeadlines.Caption, Caption(3, 3));
    calls_.clear();
    Click(PaperButton::Previous);
    EXPECT_FALSE(Drew("BREAKS INTO TOP TEN"));  // the next item is an ordinary page again
    EXPECT_TRUE(Drew("H2"));
}

TEST_F(TradePaperTest, TheCloseLabelStopsTheSoundAndTheSpaceBarClosesWithoutStoppingIt) {
    Headlines(1);
    struct Case {
        const char* name;
        bool byLabel;
        int soundStopped;
    };
    const std::vector<Case> cases = {
        {"close label", true, -1},
        {"space bar", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        SoundStopped = 0;
        paper_->KeyDown('A');
        EXPECT_FALSE(paper_->Closed);
        if (c.byLabel) {
            Click(PaperButton::Close);
        } else {
            paper_->KeyDown(32);
        }
        EXPECT_TRUE(paper_->Closed);
        EXPECT_EQ(SoundStopped, c.soundStopped);
    }
}

// The window took Escape and Enter with nothing on the screen: each says how it is left, and
// neither closes it; Space still does.
TEST_F(TradePaperTest, EscapeAndEnterSayHowTheWindowIsLeft) {
    Headlines(1);
    FlixForm form;
    form.LoadForm();
    const std::string close = TrimBlanks(form.model().Label(PaperButton::Close).Caption);
    ASSERT_FALSE(close.empty());
    for (const int key : {int{Qt::Key_Escape}, int{Qt::Key_Return}}) {
        SCOPED_TRACE(key);
        test::ExpectMessage(AnsOk);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &press);
        ASSERT_FALSE(test::ShownMessages().empty());
        EXPECT_EQ(test::ShownMessages().back().text,
                  "Leave this window by Space or \"" + close + "\".");
        EXPECT_FALSE(form.model().Closed);
    }
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(&form, &space);
    EXPECT_TRUE(form.model().Closed);
}

// Regression: a click on End Turn or an icon of the main window with the paper up said nothing,
// where every other page the player must leave first says how: the paper names its ways out.
TEST_F(TradePaperTest, AClickOnTheWindowUnderThePaperSaysHowItIsLeft) {
    Headlines(1);
    FlixForm form;
    form.LoadForm();
    form.setWindowModality(Qt::ApplicationModal);  // as its exec holds it
    form.show();
    QCoreApplication::processEvents();
    const std::string close = TrimBlanks(form.model().Label(PaperButton::Close).Caption);
    test::ExpectMessage(AnsOk);
    EXPECT_TRUE(SayHowTheModalWindowGoesOn());
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages().back().text,
              "Leave this window by Space or \"" + close + "\".");
    EXPECT_FALSE(form.model().Closed);
    form.hide();
}

TEST_F(TradePaperTest, TheDollarsPageShowsTheLastComposedItemAlone) {
    Headlines(3, 4);
    ClearNewsRec();
    CurNews.Headline = "$1,000,000,000";
    CurNews.Line2 = "Box Office";
    CurNews.Line3 = "Record";
    ScratchCyD = kDollarsPageTrigger;
    Open();
    EXPECT_TRUE(paper_->DollarsPage);
    EXPECT_EQ(Browse(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(paper_->HeadlineOption[0].Visible);
    EXPECT_FALSE(paper_->HeadlineOption[1].Visible);
    EXPECT_FALSE(paper_->NumHeadlines.Visible);
    EXPECT_FALSE(paper_->Combo1.Visible);
    EXPECT_TRUE(paper_->flixClose.Visible);
    EXPECT_TRUE(paper_->flixPrintButton.Visible);
    EXPECT_EQ(paper_->FormHeight, kFlixFormHeight);
    EXPECT_TRUE(Drew("$1,000,000,000"));
    EXPECT_TRUE(Drew("Box Office"));
    EXPECT_FALSE(Drew("H3"));
}

// Fault: with both news files empty the window drew whatever CurNews held.
TEST_F(TradePaperTest, BothFilesEmptyShowTheBarePaperWithACountOfZero) {
    test::SetMonthsPlayed(3);
    CurNews.Headline = "Left Over";
    CurNews.NewsType = 50;
    EventFlag = -1;
    Open();
    EXPECT_EQ(paper_->FlixRecCount, 0);
    EXPECT_EQ(paper_->NumHeadlines.Caption, Caption(0, 0));
    EXPECT_EQ(Browse(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(calls_.empty());
    Click(PaperButton::Print);
    paper_->ComboClick(0);
    EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace velmora
