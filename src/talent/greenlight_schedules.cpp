// Greenlighting sequels against their talent's work schedules.
#include "talent/greenlight_schedules.h"

#include <array>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "platform/message_box.h"
#include "production/project_status.h"
#include "talent/work_schedule.h"

namespace velmora {

namespace {

// Decides whether a sequel's production fits around its talent's bookings, and greenlights the
// films of a joint shoot. The check gathers bookings into a grid of role by month, then slides the
// production window along it until a start fits. The joint greenlight instead walks the project
// slots and uses CurProject as its working record, so CurProject is reloaded at the end. Both
// report through a result of -1 or 0.
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;

// busy[r][m]: the talent of role r holds a booking in schedule month m.
using BusyGrid = std::array<std::array<bool, kWorkMonths + 1>, kRoles + 1>;

// Whether a start at schedule month s leaves the director and producer free over the whole
// window and the cast over the production months.
bool StartFits(const BusyGrid& busy, int s, int pre, int prod, int total) {
    // With phases of 3, 2 and 4 months and a start at month 2, the director and producer must be
    // free in months 2-10, the cast just in months 5-6.
    for (int r = 1; r <= kRoles; ++r) {
        const bool crew = r == kDirectorRole || r == kProducerRole;
        const int from = crew ? s : s + pre;
        const int to = crew ? s + total - 1 : s + pre + prod - 1;
        for (int m = from; m <= to; ++m)
            if (m >= 1 && m <= kWorkMonths && busy[r][m]) return false;
    }
    return true;
}

}  // namespace

void CheckGreenlightSchedules(std::int16_t& result) {
    result = 0;
    const ProjectRec& p = CurProject;
    const int pre = p.PhaseMonths[1], prod = p.PhaseMonths[2];
    const int total = pre + prod + p.PhaseMonths[3];
    const int studio = p.OwnerStudio;
    // A computer studio's deal project does not clash with the months it booked itself.
    const bool ownDealMonthsFree = studio >= 1 && studio <= 10 && CurGame.HumanFlags[studio] == 0 &&
                                   p.ProductionDeal.get() == Flag::True;

    BusyGrid busy{};
    bool allFree = true;
    // The work bank is chosen through CurTalentId, so the loop borrows that register and the
    // caller's value is put back afterwards.
    const int keptId = CurTalentId;
    for (int r = 1; r <= kRoles; ++r) {
        const int id = p.RoleTalentId[r];
        // A role without a valid talent id keeps an empty row in the grid and so cannot block a
        // start.
        if (id < 1 || id > kTalentIdCount) continue;
        CurTalentId = id;
        EnsureWorkBankLoaded();
        for (int m = 1; m <= kWorkMonths; ++m) {
            const int by = WorkCopy.WorkStudio(WorkBankIndex, m);
            if (by == 0) continue;
            // The project number must match as well as the studio, so a booking for another of the
            // studio's films still counts as busy.
            if (ownDealMonthsFree && by == studio &&
                WorkCopy.WorkProject(WorkBankIndex, m) == p.ProjectIdx)
                continue;
            busy[r][m] = true;
            allFree = false;
        }
    }
    CurTalentId = keptId;

    // This shortcut also accepts a production too long for the search below, whose loop would not
    // run at all once kWorkMonths - total drops under 2.
    if (allFree) {
        result = -1;
        return;
    }
    // The first start that fits settles the answer; which month it was is not passed back.
    for (int s = 2; s <= kWorkMonths - total; ++s) {
        if (StartFits(busy, s, pre, prod, total)) {
            result = -1;
            return;
        }
    }
    if (CurPlayer >= 1 && CurPlayer <= 10 && CurGame.HumanFlags[CurPlayer] == Flag::True)
        MsgBox("Cannot Greenlight because of Talent Work Schedule Conflicts.", MbOkOnly);
}

void BookGreenlitSchedules(std::int16_t& result) {
    result = 0;
    const int start = CurProject.ProjectIdx;
    if (start < 1 || start > 30) return;
    // Taken before the loop, because reading the slots replaces CurProject.
    const Money setId = CurProject.SequelScheduleAmount;
    int others[2] = {0, 0};
    int count = 0;
    for (int slot = 1; slot <= 30; ++slot) {
        ReadProjectRec(slot);
        // A slot whose record does not carry its own number is skipped, as is a film of another
        // set.
        if (CurProject.ProjectIdx != slot || CurProject.SequelScheduleAmount != setId) continue;
        if (CurProject.ShootingTwoSequels.get() != Flag::True) continue;
        CurProject.Greenlight = true;
        // The status is recomputed after the greenlight flag is set and before the write, so the
        // stored record holds both.
        ComputeProjectStatus();
        WriteProjectRec(slot);
        // Room for two other slots; a further match would still be greenlit and written but not
        // reported.
        if (slot != start && count < 2) others[count++] = slot;
    }
    ReadProjectRec(start);
    ScratchCyB = Money(others[0]);
    ScratchCyC = Money(others[1]);
    result = -1;
}

}  // namespace velmora
