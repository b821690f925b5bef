// The end credits on the credits panel mb(5): the entries' fonts, name rows and places, the
// panel's picture (background, dim, design), and the two picture lists of the designer.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/picture_box.h"

namespace velmora {

struct ProjectRec;
struct WindowList;

// The right and bottom text margins of the credits panel (panel size - 25).
extern std::int16_t CreditsRightX;
extern std::int16_t CreditsBottomY;

// The change-list modes: the list shows background pictures or designs.
constexpr int kCreditsImageList = 20201;
constexpr int kCreditsDesignList = 20801;

// The credits panel mb(5) (the window's box, or the boxes' own when no window is up).
PictureBox& CreditsPanel();

// Measures a text (its width, or with height set the height) in the given font; empty: the
// credits panel measures it. Tests put a stub here.
using CreditTextMeasure =
    std::function<double(const FontSpec& font, std::string_view text, bool height)>;
extern CreditTextMeasure EndCreditsMeasureStub;

// The width of text in the credits panel's current font, in pixels.
double MeasureCreditText(std::string_view text);

// Lays out every used entry of CreditLines on the credits panel: the title entry
// (CurProject.CreditsByte) in style 1, the others in style 2 (font, colour, the name row by
// the style's name format, the rows' tops by its vertical and their left ends by its
// horizontal alignment). Leaves the panel's font at the last entry's style.
void LayoutEndCredits();

// Draws CurProject's design picture centred on the credits panel's drawing, magenta keyed.
// A missing, unreadable or unsafe name draws nothing and says nothing.
void LoadCreditsDesignPicture();

// The strengths of dim the designer offers.
constexpr int kCreditDimLowest = 26;
constexpr int kCreditDimHighest = 200;
// The strength the project's stored dim byte gives, shown and blended: the stored value when
// the designer offers it, else the nearest it offers. The start of pre-production stores 1
// there, which reads as the lightest dim; the byte itself changes only when the player picks.
int CreditDimStrength(const ProjectRec& p);

// Rebuilds the credits panel's picture: the background picture at its own size (none when it
// cannot be loaded), with dim set the colour ScratchCyE blended over it at strength ScratchCyB,
// and the design over both, never dimmed.
void ComposeCreditsPanel(bool dim);
// The same for CurProject: ScratchCyE takes the dim colour, the dim when switched on.
void LoadCreditsBackground();

// Empties a list shown under the credits panel, hides it and gives it the look of the
// designer's lists: the main font at 10 points, bold, in the player's list colours, at the
// panel's left edge 250 wide and `height` high.
void StyleCreditsList(WindowList& list, int height);

// Fill qvChangeList under the credits panel with the background pictures (.jpg, then .bmp,
// then .gif, names sorted in each group) or the designs (.bmp), set the change-list mode and
// show it.
void ListEndCreditsBackgrounds();
void ListEndCreditsDesigns();

// Returns the margins and the stub to their start state (test support).
void ResetEndCreditsLayoutState();

}  // namespace velmora
