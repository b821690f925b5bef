// What a screen drew on one picture box, or on every box, and where: each text where it stands
// (not the rectangle it was given) and the room it was given, each picture or button blitted,
// the pairs of them that overlap and the texts that do not stand whole in their room.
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
    // A text's room: the rectangle it was drawn into, which clips it, or for a printed text the
    // box it was printed on. Empty for a picture, or a box added by hand.
    TextRect room{};
    const PictureBox* on = nullptr;  // the box drawn on; none for a box added by hand
    TextRect edges{};                // the box's own rectangle (0, 0, width, height) at the draw
    int order = 0;                   // when it was drawn (last), counting the draws recorded
    int lineHeight = 0;              // a text's line height in its font
};

// Records what is drawn on `box` (or on every box) from its construction to its end, and which
// texts were cut; what a plain copy or the box's clearing covers whole no longer counts. A text's
// shadow (the same text one pixel off) counts with the text; blits that cover a quarter of the box
// or more are backdrops and blends, not boxes of their own, though a text that such a plain copy
// (the assistant's picture) covers in part after it was drawn stands under it. It holds the text
// and blit recorder slots while it lives, so a test cannot install another recorder in its place
// (that throws) and find nothing overlapping only because nothing was recorded.
class DrawnBoxes {
  public:
    // Records the draws on `box`.
    explicit DrawnBoxes(const PictureBox* box);
    // Records the draws on every box, each kept with its box.
    DrawnBoxes();
    ~DrawnBoxes();
    DrawnBoxes(const DrawnBoxes&) = delete;
    DrawnBoxes& operator=(const DrawnBoxes&) = delete;

    void Clear() {
        boxes_.clear();
        backdrops_.clear();
        cut_.clear();
    }
    // A box drawn otherwise, such as a thing in a backdrop picture.
    void Add(const std::string& what, TextRect rect) { boxes_.push_back({what, rect, false}); }
    const std::vector<DrawnBox>& Boxes() const { return boxes_; }
    // The last box drawn for `text`; an empty rectangle when none was.
    TextRect TextBox(const std::string& text) const;
    // Every two boxes of one picture box that overlap, one line each ("A at l,t-r,b / B at ...").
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
    // Every text that does not stand whole and clear where it was drawn, one line each in the
    // order drawn, naming the box, the text, where it stands and its room: a text that runs past
    // its room (and so loses letters that its room clips), past its box's edges, or under or
    // across another text or picture of its box (a help mark, a button, a portrait), or under a
    // backdrop copied over part of it. A text drawn whole inside a picture drawn before it is
    // that picture's label.
    std::vector<std::string> UnfitTexts() const;

  private:
    void Put(DrawnBox b);
    const PictureBox* box_;
    bool everyBox_ = false;
    std::vector<DrawnBox> boxes_;
    std::vector<DrawnBox> backdrops_;  // plain copies of a quarter of their box or more
    std::vector<std::string> cut_;
    unsigned draws_ = 0;
};

// Where a text call drew its text: its measured extent within the rectangle by its flags.
TextRect DrawnTextRect(const TextDrawCall& call);
// Whether two boxes share a pixel.
bool Overlap(const TextRect& a, const TextRect& b);
// A rectangle as "l,t-r,b".
std::string RectText(const TextRect& r);

}  // namespace velmora::test
