// The default look of each credit type: sizes with the font offset and its halves, the
// type 1 shadows, the bold title, and what the defaults leave alone.
#include <gtest/gtest.h>

#include "core/startup_files.h"
#include "credits/credit_defaults.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"

namespace velmora {
namespace {

// The offset is added to a base size and the sum rounded, halves going to the even number: 16 +
// 4.5 = 20.5 gives 20, while 16 + 5.5 = 21.5 gives 22. Element 1 of types 8, 15 and 31 takes only
// half the offset: type 8 gets 10 + 2.25, so 12, and type 15 at offset 9 gets 10 + 4.5, so 14.
TEST(CreditDefaults, SizesFollowTheTypeTableAndTheFontOffset) {
    struct Case {
        float offset;
        int type, element, size;
    };
    // font offset, credit type, text element, size in points
    const Case cases[] = {
        {0, 1, 1, 16},     {0, 1, 2, 16},    {0, 1, 3, 10},     {0, 1, 11, 16},    {0, 2, 1, 10},
        {0, 2, 2, 12},     {0, 3, 3, 10},    {0, 3, 4, 14},     {0, 7, 2, 14},     {0, 8, 1, 10},
        {0, 13, 2, 12},    {0, 13, 3, 10},   {0, 14, 1, 16},    {0, 15, 1, 10},    {0, 24, 2, 14},
        {0, 24, 3, 10},    {0, 25, 1, 10},   {0, 30, 2, 12},    {0, 30, 3, 12},    {0, 31, 1, 10},
        {0, 31, 2, 12},    {0, 32, 5, 16},   {0, 33, 1, 12},    {0, 33, 2, 14},    {0, 35, 3, 14},
        {4.5f, 1, 1, 20},  {4.5f, 2, 4, 18}, {4.5f, 8, 4, 16},  {4.5f, 2, 1, 14},  {4.5f, 8, 1, 12},
        {4.5f, 31, 1, 12}, {5.5f, 1, 1, 22}, {5.5f, 20, 3, 13}, {5.5f, 25, 1, 16}, {9, 15, 1, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.offset << " type " << c.type << " element " << c.element);
        // Clears the sizes of the case before. The offset must be set ahead of the defaults, which
        // read it.
        CreditsDesign = CreditsRec();
        CreditsFontOffset = c.offset;
        SetCreditTypeDefaults(c.type);
        EXPECT_EQ(CreditsDesign.FontSize(c.type, c.element), c.size);
    }
}

TEST(CreditDefaults, EveryElementGetsThePlainWhiteMainFontAndOnlyShadowsAndBoldDiffer) {
    MainFontName = "  Liberation Sans  ";
    CreditsDesign = CreditsRec();
    for (int t = 0; t <= kCreditTypes; ++t) {
        for (int e = 0; e <= kTextElements; ++e) {
            // Values that the defaults must replace or leave alone. The order is reversed, so
            // element 3 starts at 9 and element 0 at 12, the numbers looked for at the end in the
            // places that must not change.
            CreditsDesign.DrawOrder(t, e) = 12 - e;
            CreditsDesign.FontItalic(t, e) = true;
            CreditsDesign.TextX(t, e) = 99;
            CreditsDesign.ShadowDistance(t, e) = 4;
            CreditsDesign.HighlightDistance(t, e) = 3;
            CreditsDesign.HighlightColor(t, e) = 123;
            CreditsDesign.ShadowColor(t, e) = 456;
            CreditsElements.ElementText(t, e) = "kept";
        }
        SetCreditTypeDefaults(t);
    }
    // One past the last type, 35; the call must change nothing, and the loop above has already
    // tried type 0 in the same way.
    SetCreditTypeDefaults(36);
    for (int t = 1; t <= kCreditTypes; ++t) {
        for (int e = 1; e <= kTextElements; ++e) {
            SCOPED_TRACE(testing::Message() << "type " << t << " element " << e);
            const CreditsRec& d = CreditsDesign;
            const bool shadowed = t == 1 && (e == 2 || e == 3);
            EXPECT_EQ(d.FontName(t, e).trimmed(), "Liberation Sans");
            EXPECT_EQ(d.FontColor(t, e), 0xFFFFFF);
            EXPECT_EQ(d.FontBold(t, e).isSet(), t == 14 && e == 1);
            EXPECT_FALSE(d.FontItalic(t, e).isSet());
            EXPECT_EQ(d.TextX(t, e), 0);
            EXPECT_EQ(d.DrawOrder(t, e), e);
            EXPECT_EQ(d.HighlightDistance(t, e), 0);
            // Only the distance of the highlight is reset; its color keeps the 123 set above.
            EXPECT_EQ(d.HighlightColor(t, e), 123);
            EXPECT_EQ(d.ShadowDistance(t, e), shadowed ? 1 : 0);
            // The shadow color is written just for the two shadowed elements of type 1. Elsewhere
            // the distance goes from 4 to 0 but the 456 stays.
            EXPECT_EQ(d.ShadowColor(t, e), shadowed ? (e == 2 ? 0 : 3289650) : 456);
            EXPECT_EQ(CreditsElements.ElementText(t, e).trimmed(), "kept");
        }
    }
    // Type 0, element 0 and any other type are no credit: nothing changes there.
    EXPECT_EQ(CreditsDesign.DrawOrder(0, 3), 9);
    EXPECT_EQ(CreditsDesign.DrawOrder(5, 0), 12);
    EXPECT_TRUE(CreditsDesign.FontItalic(0, 1).isSet());
}

}  // namespace
}  // namespace velmora
