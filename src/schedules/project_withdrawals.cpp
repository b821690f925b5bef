// Schedule-conflict withdrawals, the release of a project's talent and the walk-off.
#include "schedules/project_withdrawals.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "agenda/agenda.h"
#include "core/code_texts.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "platform/files.h"
#include "projects/film_end.h"
#include "projects/project_costs.h"
#include "projects/project_defaults.h"
#include "projects/project_status.h"
#include "release/release_bookings.h"
#include "schedules/schedule_window.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "turn/breach_of_contract.h"
#include "turn/turn_helpers.h"

namespace velmora {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;
constexpr int kVoiceGenre = 10;         // role genres from here on are voice parts
constexpr int kNotInterested = 128;     // audition mark
constexpr int kWithdrawNewsType = 75;
constexpr int kSchedulePage = 117;

bool IsSet(const Flag& f) {
    return f == Flag::True;
}

bool TalentIdInRange(int id) {
    return id >= 1 && id <= kTalentIdCount;
}

// The list line of role r: a line break, "(D) " or "(P) ", the talent's name.
std::string ListLine(int r) {
    std::string line = kCrLf;
    if (r == kDirectorRole) line += "(D) ";
    if (r == kProducerRole) line += "(P) ";
    return line + CurProject.RoleTalentName[r].trimmed();
}

void WriteWithdrawalNews() {
    ClearNewsRec();
    CurNews.Headline = CurProject.Title.trimmed();
    CurNews.Line2 = FilmGenreText();
    CurNews.Line3 = GetTalentFullName();
    CurNews.Line4 = "Withdraws Due To Schedule Conflict";
    CurNews.Line6 = "";
    CurNews.NewsType = kWithdrawNewsType;
    CurNews.SubType = 0;
    WriteNewsRec();
}

// The withdrawal of the talent of role r (current) from the project.
void Withdraw(int r, int slot) {
    ProjectRec& p = CurProject;
    PayOutRoleSalary(r);
    if (slot >= 1 && slot <= kProjectSlots) {
        AuditionResultsRec& results = AuditionResults[CurPlayer];
        for (int e = 1; e <= kAuditionEntries; ++e) {
            const int cell = AuditionResultsRec::Cell(e, r, slot);
            results.TalentIds[cell] = static_cast<std::int16_t>(CurTalentId);
            results.Marks[cell] = kNotInterested;
        }
    }
    WriteWithdrawalNews();
    p.RoleTalentId[r] = 0;
    p.RoleHiredId[r] = 0;
    p.RoleSalary[r] = Money();
    p.RolePayOrPlay[r] = false;
    CurRole = r;
    ClearRoleSlotTerms();
    p.Status = 1;
    ComputeProjectStatus();
    WriteTalentRec();
}

void MakeTalentCurrent(int r) {
    CurTalentId = CurProject.RoleTalentId[r];
    ReadTalentRec();
}

// Makes the talent of role r current with his schedule and tells whether he cannot keep the
// months the role needs (in move mode his bookings on the project move first).
bool CannotKeepMonths(int r) {
    MakeTalentCurrent(r);
    EnsureWorkBankLoaded();
    SetTalentBankIndex();
    std::int16_t conflict = 0;
    CheckRoleScheduleConflict(r, conflict);
    return conflict == -1;
}

void ReleaseTalentOf(int r, int slot) {
    MakeTalentCurrent(r);
    CurTalent.HireMark = false;
    LetTalentGoFromFilm(CurTalentId, slot, CurPlayer);
    WriteTalentRec();
}

}  // namespace

void ListScheduleConflictWithdrawals() {
    // The pass works for the film's studio: its talent's bookings and audition marks are that
    // studio's, and the film is written back into its slot.
    const KeepCurPlayer asOwner(ScheduleStudio);
    ProjectRec& p = CurProject;
    const int slot = p.ProjectIdx;
    const int savedTalent = CurTalentId;

    if (ScheduleTestOnly == -1 && CurScreen == kSchedulePage) {
        EventFlag = 0;
        ScratchCyB = Money();
        for (int r = 1; r <= 12; ++r) {
            if (p.RoleTalentId[r] <= 0 || !CannotKeepMonths(r)) continue;
            WorkText += ListLine(r);
            if (IsSet(p.RolePayOrPlay[r])) {
                EventFlag = -1;
                ScratchCyB += ContractOwed(p, r);
            }
        }
        CurTalentId = savedTalent;
        return;
    }

    const bool listing = CurScreen == -1;
    if (listing) {
        WorkText.clear();
        ScratchCyB = Money();
    }
    bool listed = false;
    for (int r = 1; r <= 12; ++r) {
        if (p.RoleTalentId[r] <= 0 || !CannotKeepMonths(r)) continue;
        if (listing) {
            WorkText += ListLine(r);
            EventFlag = -1;
            ScratchCyB += ContractOwed(p, r);
            listed = true;
        }
        Withdraw(r, slot);
    }
    WriteProjectRec(slot);
    if (listing && listed) SetAgendaItem(411);
    CurTalentId = savedTalent;
}

Money PayOutRoleSalary(int r, int category) {
    ProjectRec& p = CurProject;
    Money salary = ContractOwed(p, r);
    if (salary == Money()) return salary;
    PostContractPay(category != 0 ? category : RolePayCategory(r), salary, r);
    int k = 0;
    FindFreeProjectHireSlot(k);
    // With all 60 entries in use the payment stands but is not listed.
    if (k >= 1 && k <= 60) {
        p.HireCodes[k] = static_cast<std::int16_t>(RolePayKind(r));
        p.HireAmounts[k] = salary;
        p.HireTableTotal += salary;
        p.ProductionBudget += salary;
    }
    return salary;
}

void ReleaseProjectTalent(int group) {
    ProjectRec& p = CurProject;
    const int first = group == 0 ? 1 : kDirectorRole;
    const int last = group == 0 ? kCastRoles : kProducerRole;
    const int slot = p.ProjectIdx;
    const bool slotValid = slot >= 1 && slot <= kProjectSlots;

    if (IsSet(p.PostProductionStarted) && slotValid) {
        AuditionResultsRec& results = AuditionResults[CurPlayer];
        for (int r = first; r <= last; ++r) {
            results.CurrentResults[r] = 0;
            results.RoleBytes[r] = 0;
            for (int e = 1; e <= kAuditionEntries; ++e) {
                const int cell = AuditionResultsRec::Cell(e, r, slot);
                results.TalentIds[cell] = 0;
                results.Ratings[cell] = 0;
                results.Marks[cell] = 0;
                AuditionList[CurPlayer].TalentIds[cell] = 0;
            }
        }
    }
    for (int r = first; r <= last; ++r) {
        if (slotValid) Players[CurPlayer].CastingCounts(slot, r) = 0;
        const int id = p.RoleTalentId[r];
        if (id <= 0) continue;
        if (RoleTalentReleased(p, r) && TalentIdInRange(id)) ReleaseTalentOf(r, slot);
    }
}

bool RoleTalentReleased(const ProjectRec& p, int r) {
    const int id = p.RoleTalentId[r];
    bool release = true;
    if (IsSet(p.ProductionStarted) && p.RoleDesc5[r] < kVoiceGenre) release = false;
    if (IsSet(p.PostProductionStarted)) release = r <= kCastRoles;
    // A film being edited again (its release put off) had its first cut: the director and the
    // producer were let go with it, and the new edit takes nobody back.
    if (IsSet(p.ReadyForRelease) || p.ReleaseDelay > 0)
        release = true;
    else if (id == p.RoleTalentId[kDirectorRole] || id == p.RoleTalentId[kProducerRole])
        release = false;
    return release;
}

namespace {

// Whether a live film other than slot `slot` of `studio` (slot 0: any live film) holds talent
// id in a role he still works in. Only the start of each record is read: it ends with the role
// talent ids and the months of re-editing still to run, the last fields the test reads.
bool HeldByAFilm(int id, int studio, int slot) {
    if (!CurGame.ProjectFileOpen.isSet()) return false;
    constexpr std::size_t kLength =
        std::max(offsetof(ProjectRec, RoleTalentId) + sizeof(ProjectRec::RoleTalentId),
                 offsetof(ProjectRec, ReleaseDelay) + sizeof(ProjectRec::ReleaseDelay));
    const int studios = std::clamp<int>(CurGame.NumStudios, 1, 10);
    ProjectRec p;
    for (int s = 1; s <= studios; ++s)
        for (int k = 1; k <= kProjectSlots; ++k) {
            if ((s == studio && k == slot) || Players[s].SlotFlags[k] == Flag::True) continue;
            GetRecord(CurGame.ProjectFileNo, (s - 1) * kProjectSlots + k, RecordBytes(p), kLength);
            if (p.ProjectIdx == 0) continue;
            for (int r = 1; r <= kRoles; ++r)
                if (p.RoleTalentId[r] == id &&
                    (!IsSet(p.ProductionStarted) || !RoleTalentReleased(p, r)))
                    return true;
        }
    return false;
}

// Talent id's hired marks are cleared unless his schedule books a month or a live film other
// than slot `slot` of `studio` (slot 0: any) holds him.
void ClearHiredMarksUnlessHeld(int id, int studio, int slot) {
    if (BookedForAnyMonth(id) || HeldByAFilm(id, studio, slot)) return;
    TalentStatus.TalentWorking[id] = false;
    TalentFlags2[id] = false;
}

}  // namespace

bool TalentHeldByAFilm(int id) {
    return HeldByAFilm(id, 0, 0);
}

void LetTalentGoFromFilm(int id, int slot, int studio) {
    CurTalentId = id;
    if (WorkBankOf(id) == 0) return;
    LoadWorkBank();
    RemoveTalentBookings(slot, studio);
    ClearHiredMarksUnlessHeld(id, studio, slot);
}

void LetFiredTalentGo(int id) {
    CurTalentId = id;
    if (WorkBankOf(id) == 0) return;
    ClearHiredMarksUnlessHeld(id, 0, 0);
}

void TalentWalksOffProject(int /*slot*/, int /*studio*/, int agendaKind) try {
    ErrorGuard guard("Talent Walks Off Project");
    ErrCallLine = 1;
    PlayerRec& owner = Players[CurPlayer];
    owner.BreachCount = static_cast<std::uint8_t>(owner.BreachCount + 3);
    WorkText.clear();
    ProjectRec& p = CurProject;
    // A film its talent walk off keeps no release week it can no longer be ready by.
    RecheckReleaseBooking();
    p.TalentHiredFlag = false;
    p.HireStep = 0;
    p.Status = 110;

    // The talent walk off, paid, and the partners pull out with their money; the film stays.
    ErrCallLine = 2;
    EndFilmBeforeRelease(FilmEndRoad::WalkOff, agendaKind);
    ErrCallLine = 7;
    ScratchCyA = Money();
    WorkText.clear();
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
