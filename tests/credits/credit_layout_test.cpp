// The credits picture size, the font-offset search, measuring an element's font and the
// default places of the text elements, row by row of the layout table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/money.h"
#include "core/startup_files.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"
#include "platform/message_box.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// These tests cover the steps that place credit text: the picture size is derived from the window,
// a font offset is searched for, an element's font is measured, and the elements are set around
// the middle of the picture. The steps share the preview size, CreditsFontOffset and the design
// records, so each test allocates or sets what it needs first. CreditHeightStub replaces the
// measured letter height where exact numbers are expected.
TEST(CreditLayout, ThePictureSizeFollowsTheWindow) {
    // window width, window height, picture width, picture height
    const int cases[][4] = {
        {1024, 768, 560, 315}, {1280, 1024, 700, 420}, {1366, 768, 747, 315}, {96, 32, 52, 13}};
    // The figures match a width of 35/64 and a height of 105/256 of the window. For 96 x 32 that
    // is 52.5 and 13.125, giving 52 and 13.
    for (const auto& c : cases) {
        SetCreditsPreviewSize(c[0], c[1]);
        EXPECT_EQ(CreditsPreviewWidth, c[2]) << c[0];
        EXPECT_EQ(CreditsPreviewHeight, c[3]) << c[1];
    }
}

TEST(CreditLayout, TheFontOffsetIsTheFirstSizeTallerThanTheScaledProbe) {
    struct Case {
        int width, height;
        // With a height that never grows, no size can exceed the target, so the search has to end
        // by itself and leave the offset at 0.
        bool constantHeight;  // the measured height never grows
        float offset;
        bool probed;
    };
    // picture width, height, height constant, font offset, probe font set
    const Case cases[] = {
        {560, 315, false, 0, false}, {560, 420, false, 0, false}, {700, 315, false, 0, false},
        {700, 420, false, 9, true},  {0, 0, false, 4.5f, true},   {1400, 1000, false, 35, true},
        {700, 420, true, 0, true},
    };
    // The blanks around the name must be gone when it is stored as the probe font.
    MainFontName = " Arial ";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        AllocOpeningCreditsRecs();
        // Starts at a value no case expects, so an offset of 0 must have been written by the call.
        CreditsFontOffset = -1;
        // Set directly, since these pairs are picture sizes, not window sizes. A width of 560 or a
        // height of 315 is enough on its own to skip the search, as the second and third cases
        // show.
        CreditsPreviewWidth = static_cast<std::int16_t>(c.width);
        CreditsPreviewHeight = static_cast<std::int16_t>(c.height);
        // The "A" of a size stands as many pixels tall as the size has points.
        CreditHeightStub = [&c](PictureBox&, int t, int e) {
            return c.constantHeight ? 10 : static_cast<int>(CreditsDesign.FontSize(t, e));
        };
        LoadCreditsFontSet();
        EXPECT_FLOAT_EQ(CreditsFontOffset, c.offset);
        // The probe writes its font into element (1, 1), so an empty name there shows that no
        // search was made.
        EXPECT_EQ(CreditFieldText(CreditsDesign.FontName(1, 1)), c.probed ? "Arial" : "");
        const CreditsRec& d = CreditsDesign;
        EXPECT_TRUE(d.DelayDisplay.isSet());
        EXPECT_EQ(d.DelayMs, 200);
        EXPECT_TRUE(d.FadeIn.isSet());
        EXPECT_EQ(d.FadeInSpeed, 50);
        EXPECT_EQ(d.FadeInStep, 3);
        EXPECT_FALSE(d.FadeOut.isSet());
        EXPECT_EQ(d.FadeOutSpeed, 30);
        EXPECT_EQ(d.FadeOutStep, 3);
        EXPECT_EQ(d.DimOpacity[35], 100);
        EXPECT_EQ(d.DimColor[1], 0);
    }
}

TEST(CreditLayout, MeasuringLoadsTheElementFontOrSaysItCannot) {
    AllocOpeningCreditsRecs();
    CreditsDesign.FontName(3, 2) = "Arial";
    CreditsDesign.FontSize(3, 2) = 20;
    CreditsDesign.FontBold(3, 2) = true;
    PictureBox box("probe", 10, 10);
    // A height no measurement can return, so the checks below show that the call wrote its result.
    int height = -5;
    MeasureCreditText(box, 3, 2, height);
    EXPECT_EQ(box.Font().name, "Arial");
    EXPECT_EQ(box.Font().size, 20);
    EXPECT_TRUE(box.Font().bold);
    EXPECT_EQ(height, box.TextHeight("A"));
    EXPECT_GT(height, 20);
    EXPECT_EQ(ElementFileError, 0);

    // element, font name, size
    const struct {
        // Two ways a font cannot be loaded: a size of zero and an empty name.
        int e;
        const char* name;
        int size;
    } bad[] = {{4, "Arial", 0}, {5, "", 12}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.e);
        // Cleared on each pass, or the -1 from the first bad font would satisfy the check for the
        // second.
        ElementFileError = 0;
        CreditsDesign.FontName(3, c.e) = c.name;
        CreditsDesign.FontSize(3, c.e) = c.size;
        // On failure the caller's height must stay as it was, so 17 has to survive the call.
        height = 17;
        test::ExpectMessage(AnsOk);
        MeasureCreditText(box, 3, c.e, height);
        EXPECT_EQ(height, 17);
        EXPECT_EQ(ElementFileError, -1);
        EXPECT_EQ(test::ShownMessages().back().text,
                  "Error loading the Font associated with this .oc file.");
    }
}

TEST(CreditLayout, ElementsAreCentredAcrossAndPlacedAroundTheMiddleByTheirRow) {
    struct Case {
        int type, h;
        // An element missing from this map is one the layout must not move, and the loop below
        // checks that as well.
        std::map<int, int> offsets;  // element -> vertical offset
    };
    // credit type, measured height of "A", vertical offset of each placed element
    const Case cases[] = {
        {1, 15, {{2, -7}, {3, 8}}},
        {1, 13, {{2, -6}, {3, 6}}},
        {2, 15, {{1, -20}, {2, -3}, {3, 15}}},
        {3, 13, {{1, -18}, {2, -3}, {3, 13}}},
        {4, 15, {{2, 0}}},
        {7, 15, {{2, 0}}},
        {8, 13, {{1, -20}, {2, 0}, {3, 20}}},
        {14, 15, {{2, -3}}},
        {15, 15, {{1, -22}, {2, 0}, {3, 22}}},
        {24, 13, {{1, -20}, {2, 0}, {3, 20}}},
        {25, 15, {{1, -12}, {2, 8}}},
        {30, 13, {{1, -10}, {2, 6}}},
        {31, 15, {{1, -15}, {2, 15}}},
        {32, 15, {{1, -8}, {2, 5}}},
        {33, 15, {{1, -8}, {2, 8}}},
        {35, 13, {{1, -6}, {2, 6}}},
    };
    // Half of 315 is 157.5, which rounds half to even and so becomes 158.
    SetCreditsPreviewSize(1024, 768);  // 560 x 315: the middle is (280, 158)
    PictureBox ruler("ruler", 10, 10);
    FontSpec font;
    font.name = "Arial";
    font.size = 12;
    ruler.SetFont(font);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", h " << c.h);
        AllocOpeningCreditsRecs();
        for (int e = 1; e <= kTextElements; ++e) {
            CreditsDesign.FontName(c.type, e) = "Arial";
            CreditsDesign.FontSize(c.type, e) = 12;
            // 5 marks an untouched place: elements the layout skips must still have it afterwards.
            CreditsDesign.TextX(c.type, e) = 5;
            CreditsDesign.TextY(c.type, e) = 5;
            // Element 3 is left empty to show that a line without text is placed too: its width
            // counts as 0, so its x is the middle itself, 280.
            CreditsElements.ElementText(c.type, e) = e == 3 ? "" : "Line " + std::to_string(e);
        }
        // Fixes only the letter height that the row offsets depend on. The height of the line
        // itself is still measured, which is why the expected y uses the ruler.
        CreditHeightStub = [&c](PictureBox&, int, int) { return c.h; };
        SetCreditTypeElements(c.type);
        for (int e = 1; e <= kTextElements; ++e) {
            const auto placed = c.offsets.find(e);
            if (placed == c.offsets.end()) {
                EXPECT_EQ(CreditsDesign.TextX(c.type, e), 5) << "element " << e << " stays";
                EXPECT_EQ(CreditsDesign.TextY(c.type, e), 5) << "element " << e << " stays";
                continue;
            }
            const std::string s = e == 3 ? "" : "Line " + std::to_string(e);
            const int w = e == 3 ? 0 : ruler.TextWidth(s);
            EXPECT_EQ(CreditsDesign.TextX(c.type, e), RoundHalfEven(280 - w / 2.0)) << e;
            EXPECT_EQ(CreditsDesign.TextY(c.type, e),
                      RoundHalfEven(158 - ruler.TextHeight(s) / 2.0 + placed->second))
                << e;
        }
    }
    // No credit type: nothing moves.
    AllocOpeningCreditsRecs();
    CreditsDesign.TextX(0, 2) = 5;
    SetCreditTypeElements(0);
    // Types run from 1 to 35, so 0 and 36 are the nearest values outside the range on either side.
    SetCreditTypeElements(36);
    EXPECT_EQ(CreditsDesign.TextX(0, 2), 5);
}

}  // namespace
}  // namespace velmora
