// The source market list of the sources screen: the rows of one source kind, of the sources in
// turnaround or of the studio's own ideas, with the genre counts and labels.
#pragma once

#include <string>

#include "core/source_record.h"

namespace velmora {

// The list mode of the sources in turnaround (records kTurnaroundFirstRecord to
// kTurnaroundLastRecord of GameSource.sdb).
constexpr int kTurnaroundMode = 20;

// The row text of a source: animation mark (10), title (26), genre (25), price (12) and rating
// (9), each padded or cut to its width, five blanks between them, in the column order of
// `sortOrder` (0 title first, 1 price, 2 rating, 3 genre; any other order an empty text).
// Own ideas show no price or rating. A seller studio 1-10 adds its name, cut to 20 characters.
std::string SourceListRowText(const SourceRec& source, int sortOrder, bool ownIdea);

// Refills the source list with the sources on offer of list mode `kind` (1-13 a market kind,
// 20 turnaround, 40 own ideas), filtered by SourceGenreFilter and sorted by the studio's
// list order. Counts the sources on offer in SourceListCount; an unfiltered fill also makes the
// genre counts (SourceGenreTally, element 0 the total) and the genre label anew. When anything
// is on offer the list is placed and shown and its first row chosen; otherwise the genre, sort
// and price labels are hidden and the assistant shows help 20. Guarded.
void FillSourceList(int kind);

// The genre label's text: the genre's name (0 "Any Genre"), a blank and the count in its marks.
std::string GenreCountText(int genre, int count);

// Connects the sources screen to the menu router and the pop-up choosers.
void InstallSourceScreenHooks();

}  // namespace velmora
