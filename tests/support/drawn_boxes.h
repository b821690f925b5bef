// What a screen drew on one picture box and where: each text where it stands (not the rectangle
// it was given) and each picture or button blitted, and the pairs of them that overlap.
#pragma once

#include <string>
#include <vector>

#include "platform/picture_box.h"

namespace velmora::test {

// A drawn box; right and bottom exclusive.
struct DrawnBox {
    std::string what;  // the text, or "picture" with its place
    TextRect rect;
    bool text = false;
};

// Records what is drawn on `box` from its construction to its end, and which texts were cut.
// A text's shadow (the same text one pixel off) counts with the text; blits that cover a quarter
// of the box or more are backdrops and blends, not boxes of their own. It holds the text and blit
// recorder slots while it lives, so a test cannot install another recorder in its place (that
// throws) and find nothing overlapping only because nothing was recorded.
class DrawnBoxes {
  public:
    explicit DrawnBoxes(const PictureBox* box);
    ~DrawnBoxes();
    DrawnBoxes(const DrawnBoxes&) = delete;
    DrawnBoxes& operator=(const DrawnBoxes&) = delete;

    void Clear() {
        boxes_.clear();
        cut_.clear();
    }
    // A box drawn otherwise, such as a thing in a backdrop picture.
    void Add(const std::string& what, TextRect rect) { boxes_.push_back({what, rect, false}); }
    const std::vector<DrawnBox>& Boxes() const { return boxes_; }
    // The last box drawn for `text`; an empty rectangle when none was.
    TextRect TextBox(const std::string& text) const;
    // Every two boxes that overlap, one line each ("A at l,t-r,b / B at ...").
    std::vector<std::string> Overlaps() const;
    // Every two boxes that overlap where the one drawn first meets one of `regions`, one line
    // each by what they are ("A / B").
    std::vector<std::string> OverlapsWithin(const std::vector<TextRect>& regions) const;
    // The texts drawn into a rectangle too narrow for them, or running past the box's left or
    // right edge, in the order drawn.
    const std::vector<std::string>& CutTexts() const { return cut_; }
    // Those of `texts` that were not drawn: a test that finds no overlap checks with this that
    // the screen it looked at was drawn at all.
    std::vector<std::string> NotDrawn(const std::vector<std::string>& texts) const;

  private:
    void Put(DrawnBox b);
    const PictureBox* box_;
    std::vector<DrawnBox> boxes_;
    std::vector<std::string> cut_;
};

// Where a text call drew its text: its measured extent within the rectangle by its flags.
TextRect DrawnTextRect(const TextDrawCall& call);
// Whether two boxes share a pixel.
bool Overlap(const TextRect& a, const TextRect& b);

}  // namespace velmora::test
