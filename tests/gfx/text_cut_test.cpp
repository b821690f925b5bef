// Cutting a word-wrapped text to the lines its rectangle holds: whole where they fit, else its
// start with the cut mark ending the last line that fits.
#include "gfx/text_cut.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TEST(TextCut, AWrappedTextKeepsTheLinesItsRoomHoldsAndEndsWithTheMark) {
    PictureBox box("box", 400, 300);
    box.SetFont(FontSpec{"Arial", 10});
    const int line = box.TextHeight("X");
    const std::string words =
        "Every name in this town started here and the first hit changes "
        "how people answer the phone at the studio gate";
    const int flags = DT_WORDBREAK | DT_NOPREFIX;
    const struct {
        const char* what;
        int lines;  // the rectangle's height in lines
        bool cut;
    } cases[] = {{"room for every line", 20, false},
                 {"room for two lines", 2, true},
                 {"room for one line", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TextRect rect{10, 10, 160, 10 + c.lines * line};
        const std::string shown = CutWrappedTextToFit(box, words, rect, flags);
        TextRect calc = rect;
        EXPECT_LE(box.DrawText(shown, calc, flags | DT_CALCRECT), rect.Height());
        if (!c.cut) {
            EXPECT_EQ(shown, words);
            continue;
        }
        ASSERT_TRUE(shown.ends_with(kCutMark)) << shown;
        const std::string kept = shown.substr(0, shown.size() - kCutMark.size());
        EXPECT_TRUE(words.starts_with(kept)) << shown;
        EXPECT_FALSE(kept.ends_with(" "));
        // The next word with the mark would need a line more than the room holds.
        const std::size_t next = words.find(' ', kept.size() + 1);
        const std::string longer = words.substr(0, next) + std::string(kCutMark);
        calc = rect;
        EXPECT_GT(box.DrawText(longer, calc, flags | DT_CALCRECT), rect.Height()) << longer;
    }
}

}  // namespace
}  // namespace velmora
