// The pitch-meeting check.
#include "turn/pitch_meeting.h"

#include <string>

#include "base/money.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "deals/deal_holder_hire.h"
#include "deals/deal_source_buy.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "negotiation/agent_demands.h"
#include "negotiation/contract_record.h"
#include "negotiation/perk_costs.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "projects/project_budget.h"
#include "projects/project_costs.h"
#include "projects/project_defaults.h"
#include "projects/project_schedule.h"
#include "schedules/talent_hire.h"
#include "setup/dice.h"
#include "setup/random_whole.h"
#include "sources/offer_meetings.h"
#include "sources/source_copy.h"
#include "sources/source_purchase.h"
#include "sources/source_rating.h"
#include "sources/source_sheet.h"
#include "sources/tweak_screenplay.h"
#include "ui/player_wait.h"

namespace velmora {

namespace {

// Runs one pitch meeting from the dice to a started or dropped project. The gates and random draws
// come first and change no project; then the shared CurProject is built up step by step around the
// talent in CurTalent, and the player's answer decides whether it is written as a live project or
// as an empty slot. Control passes between the steps and the screens through shared registers:
// UserChoice, EventFlag, WorkText and the Scratch values. Other calls may overwrite these, so what
// must survive (slot, talent index, name, rating, the two jobs) is held in locals.
constexpr int kQuestionHelp = 476;
constexpr int kDealSlotMark = 100;
constexpr int kDraws = 50;

// Both ends count: 40 values in the first band and 32 in the second, so 72 of the 200 rolls, or 36
// in 100, bring a pitch.
bool PitchRoll(int r) {
    return (r >= 30 && r <= 69) || (r >= 118 && r <= 149);
}

// A performer who may pitch: ranked below 100, in play, free of deals and work.
bool MayPitch(int t) {
    return TalentMarks.Rank[t] < 100 && TalentStatus.TalentDealStudio[t] == 0 &&
           TalentStatus.TalentActive[t] == Flag::True &&
           TalentStatus.TalentWorking[t] == Flag::False && TalentFlags2[t] == Flag::False;
}

// Up to 50 draws; 0 when none qualified.
int DrawPitchingTalent() {
    for (int n = 1; n <= kDraws; ++n) {
        ErrLoop1 = n;
        // The + 1 moves the draw from 0-based to ids starting at 1. The same id may come up more
        // than once, so 50 draws can miss a performer who would qualify.
        const int t = RandomWholeBelow(kPerformerIdCount) + 1;
        // A retired talent stays in the tables of talent in play; his record tells.
        if (MayPitch(t) && !TalentRecordSaysGone(t)) return t;
    }
    return 0;
}

// Clears the registers used to pass values to the screens, so that a later step does not take them
// for its own input.
void Closing() {
    UserChoice = 0;
    WorkText.clear();
    ScratchCyC = Money();
}

// Role 1 and the jobs the talent brings; returns whether he will produce and direct.
void AttachTalent(const std::string& name, bool& produces, bool& directs) {
    ProjectRec& p = CurProject;
    CurRole = 1;
    ResetContractRec();
    InitAgentDemands();
    AgentCalculatePerkCost();
    // Both approvals are turned off after the agent's demands are made and before the offer column
    // is copied, so the copied terms carry the No.
    NegotiationRec.CastingApproval[kOfferColumn] = Flag::False;
    NegotiationRec.DirectorApproval[kOfferColumn] = Flag::False;
    CopyNegotiatedTerms(kOfferColumn);
    const std::int16_t id = CurTalent.GameDbIndex;
    p.RoleTalentId[1] = id;
    p.RoleHiredId[1] = id;
    p.RoleTalentName[1] = name;
    WorkText = name;

    // The roll is made even when the talent's history already settles the matter. Without a
    // history, 51-100 makes him producer, half of the rolls.
    const int a = Roll1To100();
    produces = CurTalent.HasProduced == Flag::True || a > 50;
    if (produces) {
        p.RoleWillProduce[1] = true;
        p.RoleTalentId[12] = id;
        p.RoleHiredId[12] = id;
        p.RoleTalentName[12] = name;
    }
    // Directing is rarer: without a history only 81-100 will do, 20 rolls in 100.
    const int b = Roll1To100();
    directs = CurTalent.HasDirected == Flag::True || b > 80;
    if (directs) {
        p.RoleWillDirect[1] = true;
        p.RoleTalentId[11] = id;
        p.RoleHiredId[11] = id;
        p.RoleTalentName[11] = name;
    }
    RecalcProjectReleaseCosts();
}

// Used twice for a bought pitch: once when the project is built and again after
// StartProjectFromSource, so the pitch marks stand whatever that call leaves in the record. Status
// is set by the caller, as it differs between the two.
void MarkPitchProject(int slot, int talentIndex) {
    ProjectRec& p = CurProject;
    p.ProjectIdx = ToInt16(slot);
    p.WriterValue = 0;
    p.ScriptDone = true;
    p.ProductionDeal = false;
    p.PitchDeal = true;
    p.Greenlight = true;
    p.DealValue = ToInt16(talentIndex);
    p.DealKind = kDealSlotMark;
}

}  // namespace

void CheckForPitchMeeting() try {
    ErrorGuard guard("Check For Pitch Meeting");
    PlayerRec& studio = Players[CurPlayer];
    ErrPlayer = CurPlayer;
    ErrCallLine = 1;
    if (CurGame.PitchMeetingsOn == Flag::False) return;
    if (CurGame.HumanFlags[CurPlayer] != Flag::True) return;
    if (studio.SlotsInUse > 20) return;

    ErrCallLine = 2;
    if (!PitchRoll(Roll1To200())) return;

    ErrCallLine = 3;
    const int t = DrawPitchingTalent();
    if (t == 0) return;

    ErrCallLine = 4;
    CurTalentId = t;
    ReadTalentRec();
    // The draw looked at the tables; the record just read is asked too, and a deal found there
    // ends the check.
    if (CurTalent.DealStudio > 0) return;

    ErrCallLine = 5;
    const std::string name = GetTalentFullName();
    WorkText = name;
    // UserChoice goes in as the talent's gender and comes back as the answer; 0 means the meeting
    // goes ahead.
    UserChoice = CurTalent.Gender;
    Hooks.ShowAsstHelp(kQuestionHelp);
    if (UserChoice != 0) {
        Closing();
        return;
    }

    ErrCallLine = 6;
    CurScreen = kPitchScreen;
    UserChoice = CurTalent.Category;
    ClearProjectRecord();
    InitNewProjectRecord();
    ReadScratchProject();
    std::int16_t none = 0;
    DealSourceBuy(none);
    // EventFlag 0 means no screenplay was bought for the pitch. The slot number is saved before
    // the record is cleared, since the empty record must still be written to that slot.
    if (EventFlag == 0) {
        CurSlot = CurProject.ProjectIdx;
        CurProject.ProjectIdx = 0;
        ClearProjectRecord();
        int slot = CurSlot;
        if (slot > 0) WriteProjectRec(slot);
        Closing();
        return;
    }

    ErrCallLine = 7;
    // May be 0 when no slot is free; both outcomes below test for that before touching the slot.
    const int reserved = FirstFreeProjectSlot();
    ScratchCyB = Money(reserved);

    ErrCallLine = 8;
    const int talentIndex = CurTalent.GameDbIndex;
    CopySourceToProject();
    MarkPitchProject(reserved, talentIndex);
    CurProject.Status = 101;
    TweakScreenplay();

    ErrCallLine = 9;
    CurProject.EditRunningTime[0] = ToInt16(DrawOfferRunningTime());

    ErrCallLine = 10;
    ProjectRec& p = CurProject;
    // ScratchCyE is 1 only for the length of the RateSource call.
    ScratchCyE = Money(1);
    RateSource();
    ScratchCyE = Money();
    // Kept so that a bought project gets back the rating worked out here, after
    // StartProjectFromSource has run.
    const int rating = p.ScriptRatingCalc;
    if (p.WritingCredit.trimmed().empty())
        p.WritingCredit = WriterNames.Names[RandomWholeBelow(300) + 1];
    const int age = GetTalentByte();
    p.RoleAge[1] = age;
    // The second role is set five years from the talent's age: an actor of 30 gives 25, an actor
    // of 27 gives 32, and an actress of 30 gives 35.
    if (age > 27 && CurTalent.Category == CatActor)
        p.RoleAge[2] = age - 5;
    else
        p.RoleAge[2] = age + 5;
    // The second role takes the opposite kind to the first; with any other kind in role 1 it stays
    // as it was.
    if (p.RoleTalentKind[1] == 2)
        p.RoleTalentKind[2] = 1;
    else if (p.RoleTalentKind[1] == 1)
        p.RoleTalentKind[2] = 2;
    p.OnLocation = true;
    RecalcProjectBudget();
    ScheduleProjectPhases();

    ErrCallLine = 11;
    bool produces = false;
    bool directs = false;
    AttachTalent(name, produces, directs);

    ErrCallLine = 12;
    // Cleared before the meeting opens, so that the -1 tested after the wait can only come from
    // the player's answer.
    EventFlag = 0;
    ShowPitchMeetingPopup();
    SubMenuText(8).Visible = true;
    WaitForPlayer({"pitch meeting", [] { return UserChoice == kAnswerGiven; },
                   [] { return CurScreen == kPitchScreen; }, PitchMeetingWayOn});
    // Set again from the local, as the register is shared and the wait lets other steps run.
    ScratchCyB = Money(reserved);

    if (EventFlag == -1) {
        ErrCallLine = 13;
        if (reserved == 0) {
            MsgBox("Cannot create new project.", MbCritical, AppTitle);
            return;
        }
        // False marks the slot as taken; true, in the refusal below, marks it free.
        studio.SlotFlags[reserved] = false;
        // The talent is read again by the id in role 1, since the current talent may have changed
        // during the wait.
        CurTalentId = p.RoleTalentId[1];
        ReadTalentRec();
        WorkText = GetTalentFullName();
        ScratchCyC = Money(kSlotHandOverMark);
        StartProjectFromSource();
        p.ScriptRating = rating;
        p.ScriptRatingCalc = rating;
        ScratchCyC = Money();
        ScratchCyB = Money();
        p.OnLocation = true;
        RecalcProjectBudget();
        ScheduleProjectPhases();
        RecalcProjectReleaseCosts();
        MarkPitchProject(reserved, talentIndex);
        p.Status = 102;

        ErrCallLine = 14;
        DealSlots& d = studio.Deals;
        d.DealTalentId[kPitchDealEntry] = ToInt16(talentIndex);
        d.DealAct[kPitchDealEntry] = true;
        // The entry's jobs are this pitch's alone: a job an earlier pitch left set is cleared.
        d.DealProduce[kPitchDealEntry] = produces;
        d.DealDirect[kPitchDealEntry] = directs;
        // Set again after the project start, and only ever to true, to match the jobs entered in
        // the deal.
        if (produces) p.RoleWillProduce[1] = true;
        if (directs) p.RoleWillDirect[1] = true;
        std::int16_t entry = kPitchDealEntry;
        TalentHiredDealSource(entry);

        ErrCallLine = 15;
        int slot = p.ProjectIdx;
        // Written after the hiring, so the stored record includes the final status and jobs.
        WriteProjectRec(slot);
        MenuItems(3).Enabled = -1;
        HideMeetingPanels();
        BlitMenuBar();
    } else {
        ErrCallLine = 16;
        if (reserved > 0) {
            studio.SlotFlags[reserved] = true;
            // Index 0 is what marks a stored project record as empty.
            p.ProjectIdx = 0;
            int slot = reserved;
            WriteProjectRec(slot);
        }
        HideMeetingPanels();
    }
    Closing();
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
