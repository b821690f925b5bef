// Preparing the text-entry window.
#include "ui/text_entry_style.h"

#include "core/game_records.h"
#include "core/startup_files.h"
#include "platform/paths.h"
#include "ui/player_style.h"
#include "ui/tab_sets.h"

namespace velmora {

// Fills the shared TxtForm with its starting look and limit. The dialog reads that state while it
// is being built, so a caller's own captions and limit must be set after OpenTextEntryDialog,
// which overwrites both, and before the window is shown.
TextEntryWindowState TxtForm;

void OpenTextEntryDialog() {
    TextEntryWindowState& t = TxtForm;
    t.Loaded = true;
    const std::string skin = CurGame.SkinBGFile.trimmed();
    // With an empty path the dialog loads no picture and its paint step draws nothing.
    t.PicturePath = IsSafeName(skin) ? SafeJoin(DataPath + "\\PicBG", skin) : std::string();
    t.MaxLength = 300;
    t.Font = FontSpec{};
    t.Font.name = MainFontName;
    t.Font.size = 10;
    t.Font.bold = false;
    t.ForeColor = RGB(255, 255, 0);
    t.BackColor = RGB(0, 0, 0);
    for (WindowLabel& l : t.TxtLabel) {
        ApplyInterfaceStyle(l);
        l.BackColor = StyleBackColor();
        l.Opaque = false;
        l.Caption.clear();
    }
}

void ResetTextEntryStyle() {
    TxtForm = TextEntryWindowState{};
}

}  // namespace velmora
