// The casting status lines of the talent sheet: interest and refusals (story type, budget,
// advertising, approvals, decisions), the audition line, the action line with its buttons,
// the greenlight band and the sequel notices, for cast roles and the director.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/money.h"
#include "casting/casting_status.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "gfx/main_window_values.h"
#include "platform/random.h"
#include "schedules/schedule_window.h"
#include "support/test_support.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

constexpr int kStudio = 2;
constexpr int kSlot = 4;
constexpr int kRole = 3;
constexpr int kTalent = 40;
constexpr Colour kNote = RGB(0, 230, 0);
constexpr Colour kAmount = RGB(255, 166, 166);
constexpr Colour kText = RGB(234, 234, 0);
constexpr Colour kHeading = RGB(255, 255, 255);

// Gives the draw that lands in the middle of step v of n, so that scaling by n and truncating
// yields v whatever the float rounding. Whole(3, 100) is 0.035, which scales to 3.5 and truncates
// to 3.
float Whole(int v, int n) {
    return (static_cast<float>(v) + 0.5f) / static_cast<float>(n);
}

// Index of audition entry e for a role in the fixture's slot; the same index serves TalentIds,
// Ratings and Marks, and both the audition list and the results.
int Cell(int e, int role = kRole) {
    return AuditionResultsRec::Cell(e, role, kSlot);
}

AuditionResultsRec& Results() {
    return AuditionResults[kStudio];
}

std::string Caption(int n) {
    return ItemText(ScreenItems[n].Caption1);
}
// The value as drawn, its leading blank kept.
std::string Value(int n) {
    std::string s = ScreenItems[n].ValueText.str();
    // Cuts at the first NUL or after the last non-blank, whichever comes first. Without a NUL,
    // find gives npos and the other bound wins; for an all-blank text npos + 1 wraps to 0 and the
    // result is empty.
    s.resize(std::min(s.find('\0'), s.find_last_not_of(' ') + 1));
    return s;
}

// Studio 2's project in slot 4 on the project sheet: a live-action film (story type 1),
// greenlit, fully budgeted at $20,000,000 with $10,000,000 of advertising; role 3 of
// difficulty 60 open. The talent: actor 40, ranked 120, auditions limited to 60 a turn.
class CastingStatus : public ::testing::Test {
  protected:
    // Also called by hand before each case of CastRoleLinesByState, so it has to overwrite
    // whatever project and talent fields a case may have changed.
    void SetUp() override {
        CurPlayer = kStudio;
        CurSlot = kSlot;
        CurRole = kRole;
        CurScreen = 3;
        ScrWidth = 1024;
        LineHeight = 16;
        PlayerRec& p = Players[kStudio];
        p.StyleColors[1] = kNote;
        p.StyleColors[2] = kAmount;
        p.StyleColors[3] = kText;
        p.StyleColors[4] = kHeading;
        p.DiscoveryAllowance = 60;
        // With this option at 60 and no auditions used yet the action line reads "60 Available"; a
        // value of 0 lifts the limit.
        CurGame.OptValue60 = 60;
        // Starts from an empty record, so approvals, hired talents, sequel flags and effects
        // budgets are unset unless a case sets them.
        CurProject = ProjectRec();
        ProjectRec& j = CurProject;
        j.StoryType = 1;
        j.Greenlight = true;
        j.RoleDesc6[kRole] = 60;
        j.RoleTalentKind[kRole] = 1;
        j.ProductionBudget = Money(20000000);
        // The budget rule turns a talent away when one of these amounts is missing, so all five
        // are given a value. BudgetItem3 stays empty because only projects with special effects
        // need it.
        for (Money* m :
             {&j.BudgetItem1, &j.BudgetItem2, &j.BudgetItem4, &j.BudgetItem5, &j.BudgetItem6})
            *m = Money(1000000);
        j.ReleaseCostItems[1] = Money(10000000);
        j.ReleaseCostA = Money(10000000);
        CurTalentId = kTalent;
        CurTalent = TalentRec();
        CurTalent.GameDbIndex = kTalent;
        CurTalent.Gender = 1;
        CurTalent.SexAppealRating = 70;
        CurTalent.ScreenPresenceRating = 70;
        CurTalent.WorkEthicRating = 70;
        // A rank above 100 keeps the default talent clear of the small-budget test, the approval
        // refusals and the random refusal mark; cases lower it to reach those rules.
        TalentMarks.Rank[kTalent] = 120;
    }

    // Draws the lines: the refusal-mark draw n when the rules take it, then the wording roll.
    static void Draw(int markDraw = 0, int roll = 60) {
        ResetScreenItems();
        std::vector<float> draws;
        // The script has to follow the order in which the drawing uses its draws. The mark draw
        // comes first and is taken only for a talent ranked below 100 while TalentAlwaysYes is
        // off.
        if (CurGame.TalentAlwaysYes == 0 && TalentMarks.Rank[CurTalentId] < 100)
            draws.push_back(Whole(markDraw, 100));
        // Rolls count from 1, hence the minus one: roll 60 becomes 0.595 and roll 49 becomes
        // 0.485. Roles 11 and 12, the director and the producer, use no wording roll.
        if (CurRole <= 10) draws.push_back(Whole(roll - 1, 100));
        ScriptRandomDraws(draws);
        const long long before = RandomDrawCount();
        DrawCastingStatus();
        // The count must match exactly, so a rule that takes one draw too many or too few fails
        // here even when the captions come out right.
        EXPECT_EQ(RandomDrawCount() - before, static_cast<long long>(draws.size()));
    }
    // Records an audition the way the status lines read it: the talent's id and result in entry e,
    // and one more audition counted for the role. The count is raised, not set, so repeated calls
    // for one role add up.
    static void Audition(int e, int id, int result, int role = kRole) {
        Results().TalentIds[Cell(e, role)] = id;
        Results().Ratings[Cell(e, role)] = result;
        Players[kStudio].CastingCounts(kSlot, role) += 1;
    }
};

struct StatusCase {
    const char* what;
    std::function<void()> setUp;
    // Expected caption and value of items 28, 29 and 30: the interest line, the audition line and
    // the action line.
    std::string c28, v28, c29, v29, c30, v30;
    int roll = 60;  // the wording roll: below 50 "Looking At Other Projects"
};

void Check(const StatusCase& c) {
    EXPECT_EQ(Caption(28), c.c28);
    EXPECT_EQ(Value(28), c.v28);
    EXPECT_EQ(Caption(29), c.c29);
    EXPECT_EQ(Value(29), c.v29);
    EXPECT_EQ(Caption(30), c.c30);
    EXPECT_EQ(Value(30), c.v30);
    // Item 31 has to stay blank in every state checked here.
    EXPECT_EQ(Caption(31), "");
}

TEST_F(CastingStatus, CastRoleLinesByState) {
    const std::string none;
    // The fifteen entries of a role less its CastingCounts; the leading blank belongs to the
    // number as drawn, which is why Value keeps it.
    const std::string left15 = " 15 For This Role";
    const StatusCase cases[] = {
        {"open, not auditioned", [] {}, none, none, "Auditions:", left15, "Audition Talent",
         "60 Available"},
        {"interested", [] { AuditionList[kStudio].TalentIds[Cell(3)] = kTalent; }, none,
         "Interested", "Auditions:", left15, "Audition Talent", "60 Available"},
        {"auditioned", [] { Audition(1, kTalent, 70); }, none, none, "Audition Rating", none,
         "Contact Agent", none},
        {"auditioned for another role", [] { Audition(1, kTalent, 70, 5); }, none, none,
         "Audition Rating", "For Other Role(s)", "Audition Talent", "60 Available"},
        {"fifteen held", [] { Players[kStudio].CastingCounts(kSlot, kRole) = 15; }, none, none,
         "Auditions:", " 0 For This Role", none, none},
        {"the turn's auditions used", [] { Players[kStudio].TalentsDiscovered = 60; }, none, none,
         "Auditions:", left15, "Audition Talent", none},
        {"rank 99, budget $11,999,999",
         [] {
             // Both conditions are needed for this refusal: the rank below 100 and the budget
             // below $12,000,000. One dollar less is enough.
             TalentMarks.Rank[kTalent] = 99;
             CurProject.ProductionBudget = Money(11999999);
         },
         "Not Interested", none, "Auditions:", left15, "Not Interested", none},
        {"the same, other wording",
         [] {
             // Same refusal as the case before; only the roll of 49 instead of 60 changes the
             // wording of item 30, while item 28 keeps "Not Interested".
             TalentMarks.Rank[kTalent] = 99;
             CurProject.ProductionBudget = Money(11999999);
         },
         "Not Interested", none, "Auditions:", left15, "Looking At Other Projects", none, 49},
        {"rank 99, budget $12,000,000", [] { TalentMarks.Rank[kTalent] = 99; }, none, none,
         "Auditions:", left15, "Audition Talent", "60 Available"},
        {"rank 100 on a small budget",
         [] {
             // From rank 100 on the size of the budget no longer matters, even at a quarter of the
             // default $20,000,000.
             TalentMarks.Rank[kTalent] = 100;
             CurProject.ProductionBudget = Money(5000000);
         },
         none, none, "Auditions:", left15, "Audition Talent", "60 Available"},
        {"a budget amount missing", [] { CurProject.BudgetItem4 = Money(); }, "Not Interested",
         none, "Auditions:", left15, "Not Interested", none},
        {"special effects without their budget", [] { CurProject.StoryLevelsB[3] = 2; },
         "Not Interested", none, "Auditions:", left15, "Not Interested", none},
        {"effects budget set",
         [] {
             // The effects amount only has to be present; a single dollar satisfies the rule.
             CurProject.BudgetByte1 = 1;
             CurProject.BudgetItem3 = Money(1);
         },
         none, none, "Auditions:", left15, "Audition Talent", "60 Available"},
        {"the budget switch skips the test",
         [] {
             // The missing amount alone would refuse, as in the case above; OnLocation makes the
             // rule skip the budget amounts.
             CurProject.BudgetItem4 = Money();
             CurProject.OnLocation = true;
         },
         none, none, "Auditions:", left15, "Audition Talent", "60 Available"},
        {"animation, content 2, rank 150",
         [] {
             // Story type 2 takes its content level from StoryLevelsC[1]. At level 2 a rank of 150
             // is still refused, while the next case passes with 163.
             CurProject.StoryType = 2;
             CurProject.StoryLevelsC[1] = 2;
             TalentMarks.Rank[kTalent] = 150;
         },
         "Not Interested", none, "Auditions:", left15, "Not Interested", none},
        {"animation, content 2, rank 163",
         [] {
             CurProject.StoryType = 2;
             CurProject.StoryLevelsC[1] = 2;
             TalentMarks.Rank[kTalent] = 163;
         },
         none, none, "Auditions:", left15, "Audition Talent", "60 Available"},
        {"animation, content 2 at level 3",
         [] {
             // Story type 3 reads StoryLevelsC[2] instead. Level 3 refuses the default rank of
             // 120, level 2 in the next case does not.
             CurProject.StoryType = 3;
             CurProject.StoryLevelsC[2] = 3;
         },
         "Not Interested", none, "Auditions:", left15, "Not Interested", none},
        {"animation, content 2 at level 2",
         [] {
             CurProject.StoryType = 3;
             CurProject.StoryLevelsC[2] = 2;
         },
         none, none, "Auditions:", left15, "Audition Talent", "60 Available"},
        {"animation, a role with the first scale set",
         [] {
             // Under story type 2 a value in RoleDesc9 is enough to refuse the rank of 120,
             // without any content level set.
             CurProject.StoryType = 2;
             CurProject.RoleDesc9[kRole] = 1;
         },
         "Not Interested", none, "Auditions:", left15, "Not Interested", none},
        {"story type 0: no story rule",
         [] {
             // Rank and difficulty are both below those refused under story type 1 in the next
             // case, so it is the story type that lets the talent through.
             CurProject.StoryType = 0;
             TalentMarks.Rank[kTalent] = 10;
             CurProject.RoleDesc6[kRole] = 10;
         },
         none, none, "Auditions:", left15, "Audition Talent", "60 Available"},
        {"rank 24, difficulty 49",
         [] {
             // Difficulty 49 is too low for a talent of rank 24; the next case leaves the role at
             // SetUp's 60 and the same talent accepts.
             TalentMarks.Rank[kTalent] = 24;
             CurProject.RoleDesc6[kRole] = 49;
         },
         "Not Interested", none, "Auditions:", left15, "Not Interested", none},
        {"rank 24, difficulty 50", [] { TalentMarks.Rank[kTalent] = 24; }, none, none,
         "Auditions:", left15, "Audition Talent", "60 Available"},
        {"advertising $4,999,999, rank 150",
         [] {
             // One dollar under $5,000,000 refuses a rank of 150. Item 28 keeps the general
             // wording and only item 30 names the advertising.
             TalentMarks.Rank[kTalent] = 150;
             CurProject.ReleaseCostItems[1] = Money(4999999);
         },
         "Not Interested", none, "Auditions:", left15, "Ad Budget Unacceptable", none},
        {"advertising $4,999,999, rank 200",
         [] {
             // At rank 200 an advertising figure below $5,000,000 no longer puts the talent off;
             // here the low amount stands in ReleaseCostA.
             TalentMarks.Rank[kTalent] = 200;
             CurProject.ReleaseCostA = Money(4999999);
         },
         none, none, "Auditions:", left15, "Audition Talent", "60 Available"},
        {"always says yes",
         [] {
             // A low rank, a missing budget amount and a low difficulty are set together to show
             // that the switch overrides them all. Draw then scripts no mark draw either.
             CurGame.TalentAlwaysYes = true;
             TalentMarks.Rank[kTalent] = 10;
             CurProject.BudgetItem4 = Money();
             CurProject.RoleDesc6[kRole] = 10;
         },
         none, none, "Auditions:", left15, "Audition Talent", "60 Available"},
        {"the casting approval of an actress",
         [] {
             // Rank 50 brings the approval rule into play. The holder in role 1 has kind 2 and the
             // talent gender 1, so the limit for the other gender applies: 62 fails where 63 would
             // pass.
             TalentMarks.Rank[kTalent] = 50;
             CurProject.RoleCastingApproval[1] = true;
             CurProject.RoleTalentId[1] = 700;
             CurProject.RoleTalentKind[1] = 2;
             CurTalent.SexAppealRating = 62;  // the other gender must reach 63
         },
         "Casting Approval Refusal", none, "Auditions:", left15, "Casting Approval Refusal", none},
        {"an actor approving an actor who does not outshine him",
         [] {
             // The mark draw of 0 that Draw scripts by default leaves no refusal mark, so a talent
             // of rank 50 can still get the audition button.
             TalentMarks.Rank[kTalent] = 50;
             CurProject.RoleCastingApproval[1] = true;
             CurProject.RoleTalentId[1] = 70;
             CurProject.RoleTalentKind[1] = 1;
             // First index the attribute, second the role. The talent's own 70 equals the holder's
             // 70, and a tie does not count as outshining him.
             CurProject.RoleTalentSnapshot[5][1] = 70;  // sex appeal 70 is not above it
         },
         none, none, "Auditions:", left15, "Audition Talent", "60 Available"},
        {"an actor outshone",
         [] {
             TalentMarks.Rank[kTalent] = 50;
             CurProject.RoleCastingApproval[1] = true;
             CurProject.RoleTalentId[1] = 70;
             CurProject.RoleTalentKind[1] = 1;
             // One attribute above the holder's is enough: the talent's 70 against 69 here brings
             // the refusal.
             CurProject.RoleTalentSnapshot[6][1] = 69;
         },
         "Casting Approval Refusal", none, "Auditions:", left15, "Casting Approval Refusal", none},
        {"the director's casting approval",
         [] {
             // The director's approval works from the role's demand in RoleDesc5, not from a
             // comparison with the holder: 49 misses the required 50.
             TalentMarks.Rank[kTalent] = 50;
             CurProject.RoleCastingApproval[11] = true;
             CurProject.RoleTalentId[11] = 1900;
             CurProject.RoleDesc5[kRole] = 1;  // sex appeal must reach 50
             CurTalent.SexAppealRating = 49;
         },
         "Casting Approval Refusal", none, "Auditions:", left15, "Casting Approval Refusal", none},
        {"the approval holder above rank 100 counts for nothing",
         [] {
             // Same approval and same sex appeal as the case before; the talent keeps SetUp's rank
             // of 120 instead of 50, and the refusal disappears.
             CurProject.RoleCastingApproval[11] = true;
             CurProject.RoleTalentId[11] = 1900;
             CurProject.RoleDesc5[kRole] = 1;
             CurTalent.SexAppealRating = 49;
         },
         none, none, "Auditions:", left15, "Audition Talent", "60 Available"},
        {"schedule conflict", [] { ProductionConflict = -1; }, none, none, "Auditions:", left15,
         "Audition Talent", "60 Available"},
        {"auditioned with a conflict",
         [] {
             // The conflict shows only once the talent has a result. In the case before, without
             // one, the audition button stays although ProductionConflict is set.
             Audition(1, kTalent, 70);
             ProductionConflict = -1;
         },
         none, none, "Audition Rating", none, "Schedule", "Conflict"},
        {"hired",
         [] {
             Audition(1, kTalent, 70);
             // The role's talent id decides the action line: the talent's own id gives "Already
             // Hired", while another id, as in the next case, leaves item 30 blank.
             CurProject.RoleTalentId[kRole] = kTalent;
         },
         none, none, "Audition Rating", none, "Already Hired", none},
        {"another talent hired",
         [] {
             Audition(1, kTalent, 70);
             CurProject.RoleTalentId[kRole] = 41;
         },
         none, none, "Audition Rating", none, none, none},
        {"auditioned, no greenlight",
         [] {
             Audition(1, kTalent, 70);
             // Without a greenlight the band takes over items 28 and 30, but the audition rating
             // on item 29 stays.
             CurProject.Greenlight = false;
         },
         "NO GREENLIGHT", none, "Audition Rating", none, "IN PRODUCTION DEPARTMENT", none},
        {"a sequel waiting for its draft",
         [] {
             // For a sequel the missing greenlight brings no band, only a notice on item 30.
             // ScriptDone is still off in the fresh record, so the notice waits for the draft.
             CurProject.Greenlight = false;
             CurProject.sqIsSequel = true;
         },
         none, none, "Auditions:", left15, "Attached, Waiting For First Draft", none},
        {"a sequel with its script",
         [] {
             CurProject.Greenlight = false;
             CurProject.sqIsSequel = true;
             CurProject.ScriptDone = true;
         },
         none, none, "Auditions:", left15, "Waiting For Sequel Greenlight", none},
        {"a sequel on another screen",
         [] {
             // Outside the project sheet the audition line is gone, yet the sequel notice is still
             // drawn; without a sequel all three lines stay blank there, as the next case shows.
             CurScreen = 121;
             CurProject.Greenlight = false;
             CurProject.sqIsSequel = true;
         },
         none, none, none, none, "Attached, Waiting For First Draft", none},
        {"another screen", [] { CurScreen = 121; }, none, none, none, none, none, none},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Clears the auditions, interest and marks left by the case before. It runs after SetUp,
        // so the talent's rank has to be written again below.
        ResetTalentTables();
        TalentMarks.Rank[kTalent] = 120;
        // This counter and the fields below are not touched by SetUp, so a case that changes them
        // would otherwise leak into the next one.
        Players[kStudio].CastingCounts(kSlot, kRole) = 0;
        Players[kStudio].TalentsDiscovered = 0;
        CurGame.TalentAlwaysYes = false;
        ProductionConflict = 0;
        // Runs last, so that its changes override the defaults restored above.
        c.setUp();
        Draw(0, c.roll);
        Check(c);
    }
}

// The decision byte is read from the talent's own entry. Value 128 alone is a refusal; combined
// with other bits it names a reason on item 28 without blocking the audition, and values below 128
// count rounds of negotiation.
TEST_F(CastingStatus, DecisionBytesOnTheInterestLine) {
    // decision, item 28 caption, refused (item 30 then says so)
    struct Case {
        int decision;
        std::string caption;
        bool refused;
    } cases[] = {
        {0, "", false},
        {1, "", false},                      // hired through the entry
        {3, "Not Happy With Offer", false},  // three rounds held
        {8, "Not Happy With Offer", false},  // a round without a walk-out
        {127, "Not Happy With Offer", false},
        {128, "Not Interested", true},
        {144, "Talent Wants Approvals", false},  // bits 128 and 16: not a refusal
        {129, "Won't Work With Director Hired", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decision);
        ResetTalentTables();
        TalentMarks.Rank[kTalent] = 120;
        // The talent sits in entry 2 with entry 1 empty, so the entry has to be found by its
        // talent id and not by position.
        Results().TalentIds[Cell(2)] = kTalent;
        Results().Marks[Cell(2)] = static_cast<std::uint8_t>(c.decision);
        Draw();
        // regression: rounds held were shown as refusal reasons ("Won't Work With ...")
        EXPECT_EQ(Caption(28), c.caption);
        // Draw's default wording roll of 60 gives "Not Interested"; a roll below 50 would give the
        // other text for the same refusal.
        EXPECT_EQ(Caption(30), c.refused ? "Not Interested" : "Audition Talent");
    }
}

TEST_F(CastingStatus, TheRandomRefusalMarkNeedsARoleNobodyAuditionedFor) {
    // The rank has to be below 100, or the drawing takes no mark draw at all.
    TalentMarks.Rank[kTalent] = 50;
    // A draw outside the twenty values marks nothing.
    Draw(4);
    EXPECT_EQ(Results().Marks[Cell(1)], 0);
    // A drawn value marks the first entry without a decision.
    Results().Marks[Cell(1)] = 8;
    Results().TalentIds[Cell(1)] = 99;
    Draw(3);
    EXPECT_EQ(Results().TalentIds[Cell(2)], kTalent);
    EXPECT_EQ(Results().Marks[Cell(2)], 128);
    EXPECT_EQ(Caption(28), "Not Interested");
    // Once any entry of the role has a result, no new mark is made.
    ResetTalentTables();
    // The table reset removes the mark made above; the rank is then set again to keep the mark
    // draw in play.
    TalentMarks.Rank[kTalent] = 50;
    // The result belongs to another talent and sits in entry 5, which shows that the whole role is
    // searched and not only the first entry or the current talent.
    Audition(5, 77, 40);
    // The draw is still taken although no mark may follow; Draw checks that the count stays the
    // same.
    Draw(98);
    for (int e = 1; e <= 15; ++e) EXPECT_EQ(Results().Marks[Cell(e)], 0) << e;
}

// Fault: the refusal took the first entry whose decision byte was 0, also another talent's
// entry left at 0 by a negotiation, and marked a talent already dealing for the role.
TEST_F(CastingStatus, TheRandomRefusalMarkTakesOnlyAnEmptyEntry) {
    struct Case {
        const char* name;
        int firstId, firstMark;  // entry 1 before the draw
        int markedEntry;         // the entry that takes the refusal; 0 none
    };
    const Case cases[] = {
        {"another talent's entry at 0", 99, 0, 2},
        {"the talent's own entry at 0", kTalent, 0, 0},
        {"the talent's own round mark", kTalent, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTalentTables();
        TalentMarks.Rank[kTalent] = 50;
        Results().TalentIds[Cell(1)] = static_cast<std::int16_t>(c.firstId);
        Results().Marks[Cell(1)] = static_cast<std::uint8_t>(c.firstMark);
        // Draw 3 is one of the values that mark, as the test above shows, so a missing mark comes
        // from the state of entry 1 and not from the draw.
        Draw(3);
        EXPECT_EQ(Results().TalentIds[Cell(1)], c.firstId);
        EXPECT_EQ(Results().Marks[Cell(1)], c.firstMark);
        // After the table reset an untouched entry 2 holds 0, so the 0 expected for the talent's
        // own entries proves that nothing was written.
        EXPECT_EQ(Results().TalentIds[Cell(2)], c.markedEntry == 2 ? kTalent : 0);
        EXPECT_EQ(Results().Marks[Cell(2)], c.markedEntry == 2 ? 128 : 0);
    }
}

TEST_F(CastingStatus, ButtonsColoursAndTheGreenlightBand) {
    // Auditioned with a result of 70 for this role and role 5: the level display, the
    // chooser button, Contact Agent as a button.
    Audition(1, kTalent, 70);
    // The second audition, for role 5, is what the chooser button on item 29 needs: there is then
    // more than one result to choose from.
    Audition(1, kTalent, 30, 5);
    Draw();
    EXPECT_EQ(ScreenItems[29].Sprite1Size, 12);
    EXPECT_EQ(ScreenItems[29].Sprite1Type, 4);
    EXPECT_EQ(ScreenItems[29].Sprite2Type, 18);
    EXPECT_EQ(ScreenItems[29].Caption1Colour, kText);
    EXPECT_EQ(ScreenItems[30].Sprite1Type, 23);
    EXPECT_EQ(ScreenItems[30].Caption1Colour, kNote);
    EXPECT_EQ(ScreenLayout.LineX1[5], 0);

    // The conflict in the amount colour, no button.
    ProductionConflict = -1;
    Draw();
    EXPECT_EQ(ScreenItems[30].Caption1Colour, kAmount);
    EXPECT_EQ(ScreenItems[30].ValueColour, kAmount);
    // A sprite type of -1 means that the item has no button.
    EXPECT_EQ(ScreenItems[30].Sprite1Type, -1);
    ProductionConflict = 0;

    // Not greenlit: the band between two triple lines at rows 28 and 31.
    CurProject.Greenlight = false;
    // Moves the column so that the band's ends can be told apart: 700 + 10 = 710 on the left, and
    // 1024 - 10 = 1014 from the screen width on the right.
    ScreenLayout.ColLeft[4] = 700;
    // No draws are scripted for this call, so the checks below look at colours, sprites and lines,
    // not at wording that depends on a roll.
    DrawCastingStatus();  // (Draw would reset the layout)
    EXPECT_EQ(ScreenItems[28].Caption1Colour, kNote);
    EXPECT_EQ(ScreenItems[28].Inactive, -1);
    EXPECT_EQ(ScreenItems[30].Sprite1Type, -1);
    // Rows 28 and 31 at 16 pixels a row start at 448 and 496; each triple is two pixels apart,
    // green, white and green.
    const int ys[] = {448, 450, 452, 496, 498, 500};
    const Colour colours[] = {RGB(0, 255, 0), RGB(255, 255, 255), RGB(0, 255, 0),
                              RGB(0, 255, 0), RGB(255, 255, 255), RGB(0, 255, 0)};
    for (int n = 5; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ScreenLayout.LineX1[n], 710);
        EXPECT_EQ(ScreenLayout.LineX2[n], 1014);
        EXPECT_EQ(ScreenLayout.LineY1[n], ys[n - 5]);
        EXPECT_EQ(ScreenLayout.LineY2[n], ys[n - 5]);
        EXPECT_EQ(ScreenLayout.LineColour[n], colours[n - 5]);
    }

    // Not yet auditioned: the audition button with its help, in the note colour.
    ResetTalentTables();
    TalentMarks.Rank[kTalent] = 120;
    // The counts live in the player record, not in the talent tables, so the auditions recorded
    // above for roles 3 and 5 are cleared by hand.
    Players[kStudio].CastingCounts(kSlot, kRole) = 0;
    Players[kStudio].CastingCounts(kSlot, 5) = 0;
    CurProject.Greenlight = true;
    Draw();
    EXPECT_EQ(ScreenItems[30].Sprite1Type, 23);
    EXPECT_EQ(ScreenItems[30].HasHelp, -1);
    EXPECT_EQ(ScreenItems[30].HelpNo, 178);
    EXPECT_EQ(ScreenItems[29].Caption1Colour, kHeading);
    EXPECT_EQ(ScreenItems[29].ValueColour, kHeading);
    // No audition limit: the button whatever the allowance says.
    CurGame.OptValue60 = 0;
    // All 60 auditions are used up, which would matter under the limit of 60; with the limit off
    // the button stays and no remaining number is shown.
    Players[kStudio].TalentsDiscovered = 60;
    Draw();
    EXPECT_EQ(ScreenItems[30].Sprite1Type, 23);
    EXPECT_EQ(Value(30), "");

    // The film vault draws nothing.
    CurScreen = 17;
    ResetScreenItems();
    // A marker text: if the drawing wrote to item 28 at all, even a blank, it would be lost.
    ScreenItems[28].Caption1 = "kept";
    const long long before = RandomDrawCount();
    DrawCastingStatus();
    EXPECT_EQ(Caption(28), "kept");
    // The drawing has to leave before its first random draw, or later draws in the game would
    // shift.
    EXPECT_EQ(RandomDrawCount(), before);
}

TEST_F(CastingStatus, DirectorAndProducerLines) {
    // a director id, visionary, greenlight, attached, item 28, item 30
    struct Case {
        const char* what;
        int role, visionary;
        bool greenlit;
        int attached;
        std::string c28, c30;
    } cases[] = {
        {"director approval refuses", 11, 34, true, 0, "Director Approval Refusal",
         "Director Approval Refusal"},
        {"visionary enough", 11, 35, true, 0, "", "Contact Agent"},
        {"not greenlit", 11, 35, false, 0, "", "No Greenlight"},
        {"refused and not greenlit", 11, 34, false, 0, "Director Approval Refusal",
         "Director Approval Refusal"},
        {"hired", 11, 35, true, 1850, "", "Already Hired"},
        {"the producer is not asked", 12, 10, true, 0, "", "Contact Agent"},
    };
    // The cases run on one project without a reset, so each sets every field it depends on; the
    // hired director of role 11 stays in place during the producer's case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurRole = c.role;
        CurTalentId = 1850;
        CurTalent.GameDbIndex = 1850;
        // Rank 120 and a role above 10 mean that Draw expects no random draws at all here.
        TalentMarks.Rank[1850] = 120;
        // All nine attributes are set to 60 before the fifth is overwritten, so only the visionary
        // value can bring the refusal: 34 fails and 35 passes.
        for (int k = 1; k <= 9; ++k) CurTalent.DirectorAttrs[k] = 60;
        CurTalent.DirectorAttrs[5] = c.visionary;
        // The talent in role 2 holds the approval over the director. The producer, with only 10,
        // passes because the rule is not applied to role 12.
        CurProject.RoleDirectorApproval[2] = true;
        CurProject.RoleTalentId[2] = 90;
        CurProject.RoleDesc5[c.role] = 1;
        CurProject.Greenlight = c.greenlit;
        CurProject.RoleTalentId[c.role] = c.attached;
        Draw();
        EXPECT_EQ(Caption(28), c.c28);
        EXPECT_EQ(Caption(29), "");
        EXPECT_EQ(ScreenItems[29].IsShown, 0);
        // A refusal takes precedence over the missing greenlight: with both present item 30 names
        // the refusal.
        EXPECT_EQ(Caption(30), c.c30);
    }
    // Interest on the project sheet.
    CurRole = 11;
    CurTalent.DirectorAttrs[5] = 60;
    // Undoes the hiring left by the "hired" case, which the producer's case did not touch.
    CurProject.RoleTalentId[11] = 0;
    AuditionList[kStudio].TalentIds[Cell(9, 11)] = 1850;
    Draw();
    EXPECT_EQ(Value(28), "Interested");
}

TEST_F(CastingStatus, NotInterestedForANamedCandidate) {
    // rank, budget, a budget amount missing, StatusTalentId given, result
    struct Case {
        int rank;
        long long budget;
        bool incomplete;
        int result;
    } cases[] = {
        {99, 11999999, false, -1}, {99, 12000000, false, 0}, {100, 11999999, false, 0},
        {100, 20000000, true, -1},  // ranked 100: the missing amount still counts
        {101, 20000000, true, 0},   // ranked above 100: turned away by nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // Candidate 77 is not the current talent, whose rank stays at 120, so the results show
        // that the rank is read for the named id.
        TalentMarks.Rank[77] = c.rank;
        CurProject.ProductionBudget = Money(c.budget);
        // Any amount counts as present, so one dollar is enough for a complete budget.
        CurProject.BudgetItem5 = c.incomplete ? Money() : Money(1);
        StatusTalentId = 77;
        EXPECT_EQ(IsTalentNotInterested(), c.result);
        // A given id has to survive the call, since the caller uses it to name the candidate.
        EXPECT_EQ(StatusTalentId, 77);
    }
    // With no named talent, the current one is judged and named.
    StatusTalentId = 0;
    TalentMarks.Rank[kTalent] = 99;
    CurProject.ProductionBudget = Money(1);
    EXPECT_EQ(IsTalentNotInterested(), -1);
    // With 0 the function writes the current talent's id into StatusTalentId. It stays there, so a
    // caller that wants the current talent again after a change has to set 0 first.
    EXPECT_EQ(StatusTalentId, kTalent);
    CurGame.TalentAlwaysYes = true;
    // The same talent and budget as above, refused a moment ago, now pass through the switch
    // alone.
    EXPECT_EQ(IsTalentNotInterested(), 0);
}

}  // namespace
}  // namespace velmora
