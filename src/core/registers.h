// Registers: shared scratch values that procedures hand to one another.
#pragma once

#include <cstdint>
#include <string>

#include "base/fields.h"
#include "base/money.h"

namespace velmora {

extern int UserChoice;        // the player's last choice, or a mode switch for the next call
// UserChoice while the year-end bonus cheque stands on mb(1): a press there closes it, and so
// does whatever hides mb(1).
constexpr int kChequeOpen = 114;
extern std::string WorkText;  // a text handed between procedures
extern std::string PicFile;   // a picture file name handed between procedures
extern Money ScratchCyA;      // scratch amounts
extern Money ScratchCyB;
extern Money ScratchCyC;
extern Money ScratchCyD;
extern Money ScratchCyE;
extern int ActionCode;     // a code handed to the procedure called next
extern int EventFlag;      // -1 when the event a caller asked about happened
extern int EscapePressed;  // -1 when Escape closed the last window or was the last key
extern int OtherStudio;    // a second studio (1-10) a rule names: a partner, a rival
extern int ScratchInt;     // a small number handed to the procedure called next
extern int OptReturnCode;  // what the options pages and the end of a negotiation leave
// The search age (years, 0 = none) of the talent pool and the production deal screen; kept
// apart from UserChoice, which other operations clear.
extern int TalentSearchAge;
// The talent kind listed on the talent pool and the production deal screen: 1 actors,
// 2 actresses, 3 producers, 4 directors.
extern std::int16_t ListMode;

// Entry indexes and filters the screens hand to the pop-up choosers.
extern int ItemAction;         // role 1-10, location or stage slot 1-5, from the clicked item
extern int SheetRole;          // the role (1-10) selected on the development sheet
extern int SelectedRole;       // the role chosen on the development sheet for its role kind
extern int OptionColumn;       // column 1-4 of the advanced game options' table
extern int ModeCode;           // the sources screen's kind filter
extern int SourceGenreFilter;  // the source list's genre filter; 0 all genres
extern int SourceListCount;    // sources of the listed kind on offer, whatever the filter
extern int SheetSourceNo;      // the source on the source sheet; 0 a new own idea
extern std::int16_t CurSourceId;  // record number of the chosen source (its list row's data)
// Per source kind 1-16, a count above zero lets the own-idea sheet offer that kind.
extern ArrayRange<std::int16_t, 1, 16> SourceKindTally;
// Element 0: sources on offer; element g: how many of them have genre g.
extern ArrayRange<std::int16_t, 0, 82> SourceGenreTally;

// Returns every register to its start value.
void ResetRegisters();

}  // namespace velmora
