// The studio fanfare chooser: the music window in its fanfare mode.
#include "setup/fanfare_chooser.h"

#include "core/dictionary.h"
#include "core/registers.h"
#include "gfx/music_chooser_opener.h"
#include "gfx/sound.h"
#include "platform/paths.h"

namespace velmora {

std::string FanfareLabelCaption(const std::string& folder) {
    // The native form, as the chooser's folder lists and messages show folders: the game's
    // own path would mix the data folder's slashes with the backslashes joined onto it.
    std::string path;
    for (const char c : ShownPath(folder)) {
        if (c == '/' && !path.empty()) path += "\r\n";
        path += c;
    }
    return GetDictText(1770) + "\r\n\r\n" + path + "\r\n*.mp3 *.mid *.wav *.cda";
}

void ChooseFanfareMusic() {
    ScratchCyC = Money(kFanfareMarker);
    OpenFanfareChooser(FanfareLabelCaption(DataPath + "\\StudioFanfare"));
}

}  // namespace velmora
