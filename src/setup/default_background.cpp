// The default screen picture.
#include "setup/default_background.h"

#include "gfx/graphics_host.h"
#include "platform/paths.h"

namespace velmora {

void ShowDefaultBackground() {
    if (PictureBox* mb0 = Panel(0)) mb0->LoadPicture(DataPath + "\\MstPics\\Defaultd.jpg");
}

}  // namespace velmora
