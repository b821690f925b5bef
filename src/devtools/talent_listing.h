// The talent inspector's record listing: every shown field of one talent record as labelled
// lines, and where the list lands after a new listing.
#pragma once

#include <string>
#include <vector>

#include "core/project_record.h"
#include "core/talent_record.h"

namespace velmora {

// The listing lines of talent t. A talent with a current job at a valid studio and slot has
// that project read from the open project file into jobProject for its title; nothing else is
// read, and an index outside its range (agent, studio, slot, month, deal category) shows empty
// or "-" instead of reaching past a table.
std::vector<std::string> TalentListingLines(const TalentRec& t, ProjectRec& jobProject);

// Where the listing lands: the selected line (-1 none) and the top line shown.
struct ListingPlace {
    int selected = -1;
    int top = 0;
};
// The place for the last clicked line fieldLine in a listing of lineCount lines: that line,
// selected and at the top; nothing selected and the top shown when it is -1 or past the end.
ListingPlace ListingPlaceFor(int fieldLine, int lineCount);

}  // namespace velmora
