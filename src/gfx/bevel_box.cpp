// DrawBevelBox: the lines BevelBoxLines lists, drawn on the box's target.
#include "gfx/bevel_box.h"

#include "core/helpers.h"
#include "core/hooks.h"
#include "gfx/graphics_host.h"

namespace velmora {

void DrawBevelBox() {
    PictureBox* target = nullptr;
    if (BevelBox.Target == 1) target = Hooks.mb[0];
    if (BevelBox.Target == 8) target = Hooks.AsstPic;
    if (!target) return;
    for (const BevelLine& l : BevelBoxLines()) target->Line(l.x1, l.y1, l.x2, l.y2, l.colour);
}

}  // namespace velmora
