// Greenlighting sequels against their talent's work schedules: the start month at which
// every talent of the sequel (or of the group shot together) is free, the move of the
// schedule to it and the booking of the talent.
#include "schedules/greenlight_schedules.h"

#include <algorithm>
#include <array>
#include <string>

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "negotiation/contract_record.h"
#include "platform/message_box.h"
#include "projects/project_schedule.h"
#include "projects/project_status.h"
#include "projects/sequel_creation.h"
#include "schedules/production_schedule.h"
#include "schedules/schedule_window.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;
constexpr int kFirstTry = 2;           // starts are tried from next month on
constexpr int kSequelStartMarker = 10;  // ScratchCyE: the start change stops before withdrawals
constexpr int kConflictHelp = 417;
constexpr const char* kNoStart = "Cannot Greenlight because of Talent Work Schedule Conflicts.";

// The ids of each bank.
struct Bank {
    int first, last;
};
constexpr Bank kBanks[5] = {{0, 0}, {1, 600}, {601, 1200}, {1201, 1800}, {1801, 2400}};

// One tested entry: a role's talent and the schedule months he is busy in.
struct Entry {
    int id = 0;
    int role = 0;
    int member = 1;
    int rating = 0;
    std::string name;
    bool crew = false;  // director or producer: needed over the whole window
    // The months the hire books, as months after the start (RoleMonthsOf): a voice part's
    // month at the start, the whole film for a lead who also directs or produces.
    RoleMonths booked;
    bool free = true;
    bool reported = false;
    std::array<bool, kWorkMonths + 1> busy{};
};

// The entry's months booked elsewhere among from-to.
bool BusyIn(const Entry& e, int from, int to) {
    for (int m = from; m <= to; ++m)
        if (m >= 1 && m <= kWorkMonths && e.busy[static_cast<std::size_t>(m)]) return true;
    return false;
}

// The months a start at schedule month s needs of an entry: the director and producer the
// whole window, the cast the production months, and everyone the months his hire books, so
// that no hire at s is refused.
bool EntryFits(const Entry& e, int s, int pre, int prod, int total) {
    if (e.id == 0) return true;
    const int from = e.crew ? s : s + pre;
    const int to = e.crew ? s + total - 1 : s + pre + prod - 1;
    if (BusyIn(e, from, to)) return false;
    const int first = s + e.booked.offset;
    return e.booked.length <= 0 || !BusyIn(e, first, first + e.booked.length - 1);
}

// The months the hire of role r of sequel p books: the role keeps its talent's terms.
RoleMonths BookedMonths(const ProjectRec& p, int r) {
    return RoleMonthsOf(p, r, p.RoleWillDirect[r] == Flag::True,
                        p.RoleWillProduce[r] == Flag::True);
}

template <std::size_t N>
bool StartFits(const std::array<Entry, N>& entries, int s, int pre, int prod, int total) {
    for (const Entry& e : entries)
        if (!EntryFits(e, s, pre, prod, total)) return false;
    return true;
}

// The bank pass: each bank loaded once, its talent's months read into their entries. The
// months a computer studio's deal project booked for itself count as free when asked.
// Returns whether every talent is free in all 30 months.
template <std::size_t N>
bool BankPass(std::array<Entry, N>& entries, int ownStudio = 0, int ownSlot = 0) {
    bool allFree = true;
    const int keptId = CurTalentId;
    for (int bank = 1; bank <= 4; ++bank) {
        CurTalentId = kBanks[bank].first;
        LoadWorkBank();
        for (Entry& e : entries) {
            if (e.id < kBanks[bank].first || e.id > kBanks[bank].last) continue;
            const int index = e.id - kBanks[bank].first + 1;
            for (int m = 1; m <= kWorkMonths; ++m) {
                const int studio = WorkCopy.WorkStudio(index, m);
                if (studio == 0) continue;
                if (ownStudio != 0 && studio == ownStudio &&
                    WorkCopy.WorkProject(index, m) == ownSlot)
                    continue;
                e.busy[static_cast<std::size_t>(m)] = true;
                e.free = false;
                allFree = false;
            }
        }
    }
    CurTalentId = keptId;
    return allFree;
}

bool HumanStudio(int studio) {
    return studio >= 1 && studio <= 10 && CurGame.HumanFlags[studio] == Flag::True;
}

void RefuseWithMessage() {
    if (HumanStudio(CurPlayer)) MsgBox(kNoStart, MbOkOnly);
}

// Moves the single sequel to schedule month s and hires its talent again over it.
void BookSingleAt(int s) {
    ScratchCyE = Money(kSequelStartMarker);
    ScheduleProject = CurProject.ProjectIdx;
    ScheduleStudio = static_cast<std::int16_t>(CurPlayer);
    SetProjectStartMonth(s);
    ScratchCyE = Money();
    if (s == kFirstTry) {
        CurProject.Scheduled = static_cast<std::int16_t>(0);
        WriteProjectRec(CurProject.ProjectIdx);
    }
    for (int r = 1; r <= kRoles; ++r) {
        const int id = CurProject.RoleTalentId[r];
        if (id <= 0 || CurProject.RoleFromDealSource[r] != Flag::False) continue;
        CurTalentId = id;
        ReadTalentRec();
        CurRole = r;
        int column = kAgentColumn;
        // His months were found free: a hire refused here is of a talent who left play (died
        // or retired) since the sequel was made, and his carried role is left open.
        if (!TalentHired(column)) ClearGoneRole(CurProject, r);
    }
}

// The phases of a group member laid out from schedule month s.
void LayOutPhases(ProjectRec& p, int s, const int months[4]) {
    p.ScheduleValue1 = MonthsOut[s].Month;
    p.ScheduleValue2 = MonthsOut[s].Year;
    StorePhaseCalendar(p, LayOutPhaseCalendar({MonthsOut[s].Month, MonthsOut[s].Year}, months[1],
                                              months[2], months[3]));
    p.Scheduled = static_cast<std::int16_t>(s == kFirstTry ? 0 : 1);
}

}  // namespace

void CheckGreenlightSchedules(std::int16_t& result) {
    result = 0;
    const ProjectRec& p = CurProject;
    // The film's months as its calendar lays them out, from next month while it has no start.
    const PhaseCalendar phases = PhaseCalendarOf(p);
    const int pre = phases.Offset(2), prod = phases.Months(2), total = phases.Whole();
    const int planned = GetMonthsOutIndex(static_cast<std::int16_t>(phases.first[1].month),
                                          static_cast<std::int16_t>(phases.first[1].year));

    std::array<Entry, kRoles> entries{};
    for (int r = 1; r <= kRoles; ++r) {
        Entry& e = entries[static_cast<std::size_t>(r - 1)];
        e.role = r;
        e.crew = r == kDirectorRole || r == kProducerRole;
        const int id = p.RoleTalentId[r];
        // A producer id in a director's role (or the like) is tested in no bank: a lead who
        // also directs is tested in his cast role, over the whole film.
        const bool inBank = r <= 10 ? (id >= 1 && id <= 1200)
                                    : r == kProducerRole ? (id >= 1201 && id <= 1800)
                                                         : (id >= 1801 && id <= 2400);
        e.id = inBank ? id : 0;
        e.booked = BookedMonths(p, r);
    }
    // A computer studio's deal project does not clash with the months it booked itself.
    const int studio = p.OwnerStudio;
    const bool exempt = studio >= 1 && studio <= 10 && CurGame.HumanFlags[studio] == 0 &&
                        p.ProductionDeal == Flag::True;
    const bool allFree = BankPass(entries, exempt ? studio : 0, exempt ? int(p.ProjectIdx) : 0);

    if (allFree) {
        // A planned start already past has no schedule month to book at.
        if (planned < 1) {
            RefuseWithMessage();
            return;
        }
        BookSingleAt(planned);
        result = -1;
        return;
    }
    for (int s = kFirstTry; s <= kWorkMonths - total; ++s) {
        if (StartFits(entries, s, pre, prod, total)) {
            BookSingleAt(s);
            result = -1;
            return;
        }
    }
    RefuseWithMessage();
}

void BookGreenlitSchedules(std::int16_t& result) {
    result = 0;
    const int own = CurProject.ProjectIdx;
    const Money key = CurProject.SequelScheduleAmount;
    const int size = CurProject.SequelScheduleByte;

    std::array<ProjectRec, 4> member{};
    member[1] = CurProject;
    member[3] = CurProject;
    int count = 1;
    for (int slot = 1; slot <= 30 && count < size; ++slot) {
        ReadProjectRec(slot);
        if (slot == own || CurProject.ProjectIdx != slot || CurProject.SequelScheduleAmount != key)
            continue;
        ++count;
        member[static_cast<std::size_t>(count)] = CurProject;
    }
    const int n = count;
    // A group whose other member is missing has nothing to schedule together.
    if (size < 2 || size > 3 || count < size) {
        ReadProjectRec(own);
        RefuseWithMessage();
        return;
    }

    int months[4] = {0, 0, 0, 0};
    for (int ph = 1; ph <= 3; ++ph) {
        for (int m = 1; m <= n; ++m)
            months[ph] =
                std::max(months[ph], int(member[static_cast<std::size_t>(m)].PhaseMonths[ph]));
        for (int m = 1; m <= 3; ++m)
            member[static_cast<std::size_t>(m)].PhaseMonths[ph] = months[ph];
    }
    const int pre = months[1], prod = months[2], total = months[1] + months[2] + months[3];

    std::array<Entry, 36> entries{};
    for (int m = 1; m <= n; ++m) {
        const ProjectRec& p = member[static_cast<std::size_t>(m)];
        for (int r = 1; r <= kRoles; ++r) {
            const int at = r <= 10 ? (m - 1) * 10 + r : (r == kDirectorRole ? 30 + m : 33 + m);
            Entry& e = entries[static_cast<std::size_t>(at - 1)];
            e.role = r;
            e.member = m;
            e.crew = r > 10;
            if (p.RoleTalentId[r] <= 0) continue;
            e.id = p.RoleTalentId[r];
            e.booked = BookedMonths(p, r);
            e.rating = r <= 10 ? int(p.RoleHireByte[r]) : 0;
            e.name = p.RoleTalentName[r].str();
        }
    }
    const bool allFree = BankPass(entries);

    // A merged window that cannot end by schedule month 30 cannot be booked at all.
    int start = 0;
    if (kFirstTry + total - 1 <= kWorkMonths) {
        if (allFree) {
            start = kFirstTry;
        } else {
            for (int s = kFirstTry; s <= std::max(kFirstTry, kWorkMonths - total); ++s) {
                if (StartFits(entries, s, pre, prod, total)) {
                    start = s;
                    break;
                }
            }
        }
    }

    if (start == 0) {
        // Each busy talent of the group is listed once.
        for (std::size_t i = 0; i < entries.size(); ++i)
            for (std::size_t j = 0; j < entries.size(); ++j)
                if (j != i && !TrimBlanks(entries[i].name).empty() &&
                    TrimBlanks(entries[j].name) == TrimBlanks(entries[i].name))
                    entries[j].name.clear();
        WorkText.clear();
        for (Entry& e : entries) {
            if (TrimBlanks(e.name).empty() || e.free || e.reported) continue;
            e.reported = true;
            WorkText = TrimBlanks(WorkText) + TrimBlanks(e.name) + "\r\n";
        }
        Hooks.ShowAsstHelp(kConflictHelp);
        SetAgendaItem(kConflictHelp);
        ReadProjectRec(own);
        return;
    }

    for (int m = 1; m <= 3; ++m) LayOutPhases(member[static_cast<std::size_t>(m)], start, months);
    for (int m = 1; m <= n; ++m) {
        CurProject = member[static_cast<std::size_t>(m)];
        WriteProjectRec(CurProject.ProjectIdx);
    }
    for (const Entry& e : entries) {
        if (e.id == 0) continue;
        CurProject = member[static_cast<std::size_t>(e.member)];
        CurSlot = CurProject.ProjectIdx;
        CurRole = e.role;
        CurTalentId = e.id;
        const int cell = AuditionResultsRec::Cell(1, e.role, CurSlot);
        AuditionResults[CurPlayer].TalentIds[cell] = e.id;
        AuditionResults[CurPlayer].Ratings[cell] = e.rating;
        AuditionResults[CurPlayer].Marks[cell] = 0;
        ReadTalentRec();
        int column = kAgentColumn;
        // As for a single sequel: a talent who left play leaves his carried role open.
        if (!TalentHired(column)) ClearGoneRole(member[static_cast<std::size_t>(e.member)], e.role);
    }
    ScratchCyB = Money();
    ScratchCyC = Money();
    for (int m = 1; m <= n; ++m) {
        CurProject = member[static_cast<std::size_t>(m)];
        CurProject.Greenlight = true;
        ComputeProjectStatus();
        WriteProjectRec(CurProject.ProjectIdx);
        if (m == 2) ScratchCyB = Money(int(CurProject.ProjectIdx));
        if (m == 3) ScratchCyC = Money(int(CurProject.ProjectIdx));
    }
    ReadProjectRec(own);
    result = -1;
}

}  // namespace velmora
