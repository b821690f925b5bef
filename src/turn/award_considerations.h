// The award consideration table: one entry per film of the previous game year with the
// fourteen slots that can be put up for an award, gathered in January, read in February.
#pragma once

#include <cstddef>

#include "base/fields.h"
#include "base/money.h"
#include "core/growable_array.h"

namespace velmora {

constexpr int kConsiderationSlots = 14;  // slots 0-13

// A per-slot column of a consideration entry, slot 0 first.
template <typename T>
using SlotColumn = ArrayRange<T, 0, kConsiderationSlots - 1>;

// One consideration entry (one released film), as stored in AwardCon.dat.
struct AwardConRec {
    Int16 FilmNo;       // record number of the film in the film vault
    Flag Consider;      // -1: the film takes part in this year's awards
    Byte Genre;         // genre code
    Money Ancillary;    // domestic plus foreign ancillary revenue
    Money Domestic;     // domestic gross
    Money Foreign;      // foreign gross
    Flag Gathered;      // -1 in every gathered entry; 0 in the empty entry of an emptied table
    Int16 Studio;       // the releasing studio, 1-10
    Byte ReleaseMonth;  // 1-12
    FixedText<50> StudioName;
    SlotColumn<Byte> SlotCategory;     // award category 1-8; 0 = do not consider
    SlotColumn<Byte> SlotDifficulty;   // difficulty rating of the role (0 for film and writer)
    SlotColumn<Byte> SlotGender;       // 1 male, 2 female for cast roles; 0 otherwise
    SlotColumn<Byte> SlotPerformance;  // performance rating (the film's overall for slot 0)
    SlotColumn<Int16> SlotTalentId;    // 0 for the film, the writer and roles not in use
    SlotColumn<FixedText<50>> SlotHolderName;  // the film's title (slot 0) or the person's name
    SlotColumn<Byte> SlotNumber;               // cast role 1-10 for a cast role in use; else 0
};
constexpr int kAwardConRecLen = 882;
static_assert(sizeof(AwardConRec) == kAwardConRecLen && alignof(AwardConRec) == 1);
#define VELMORA_AT(field, offset) static_assert(offsetof(AwardConRec, field) == (offset), #field)
VELMORA_AT(FilmNo, 0);
VELMORA_AT(Consider, 2);
VELMORA_AT(Genre, 4);
VELMORA_AT(Ancillary, 5);
VELMORA_AT(Domestic, 13);
VELMORA_AT(Foreign, 21);
VELMORA_AT(Gathered, 29);
VELMORA_AT(Studio, 31);
VELMORA_AT(ReleaseMonth, 33);
VELMORA_AT(StudioName, 34);
VELMORA_AT(SlotCategory, 84);
VELMORA_AT(SlotDifficulty, 98);
VELMORA_AT(SlotGender, 112);
VELMORA_AT(SlotPerformance, 126);
VELMORA_AT(SlotTalentId, 140);
VELMORA_AT(SlotHolderName, 168);
VELMORA_AT(SlotNumber, 868);
#undef VELMORA_AT

// The consideration table: entries numbered from 1, never fewer than one. An empty table is a
// single entry of zeros.
using AwardConTable = GrowableArray1<AwardConRec>;

// The consideration table of the running game.
extern AwardConTable AwardCon;

// January, from the second year, at the first person's turn start: last year's films become
// the table. A studio that has released no film yet is told so (agenda 257); when no studio
// has, nothing more happens. Otherwise every studio's AwardEntriesThisYear is rebuilt: an
// empty vault shows help 58; without premieres last year the table stays as it was; else
// every vault film of last year (GameYear - 1) with screens and an owning studio becomes an
// entry, the film always (Best Movie, rated as the producer's entry), and for story type 1
// its cast roles in use, director, producer (no category) and writer (original screenplay
// for source kinds 1 and 40, else adaptation), and counts for its studio. The table holds
// last year's premiere count of entries, more when the vault holds more such films. No film
// found shows help 257. Guarded ("Get Awards For Considerations").
void GetAwardsForConsiderations();

// Returns the consideration table to one empty entry (test support).
void ResetAwardConState();

}  // namespace velmora
