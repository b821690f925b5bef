// The current player's screen style as the drawing routines read it from the player record.
#pragma once

#include "core/game_records.h"
#include "platform/picture_box.h"

namespace velmora {

// The record of the player whose turn it is (CurPlayer must be 1-10).
PlayerRec& CurrentPlayerRec();

// The style colours of the current player (record offsets in brackets).
Colour ItemTextColor();    // (1432) a text colour of captions and values
Colour AccentTextColor();  // (1436)
Colour MainTextColor();    // (1440) the fore colour of the player's panels and labels
Colour BrightTextColor();  // (1444) the colour most used for first captions
Colour DimTextColor();     // (1448)
Colour ShadowColor();      // (1452) drop shadow and outline of drawn texts
Colour StyleBackColor();   // (1464) the back colour of the player's panels and labels
// The text colour of a colour code: 0 main, 1 bright, 2 dim, 3 accent, 4 the caller's fourth
// colour, any other code black.
Colour StyleColourOfCode(int code, Colour fourth);
bool ShadowOn();           // texts get a one-pixel drop shadow
bool OutlineOn();          // shadowed texts get three more offset copies

}  // namespace velmora
