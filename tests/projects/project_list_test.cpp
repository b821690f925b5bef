// The project list: the sort keys and walk of each order, the row texts and their cuts, the
// colour and page by status, the scroll range as the studio's projects come and go, and the
// current project left alone by a rebuild.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "gfx/text_cut.h"
#include "gfx/window_labels.h"
#include "platform/picture_box.h"
#include "projects/project_list.h"
#include "projects/project_page_colours.h"
#include "support/shipped_data.h"
#include "ui/project_list_input.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

class ProjectList : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        test::MakeWorkingFolder();
        OpenProjectFile();
        ResetProjectListLayout();
    }

    // Stores p in slot `slot` of studio 1 and counts it.
    static void Store(ProjectRec p, int slot) {
        p.ProjectIdx = slot;
        CurProject = p;
        WriteProjectRec(slot);
        ++Players[1].SlotsInUse;
    }
    static void Empty(int slot) {
        CurProject = ProjectRec();
        WriteProjectRec(slot);
        --Players[1].SlotsInUse;
    }
    static ProjectRec Project(const char* title, int buzz = 0, int rating = 0, int status = 1) {
        ProjectRec p;
        p.Title = title;
        p.BuzzFactor = buzz;
        p.ScriptRating = rating;
        p.Status = status;
        p.Genre = 1;
        return p;
    }
    static std::vector<int> Slots() {
        std::vector<int> slots;
        for (int n = 1; n <= ListScroll.ListRowCount; ++n) slots.push_back(ListScroll.RowSlot[n]);
        return slots;
    }
    static std::string Text(const FixedText<75>& t) { return t.trimmed(); }
};

TEST_F(ProjectList, EachOrderSortsByItsKeyAndWalksItsWay) {
    // Slots 2-6: title, buzz, rating, status, genre, release year/month/week.
    struct Film {
        int slot;
        const char* title;
        int buzz, rating, status, genre, year, month, week;
    };
    const Film films[] = {
        {2, "delta", 3, 2, 30, 5, 1995, 6, 2},
        {3, "Alpha", 5, 2, 10, 2, 0, 0, 0},  // no release booked: last in the date order
        {4, "charlie", 3, 4, 1, 5, 1994, 12, 1},
        {5, "Bravo", 1, 0, 255, 9, 1995, 6, 1},
        {6, "echo", 5, 1, 130, 2, 0, 0, 0},
    };
    for (const Film& f : films) {
        ProjectRec p = Project(f.title, f.buzz, f.rating, f.status);
        p.Genre = f.genre;
        p.ReleaseYear = f.year;
        p.ReleaseMonth = f.month;
        p.ReleaseWeek = f.week;
        Store(p, f.slot);
    }
    std::string genre2, genre5, genre9;
    GenreText(2, genre2);
    GenreText(5, genre5);
    GenreText(9, genre9);
    ASSERT_LT(genre2, genre5);  // the genre order below rests on these
    ASSERT_LT(genre5, genre9);

    // order, the slots listed, the column drawn first. Equal keys keep slot order either way.
    const struct {
        int order;
        std::vector<int> slots;
        int firstColumn;
    } cases[] = {
        {ListOrder::Buzz, {3, 6, 2, 4, 5}, 3},         // highest first
        {ListOrder::Genre, {3, 6, 2, 4, 5}, 2},        // genre 2, 2, 5, 5, 9
        {ListOrder::ReleaseDate, {4, 5, 2, 3, 6}, 6},  // 1994 12, 1995 6 wk 1, wk 2, none
        {ListOrder::Rating, {4, 2, 3, 6, 5}, 5},       // highest first
        {ListOrder::Status, {4, 3, 2, 6, 5}, 4},
        {ListOrder::Title, {3, 5, 4, 2, 6}, 1},  // case ignored
        {ListOrder::Slot, {2, 3, 4, 5, 6}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        Players[1].ListPositions[1] = c.order;
        RefreshProjectList();
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_EQ(ListScroll.ColOrder[1], c.firstColumn);
        EXPECT_EQ(ProjectListDescending(c.order),
                  c.order == ListOrder::Buzz || c.order == ListOrder::Rating);
    }
    // The stand-in year lives only in the key.
    ReadProjectRecCopy(3);
    EXPECT_EQ(ProjectListKey(ProjectCopy, ListOrder::ReleaseDate), "9999 0000 0000");
    EXPECT_EQ(ProjectCopy.ReleaseYear, 0);

    // An order outside 1-7 is taken as the title order and stored.
    for (int bad : {0, 8}) {
        Players[1].ListPositions[1] = bad;
        RefreshProjectList();
        EXPECT_EQ(Players[1].ListPositions[1], ListOrder::Title);
        EXPECT_EQ(Slots(), (std::vector<int>{3, 5, 4, 2, 6}));
    }
}

TEST_F(ProjectList, RowTextsAreCutToTheirFields) {
    const std::string week = GetDictText(561), wk = GetDictText(1993), done = GetDictText(1070);
    std::string june, september;
    MonthText(6, june);
    MonthText(9, september);

    ProjectRec p = Project("Short");
    p.ReleaseYear = 1996;
    p.ReleaseMonth = 6;
    p.ReleaseWeek = 3;
    const std::string dateOrder = "1996 6 " + wk + "3 " + june;
    const std::string otherOrder = week + " 3 " + june + " 1996";
    EXPECT_EQ(ProjectListReleaseText(p, ListOrder::ReleaseDate), dateOrder);
    EXPECT_EQ(ProjectListReleaseText(p, ListOrder::Title), otherOrder);
    // Fault: the field of 15 characters cut a long month name's year away ("Week 3 Septemb..."),
    // so the list showed no year: every month's name and year stand whole.
    p.ReleaseMonth = 9;
    EXPECT_EQ(ProjectListReleaseText(p, ListOrder::Status), week + " 3 " + september + " 1996");
    p.ReleaseMonth = 6;
    p.ReleaseYear = 0;
    EXPECT_EQ(ProjectListReleaseText(p, ListOrder::ReleaseDate), "");

    // The finished-screenplay prefix comes before the status line; the whole is cut to 75.
    ProjectRec fresh = Project("Fresh", 0, 0, 30);
    fresh.WritingDoneMark = true;
    Store(fresh, 1);
    Store(Project("Plain", 0, 0, 30), 2);
    UserChoice = 0;
    RefreshProjectList();
    const std::string plain = ListScroll.EntryStatusText[2].trimmed();
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(UserChoice, -100);  // the status text was asked about the copy
    const std::string marked = done + " " + DictMark380 + " " + plain;
    EXPECT_EQ(Text(ListScroll.EntryStatusText[1]), CutTextToLength(marked, 75));
    EXPECT_EQ(ListScroll.EntryTitle[1].trimmed(), "Fresh");
}

// "Screenplay Finished - No Production Greenlight" ran past its column and was cut at "Gr".
TEST_F(ProjectList, AJustFinishedScreenplayFitsItsStatusColumn) {
    PictureBox list("ProjList", 1024, 170);
    FontSpec font;
    font.name = TrimBlanks(MainFontName);
    font.size = 10;
    font.bold = true;
    list.SetFont(font);
    // the statuses a finished screenplay leads to: no greenlight, a rewrite, a sequel waiting
    const struct {
        int status;
        const char* line;
    } cases[] = {
        {30, "Script Done - No Production Greenlight"},
        {10, "Script Done - Rewrite Required"},
        {25, "Script Done - Waiting For Other Sequel"},
        {26, "Script Done - Waiting For Entire Trilogy"},
    };
    for (const auto& c : cases) {
        ProjectRec p = Project("Fresh", 0, 0, c.status);
        p.WritingDoneMark = true;
        Store(p, 1);
        RefreshProjectList();
        const std::string line = Text(ListScroll.EntryStatusText[1]);
        SCOPED_TRACE(line);
        EXPECT_EQ(line, c.line);
        EXPECT_LE(list.TextWidth(line), ListScroll.ColWidth[4]);
        Empty(1);
    }
}

TEST_F(ProjectList, ColourAndPageFollowTheStatus) {
    // status, colour (0 active, 1 highlight, 2 frame light), page opened
    const struct {
        int status, colour, page;
    } cases[] = {
        {1, 1, 2},   {10, 1, 3},  {20, 2, 2},  {30, 0, 4},  {101, 1, 5},
        {112, 1, 5}, {120, 1, 2}, {130, 1, 4}, {132, 2, 2}, {150, 1, 6},
        {240, 1, 6}, {245, 1, 7}, {255, 2, 2}, {244, 2, 2}, {110, 1, 5},
    };
    const Colour colours[] = {ColorActive(), ColorHighlight(), FrameLightColor};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(ProjectListStatusColour(c.status), colours[c.colour]);
        EXPECT_EQ(ProjectPageForStatus(c.status), c.page);
    }

    // Picking opens the status's page; while the calendar is up the page stays.
    LoadLabelArrays();
    Store(Project("Released", 0, 0, 245), 7);
    SelectedProjectSlot = 7;
    CurPage = 2;
    SelectProjectInList();
    EXPECT_EQ(CurPage, 7);
    EXPECT_EQ(CurProject.ProjectIdx, 7);
    CalendarUp = -1;
    CurPage = 3;
    SelectProjectInList();
    EXPECT_EQ(CurPage, 3);
    // No pick: nothing happens.
    CalendarUp = 0;
    SelectedProjectSlot = 0;
    CurProject = ProjectRec();
    SelectProjectInList();
    EXPECT_EQ(CurPage, 3);
    EXPECT_EQ(CurProject.ProjectIdx, 0);
}

TEST_F(ProjectList, TheScrollRangeFollowsTheNumberOfProjects) {
    // projects, shown, bar visible, bar max
    const struct {
        int count;
        bool visible;
        int max;
    } cases[] = {{0, false, 1}, {8, false, 1}, {9, true, 2}, {30, true, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        for (int s = 1; s <= kProjectSlots; ++s) {
            CurProject = ProjectRec();
            WriteProjectRec(s);
        }
        Players[1].SlotsInUse = 0;
        for (int s = 1; s <= c.count; ++s) Store(Project(("Film " + std::to_string(s)).c_str()), s);
        ListScroll.ScrollPos = 1;
        RefreshProjectList();
        EXPECT_EQ(ListScroll.ListRowCount, c.count);
        EXPECT_EQ(plVS.Visible, c.visible);
        if (c.visible) {
            EXPECT_EQ(plVS.Max, c.max);
            EXPECT_EQ(plVS.LargeChange, 8);
        }
    }
    // Scrolled to the end of 30, then the studio drops to 10: the first row comes back into
    // 1 .. 3 and only the ten entries listed are read.
    ListScroll.ScrollPos = 23;
    for (int s = 11; s <= 30; ++s) Empty(s);
    RefreshProjectList();
    EXPECT_EQ(ListScroll.ScrollPos, 3);
    EXPECT_EQ(plVS.Max, 3);
    EXPECT_EQ(ListScroll.ListRowCount, 10);
    // A count that claims more than the rebuild listed reads only listed entries.
    Players[1].SlotsInUse = 40;
    ListScroll.ScrollPos = 30;
    CurGame.ListReady = Flag::False;
    EXPECT_NO_THROW(DrawProjectListRows());
    EXPECT_EQ(CurGame.ListReady, Flag::True);
}

TEST_F(ProjectList, ARebuildLeavesTheCurrentProjectAlone) {
    Store(Project("Listed", 2, 3, 30), 1);
    Store(Project("Also Listed", 4, 1, 10), 2);
    ProjectRec mine = Project("Being Worked On", 1, 1, 1);
    mine.ProjectIdx = 1;
    mine.CostToDate = Money(1234);
    CurProject = mine;
    RefreshProjectList();
    DrawProjectListRows();
    EXPECT_EQ(CurProject.Title.trimmed(), "Being Worked On");
    EXPECT_EQ(CurProject.CostToDate, Money(1234));
    EXPECT_EQ(ListScroll.ListRowCount, 2);

    // Before the layout was first reset, nothing is rebuilt.
    ListScroll = ListScrollRec();
    RefreshProjectList();
    EXPECT_EQ(ListScroll.ListRowCount, 0);
}

}  // namespace
}  // namespace velmora
