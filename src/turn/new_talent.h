// The monthly new talent: four times a year from the second game year a newcomer of the kind
// NewTalentOrder names enters play, in the next free record of its kind or, when the kind is
// full, in the record of a talent of that kind who dies for it.
#pragma once

namespace velmora {

constexpr int kNameDrawLimit = 10000;  // name draws at most in search of an unused pair
constexpr int kVictimDraws = 490;      // draws of a victim at most

// In months 3, 5, 7 and 10 of every year but the first: the kind coded by NewTalentOrder
// entry 1, 2, 3 or 4 (1 actor, 2 director, 3 actress, 4 producer; any other code nothing).
// A kind with fewer than 600 talent in use takes the first record not in play from its last
// 200 ids, with the database's name and age, new attributes and $50,000 in every capacity
// (nothing when all 200 are in play, or when the record cannot be read). A full kind loses a
// talent (PickTalentToDie) whose id the newcomer takes as a fresh record: a new name and id
// code, age 26-29, attributes drawn afresh, $50,000; when nobody of the kind may die, no
// talent is created. Either way the production-deal block is
// cleared, the talent entered into the per-talent tables (IndexNewTalent), written, ranked,
// and announced by agenda item 16. Leaves CurTalentId at the newcomer and CurRole at its role
// kind (1 actor, 2 actress, 11 director, 12 producer). Guarded ("Start New Talent").
void StartNewTalent();

// Draws a victim among ids firstId + 100 to firstId + 499 (lastId when that is larger), again
// while the one drawn may not die (TalentMayDie: hired, retired or dead already), up to 490
// draws; the victim dies (TalentDies, with its id in CurTalentId and record in CurTalent),
// EventFlag becomes -1, so the month's death check is skipped, and the result is true. When
// none of the 490 draws may die, nobody dies and the result is false.
bool PickTalentToDie(int firstId, int lastId);

// The first id from lastId - 199 to lastId whose record is free: not in play (TalentActive 0)
// and not a dead talent's, who must not come back under his own name. 0 when there is none.
int FirstFreeTalentId(int lastId);

// Gives CurTalent a first name (male for Gender 1, female otherwise) and a last name from
// \MstFiles\mfName.dat that no talent 1-2400 of the game talent file bears together, compared
// as they would be stored (13 and 15 characters, trimmed). A name file under 3,400 records is
// refused with a run-time error naming it, and so are 10,000 draws without an unused pair.
// Every other field of CurTalent, and CurTalentId, stay as they were.
void PickNewTalentName();

}  // namespace velmora
