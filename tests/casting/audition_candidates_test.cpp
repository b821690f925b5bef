// The audition candidates of a film greenlit on its own: which talent each role's list takes
// under scripted draws, and what no list ever takes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "casting/audition_candidates.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "platform/random.h"
#include "turn/deal_world.h"

namespace velmora {
namespace {

// Fills a small talent table, scripts the random draws and runs CheckProjectTypeReady, then reads
// back the ids it listed for a role in this slot. Each case checks the draw count as well as the
// list, which shows whether a talent was ruled out before its roll or by it. Ids 1 to 40 serve the
// male role, 601 to 604 the female one, 1201 to 1203 the producer and 1801 to 1804 the director.
constexpr int kSlot = 7;

// A draw that gives a roll of n on the 1-100 die.
float Roll(int n) {
    // Aims at the middle of the roll's hundredth, so float rounding cannot tip it into a
    // neighbour: 70 gives 0.695.
    return (static_cast<float>(n) - 0.5f) / 100.0f;
}

void Put(int id, int age, long long salary, bool active = true) {
    // The Mark table holds the talent's age here.
    TalentMarks.Mark[id] = age;
    TalentMarks.Salary[id] = Money(salary);
    TalentStatus.TalentActive[id] = active;
}

std::vector<int> Entries(int role) {
    std::vector<int> ids;
    for (int e = 1; e <= kAuditionEntries; ++e) {
        const int id =
            AuditionList[test::kDealStudio].TalentIds[AuditionResultsRec::Cell(e, role, kSlot)];
        // Empty entries are dropped, so the result shows the order of the ids but not their entry
        // numbers.
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

TEST(AuditionCandidates, ListsByRoleSalaryAgeAndDraw) {
    test::OpenDealWorld();  // studio 3, an empty talent file open
    struct Case {
        const char* name;
        std::function<void()> setUp;  // talent, roles and genre beyond the usual film
        std::vector<int> rolls;
        int role;
        std::vector<int> expected;
        long long draws;
    } cases[] = {
        {"male role: salary above 500,000, aged 27-36, the dead skipped",
         [] {
             // The role is aged 30. Only 3 and 4 pass salary, age and status, and they use the two
             // rolls, 65 and 84, the lowest and highest that take.
             Put(1, 26, 600000);
             Put(2, 27, 500000);
             Put(3, 27, 500001);
             Put(4, 36, 900000);
             Put(5, 37, 900000);
             Put(6, 30, 900000, false);
         },
         {65, 84},
         1,
         {3, 4},
         2},
        {"female role: aged 24-33, never the role's age + 4",
         [] {
             // 602 and 603 are the right age but roll 64 and 85, one outside the range on either
             // side. 601 and 604 use no draw.
             Put(601, 23, 900000);
             Put(602, 24, 900000);
             Put(603, 33, 900000);
             Put(604, 34, 900000);
         },
         {64, 85},
         2,
         {},
         2},
        {"female role: the draws that take",
         [] {
             Put(602, 24, 900000);
             Put(603, 33, 900000);
         },
         {84, 65},
         2,
         {602, 603},
         2},
        {"an actor aged the role's age + 4 qualifies",
         [] { Put(10, 34, 900000); },
         {70},
         1,
         {10},
         1},
        {"arc exactly 75 gets nobody",
         [] {
             // The usual film has 80 and 76 here, both above the limit.
             CurProject.RoleDesc6[1] = 75;
             Put(3, 30, 900000);
         },
         {},
         1,
         {},
         0},
        {"no gender gets nobody",
         [] {
             CurProject.RoleTalentKind[1] = 0;
             Put(3, 30, 900000);
         },
         {},
         1,
         {},
         0},
        {"no one aged 15",
         [] {
             CurProject.RoleAge[2] = 18;
             // For a role aged 18 the window of six years below reaches 12, yet the talent aged 15
             // is passed over without a draw.
             Put(601, 15, 900000);
             Put(602, 16, 900000);
         },
         {70},
         2,
         {602},
         1},
        {"director: above 1,000,000 and a roll of 35-54",
         [] {
             // Exactly 1,000,000 is not enough and costs no draw, so the rolls 34, 35 and 54 go to
             // 1802, 1803 and 1804.
             Put(1801, 50, 1000000);
             Put(1802, 50, 1000001);
             Put(1803, 50, 2000000);
             Put(1804, 50, 2000000);
         },
         {34, 35, 54},
         11,
         {1803, 1804},
         3},
        {"producer: a roll of 25-44",
         [] {
             Put(1201, 50, 1000001);
             Put(1202, 50, 1000001);
             Put(1203, 50, 1000001);
         },
         {24, 25, 45},
         12,
         {1202},
         3},
        {"a genre without auditions",
         [] {
             CurProject.Genre = 16;
             Put(3, 30, 900000);
             Put(1801, 50, 2000000);
         },
         {},
         11,
         {},
         0},
        {"at most 15, later entries kept",
         [] {
             // Of 21 equal candidates the first fifteen are taken, and drawing stops once the list
             // is full.
             for (int id = 20; id <= 40; ++id) Put(id, 30, 900000);
             // Planted in the director's third entry and checked after the loop, so this case has
             // to stay last: the next one would clear the table.
             AuditionList[test::kDealStudio].TalentIds[AuditionResultsRec::Cell(3, 11, kSlot)] = 99;
         },
         std::vector<int>(15, 70),
         1,
         {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34},
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TalentMarks = {};
        TalentStatus = {};
        AuditionList = {};
        CurProject = ProjectRec();
        CurProject.Genre = 5;
        CurProject.ProjectIdx = kSlot;
        CurSlot = kSlot;
        for (int r = 1; r <= 2; ++r) {
            CurProject.RoleActive[r] = true;
            CurProject.RoleDesc6[r] = r == 1 ? 80 : 76;
            CurProject.RoleAge[r] = 30;
            CurProject.RoleTalentKind[r] = r;
        }
        // Runs after the defaults, so a case can override any of them.
        c.setUp();
        std::vector<float> draws;
        for (int n : c.rolls) draws.push_back(Roll(n));
        ScriptRandomDraws(draws);
        // The counter runs on from case to case, so only the difference counts.
        const long long before = RandomDrawCount();
        CheckProjectTypeReady();
        EXPECT_EQ(Entries(c.role), c.expected);
        EXPECT_EQ(RandomDrawCount() - before, c.draws);
    }
    EXPECT_EQ(Entries(11), std::vector<int>{99}) << "the director's third entry stays";

    // Talent out of play: retired in the talent file, or dead in the status table.
    TalentMarks = {};
    TalentStatus = {};
    AuditionList = {};
    // Both talents qualify and are active in the status table, and the film is still the last
    // case's. Only the retired flag written to the file for 3 sets them apart, so the single roll
    // must go to 4.
    Put(3, 30, 900000);
    Put(4, 30, 900000);
    CurTalentId = 3;
    CurTalent = TalentRec();
    MarkCurTalentFresh();
    CurTalent.Retired = true;
    WriteTalentRec();
    ScriptRandomDraws({Roll(70)});
    CheckProjectTypeReady();
    EXPECT_EQ(Entries(1), std::vector<int>{4});
}

}  // namespace
}  // namespace velmora
