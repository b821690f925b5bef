// Paying off and releasing the talent of a project that dies before it is shot, and the
// breach of contract of a committed project that never reached pre-production.
#pragma once

namespace velmora {

// For the project in CurProject (changed, not written): every role with a talent is released
// (its hired mark 0, written back) and its name appended to WorkText on a new line, "(D) " or
// "(P) " before the director and producer. What a role's contract is still owed is posted
// (ledger `category`, or by role when 0: cast 14, director 12, producer 11), added to
// ScratchCyA (set to 0 first) and ScratchCyB, and entered in the first free entry of the
// project's hire table when there is one. Role ids outside 1-2400 are skipped.
void PayProjectTalent(int category = 0);

// The ledger category of the pay of role r: 12 the director (role 11), 11 the producer (role
// 12), 14 a cast role.
int RolePayCategory(int role);
// The hire-table kind of the pay of role r: 2 the director, 1 the producer, 3 a cast role.
int RolePayKind(int role);

// The breach of contract of CurPlayer's project in CurProject: a sequel pair that is greenlit,
// or a production-deal, pitch-deal or package-deal project, that did not start pre-production
// in time. Writes the trade-paper item, ends the deal of a production-deal project (its deal
// slot 1-18, while the holder the project was made for still holds it; another holder's deal
// stays and the item names no bungalow; any other number reads and clears no deal slot),
// posts the agenda item (391 a deal, 478 a pitch or package, 448 a person's sequel pair, which
// names what its pay-or-play contracts cost), adds 3 to BreachCount, pays off the talent once
// (what each contract is still owed), clears the project
// slot's audition entries and the talent's bookings, and deletes the project: the slot is
// free, an empty record is written there, ProjectCount falls by 1 and at 0 the project sheet
// entry of the menu bar is disabled.
void CheckBreachOfContract();

}  // namespace velmora
