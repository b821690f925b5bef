// Choosing a file of the player's own for a skin picture, a screen picture, a talent, source
// or own-idea database, a colour scheme, or the source-background editor's files.
#pragma once

#include <string>

#include "base/fields.h"

namespace velmora {

// The picker: UserChoice is the mode (5-10, 12-20), ActionCode the player (mode 5) or source
// type (mode 10), ScratchCyC the screen-picture kind 1-8 (mode 20). Stores the chosen name in
// the mode's setting and redraws what shows it.
void PickCustomFile();

// The game-record field of screen picture kind 1-8 (mode 20) and, in `caption`, the start of
// the chooser's caption ("Annual Award Ceremony ("); nullptr for any other kind.
FixedText<50>* ScreenPictureField(long long kind, const char** caption);

// The file title the file-open dialog kept from its last use (empty until a file was chosen).
extern std::string CommonDialogFileTitle;

void ResetCustomFilePicker();

}  // namespace velmora
