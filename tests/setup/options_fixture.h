// The options screens' test world: the main window over the default skin's pictures, a
// dictionary whose texts read "T<n>" beside the main window's own, and the default game record.
#pragma once

#include <map>
#include <string>

#include "../app/main_window_fixture.h"
#include "app/main_window_setup.h"
#include "core/game_records.h"
#include "platform/paths.h"
#include "setup/default_records.h"

namespace velmora::test {

inline void OpenOptionsWorld() {
    constexpr int kDictCount = 2200;
    std::map<int, std::string> texts = MainWindowTexts();
    for (int n = 1; n <= kDictCount; ++n)
        if (!texts.count(n)) texts[n] = "T" + std::to_string(n);
    WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(texts, kDictCount));
    OpenGameDict();
    LoadDictMarks();
    WriteSkinPictures();
    AppTitle = "Velmora";
    SetUpMainWindow();
    SetDefaultGameRecord();
}

}  // namespace velmora::test
