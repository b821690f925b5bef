// The talent list's column headings.
#include "casting/talent_list_headers.h"

#include <cmath>
#include <string>

#include "core/dictionary.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "ui/panel_styles.h"

namespace velmora {

// Prints the headings straight onto panel 0 from a table of offsets, working out their places from
// the list's current left edge and height on each call. Without the panel it does nothing.
void DrawTalentListHeaders() {
    PictureBox* mb0 = Panel(0);
    if (!mb0) return;
    mb0->SetAutoRedraw(true);
    mb0->SetForeColor(RGB(255, 255, 255));
    FontSpec font;
    font.name = "Small Fonts";
    font.size = 7;
    mb0->SetFont(font);
    const int a = TalList.Left;
    // With a panel 700 high and a list 300 high, y0 is 378, a second line stands at 388, and
    // single-line headings use y1, 389.
    const int y0 = mb0->Height() - TalList.Height - 22;
    const int y1 = mb0->Height() - TalList.Height - 11;
    const struct {
        int dx;
        int y;
        std::string text;
    } headings[] = {
        {325, y0, "Aud"},
        {320, y0 + 10, GetDictText(1995)},
        {350, y0, "Wrk"},
        {350, y0 + 10, "Sch"},
        {370, y1, GetDictText(1997)},
        {383, y0, "Nw"},
        {383, y0 + 10, "Tal"},
        {402, y0, "Prod"},
        {402, y0 + 10, GetDictText(1999)},
    };
    for (const auto& h : headings) {
        mb0->SetCurrentX(a + h.dx);
        mb0->SetCurrentY(h.y);
        mb0->Print(h.text);
    }
    ApplyPlayerStyleToPanel();
}

}  // namespace velmora
