// The project record inspector: the listing rows of a record, the slot list of a studio, the
// labels, the Storyline button rule, and reading that leaves the game untouched.
#include <gtest/gtest.h>

#include <cstring>

#include "core/literal_texts.h"
#include "core/registers.h"
#include "devtools/project_viewer.h"
#include "viewer_fixture.h"
#include "setup/game_files.h"

namespace velmora {
namespace {

// A label in the 30-character label column.
std::string Col(const std::string& label) {
    // The label may have at most 30 characters: 30 minus a larger size wraps round in unsigned
    // arithmetic, and the string constructor would then throw. "Title" gets 25 blanks.
    return label + std::string(30 - label.size(), ' ');
}
// A rule fills the value column, so a row with a full label column and this rule is 30 + 57 = 87
// characters long.
const std::string kRule(57, '-');
const std::string kLead(22, ' ');

using ProjectInspectorTest = test::InspectorGame;

// Rows are checked by index, and rows missing from the table are covered by the row count alone.
// Texts keep their blank padding: the title is 12 characters plus 38 blanks, a field of 50, while
// the names of the director and the hired talent fill 45 before the salary.
TEST_F(ProjectInspectorTest, FullListingRows) {
    // The second argument is the record number, listed as "Actual Project IDX" (67) beside the
    // index stored in the record itself (7).
    const std::vector<std::string> rows = ProjectListingRows(test::FullProject(), 67);
    // This must stop the test when it fails, since the loop below indexes the rows directly, up to
    // row 87.
    ASSERT_EQ(rows.size(), 88u);
    // row index, text
    const std::pair<int, std::string> cases[] = {
        {0, Col("Title") + "Night Harbor" + std::string(38, ' ')},
        {1, " "},
        {2, Col("File Version") + "1234"},
        {4, Col("Project IDX") + "7"},
        {5, Col("Actual Project IDX") + "67"},
        {7, std::string(30, '-') + kRule},
        {8, Col("Genre") + "G165"},
        {9, Col("Sub-Genre") + "G224"},
        {10, Col("StoryType") + "G359"},
        {12, "Source Fields ----------------" + kRule},
        {14, Col("Source Type") + "G45"},
        {15, Col("Source Cost") + "$250,000"},
        {16, Col("Source Author Name") + "Ann Lee" + std::string(43, ' ')},
        {17, Col("This is a Production Deal?") + "YES"},
        {21, Col("Greenlight") + "No"},
        {22, Col("Status") + "No Screenplay"},
        {23, Col("Cost-To-Date") + "$1,234,567"},
        {24, Col("Buzz Factor") + "42"},
        {25, std::string(30, ' ') + kRule},
        {30, "Production Fields ------------" + kRule},
        {35, Col("NOT Shooting 2 Sequels") + kRule},
        {37, Col("In Pre-Production") + "3 Months - From March 2003 to June 2003"},
        {38, Col("In Production") + "0 Months - From  0 to  0"},
        {41, Col("Release Date:") + "None"},
        {44, Col("Director") + "Dana Cole" + std::string(36, ' ') + "  $2,000,000"},
        {45, Col("Producer") + kLead + "Not Hired Yet"},
        {46, Col("G269") + "Rob Sax" + std::string(38, ' ') + "  $500,000"},
        {47, std::string(30, ' ') + kLead + "Not Hired Yet"},
        {55, Col("Talent 10") + kLead + "Not Active"},
        {58, Col("Writing To Be Done") + "G45"},
        {59, Col("Writing For") + "2 of 6 Months"},
        {60, Col("Writing From") + "January 2003 to July 2003"},
        {62, Col("Writing Credit") + "Pat Quill"},
        {65, Col("sqAnchor") + "Yes"},
        {67, Col("sqOrigTitle") + std::string(50, ' ')},
        {68, Col("sqOrigVDX") + "5"},
        {70, Col("sqSequelsMade") + "2"},
        {74, "The full project record has   "},
        {78, std::string(30, ' ')},
        {79, Col("But tell me if there's more") + " "},
        {81, Col("here.")},
        {87, " "},
    };
    for (const auto& [index, text] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(rows[static_cast<size_t>(index)], text);
    }
}

// Two sequels add two rows and finished writing drops three, independently of each other: 88 + 2 =
// 90, 88 - 3 = 85, and 88 + 2 - 3 = 87 with both.
TEST_F(ProjectInspectorTest, ConditionalRowsAndCutLabels) {
    // two sequels, writing finished, release month, row count
    struct Case {
        bool sequels, written;
        int releaseMonth;
        size_t rows;
    } cases[] = {
        {false, false, 0, 88}, {true, false, 0, 90}, {false, true, 5, 85}, {true, true, 5, 87}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        ProjectRec p = test::FullProject();
        p.ShootingTwoSequels = c.sequels;
        // The sibling titles are set in all four cases, so the cases without sequels also show
        // that the flag, not a filled title, brings the two rows.
        p.SiblingTitles[1] = "The Very Long Return Of The Harbor Keepers";
        p.SiblingTitles[2] = "Harbor III";
        p.WritingDoneMark = c.written;
        p.ReleaseMonth = static_cast<std::uint8_t>(c.releaseMonth);
        // Week and year are filled even where the month is 0, so "None" has to come from the
        // month.
        p.ReleaseWeek = 2;
        p.ReleaseYear = 2004;
        const std::vector<std::string> rows = ProjectListingRows(p, 1);
        ASSERT_EQ(rows.size(), c.rows);
        // The sequel titles take rows 36 and 37, which moves what follows down by two: the release
        // date goes from row 41 to row 43.
        const int shift = c.sequels ? 2 : 0;
        if (c.sequels) {
            EXPECT_EQ(rows[35], Col("Shooting 2 Sequels") + kRule);
            // The label column keeps 27 characters of a long title after "1: ".
            EXPECT_EQ(rows[36], "1: The Very Long Return Of The" + kRule);
            EXPECT_EQ(rows[37], Col("2: Harbor III") + kRule);
        }
        EXPECT_EQ(rows[static_cast<size_t>(41 + shift)],
                  Col("Release Date:") + (c.releaseMonth ? "Week 2 May 2004" : "None"));
        // The writing rule and credit stay when the writing is finished.
        EXPECT_EQ(rows[static_cast<size_t>(57 + shift)], "Writing Fields ---------------" + kRule);
        // The three rows dropped lie between the writing rule at 57 and the credit at 62, so the
        // credit moves up to 59, or to 61 when the sequel rows are there too.
        EXPECT_EQ(rows[static_cast<size_t>((c.written ? 59 : 62) + shift)],
                  Col("Writing Credit") + "Pat Quill");
    }
}

TEST_F(ProjectInspectorTest, AnEmptySlotListsItsSixHeadRows) {
    const std::vector<std::string> rows = ProjectListingRows(test::BlankProject(), 31);
    EXPECT_EQ(rows, (std::vector<std::string>{
                        Col("Title") + std::string(50, ' '), " ", Col("File Version") + "0", " ",
                        Col("Project IDX") + "0", Col("Actual Project IDX") + "31"}));
}

TEST_F(ProjectInspectorTest, StudioSlotListAndLabels) {
    // A studio has 30 consecutive records, so studio 2 owns 31 to 60 and these two projects land
    // in its slots 1 and 2.
    ProjectRec titled = test::BlankProject();
    titled.Title = "Listed But Empty";  // a title without a project
    PutProject(31, titled);
    ProjectRec untitled = test::FullProject();
    untitled.Title = "";  // a project without a title
    // The index is what makes this a project. The slot list goes by the title and calls the record
    // "Empty", while the listing goes by the index and shows it in full.
    untitled.ProjectIdx = 2;
    PutProject(32, untitled);

    ProjectInspector ins;
    ins.ChooseStudio(2);
    ASSERT_EQ(ins.SlotRows.size(), 30u);
    // The columns are the slot, the index stored in the record, the record number and the title in
    // its 50-character field (16 + 34 blanks).
    EXPECT_EQ(ins.SlotRows[0].text, "01| 00| 031|  Listed But Empty" + std::string(34, ' '));
    EXPECT_EQ(ins.SlotRows[1].text, "02| 02| 032|  Empty");
    EXPECT_EQ(ins.SlotRows[29].text, "30| 00| 060|  Empty");
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(ins.SlotRows[static_cast<size_t>(k - 1)].recNo, 30 + k);
    EXPECT_EQ(ins.InfoTexts[0], "Player Number 2");
    EXPECT_EQ(ins.InfoTexts[1], "Studio 2");
    EXPECT_EQ(ins.InfoTexts[2], "Human Player = False");
    EXPECT_EQ(ins.HumanFlagColour, RGB(10, 20, 30));

    // The titled slot without a project lists only its head; the untitled project in full.
    ins.ReadProjectFile(31);
    EXPECT_EQ(ins.Listing.size(), 6u);
    ins.ReadProjectFile(32);
    EXPECT_EQ(ins.Listing.size(), 88u);

    // Choosing a studio also clears the listing, which still held the 88 rows of record 32.
    ins.ChooseStudio(1);
    EXPECT_EQ(ins.InfoTexts[2], "Human Player = True");
    EXPECT_EQ(ins.HumanFlagColour, RGB(255, 255, 0));
    EXPECT_TRUE(ins.Listing.empty());
}

TEST_F(ProjectInspectorTest, StorylineButtonFollowsTheLastFullListing) {
    PutProject(3, test::FullProject());
    ProjectInspector ins;
    ins.ChooseStudio(1);
    EXPECT_FALSE(ins.StorylineVisible);
    ins.ReadProjectFile(1);  // an empty slot: the head only, the button stays hidden
    EXPECT_FALSE(ins.StorylineVisible);
    ins.ReadProjectFile(3);
    EXPECT_TRUE(ins.StorylineVisible);
    EXPECT_EQ(ins.DebugProject.Storyline.trimmed(), "A harbour town keeps a secret.");
    // After a full listing an empty slot keeps the button, which then shows that record.
    ins.ReadProjectFile(2);
    EXPECT_TRUE(ins.StorylineVisible);
    EXPECT_EQ(ins.DebugProject.Storyline.trimmed(), "");
    EXPECT_EQ(ins.DebugRecNo, 2);
    // Choosing a studio hides the button again, even when it is the studio already chosen.
    ins.ChooseStudio(1);
    EXPECT_FALSE(ins.StorylineVisible);
}

TEST_F(ProjectInspectorTest, ReadingLeavesTheGameAsItWas) {
    // The step of 7 is odd, so the record numbers alternate between odd and even and both statuses
    // occur: record 1 gets 20, record 8 gets 132, and so on to record 295.
    for (int rec = 1; rec <= 300; rec += 7) {
        ProjectRec p = test::FullProject();
        p.Status = static_cast<std::uint8_t>(rec % 2 ? 20 : 132);  // status lines with dates
        PutProject(rec, p);
    }
    CurProject = test::FullProject();
    // Different titles keep the two global records apart, so writing one over the other would show
    // in the comparison.
    CurProject.Title = "Current";
    ProjectCopy = test::FullProject();
    ProjectCopy.Title = "Copy";
    const ProjectRec cur = CurProject, copy = ProjectCopy;
    // An unusual value, so that a read which sets or clears this shared register is noticed.
    UserChoice = -100;
    // Taken after the records are put in place and before the inspector exists, so a difference
    // can come only from the inspector's work.
    const std::string file = ProjectFileBytes();

    ProjectInspector ins;
    for (int studio = 1; studio <= 10; ++studio) {
        ins.ChooseStudio(studio);
        // The loop holds a reference into SlotRows during the call, so ReadProjectFile must not
        // rebuild that list.
        for (const SlotRow& row : ins.SlotRows) ins.ReadProjectFile(row.recNo);
    }
    EXPECT_EQ(std::memcmp(&CurProject, &cur, sizeof cur), 0);
    EXPECT_EQ(std::memcmp(&ProjectCopy, &copy, sizeof copy), 0);
    EXPECT_EQ(UserChoice, -100);
    EXPECT_EQ(ProjectFileBytes(), file);
}

// The window outlived the game and read a closed file: with the file closed nothing is read.
TEST_F(ProjectInspectorTest, ClosedProjectFileListsNothing) {
    PutProject(3, test::FullProject());
    ProjectInspector ins;
    ins.ChooseStudio(1);
    CloseFilesToCopy();
    ins.ReadProjectFile(3);
    EXPECT_TRUE(ins.Listing.empty());
    // With the file open this gives 30 slot rows; with it closed the list must come out empty
    // instead of keeping the old rows.
    ins.ChooseStudio(1);
    EXPECT_TRUE(ins.SlotRows.empty());
    ProjectRec buffer;
    // A marker value: a read that returns false must leave the caller's record as it was.
    buffer.ProjectIdx = 9;
    for (int rec : {0, 1, 301, 310}) EXPECT_FALSE(ReadInspectorProject(rec, buffer)) << rec;
    EXPECT_EQ(buffer.ProjectIdx, 9);
}

// The present height decides the direction: 134 and above folds to 50, 133 and below unfolds to
// the given height. The caption names the next action, so a window just folded reads "Show".
TEST_F(ProjectInspectorTest, HideAndShowHeights) {
    // height now, unfolded height, height after, caption after
    struct Case {
        int now, unfolded, after;
        const char* caption;
    } cases[] = {{580, 600, 50, "Show"},
                 {50, 600, 600, "Hide"},
                 {134, 700, 50, "Show"},
                 {133, 700, 700, "Hide"},
                 {600, 700, 50, "Show"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        const FoldStep step = NextFoldStep(c.now, c.unfolded);
        EXPECT_EQ(step.heightPx, c.after);
        EXPECT_STREQ(step.caption, c.caption);
    }
}

}  // namespace
}  // namespace velmora
