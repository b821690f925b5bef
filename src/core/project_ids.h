// The project ids the open project file holds, kept in memory while it stays open so that a
// new id is checked against every record without reading the file again.
#pragma once

#include "base/money.h"

namespace velmora {

struct ProjectRec;

// True when a record of the open project file (records 1 to its length in whole records)
// carries the id. The ids are read from the file the first time after it was opened, then
// follow every record written through the calls below.
bool ProjectFileHoldsId(const Money& id);

// Writes the project as record rec of the open project file, its id kept for the check.
void PutProjectRecord(int rec, const ProjectRec& project);

// The project file was opened anew: the ids are read again at the next check.
void ForgetProjectIds();

}  // namespace velmora
