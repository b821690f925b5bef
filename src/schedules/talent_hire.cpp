// Hiring a talent onto a role.
#include "schedules/talent_hire.h"

#include <algorithm>
#include <array>

#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "events/news_project_writers.h"
#include "negotiation/agent_demands.h"
#include "negotiation/contract_record.h"
#include "negotiation/perk_costs.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "projects/project_schedule.h"
#include "schedules/work_schedule.h"
#include "setup/dice.h"

namespace velmora {

std::int16_t BuzzRaised = 0;

namespace {

constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;

bool IsHumanStudio() {
    return CurGame.HumanFlags[CurPlayer] == Flag::True;
}

// Whether the project's slot has audition entries: a studio's scratch project (301-310) has
// none.
bool SlotHasAuditions() {
    return CurSlot >= 1 && CurSlot <= kProjectSlots;
}

// The audition entry (1-15) of the hire: the talent's own entry for the role and slot, or
// the discovery's entry, which then receives the talent's id; 0 when he holds none (entry 1
// is another talent's) or the slot has no entries.
int FindAuditionEntry(int role) {
    AuditionResultsRec& results = AuditionResults[CurPlayer];
    int entry = 0;
    if (!SlotHasAuditions()) return 0;
    if (role <= kCastRoles) {
        for (int e = 1; e <= kAuditionEntries; ++e) {
            if (results.TalentIds[AuditionResultsRec::Cell(e, role, CurSlot)] ==
                CurTalent.GameDbIndex) {
                entry = e;
                break;
            }
        }
    }
    if (ScratchCyE == Money(kHireFromDiscovery)) {
        entry = static_cast<int>(
            std::clamp<long long>(RoundHalfEven(ScratchCyA.toDouble()), 1, kAuditionEntries));
        results.TalentIds[AuditionResultsRec::Cell(entry, role, CurSlot)] = CurTalent.GameDbIndex;
    }
    return entry;
}

// The terms of the hire when the caller's column does not stand: a sequel's role keeps its
// talent's terms; a computer studio takes the agent's opening demands at the talent's own
// salary, points and per diem. The demands come without the agent's first round, which on
// the project screen could accept and so hire again from inside this hire.
void SetHireTerms(int role, int& column) {
    ContractRec& n = NegotiationRec;
    if (CurProject.sqIsSequel == Flag::True && CurProject.RoleTalentId[role] > 0) {
        auto keepRoleTerms = [&] {
            n.Salary[kAgentColumn] = CurProject.RoleSalary[role];
            n.Points[kAgentColumn] = CurProject.RolePoints[role];
            n.PayOrPlay[kAgentColumn] = CurProject.RolePayOrPlay[role];
            n.WillDirect[kAgentColumn] = CurProject.RoleWillDirect[role];
            n.WillProduce[kAgentColumn] = CurProject.RoleWillProduce[role];
        };
        ResetContractRec();
        column = kAgentColumn;
        keepRoleTerms();
        InitAgentDemandsWithoutRound();
        if (CurProject.RoleSalary[role] > Money()) keepRoleTerms();
        AgentCalculatePerkCost();
    } else if (!IsHumanStudio() && ScratchCyE != Money(kHireRivalTermsReady)) {
        ResetContractRec();
        column = kAgentColumn;
        InitAgentDemandsWithoutRound();
        n.Salary[kAgentColumn] = n.Salary[kOfferColumn];
        n.Points[kAgentColumn] = n.Points[kOfferColumn];
        n.PerDiem[kAgentColumn] = n.PerDiem[kOfferColumn];
        if (CurProject.ProductionDeal == Flag::False) {
            n.WillDirect[kAgentColumn] = false;
            n.WillProduce[kAgentColumn] = false;
        }
    }
}

// The schedule months role `role` of p books from schedule month s (the pre-production start,
// below 1 when it has passed), not yet clipped to the 30 months that exist, with their jobs
// and their number; a length of 0 books nothing. A booking names the film by its slot 1-30: a
// project that holds none (a studio's scratch project, 301-310) has no months to book.
struct MonthRun {
    int from = 0;
    int to = 0;
    int jobs = 0;
    int length = 0;
};
MonthRun BookedRun(const ProjectRec& p, int role, bool willDirect, bool willProduce, int s) {
    const RoleMonths months = RoleMonthsOf(p, role, willDirect, willProduce);
    const int slot = p.ProjectIdx;
    if (months.length <= 0 || slot < 1 || slot > kProjectSlots) return {};
    const int first = s + months.offset;
    return {first, first + months.length - 1, months.jobs, months.length};
}

// Books the months the role needs on the talent's schedule from schedule month s, clipped to
// the 30 months that exist: months already past are never booked.
void BookRoleMonths(int role, int column, int s) {
    const ContractRec& n = NegotiationRec;
    const MonthRun run = BookedRun(CurProject, role, n.WillDirect[column] == Flag::True,
                                   n.WillProduce[column] == Flag::True, s);
    if (run.length <= 0) return;
    int jobs = run.jobs;
    if (n.WillWrite[column] == Flag::True && CurScreen == kDealCheckScreen) jobs += JobWrite;
    const WorkBooking booking{ToByte(jobs), ToByte(CurPlayer), ToByte(CurProject.ProjectIdx),
                              static_cast<std::uint8_t>(std::min(run.length, 255))};
    SetWorkBooking(run.from, run.to, booking);
}

// Reads the film in slot `slot` of `studio` into `film` without touching CurProject; false
// when there is no such film to read.
bool ReadFilm(int studio, int slot, ProjectRec& film) {
    if (!CurGame.ProjectFileOpen.isSet() || studio < 1 || studio > 10 || slot < 1 ||
        slot > kProjectSlots)
        return false;
    GetRecord(CurGame.ProjectFileNo, studio * kProjectSlots + slot - kProjectSlots, film);
    return true;
}

// Whether the film in `slot` of CurPlayer is shot together with p: one set of sequels, whose
// talent work on the films of the set in the same months.
bool ShotTogether(const ProjectRec& p, int slot) {
    if (p.SequelScheduleByte == 0) return false;
    ProjectRec other;
    return ReadFilm(CurPlayer, slot, other) && other.SequelScheduleByte > 0 &&
           other.SequelScheduleAmount == p.SequelScheduleAmount;
}

// The text with each of its marks %1, %2 and %3 replaced by the first, second and third
// value, in one pass: a value (a typed name or title) is never read for marks itself.
std::string FillMarks(const std::string& text, const std::array<std::string, 3>& values) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '3') {
            filled += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// Enters CurTalent in the role slot.
void FillRoleSlot(int role) {
    CurProject.TalentHiredFlag = true;
    CurProject.RoleTalentId[role] = CurTalent.GameDbIndex;
    CurProject.RoleHiredId[role] = CurTalent.GameDbIndex;
    CurProject.RoleTalentCode[role] = CurTalent.UniqueIdx;
    CurProject.RoleTalentName[role] = GetTalentFullName();
    CurProject.RoleHireByte2[role] = CurTalent.TalentRating;
}

// The audition result of the hire becomes the role's, and the entry is marked as hired.
void TakeAuditionRating(int role, int entry) {
    AuditionResultsRec& results = AuditionResults[CurPlayer];
    const int cell = AuditionResultsRec::Cell(entry, role, CurSlot);
    CurProject.RoleHireByte[role] = results.Ratings[cell];
    results.Marks[cell] = 1;
}

// A talent among the first ranks may raise the project's buzz; the buzz holds at 255.
void RollForBuzz() {
    BuzzRaised = 0;
    const int rank = TalentMarks.Rank[CurTalentId];
    int rise = 0;
    if (rank < 7) {
        const int roll = Roll1To100();
        if (roll >= 85)
            rise = 2;
        else if (roll >= 25 && roll <= 34)
            rise = 1;
    } else if (rank <= 14) {
        const int roll = Roll1To100();
        if (roll >= 25 && roll <= 30) rise = 1;
    }
    const int before = CurProject.BuzzFactor;
    const int after = std::min(before + rise, 255);
    if (after > before) {
        CurProject.BuzzFactor = after;
        BuzzRaised = static_cast<std::int16_t>(after);
    }
}

// The talent also takes the director's or producer's role at his salary for that job, with
// no further months: the booking already covers the whole window.
void AlsoHireAs(int role, Money salary, int& column) {
    CurRole = role;
    ResetContractRec();
    ClearRoleSlotTerms();
    FillRoleSlot(role);
    StoreSlotRatingSnapshot(role);
    ContractRec& n = NegotiationRec;
    n.TotalPerksCost[kAgentColumn] = Money();
    n.Salary[kAgentColumn] = salary;
    n.TotalContractCost[kAgentColumn] = salary;
    column = kAgentColumn;
    CopyNegotiatedTerms(column);
}

// What a person is told of a hire refused because the talent is not in play.
std::string NotForHireText() {
    return GetTalentFullName() + " is not available for hire.";
}

}  // namespace

RoleMonths RoleMonthsOf(const ProjectRec& p, int role, bool willDirect, bool willProduce) {
    // The film's phase months, as its production tab shows them and its phases run.
    const PhaseCalendar phases = PhaseCalendarOf(p);
    const int pre = phases.Offset(2);
    const int prod = phases.Months(2);
    const int whole = phases.Whole();
    RoleMonths m;
    if (role >= 1 && role <= kCastRoles) {
        if (p.RoleDesc5[role] >= 10) {  // a voice part
            m = {JobVoice, 0, 1};
        } else if (p.RoleKind[role] == 7) {  // a cameo
            m = {JobCameo, pre + prod - 1, 1};
        } else if (p.RoleKind[role] <= 6) {
            m = {JobAct, pre, prod};
        }
        if (willDirect) m = {m.jobs + JobDirect, 0, whole};
        if (willProduce) m = {m.jobs + JobProduce, 0, whole};
    } else if (role == kDirectorRole) {
        m = {JobDirect + (willProduce ? JobProduce : 0), 0, whole};
    } else if (role == kProducerRole) {
        m = {JobProduce + (willDirect ? JobDirect : 0), 0, whole};
    }
    return m;
}

int PreProductionStartMonth(const ProjectRec& p) {
    int month = CurGame.GameMonth[1];
    int year = CurGame.GameYear;
    if (month == 13) {  // the month step raises the month before it wraps it
        month = 1;
        ++year;
    }
    if (p.PhaseStartMonth[1] == 0) return 2;  // not scheduled yet: from next month
    return (p.PhaseStartYear[1] - year) * 12 + p.PhaseStartMonth[1] - month + 1;
}

BookingClash FindBookingClash(const ProjectRec& p, int role, bool willDirect, bool willProduce) {
    return FindBookingClashFrom(p, role, willDirect, willProduce, PreProductionStartMonth(p));
}

BookingClash FindBookingClashFrom(const ProjectRec& p, int role, bool willDirect, bool willProduce,
                                  int start) {
    const MonthRun run = BookedRun(p, role, willDirect, willProduce, start);
    int from = run.from;
    int to = run.to;
    if (run.length <= 0 || !ClipToSchedule(from, to)) return {};
    for (int m = from; m <= to; ++m) {
        const WorkBooking b = GetWorkBooking(m);
        if (b.Studio == 0) continue;
        if (b.Studio == CurPlayer && (b.Project == p.ProjectIdx || ShotTogether(p, b.Project)))
            continue;
        return {m, b.Studio, b.Project};
    }
    return {};
}

std::string BookingClashText(const BookingClash& clash) {
    std::string film;
    ProjectRec holder;
    if (ReadFilm(clash.studio, clash.slot, holder)) film = "\"" + holder.Title.trimmed() + "\"";
    if (clash.studio >= 1 && clash.studio <= 10)
        film += (film.empty() ? "" : " ") + std::string("(") +
                Players[clash.studio].StudioName.trimmed() + ")";
    // Schedule month 1 is the game's month (a month of 13 is the next January).
    int month = CurGame.GameMonth[1] + clash.month - 1;
    int year = CurGame.GameYear;
    while (month > 12) {
        month -= 12;
        ++year;
    }
    std::string monthName;
    MonthText(month, monthName);
    return FillMarks(GetDictText(2130),
                     {GetTalentFullName(), film, monthName + " " + std::to_string(year)});
}

bool TalentHired(int& column) try {
    ErrorGuard guard("Talent Hired");
    const int r = CurRole;
    ErrPlayer = CurPlayer;
    ErrValue2 = CurSlot;
    ErrValue3 = r;
    auto step = [&](int n) {
        ErrCallLine = n;
        ErrValue1 = column;
    };

    // Only a talent in play is put on a film: a reserve not yet in play, a retired or a dead
    // talent is refused before anything changes, whatever road brought him here.
    step(0);
    if (!TalentInPlay(CurTalentId, CurTalent)) {
        if (IsHumanStudio()) MsgBox(NotForHireText(), MbExclamation);
        return false;
    }

    step(2);
    SetHireTerms(r, column);

    step(4);
    const int s = PreProductionStartMonth(CurProject);
    EnsureWorkBankLoaded();
    SetTalentBankIndex();

    // A month another film holds is never written over: the hire is refused before it
    // changes anything.
    step(3);
    const ContractRec& n = NegotiationRec;
    const BookingClash clash = FindBookingClash(CurProject, r, n.WillDirect[column] == Flag::True,
                                                n.WillProduce[column] == Flag::True);
    if (clash.month != 0) {
        if (IsHumanStudio()) MsgBox(BookingClashText(clash), MbExclamation);
        return false;
    }

    step(1);
    const int entry = FindAuditionEntry(r);

    step(5);
    BookRoleMonths(r, column, s);
    step(6);
    TalentStatus.TalentWorking[CurTalentId] = true;
    TalentFlags2[CurTalentId] = true;
    StoreWorkBank();
    // A person's studio takes over here while its production deals are processed.
    if (IsHumanStudio() && CurScreen == kDealCheckScreen) return true;

    step(8);
    FillRoleSlot(r);
    step(9);
    if (r <= kCastRoles) {
        if (ScratchCyE == Money(kHireFromDiscovery) && entry > 0)
            AuditionResults[CurPlayer].Ratings[AuditionResultsRec::Cell(entry, r, CurSlot)] =
                UserChoice;
        if (entry > 0)
            TakeAuditionRating(r, entry);
        else
            CurProject.RoleHireByte[r] = 0;  // no audition of his own to take
    }
    step(10);
    RollForBuzz();
    step(11);
    StoreSlotRatingSnapshot(r);
    AgentCalculatePerkCost();
    if (CurScreen != kAgentPackageScreen) CopyNegotiatedTerms(column);

    step(12);
    if (CurScreen == kDealCheckScreen && CurProject.sqIsSequel != Flag::True && r <= kCastRoles &&
        SlotHasAuditions()) {
        for (int e = 1; e <= kAuditionEntries; ++e) {
            if (AuditionResults[CurPlayer].TalentIds[AuditionResultsRec::Cell(e, r, CurSlot)] ==
                CurTalentId) {
                TakeAuditionRating(r, e);
                break;
            }
        }
    }
    step(13);
    if (CurProject.RoleWillProduce[r] == Flag::True)
        AlsoHireAs(kProducerRole, CurTalent.SalaryAsProducer, column);
    step(14);
    CurRole = r;
    if (CurProject.RoleWillDirect[r] == Flag::True)
        AlsoHireAs(kDirectorRole, CurTalent.SalaryAsDirector, column);
    step(15);
    if (NegotiationRec.FinalCut[column] == Flag::True) {
        CurProject.AttachedFlag = CurTalent.GameDbIndex;
        CurProject.AttachedName = GetTalentFullName();
    }
    step(16);
    CurRole = r;
    if (CurProject.PitchDeal == Flag::False) WriteNewsTalentDeal();
    step(17);
    CurTalent.JobStudio = CurPlayer;
    CurTalent.JobSlot = CurSlot;
    CurTalent.HireMark = true;
    WriteTalentRec();
    return true;
} catch (...) {
    GuardedProcedureFailed();
}

void CopyNegotiatedTerms(int column) {
    const ContractRec& n = NegotiationRec;
    const int k = column;
    const int r = CurRole;
    ProjectRec& p = CurProject;
    for (int i = 1; i <= kPerkKinds; ++i) p.RoleMoneyItems[i][r] = n.PerkCost(i, k);
    p.RoleContractCost[r] = n.TotalContractCost[k];
    p.RolePerksCost[r] = n.TotalPerksCost[k];
    p.RoleSalary[r] = n.Salary[k];
    p.RolePerDiem[r] = n.PerDiem[k];
    p.RolePayOrPlay[r] = n.PayOrPlay[k];
    p.RolePoints[r] = n.Points[k];
    p.RoleNudeScenes[r] = n.NudeScenes[k];
    p.RoleStunts[r] = n.Stunts[k];
    p.RoleTrailer[r] = n.Trailer[k];
    p.RoleDecoratingBudget[r] = n.DecoratingBudget[k];
    p.RoleHairStylist[r] = n.HairStylist[k];
    p.RoleMakeUp[r] = n.MakeUp[k];
    p.RoleWardrobeBudget[r] = Money(n.WardrobeBudget[k].value);  // the level, as money
    p.RoleFood[r] = n.Food[k];
    p.RolePerk9[r] = n.SparePerk1[k];
    p.RoleFitness[r] = n.Fitness[k];
    p.RolePerk11[r] = n.SparePerk2[k];
    p.RolePerk12[r] = n.SparePerk3[k];
    p.RoleTransportation[r] = n.Transportation[k];
    p.RoleFinalCut[r] = n.FinalCut[k];
    p.RoleCastingApproval[r] = n.CastingApproval[k];
    p.RoleDirectorApproval[r] = n.DirectorApproval[k];
    p.RoleWillProduce[r] = n.WillProduce[k];
    p.RoleWillDirect[r] = n.WillDirect[k];
    p.RoleNameAboveTitle[r] = n.NameAboveTitle[k];
    p.RoleSequelContract[r] = n.SequelContract[k];
    p.RoleSequelAmount1[r] = n.SequelMinimum[k];
    p.RoleSequelAmount2[r] = n.SequelSalary[k];
    p.RoleSequelByte[r] = n.SequelPoints[k];
    p.RoleDiscovered[r] = n.SequelContract[k];  // needed for a sequel
    p.RoleStarFlag[r] = CurTalent.MovieStar;
    p.LastHireValueA = CurTalent.DirectorSecretRating;
    p.LastHireValueB = CurTalent.DirectorSecretRating;
}

void StoreSlotRatingSnapshot(int role) {
    const TalentRec& t = CurTalent;
    std::array<std::uint8_t, 9> ratings{};
    if (role >= 1 && role <= kCastRoles) {
        ratings = {t.ActionRating,    t.ComedyRating,    t.DramaRating,
                   t.HumilityRating,  t.SexAppealRating, t.ScreenPresenceRating,
                   t.WorkEthicRating, t.ComposureRating, t.TakesDirectionRating};
        CurProject.RoleStarFlag[role] = t.MovieStar;
    } else if (role == kDirectorRole || role == kProducerRole) {
        // The slot keeps visionary before authority; the talent record keeps them the other
        // way round.
        const Array1<Byte, 9>& a = role == kDirectorRole ? t.DirectorAttrs : t.ProducerAttrs;
        ratings = {a[1], a[2], a[3], a[5], a[4], a[6], a[7], a[8], a[9]};
    } else {
        return;
    }
    for (int j = 1; j <= 9; ++j) CurProject.RoleTalentSnapshot[j][role] = ratings[j - 1];
}

void ClearRoleSlotTerms() {
    const int r = CurRole;
    ProjectRec& p = CurProject;
    p.RolePerDiem[r] = Money();
    p.RoleDecoratingBudget[r] = Money();
    p.RoleWardrobeBudget[r] = Money();
    p.RolePayOrPlay[r] = true;
    for (auto* bytes : {&p.RolePoints, &p.RoleNudeScenes, &p.RoleStunts, &p.RoleTrailer,
                        &p.RoleHairStylist, &p.RoleMakeUp, &p.RoleFood, &p.RolePerk9,
                        &p.RoleFitness, &p.RolePerk11, &p.RolePerk12, &p.RoleTransportation})
        (*bytes)[r] = 0;
    for (auto* flags :
         {&p.RoleFinalCut, &p.RoleCastingApproval, &p.RoleDirectorApproval, &p.RoleWillProduce,
          &p.RoleWillDirect, &p.RoleNameAboveTitle, &p.RoleDvdParticipation})
        (*flags)[r] = false;
}

void RemoveTalentBookings(int slot, int studio) {
    for (int m = 1; m <= kWorkMonths; ++m) {
        const WorkBooking b = GetWorkBooking(m);
        if (b.Project == slot && b.Studio == studio) SetWorkBooking(m, m, WorkBooking{});
    }
    StoreWorkBank();
}

void ResetTalentHireState() {
    BuzzRaised = 0;
}

}  // namespace velmora
