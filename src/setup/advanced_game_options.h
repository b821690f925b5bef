// The advanced game options (screen 1, page 4): the game's rules, the story-source and talent
// generators' switches, the salary tiers of the talent kinds, the retirement ages and the
// eight replaceable screen pictures, and the clicks on them.
#pragma once

#include <cstdint>

namespace velmora {

// The pair of talent kinds whose salary tiers the screen shows: 1 (actors and actresses) or
// 3 (producers and directors); 0 is read as 1.
extern std::uint8_t TierPair;

// Builds and draws the screen from the current options: items 1-14, or all of them while
// AdvGameOptionsShowAll is -1. Tier 18 of the pair shown is recomputed as what tiers 1-17
// leave of 500 (OptReturnCode and ListMode keep the pair's two free counts). Afterwards the
// player, studio and game master files are written, unless a game runs: a running game's
// values travel with its save and never become the next game's defaults. A background that
// cannot be loaded shows help 48 and the owner's advanced options instead, writing nothing.
void DrawAdvancedGameOptions();

// A click on item CurItem: flips a switch, sets a group of switches, edits the tier table,
// opens a chooser or the choice of a screen picture; a change draws the screen again.
void AdvancedGameOptionsClick();

// The block of items 34-60: the talent generator's sixteen switches and the eight screen
// pictures. `item` holds the last item filled before (33) and returns the last one (60).
void DrawImageOptionsPage(std::int16_t& item);

struct HookTable;
// Fills the routers' slots of the screen and its clicks.
void FillAdvancedGameOptionsSlots(HookTable& h);

// The screen state back to its start values (test support).
void ResetAdvancedGameOptionsState();

}  // namespace velmora
