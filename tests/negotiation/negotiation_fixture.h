// A negotiation's world: studio 3 (a person's) in May 2004 with the talent and project files,
// a greenlit live-action project in slot 7 of four-month production, and talent 17 of rank 20
// up for role 1 with an agent rated 50 (bracket 3). The redraws the negotiation asks for are
// recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/news_fixture.h"
#include "negotiation/contract_record.h"
#include "negotiation/negotiation_round.h"
#include "schedules/work_schedule.h"
#include "ui/screen_items.h"

namespace velmora::test {

constexpr int kNegStudio = 3;
constexpr int kNegSlot = 7;
constexpr int kNegTalent = 17;

struct NegotiationWorld : ::testing::Test {
    std::vector<std::string> steps;  // "negotiation", "casting", "list"

    void SetUp() override {
        OpenNewsWorld();
        WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                      std::string(2400LL * kTalentRecLen, '\0'));
        OpenTalentFile();
        OpenProjectFile();
        SetMonthsOut();
        CurGame.HumanFlags[kNegStudio] = true;
        CurScreen = 3;
        Hooks.RunOwnerStep = [this](OwnerStep step, int, int, Money) {
            if (step == OwnerStep::BuildAgentNegotiationText) steps.push_back("negotiation");
            if (step == OwnerStep::DrawCastingScreen) steps.push_back("casting");
        };
        Hooks.RefreshProjectList = [this] { steps.push_back("list"); };
        Project();
        Talent(kNegTalent, 20);
    }

    // The greenlit project of slot 7 in CurProject: every role in use, a kind 3 part.
    void Project() {
        CurProject = ProjectRec();
        CurProject.ProjectIdx = kNegSlot;
        CurProject.Title = "Tidewater";
        CurProject.Greenlight = true;
        CurProject.StoryType = 1;
        CurProject.PhaseStartMonth[1] = 5;
        CurProject.PhaseStartYear[1] = 2004;
        CurProject.PhaseMonths[1] = 2;
        CurProject.PhaseMonths[2] = 4;
        CurProject.PhaseMonths[3] = 2;
        for (int r = 1; r <= kRoles; ++r) {
            CurProject.RoleActive[r] = true;
            CurProject.RoleKind[r] = 3;
        }
        CurSlot = kNegSlot;
        CurRole = 1;
    }

    void Talent(int id, int rank) {
        CurTalentId = id;
        ReadTalentRec();
        CurTalent.GameDbIndex = id;
        CurTalent.FirstName = "Kit";
        CurTalent.MiddleName = "";
        CurTalent.LastName = "Marlow";
        CurTalent.AgentRating = 50;
        CurTalent.TalentRating = 66;
        CurTalent.SalaryAsTalent = Money(3000000);
        CurTalent.PointsAsTalent = 4;
        TalentMarks.Rank[id] = rank;
        TalentStatus.TalentActive[id] = true;
    }

    // A record whose offer meets its demands term by term: salary 1,000 each, a points price
    // of 1,000,000 (so the salary buys no approvals), pay or play and billing offered.
    static void MetRecord() {
        ResetContractRec();
        ContractRec& n = NegotiationRec;
        n.Salary[1] = Money(1000);
        n.Salary[2] = Money(1000);
        n.PointsPrice[2] = Money(1000000);
        n.PayOrPlay[1] = true;
        n.NameAboveTitle[1] = true;
    }

    // The talent's audition entry e for the current role.
    static void Entry(int e, int id, int mark) {
        AuditionResultsRec& a = AuditionResults[kNegStudio];
        a.TalentIds[AuditionResultsRec::Cell(e, CurRole, kNegSlot)] = id;
        a.Marks[AuditionResultsRec::Cell(e, CurRole, kNegSlot)] = mark;
    }
    static int Mark(int e) {
        return AuditionResults[kNegStudio].Marks[AuditionResultsRec::Cell(e, CurRole, kNegSlot)];
    }
};

}  // namespace velmora::test
