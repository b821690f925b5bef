// The progress window of long file work: a label, a black frame whose width is the whole
// bar and a yellow bar whose width is the progress so far. The record steps set its state;
// the window that shows it repaints through the refresh hook.
#pragma once

#include <string>

namespace velmora {

struct ProgressForm {
    std::string LabelCaption;  // ProgLabel's caption
    int FrameWidth = 0;        // ProgFrm's width in pixels: the full length of the bar
    int BarWidth = 0;          // ProgBar's width in pixels: the progress so far
    // Repaints the window (does nothing while no window shows it).
    void Refresh();
};

extern ProgressForm ProgForm;
// Set by the window that shows ProgForm; called by Refresh.
extern void (*ProgFormRepaint)();

// Returns the progress state to its start values (test support).
void ResetProgressFormState();

}  // namespace velmora
