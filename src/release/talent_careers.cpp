// The careers of a film's talent after its premiere: counts, histories, hits and flops, pay,
// the agent's rating, the ratings and the salary ranking.
#include "release/talent_careers.h"

#include <algorithm>
#include <array>

#include "base/money.h"
#include "casting/talent_entry.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "projects/project_status.h"
#include "schedules/project_withdrawals.h"
#include "turn/talent_ranking.h"

namespace velmora {

namespace {

constexpr const char* kTitle = "Update Talent Attributes";
constexpr int kDirector = 11;
constexpr int kProducer = 12;
constexpr int kRatingFloor = 15;  // the lowest a rating falls after a poor performance

// The salary and points of the job a talent's category names; null for no such category.
struct Pay {
    Money* salary = nullptr;
    Byte* points = nullptr;
    bool performer = false;
};
Pay PayOf(TalentRec& t) {
    switch (static_cast<int>(t.Category)) {
        case CatActor:
        case CatActress:
            return {&t.SalaryAsTalent, &t.PointsAsTalent, true};
        case CatProducer:
            return {&t.SalaryAsProducer, &t.PointsAsProducer, false};
        case CatDirector:
            return {&t.SalaryAsDirector, &t.PointsAsDirector, false};
        default:
            return {};
    }
}

// A ladder step: salaries from `from` dollars up take this change of pay and points.
struct PayStep {
    long long from;
    long long amount;  // -1: half (cut) or twice (raise) the salary
    int points;
};
constexpr long long kScaled = -1;
constexpr std::array<PayStep, 6> kPerformerCuts = {{{25000000, 5000000, 5},
                                                    {20000000, 3000000, 3},
                                                    {15000000, 2000000, 2},
                                                    {10000000, 1000000, 1},
                                                    {3000000, 2000000, 1},
                                                    {0, kScaled, 1}}};
constexpr std::array<PayStep, 3> kCrewCuts = {
    {{4000000, 2000000, 5}, {2000000, 1000000, 3}, {0, kScaled, 2}}};
constexpr std::array<PayStep, 6> kPerformerRaises = {{{25000000, 0, 5},
                                                      {20000000, 3000000, 3},
                                                      {15000000, 2000000, 2},
                                                      {10000000, 1000000, 0},
                                                      {3000000, 2000000, 0},
                                                      {0, kScaled, 0}}};
constexpr std::array<PayStep, 3> kCrewRaises = {
    {{4000000, 1000000, 5}, {1000000, 1000000, 3}, {0, kScaled, 0}}};

template <std::size_t N>
const PayStep& StepFor(const std::array<PayStep, N>& ladder, Money salary) {
    for (const PayStep& s : ladder)
        if (salary >= Money(s.from)) return s;
    return ladder.back();  // below 0: the last row
}

// The third flop: the salary cut (to no less than 50,000) and the points lowered.
void CutPay(TalentRec& t) {
    Pay pay = PayOf(t);
    if (!pay.salary) return;
    const Money s = *pay.salary;
    const PayStep& step = pay.performer ? StepFor(kPerformerCuts, s) : StepFor(kCrewCuts, s);
    // Half of the salary in whole dollars, a half dollar left over dropped.
    const Money cut = step.amount == kScaled ? Money(RoundHalfEven(s.toDouble()) / 2)
                                             : Money(step.amount);
    *pay.salary = std::max(s - cut, Money(50000));
    *pay.points = std::max(*pay.points - step.points, 0);
}

// The third hit: the salary raised (to no more than the job's cap) and the points raised.
void RaisePay(TalentRec& t) {
    Pay pay = PayOf(t);
    if (!pay.salary) return;
    const Money s = *pay.salary;
    const PayStep& step =
        pay.performer ? StepFor(kPerformerRaises, s) : StepFor(kCrewRaises, s);
    Money raise(step.amount);
    if (step.amount == kScaled) raise = pay.performer ? TruncateMoney(s + s) : s + s;
    const Money cap(pay.performer ? 30000000 : 15000000);
    *pay.salary = std::min(s + raise, cap);
    *pay.points = std::min(*pay.points + step.points, 25);
}

// One rating a performance moves: the rating of the talent, and its change for a top,
// middle and low performance (the low change by genre class 1-3).
using RatingOf = Byte& (*)(TalentRec&, int genreClass);
struct RatingRow {
    RatingOf rating;
    int top, middle;
    std::array<int, 3> low;
};
constexpr std::array<int, 3> Low(int v) {
    return {v, v, v};
}

Byte& PerformerGenre(TalentRec& t, int c) {
    return c == 1 ? t.ActionRating : c == 2 ? t.ComedyRating : t.DramaRating;
}
// Skill k of the director's or producer's group: 1-3 action, comedy, drama, 4 authority,
// 5 visionary, 6 on time, 7 on budget, 8 story sense, 9 with SFX.
template <int K>
Byte& DirectorSkill(TalentRec& t, int) {
    return t.DirectorAttrs[K];
}
template <int K>
Byte& ProducerSkill(TalentRec& t, int) {
    return t.ProducerAttrs[K];
}
Byte& DirectorGenre(TalentRec& t, int c) {
    return t.DirectorAttrs[c];
}
Byte& ProducerGenre(TalentRec& t, int c) {
    return t.ProducerAttrs[c];
}
Byte& Acclaim(TalentRec& t, int) {
    return t.CriticalAcclaim;
}

const std::array<RatingRow, 8> kCastRows = {{
    {PerformerGenre, 3, 2, {-8, -6, -5}},
    {[](TalentRec& t, int) -> Byte& { return t.SexAppealRating; }, 3, 2, Low(-4)},
    {[](TalentRec& t, int) -> Byte& { return t.WorkEthicRating; }, 2, 1, Low(-1)},
    {[](TalentRec& t, int) -> Byte& { return t.ScreenPresenceRating; }, 2, 1, Low(-1)},
    {[](TalentRec& t, int) -> Byte& { return t.TakesDirectionRating; }, 2, 1, Low(-3)},
    {[](TalentRec& t, int) -> Byte& { return t.ComposureRating; }, 2, 1, Low(-2)},
    {Acclaim, 3, 2, Low(-5)},
    {[](TalentRec& t, int) -> Byte& { return t.HumilityRating; }, 3, 2, Low(-4)},
}};
const std::array<RatingRow, 8> kDirectorRows = {{
    {DirectorGenre, 3, 2, {-8, -5, -3}},
    {DirectorSkill<5>, 3, 2, Low(-3)},
    {DirectorSkill<4>, 2, 1, Low(-4)},
    {DirectorSkill<6>, 2, 1, Low(-1)},
    {DirectorSkill<7>, 2, 1, Low(-1)},
    {DirectorSkill<8>, 2, 1, Low(-3)},
    {DirectorSkill<9>, 3, 2, Low(-2)},
    {Acclaim, 3, 2, Low(-5)},
}};
const std::array<RatingRow, 8> kProducerRows = {{
    {ProducerGenre, 3, 2, Low(-7)},
    {ProducerSkill<5>, 3, 2, Low(-3)},
    {ProducerSkill<4>, 2, 1, Low(-3)},
    {ProducerSkill<6>, 2, 1, Low(-1)},
    {ProducerSkill<7>, 2, 1, Low(-1)},
    {ProducerSkill<8>, 2, 1, Low(-4)},
    {ProducerSkill<9>, 3, 2, Low(-2)},
    {Acclaim, 3, 2, Low(-8)},
}};

void Raise(Byte& rating, int by) {
    rating = std::min(rating + by, 100);
}
void Lower(Byte& rating, int by) {
    rating = std::max(rating + by, kRatingFloor);
}
void Floor(Byte& rating) {
    if (rating < kRatingFloor) rating = kRatingFloor;
}

// The ratings by the performance rating of the role the talent played.
void MoveRatings(TalentRec& t, int role, int performance) {
    if (performance < 0) return;
    const int c = GetGenreClass();
    const auto& rows = role == kDirector   ? kDirectorRows
                       : role == kProducer ? kProducerRows
                                           : kCastRows;
    if (performance >= 70) {
        const bool top = performance > 80;
        Raise(t.TalentRating, top ? 3 : 1);
        for (const RatingRow& row : rows) Raise(row.rating(t, c), top ? row.top : row.middle);
        return;
    }
    // A poor performance: nothing of these lists ends below the floor.
    for (Byte* r : {&t.TalentRating, &t.CriticalAcclaim, &t.ActionRating, &t.ComedyRating,
                    &t.DramaRating, &t.SexAppealRating, &t.WorkEthicRating,
                    &t.ScreenPresenceRating, &t.TakesDirectionRating, &t.ComposureRating,
                    &t.HumilityRating})
        Floor(*r);
    Lower(t.TalentRating, -2);
    if (role == kDirector || role == kProducer) {
        auto& skills = role == kDirector ? t.DirectorAttrs : t.ProducerAttrs;
        for (int k = 1; k <= 9; ++k) Floor(skills[k]);
        Floor(t.CriticalAcclaim);
    }
    for (const RatingRow& row : rows) Lower(row.rating(t, c), row.low[static_cast<size_t>(c - 1)]);
}

// A big domestic hit lifts a low salary of the job the talent did in this film.
void LiftLowSalary(TalentRec& t, int role) {
    Money& salary = role == kDirector   ? t.SalaryAsDirector
                    : role == kProducer ? t.SalaryAsProducer
                                        : t.SalaryAsTalent;
    const bool supporting = role >= 5 && role <= kCastRoles;
    static constexpr std::array<long long, 3> kUpTo = {100000, 200000, 300000};
    static constexpr std::array<long long, 3> kSetTo = {200000, 300000, 350000};
    static constexpr std::array<long long, 3> kAdd = {25000, 50000, 75000};
    if (salary < Money(0)) return;
    for (std::size_t b = 0; b < kUpTo.size(); ++b) {
        if (salary >= Money(kUpTo[b])) continue;
        salary = supporting ? salary + Money(kAdd[b]) : Money(kSetTo[b]);
        return;
    }
}

// The career result of a live-action film, for the talent's role.
void ApplyCareerResult(TalentRec& t, int role, Money domestic, Money world) {
    if (domestic >= Money(500000000))
        t.UpdateFlagB += 3;
    else if (domestic >= Money(300000000))
        t.UpdateFlagB += 2;
    else if (domestic >= Money(100000000))
        t.UpdateFlagB += 1;
    else if (domestic < Money(50000000))
        t.UpdateFlagA += 1;

    if (t.UpdateFlagA >= 3) {
        t.UpdateFlagA = 0;
        CutPay(t);
    }
    if (t.UpdateFlagB >= 3) {
        t.UpdateFlagB = 0;  // a surplus above three is not carried over
        RaisePay(t);
    }
    if (world > Money(100000000)) t.AgentRating = std::min(t.AgentRating + 3, 100);
    MoveRatings(t, role, CurProject.Ratings[role]);
    if (domestic >= Money(80000000)) LiftLowSalary(t, role);
}

template <typename T>
void PushHistory(Array1<T, 3>& history, const T& newest) {
    history[3] = history[2];
    history[2] = history[1];
    history[1] = newest;
}

// Reads CurTalentId's record; false (and nothing to write back) when it cannot be read.
bool ReadTalent() {
    ReadTalentRec();
    return !CurTalentReadFailed();
}

}  // namespace

void UpdateTalentAttributes() try {
    ErrorGuard guard(kTitle);
    const ProjectRec& p = CurProject;
    const Money domestic = p.RevenueA[1];
    const Money foreign = p.RevenueB[1];
    const Money world = domestic + foreign;
    const int studio = CurPlayer;

    std::array<int, kRoles + 1> ids{};
    std::array<bool, kRoles + 1> done{};
    for (int r = 1; r <= kRoles; ++r) ids[r] = p.RoleTalentId[r];

    for (int role = 1; role <= kRoles; ++role) {
        ErrCallLine = role;
        const int id = p.RoleTalentId[role];
        if (id < 1) continue;
        CurTalentId = id;
        // The job's flag, each with a read and a write of its own.
        Flag TalentRec::*job = nullptr;
        if (role == kDirector)
            job = &TalentRec::HasDirected;
        else if (role == kProducer)
            job = &TalentRec::HasProduced;
        else if (id > kPerformerIdCount)
            job = &TalentRec::HasActed;
        if (job && ReadTalent()) {
            CurTalent.*job = true;
            WriteTalentRec();
        }
        if (!done[role] && ReadTalent()) {
            TalentRec& t = CurTalent;
            // The film is out: the months it still had him booked for are free, and he is
            // let go unless another film has him booked already.
            LetTalentGoFromFilm(id, p.ProjectIdx, studio);
            t.LastFilmYear = p.ReleaseYear;
            t.TotalFilms += 1;
            t.StudioFilms[studio] += 1;
            try {
                t.TotalGrosses = t.TotalGrosses + world;
            } catch (const RuntimeError& e) {
                if (e.number() != ErrOverflow) throw;  // the total keeps its value
            }
            PushHistory(t.LastGross, domestic);
            PushHistory(t.LastFilmAmountB, foreign);
            PushHistory(t.LastFilmAmountC, world);
            PushHistory(t.LastMovie, p.Title);
            PushHistory(t.LastStudio, Byte(studio));
            if (p.StoryType == 1) ApplyCareerResult(t, role, domestic, world);
            TalentMarks.Salary[id] = JobSalary(t, id);  // the ranking orders by it
            WriteTalentRec();
        }
        for (int j = 1; j <= kRoles; ++j)
            if (ids[j] == id) done[j] = true;
    }
    ErrCallLine = 13;
    RankTheTalent();
    ClearErrorContext();
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
