// Ending a negotiation.
#include "negotiation/negotiation_end.h"

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "gfx/main_window_boxes.h"
#include "negotiation/contract_record.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "projects/project_status.h"
#include "schedules/talent_hire.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr char kOtherSequelQuestion[] = "Do you want this talent hired for the other sequel?";

bool Set(std::int16_t flag) {
    return flag != 0;
}

// The status of one sequel of a pair: 110 while a role in use has nobody, else 120.
int SequelPairStatus(const ProjectRec& p) {
    for (int r = 1; r <= kRoles; ++r)
        if (p.RoleActive[r].isSet() && p.RoleTalentId[r] == 0)
            return ProjectStatus::CastingIncomplete;
    return ProjectStatus::AllSequelsMustBeCast;
}

// Two sequels shot together: the hire written, offered for the other film, and both films'
// statuses settled. Ends with the negotiation's project in CurProject.
void FinishSequelPair(int column) {
    const int role = CurRole;
    const int own = CurProject.ProjectIdx;
    ErrValue1 = own;
    WriteProjectRec(own);
    const ProjectRec hired = CurProject;

    const int first = hired.SiblingSlots[1];
    const int second = hired.SiblingSlots[2];
    const int other = own == first ? second : own == second ? first : 0;
    ErrValue2 = other;
    if (other != 0) ReadProjectRec(other);
    ProjectRec& p = CurProject;
    const bool offered = p.RoleTalentId[role] == 0 && hired.RoleActive[role].isSet() &&
                         p.RoleActive[role].isSet() &&
                         p.RoleTalentKind[role] == hired.RoleTalentKind[role] &&
                         p.RoleAge[role] == hired.RoleAge[role];
    if (offered && MsgBox(kOtherSequelQuestion, MbYesNo, AppTitle) == AnsYes) {
        p.RoleHiredId[role] = hired.RoleHiredId[role];
        p.RoleTalentId[role] = hired.RoleTalentId[role];
        p.RoleTalentCode[role] = hired.RoleTalentCode[role];
        p.RoleTalentName[role] = hired.RoleTalentName[role];
        p.RoleHireByte[role] = hired.RoleHireByte[role];
        for (int j = 1; j <= 9; ++j)
            p.RoleTalentSnapshot[j][role] = hired.RoleTalentSnapshot[j][role];
        p.RoleHireByte2[role] = CurTalent.TalentRating;
        CopyNegotiatedTerms(column);
        p.RoleSequelContract[role] = hired.RoleSequelContract[role];
        p.RoleSequelAmount1[role] = hired.RoleSequelAmount1[role];
        p.RoleSequelAmount2[role] = hired.RoleSequelAmount2[role];
        p.RoleSequelByte[role] = hired.RoleSequelByte[role];
        WriteProjectRec(p.ProjectIdx);
    }

    // Both films wait for each other until both are cast; then both need a start date.
    int statuses[2] = {0, 0};
    const int slots[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        ErrValue3 = slots[i];
        ReadProjectRec(slots[i]);
        CurProject.Status = SequelPairStatus(CurProject);
        statuses[i] = CurProject.Status;
        WriteProjectRec(slots[i]);
    }
    if (statuses[0] == ProjectStatus::AllSequelsMustBeCast &&
        statuses[1] == ProjectStatus::AllSequelsMustBeCast) {
        for (int slot : slots) {
            ErrValue3 = slot;
            ReadProjectRec(slot);
            CurProject.Status = ProjectStatus::NoStartDate;
            WriteProjectRec(slot);
        }
    }
    ReadProjectRec(own);
    Run(Hooks.RefreshProjectList);
}

}  // namespace

void ExitAgent(int column) {
    if (!CurProject.Greenlight.isSet()) return;
    try {
        ErrorGuard guard("Exit Agent");
        ErrPlayer = CurPlayer;
        ErrddIDX = column;

        ErrCallLine = 1;
        // A hire refused because another film holds the talent in a month the terms need
        // (the person was told which) ends the negotiation with the role as it was.
        bool refused = false;
        if (!Set(WaitActive)) {
            refused = !TalentHired(column);
            if (column == kAgentColumn || refused)
                WaitActive = -1;
            else
                RunOwnerStep(OwnerStep::BuildAgentNegotiationText);
            if (NegotiationRec.OfferAccepted.isSet()) WaitActive = -1;
        }
        ErrCallLine = 2;
        if (!Set(WaitActive)) return;

        ErrCallLine = 3;
        if (refused) {
            // Nothing was hired: the project stays as it was.
        } else if (CurProject.ShootingTwoSequels.isSet()) {
            FinishSequelPair(column);
        } else {
            const int before = CurProject.Status;
            ComputeProjectStatus();
            ErrValue1 = static_cast<int>(CurProject.ProjectIdx);
            WriteProjectRec(CurProject.ProjectIdx);
            if (CurProject.Status != before || BuzzRaised > 0) Run(Hooks.RefreshProjectList);
        }

        ErrCallLine = 4;
        BuzzRaised = 0;
        InNegotiation[1] = 0;
        OptReturnCode = 1;
        HidePanel4();
        HidePopUpPanel1();
        ActivePanel = 0;
        RestoreScreenItems();
        RunOwnerStep(OwnerStep::DrawCastingScreen);
        if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(true);
        // A filled role shows its contract; a role still open after a refused hire keeps the
        // talent list the casting screen gave it, to choose another.
        if (!refused) TalList.Visible = false;
    } catch (...) {
        GuardedProcedureFailed();
    }
}

}  // namespace velmora
