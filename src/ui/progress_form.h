// The progress window of long file work: a borderless strip over the main window with a
// label, a black track whose width is the whole bar and a yellow bar whose width is the
// progress so far. Callers set the caption and the widths, show it, widen the bar one pixel
// per step and refresh; when the work is done they hide and unload it.
#pragma once

#include <string>

namespace velmora {

struct ProgressForm {
    std::string LabelCaption = "Creating Source Database";  // ProgLabel's caption
    int FrameWidth = 604;  // ProgFrm's width in pixels: the full length of the bar
    int BarWidth = 0;      // ProgBar's width in pixels: the progress so far
    // The window's place and size (set when it is loaded), in screen pixels.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int LabelWidth = 0;  // ProgLabel is as wide as the window
    // Colours (RGB values, red in the low byte) that the skin gives the bar, its track and
    // the label.
    int BarColor = 0x00FFFF;  // yellow
    int FrameColor = 0;       // black
    int LabelColor = 0;
    std::string Picture;  // the window's background picture (a game path); "" = none
    bool Loaded = false;
    bool Visible = false;
    bool Topmost = false;
    // Shows the window without waiting (loading it first when needed).
    void Show(bool topmost = false);
    void Hide();
    // Repaints the window (does nothing while no window shows it).
    void Refresh();
};

extern ProgressForm ProgForm;
// Set by the window that shows ProgForm; called by Refresh.
extern void (*ProgFormRepaint)();

// Where the main window stands on the screen (left, top, width, height in pixels); the
// main window installs it, and until then the window is taken to fill the screen's top left.
extern void (*MainWindowPlace)(int& left, int& top, int& width, int& height);

// Loads the window: ScrWidth wide, 28 high, at the main window's left + 1 and top + 238,
// the label as wide as the window. Nothing when it is loaded already.
void LoadProgressWindow();
// Hides the window and releases it, so the next use loads it anew (the picture and the
// colours the skin gave it stay).
void UnloadProgressWindow();

// Returns the progress state to its start values (test support).
void ResetProgressFormState();

}  // namespace velmora
