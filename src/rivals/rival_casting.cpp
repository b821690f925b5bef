// The computer studios' casting of a new film.
#include "rivals/rival_casting.h"

#include <algorithm>
#include <vector>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "rivals/rival_scratch.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "setup/dice.h"

namespace velmora {

std::int16_t AIStarTier = 0;
std::int16_t AIRankMin = 0;
std::int16_t AIRankMax = 0;
std::int16_t AIRoleFocus = 0;
std::int16_t AIRoleSecondFocus = 0;
std::int16_t AIRoleAge = 0;
std::int16_t AIAgeMinus = 0;
std::int16_t AIAgePlus = 0;
RoleRequirementList AIRequirements;
Array1<Flag, kTalentIdCount> AITried;

namespace {

constexpr int kLeadPasses = 50;
constexpr int kHeadPasses = 5;
constexpr int kWidenStep = 10;
constexpr int kLowestRank = 1;
constexpr int kHighestRank = 600;
constexpr int kLastCastRole = 10;
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;
constexpr int kCastColumn = 1;
constexpr int kDirectorColumn = 2;
constexpr int kProducerColumn = 3;
constexpr int kOneMonthTypes = 10;  // type codes from here need the talent one month only
constexpr int kFallbackYears = 10;

// The talent this cast marked engaged, so that a failed cast can take the marks back.
std::vector<std::int16_t> castMarks;

bool IsActive(int role) {
    return CurProject.RoleActive[role] == Flag::True;
}
bool IsOpen(int role) {
    return CurProject.RoleTalentId[role] == 0;
}

void MarkEngaged(int id) {
    if (id < 1 || id > kTalentIdCount) return;
    if (TalentFlags2[id] != Flag::True) castMarks.push_back(static_cast<std::int16_t>(id));
    TalentFlags2[id] = true;
}

// A cast that fails takes back the engaged marks it set: nothing else would ever clear them
// while no person plays, and those talent would be lost to every film.
void Fail() {
    AIScratch.Success = Flag::False;
    for (const std::int16_t id : castMarks) TalentFlags2[id] = false;
    castMarks.clear();
}

// The ids a cast role searches: actresses for gender 2, actors for 1 and for any other code.
IdScan CastRange(int role) {
    if (CurProject.RoleTalentKind[role] == 2) return {601, 1200, 1};
    return {1, 600, 1};
}

// In play, not engaged and not hired.
bool IsFree(int id) {
    return TalentStatus.TalentActive[id] == Flag::True && TalentFlags2[id] == Flag::False &&
           TalentStatus.TalentWorking[id] == Flag::False;
}

bool AgeFits(int id) {
    if (AIRoleAge == 0) return true;
    const int age = TalentMarks.Mark[id];
    return age >= AIRoleAge - AIAgeMinus && age <= AIRoleAge + AIAgePlus;
}

// The answers CanWork gave during one search of a second or third lead, a director or a
// producer, by talent id: 0 not asked yet, 1 can work, 2 cannot. The search asks every talent
// of its range again on each of its passes (up to 50 for a lead, 5 for a head), and nothing it
// does between the questions moves the answer: the scratch values of the lead are settled, the
// film's months stay as they are and the one work bank of the range stays loaded. So each
// talent is asked once and later passes take the answer.
Array1<std::uint8_t, kTalentIdCount> workAnswers;
bool keepWorkAnswers = false;
// Whether the months the searched role books lie within the span AITalentCanWork looks at, as
// the search's first full question found (they stay as they are too): -1 not asked yet.
int spanAnswer = -1;

// Keeps CanWork's answers for the length of one search, when the question is asked in full
// (not for the lead, whose answer is always yes, nor once the start has failed).
class WorkAnswersKept {
  public:
    WorkAnswersKept() {
        keepWorkAnswers = AIScratch.RoleCode != 1 && AIScratch.Success != Flag::False;
        if (keepWorkAnswers) workAnswers = {};
        spanAnswer = -1;
    }
    ~WorkAnswersKept() { keepWorkAnswers = false; }
    WorkAnswersKept(const WorkAnswersKept&) = delete;
    WorkAnswersKept& operator=(const WorkAnswersKept&) = delete;
};

// Whether the months the role of AIScratch books from the film's start lie within the span
// AITalentCanWork looks at; the answer kept for a search is taken when `kept`.
bool BooksWithinWorkMonths(bool kept) {
    if (kept && spanAnswer >= 0) return spanAnswer == 1;
    const ScheduleSpan span = AIWorkMonths();
    const RoleMonths months = RoleMonthsOf(CurProject, AIScratch.RoleCode, false, false);
    const int from = AIScratch.ProjectStart + months.offset;
    const int to = from + months.length - 1;
    const bool within =
        span.first != 0 && (months.length <= 0 || (from >= span.first && to <= span.last));
    if (kept) spanAnswer = within ? 1 : 0;
    return within;
}

// Whether talent `id` is free in every month his hire onto `role` would book from the film's
// start (AIScratch.ProjectStart): the hire refuses a month another film holds, and the
// schedule tests look at the production months, where a voice part books the film's first
// month. Leaves his bank in the working copy and CurTalentId his.
bool KeepsBookedMonths(int id, int role) {
    CurTalentId = static_cast<std::int16_t>(id);
    if (WorkBankOf(id) == 0 || AIScratch.ProjectStart == 0) return true;
    EnsureWorkBankLoaded();
    SetTalentBankIndex();
    return FindBookingClashFrom(CurProject, role, false, false, AIScratch.ProjectStart).month == 0;
}

bool CanWork(int id) {
    CurTalentId = static_cast<std::int16_t>(id);
    const bool kept = keepWorkAnswers && id >= 1 && id <= kTalentIdCount;
    if (kept && workAnswers[id] != 0) {
        // As the question leaves it: the talent's place in the loaded bank.
        SetTalentBankIndex();
        return workAnswers[id] == 1;
    }
    // AITalentCanWork found every month of its span free, with his bank loaded: a role that
    // books only within the span (most of those asked about) needs no second look. Nor does
    // the lead here: his start is fitted to him once he passes the tests, and his months are
    // looked at from that start, not from the one the candidate before him left.
    const bool can = AITalentCanWork() == Flag::True &&
                     (AIScratch.RoleCode == 1 || BooksWithinWorkMonths(kept) ||
                      KeepsBookedMonths(id, AIScratch.RoleCode));
    if (kept) workAnswers[id] = can ? 1 : 2;
    return can;
}

bool MeetsRequirements(int id) {
    std::int16_t meets = 0;
    MeetsRoleRequirements(static_cast<std::int16_t>(id), AIRequirements, meets);
    return meets == Flag::True;
}

// The main tests of a cast role, in their order, with the rank window of the search.
// `outsideWindow`, when given and not yet set, is set for a talent that fails on his rank
// alone: a wider window would take him.
bool PassesCastTests(int id, int rankMin, int rankMax, bool* outsideWindow = nullptr) {
    if (!IsFree(id) || AITried[id] == Flag::True) return false;
    if (!CanWork(id)) return false;
    const int rank = TalentMarks.Rank[id];
    if (rank < rankMin || rank > rankMax) {
        if (outsideWindow && !*outsideWindow)
            *outsideWindow = AgeFits(id) && MeetsRequirements(id) && !TalentRecordSaysGone(id);
        return false;
    }
    if (!AgeFits(id)) return false;
    return MeetsRequirements(id) && !TalentRecordSaysGone(id);
}

// The main tests of a director or producer: no rank and no age.
bool PassesHeadTests(int id) {
    if (!IsFree(id) || !CanWork(id) || AITried[id] == Flag::True) return false;
    return MeetsRequirements(id) && !TalentRecordSaysGone(id);
}

void WriteColumn(int column, const Array1<std::uint8_t, 9>& minimums) {
    auto& table = Players[CurPlayer].DeptHeads.HeadAttributeMinimums;
    for (int a = 1; a <= 9; ++a) table(column, a) = minimums[a];
}

void WriteCastColumn() {
    WriteColumn(kCastColumn, CastMinimums({AIRoleFocus, AIRoleSecondFocus}));
}

// The fallback of a lead role: the first free talent of the role's age, give or take 10
// years. Roles 2 and 3 must also be free for the film's months, so nobody is booked onto two
// films at once; role 1 fits the film's start to the one taken, who must be free in the months
// his role books from a start found.
bool LeadFallback(int role, const IdScan& range) {
    AIAgeMinus = kFallbackYears;
    AIAgePlus = kFallbackYears;
    for (int id = range.from; id <= range.to; ++id) {
        ErrLoop2 = id;
        if (!IsFree(id) || !AgeFits(id)) continue;
        if (role != 1 && !CanWork(id)) continue;
        if (TalentRecordSaysGone(id)) continue;
        if (role == 1) {
            AIScratch.CandidateId = static_cast<std::int16_t>(id);
            SetAITArrayValues();
            if (AIScratch.StartFound == Flag::True && !KeepsBookedMonths(id, role)) continue;
        }
        CurProject.RoleTalentId[role] = static_cast<std::int16_t>(id);
        AIScratch.CandidateId = static_cast<std::int16_t>(id);
        return true;
    }
    return false;
}

// The fallback of a cast role 4-10: the first free talent inside the role's fallback age
// window (a target age of 0 means ages 0-10 here), who can also work the film's months.
bool CastFallback(int role, const IdScan& range) {
    const int target = CurProject.RoleAge[role];
    const AgeWindow w = CastFallbackAgeWindow(target);
    AIAgeMinus = static_cast<std::int16_t>(w.minus);
    AIAgePlus = static_cast<std::int16_t>(w.plus);
    for (int id = range.from; id <= range.to; ++id) {
        ErrLoop2 = id;
        if (!IsFree(id)) continue;
        const int age = TalentMarks.Mark[id];
        if (age < target - w.minus || age > target + w.plus) continue;
        if (!CanWork(id) || TalentRecordSaysGone(id)) continue;
        CurProject.RoleTalentId[role] = static_cast<std::int16_t>(id);
        MarkEngaged(id);
        return true;
    }
    return false;
}

}  // namespace

int StarTierOfDraw(int d100, int genre) {
    static constexpr int kSmallFilmGenres[] = {16, 23, 28, 36, 40, 48, 51, 52, 53, 74, 76, 78};
    if (std::find(std::begin(kSmallFilmGenres), std::end(kSmallFilmGenres), genre) !=
        std::end(kSmallFilmGenres))
        return 0;
    if (d100 >= 25 && d100 <= 40) return 2;
    if (d100 >= 61 && d100 <= 80) return 1;
    return 0;
}

RankWindow LeadRankWindow(int tier) {
    if (tier == 2) return {1, 35};
    if (tier == 1) return {36, 200};
    return {201, 600};
}

RankWindow CastRoleRanks(int difficulty) {
    return {110 - 5 * difficulty, kHighestRank};
}

RoleFocusPair RoleFocusOfType(int typeCode) {
    static constexpr RoleFocusPair kPairs[10] = {{3, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 2},
                                                 {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};
    if (typeCode >= 1 && typeCode <= 9) return kPairs[typeCode];
    if (typeCode >= kOneMonthTypes && typeCode <= 19) return {0, 0};
    return kPairs[0];
}

namespace {
// The genre attributes of a focus pair: the focus, the second focus and the third of
// Action, Comedy and Drama set to their values; with no focus the three keep theirs.
void SetGenreMinimums(Array1<std::uint8_t, 9>& m, RoleFocusPair f, int focusValue) {
    if (f.focus < 1 || f.focus > 3) return;
    m[f.focus] = static_cast<std::uint8_t>(focusValue);
    if (f.second < 1 || f.second > 3 || f.second == f.focus) return;
    m[f.second] = 3;
    m[6 - f.focus - f.second] = 1;
}
}  // namespace

Array1<std::uint8_t, 9> CastMinimums(RoleFocusPair f) {
    Array1<std::uint8_t, 9> m{};
    SetGenreMinimums(m, f, 3);
    // Humility, Sex Appeal, Screen Presence, Work Ethic, Composure, Takes Direction.
    static constexpr std::uint8_t kOthers[6] = {1, 3, 3, 1, 1, 1};
    for (int a = 4; a <= 9; ++a) m[a] = kOthers[a - 4];
    return m;
}

Array1<std::uint8_t, 9> HeadMinimums(int tier, RoleFocusPair f) {
    Array1<std::uint8_t, 9> m{};
    for (auto& v : m) v = static_cast<std::uint8_t>(tier + 2);
    SetGenreMinimums(m, f, tier + 3);
    return m;
}

AgeWindow MainAgeWindow(int t) {
    if ((t >= 5 && t <= 7) || (t >= 11 && t <= 16)) return {1, 2};
    if ((t >= 8 && t <= 10) || t == 17 || t == 18) return {1, 3};
    if (t == 19 || t == 20) return {2, 4};
    if (t >= 21 && t <= 24) return {3, 5};
    return {5, 5};
}

AgeWindow CastFallbackAgeWindow(int t) {
    if (t >= 1 && t <= 10) return {5, 3};
    if (t >= 11 && t <= 13) return {3, 2};
    if (t >= 14 && t <= 16) return {3, 3};
    if (t == 17 || t == 18) return {3, 2};
    if (t == 19 || t == 20) return {3, 1};
    if (t == 21 || t == 22) return {3, 3};
    if (t >= 23 && t <= 25) return {4, 5};
    return {10, 10};
}

IdScan DirectorScan(int d100) {
    if (d100 >= 10 && d100 <= 50) return {1801, 2400, 1};
    return {2200, 1801, -1};
}

IdScan ProducerScan(int d100) {
    if (d100 >= 10 && d100 <= 50) return {1600, 1201, -1};
    return {1201, 1800, 1};
}

void SetAIRoleFocus(std::int16_t& role) {
    const RoleFocusPair f = RoleFocusOfType(CurProject.RoleDesc5[role]);
    AIRoleFocus = static_cast<std::int16_t>(f.focus);
    AIRoleSecondFocus = static_cast<std::int16_t>(f.second);
}

void AIAutoPrep(std::int16_t& role) try {
    ErrorGuard guard("AI Auto Prep");
    ErrCallLine = 1;
    const auto& table = Players[CurPlayer].DeptHeads.HeadAttributeMinimums;
    const int column = role == kDirectorRole   ? kDirectorColumn
                       : role == kProducerRole ? kProducerColumn
                       : role <= 3             ? kCastColumn
                                               : 0;
    for (int a = 1; a <= 9; ++a)
        AIRequirements[a] = static_cast<std::int16_t>(column == 0 ? 0 : int(table(column, a)));

    ErrCallLine = 2;
    const bool cast = role <= kLastCastRole;
    AIRequirements[10] = static_cast<std::int16_t>(role >= 6 && cast ? 1 : 0);
    AIRequirements[11] = static_cast<std::int16_t>(cast && CurProject.RoleDesc9[role] > 0 ? 1 : 0);

    ErrCallLine = 3;
    if (cast) {
        AIRoleAge = CurProject.RoleAge[role];
        const AgeWindow w = MainAgeWindow(AIRoleAge);
        AIAgeMinus = static_cast<std::int16_t>(w.minus);
        AIAgePlus = static_cast<std::int16_t>(w.plus);
    } else {
        AIRoleAge = 0;
        AIAgeMinus = 0;
        AIAgePlus = 0;
    }
} catch (...) {
    GuardedProcedureFailed();
}

void AICastRole123(std::int16_t& role) try {
    ErrorGuard guard("AI Cast Role 123");
    ErrCallLine = 1;
    if (!IsActive(role) || !IsOpen(role)) return;

    ErrCallLine = 2;
    SetAIRoleFocus(role);
    WriteCastColumn();
    AIAutoPrep(role);

    ErrCallLine = 3;
    const IdScan range = CastRange(role);
    int rankMin = AIRankMin;
    int rankMax = AIRankMax;
    const WorkAnswersKept answers;
    for (int pass = 1; pass <= kLeadPasses; ++pass) {
        ErrLoop1 = pass;
        ErrCallLine = 4;
        bool took = false;      // a talent passed every test
        bool further = false;   // a talent failed on his rank alone
        for (int id = range.from; id <= range.to; ++id) {
            ErrLoop2 = id;
            if (!PassesCastTests(id, rankMin, rankMax, &further)) continue;
            took = true;
            AITried[id] = true;
            AIScratch.CandidateId = static_cast<std::int16_t>(id);
            if (AIScratch.RoleCode == 1) SetAITArrayValues();
            if (AIScratch.StartFound == Flag::True && KeepsBookedMonths(id, role)) {
                CurProject.RoleTalentId[role] = static_cast<std::int16_t>(id);
                return;
            }
        }
        // Once the window spans every rank, a pass that took nobody leaves nobody for the
        // passes after it: the talent it tried stay tried and the others fail the same tests.
        if (rankMin <= kLowestRank && rankMax >= kHighestRank) break;
        // Nor can a wider window help when nobody failed on his rank alone: the passes after
        // it would ask the same talent the same questions and take nobody.
        if (!took && !further) break;
        ErrCallLine = 5;
        rankMin = std::max(kLowestRank, rankMin - kWidenStep);
        rankMax = std::min(kHighestRank, rankMax + kWidenStep);
    }

    ErrCallLine = 6;
    LeadFallback(role, range);
} catch (...) {
    GuardedProcedureFailed();
}

void AICastRole4To10() try {
    ErrorGuard guard("AI Cast Role 4 to 10");
    ErrCallLine = 1;
    const RankWindow ranks = CastRoleRanks(CurGame.Difficulty);
    AIRankMin = static_cast<std::int16_t>(ranks.min);
    AIRankMax = static_cast<std::int16_t>(ranks.max);
    for (std::int16_t role = 4; role <= kLastCastRole; ++role) {
        ErrLoop1 = role;
        if (!IsActive(role) || !IsOpen(role)) continue;
        ErrCallLine = 2;
        AIScratch.RoleCode = static_cast<std::uint8_t>(role);
        SetAIRoleFocus(role);
        WriteCastColumn();
        AIAutoPrep(role);
        const IdScan range = CastRange(role);

        ErrCallLine = 3;
        bool taken = false;
        for (int id = range.from; id <= range.to && !taken; ++id) {
            ErrLoop2 = id;
            if (!PassesCastTests(id, AIRankMin, AIRankMax)) continue;
            CurProject.RoleTalentId[role] = static_cast<std::int16_t>(id);
            AITried[id] = true;
            MarkEngaged(id);
            taken = true;
        }
        ErrCallLine = 4;
        if (!taken) taken = CastFallback(role, range);
        if (!taken) return;
    }
} catch (...) {
    GuardedProcedureFailed();
}

void AICastDirectorProducer() try {
    ErrorGuard guard("AI Cast D and P");
    for (std::int16_t role : {std::int16_t(kDirectorRole), std::int16_t(kProducerRole)}) {
        ErrLoop1 = role;
        if (!IsOpen(role)) continue;
        ErrCallLine = 1;
        AIScratch.RoleCode = static_cast<std::uint8_t>(role);
        SetAIRoleFocus(role);
        const int column = role == kDirectorRole ? kDirectorColumn : kProducerColumn;
        WriteColumn(column, HeadMinimums(AIStarTier, {AIRoleFocus, AIRoleSecondFocus}));
        AIAutoPrep(role);

        ErrCallLine = 2;
        const int d = Roll1To100();
        const IdScan scan = role == kDirectorRole ? DirectorScan(d) : ProducerScan(d);
        auto& table = Players[CurPlayer].DeptHeads.HeadAttributeMinimums;
        const WorkAnswersKept answers;
        bool taken = false;
        for (int pass = 1; pass <= kHeadPasses && !taken; ++pass) {
            ErrLoop3 = pass;
            ErrCallLine = 3;
            for (int id = scan.from; id != scan.to + scan.step; id += scan.step) {
                ErrLoop2 = id;
                if (!PassesHeadTests(id)) continue;
                CurProject.RoleTalentId[role] = static_cast<std::int16_t>(id);
                AITried[id] = true;
                taken = true;
                break;
            }
            if (taken) break;
            // Lower every minimum above 0 by one for the next pass.
            ErrCallLine = 4;
            for (int a = 1; a <= 9; ++a) {
                if (table(column, a) > 0) table(column, a) = table(column, a) - 1;
                AIRequirements[a] = static_cast<std::int16_t>(int(table(column, a)));
            }
        }
        if (!taken) return;
    }
} catch (...) {
    GuardedProcedureFailed();
}

void AIAutoCast() try {
    ErrorGuard guard("AI Auto-Cast");
    ProjectRec& p = CurProject;
    AIScratchRec& s = AIScratch;
    ErrCallLine = 1;
    AITried = {};
    castMarks.clear();

    ErrCallLine = 2;
    AIStarTier = static_cast<std::int16_t>(StarTierOfDraw(Roll1To100(), p.Genre));
    const RankWindow leads = LeadRankWindow(AIStarTier);
    AIRankMin = static_cast<std::int16_t>(leads.min);
    AIRankMax = static_cast<std::int16_t>(leads.max);

    ErrCallLine = 4;
    s.Success = Flag::True;
    s.RoleCode = 1;
    ErrCallLine = 5;
    if (p.ProductionDeal == Flag::True)
        s.NeededMonths = p.PhaseMonths[1] + p.PhaseMonths[2] + p.PhaseMonths[3];
    else if (p.RoleDesc5[1] >= kOneMonthTypes)
        s.NeededMonths = 1;
    else
        s.NeededMonths = p.PhaseMonths[2];

    // The leads.
    for (std::int16_t role = 1; role <= 3; ++role) {
        ErrCallLine = 5 + role;
        if (role > 1) {
            if (!IsActive(role)) continue;
            if (role == 3) {
                AIRankMin = static_cast<std::int16_t>(kThirdLeadRanks.min);
                AIRankMax = static_cast<std::int16_t>(kThirdLeadRanks.max);
            }
            s.CandidateId = 0;
            s.RoleCode = static_cast<std::uint8_t>(role);
        }
        AICastRole123(role);
        if (IsOpen(role) || s.Success == Flag::False) return Fail();
        if (IsActive(role)) MarkEngaged(p.RoleTalentId[role]);
    }

    // The cast roles.
    ErrCallLine = 9;
    if (AIStarTier == 2) AIStarTier = 1;
    AICastRole4To10();
    for (int role = 4; role <= kLastCastRole; ++role) {
        if ((IsActive(role) && IsOpen(role)) || s.Success == Flag::False) return Fail();
        if (IsActive(role)) MarkEngaged(p.RoleTalentId[role]);
    }

    // The director and the producer.
    ErrCallLine = 10;
    AICastDirectorProducer();
    for (int role : {kDirectorRole, kProducerRole}) {
        if (IsOpen(role) || s.Success != Flag::True) return Fail();
        MarkEngaged(p.RoleTalentId[role]);
    }

    ErrCallLine = 11;
    WriteProjectRec(p.ProjectIdx);
    ErrCallLine = 12;
    for (int role = 1; role <= kProducerRole; ++role)
        if (IsActive(role) && IsOpen(role)) return Fail();

    ErrCallLine = 13;
    for (int role = 1; role <= kProducerRole; ++role) {
        const int id = p.RoleTalentId[role];
        if (!IsActive(role) || id <= 0) continue;
        TalentStatus.TalentWorking[id] = true;
        TalentFlags2[id] = true;
    }
    ErrCallLine = 14;
    WriteProjectRec(p.ProjectIdx);
    EventFlag = 0;
    UserChoice = 0;
    AITried = {};
    castMarks.clear();
} catch (...) {
    GuardedProcedureFailed();
}

void ResetRivalCastingState() {
    AIStarTier = AIRankMin = AIRankMax = 0;
    AIRoleFocus = AIRoleSecondFocus = 0;
    AIRoleAge = AIAgeMinus = AIAgePlus = 0;
    AIRequirements = {};
    AITried = {};
    castMarks.clear();
}

}  // namespace velmora
