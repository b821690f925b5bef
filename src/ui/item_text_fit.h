// Fitting the captions and values of a screen's items into their places: the page's font steps
// down first, and only then does a text give up letters at its end, with the cut mark.
#pragma once

#include <initializer_list>

#include "platform/picture_box.h"

namespace velmora {

// Items first..last, which stand in layout column c.
struct ItemRange {
    int column;
    int first;
    int last;
};

// Fits the shown items of `ranges` to their places on the active panel, for the drawing that
// follows while it lives: a caption or value wider than its place takes what the other text of
// its row leaves free (FitLongTexts moves the split); where the widest still needs more, the
// panel's font steps down (StepFontDownToFit); and a text that is still too wide gives up
// letters at its end, with the cut mark (CutTextToFit). A heading has its row's width. Each
// row's split starts where the layout puts it (SplitOffset 0), so a screen drawn again with
// other texts is fitted afresh. The panel's own font comes back when it ends.
class FittedItemTexts {
  public:
    explicit FittedItemTexts(std::initializer_list<ItemRange> ranges);
    ~FittedItemTexts();
    FittedItemTexts(const FittedItemTexts&) = delete;
    FittedItemTexts& operator=(const FittedItemTexts&) = delete;

  private:
    PictureBox* box_;
    FontSpec own_;
};

}  // namespace velmora
