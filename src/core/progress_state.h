// What the progress window of long file work shows: a caption, the full length of the bar and
// the progress so far. File code sets it and refreshes; the window (ui/progress_form) draws it.
#pragma once

#include <string>

namespace velmora {

// The progress window: a borderless strip over the main window with a label, a black track
// whose width is the whole bar and a yellow bar whose width is the progress so far. Callers set
// the caption and the widths, show it, widen the bar one pixel per step and refresh; when the
// work is done they hide and unload it.
struct ProgressForm {
    std::string LabelCaption = "Creating Source Database";  // the label's caption
    int FrameWidth = 604;  // the frame's width in pixels: the full length of the bar
    int BarWidth = 0;      // the bar's width in pixels: the progress so far
    // The window's place and size (set when it is loaded), in screen pixels.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int LabelWidth = 0;  // the label is as wide as the window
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

}  // namespace velmora
