// The random player's phase-months rule: a film's phase months are one set of months.
#include "random_player_phase_rule.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <set>
#include <utility>
#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_tables.h"
#include "platform/files.h"
#include "random_player_screen.h"
#include "schedules/project_withdrawals.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "turn/turn_phases.h"
#include "ui/project_list_state.h"

namespace velmora::random_player {

namespace {

constexpr const char* kStageNames[] = {"", "its start", "its shooting", "its post-production",
                                       "its first cut"};

// The game's month (the month step raises the month before it wraps it).
CalendarMonth GameMonthNow() {
    int month = CurGame.GameMonth[1];
    int year = CurGame.GameYear;
    if (month == 13) {
        month = 1;
        ++year;
    }
    return {month, year};
}

std::string MonthText(CalendarMonth m) {
    return std::to_string(m.month) + "/" + std::to_string(m.year);
}

std::string CalendarText(const PhaseCalendar& c) {
    std::string t;
    for (int phase = 1; phase <= 3; ++phase)
        t += (phase > 1 ? ", " : "") + MonthText(c.first[phase]) + "-" + MonthText(c.last[phase]);
    return t;
}

bool SameCalendar(const PhaseCalendar& a, const PhaseCalendar& b) {
    for (int phase = 1; phase <= 3; ++phase)
        if (a.first[phase].Serial() != b.first[phase].Serial() ||
            a.last[phase].Serial() != b.last[phase].Serial())
            return false;
    return true;
}

// How far a started film has come: 1 its start made, 2 shooting, 3 in post-production, 4 its
// first cut made (ready for release, or being edited again); 0 for a film not started.
int StageOf(const ProjectRec& p) {
    if (!StartMade(p)) return 0;
    if (!p.ProductionStarted.isSet()) return 1;
    if (!p.PostProductionStarted.isSet()) return 2;
    return p.ReadyForRelease.isSet() || p.ReleaseDelay > 0 ? 4 : 3;
}

// The film in `slot` of `studio` as the project file holds it; with `sheet`, the sheet's own
// buffer while the sheet shows it (a hire there books the talent before the record is written).
ProjectRec FilmIn(int studio, int slot, bool sheet = false) {
    if (sheet && OnProjectSheet() && studio == CurPlayer && CurProject.ProjectIdx == slot &&
        SelectedProjectSlot == slot)
        return CurProject;
    ProjectRec p;
    GetRecord(CurGame.ProjectFileNo, studio * kProjectSlots + slot - kProjectSlots, p);
    return p;
}

// The films a talent's months are booked for together: one film, or one set of sequels shot
// together, whose films share their months.
long long ShootOf(const ProjectRec& p) {
    return p.SequelScheduleByte > 0 ? p.SequelScheduleAmount.raw() : -p.ProjectIdx;
}

using Months = std::bitset<kWorkMonths + 1>;  // schedule months 1-30

std::string MonthsText(const Months& m) {
    std::string t;
    for (int k = 1; k <= kWorkMonths; ++k)
        if (m.test(static_cast<std::size_t>(k))) t += (t.empty() ? "" : " ") + std::to_string(k);
    return t.empty() ? "none" : t;
}

}  // namespace

void PhaseMonthsRule::Forget() {
    seen_.clear();
    broken_.clear();
    monthSeen_ = -1;
}

std::string PhaseMonthsRule::Check(bool judge) {
    std::string broken = std::exchange(broken_, std::string());
    if (!judge) broken.clear();
    if (broken.empty()) broken = JudgeStages(judge);
    if (broken.empty() && judge) broken = JudgeBookings();
    return broken;
}

// The films of `studio` that have started, by project id, as they stand.
std::map<std::int64_t, PhaseMonthsRule::Seen> PhaseMonthsRule::StartedFilms(int studio) {
    std::map<std::int64_t, Seen> films;
    if (!CurGame.ProjectFileOpen.isSet() || studio < 1 || studio > 10) return films;
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        const ProjectRec p = FilmIn(studio, slot);
        if (p.ProjectIdx != slot || p.ProjectId == Money()) continue;
        const Seen film{StageOf(p), PhaseCalendarOf(p), slot, std::string(p.Title.trimmed())};
        if (film.stage > 0) films[p.ProjectId.raw()] = film;
    }
    return films;
}

// The production check of a studio moves each of its started films on in the month its
// calendar says: each phase begun in the check begins in the month after the phase before it
// ends, as the calendar the film showed before the check has it.
void PhaseMonthsRule::Install() {
    PhaseBody& check = TurnPhases.CheckProductionStatus;
    if (!check) return;
    check = [this, step = check] {
        const int studio = CurPlayer;
        const std::map<std::int64_t, Seen> before = StartedFilms(studio);
        step();
        const CalendarMonth now = GameMonthNow();
        for (const auto& [id, film] : StartedFilms(studio)) {
            const auto was = before.find(id);
            const Seen& shown = was == before.end() ? film : was->second;
            for (int stage = std::max(shown.stage, 1) + 1; stage <= film.stage; ++stage) {
                ++figures_.roads["a film's phase moved on, judged by its calendar"];
                const CalendarMonth due = shown.calendar.EndsIn(stage - 1);
                if (due.Serial() == now.Serial() || !broken_.empty()) continue;
                broken_ = "studio " + std::to_string(studio) + " slot " +
                          std::to_string(film.slot) + " \"" + film.title + "\": the production " +
                          "check of " + MonthText(now) + " began " + kStageNames[stage] +
                          ", but the calendar it showed (" + CalendarText(shown.calendar) +
                          ") has it begin in " + MonthText(due);
            }
        }
    };
}

// A started film keeps the calendar it was started with. A film is judged over checks a month
// apart at most (a load of another month, or a game started anew, is only noted).
std::string PhaseMonthsRule::JudgeStages(bool judge) {
    const CalendarMonth now = GameMonthNow();
    const long month = now.Serial();
    judge = judge && monthSeen_ >= 0 && (month == monthSeen_ || month == monthSeen_ + 1);
    monthSeen_ = month;
    std::map<std::pair<int, std::int64_t>, Seen> seen;
    std::string broken;
    for (int studio = 1; studio <= 10; ++studio)
        for (const auto& [id, film] : StartedFilms(studio)) {
            const auto key = std::make_pair(studio, id);
            seen[key] = film;
            if (!judge || !broken.empty()) continue;
            const std::string name = "studio " + std::to_string(studio) + " slot " +
                                     std::to_string(film.slot) + " \"" + film.title + "\"";
            const auto was = seen_.find(key);
            if (was != seen_.end() && !SameCalendar(was->second.calendar, film.calendar)) {
                broken = name + ": its phase calendar moved from " +
                         CalendarText(was->second.calendar) + " to " + CalendarText(film.calendar);
            }
        }
    seen_ = std::move(seen);
    return broken;
}

// Every talent working on a started film is booked for it in the months his roles take as
// RoleMonthsOf reads them from the film's calendar (from this month on), and in no other.
std::string PhaseMonthsRule::JudgeBookings() {
    const long month = GameMonthNow().Serial();
    // The months due and the films, by talent and by studio and shoot.
    struct Due {
        Months months;
        std::string films;  // the films and roles, for the report
    };
    std::map<std::tuple<int, int, long long>, Due> due;
    std::map<std::pair<int, int>, long long> shootOfSlot;  // by studio and slot
    std::set<std::pair<int, long long>> startedShoots;
    for (int studio = 1; studio <= 10; ++studio)
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            const ProjectRec p = FilmIn(studio, slot, true);
            if (p.ProjectIdx != slot || p.ProjectId == Money()) continue;
            const long long shoot = ShootOf(p);
            shootOfSlot[{studio, slot}] = shoot;
            if (!p.PreProductionStarted.isSet()) continue;
            startedShoots.insert({studio, shoot});
            const long start = PhaseCalendarOf(p).first[1].Serial();
            for (int r = 1; r <= kRoles; ++r) {
                const int id = p.RoleTalentId[r];
                if (id < 1 || id > kTalentIdCount) continue;
                if (p.ProductionStarted.isSet() && RoleTalentReleased(p, r)) continue;
                const RoleMonths m =
                    RoleMonthsOf(p, r, p.RoleWillDirect[r].isSet(), p.RoleWillProduce[r].isSet());
                Due& d = due[{id, studio, shoot}];
                d.films += " slot " + std::to_string(slot) + " role " + std::to_string(r);
                for (int k = 0; k < m.length; ++k) {
                    const long m1 = start + m.offset + k - month + 1;  // schedule month
                    if (m1 >= 1 && m1 <= kWorkMonths) d.months.set(static_cast<std::size_t>(m1));
                }
            }
        }
    // What the work schedules book for the started films.
    std::map<std::tuple<int, int, long long>, Months> booked;
    for (int b = 1; b <= kWorkBanks; ++b) {
        const WorkBankArrays& bank = WorkBankLoaded == b ? WorkCopy : WorkBanks[b];
        for (int k = 1; k <= kWorkBankTalent; ++k)
            for (int m = 1; m <= kWorkMonths; ++m) {
                const int studio = bank.WorkStudio(k, m);
                const auto shoot = shootOfSlot.find({studio, bank.WorkProject(k, m)});
                if (shoot == shootOfSlot.end() || !startedShoots.count({studio, shoot->second}))
                    continue;
                const int id = (b - 1) * kWorkBankTalent + k;
                booked[{id, studio, shoot->second}].set(static_cast<std::size_t>(m));
            }
    }
    for (const auto& [key, d] : due) booked.try_emplace(key);
    for (const auto& [key, months] : booked) {
        if (bookingsJudged_.insert(key).second)
            ++figures_.roads["a started film's talent judged by its calendar"];
        const auto d = due.find(key);
        const Months wanted = d == due.end() ? Months() : d->second.months;
        if (months == wanted) continue;
        const auto& [id, studio, shoot] = key;
        return "talent " + std::to_string(id) + " of studio " + std::to_string(studio) +
               (d == due.end() ? " (no role held)" : d->second.films) +
               " is booked in schedule months " + MonthsText(months) +
               ", but the film's calendar gives the roles months " + MonthsText(wanted);
    }
    return {};
}

}  // namespace velmora::random_player
