// Where a thing of the default awards picture stands once the picture is stretched over mb(0),
// for the screens drawn over it.
#pragma once

#include "../tools/datagen/award_stage.h"
#include "gfx/graphics_host.h"
#include "platform/picture_box.h"

namespace velmora::test {

inline TextRect OnStage(const award_stage::Box& b) {
    const PictureBox* mb0 = Panel(0);
    const double sx = static_cast<double>(mb0->Width()) / award_stage::kWidth;
    const double sy = static_cast<double>(mb0->Height()) / award_stage::kHeight;
    return TextRect{static_cast<int>(b.left * sx), static_cast<int>(b.top * sy),
                    static_cast<int>((b.left + b.width) * sx),
                    static_cast<int>((b.top + b.height) * sy)};
}

}  // namespace velmora::test
