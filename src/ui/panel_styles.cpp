// The player's style on the active panel and on the amount label.
#include "ui/panel_styles.h"

#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"

namespace velmora {

void ApplyPlayerStyleToPanel() {
    const PlayerRec& p = CurrentPlayerRec();
    if (PictureBox* box = Panel(ActivePanel)) {
        FontSpec f;
        f.name = p.StyleFontName.trimmed();
        f.size = p.StyleFontSize;
        f.bold = p.StyleBold != 0;
        f.italic = p.StyleItalic != 0;
        box->SetFont(f);
        box->SetForeColor(MainTextColor());
        if (ActivePanel == 1) box->ClearPicture();
    }
    if (ActivePanel == 4) AmtLabel(4).Visible = false;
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
