// The eight replaceable screen pictures of the advanced game options: opening the chooser on
// PicOther for one of them, and previewing and storing the picture chosen there.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The picture kind (1-8) being chosen, and its name from before the choice.
extern std::int16_t ScreenPicKind;
extern std::string PrevScreenPicName;

// Opens the chooser in picture mode (20) on PicOther for kind ScreenPicKind, keeping the
// kind's stored name in PrevScreenPicName.
void PickScreenPicture();

// Shows the picture WorkText of PicOther the way kind ScreenPicKind shows it (on BuzzBack)
// and stores its name in the kind's field, cut to 50 characters. The award statue (kind 2)
// must be exactly 25 x 70 pixels ("Illegal image width." / "Illegal image height."), else
// the name from before the choice stays; a picture that cannot be read is refused with a
// message and the field keeps its name. While the chooser is open the preview stays; once it
// has closed, the preview goes and the advanced game options are drawn again.
void CheckScreenPictureSize();

// The choice's state back to its start values (test support).
void ResetScreenPicturesState();

}  // namespace velmora
