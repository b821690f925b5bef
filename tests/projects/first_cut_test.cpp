// The first cut and the re-edits: the running-time draw and its cap, the rating from content
// and nudity, the copies into cut 0, the first cut keeping the release; the hold of the odd
// edits with the booking given up, the story-ending month, the steps of an edit and the rating
// caps, the released cut.
#include <gtest/gtest.h>

#include <vector>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "platform/random.h"
#include "projects/first_cut.h"
#include "projects/test_screen_page.h"
#include "setup/calendar_tables.h"

namespace velmora {
namespace {

constexpr int kSlot = 6;
constexpr int kStudio = 2;

struct FirstCutTest : ::testing::Test {
    int refreshed = 0;

    void SetUp() override {
        test::MakeWorkingFolder();
        OpenProjectFile();
        CurPlayer = kStudio;
        CurGame.GameMonth[1] = 4;
        CurGame.GameYear = 2006;
        Hooks.RefreshProjectList = [this] { ++refreshed; };
    }

    // A finished film in its slot, booked for week 3 (row 2) of calendar month 5.
    static ProjectRec Film() {
        ProjectRec p;
        p.ProjectIdx = kSlot;
        p.Greenlight = true;
        p.PreProductionStarted = true;
        p.ProductionStarted = true;
        p.PostProductionStarted = true;
        p.Genre = 1;
        p.EditMark = -1;
        p.EditRunningTime[0] = 120;
        p.EditStoryEnding[0] = 2;
        for (int k = 1; k <= 7; ++k) p.StoryLevels[k] = k % 5 + 1;
        p.StoryLevelsB[1] = 4;
        p.StoryLevelsB[3] = 2;
        p.StoryLevelsC[2] = 3;
        p.StoryLevelsC[3] = 4;
        p.ReleaseMonth = 9;
        p.ReleaseYear = 2006;
        p.ReleaseWeek = 3;
        p.ReadyForRelease = true;
        return p;
    }
    static void Book() {
        CalendarMonthRec& m = Calendar[5];
        m.BookedStudio(3, 2) = kStudio;
        m.BookedSlot(3, 2) = kSlot;
        m.BookedYear(3, 2) = 2006;
        m.BookedTitle(3, 2) = "Harbour Lights";
        m.BookedPartner(3, 2) = 4;
        // Another studio's film of the same slot number stays.
        Calendar[2].BookedStudio(1, 1) = 7;
        Calendar[2].BookedSlot(1, 1) = kSlot;
    }
    static bool Booked() {
        return Calendar[5].BookedStudio(3, 2) == kStudio && Calendar[5].BookedSlot(3, 2) == kSlot;
    }
    static ProjectRec Stored() {
        const ProjectRec kept = CurProject;
        ReadProjectRec(kSlot);
        const ProjectRec p = CurProject;
        CurProject = kept;
        return p;
    }
};

// The draws of the running-time change: d minutes (0-11), then the 1-100 roll.
std::vector<float> TimeDraws(int d, int roll) {
    return {(d + 0.5f) / 12.0f, (roll - 0.5f) / 100.0f};
}

TEST_F(FirstCutTest, RunningTimeMovesByTheDrawAndStopsAtFourHundred) {
    // planned, d, roll, cut
    const int cases[][4] = {{120, 5, 29, 125}, {120, 5, 30, 115}, {120, 5, 80, 115},
                            {120, 5, 81, 125}, {120, 0, 50, 120}, {398, 5, 10, 400},
                            {60, 11, 55, 49}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c[0] << " " << c[1] << " " << c[2]);
        CurProject = Film();
        CurProject.EditRunningTime[0] = c[0];
        ScriptRandomDraws(TimeDraws(c[1], c[2]));
        MakeFirstCut();
        EXPECT_EQ(CurProject.EditRunningTime[0], c[3]);
        EXPECT_EQ(CurProject.EditMark, 0);
        EXPECT_EQ(Stored().EditRunningTime[0], c[3]);
    }
}

TEST_F(FirstCutTest, TheRatingFollowsTheFirstContentSetAndNudity) {
    // language, violence, love scenes, has nudity, film nudity, role 7 nudity; rating
    const int cases[][7] = {
        {0, 2, 5, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 1},  {5, 0, 0, 0, 0, 0, 4},
        {0, 0, 3, 0, 0, 0, 3}, {1, 5, 5, 0, 0, 0, 2},  {4, 1, 1, 0, 0, 0, 3},
        {6, 0, 0, 0, 0, 0, 1},  // a level above 5 is passed over
        {0, 0, 0, -1, 0, 0, 4}, {1, 0, 0, -1, 0, 5, 5}, {0, 0, 0, -1, 5, 0, 5},
        {0, 0, 0, -1, 4, 4, 4}, {0, 0, 0, 0, 5, 5, 1},  // nudity levels without the flag
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c[0] << c[1] << c[2] << c[3] << c[4] << c[5]);
        CurProject = Film();
        for (int k = 1; k <= 3; ++k) CurProject.StoryLevelsC[k] = c[k - 1];
        CurProject.HasNudity = c[3] == -1;
        CurProject.StoryCode9 = c[4];
        CurProject.RoleDesc9[7] = c[5];
        MakeFirstCut();
        EXPECT_EQ(CurProject.EditFilmRating[0], c[6]);
    }
}

TEST_F(FirstCutTest, CutZeroCopiesTheFilmAndIsScreenedWithoutHoldingTheRelease) {
    Book();
    CurProject = Film();
    CurProject.HasNudity = true;
    CurProject.StoryCode9 = 3;
    CurProject.RoleDesc9[2] = 4;
    CurProject.RoleDesc9[10] = 1;
    MakeFirstCut();
    const ProjectRec p = Stored();
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(p.TestTable1(k, 0), p.StoryLevels[k]) << k;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(p.TestTable2(k, 0), p.StoryLevelsB[k]) << k;
        EXPECT_EQ(p.TestTable3(k, 0), p.StoryLevelsC[k]) << k;
    }
    EXPECT_EQ(p.TestResultValue[0], -1);
    EXPECT_EQ(p.TestResultByte[0], 3);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(p.TestTable4(r, 0), p.RoleDesc9[r]) << r;
    for (int g = 0; g <= 6; ++g) EXPECT_GE(p.EditTable1(g, 0), 1) << g;  // screened
    EXPECT_EQ(p.EditTable1(7, 0), 0);
    // No hold: the booking, the date and the delay stay.
    EXPECT_EQ(p.ReleaseDelay, 0);
    EXPECT_EQ(p.ReleaseMonth, 9);
    EXPECT_EQ(p.ReleaseWeek, 3);
    EXPECT_EQ(p.EditVersion, 0);
    EXPECT_TRUE(Booked());
    EXPECT_EQ(refreshed, 0);
}

// A film whose first cut is made, with edits 1 to `made` authorized and the next one open.
ProjectRec Edited(int made) {
    ProjectRec p = FirstCutTest::Film();
    p.EditMark = 0;
    p.EditVersion = made;
    p.EditByte3 = made;
    for (int c = 0; c <= made; ++c) {
        p.EditRunningTime[c] = 118;
        p.EditFilmRating[c] = 3;
        p.EditStoryEnding[c] = 2;
        for (int k = 1; k <= 7; ++k) p.TestTable1(k, c) = 3;
        for (int k = 1; k <= 3; ++k) {
            p.TestTable2(k, c) = 2;
            p.TestTable3(k, c) = 4;
        }
    }
    CurEdit = made + 1;
    ClearEditChangeMarks();
    return p;
}

TEST_F(FirstCutTest, OddEditsHoldTheReleaseAndGiveUpTheBooking) {
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        Calendar = {};
        Book();
        refreshed = 0;
        CurProject = Edited(n - 1);
        CurProject.ReleaseDelay = 1;
        MakeFirstCut();
        const ProjectRec p = Stored();
        const bool odd = n % 2 == 1;
        EXPECT_EQ(p.EditVersion, n);
        EXPECT_EQ(p.EditByte3, n);
        EXPECT_EQ(p.ReleaseDelay, odd ? 2 : 1);
        EXPECT_EQ(Booked(), !odd);
        EXPECT_EQ(Calendar[5].BookedPartner(3, 2), odd ? 0 : 4);
        EXPECT_EQ(Calendar[5].BookedTitle(3, 2).str().substr(0, 7), odd ? "       " : "Harbour");
        EXPECT_EQ(Calendar[2].BookedStudio(1, 1), 7);
        EXPECT_EQ(p.ReleaseMonth, odd ? 0 : 9);
        EXPECT_EQ(p.ReleaseYear, odd ? 0 : 2006);
        EXPECT_EQ(p.ReleaseWeek, odd ? 0 : 3);
        EXPECT_EQ(p.EditValueA, odd ? 6 : 0);  // April plus two months
        EXPECT_EQ(p.EditValueB, odd ? 2006 : 0);
        EXPECT_EQ(refreshed, odd ? 1 : 0);
    }
}

TEST_F(FirstCutTest, TheHoldCarriesIntoTheNextYearAndAMissingBookingStillClearsTheDate) {
    CurGame.GameMonth[1] = 11;
    CurProject = Edited(2);
    CurProject.ReleaseDelay = 2;
    MakeFirstCut();
    EXPECT_EQ(CurProject.EditValueA, 2);
    EXPECT_EQ(CurProject.EditValueB, 2007);
    EXPECT_EQ(CurProject.ReleaseMonth, 0);
    EXPECT_EQ(CurProject.ReleaseYear, 0);
}

TEST_F(FirstCutTest, AChangedStoryEndingAddsAMonthAndKeepsAnEvenEditsBooking) {
    Book();
    CurProject = Edited(1);
    CurProject.EditStoryEnding[2] = 5;
    EditChangeMarks[EditRow::StoryEnding] = -1;
    MakeFirstCut();
    EXPECT_EQ(CurProject.ReleaseDelay, 1);
    EXPECT_EQ(CurProject.EditStoryEnding[2], 5);
    EXPECT_TRUE(Booked());
    EXPECT_EQ(CurProject.ReleaseMonth, 9);

    // Unmarked rows come from the released cut.
    CurProject = Edited(1);
    CurProject.EditStoryEnding[2] = 5;
    CurProject.EditFilmRating[2] = 1;
    CurProject.EditRunningTime[2] = 99;
    MakeFirstCut();
    EXPECT_EQ(CurProject.EditStoryEnding[2], 2);
    EXPECT_EQ(CurProject.EditFilmRating[2], 3);
    EXPECT_EQ(CurProject.EditRunningTime[2], 118);
    EXPECT_EQ(CurProject.ReleaseDelay, 0);
}

TEST_F(FirstCutTest, AnEditStartsFromTheReleasedCutAndLaterStepsCopyOverEarlierOnes) {
    CurProject = Edited(2);
    CurProject.EditByte3 = 1;  // the released cut is edit 1
    CurProject.TestTable1(6, 1) = 1;
    CurProject.TestTable1(2, 1) = 5;
    CurProject.TestTable2(3, 1) = 4;
    CurProject.EditRunningTime[3] = 141;
    EditChangeMarks[EditRow::RunningTime] = -1;
    EditChangeMarks[EditRow::Pace] = -1;
    // Every level draw is the highest of its table (3 from level 1, 5 from level 3).
    ScriptRandomDraws(std::vector<float>(60, 0.9999f));
    MakeFirstCut();
    const ProjectRec& p = CurProject;
    EXPECT_EQ(p.EditRunningTime[3], 141);
    EXPECT_EQ(p.TestTable1(6, 3), 3);  // pace raised from edit 1's 1
    EXPECT_EQ(p.TestTable1(5, 3), 3);  // the comedy step copied edit 1's value over the raise
    EXPECT_EQ(p.TestTable1(7, 3), 3);  // and the drama step too
    EXPECT_EQ(p.TestTable1(2, 3), 5);  // story scope from edit 1
    EXPECT_EQ(p.TestTable2(3, 3), 4);
    EXPECT_EQ(p.EditByte3, 3);
    EXPECT_EQ(p.EditVersion, 3);
    for (int g = 0; g <= 6; ++g) EXPECT_GE(p.EditTable1(g, 3), 1) << g;
}

TEST_F(FirstCutTest, EditKindsChangeTheirLevels) {
    // Action lowers love scenes by one; love scenes, language and violence are raised.
    CurProject = Edited(0);
    for (int row : {3, 6, 7, 8}) EditChangeMarks[row] = -1;
    CurProject.TestTable3(1, 0) = 0;  // a level 0 is raised from 1
    ScriptRandomDraws(std::vector<float>(60, 0.9999f));
    MakeFirstCut();
    const ProjectRec& p = CurProject;
    EXPECT_EQ(p.TestTable2(1, 1), 4);  // pyro raised from 2 by action
    EXPECT_EQ(p.TestTable3(3, 1), 5);  // love scenes raised from the released 4, not action's 3
    EXPECT_EQ(p.TestTable3(1, 1), 3);  // language raised from 1
    EXPECT_EQ(p.TestTable3(2, 1), 5);

    // Action takes a love-scene level down by one, but the love-scenes step after it copies
    // the released cut's level back when love scenes are not marked.
    CurProject = Edited(0);
    EditChangeMarks[3] = -1;
    MakeFirstCut();
    EXPECT_EQ(CurProject.TestTable3(3, 1), 4);

    // Comedy: intelligence falls by one when the roll is 0-60.
    CurProject = Edited(0);
    EditChangeMarks[4] = -1;
    ScriptRandomDraws({0.0f, 0.0f, 0.0f, 0.6f});
    MakeFirstCut();
    EXPECT_EQ(CurProject.TestTable1(3, 1), 2);
    // 61-99 keeps the larger of the draw and the level.
    CurProject = Edited(0);
    EditChangeMarks[4] = -1;
    ScriptRandomDraws({0.0f, 0.0f, 0.9999f, 0.61f});
    MakeFirstCut();
    EXPECT_EQ(CurProject.TestTable1(3, 1), 5);
}

TEST_F(FirstCutTest, TheChosenRatingCapsTheEditsContent) {
    struct Case {
        int rating;
        int language, violence, love;  // the edit's content before the cap
        int filmNudity, roleNudity;    // in the edited cut
        int wantLanguage, wantViolence, wantLove, wantFilm, wantRole, wantHasNudity;
    };
    const Case cases[] = {
        {1, 4, 2, 3, 0, 0, 0, 0, 1, 0, 0, 0},
        {1, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2, 4, 1, 5, 0, 0, 2, 1, 2, 0, 0, 0},
        {3, 5, 3, 4, 2, 0, 3, 3, 3, 1, 0, -1},
        {3, 2, 2, 2, 0, 4, 2, 2, 2, 0, 1, -1},
        {3, 2, 2, 2, 0, 0, 2, 2, 2, 0, 0, 7},  // nothing to lower: the flag stays
        {4, 5, 5, 5, 5, 2, 4, 4, 5, 3, 2, -1},
        {4, 5, 4, 5, 3, 3, 4, 4, 5, 3, 3, 7},
        {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rating " << c.rating << " " << c.language
                                          << c.violence << c.love << c.filmNudity << c.roleNudity);
        CurProject = Edited(0);
        ProjectRec& p = CurProject;
        p.TestTable3(1, 0) = c.language;
        p.TestTable3(2, 0) = c.violence;
        p.TestTable3(3, 0) = c.love;
        p.EditFilmRating[1] = c.rating;
        p.TestResultByte[1] = c.filmNudity;
        p.TestTable4(4, 1) = c.roleNudity;
        p.TestResultValue[1] = 7;
        EditChangeMarks[EditRow::FilmRating] = -1;
        MakeFirstCut();
        EXPECT_EQ(p.EditFilmRating[1], c.rating);
        EXPECT_EQ(p.TestTable3(1, 1), c.wantLanguage);
        EXPECT_EQ(p.TestTable3(2, 1), c.wantViolence);
        EXPECT_EQ(p.TestTable3(3, 1), c.wantLove);
        EXPECT_EQ(p.TestResultByte[1], c.wantFilm);
        EXPECT_EQ(p.TestTable4(4, 1), c.wantRole);
        const int wantFlag = c.rating <= 2 ? 0 : c.wantHasNudity;
        EXPECT_EQ(p.TestResultValue[1], wantFlag);
    }
}

// Fault: a re-edit that put the release off past its booked week kept the week, and the film
// premiered there with its re-edit still running.
TEST_F(FirstCutTest, AnEvenEditThatPutsTheReleaseOffPastItsWeekMovesTheBooking) {
    Calendar = {};
    Book();  // September 2006, calendar month 5 as the fixture books it
    CurProject = Edited(1);
    CurProject.ReleaseDelay = 5;  // and the changed ending adds a sixth: October 2006
    EditChangeMarks[EditRow::StoryEnding] = -1;
    MakeFirstCut();
    const ProjectRec p = Stored();
    EXPECT_EQ(p.ReleaseDelay, 6);
    EXPECT_FALSE(Booked());
    EXPECT_EQ(p.ReleaseMonth, 10);
    EXPECT_EQ(p.ReleaseYear, 2006);
    EXPECT_EQ(p.ReleaseWeek, 1);
    EXPECT_EQ(Calendar[7].BookedStudio(1, 1), kStudio) << "October 2006's first week";
    EXPECT_EQ(Calendar[7].BookedSlot(1, 1), kSlot);
    EXPECT_EQ(Calendar[7].BookedPartner(1, 1), 4) << "the partner's mark moves with it";
}

}  // namespace
}  // namespace velmora
