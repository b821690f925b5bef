// The default screen picture of the main menu.
#pragma once

namespace velmora {

// Loads "\MstPics\Defaultd.jpg" as the picture of mb(0).
void ShowDefaultBackground();

}  // namespace velmora
