// Discover New Talent: the player designs an actor or actress for the cast role being cast,
// names and pictures the talent, sets nine attributes by quality tier, pays in auditions and
// hires the talent into the role at once.
#pragma once

#include <cstdint>

namespace velmora {

// The role's sequel lock and the talent shown on the casting screen when the screen opened
// (the cancel gives both back), and the audition cost of the design shown.
extern std::int16_t DiscoverSavedSequelLock;
extern int DiscoverSavedTalentId;
extern std::int16_t DiscoverCost;

// The role kinds a talent can be designed for: a cast role whose gender is 1 (an actor) or 2
// (an actress). Any other role offers no design, and nothing is created for it.
bool CanDiscoverForRole(int role);

// Opens the screen over panel 1 for CurRole: a random performer of the role's gender and
// age, drawn. Nothing for a role CanDiscoverForRole refuses. A failure while it opens shows
// "Could not Discover New Talent." and leaves the screen as far as it was built.
void OpenDiscoverScreen();
// The screen's click handler (the click router sends every click here while InDiscover is
// -1): reads CurItem and, on an attribute row, the button 1-5 pressed in AmtStep.
void DiscoverTalentClick();
// Fills the 31 items from CurTalent and the studio's auditions and draws them with the
// talent's picture.
void DrawDiscoverScreen();

// DiscoverCost := the audition cost of CurTalent's nine attributes by their tiers (0-25).
void ComputeDiscoverCost();
// CurTalent := a random performer for CurRole: a cleared record with a new id code, every
// attribute in tier 1, the role's gender and age (15-34 for a role of no age), a new unused
// first and last name. Its id (GameDbIndex) stays that of the talent shown when the screen
// opened, whose id CurTalentId keeps until the talent is created (with nobody shown, the
// first id of the kind: a name shows only under an id).
void CreateRandomTalent();
// Stores the design as a free record of its kind (a talent of the kind dies for it when the
// kind's last 200 ids are all in play, never over a talent in play), enters it in the
// per-talent tables, ranks the talent, charges the cost, files it as the role's next
// audition and hires it into the role with the shown terms; writes the talent and the
// project. Refuses (false, nothing changed) a role of no gender and a role whose 15
// audition entries are used, and, with a message, a full kind none of whose talent may die
// for the design (PickTalentToDie found nobody). A hire refused because another film holds
// the talent's record in a month the role needs (TalentHired told the person) leaves the
// newcomer in play, unhired, and the project unwritten: false.
bool CreateDiscoveredTalent();
// First, middle and last name entry, each part trimmed, refused (the part kept, the later
// parts not asked) when the full name is some talent's already, letter case ignored.
void EditDiscoveredName();
// Biography entry (the first 400 characters are kept).
void EditDiscoveredBiography();
// The talent picture picker; a picked name becomes the picture file.
void ChooseDiscoveredPicture();
// flag := -1 when the full name of CurTalent is some talent's of the game talent file (1-2400),
// letter case ignored; otherwise flag is left. CurTalent and CurTalentId are left as they were.
void TalentNameExists(std::int16_t& flag);

// Fills the screen's entry of the hook table (its click slot).
void InstallDiscoverHooks();
// Returns the screen's values to their start (test support).
void ResetDiscoverState();

}  // namespace velmora
