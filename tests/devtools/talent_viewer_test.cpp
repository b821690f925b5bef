// The talent inspector: the list by kind and layout with its filters, the star panel's
// cells, the record listing's place, and the check for talent in two role slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/registers.h"
#include "core/talent_tables.h"
#include "devtools/talent_viewer.h"
#include "viewer_fixture.h"
#include "platform/paths.h"

namespace velmora {
namespace {

// Mark is kept apart from the record and is the number the list shows, while the age filter reads
// the record's own Age. The tests give the two different values, so a mix-up would show.
struct TalentInspectorTest : test::InspectorGame {
    void SetUp() override {
        // The base opens the talent file, so it has to run before the first PutTalent.
        InspectorGame::SetUp();
        // Actors 1-600: fillers aged 50, and four named talents aged 29-30.
        TalentRec filler = test::NamedTalent("Zz", "", "Filler");
        filler.Active = Flag::True;
        filler.Age = 50;
        for (int id = 1; id <= 600; ++id) {
            PutTalent(id, filler);
            TalentMarks.Mark[id] = 50;
        }
        // Ids 10 and 11 differ in letter case alone, which makes them a tie for a sort that
        // ignores case.
        Put(10, "bob", "Lee", "Adams", 30, 31);
        Put(11, "Bob", "lee", "Adams", 30, 31);
        Put(12, "Al", "Ray", "Young", 30, 100);
        Put(13, "Cy", "", "Baker", 29, 9);
    }
    // Returns a copy of what was stored. A test that changes the copy must call PutTalent again
    // for the inspector to see it.
    static TalentRec Put(int id, const std::string& first, const std::string& middle,
                         const std::string& last, int age, int mark) {
        TalentRec t = test::NamedTalent(first, middle, last);
        t.Active = Flag::True;
        t.Age = age;
        PutTalent(id, t);
        TalentMarks.Mark[id] = mark;
        return t;
    }
    // Reads the talent ids in list order, so one comparison covers both the filter and the sort.
    static std::vector<int> Ids(const TalentInspector& ins) {
        std::vector<int> ids;
        for (int i = 0; i < ins.List1.ListCount(); ++i) ids.push_back(ins.List1.ItemData(i));
        return ids;
    }
};

TEST(TalentInspectorStars, StarTextsAndCells) {
    const char* stars[] = {"", "*", "*  *", "*  *  *", "*  *  *  *", "*  *  *  *  *", ""};
    // Values 1 to 5 give that many stars with two blanks between them; 0, 6 and 255 give an empty
    // text.
    for (int v = 0; v <= 6; ++v) EXPECT_EQ(DebugStars(v), stars[v]) << v;
    EXPECT_EQ(DebugStars(255), "");
    // row, star, left, top, right, bottom
    struct Case {
        // Stars are 17 apart and rows 18, and each cell reaches 15 beyond its corner. Row 2, star
        // 3 starts at 150 + 2 * 17 = 184 and 7 + 18 = 25.
        int row, star, left, top, right, bottom;
    } cases[] = {{1, 1, 150, 7, 165, 22}, {2, 3, 184, 25, 199, 40}, {9, 5, 218, 151, 233, 166}};
    for (const auto& c : cases) {
        const StarBox b = StarCell(c.row, c.star);
        EXPECT_EQ(b.left, c.left);
        EXPECT_EQ(b.top, c.top);
        EXPECT_EQ(b.right, c.right);
        EXPECT_EQ(b.bottom, c.bottom);
    }
}

TEST_F(TalentInspectorTest, OpensOnEveryActorInTheMiddleNameLayout) {
    TalentInspector ins;
    EXPECT_EQ(ins.Count, 600);
    EXPECT_EQ(ins.List1.ListCount(), 600);
    EXPECT_EQ(ins.Caption(), "600 Available Talent");
    EXPECT_EQ(ins.DebugSortBy, 2);
    EXPECT_EQ(ins.DebugFieldLine, -1);
    // A blank middle name sorts first and keeps its 13 blanks.
    EXPECT_EQ(ins.List1.List(0), std::string(13, ' ') + "Cy" + std::string(11, ' ') + "Baker" +
                                     std::string(10, ' ') + "|09 ");
    EXPECT_EQ(TalentListHeader(2), "Middle Name  First Name   Last Name      Age");

    // Each kind lists its own 600 ids.
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        // Kind 4, for example, starts at 3 * 600 + 1 = 1801 and ends at 2400.
        const int first = (kind - 1) * 600 + 1;
        // SetUp writes ids 1-600 only, so the last record of the kind is stored before ChooseKind
        // loads it.
        Put(first + 599, "Last", "Of", "Kind", 40, 40);
        ins.ChooseKind(kind);
        EXPECT_EQ(ins.Count, 600);
        const std::vector<int> ids = Ids(ins);
        EXPECT_EQ(*std::min_element(ids.begin(), ids.end()), first);
        EXPECT_EQ(*std::max_element(ids.begin(), ids.end()), first + 599);
    }
}

TEST_F(TalentInspectorTest, LayoutsSortByTheirFirstColumn) {
    TalentInspector ins;
    // Setting the fields does not rebuild the list; SetLimited below does, so they must be set
    // first.
    ins.DebugAgePlus = 1;
    ins.DebugAgeMinus = 1;
    ins.SetLimited(true);  // ages 29-31: the four named talents
    // layout, ids in list order, first row
    struct Case {
        // Sorting ignores case, so bob comes before Cy, and the tied ids 10 and 11 stay in id
        // order. Layout 4 compares marks as text: "09 " comes before "100", which comes before "31
        // ", so id 12 is ahead of 10 and 11.
        int sortBy;
        std::vector<int> ids;
        std::string first;
    } cases[] = {
        {1, {12, 10, 11, 13}, "Al           Ray          Young          |100 "},
        {2, {13, 10, 11, 12}, "             Cy           Baker          |09 "},
        {3, {10, 11, 13, 12}, "Adams          bob          Lee          |31 "},
        {4, {13, 12, 10, 11}, "09 |Cy                        Baker          "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sortBy);
        ins.ChooseSortBy(c.sortBy);
        EXPECT_EQ(Ids(ins), c.ids);
        EXPECT_EQ(ins.List1.List(0), c.first);
        EXPECT_EQ(ins.Caption(), "4 Available Talent");
    }
    EXPECT_EQ(TalentListHeader(4), "Age First Name   Middle Name  Last Name");
}

TEST_F(TalentInspectorTest, ActiveOnlyStarsAndAgeWindow) {
    TalentRec t = Put(20, "In", "", "Active", 50, 50);
    // Each of the ids 20, 21 and 22 fails for one reason: inactive, dead or retired. The
    // active-only count is therefore 600 - 3 = 597.
    t.Active = Flag::False;
    PutTalent(20, t);
    t.Active = Flag::True;
    t.Dead = Flag::True;
    PutTalent(21, t);
    t.Dead = Flag::False;
    t.Retired = Flag::True;
    PutTalent(22, t);
    // Ids 10 and 11 get comedy ratings of 20 and 21, the two sides of the two-star limit.
    TalentRec low = Put(10, "bob", "Lee", "Adams", 30, 31);
    low.ComedyRating = 20;
    PutTalent(10, low);
    low.ComedyRating = 21;
    PutTalent(11, low);

    TalentInspector ins;
    ins.SetActiveOnly(true);
    EXPECT_EQ(ins.Count, 597);
    ins.SetActiveOnly(false);
    ins.SetLimited(true);  // untouched limits: record age exactly 30, every rating admitted
    EXPECT_EQ(Ids(ins), (std::vector<int>{10, 11, 12}));
    // Two stars on the comedy row: 20 fails, 21 passes.
    const StarBox two = StarCell(2, 2);
    // The top left corner of the cell counts as a hit, and so does the bottom right corner used
    // below.
    EXPECT_TRUE(ins.StarPanelRelease(two.left, two.top));
    EXPECT_EQ(Ids(ins), (std::vector<int>{11}));
    const StarBox one = StarCell(2, 1);
    // Going back to one star admits low ratings again, so ids 10, 11 and 12 all return.
    EXPECT_TRUE(ins.StarPanelRelease(one.right, one.bottom));
    EXPECT_EQ(ins.Count, 3);
    // Start age 5, 20 below: every age from 0 to 5.
    Put(30, "Kid", "", "Zero", 0, 0);
    Put(31, "Kid", "", "Five", 5, 5);
    Put(32, "Kid", "", "Six", 6, 6);
    // 5 - 20 is below zero, so the window has to start at 0 instead of wrapping round. The kid
    // aged 6 stays out because nothing is allowed above the start age.
    ins.DebugStartAge = 5;
    ins.DebugAgeMinus = 20;
    ins.LoadList();
    EXPECT_EQ(Ids(ins), (std::vector<int>{31, 30}));
    ins.SetLimited(false);
    EXPECT_EQ(ins.Count, 600);
}

TEST_F(TalentInspectorTest, StarPanelHitsAndMisses) {
    TalentInspector ins;
    ins.SetActiveOnly(true);
    // x, y, hit, row, minimum after
    struct Case {
        // The minimum carries over from case to case, which is why the misses still expect 3 on
        // row 2. x 200 lies between star 3, ending at 199, and star 4, starting at 201; y 41 lies
        // between rows 2 and 3.
        int x, y;
        bool hit;
        int row, minimum;
    } cases[] = {{184, 25, true, 2, 3},  {199, 40, true, 2, 3},  {150, 7, true, 1, 1},
                 {233, 166, true, 9, 5}, {200, 25, false, 2, 3}, {184, 41, false, 2, 3},
                 {10, 25, false, 2, 3},  {165, 22, true, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Makes id 12 active again after the case before, so each case starts from 600.
        Put(12, "Al", "Ray", "Young", 30, 100);
        ins.LoadList();
        ASSERT_EQ(ins.Count, 600);
        PutTalent(12, test::NamedTalent("Gone", "", "Away"));  // inactive: seen by a reload
        EXPECT_EQ(ins.StarPanelRelease(c.x, c.y), c.hit);
        // StarMin counts rows from 0, while StarCell and StarLit count them from 1.
        EXPECT_EQ(ins.StarMin[c.row - 1], c.minimum);
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(ins.StarLit(c.row, s), s <= c.minimum);
        // The limits are off here, so the star minimum removes nobody. The count drops to 599
        // purely because the hit reloaded the list and found id 12 inactive.
        EXPECT_EQ(ins.Count, c.hit ? 599 : 600);
    }
}

TEST_F(TalentInspectorTest, KindChoiceEmptiesTheListingOtherChangesKeepIt) {
    TalentInspector ins;
    EXPECT_FALSE(ins.BiographyVisible);
    ins.ChooseTalent(10);
    // With no category, deal or job the listing has 144 lines, 11 fewer than for an actor with
    // ratings.
    ASSERT_EQ(ins.Listing.size(), 144u);
    EXPECT_TRUE(ins.BiographyVisible);
    ins.ChooseSortBy(1);
    ins.SetActiveOnly(true);
    ins.SetLimited(true);
    EXPECT_EQ(ins.Listing.size(), 144u);
    ins.ChooseKind(3);
    EXPECT_TRUE(ins.Listing.empty());
    EXPECT_EQ(ins.DebugTalent.FirstName.trimmed(), "bob");  // Biography still shows it
    EXPECT_TRUE(ins.BiographyVisible);
}

// A remembered line past the new listing's end selected nothing sound; now nothing and the top.
TEST_F(TalentInspectorTest, RememberedLineAcrossListings) {
    TalentRec dealt = Put(40, "Dee", "", "Deal", 40, 40);
    // The deal adds 12 lines and the job 8, so this record lists 164 lines against 144 for the
    // others.
    dealt.DealStudio = 2;
    dealt.JobStudio = 1;
    dealt.JobSlot = 1;
    PutTalent(40, dealt);
    TalentInspector ins;
    ins.ChooseTalent(40);
    ASSERT_EQ(ins.Listing.size(), 164u);
    // The click is remembered and takes effect at the next ChooseTalent, so the same talent is
    // chosen again to see it.
    ins.ClickListingLine(160);
    ins.ChooseTalent(40);
    EXPECT_EQ(ins.ListingAt.selected, 160);
    EXPECT_EQ(ins.ListingAt.top, 160);
    ins.ChooseTalent(10);  // 144 lines
    EXPECT_EQ(ins.ListingAt.selected, -1);
    EXPECT_EQ(ins.ListingAt.top, 0);
    ins.ClickListingLine(15);
    ins.ChooseTalent(13);
    EXPECT_EQ(ins.ListingAt.selected, 15);
}

// The check read through the game's own project read: it replaced the current project, read
// past the file for a studio above 1, tested no slot beyond CurRole, and called a duplicate
// "No duplicate".
TEST_F(TalentInspectorTest, CheckWorkingReportsEveryRepeatAndLeavesTheGame) {
    const std::string done = "No duplicate work schedules.";
    // records with (slot, id, name) placed, the messages expected
    struct Placed {
        // The first case has no repeat. The second pairs the first record with record 300, the
        // last one checked. In the third, one id in three slots gives two messages, one for each
        // repeat after the first, and the ids 2401 and -4 are passed over because they lie outside
        // 1-2400.
        int rec, slot, id;
        const char* name;
    };
    struct Case {
        std::vector<Placed> placed;
        std::vector<std::string> messages;
    } cases[] = {
        {{{1, 1, 77, "Ann Rivers"}, {2, 11, 78, "Bo Dean"}, {300, 12, 79, "Cy Baker"}}, {done}},
        {{{1, 1, 77, "Ann Rivers"}, {300, 12, 77, "Ann Rivers"}},
         {"Duplicate work schedule for Ann Rivers.", done}},
        {{{5, 3, 9, "Di Fox"},
          {5, 12, 9, "Di Fox"},
          {6, 11, 9, "Di Fox"},
          {7, 1, 2401, "Out"},
          {8, 1, 2401, "Out"},
          {9, 2, -4, "Neg"},
          {10, 2, -4, "Neg"}},
         {"Duplicate work schedule for Di Fox.", "Duplicate work schedule for Di Fox.", done}},
    };
    // The current player and project are given values of their own, so the comparison at the end
    // would show if the check had loaded a record over them.
    CurPlayer = 3;
    CurProject = test::BlankProject();
    CurProject.Title = "Current";
    const ProjectRec cur = CurProject;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.messages.size());
        ProjectRec scratch = test::BlankProject();  // 301-310 would repeat every id: never read
        for (int r = 1; r <= kRoles; ++r) scratch.RoleTalentId[r] = 77;
        // Rewrites the whole file for each case, which also clears the roles placed by the case
        // before.
        for (int rec = 1; rec <= 310; ++rec)
            PutProject(rec, rec > 300 ? scratch : test::BlankProject());
        for (const Placed& p : c.placed) {
            ProjectRec rec;
            // Reads the record back before changing it, because a case may place two roles in one
            // record, as with slots 3 and 12 of record 5.
            GetRecord(CurGame.ProjectFileNo, p.rec, rec);
            rec.RoleTalentId[p.slot] = p.id;
            rec.RoleTalentName[p.slot] = p.name;
            PutProject(p.rec, rec);
        }
        // The log of shown messages keeps growing through the test, so each case looks just at
        // what came after this point.
        const std::size_t before = test::ShownMessages().size();
        for (std::size_t k = 0; k < c.messages.size(); ++k) test::ExpectMessage(AnsOk);
        TalentInspector ins;
        ins.CheckWorking();
        const auto& shown = test::ShownMessages();
        ASSERT_EQ(shown.size() - before, c.messages.size());
        for (std::size_t k = 0; k < c.messages.size(); ++k) {
            EXPECT_EQ(shown[before + k].text, c.messages[k]);
            EXPECT_EQ(shown[before + k].title, AppTitle);
        }
    }
    EXPECT_EQ(std::memcmp(&CurProject, &cur, sizeof cur), 0);
}

}  // namespace
}  // namespace velmora
