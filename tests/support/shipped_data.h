// Test support for renders with the real look: the shipped data folder image copied into the
// test's data folder, its dictionaries open and the default game and player records set.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "platform/paths.h"
#include "setup/default_records.h"
#include "support/test_support.h"

namespace velmora::test {

// Returns false (with a test failure) when the build has not made the data folder image.
inline bool UseShippedData() {
    namespace fs = std::filesystem;
    const fs::path image = fs::path(VELMORA_BINARY_DIR) / "VelmoraData";
    if (!fs::exists(image / "MstPics" / "DefaultD.jpg")) {
        ADD_FAILURE() << "no data folder image at " << image;
        return false;
    }
    fs::copy(image, DataDir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    AppTitle = "Velmora";
    OpenGameDict();
    LoadDictMarks();
    OpenPlayerDict();
    SetDefaultGameRecord();
    SetDefaultPlayerRecords();
    CurPlayer = 1;
    return true;
}

}  // namespace velmora::test
