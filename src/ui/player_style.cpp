// The current player's style colours and effects.
#include "ui/player_style.h"

namespace velmora {

// Reads the current player's colours and effect switches from the record at CurPlayer, afresh at
// each call, so a new turn or an edited record takes effect at the next drawing. Nothing here
// checks the index.
PlayerRec& CurrentPlayerRec() {
    return Players[CurPlayer];
}

Colour ItemTextColor() {
    return CurrentPlayerRec().StyleColors[1];
}
Colour AccentTextColor() {
    return CurrentPlayerRec().StyleColors[2];
}
Colour MainTextColor() {
    return CurrentPlayerRec().StyleColors[3];
}
Colour BrightTextColor() {
    return CurrentPlayerRec().StyleColors[4];
}
Colour DimTextColor() {
    return CurrentPlayerRec().StyleColors[5];
}
Colour ShadowColor() {
    return CurrentPlayerRec().StyleColors[6];
}
Colour StyleBackColor() {
    return CurrentPlayerRec().StyleColors[9];
}
// A stored switch counts as on only at -1; a 1 or another nonzero value reads as off.
bool ShadowOn() {
    return CurrentPlayerRec().StyleShadow == -1;
}
bool OutlineOn() {
    return CurrentPlayerRec().StyleOutline == -1;
}

Colour StyleColourOfCode(int code, Colour fourth) {
    switch (code) {
        case 0: return MainTextColor();
        case 1: return BrightTextColor();
        case 2: return DimTextColor();
        case 3: return AccentTextColor();
        case 4: return fourth;
        default: return 0;
    }
}

}  // namespace velmora
