// Converting story-source databases of the older 925-byte record layout into the current
// 1,000-byte layout at start-up.
#pragma once

#include <cstdint>

namespace velmora {

constexpr int kOldSourceRecLen = 925;

// Converts one older record (its 925 bytes) into CurSource: every byte copied, the texts
// whose first character is code 0 made blank, the custom setting blank and bytes 975-999 0.
void ConvertSourceRecord(const unsigned char* oldRecord);
// Looks through "\SourceDB" (files of 231,250, 462,500 or 4,625,000 bytes) and
// "\SourceMyOwnIdeaDB" (925 x n bytes, n 1-2,000) for databases of the older layout; asks
// once per folder (help texts 522 and 523; No ends the program) and converts each in place.
// A file is replaced only once its converted copy is complete; a failed conversion leaves
// the older file as it was.
void ConvertSourceDatabases();
// The number of older records a file of this length in that folder holds (0 = not older).
// readsAsCurrent tells an own-idea file whose length is a multiple of both record lengths
// (37,000 bytes) apart: true when its records from the second on read as current records.
int OlderRecordCount(bool ownIdeaFolder, long long length, bool readsAsCurrent);

}  // namespace velmora
