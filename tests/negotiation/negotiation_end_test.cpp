// Ending a negotiation: the hire on either column, WaitActive barring a second hire, the
// project's status and list, and two sequels shot together with the question for the other
// film.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/registers.h"
#include "gfx/main_window_boxes.h"
#include "negotiation/negotiation_end.h"
#include "negotiation/negotiation_fixture.h"
#include "projects/project_status.h"
#include "support/test_support.h"
#include "turn/deal_world.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

using test::kNegSlot;
using test::kNegTalent;

// Runs ExitAgent on a prepared negotiation and checks what it leaves in CurProject, in the stored
// project records and in the redraws the fixture collects in steps. A hire changes shared globals,
// so each case rebuilds the project, the talent and the terms, sets WaitActive by hand and clears
// steps just before the call. Stored reads a slot back afterwards, which tells a saved change from
// one made only in memory.
constexpr int kOtherSlot = 12;

struct EndNegotiation : test::NegotiationWorld {
    // The terms of both columns, told apart by their salaries.
    static void Terms() {
        ResetContractRec();
        ContractRec& n = NegotiationRec;
        // Each amount occurs once, so a role's figures show which column was hired: 2,200,000 with
        // 4,400,000 can come only from column 2.
        n.Salary[1] = Money(1100000);
        n.Salary[2] = Money(2200000);
        n.SequelContract[1] = true;
        n.SequelSalary[1] = Money(3300000);
        n.SequelContract[2] = true;
        n.SequelSalary[2] = Money(4400000);
    }

    static ProjectRec Stored(int slot) {
        // ReadProjectRec loads into CurProject, so the film in hand is set aside and put back;
        // without that, later checks on CurProject would look at the slot just read.
        const ProjectRec keep = CurProject;
        ReadProjectRec(slot);
        const ProjectRec p = CurProject;
        CurProject = keep;
        return p;
    }
};

TEST_F(EndNegotiation, TheColumnHiredAndWaitActive) {
    struct Case {
        const char* name;
        int column;
        std::int16_t waitActive;
        bool accepted;
        long long salary;  // 0: nobody hired
        bool finished;
    };
    // Column 2 finishes without OfferAccepted, column 1 only with it. In the third row the talent
    // and 1,100,000 still go into the role, but WaitActive stays 0, the negotiation stays open and
    // its screen is redrawn. With WaitActive at -1 the call finishes but leaves the role empty.
    const Case cases[] = {
        {"the agent's offer accepted", 2, 0, false, 2200000, true},
        {"the studio's offer accepted by the agent", 1, 0, true, 1100000, true},
        {"the studio's terms without an acceptance: no finish", 1, 0, false, 1100000, false},
        {"already hired in this negotiation: no second hire", 1, -1, false, 0, true},
        {"already hired, the agent's offer pressed again", 2, -1, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project();
        Talent(kNegTalent, 20);
        InNegotiation[1] = -1;
        Terms();
        // Set after Terms, which resets the whole record.
        NegotiationRec.OfferAccepted = c.accepted;
        WaitActive = c.waitActive;
        steps.clear();
        ExitAgent(c.column);
        EXPECT_EQ(CurProject.RoleTalentId[1], c.salary ? kNegTalent : 0);
        EXPECT_EQ(CurProject.RoleSalary[1], Money(c.salary));
        EXPECT_EQ(WaitActive != 0, c.finished);
        EXPECT_EQ(InNegotiation[1], c.finished ? 0 : -1);
        if (c.finished) {
            EXPECT_EQ(OptReturnCode, 1);
            // Only the last redraw is checked, since a list refresh may come before it.
            EXPECT_EQ(steps.back(), "casting");
            EXPECT_EQ(Stored(kNegSlot).RoleTalentId[1], CurProject.RoleTalentId[1]);
            EXPECT_EQ(Stored(kNegSlot).Status, CurProject.Status);
        } else {
            EXPECT_EQ(steps, std::vector<std::string>{"negotiation"});
        }
        // Cleared so that the next finished row must set the code itself.
        OptReturnCode = 0;
    }
}

TEST_F(EndNegotiation, TheListIsRefreshedWhenTheStatusChanges) {
    // The status the hire leaves, worked out on a copy with the role filled.
    Project();
    CurProject.RoleTalentId[1] = kNegTalent;
    CurProject.RoleHiredId[1] = kNegTalent;
    ComputeProjectStatus();
    // The expected status is computed, not written as a number, so the test follows the status
    // rules if they change.
    const int computed = CurProject.Status;
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        Project();
        Talent(kNegTalent, 20);
        // Picks a start that is sure to differ from the result: 201 if the hire leaves 200,
        // otherwise 200.
        CurProject.Status = changed ? (computed == 200 ? 201 : 200) : computed;
        Terms();
        WaitActive = 0;
        steps.clear();
        ExitAgent(2);
        EXPECT_EQ(CurProject.Status, computed);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "list"), changed ? 1 : 0);
    }
}

TEST_F(EndNegotiation, TwoSequelsShotTogether) {
    struct Case {
        const char* name;
        int otherTalent, otherAge;
        int answer;  // 0: no question
        int ownStatus, otherStatus;
        bool otherHired;
    };
    // The statuses show how the films depend on each other: 130 for both once both have the role
    // filled; otherwise 120 for the film that made its hire and 110 for the one still open. Ages
    // 30 and 31 are enough to suppress the question.
    const Case cases[] = {
        {"the other film's role already filled", 55, 30, 0, 130, 130, false},
        {"Yes for the last open role of both", 0, 30, AnsYes, 130, 130, true},
        {"No leaves the other film waiting", 0, 30, AnsNo, 120, 110, false},
        {"a character of another age is never offered", 0, 31, 0, 120, 110, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The other film: only role 1 in use.
        Project();
        CurProject.ProjectIdx = kOtherSlot;
        CurProject.ShootingTwoSequels = true;
        CurProject.SiblingSlots[1] = kNegSlot;
        CurProject.SiblingSlots[2] = kOtherSlot;
        // With the other roles off, role 1 is the last open one, so filling it completes the cast.
        for (int r = 2; r <= kRoles; ++r) CurProject.RoleActive[r] = false;
        CurProject.RoleTalentKind[1] = 1;
        CurProject.RoleAge[1] = c.otherAge;
        CurProject.RoleTalentId[1] = c.otherTalent;
        CurProject.RoleHiredId[1] = c.otherTalent;
        WriteProjectRec(kOtherSlot);
        // The negotiation's film.
        ProjectRec own = CurProject;
        own.ProjectIdx = kNegSlot;
        own.RoleAge[1] = 30;
        own.RoleTalentId[1] = 0;
        own.RoleHiredId[1] = 0;
        CurProject = own;
        CurSlot = kNegSlot;
        Talent(kNegTalent, 20);
        Terms();
        WaitActive = 0;
        steps.clear();
        // The message list grows across rows, so only the difference counts.
        const std::size_t before = test::ShownMessages().size();
        // The answer is prepared beforehand because the question comes up inside ExitAgent.
        if (c.answer) test::ExpectMessage(c.answer);
        ExitAgent(2);
        const auto& shown = test::ShownMessages();
        ASSERT_EQ(shown.size() - before, c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(shown.back().text, "Do you want this talent hired for the other sequel?");
        }
        // Handling the other film must leave the negotiation's own film in CurProject.
        EXPECT_EQ(CurProject.ProjectIdx, kNegSlot);
        EXPECT_EQ(CurProject.RoleTalentId[1], kNegTalent);
        EXPECT_EQ(CurProject.Status, c.ownStatus);
        const ProjectRec other = Stored(kOtherSlot);
        EXPECT_EQ(Stored(kNegSlot).Status, c.ownStatus);
        EXPECT_EQ(other.Status, c.otherStatus);
        EXPECT_EQ(other.RoleTalentId[1] == kNegTalent, c.otherHired);
        if (c.otherHired) {
            EXPECT_EQ(other.RoleHiredId[1], kNegTalent);
            // The empty middle name must not leave a second space.
            EXPECT_EQ(other.RoleTalentName[1].trimmed(), "Kit Marlow");
            EXPECT_EQ(other.RoleSalary[1], Money(2200000));
            EXPECT_EQ(other.RoleSequelAmount2[1], Money(4400000));
            // 66 is the TalentRating the fixture gives the talent.
            EXPECT_EQ(other.RoleHireByte2[1], 66);
        }
        // One refresh is expected even when the hire reaches both films.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "list"), 1);
    }
}

// Fault: a hire refused because another film held the talent in a month of the film went on
// as a hire: the other sequel shot with the film was offered him, and took him with no booking.
TEST_F(EndNegotiation, AHireRefusedForAnotherFilmsMonthEndsTheNegotiationAskingNothing) {
    for (const int column : {1, 2}) {
        SCOPED_TRACE(column);
        Project();
        CurProject.ProjectIdx = kOtherSlot;
        CurProject.ShootingTwoSequels = true;
        CurProject.SiblingSlots[1] = kNegSlot;
        CurProject.SiblingSlots[2] = kOtherSlot;
        WriteProjectRec(kOtherSlot);
        CurProject.ProjectIdx = kNegSlot;
        CurSlot = kNegSlot;
        WriteProjectRec(kNegSlot);
        Talent(kNegTalent, 20);
        // Removes the booking left by the previous pass before making a new one.
        ClearWorkBanks();
        test::BookMonth(kNegTalent, 4, 5, 9);  // another studio's film, in production
        Terms();
        // Without this, column 1 would not finish even for a free talent, and the pass would not
        // test the refusal.
        NegotiationRec.OfferAccepted = true;
        WaitActive = 0;
        InNegotiation[1] = -1;
        steps.clear();
        // The casting screen gives the open role its talent list as it draws.
        const auto record = Hooks.RunOwnerStep;
        Hooks.RunOwnerStep = [record](OwnerStep step, int a, int b, Money amount) {
            record(step, a, b, amount);
            if (step == OwnerStep::DrawCastingScreen) TalList.Visible = true;
        };
        // Hidden first, so it can be visible at the end only if the casting screen was drawn and
        // nothing hid the list afterwards.
        TalList.Visible = false;
        const std::size_t before = test::ShownMessages().size();
        test::ExpectMessage();
        ExitAgent(column);
        ASSERT_EQ(test::ShownMessages().size(), before + 1);  // the refusal, no question
        EXPECT_EQ(test::ShownMessages().back().text, test::T(2130));
        EXPECT_EQ(InNegotiation[1], 0);
        EXPECT_EQ(steps, std::vector<std::string>{"casting"});
        EXPECT_TRUE(TalList.Visible) << "the open role came back without its talent list";
        // Puts the plain recorder back so that the second pass does not wrap the first pass's
        // hook.
        Hooks.RunOwnerStep = record;
        EXPECT_EQ(CurProject.RoleTalentId[1], 0);
        EXPECT_EQ(Stored(kNegSlot).RoleTalentId[1], 0);
        // The refusal must leave the role empty in memory and in both stored films.
        EXPECT_EQ(Stored(kOtherSlot).RoleTalentId[1], 0);
    }
}

}  // namespace
}  // namespace velmora
