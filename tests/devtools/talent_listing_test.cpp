// The talent record listing: line counts, labels and number forms, rating words, the deal
// and job sections, indexes out of their ranges, and where the list lands.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/dictionary.h"
#include "devtools/talent_listing.h"
#include "viewer_fixture.h"

namespace velmora {
namespace {

// Compares whole lines exactly, so a label's padding and the number of blanks before a value are
// part of what each check proves.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The ratings sit on both sides of a word's limit: 20 reads Poor and 21 Fair, 80 Great and 81
// Superb, and 255 still reads Superb. No deal or job is set here, so a test that wants those
// sections adds them itself.
TalentRec Listed() {
    TalentRec t = test::NamedTalent("Ann", "", "Rivers");
    t.Category = 1;
    t.GameDbIndex = 7;
    t.Active = Flag::True;
    t.UniqueIdx = "AB12CD34EF56";
    t.Age = 35;
    t.Gender = 2;
    t.TalentRating = 20;
    t.AgentIdx = 5;
    t.AgentRating = 21;
    t.ActionRating = 80;
    t.ComedyRating = 81;
    t.DramaRating = 255;
    t.TotalFilms = 12;
    t.StudioFilms[2] = 1234;
    t.LastStudio[1] = 2;
    t.LastStudio[2] = 0;
    t.LastStudio[3] = 6;
    t.PointsAsTalent = 5;
    t.SalaryAsTalent = Money(1500000);
    t.PlayerHasNote[3] = Flag::True;
    return t;
}

using TalentListingTest = test::InspectorGame;

// A category 1 record with 6 studios, one person and neither section takes 155 lines. The cases
// fit these parts: ratings take 11 lines for categories 1 and 2, 9 for 3 and 4, none for 0 and 7;
// each studio and each person adds one; a deal adds 12 and a job 8. So the third case is 155 - 11
// + 9 + 4 + 1 + 12 + 8 = 178.
TEST_F(TalentListingTest, LineCountFollowsTheSections) {
    // category, studios, human studios, deal, job, lines
    struct Case {
        int category, studios;
        std::vector<int> humans;
        bool deal, job;
        size_t lines;
    } cases[] = {
        {1, 6, {1}, false, false, 155},   {2, 6, {1}, false, false, 155},
        {3, 10, {1, 3}, true, true, 178}, {4, 1, {}, false, true, 155},
        {7, 3, {2, 3}, true, false, 154}, {0, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true, true, 177},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        CurGame.NumStudios = static_cast<std::uint8_t>(c.studios);
        // All ten flags are written, so no person from the case before stays in the count.
        for (int k = 1; k <= 10; ++k)
            CurGame.HumanFlags[k] =
                std::find(c.humans.begin(), c.humans.end(), k) != c.humans.end();
        TalentRec t = Listed();
        t.Category = static_cast<std::uint8_t>(c.category);
        t.DealStudio = c.deal ? 2 : 0;
        t.JobStudio = c.job ? 3 : 0;
        // The slot is valid in every case, so a job is left out because of JobStudio 0 alone.
        t.JobSlot = 1;
        ProjectRec job;
        const std::vector<std::string> lines = TalentListingLines(t, job);
        EXPECT_EQ(lines.size(), c.lines);
        // Checks both directions: the one-line form must be there without a deal and must be gone
        // with one.
        EXPECT_EQ(Has(lines, "Production Deal: None"), !c.deal);
        EXPECT_EQ(Has(lines, "Working Job 1: No"), !c.job);
    }
}

TEST_F(TalentListingTest, LinesNumberFormsAndWords) {
    AgentNames[5] = "Max Ten";
    ProjectRec job;
    const std::vector<std::string> lines = TalentListingLines(Listed(), job);
    ASSERT_EQ(lines.size(), 155u);
    // Positions count from 0. Plain numbers bring a leading blank of their own, so the age shows
    // two blanks after its colon, while the database index is padded to four digits.
    const std::pair<int, std::string> at[] = {
        {0, "Name: Ann Rivers"},
        {1, "Game DB Index: 0007"},
        {2, "  "},
        {3, "Active: Yes"},
        {5, "Unique IDX: AB12CD34EF56"},
        {7, "Age:  35"},
        {8, "Age: Female"},
        {9, "Talent Rating: Poor"},
        {11, "Agent IDX:  5"},
        {12, "Agent Name: Max Ten"},
        {13, "Agent Rating: Fair"},
        {15, "    - - - Talent Attributes - - - "},
        {16, "Action Rating         : Great"},
        {17, "Comedy Rating         : Superb"},
        {18, "Drama Rating          : Superb"},
        {26, "Takes Small Roles     : No"},
        {27, "  "},
        {28, "  "},
    };
    for (const auto& [index, text] : at) {
        SCOPED_TRACE(index);
        EXPECT_EQ(lines[static_cast<size_t>(index)], text);
    }
    // These lines are looked up by text, not by position. A last studio of 0 prints as a dash, the
    // third entry has a label without a number, and 1234 gets its thousands comma.
    for (const char* line :
         {"Studio 1# 0", "Studio 2# 1,234", "Studio 6# 0", "Has Made Total Films: 12",
          "Has Notes From Player 1: No", "Last Studio 1: Studio 2", "Last Studio 2: -",
          "Last Studio: Studio 6", "Points (As Talent)   : 5%",
          "Salary (As Talent)    : $1,500,000", "Final Cut:  ?????", "Best Director:  0",
          "Best Screenplay Adaptation:  0", "    * * * Decisions Studio 1 * * * "}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Has(lines, line));
    }
    // Only studios played by people get a note line; the spacer after the wishes is one blank.
    EXPECT_FALSE(Has(lines, "Has Notes From Player 3: Yes"));
    const auto wants = std::find(lines.begin(), lines.end(), "Wants To Write  : No");
    // Without this stop, a missing line would make the next check read beyond the end of the list.
    ASSERT_NE(wants, lines.end());
    EXPECT_EQ(*(wants + 1), " ");
    EXPECT_EQ(lines.back(), "    * * * Decisions Studio 1 * * * ");

    // A middle name adds one blank and a blank one leaves no gap. An index of five digits is
    // printed whole, not cut to four.
    TalentRec wide = Listed();
    wide.MiddleName = "May";
    wide.GameDbIndex = 12345;
    const std::vector<std::string> more = TalentListingLines(wide, job);
    EXPECT_EQ(more[0], "Name: Ann May Rivers");
    EXPECT_EQ(more[1], "Game DB Index: 12345");
}

TEST_F(TalentListingTest, ProducerAndDirectorRatingsDealAndJob) {
    ProjectRec onSlot = test::BlankProject();
    onSlot.Title = "Deep Water";
    // Each studio owns 30 records in a row, so slot 5 of studio 2 is record (2 - 1) * 30 + 5 = 35.
    PutProject(35, onSlot);
    TalentRec t = Listed();
    t.Category = 3;
    // Producers and directors print the same label from different arrays, so the values must give
    // different words: 61 is Great and 10 is Poor. The actor's label has wider padding, so
    // ActionRating 80 cannot satisfy the check.
    t.ProducerAttrs[1] = 61;
    t.DirectorAttrs[1] = 10;
    t.DealStudio = 3;
    t.DealCategory = 3;
    t.DealYears[3] = 3;
    t.DealYears[1] = 9;  // only the third set is shown
    t.DealFromMonth[3] = 2;
    t.DealFromYear[3] = 2004;
    t.DealAnnualSubsidy[3] = Money(100000);
    t.JobStudio = 2;
    t.JobSlot = 5;
    t.JobMonths = 4;
    t.JobToMonth = 12;
    t.JobToYear = 2005;
    ProjectRec job;
    std::vector<std::string> lines = TalentListingLines(t, job);
    for (const char* line :
         {"Action Rating     : Great", "With SFX Rating   : Poor", "Studio: Studio 3",
          "Annual Subsidy: $100,000", "Years    : 3", "From     : February 2004",
          "Category : Producer", "Title: Deep Water", "Months Working      : 4",
          "To                  : December 2005", "Studio: Studio 2"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(Has(lines, line));
    }
    // The call hands the project it read back through its second argument. The title is a
    // fixed-length text, hence the trim.
    EXPECT_EQ(job.Title.trimmed(), "Deep Water");
    t.Category = 4;
    lines = TalentListingLines(t, job);
    EXPECT_TRUE(Has(lines, "Action Rating     : Poor"));
}

TEST_F(TalentListingTest, IndexesOutOfRangeListSafely) {
    ProjectRec marked = test::BlankProject();
    marked.Title = "Never Read";
    // Every record carries the title, so a read from a wrong position would show. Studio 11 slot 1
    // would compute to record 301, and studio 1 slot 31 to record 31, which belongs to studio 2.
    for (int rec = 1; rec <= 310; ++rec) PutProject(rec, marked);
    // agent, last studio 1, deal studio, deal category, job studio, job slot, month, studios
    struct Case {
        int agent, lastStudio, dealStudio, dealCategory, jobStudio, jobSlot, month, studios;
    } cases[] = {{0, 11, 12, 0, 11, 1, 13, 0},
                 {101, 255, 200, 5, 1, 0, 0, 11},
                 {255, 10, 11, 255, 1, 31, 255, 10},
                 {100, 0, 10, 9, 10, 30, 99, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.agent);
        CurGame.NumStudios = static_cast<std::uint8_t>(c.studios);
        TalentRec t = Listed();
        t.AgentIdx = c.agent;
        t.LastStudio[1] = c.lastStudio;
        t.DealStudio = c.dealStudio;
        t.DealCategory = c.dealCategory;
        t.DealFromMonth[3] = c.month;
        t.JobStudio = c.jobStudio;
        t.JobSlot = c.jobSlot;
        t.JobFromMonth = c.month;
        ProjectRec job;
        // The stored records hold index 0, so 77 survives just when no record was read into job.
        job.ProjectIdx = 77;
        std::vector<std::string> lines;
        ASSERT_NO_THROW(lines = TalentListingLines(t, job));
        const bool validJob = c.jobStudio <= 10 && c.jobSlot >= 1 && c.jobSlot <= 30;
        EXPECT_EQ(job.ProjectIdx, validJob ? 0 : 77);  // nothing read for a job out of range
        EXPECT_TRUE(Has(lines, validJob ? "Title: Never Read" : "Title: "));
        const bool agentOut = c.agent > 100 || c.agent < 1;
        EXPECT_EQ(Has(lines, "Agent Name: "), agentOut);
        EXPECT_EQ(Has(lines, "Last Studio 1: -"), c.lastStudio == 0 || c.lastStudio > 10);
        // The deal and the job sections share this label, so one bad studio number in either is
        // enough to leave a bare line.
        EXPECT_EQ(Has(lines, "Studio: "), c.dealStudio > 10 || c.jobStudio > 10);
        EXPECT_TRUE(Has(lines, "Category : "));  // every case's deal category is outside 1-4
        EXPECT_TRUE(Has(lines, "From                :  0"));  // and every month outside 1-12
    }
}

// A remembered line beyond a shorter new listing could not be selected: nothing is, and the
// list shows its top.
TEST_F(TalentListingTest, WhereTheListingLands) {
    // last clicked line, lines, selected, top
    struct Case {
        // Lines count from 0: 154 is the last of 155 and 155 is the first one out of range. With
        // no line to select, the top falls back to 0.
        int fieldLine, count, selected, top;
    } cases[] = {{-1, 155, -1, 0},     {0, 155, 0, 0},    {16, 155, 16, 16},
                 {154, 155, 154, 154}, {160, 155, -1, 0}, {155, 155, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fieldLine);
        const ListingPlace at = ListingPlaceFor(c.fieldLine, c.count);
        EXPECT_EQ(at.selected, c.selected);
        EXPECT_EQ(at.top, c.top);
    }
}

}  // namespace
}  // namespace velmora
