// A record file opened on the lowest free number for one operation and closed when the
// operation ends, also when it ends in a run-time error; and the bytes records are stored as
// when a file is written whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace velmora {

// The bytes of `count` records from `first` on (each `size` bytes in memory) as a file stores
// them: each record at its stored length, the bytes past its fields zero. A record whose fields
// fill less than its stored length (the game record) keeps the length all the same, so every
// file written whole from these bytes has the length the game checks it by. A stored length
// shorter than the record raises "Bad record length".
std::string StoredRecords(const void* first, std::size_t size, int count, int storedLength);
template <typename R>
std::string StoredRecords(const R* first, int count, int storedLength) {
    return StoredRecords(static_cast<const void*>(first), sizeof(R), count, storedLength);
}
template <typename R>
std::string StoredRecord(const R& rec, int storedLength) {
    return StoredRecords(&rec, 1, storedLength);
}

class RecordFileScope {
  public:
    // Opens DataPath + relative (the path shortened as the file layer shortens every path)
    // for random access with the given record length; a missing file is created empty, unless
    // it is opened only to read (then nothing is made and no write access is asked).
    RecordFileScope(std::string_view relative, int recordLength,
                    RecordAccess access = RecordAccess::ReadWrite);
    ~RecordFileScope();
    RecordFileScope(const RecordFileScope&) = delete;
    RecordFileScope& operator=(const RecordFileScope&) = delete;

    int number() const { return fileNo_; }

  private:
    int fileNo_ = 0;
};

}  // namespace velmora
