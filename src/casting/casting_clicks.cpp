// The casting screen's clicks.
#include "casting/casting_clicks.h"

#include "casting/auditions.h"
#include "casting/auto_cast.h"
#include "casting/candidate_list.h"
#include "casting/casting_defaults.h"
#include "casting/casting_screen.h"
#include "casting/discover.h"
#include "casting/filmography_opener.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "deals/bungalow_page.h"
#include "gfx/main_window_boxes.h"
#include "negotiation/negotiation_screen.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "projects/project_schedule.h"
#include "schedules/production_schedule.h"
#include "schedules/schedule_window.h"
#include "schedules/talent_firing.h"
#include "schedules/work_schedule.h"
#include "ui/popup_texts.h"
#include "ui/screen_items.h"
#include "ui/talent_notes.h"

namespace velmora {

namespace {

// Routes a click on the casting screen to its action. CastingScreenClick switches on CurItem:
// cases that break fall through to a redraw, while cases that return leave the screen or have
// drawn it themselves. Filter clicks go through ListFilterClick, which edits the current player's
// settings in place before FillSortedTalentList rebuilds the list from them. Role clicks set
// CurRole, load the work bank of the role's kind and end in SelectRole, which shows either the
// attached talent or the candidates. InCasting records which of the two is showing, -1 for the
// attached talent.
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;
constexpr int kAllowanceUsedHelp = 501;
constexpr char kAutoCastQuestion[] = "Are you sure you want to Auto-Cast this project?";

// Settings of the cast list (CastFilters): 16 New Talent Only, 17 Auditioned Only, 18
// Expressed Interest Only.
constexpr int kNewOnly = 16;
constexpr int kAuditionedOnly = 17;
constexpr int kInterestOnly = 18;

// By reference, so the assignments made through it land in the player's record that the list
// filters read.
Array1<Int16, 20>& CastFilters() {
    return Players[CurPlayer].TalentLists[1].ListC;
}

bool CastRole() {
    return CurRole >= 1 && CurRole <= kCastRoles;
}

// The first element of the current role's block: the cast list's, the director's or the
// producer's settings.
Int16& RoleSetting(int n) {
    // A role that is neither director nor producer gets the cast list's block. The crew blocks end
    // at element 10, the cast block at 20.
    TalentListGroup& lists = Players[CurPlayer].TalentLists[1];
    if (CurRole == kDirectorRole) return lists.ListA[n];
    if (CurRole == kProducerRole) return lists.ListB[n];
    return lists.ListC[n];
}

// Writes the three switches together, so turning one on turns the others off; no call here passes
// more than a single 1.
void ListSwitches(int newOnly, int auditioned, int interest) {
    auto& s = CastFilters();
    s[kNewOnly] = newOnly;
    s[kAuditionedOnly] = auditioned;
    s[kInterestOnly] = interest;
}

void PopUp(int kind) {
    // The kind is stored before the hook runs. CastingScreenClick clears it at the start of a
    // click, so it is nonzero afterwards only if the click set one.
    PopUpKind = static_cast<std::int16_t>(kind);
    Run(Hooks.BuildPopUpPanel);
}

// Item 30: negotiate with the agent of a talent who auditioned (the director and producer
// need no audition), else hold an audition.
void AuditionOrNegotiate() {
    // The return value is not used; the choice rests on the role's entry in CurrentResults, read
    // next.
    FindTalentAuditionResult();
    const bool auditioned = AuditionResults[CurPlayer].CurrentResults[CurRole] > 0;
    if (auditioned || !CastRole()) {
        if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(false);
        OpenAgentNegotiation();
        return;
    }
    // The list is refilled after the audition so that its audition column and the auditioned-only
    // filter take the new result into account.
    RateAuditionFit();
    FillSortedTalentList();
    const PlayerRec& studio = Players[CurPlayer];
    // The help appears when the number of discoveries exactly equals the allowance, and only with
    // the option above 0.
    if (CurGame.OptValue60 > 0 && studio.TalentsDiscovered == studio.DiscoveryAllowance &&
        Hooks.ShowAsstHelp)
        Hooks.ShowAsstHelp(kAllowanceUsedHelp);
    DrawCastingScreen();
}

// Items 32-53; false for the two that open a chooser and leave the screen as it is.
bool ListFilterClick(int item) {
    auto& s = CastFilters();
    const ScreenItem& it = ScreenItems[item];
    switch (item) {
        case 32:
            // Item 32 limits the cast list to auditioned talent and releases it on a second click.
            // Crew roles need no audition, so there it just turns the interest switch off.
            if (!CastRole())
                s[kInterestOnly] = 0;
            else if (s[kAuditionedOnly] == 0)
                ListSwitches(0, 1, 0);
            else
                ListSwitches(0, 0, 0);
            break;
        case 33:
            if (s[kNewOnly] == 0)
                ListSwitches(1, 0, 0);
            else
                ListSwitches(0, 0, 0);
            break;
        case 34:
            ListSwitches(0, 0, 0);
            break;
        case 35: {
            // 1 lists by name, 0 by salary; BuildCandidate and the sort both follow it.
            Int16& displayBy = Players[CurPlayer].ListPositions[3];
            displayBy = displayBy == 0 ? 1 : 0;
            break;
        }
        case 37:
            // The defaults clear elements 13 to 18, so the interest switch has to be set after
            // them.
            ResetCastingDefaults();
            ListSwitches(0, 0, 1);
            break;
        case 38:
            ListSwitches(0, 0, 0);
            if (CastRole()) {
                ResetCastingDefaults();
            } else {
                for (int k = 1; k <= 10; ++k) RoleSetting(k) = 1;
            }
            break;
        case 39: {
            // The row's ActionNo carries the element number of the setting it shows, which lets
            // one case serve cast, director and producer.
            Int16& available = RoleSetting(it.ActionNo);
            available = available == 0 ? 1 : 0;
            break;
        }
        case 40:
        case 41:
            // The chooser's pick refills the list and redraws the screen; until then the list
            // stays out of its way.
            TalList.Visible = false;
            PopUp(item == 40 ? 50 : 51);
            return false;
        case 51:
        case 52: {
            Int16& setting = s[it.ActionNo];
            int next = setting + 1;
            // MaxAmount is exclusive: with a minimum of 0 and a maximum of 2 the setting goes 0, 1
            // and back to 0.
            if (Money(next) >= it.MaxAmount) next = static_cast<int>(it.MinAmount.toDouble());
            setting = next;
            break;
        }
        default:  // 42-50, the star minimums
            // AmtStep, the step picked on the row, becomes the new minimum. Other items that reach
            // this point change nothing.
            if (item >= 42 && item <= 50) RoleSetting(it.ActionNo) = AmtStep;
            break;
    }
    return true;
}

// Shows the role's attached talent with his contract, or the list of candidates.
void SelectRole() {
    ProjectRec& p = CurProject;
    // An id of 0 or less means nobody is attached to the role.
    if (p.RoleTalentId[CurRole] <= 0) {
        InCasting = 0;
        FillSortedTalentList();
    } else {
        // ReadTalentRec loads the talent named by CurTalentId, so the id is set first. The
        // schedule window is computed for cast roles alone.
        CurTalentId = p.RoleTalentId[CurRole];
        ReadTalentRec();
        SetTalentBankIndex();
        if (CastRole()) ComputeScheduleWindow();
        InCasting = -1;
    }
    DrawCastingScreen();
}

void SelectCrewRole(int role, int firstId) {
    CurRole = role;
    // The first id of the kind serves to pick which bank LoadWorkBank loads; SelectRole then
    // replaces it with the attached talent or with the ids it lists.
    CurTalentId = firstId;
    LoadWorkBank();
    SetTalentBankIndex();
    SelectRole();
}

void SelectCastRole(int role) {
    CurRole = role;
    const int gender = CurProject.RoleTalentKind[role];
    // Kinds 1 and 2 use banks 1 and 2, whose ids begin at 1 and 601. The load is skipped when the
    // right bank is already in the working copy.
    if (gender == 1 && WorkBankLoaded != 1) {
        CurTalentId = 1;
        LoadWorkBank();
    } else if (gender == 2 && WorkBankLoaded != 2) {
        CurTalentId = 601;
        LoadWorkBank();
    }
    SetTalentBankIndex();
    SelectRole();
}

}  // namespace

void CastingScreenClick() {
    PopUpKind = 0;
    // Kept in a local so the dispatch stays on the clicked item whatever the actions do to
    // CurItem.
    const int item = CurItem;
    switch (item) {
        case 2:
            ShowTalentBiography();
            break;
        case 7:
            OpenFilmography();
            break;
        case 8:
            // Set before the schedule opens, so that it can open on this role.
            RoleToOpen = static_cast<std::int16_t>(CurRole);
            OpenProductionSchedule();
            return;
        case 10:
            PopUp(88);
            break;
        case 21:
            PopUp(34);
            break;
        case 22:
            PopUp(78);
            break;
        case 23:
            PopUp(79);
            break;
        case 25:
            ShowBungalowDeal();
            break;
        case 26:
            EditTalentNotes();
            break;
        case 28:
            // As the production sheet's Start: a film whose start has passed is not started.
            if (StartHasPassed())
                SayStartHasPassed("start pre-production", "start it");
            else
                AdvanceProjectToPreProduction();
            break;
        case 29:
            PopUp(77);
            break;
        case 30:
            AuditionOrNegotiate();
            return;
        case 36:
            OpenDiscoverScreen();
            return;
        case 58:
            // The pop-ups of items 58 and 60 need an attached talent, so they stay shut while the
            // candidate list is showing.
            if (InCasting == -1) PopUp(56);
            break;
        case 60:
            if (InCasting == -1) PopUp(49);
            break;
        case 62:
            // The role is vacant after the firing, so the screen switches back to the candidate
            // list and the list is refilled before the redraw.
            InCasting = 0;
            FireTalentFromProject();
            FillSortedTalentList();
            Run(Hooks.RefreshProjectList);
            break;
        case 63:
            if (MsgBox(kAutoCastQuestion, MbYesNo + MbQuestion, AppTitle) == AnsYes)
                TalentAutoCast();
            // Returns on either answer: a refusal changes nothing, and automatic casting redraws
            // the screen itself.
            return;
        case 64:
            SelectCrewRole(kDirectorRole, 1801);
            return;
        case 65:
            SelectCrewRole(kProducerRole, 1201);
            return;
        case 76:
            // Steps outside 0 to 5 are ignored and leave the share as it was.
            if (AmtStep >= 0 && AmtStep <= 5) CurProject.StudioShare2 = AmtStep;
            break;
        case 77:
            if (AmtStep >= 0 && AmtStep <= 5) CurProject.StudioShare1 = AmtStep;
            break;
        default:
            if (item >= 66 && item <= 75) {
                SelectCastRole(ScreenItems[item].ActionNo);
                return;
            }
            if (item >= 32 && item <= 53) {
                // False means a chooser is open: refilling or redrawing now would bring the hidden
                // list back into its way.
                if (!ListFilterClick(item)) return;
                FillSortedTalentList();
            }
            break;
    }
    DrawCastingScreen();
}

void InstallCastingClickHooks() {
    Hooks.CastingScreenClick = CastingScreenClick;
    // The handler installed so far is captured before it is replaced, and steps not meant for the
    // casting list are passed on to it. Dropping that call would cut off the other owners' steps.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::SetCastingListAgeRange)
            CastFilters()[a == 1 ? 11 : 12] = b;
        else if (step == OwnerStep::FillSortedTalentList)
            FillSortedTalentList();
        else if (previous)
            previous(step, a, b, amount);
    };
}

}  // namespace velmora
