// Writing runs of whole records of an open random-access file in one go.
#pragma once

namespace velmora {

// Writes `count` whole records from recNo on (count x the record length bytes of buffer) in
// one go, leaving the same bytes as PutRecord writing them one by one. A full disk asks as
// PutRecord does; giving up keeps every record written whole and leaves no part of a record
// at the file's end.
void PutRecords(int fileNo, long long recNo, long long count, const void* buffer);

}  // namespace velmora
