// The advanced options (screen 1, page 3): one studio owner's names, font, pictures, fanfare,
// money figures and colours, and the clicks on them.
#pragma once

#include <string>

namespace velmora {

// Builds and draws the panel for OptPlayer over the player's dimmed office picture (made
// when missing), four columns; the items past "Advanced Options" only while
// PlayerOptionsShowAll is -1. While no game runs it makes OptPlayer the current player and
// writes no file; during a game the names and money figures are locked.
void DrawAdvancedOptionsPanel();

// A click on item CurItem: changes a field of OptPlayer or a flag of the panel, opens a
// chooser, then draws the panel again. While no game runs the player master file is written.
void AdvancedOptionsClick();

// The dimmed picture behind the panel for OptPlayer: the default picture for no player or a
// blank office picture, else "\PicDim\OffcDnn.bmp", made first when it is missing.
std::string AdvancedOptionsBackground();

struct HookTable;
// Fills the routers' slots of the panel and its clicks and the amount sources 8-11.
void FillPlayerOptionsSlots(HookTable& h);

}  // namespace velmora
