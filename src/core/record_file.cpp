// Per-operation record files.
#include "core/record_file.h"

#include "core/dictionary.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

RecordFileScope::RecordFileScope(std::string_view relative, int recordLength) {
    std::string path = DataPath + std::string(relative);
    const int no = FreeFile();
    OpenRandomFile(no, GetShortPath(path), recordLength);
    fileNo_ = no;
}

RecordFileScope::~RecordFileScope() {
    if (fileNo_ != 0) CloseFile(fileNo_);
}

}  // namespace velmora
