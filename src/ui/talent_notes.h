// The players' own notes on talent, kept in "\SavedGames\SG000\pnotes.dat".
#pragma once

#include "base/fields.h"

namespace velmora {

constexpr int kNoteLength = 1000;
constexpr const char* kNotesFile = "\\SavedGames\\SG000\\pnotes.dat";

// One note: 1,003 bytes.
struct TalentNoteRec {
    FixedText<kNoteLength> Note;  // blank-padded, never a line break
    Byte Player;                  // 1-10; 0 marks a free record
    Int16 TalentId;               // 0 in a free record
};
static_assert(sizeof(TalentNoteRec) == 1003);

// Edits the current player's note on CurTalent through the text-entry window, stores what the
// player leaves (an emptied note frees its record) and marks the talent record.
void EditTalentNotes();

}  // namespace velmora
