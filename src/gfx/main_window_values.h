// Values of the main window that the screens share: the window size, the row height of the
// item screens, the money font, the panel fill colour, the amount labels and the beep.
#pragma once

#include <cstdint>
#include <string>

#include "core/hooks.h"
#include "platform/picture_box.h"

namespace velmora {

extern std::int16_t ScrWidth;      // usable window width, pixels
extern std::int16_t ScrHeight;     // usable window height, pixels
extern std::int16_t LineHeight;    // height of one row of the item screens, pixels (16)
extern std::string MoneyFontName;  // "Arial"
extern Colour PanelBackColor;      // the fill of dimmed panels (black)
extern std::string VersionText;    // the 11-character version text, set by start-up

// One amount label of the main window: the caption of the amount being edited, laid over the
// panel of the same index.
struct AmountLabel {
    bool Visible = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Caption;
    FontSpec Font;
    Colour ForeColor = 0;
    Colour BackColor = 0;
    bool Opaque = false;
    unsigned ZOrderCount = 0;  // times it was brought to the front
};
// The amount labels 0-5 (the item screens use those of mb(0), mb(1) and mb(4)).
AmountLabel& AmtLabel(int index);

// The warning sound of a refused press; counted, and played by the window when installed
// (Hooks.BeepSound).
void Beep();
extern int BeepCount;

// Returns these values to their start values.
void ResetMainWindowValues();

}  // namespace velmora
