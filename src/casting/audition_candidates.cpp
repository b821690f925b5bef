// The audition candidates of a film greenlit on its own.
#include "casting/audition_candidates.h"

#include <algorithm>
#include <iterator>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_record.h"
#include "core/talent_tables.h"
#include "platform/files.h"
#include "setup/dice.h"

namespace velmora {

namespace {

constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;

// Genres whose films hold no auditions.
constexpr int kNoAuditionGenres[] = {16, 17, 21, 23, 26, 28, 36, 40, 44, 47, 48,
                                     51, 52, 53, 54, 63, 74, 76, 77, 78, 80, 81};

// Whether talent `id` is still in the game: active in the status table and, when the game
// talent file is at hand, neither dead nor retired in its record.
bool InPlay(int id) {
    if (TalentStatus.TalentActive[id] != Flag::True) return false;
    if (CurGame.TalentFileOpen != Flag::True || !IsFileOpen(CurGame.TalentFileNo)) return true;
    TalentRec t;
    GetRecord(CurGame.TalentFileNo, id, t);
    return t.Dead != Flag::True && t.Retired != Flag::True;
}

struct Pool {
    int firstId, lastId;
    Money minSalary;  // the salary must be above this
    int minAge, maxAge;
    int drawLow, drawHigh;  // the draw of 1-100 that takes the talent
};

// Fills role `role` of the studio's slot from the pool, ids ascending, up to 15 entries.
void FillRole(int role, const Pool& pool) {
    AuditionListRec& list = AuditionList[CurPlayer];
    int found = 0;
    for (int id = pool.firstId; id <= pool.lastId && found < kAuditionEntries; ++id) {
        const int age = TalentMarks.Mark[id];
        if (!(TalentMarks.Salary[id] > pool.minSalary)) continue;
        if (age < pool.minAge || age > pool.maxAge) continue;
        if (!InPlay(id)) continue;
        const int draw = Roll1To100();
        if (draw < pool.drawLow || draw > pool.drawHigh) continue;
        ++found;
        list.TalentIds[AuditionResultsRec::Cell(found, role, CurSlot)] =
            static_cast<std::int16_t>(id);
    }
}

}  // namespace

void CheckProjectTypeReady() {
    if (CurPlayer < 1 || CurPlayer > 10 || CurSlot < 1 || CurSlot > 30) return;
    const ProjectRec& p = CurProject;
    if (std::find(std::begin(kNoAuditionGenres), std::end(kNoAuditionGenres), p.Genre) !=
        std::end(kNoAuditionGenres))
        return;

    const Money castSalary(500000), crewSalary(1000000);
    for (int r = 1; r <= kCastRoles; ++r) {
        if (p.RoleActive[r].get() == 0 || p.RoleDesc6[r] <= 75) continue;
        const int age = p.RoleAge[r];
        // Ages above 15 only; a male role takes actors, a female role actresses.
        if (p.RoleTalentKind[r] == 1)
            FillRole(r, {1, 600, castSalary, std::max(age - 3, 16), age + 6, 65, 84});
        else if (p.RoleTalentKind[r] == 2)
            FillRole(r, {601, 1200, castSalary, std::max(age - 6, 16), age + 3, 65, 84});
    }
    FillRole(kProducerRole, {1201, 1800, crewSalary, 0, 255, 25, 44});
    FillRole(kDirectorRole, {1801, 2400, crewSalary, 0, 255, 35, 54});
}

}  // namespace velmora
