// The kinds of agenda item: for each kind, whose item it is, how its headline, second line and
// text are made from the shared registers, and which registers the posting clears.
#pragma once

#include "agenda/agenda.h"

namespace velmora {

// Fills a freshly posted item (Kind already set, Studio 0) as its kind says and clears the
// registers the kind hands back empty. Returns true when the item's text comes from the help
// record of the same number, which the caller reads. A kind the table does not know is left
// as it is.
bool FillAgendaItem(AgendaRec& item);

// True for the kinds whose text comes from the help file.
bool AgendaKindUsesHelp(int kind);

}  // namespace velmora
