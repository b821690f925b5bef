// The player's style and the skin: the font and colour choosers, one-line name entry, the
// character test of typed file names, colour-scheme files and the game-length target.
#pragma once

#include <cstdint>
#include <string>

#include "base/fields.h"

namespace velmora {

// Colour mode 13 takes the skin colour from the register ItemAction (1 TextColor,
// 2 SubMenuHiColor, 3 HiliteColor, 4 MenuTextColor, 5 SubMenuColor), set by the game options.
// Which element (1 or 2) of a two-element credits colour modes 15 and 16 change.
extern int CreditsColourSlot;

// The colour-scheme file: one 321-byte record in "\PicColors\<name>.scm".
struct ColourSchemeRec {
    FixedText<50> SchemeName;      // 0: the name typed when it was saved
    FixedText<50> AsstBGFile;      // 50
    FixedText<50> SkinBGFile;      // 100
    FixedText<50> GameBGFile;      // 150
    Byte Reserved;                 // 200: written 0, never read
    FixedText<50> MenuBarPicFile;  // 201
    Int32 MenuTextColor;           // 251
    FixedText<50> MidMenuPicFile;  // 255
    Int32 SubMenuColor;            // 305
    Int32 SubMenuHiColor;          // 309
    Int32 HiliteColor;             // 313
    Int32 TextColor;               // 317
};
static_assert(sizeof(ColourSchemeRec) == 321);

// The font chooser for the style of player OptPlayer (mode in UserChoice; 0 afterwards).
void ChooseStyleViaDialog();
// The colour chooser: UserChoice names the target (modes 1-7, 9-16); 0 afterwards.
void ChoosePlayerFontColour();
// One-line text entry through TxtForm; UserChoice is the mode 1-16.
void EditRecordText();
// Empties WorkText (with a message) when it holds a character a file name may not hold;
// otherwise leaves it trimmed and without line breaks.
void CheckNameCharacters();
// Asks for a name and writes the current skin as a colour-scheme file of that name.
void SaveColourScheme();
// Lets the player pick a scheme file and makes it the current skin.
void LoadColourScheme();
// The target of the game-length code in GameLength; sets GoalWinOn.
std::int16_t GameLengthTarget();

void ResetPlayerStyleChoosers();

}  // namespace velmora
