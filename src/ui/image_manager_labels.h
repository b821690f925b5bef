// What the style chooser changes of the image manager: the fore colour of the logo text label
// LogoLabel on ImgForm (colour mode 7). The image manager reads it when it draws the label.
#pragma once

#include "platform/picture_box.h"

namespace velmora {

extern Colour LogoLabelForeColor;

void ResetImageManagerLabels();

}  // namespace velmora
