// Opening the name and title master files for the database generators.
#include "setup/master_name_files.h"

#include <string>

#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

int OpenMasterFile(std::string_view relative, int recordLength) {
    std::string path = DataPath + std::string(relative);
    path = GetShortPath(path);
    if (!FileExists(path)) RaiseError(ErrFileNotFound);
    const int no = FreeFile();
    OpenRandomFile(no, path, recordLength);
    return no;
}

}  // namespace velmora
