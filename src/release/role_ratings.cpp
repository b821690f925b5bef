// The performance ratings of a film's roles and screenplay.
#include <array>
#include <limits>

#include "base/money.h"
#include "core/project_file.h"
#include "release/premiere_ratings.h"
#include "setup/dice.h"

namespace velmora {

namespace {

constexpr int kDirector = 11;
constexpr int kProducer = 12;
constexpr int kScreenplay = 13;

// The whole number nearest to n x 2.3 for n counted cast roles, halves to the even neighbour.
constexpr std::array<int, 11> kScreenplayDivisors = {0, 2, 5, 7, 9, 12, 14, 16, 18, 21, 23};

// The snapshot of role r's hired talent, rating k (1-9) as hiring took it.
int A(int r, int k) {
    return CurProject.RoleTalentSnapshot[k][r];
}
bool Active(int r) {
    return CurProject.RoleActive[r] == Flag::True;
}

// Stores a step's result into the entry; a result the entry cannot hold gives it a d100
// instead, and the rating goes on from there.
int Store(int r, long long value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        value = Roll1To100();
    CurProject.Ratings[r] = static_cast<std::int16_t>(value);
    return static_cast<int>(value);
}
int P(int r) {
    return CurProject.Ratings[r];
}

}  // namespace

void RateRolePerformance() {
    ProjectRec& p = CurProject;
    const bool secret = p.LastHireValueB == -1;
    const bool visionary = A(kDirector, 4) > 75;

    // The cast: what hiring settled, then the ratings that show on screen and the director.
    int counted = 0;
    long long arcSum = 0;
    for (int r = 1; r <= kCastRoles; ++r) {
        if (!Active(r)) continue;
        const int arc = p.RoleDesc6[r];
        Store(r, static_cast<long long>(P(r)) + p.RoleHireByte[r] + arc);
        Store(r, static_cast<long long>(P(r)) + p.RoleHireByte2[r]);
        Store(r, P(r) / 3);
        if (A(r, 3) > 75) Store(r, P(r) + 8LL);
        if (A(r, 6) > 75) Store(r, P(r) + 5LL);
        if (visionary)
            Store(r, P(r) + (A(r, 9) > 75 ? 15LL : -8LL));
        else
            Store(r, P(r) - 5LL);
        if (p.RoleStarFlag[r] == -1) Store(r, P(r) + 5LL);
        ++counted;
        arcSum += P(r) + arc;
    }

    // The director: the mean of his nine ratings, his secret, and effects he could use.
    int director = 0;
    for (int k = 1; k <= 9; ++k) director += A(kDirector, k);
    director /= 9;
    if (secret) director += 8;
    if (p.BudgetItem7 <= Money(50000000) || A(kDirector, 9) <= 50)
        director -= 8;
    else
        director += 4;
    if (director < 1) director = Roll1To100();
    Store(kDirector, director);

    // The screenplay: the cast's performances and arcs over a divisor that grows with the cast.
    if (counted == 0) {
        Store(kScreenplay, 15 + static_cast<int>(Roll0To39()));
    } else {
        long long x = arcSum / kScreenplayDivisors[static_cast<size_t>(counted)];
        if (x > 100) x = 100;
        if (x < 1) x = 15 + static_cast<int>(Roll0To39());
        Store(kScreenplay, x);
    }

    // The producer: the mean of the film's roles (the director's among them when he is one).
    long long sum = 0;
    int roles = 0;
    for (int r = 1; r <= kDirector; ++r) {
        if (!Active(r)) continue;
        sum += P(r);
        ++roles;
    }
    long long producer = roles == 0 ? Roll1To100()
                                    : RoundHalfEven(static_cast<double>(sum) / roles);
    producer += P(kScreenplay) > 75 ? 3 : -4;
    if (secret) producer += 4;
    if (A(kDirector, 8) == 1) producer += 2;
    Store(kProducer, producer);

    // The bounds: an entry above 100 falls back to 60-99, one below 1 (roles not in the film
    // among them) becomes 0-39.
    for (int r = 1; r <= kScreenplay; ++r) {
        if (P(r) > 100) Store(r, 60 + static_cast<int>(Roll0To39()));
        if (P(r) < 1) Store(r, static_cast<int>(Roll0To39()));
    }
}

}  // namespace velmora
