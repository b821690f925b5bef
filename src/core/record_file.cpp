// Per-operation record files.
#include "core/record_file.h"

#include <cstring>

#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

RecordFileScope::RecordFileScope(std::string_view relative, int recordLength, RecordAccess access) {
    std::string path = DataPath + std::string(relative);
    const int no = FreeFile();
    OpenRandomFile(no, GetShortPath(path), recordLength, access);
    fileNo_ = no;
}

std::string StoredRecords(const void* first, std::size_t size, int count, int storedLength) {
    // The sign test comes first because a negative length cast to size_t would turn huge and pass
    // the size check.
    if (storedLength <= 0 || size > static_cast<std::size_t>(storedLength))
        RaiseError(ErrBadRecordLength, "Bad record length");
    const auto length = static_cast<std::size_t>(storedLength);
    // A zero or negative count gives an empty string, and the loop below then copies nothing.
    std::string bytes(count > 0 ? static_cast<std::size_t>(count) * length : 0, '\0');
    const auto* from = static_cast<const char*>(first);
    // Source and target step differently: with size 10 and stored length 16, record 2 goes from
    // offset 20 to offset 32, leaving six zero bytes behind it.
    for (std::size_t n = 0; n * length < bytes.size(); ++n)
        std::memcpy(bytes.data() + n * length, from + n * size, size);
    return bytes;
}

RecordFileScope::~RecordFileScope() {
    if (fileNo_ != 0) CloseFile(fileNo_);
}

}  // namespace velmora
