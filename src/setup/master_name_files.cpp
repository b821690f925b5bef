// Opening the name and title master files for the database generators.
#include "setup/master_name_files.h"

#include <string>

#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

int OpenMasterFile(std::string_view relative, int recordLength, int minRecords) {
    std::string path = DataPath + std::string(relative);
    path = GetShortPath(path);
    if (!FileExists(path)) RaiseError(ErrFileNotFound);
    // Whole records are counted: the division drops a partial last one, so 3,400 names of 17 bytes
    // need 57,800 bytes, and a file one byte shorter counts 3,399.
    const long long records = FileLen(path) / recordLength;
    if (records < minRecords)
        RaiseError(ErrFileNotFound, ErrorDescription(ErrFileNotFound) + ": " +
                                        std::string(relative) + " holds " +
                                        std::to_string(records) + " records of the " +
                                        std::to_string(minRecords) + " it needs");
    // The number is taken after both checks, so a refused file leaves none in use; closing it is
    // left to the caller.
    const int no = FreeFile();
    OpenRandomFile(no, path, recordLength);
    return no;
}

}  // namespace velmora
