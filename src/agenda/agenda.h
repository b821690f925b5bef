// The agenda: the messages the game's rules leave for the studios, their record, the list in
// play, posting an item by kind, the prune at the start of a studio's turn, and the two files
// of the working saved-game folder that always hold the list as of the last posting.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/fields.h"
#include "core/growable_array.h"

namespace velmora {

// One message to the studios, as stored in ag.dat.
struct AgendaRec {
    Int16 Kind;                // message kind 0-478; for a help-text kind also its help record
    Byte Studio;               // 1-10: dropped when that studio's turn begins; 0: at any turn start
    FixedText<50> Headline;    // first line of the item in the list
    FixedText<50> SecondLine;  // second line of the item in the list
    FixedText<1000> Text;      // body shown when the item is picked; lines end in CR LF
    Int16 DealSlot;            // production-deal slot 1-18 of a deal-end item; else 0
    Byte PartnerStudio;        // the other studio (1-10) of a partnership item; else 0
};
constexpr int kAgendaRecLen = 1106;
static_assert(sizeof(AgendaRec) == kAgendaRecLen && alignof(AgendaRec) == 1);
#define VELMORA_AT(field, offset) static_assert(offsetof(AgendaRec, field) == (offset), #field)
VELMORA_AT(Kind, 0);
VELMORA_AT(Studio, 2);
VELMORA_AT(Headline, 3);
VELMORA_AT(SecondLine, 53);
VELMORA_AT(Text, 103);
VELMORA_AT(DealSlot, 1103);
VELMORA_AT(PartnerStudio, 1105);
#undef VELMORA_AT

inline constexpr const char* kAgendaFile = "\\SavedGames\\SG000\\ag.dat";
inline constexpr const char* kAgendaCountFile = "\\SavedGames\\SG000\\agw.dat";

// The most items the agenda holds: a posting into a full agenda first drops the oldest items,
// so the agenda screen's 30 pages of ten always show every item.
constexpr int kAgendaLimit = 300;

// The agenda in play: items 1 to AgendaCount are valid, oldest first. The list always has at
// least one element; an empty agenda is one fresh element with AgendaCount 0.
extern GrowableArray1<AgendaRec> Agenda;
extern std::int16_t AgendaCount;

// Appends an item of the kind, filled from the shared registers as the kind says (some kinds
// clear registers they read), and rewrites ag.dat and agw.dat. An agenda that holds 300 items
// or more first drops its oldest items until 299 remain. A run-time error (a studio, deal slot,
// art work or game year out of range, a file that cannot be written) shows the error report
// and ends the program.
void SetAgendaItem(int kind);

// Whether the agenda holds an item: any but the cleared record a new game's agenda and the
// files of an empty one keep (kind 0, no headline).
bool AgendaHoldsItems();

// At the start of studio CurPlayer's turn: drops that studio's items and every item of studio
// 0, keeping the others in order. The files are left as they are until the next posting.
void ClearPlayerAgenda();

// Empties the agenda: one fresh element, AgendaCount 0.
void ResetAgenda();

// Writes items 1 to AgendaCount to ag.dat (never shortening it) and the count to agw.dat.
void SaveAgendaFiles();

// Returns the agenda to its start state (test support).
void ResetAgendaState();

}  // namespace velmora
