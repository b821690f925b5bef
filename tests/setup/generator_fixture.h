// The data folder the database generators need: the shipped game dictionary, help file and
// name and title master files copied from the data image, and the default game record.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/startup_files.h"
#include "core/talent_record.h"
#include "data/data_image.h"
#include "platform/files.h"
#include "setup/default_records.h"
#include "support/test_support.h"

namespace velmora::test {

// Copies MstFiles/name from the data image into this test's data folder.
inline void CopyMasterFromImage(const std::string& name) {
    std::filesystem::create_directories(DataDir() / "MstFiles");
    std::filesystem::copy_file(ImageDir() / "MstFiles" / name, DataDir() / "MstFiles" / name,
                               std::filesystem::copy_options::overwrite_existing);
}

// The shipped dictionary, help and master files, opened, and the default game record.
inline void PrepareGeneratorData() {
    for (const char* name : {"gamedict.dat", "qvr_help.dat", "mfName.dat", "zt_title.dat"})
        CopyMasterFromImage(name);
    OpenGameDict();
    LoadDictMarks();
    SetDefaultGameRecord();
}

// Every record of a record file in the data folder.
template <typename Rec>
std::vector<Rec> ReadAllRecords(const std::string& relative) {
    const std::string bytes = ReadNativeFile(DataDir() / relative);
    std::vector<Rec> records(bytes.size() / sizeof(Rec));
    std::memcpy(static_cast<void*>(records.data()), bytes.data(), records.size() * sizeof(Rec));
    return records;
}

}  // namespace velmora::test
