// The opening-credits designer's rules: its shared state, choosing a credit type, switching
// pages, picking a colour from the chart, and the Save, Done, revert, Reset ALL and Randomize
// commands. The window fills OpeningCreditsPages with what it shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/picture_box.h"

namespace velmora {

// The tab last chosen: 0 background image, 1 background elements, 2 text elements, 3 element
// files.
extern std::int16_t CurDesignerPage;
// The picture-element slot (1-6) the elements page edits; 0 none.
extern std::uint8_t CurCreditElement;
// The colour kind the text page's Color buttons chose: 0 text, 1 highlight, 2 shadow.
extern std::int16_t TextColorKind;
// The Background Image page's dim opacity bar (0 to -255).
extern std::int16_t DimOpacityBar;

// What the rules show in and read from the designer window and its pages (each empty: nothing
// shown, or "no").
struct OpeningCreditsPageHost {
    std::function<PictureBox&()> Preview;  // creditBG
    std::function<bool()> WindowVisible;
    std::function<int()> SelectedType;  // the item data of cList's selected row; 0 none
    std::function<void(bool shown)> ShowColourChart;
    std::function<void(bool enabled)> EnableTabStrip;
    // Places page i under the window and shows it, hiding the others; the tabs coloured.
    std::function<void(int page)> ShowPage;
    std::function<void()> Close;         // the window and its pages
    // The pages show their state again: the dim box, the text page's heading, rows, ticks,
    // colour strip and swatches are drawn from the page state.
    std::function<void()> RefreshPages;
};
extern OpeningCreditsPageHost OpeningCreditsPages;

// The name of credit type t (1-35) in the designer's list; empty for any other t.
std::string CreditTypeName(int t);

// Shows the designer window modally over the main window (the window fills it; tests put a
// recorder here). Returns when the window has closed.
extern std::function<void()> ShowOpeningCreditsDesigner;
// The end-credits designer's "Opening Titles" item: stops a running end-credits preview, loads
// the current project's design and shows the designer window.
void OpenOpeningCreditsDesigner();

// Redraws the preview as a still picture.
void RedrawDesignerPreview();
// A designer question (Yes/No, No the default, AppTitle): true only for Yes.
bool DesignerConfirms(const char* question);
// The pages show their state again (after a rule changed it).
void RefreshDesignerPages();
// Sets the dim opacity bar; a change while the window is shown stores its size as the current
// type's DimOpacity.
void SetDimOpacityBar(int value);
// The type chosen in the list: the pages show its values and the preview its frame.
void SelectCreditType();
// Tab i chosen: the page shown and the renderer's flags set for it.
void ShowDesignerPage(int page);
// The colour at (x, y) of the chart, given by the window; magenta is refused.
void PickDesignerColour(Colour colour);
// The commands; each confirmation answered No changes nothing.
void SaveDesign();
void FinishDesign();  // "Done"
void RevertToSavedDesign();
void ResetAllCreditTypes();
void RandomizeImagesCommand();

// Returns the state and the host to their start (test support).
void ResetOpeningCreditsDesignerState();

}  // namespace velmora
