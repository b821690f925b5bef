// The ranking of the talent of each kind by the salary they command.
#include "turn/talent_ranking.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/error_trace.h"
#include "core/talent_tables.h"

namespace velmora {

namespace {

constexpr int kKindSize = 600;  // ids of one kind: 1-600, 601-1200, 1201-1800, 1801-2400

// The rank key: the salary rounded to whole dollars, halves away from zero, as a salary is
// shown.
std::int64_t WholeDollars(Money salary) {
    const std::int64_t raw = salary.raw();  // above 0 here
    return raw / Money::kScale + (raw % Money::kScale >= Money::kScale / 2 ? 1 : 0);
}

struct Entry {
    std::int64_t key;
    std::int16_t id;
};

}  // namespace

void RankTheTalent() try {
    ErrorGuard guard("Rank The Talent");
    std::array<Entry, kKindSize> entries{};
    for (int kind = 1; kind <= 4; ++kind) {
        ErrCallLine = kind;
        const int first = (kind - 1) * kKindSize + 1;
        int n = 0;
        for (int id = first; id < first + kKindSize; ++id) {
            if (TalentStatus.TalentActive[id] != Flag::True) continue;
            const Money salary = TalentMarks.Salary[id];
            if (salary <= Money(0)) continue;
            entries[n++] = {WholeDollars(salary), static_cast<std::int16_t>(id)};
        }
        // Highest salary first; the ids went in ascending, and the stable sort keeps equal
        // salaries in that order.
        std::stable_sort(entries.begin(), entries.begin() + n,
                         [](const Entry& a, const Entry& b) { return a.key > b.key; });
        for (int p = 0; p < n; ++p)
            TalentMarks.Rank[entries[p].id] = static_cast<std::int16_t>(p + 1);
    }
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
