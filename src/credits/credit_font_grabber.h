// The font grabber: a grid of every character of a chosen font, each click adding one to the text
// of the Text Elements page's one ticked element; closing with text gives the element that font.
// The window shows FontGrabber and GrabPicture and calls these rules.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/picture_box.h"

namespace velmora {

// One cell of the grid: its rectangle in the grid picture and the character a click adds (empty:
// none).
struct GrabCell {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::string character;
};

constexpr int kGrabColumns = 17;
constexpr int kGrabRows = 15;
constexpr int kGrabCellSize = 45;
// The letter "A" of the grid's font fits in this many pixels both ways.
constexpr int kGrabLetterFit = 48;

struct FontGrabberState {
    std::array<GrabCell, 256> Cells{};  // cells 1-255
    float GrabFontSize = 0;             // points the grid draws the chosen font at
    std::string SavedTextFont;          // the row's font when the grabber opened
    std::int16_t GrabLoading = 0;
    std::vector<std::string> Fonts;  // grabList: the installed families, sorted
    int FontSelected = -1;
    std::string GrabText;                                             // the text box above the grid
    FontSpec GrabFont{"Verdana", 14.25, false, false, false, false};  // the box's font
};
extern FontGrabberState FontGrabber;
// The grid picture (770 x 677, dark green).
extern PictureBox GrabPicture;

// The width and height of "A" in a font, in whole pixels; empty: measured on the grid picture.
// Tests put a stub here.
using GrabLetterMeasure = std::function<void(const FontSpec& font, int& w, int& h)>;
extern GrabLetterMeasure GrabLetterStub;

// True for the codes whose cells stay blank (control codes, the blank and the no-break blank).
bool GrabCodeSkipped(int code);

// The window loads: the grid outlined, the font list filled, no font chosen.
void LoadFontGrabber();
// The grid laid out and outlined in white on a cleared picture.
void SetGrabXY();
// Row `row` of the font list chosen: the grab text (and the element's) emptied, the cells given
// their characters, and the font drawn at the largest size that fits.
void ChooseGrabFont(int row);
// The chosen font drawn into the grid at GrabFontSize after fitting it.
void DrawFontGrab();
// A mouse release over the grid at (x, y): the cell's character added to the grab text.
void PickGrabCell(int x, int y);
// The grab text typed or changed: it flows into the element's row (not while loading).
void SetGrabText(const std::string& text);
void ClearGrabText();  // "Clear Text"
// The window closes: with text the element takes it in the chosen font, white at (10, 10); without,
// its row gets its own font back.
void CloseFontGrabber();

// Returns the grabber to its start (test support).
void ResetFontGrabberState();

}  // namespace velmora
