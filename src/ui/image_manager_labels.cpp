// The image manager's logo-label colour.
#include "ui/image_manager_labels.h"

namespace velmora {

Colour LogoLabelForeColor = RGB(255, 255, 255);

void ResetImageManagerLabels() {
    LogoLabelForeColor = RGB(255, 255, 255);
}

}  // namespace velmora
