// The studio fanfare chooser: the music window in its fanfare mode.
#include "setup/fanfare_chooser.h"

#include "assistant/placeholder_codes.h"
#include "core/dictionary.h"
#include "core/registers.h"
#include "gfx/music_chooser_opener.h"
#include "gfx/sound.h"
#include "platform/paths.h"

namespace velmora {

std::string FanfareLabelCaption(const std::string& folder) {
    std::string path = folder;
    BreakAtBackslashes(path);
    return GetDictText(1770) + "\r\n\r\n" + path + "\r\n*.mp3 *.mid *.wav *.cda";
}

void ChooseFanfareMusic() {
    ScratchCyC = Money(kFanfareMarker);
    OpenFanfareChooser(FanfareLabelCaption(DataPath + "\\StudioFanfare"));
}

}  // namespace velmora
