// Pictures from files onto the screens: framed portraits, the award picture, info-screen
// pictures, the assistant, and the office picture composed from its layers.
#pragma once

#include <string>

#include "core/screen_state.h"

namespace velmora {

// mb(0)'s picture: the file name in folder (a game path ending in "\") when it is one plain
// file name found there, and the whole path is returned; otherwise mb(0) has no picture and ""
// is returned. Either way mb(0) then keeps what is drawn on it.
std::string SetMainPanelPicture(std::string name, std::string folder);

// The picture named by WorkText, cut to SpriteW x SpriteH and framed, onto mb(ActivePanel) at
// (SpriteX, SpriteY).
void BlitFramedPicture();
// The agent portrait named by PicFile, like BlitFramedPicture; the screen decides the target.
void BlitAgentPortrait();
// The award picture (PicOther) onto mb(0) at (SpriteX, SpriteY), its magenta areas transparent.
void BlitOtherPicture();
// The picture named by WorkText, at its own size, onto mb(0) at (SpriteX, SpriteY).
void BlitInfoScreenPicture();
// The current player's assistant picture (PicAsst), cut to 350 x 450 and framed, at (10, 25).
void BlitAssistantPicture();
// The office picture of the image manager: the five layer pictures over each other, magenta
// transparent.
void ComposeOfficePicture();

}  // namespace velmora
