// The audition lists a film gets when it is greenlit on its own: the talent from the pool
// who could audition for its demanding cast roles, its director and its producer.
#pragma once

namespace velmora {

// Fills the audition list of CurPlayer's slot CurSlot for CurProject: for each active cast
// role 1-10 with a character arc above 75 the actors (male role, aged the role's age - 3 to
// + 6) or actresses (female role, aged - 6 to + 3) above age 15 earning more than $500,000;
// for the producer (role 12) and the director (role 11) those earning more than $1,000,000.
// Each such talent still in play (not dead, retired or held back) is taken on a draw of 1-100:
// 65-84 for cast, 25-44 producers, 35-54 directors; ids ascending, at most 15 a role. Films of
// a few genres get no candidates. Only the entries found are written; later ones stay.
void CheckProjectTypeReady();

}  // namespace velmora
