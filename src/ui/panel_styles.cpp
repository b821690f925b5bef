// The player's style on the active panel and on the amount label.
#include "ui/panel_styles.h"

#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// The panel takes the current player's font and main text colour.
void StylePanel(PictureBox& box) {
    const PlayerRec& p = CurrentPlayerRec();
    FontSpec f;
    f.name = p.StyleFontName.trimmed();
    f.size = p.StyleFontSize;
    f.bold = p.StyleBold != 0;
    f.italic = p.StyleItalic != 0;
    box.SetFont(f);
    box.SetForeColor(MainTextColor());
}

}  // namespace

void ApplyPlayerStyleToPanel() {
    if (PictureBox* box = Panel(ActivePanel)) {
        StylePanel(*box);
        if (ActivePanel == 1) box->ClearPicture();
    }
    if (ActivePanel == 4) AmtLabel(4).Visible = false;
}

void ApplyPlayerStyleToPanels() {
    for (int n = 0; n <= 5; ++n)
        if (PictureBox* box = Panel(n)) StylePanel(*box);
}

void StyleAmountLabel() {
    const PlayerRec& p = CurrentPlayerRec();
    AmountLabel& label = AmtLabel(ActivePanel);
    label.Font.name = p.StyleFontName.trimmed();
    label.Font.size = p.StyleFontSize;
    label.Font.bold = p.StyleBold != 0;
    label.ForeColor = MainTextColor();
    label.BackColor = StyleBackColor();
    label.Opaque = true;
}

}  // namespace velmora
