// The current talent's portrait: finding its picture file (and drawing it framed).
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// -1 while a screen shows the current talent's picture (the casting, talent pool, deal,
// contract, box-office and database-editor panels set it); LoadTalentPicture acts only then.
extern std::int16_t ProjectPanelUp;

// The picture sub-folder of a talent kind (1 actor, 2 actress, 3 producer, 4 director) inside
// \PicTalent: empty for the default "\PicTalent" setting, else the setting without its leading
// "\" and with one "\" at its end ("\Women" gives "Women\"). A kind outside 1-4, or a setting
// whose parts are not plain folder names, gives the default (empty).
std::string TalentPictureFolder(int kind);

// While ProjectPanelUp is -1 and CurTalent holds a talent: resolves CurTalent's picture file
// into WorkText (its own picture name under \PicTalent, else its name made a file name in its
// kind's folder, ".jpg" then ".bmp"; with CurTalentId 0 the path already in WorkText), the
// no-talent picture when the file is missing, not a .jpg or .bmp, or its name is not plain.
// On the filmography window (screen 124) it stops there; elsewhere it draws the picture framed,
// at most 125 x 150, where the screen shows it (on the summary pages at x UserChoice, 160
// pixels above the main panel's bottom; by default at the right of the screen's top) and
// empties WorkText. Otherwise nothing changes.
void LoadTalentPicture();

// Returns ProjectPanelUp to its start value (test support).
void ResetTalentPictureState();

}  // namespace velmora
