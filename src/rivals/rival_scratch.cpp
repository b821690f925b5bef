// The computer studios' project-start scratch record and its schedule tests.
#include "rivals/rival_scratch.h"

#include "core/error_trace.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "schedules/work_schedule.h"

namespace velmora {

AIScratchRec AIScratch;

namespace {

constexpr int kLeadRole = 1;
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;
// The last schedule month a phase may end in before the film's post-production runs past
// the schedule.
constexpr int kLastWorkableMonth = 29;

int PhaseMonths(int phase) {
    return CurProject.PhaseMonths[phase];
}

// AIWorkMonths of the scratch record `s`, worked out in place where a talent's schedule test
// asks for it.
inline ScheduleSpan WorkMonthsOf(const AIScratchRec& s) {
    if (s.RoleCode == kLeadRole) return {};
    if (s.RoleCode >= kDirectorRole) return {s.ProjectStart, s.ProjectStart + s.TotalMonths - 1};
    return {s.ProductionStart, s.ProductionStart + PhaseMonths(2) - 1};
}

// The bank index (1-600) of CurTalentId in the working copy, the copy being loaded first
// when it holds another bank; 0 for an id outside 1-2400, which has no schedule.
int LoadedIndexOfCurrentTalent() {
    if (WorkBankOf(CurTalentId) == 0) return 0;
    EnsureWorkBankLoaded();
    SetTalentBankIndex();
    return WorkBankIndex;
}

// True when months from..from + length - 1 are all free for the lead candidate; none are
// when length is 0, and months past the schedule never are.
bool FreeRun(int from, int length) {
    if (length <= 0 || from < 1 || from + length - 1 > kScratchScheduleMonths) return false;
    for (int m = from; m < from + length; ++m)
        if (AIScratch.FreeMonths[m] != Flag::True) return false;
    return true;
}

void ClearStart() {
    AIScratch.StartMonth = 0;
    AIScratch.StartYear = 0;
    AIScratch.StartFound = Flag::False;
}

}  // namespace

void ResetAIScratchRec() {
    AIScratch = AIScratchRec();
    AIScratch.TotalMonths = PhaseMonths(1) + PhaseMonths(2) + PhaseMonths(3);
}

void SetAITArrayValues() try {
    ErrorGuard guard("Set AI T Array Values");
    AIScratchRec& s = AIScratch;
    CurTalentId = s.CandidateId;
    ErrCallLine = 1;
    // The candidate's own months only: a candidate tried before leaves nothing behind.
    const int k = LoadedIndexOfCurrentTalent();
    for (int m = 1; m <= kScratchScheduleMonths; ++m)
        s.FreeMonths[m] = k != 0 && WorkCopy.WorkStudio(k, m) == 0;
    // On a deal film the lead holds the whole film and fits its start, which moves the months
    // of a director or producer already attached (the deal holder): he must be free in those
    // months too.
    if (s.RoleCode == kLeadRole && CurProject.ProductionDeal == Flag::True) {
        for (const int role : {kDirectorRole, kProducerRole}) {
            const int attached = CurProject.RoleTalentId[role];
            if (attached <= 0 || attached == s.CandidateId) continue;
            CurTalentId = attached;
            const int a = LoadedIndexOfCurrentTalent();
            for (int m = 1; m <= kScratchScheduleMonths; ++m)
                if (a == 0 || WorkCopy.WorkStudio(a, m) != 0) s.FreeMonths[m] = Flag::False;
        }
        CurTalentId = s.CandidateId;
    }

    ErrCallLine = 2;
    const bool deal = CurProject.ProductionDeal == Flag::True;
    const int pre = PhaseMonths(1);
    const int total = s.TotalMonths;
    const int first = s.RoleCode == kLeadRole && deal ? 2 : pre + 1;
    const int last = kScratchScheduleMonths + 1 - total;
    if (last <= first) {
        s.Success = Flag::False;
        s.StartFound = Flag::False;
        return;
    }

    ErrCallLine = 3;
    const int hold = deal || s.RoleCode == kDirectorRole || s.RoleCode == kProducerRole
                         ? total
                         : static_cast<int>(s.NeededMonths);
    for (int m = first; m <= last; ++m) {
        ErrLoop1 = m;
        if (!FreeRun(m, hold)) continue;
        const int projectStart = deal ? m : m - pre;
        const int productionStart = deal ? m + pre : m;
        s.ProjectStart = projectStart;
        s.ProductionStart = productionStart;
        if (projectStart == 0 || productionStart == 0) {
            ClearStart();
            return;
        }
        if (MonthsOut[1].Month == 0 || MonthsOut[1].Year == 0) SetMonthsOut();
        s.StartFound = Flag::True;
        s.StartMonth = MonthsOut[projectStart].Month;
        s.StartYear = MonthsOut[projectStart].Year;
        return;
    }
    ClearStart();
} catch (...) {
    GuardedProcedureFailed();
}

ScheduleSpan AIWorkMonths() {
    return WorkMonthsOf(AIScratch);
}

std::int16_t AITalentCanWork() try {
    const AIScratchRec& s = AIScratch;
    if (s.RoleCode == kLeadRole) return Flag::True;
    if (s.Success == Flag::False) return Flag::False;
    ErrorGuard guard("AI Talent Can Work");
    const int k = LoadedIndexOfCurrentTalent();

    const auto [first, last] = WorkMonthsOf(s);
    if (first == 0 || last == 0 || last < first || k == 0) return Flag::False;

    const int post = PhaseMonths(3);
    for (int m = first; m <= last; ++m) {
        // A film whose post-production would end past the schedule cannot be worked on.
        if (m + post > kLastWorkableMonth) return Flag::False;
        if (WorkCopy.WorkStudio(k, m) > 0) return Flag::False;
    }
    return Flag::True;
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
