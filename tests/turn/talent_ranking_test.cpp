// The ranking of the talent by salary, the studios' source-buy allowance and the release of a
// project's sound stages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_tables.h"
#include "setup/calendar_tables.h"
#include "turn/source_buy_allowance.h"
#include "turn/stage_release.h"
#include "turn/talent_ranking.h"

namespace velmora {
namespace {

// Checks three routines that take no arguments and work on shared global tables. Each case fills
// those globals, calls the routine once and compares the same globals afterwards. Talent and Book
// write the rows, and Free reads a stage back. The ranking and stage tests reset their tables
// before filling them, because rows left by one case would change the next; the allowance test
// overwrites the fields it uses instead.
void Talent(int id, Money salary, bool active = true, int rank = 0) {
    TalentStatus.TalentActive[id] = active;
    TalentMarks.Salary[id] = salary;
    TalentMarks.Rank[id] = static_cast<std::int16_t>(rank);
}

Money Dollars(double d) {
    return Money::FromDouble(d);
}

TEST(RankTheTalent, RanksEachKindByWholeDollarSalary) {
    struct Case {
        const char* name;
        // id, salary, active, rank before; then the rank expected after
        struct T {
            int id;
            double salary;
            bool active;
            // A non-zero value here tells a kept rank from a rewritten one: id 5 goes from 4 to 1,
            // while id 6 without salary stays at 9.
            int before;
            int after;
        };
        std::vector<T> talent;
    };
    // Ranks start again at 1 for each kind. Ids 600 and 601 take 1 and 2, yet 602 is 1 again
    // although its 60 is more than 601's 50, so a new kind begins at 602. A tie shares no rank: 22
    // and 31 at 1,000,000 take 1 and 2, and 40 follows with 3.
    const Case cases[] = {
        {"three salaries rank 1 to 3",
         {{5, 750000, true, 0, 3}, {9, 2000000, true, 0, 1}, {12, 1500000, true, 0, 2}}},
        {"an inactive talent keeps its rank whatever its salary",
         {{5, 2000000, true, 0, 1}, {6, 5000000, false, 7, 7}, {7, 1000000, true, 0, 2}}},
        {"a talent without salary keeps its rank; never ranked stays 0",
         {{5, 2000000, true, 4, 1}, {6, 0, true, 9, 9}, {7, 0, true, 0, 0}}},
        {"equal salaries take consecutive ranks by ascending id",
         {{40, 900000, true, 0, 3}, {22, 1000000, true, 0, 1}, {31, 1000000, true, 0, 2}}},
        {"salaries equal in whole dollars are equal keys",
         {{8, 100000.4, true, 0, 1}, {9, 100000.0, true, 0, 2}, {10, 99999.5, true, 0, 3}}},
        {"each kind ranked on its own",
         {{600, 100, true, 0, 1},
          {601, 50, true, 0, 2},
          {602, 60, true, 0, 1},
          {1201, 10, true, 0, 1},
          {2400, 10, true, 0, 1}}},
        {"a kind with nobody to rank changes no rank",
         {{1900, 0, true, 5, 5}, {1901, 3, false, 6, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Id 12 at 1,500,000 from the first case would otherwise come before id 7 at 1,000,000 in
        // the second and push it off rank 2.
        ResetTalentTables();
        for (const auto& t : c.talent) Talent(t.id, Dollars(t.salary), t.active, t.before);
        RankTheTalent();
        for (const auto& t : c.talent) EXPECT_EQ(TalentMarks.Rank[t.id], t.after) << "id " << t.id;
    }
}

TEST(SetAISourceBuy, EveryStudioGetsDifficultyTimesMode) {
    struct Case {
        int difficulty, mode;
        // Mode 0 is raised to 1 before the multiplication and stays raised, so difficulty 3 gives
        // 3 and not 0.
        int allowance, modeAfter;
    } const cases[] = {
        // difficulty, mode -> allowance, mode after
        {3, 2, 6, 2},
        {3, 0, 3, 1},
        {5, 3, 15, 3},
        {1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " mode " << c.mode);
        CurGame.Difficulty = static_cast<std::int16_t>(c.difficulty);
        CurGame.StudioAIMode = static_cast<std::uint8_t>(c.mode);
        CurGame.HumanFlags[1] = true;  // a person's studio gets it too
        // 200 is none of the expected allowances, so a studio that was passed over, or had the
        // allowance added to its old count, fails the check.
        for (int s = 1; s <= 10; ++s) Players[s].SourceBuysLeft = 200;
        SetAISourceBuy();
        EXPECT_EQ(CurGame.StudioAIMode, c.modeAfter);
        for (int s = 1; s <= 10; ++s) EXPECT_EQ(Players[s].SourceBuysLeft, c.allowance) << s;
    }
}

// Stage n booked under a title for a project slot.
void Book(int n, const std::string& title, int slot) {
    StageTable.StageTitle[n] = title;
    // These values are non-zero so that Free can tell a booked stage from a released one.
    StageTable.StageByteA[n] = 2;
    StageTable.StageByteB[n] = 3;
    StageTable.StageWordA[n] = 4;
    StageTable.StageProjectSlot[n] = static_cast<std::int16_t>(slot);
}

// A stage counts as free only when all five fields are cleared; a title of nothing but spaces
// counts as empty.
bool Free(int n) {
    return StageTable.StageTitle[n].trimmed().empty() && StageTable.StageByteA[n] == 0 &&
           StageTable.StageByteB[n] == 0 && StageTable.StageWordA[n] == 0 &&
           StageTable.StageProjectSlot[n] == 0;
}

TEST(ReleaseProjectStages, FreesOnlyThisProjectsStages) {
    struct Case {
        const char* name;
        bool human;
        std::string freed;  // per stage 1-6: 'F' freed, '.' kept
    } const cases[] = {
        {"a person's studio frees the project's stages, long title cut at 30", true, "FF...F"},
        {"a computer-run studio changes nothing", false, "......"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetCalendarTables();
        CurPlayer = 4;
        // The flag of the current player's studio is all that differs between the two cases; the
        // bookings are the same.
        CurGame.HumanFlags[4] = c.human;
        CurProject = ProjectRec();
        CurProject.ProjectIdx = 12;
        CurProject.Title = "The Long Night Over Carver Street Bridge";
        // The stage table holds the title's first 30 characters, here "The Long Night Over Carver
        // Str", so the release has to compare the cut title and not the full one.
        const std::string booked = std::string(CurProject.Title.str()).substr(0, 30);
        // A stage is released only if both title and slot match. Stage 3 fails on the title, stage
        // 4 on the slot and stage 5 on both.
        Book(1, booked, 12);
        Book(2, booked, 12);
        // Regression: another person's studio's project in slot 12 kept its stage.
        Book(3, "Harvest Moon", 12);
        Book(4, booked, 11);  // another slot of this studio
        Book(5, "Harvest Moon", 3);
        // Trailing spaces do not prevent a match.
        Book(6, booked + "   ", 12);
        ReleaseProjectStages();
        for (int n = 1; n <= 6; ++n) EXPECT_EQ(Free(n), c.freed[n - 1] == 'F') << "stage " << n;
    }
}

TEST(ReleaseProjectStages, NoStageBookedLeavesTheTableAlone) {
    ResetCalendarTables();
    CurPlayer = 2;
    CurGame.HumanFlags[2] = true;
    CurProject = ProjectRec();
    CurProject.ProjectIdx = 5;
    CurProject.Title = "Quiet Harbor";
    Book(7, "Other Film", 6);
    const StageTableRec before = StageTable;
    ReleaseProjectStages();
    // Comparing the bytes covers the whole record, not just stage 7.
    EXPECT_EQ(std::memcmp(&before, &StageTable, sizeof before), 0);
}

}  // namespace
}  // namespace velmora
