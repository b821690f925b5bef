// Talent leaving a project: the monthly schedule-conflict withdrawals, the release of a
// project's talent when their part of the work is over, and the walk-off of the hired talent
// of a project that did not start in time.
#pragma once

#include "core/project_record.h"

namespace velmora {

// The withdrawal pass over CurProject (slot ScheduleProject of studio ScheduleStudio, which
// is CurPlayer). With ScheduleTestOnly -1 on the production-schedule page (screen 117) it
// only previews: every hired talent who cannot keep the months is listed in WorkText (a line
// break, "(D) " or "(P) " for the director and producer, the name), ScratchCyB totals the
// listed pay-or-play salaries and EventFlag is -1 when one of them holds pay-or-play; nothing
// is written. Otherwise each hired talent's bookings move to the project's months; one who
// cannot keep them withdraws: a pay-or-play salary is paid out (ledger 14/12/11 and an entry
// of the hire table), every audition entry of the role names him as not interested, the
// trade paper reports it (type 75), the role is emptied and the status recomputed, and his
// record is written. The project is written. During the turn change (CurScreen -1) the
// withdrawn talent are listed as above and agenda item 411 is posted when anyone withdrew.
// CurTalentId keeps its value.
void ListScheduleConflictWithdrawals();

// Pays off the contract of role r of CurProject (studio CurPlayer): what it is still owed
// (ContractOwed: nothing for a contract without pay-or-play or one the film already paid) goes
// to the ledger (`category`, or by role when 0: 14 a cast role, 12 the director, 11 the
// producer) and, when one is free, to an entry of the hire table; the production budget, which
// holds the hire table, grows by the same. Every road that pays a contract off comes here.
// Returns what was paid.
Money PayOutRoleSalary(int r, int category = 0);

// Releases the talent of a role group of CurProject (studio CurPlayer) whose work is done:
// group 0 the cast roles 1-10, any other value the director and producer. After the start of
// post-production the group's audition data of the slot is emptied first; every role's
// audition count is cleared. A released talent loses his hired marks and his bookings on the
// project; the project keeps him in its role (it is not written). A cast member in shooting
// is released only for a voice part, and one who also directs or produces stays until the
// film is finished.
void ReleaseProjectTalent(int group);
// Whether the talent of role r (1-12) of project p is let go at the project's stage: every role
// once the film is finished (a film edited again after its first cut stays finished); a cast
// member from post-production on, or from the start of shooting for a voice part; never while
// he also directs or produces the unfinished film.
bool RoleTalentReleased(const ProjectRec& p, int r);
// Talent `id` leaves the film in slot `slot` of `studio`: his months booked for it are freed,
// and his hired marks (TalentWorking, TalentFlags2) are cleared unless his schedule still books
// a month or another live film holds him in a role he still works in (a film running past its
// booked months keeps him). CurTalentId becomes id; an id outside 1-2400 only becomes current.
void LetTalentGoFromFilm(int id, int slot, int studio);
// Whether a live film of any studio holds talent `id` in a role he still works in: a film whose
// shooting has not begun (a sequel names the talent its first film's sequel clause carries
// before its greenlight hires him) or one that has not let him go yet (RoleTalentReleased). A
// talent so held neither retires nor dies.
bool TalentHeldByAFilm(int id);
// Talent `id`, fired from a role, is let go: his hired marks are cleared unless his schedule
// still books a month or a live film holds him in a role he still works in, the film he was
// fired from included (written without him in that role: he may act in it and direct it). His
// bookings are left as they are. CurTalentId becomes id.
void LetFiredTalentGo(int id);

// Every hired talent of CurProject (slot ProjectIdx of studio CurPlayer, which are the slot and
// studio given) walks off (EndFilmBeforeRelease's walk-off): bookings and hired marks gone,
// terms cleared (pay-or-play), audition counts cleared; the studio's grievances rise by 3. When
// anyone walked each is paid his salary, the role tables are cleared and the agenda item of the
// kind given is posted with what was paid (413, talent leaving to pursue other projects, unless
// the caller names the reason). A domestic or foreign partner other than the studio pulls out
// and gets its money back (ledger 45/46, agenda 422, news type 78) and the project is written
// then; the film keeps its territories sold. TalentHiredFlag and the waiting months (HireStep)
// become 0 and the status 110; the caller writes the project. Guarded ("Talent Walks Off
// Project").
void TalentWalksOffProject(int slot, int studio, int agendaKind = 413);

}  // namespace velmora
