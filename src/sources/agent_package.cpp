// The agent package offer.
#include "sources/agent_package.h"

#include <array>
#include <string>
#include <vector>

#include "agenda/agenda.h"
#include "base/money.h"
#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "negotiation/agent_demands.h"
#include "negotiation/contract_record.h"
#include "negotiation/perk_costs.h"
#include "platform/message_box.h"
#include "projects/project_budget.h"
#include "projects/project_costs.h"
#include "projects/project_defaults.h"
#include "projects/project_schedule.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "setup/dice.h"
#include "setup/random_whole.h"
#include "sources/offer_meetings.h"
#include "sources/source_copy.h"
#include "sources/source_purchase.h"
#include "sources/source_randomizer.h"
#include "sources/source_rating.h"
#include "sources/source_sheet.h"
#include "sources/tweak_screenplay.h"
#include "ui/player_wait.h"

namespace velmora {

namespace {

constexpr int kAnnounceHelp = 520;
constexpr int kPackageAgenda = 39;
constexpr int kDraws = 100;
constexpr int kNoRank = 600;
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;

bool PackageRoll(int r) {
    return (r >= 40 && r <= 69) || (r >= 140 && r <= 178);
}

// The performer rating (1 Action, 2 Comedy, 3 Drama) a role genre code calls for; 0 none.
int RatingForRoleGenre(int code) {
    switch (code) {
        case 1:
        case 4:
        case 5:
            return 1;
        case 2:
        case 6:
        case 7:
            return 2;
        case 3:
        case 8:
        case 9:
            return 3;
        default:
            return 0;
    }
}

// The roles (from 1) a performer of this rank may be considered for.
int RolesForRank(int rank) {
    if (rank >= 1 && rank <= 15) return 2;
    if (rank >= 16 && rank <= 35) return 3;
    if (rank >= 36 && rank <= 50) return 4;
    return 5;
}

// The agent's index after a range check: a number outside 1-100 is a run-time error, which
// ends the offer without a package.
int CheckedAgent(int a) {
    if (a < 1 || a > kAgentCount) RaiseError(ErrSubscriptOutOfRange);
    return a;
}

// What one offer works with; discarded at its end.
struct PackageWork {
    int drawn = 0;     // the master record drawn, 0 none
    int slot = 0;      // the reserved slot
    int agent = 0;     // the chosen agent
    int rating = 0;    // the package's screenplay rating
    std::array<int, kRoles + 1> talent{};  // per role
};

}  // namespace

// The cast matching of performers 1-1,200 over roles 1-5 of CurProject into the agent table.
void MatchPackageCast(PackageAgentTable& agents) {
    const ProjectRec& p = CurProject;
    int below = 5, above = 5;
    for (int r = 1; r <= kPackageCastRoles; ++r)
        if (p.RoleAge[r] < 25) below = 1, above = 3;
    for (PackageAgentRow& row : agents) {
        row.bestRank.fill(kNoRank);
        row.bestId.fill(0);
        row.count.fill(0);
    }
    // A retired talent stays in the tables of talent in play: his record says he is gone.
    const std::vector<bool> gone = TalentRecordsSayGone(1, kPerformerIdCount);
    for (int t = 1; t <= kPerformerIdCount; ++t) {
        ErrLoop1 = t;
        if (TalentStatus.TalentActive[t] != Flag::True ||
            TalentStatus.TalentInPool[t] != Flag::True)
            continue;
        if (gone[static_cast<std::size_t>(t - 1)]) continue;
        const int rank = TalentMarks.Rank[t];
        const int gender = t <= 600 ? 1 : 2;
        const int age = TalentMarks.Mark[t];
        const int last = RolesForRank(rank);
        for (int r = 1; r <= last; ++r) {
            if (p.RoleActive[r] != Flag::True || p.RoleTalentKind[r] != gender) continue;
            const int roleAge = p.RoleAge[r];
            if (age < roleAge - below || age > roleAge + above) continue;
            const int need = RatingForRoleGenre(p.RoleDesc5[r]);
            if (need == 0 || TalentStatus2.TalentRatings(need, t) <= 40) continue;
            // A performer without an agent of the table (a saved game's agent 0) has nobody
            // to package him.
            const int agent = TalentMarks.FirstAgentIdx[t];
            if (agent < 1 || agent > kAgentCount) break;
            PackageAgentRow& row = agents[agent];
            ++row.count[r];
            if (rank < row.bestRank[r]) {
                row.bestRank[r] = rank;
                row.bestId[r] = t;
            }
            break;
        }
    }
}

// The agent with the highest total who has a performer for role 1 (ties to the lower number);
// 0 when he lacks one of roles 1-3 or nobody fits.
int ChoosePackageAgent(const PackageAgentTable& agents) {
    int best = 0, bestTotal = 0;
    for (int a = 1; a <= kAgentCount; ++a) {
        const PackageAgentRow& row = agents[a];
        if (row.count[1] == 0) continue;
        int total = 0;
        for (int r = 1; r <= kPackageCastRoles; ++r) total += row.count[r];
        if (total > bestTotal) {
            bestTotal = total;
            best = a;
        }
    }
    if (best == 0) return 0;
    for (int r = 1; r <= 3; ++r)
        if (agents[best].count[r] == 0) return 0;
    return best;
}

namespace {

// The rating byte (1-3) of the screenplay's genre class, and whether it is the effects class.
int GenreClassRating(int genre, bool& effects) {
    effects = IsEffectsGenre(genre);
    if (effects) return 1;
    switch (genre) {
        case 5: case 7: case 54: case 58: case 80: case 81:
            return 2;
        case 16: case 23: case 28: case 36: case 40: case 48: case 51: case 52: case 53:
        case 74: case 76: case 78:
            return 1;
        default:
            return 3;
    }
}

}  // namespace

// The agent's best qualifying client among ids first..first+599; 0 when none qualifies.
int ChoosePackageCrew(int first, int agent, int threshold, int genre) {
    bool effects = false;
    const int need = GenreClassRating(genre, effects);
    int best = 0, bestRank = kNoRank;
    const std::vector<bool> gone = TalentRecordsSayGone(first, first + 599);
    for (int id = first; id < first + 600; ++id) {
        ErrLoop2 = id;
        if (TalentMarks.FirstAgentIdx[id] != agent) continue;
        // A reserve not yet in play (rank 0, above everyone's) and the dead are nobody's crew.
        if (TalentStatus.TalentActive[id] != Flag::True) continue;
        if (gone[static_cast<std::size_t>(id - first)]) continue;
        const auto rating = [id](int k) { return int(TalentStatus2.TalentRatings(k, id)); };
        if (rating(need) <= threshold) continue;
        if (effects && rating(9) < threshold) continue;
        bool steady = true;
        for (int k = 4; k <= 8; ++k)
            if (rating(k) < 40) steady = false;
        if (!steady) continue;
        const int rank = TalentMarks.Rank[id];
        if (rank < bestRank) {
            bestRank = rank;
            best = id;
        }
    }
    return best;
}

namespace {

void ResetOfferRegisters() {
    UserChoice = 0;
    WorkText.clear();
    ScratchCyC = Money();
}

// The exit without a package: the buffer cleared and, when it held a slot, written there.
void NoPackage() {
    CurSlot = CurProject.ProjectIdx;
    CurProject.ProjectIdx = 0;
    ClearProjectRecord();
    int slot = CurSlot;
    if (slot > 0) WriteProjectRec(slot);
    ResetOfferRegisters();
    CurScreen = -1;
    ClearErrorContext();
}

// Builds the package; false when there is none to offer.
bool BuildPackage(PackageWork& w) {
    ProjectRec& p = CurProject;
    ErrCallLine = 2;
    CurScreen = kPackageScreen;
    ClearProjectRecord();
    InitNewProjectRecord();
    ReadScratchProject();

    ErrCallLine = 3;
    for (int n = 1; n <= kDraws; ++n) {
        ErrLoop1 = n;
        const int r = RandomWholeBelow(2000) + 1000;
        if (AgentSystem.Type1Available[r] != Flag::True) continue;
        AgentSystem.Type1Available[r] = false;
        w.drawn = r;
        ReadSourceDBRec(1, r);
        if (CurSource.StoryType <= 1) break;
        AgentSystem.Type1Available[r] = true;
    }
    if (w.drawn == 0) return false;
    RandomizeSourceRecord();
    RateSource();
    SetSourcePrice();

    ErrCallLine = 4;
    w.slot = FirstFreeProjectSlot();
    ScratchCyB = Money(w.slot);

    ErrCallLine = 5;
    CopySourceToProject();
    ErrCallLine = 6;
    PackageAgentTable agents{};
    MatchPackageCast(agents);
    ErrCallLine = 7;
    w.agent = ChoosePackageAgent(agents);
    if (w.agent == 0) return false;
    ErrCallLine = 8;
    for (int r = 1; r <= kPackageCastRoles; ++r) w.talent[r] = agents[w.agent].bestId[r];
    w.talent[kDirectorRole] = ChoosePackageCrew(1801, w.agent, 50, CurSource.Genre);
    w.talent[kProducerRole] = ChoosePackageCrew(1201, w.agent, 60, CurSource.Genre);

    ErrCallLine = 9;
    p.ProjectIdx = ToInt16(w.slot);
    p.WriterValue = 0;
    p.ScriptDone = true;
    p.Status = 103;
    p.ProductionDeal = false;
    p.PackageDeal = true;
    p.PackageOfferValue = ToInt16(w.agent);
    p.Greenlight = true;
    TweakScreenplay();

    ErrCallLine = 10;
    p.EditRunningTime[0] = ToInt16(DrawOfferRunningTime());
    ErrCallLine = 11;
    ScratchCyE = Money(1);
    RateSource();
    w.rating = p.ScriptRatingCalc;
    ScratchCyE = Money();
    if (p.WritingCredit.trimmed().empty()) {
        int n = RandomWholeBelow(300) + 1;
        if (n < 1 || n > 300) n = 99;
        p.WritingCredit = WriterNames.Names[n];
    }
    p.OnLocation = true;
    RecalcProjectBudget();
    ScheduleProjectPhases();

    ErrCallLine = 12;
    for (int k = 1; k <= kRoles; ++k) {
        if (w.talent[k] == 0) continue;
        CurTalentId = w.talent[k];
        ReadTalentRec();
        CurRole = k;
        ResetContractRec();
        InitAgentDemands();
        AgentCalculatePerkCost();
        NegotiationRec.CastingApproval[kAgentColumn] = false;
        NegotiationRec.DirectorApproval[kAgentColumn] = false;
        CopyNegotiatedTerms(kAgentColumn);
        p.RoleTalentId[k] = ToInt16(w.talent[k]);
        p.RoleHiredId[k] = ToInt16(w.talent[k]);
        p.RoleTalentName[k] = GetTalentFullName();
        RecalcProjectReleaseCosts();
    }
    return true;
}

void Refused(PackageWork& w) {
    CurScreen = -1;
    AgentSystem.Type1Available[w.drawn] = true;
    if (w.slot > 0) {
        Players[CurPlayer].SlotFlags[w.slot] = true;
        CurProject.ProjectIdx = 0;
        int slot = w.slot;
        WriteProjectRec(slot);
    }
    HideMeetingPanels();
}

// The first of the package's talent whom another film holds in a month his role on the
// package's film would book (CurTalent then names him); month 0 when all keep their months.
BookingClash PackageClash() {
    const ProjectRec& p = CurProject;
    for (int k = 1; k <= kRoles; ++k) {
        if (p.RoleTalentId[k] <= 0) continue;
        CurTalentId = p.RoleTalentId[k];
        ReadTalentRec();
        EnsureWorkBankLoaded();
        SetTalentBankIndex();
        const BookingClash clash = FindBookingClash(p, k, p.RoleWillDirect[k] == Flag::True,
                                                    p.RoleWillProduce[k] == Flag::True);
        if (clash.month != 0) return clash;
    }
    return {};
}

void Bought(PackageWork& w) {
    ProjectRec& p = CurProject;
    // A package whose talent another film holds in a month the film needs cannot be hired
    // whole: the purchase is refused before anything is paid, naming the film and the month.
    const BookingClash clash = PackageClash();
    if (clash.month != 0) {
        MsgBox(BookingClashText(clash), MbExclamation);
        Refused(w);
        return;
    }
    Players[CurPlayer].SlotFlags[w.slot] = false;
    CurTalentId = p.RoleTalentId[1];
    ReadTalentRec();
    WorkText = GetTalentFullName();
    ModeCode = 1;
    ScratchCyC = Money(kSlotHandOverMark);
    StartProjectFromSource();
    p.ScriptRating = w.rating;
    p.ScriptRatingCalc = w.rating;
    ScratchCyC = Money();
    ScratchCyB = Money();
    for (int k = 1; k <= kRoles; ++k) {
        CurRole = k;
        if (p.RoleTalentId[k] <= 0) continue;
        CurTalentId = p.RoleTalentId[k];
        ReadTalentRec();
        int column = kAgentColumn;
        TalentHired(column);
    }
    int slot = w.slot;
    WriteProjectRec(slot);
    WorkText.clear();
    SetAgendaItem(kPackageAgenda);
    CurScreen = -1;
    MenuItems(3).Enabled = -1;
    HideMeetingPanels();
    BlitMenuBar();
}

}  // namespace

void OfferAgentPackage() {
    if (CurGame.AgentPackagesOn == Flag::False) return;
    if (CurGame.HumanFlags[CurPlayer] != Flag::True) return;
    if (Players[CurPlayer].SlotsInUse > 20) return;
    ClearErrorContext();
    if (!PackageRoll(Roll1To200())) return;

    PackageWork w;
    try {
        ErrorGuard guard("Agent Package");
        if (!BuildPackage(w)) {
            NoPackage();
            return;
        }
        ErrCallLine = 13;
        const int agent = CheckedAgent(w.agent);
        WorkText = AgentNames[agent].trimmed();
        Hooks.ShowAsstHelp(kAnnounceHelp);
        if (UserChoice == 1) {
            NoPackage();
            return;
        }
        EventFlag = 0;
        ScratchCyC = Money(agent);
        ShowPackageMeetingPopup();
        SubMenuText(8).Visible = true;
        WaitForPlayer({"package meeting", [] { return UserChoice == kAnswerGiven; },
                       [] { return CurScreen == kPackageScreen; }, PackageMeetingWayOn});
        ScratchCyB = Money(w.slot);
        if (EventFlag == -1)
            Bought(w);
        else
            Refused(w);
        ResetOfferRegisters();
    } catch (const RuntimeError&) {
        NoPackage();
    }
}

}  // namespace velmora
