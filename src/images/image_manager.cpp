// The image manager's entry point (the window comes later).
#include "images/image_manager.h"

namespace velmora {

std::int16_t ImagePickMode = 0;

void OpenImageManager() {}

void ResetImageManagerState() {
    ImagePickMode = 0;
}

}  // namespace velmora
