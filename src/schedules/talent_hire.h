// Hiring a talent onto a role of the current project: the role slot, the booked months, the
// agreed terms, the hired marks, the buzz, the trade-paper item and the talent's job.
#pragma once

#include <cstdint>
#include <string>

#include "core/project_record.h"

namespace velmora {

// Markers a caller leaves in ScratchCyE before TalentHired.
constexpr int kHireFromDiscovery = 87100;  // ScratchCyA the audition entry, UserChoice the rating
constexpr int kHireRivalTermsReady = 4321234;  // a computer studio's terms already in column 2

// Screen codes TalentHired reads as modes.
constexpr int kDealCheckScreen = 115;  // production deals being processed
constexpr int kAgentPackageScreen = 123;

// 0, or the project's new BuzzFactor when the last hire raised it.
extern std::int16_t BuzzRaised;

// The months a role of project p holds its talent: the job bits booked, the first month as
// months after the project's pre-production start (0 = that month) and the number of months
// (0: none). A cast role acts through the production months, a voice part takes the first
// month, a cameo the last production month, a role of kind 8 nothing; directing or producing
// as well takes the whole film, as do the director (role 11) and the producer (role 12).
struct RoleMonths {
    int jobs = 0;
    int offset = 0;
    int length = 0;
};
RoleMonths RoleMonthsOf(const ProjectRec& p, int role, bool willDirect, bool willProduce);

// The schedule month of the pre-production start of project p, counted from the game's month
// (1 this month, 2 next month; 0 or below a month already past): its start when it has one,
// else next month. Worked out from the game's date, so it holds whatever the months-out table.
int PreProductionStartMonth(const ProjectRec& p);

// A month of the current talent's schedule that another film holds: the schedule month (0
// when there is none) and the film's studio and slot.
struct BookingClash {
    int month = 0;
    int studio = 0;
    int slot = 0;
};
// The first month of those that role `role` of project p (a project of CurPlayer) books for
// the current talent (bank in the working copy, WorkBankIndex set) that another film holds;
// month 0 when the talent can keep them all. The months are those a hire books: the role's,
// with the whole film when he also directs or produces, from p's pre-production start and
// from the game's month on. A month held by p itself, or by a film of the same studio shot
// together with it (one set of sequels), is no clash.
BookingClash FindBookingClash(const ProjectRec& p, int role, bool willDirect, bool willProduce);
// The same for a film whose pre-production is to start in schedule month `start` (a computer
// studio's film being cast, whose start is not yet written into it).
BookingClash FindBookingClashFrom(const ProjectRec& p, int role, bool willDirect, bool willProduce,
                                  int start);
// What a person is told of a hire refused for that clash, naming CurTalent, the film that
// holds the month (its title and studio) and the month.
std::string BookingClashText(const BookingClash& clash);

// Hires CurTalent (id CurTalentId, read) onto role CurRole of CurProject (slot CurSlot of
// CurPlayer) with the terms of column (1 or 2) of NegotiationRec; the column may become 2 and
// the caller sees it. Books the role's months from the project's pre-production start, only
// those from the game's month on (a film under way books what is left of them, and no month
// before the game's is ever booked), marks the talent hired, fills the role slot
// and its terms, may raise the buzz, writes the trade-paper item and the talent record.
// CurProject is left for the caller to write; CurRole keeps its value.
// No month another film holds is ever written over: when one of the months the hire would
// book is held (FindBookingClash), the hire is refused. Nothing is booked, marked or filled
// (the terms may have been worked out in NegotiationRec), a person's studio is told which
// film holds the talent in which month, and the answer is false; true once hired.
// Only a talent in play (TalentInPlay) is hired: a reserve, a retired or a dead talent is
// refused the same way before anything is worked out, a person's studio told that he is not
// available for hire.
bool TalentHired(int& column);
// Copies the terms of column (1 or 2) of NegotiationRec into role CurRole of CurProject,
// with the talent's movie-star flag and secret director rating.
void CopyNegotiatedTerms(int column);
// Freezes nine ratings of CurTalent into the role slot (1-10 acting, 11 directing, 12
// producing); any other role does nothing.
void StoreSlotRatingSnapshot(int role);
// Empties the perks, points, per diem and flags of role CurRole of CurProject and makes its
// contract pay-or-play. Salary, totals, perk costs and sequel terms stay.
void ClearRoleSlotTerms();
// Frees every month of the current talent (WorkBankIndex in the working copy) booked for
// (studio, project slot), then stores the bank.
void RemoveTalentBookings(int slot, int studio);

// Returns BuzzRaised to 0.
void ResetTalentHireState();

}  // namespace velmora
