// The opening-credits designer's Text Elements page: ticking rows, the attribute commands on the
// ticked elements, letter case, placing and moving with their edge stops, draw order, Delete, Find
// Font, the font grabber's gate and the placement rules re-applied to every type.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/money.h"
#include "credits/credit_design.h"
#include "credits/credit_layout.h"
#include "credits/credit_text_page.h"
#include "credits/credits_fixture.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_renderer.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"

namespace velmora::test {
namespace {

// Type 14 is the title card, so SetUp replaces its texts with numbered lines that the tests can
// recognise.
constexpr int kType = 14;

// Each test starts from one credit type with four filled rows and the remaining rows blank, all in
// the same font and size, so a changed row stands out against its neighbours.
class TextPage : public DesignerGame {
  protected:
    void SetUp() override {
        DesignerGame::SetUp();
        // A held arrow keeps stepping inside PressTextArrow, so the release has to arrive from
        // within a redraw. releaseAfter picks the redraw at which this hook is called.
        release = ReleaseTextArrow;
        InitTextElementsPage();
        CurCreditType = kType;
        for (int e = 1; e <= kTextElements; ++e) {
            CreditsElements.ElementText(kType, e) = e <= 4 ? "Line " + std::to_string(e) : "";
            CreditsDesign.FontName(kType, e) = "Arial";
            CreditsDesign.FontSize(kType, e) = 12;
        }
        // This comes last because it takes no argument: the rows are filled from the current type
        // and the texts stored above.
        ShowTypeTextRows();
    }
    static CreditsRec& D() { return CreditsDesign; }
    static const CreditTextPageState& Page() { return OpeningCreditsTextPage; }
};

TEST_F(TextPage, TickingRowsShowsTheirElementAndSetsTheButtons) {
    struct Step {
        int e;
        bool tick;
        int current;
        bool frames, single;
    };
    // row ticked or cleared: the element shown, the frames, the one-element buttons
    const Step steps[] = {{3, true, 3, true, true},
                          {5, true, 5, true, false},
                          {5, false, 3, true, true},
                          {3, false, 3, false, false}};
    // The steps build on one another. Ticking 5 beside 3 makes 5 current and turns off the
    // one-element buttons; clearing 5 falls back to 3. Clearing 3 as well leaves it current, but
    // with nothing ticked the frames disappear.
    for (const Step& s : steps) {
        TickTextElement(s.e, s.tick);
        SCOPED_TRACE(s.e);
        EXPECT_EQ(Page().RowEnabled[s.e], s.tick) << "a row is edited only while ticked";
        EXPECT_EQ(CurTextElement, s.current);
        EXPECT_EQ(Page().FramesShown, s.frames);
        EXPECT_EQ(Page().DeleteEnabled, s.frames);
        EXPECT_EQ(Page().DefaultOrderEnabled, s.frames);
        EXPECT_EQ(Page().MoveUpEnabled, s.single);
        EXPECT_EQ(Page().MoveDownEnabled, s.single);
        EXPECT_EQ(Page().FindFontEnabled, s.single);
    }

    // The values go straight into the design before the tick, so the controls can only have picked
    // them up from the record when the row was ticked.
    D().FontSize(kType, 2) = 33;
    D().HighlightDistance(kType, 2) = 4;
    D().ShadowDistance(kType, 2) = 0;
    D().FontItalic(kType, 2) = true;
    TickTextElement(2, true);
    // The bars hold negated values: size 33 sits at -33. SetTextElementSize takes the same
    // negative form.
    EXPECT_EQ(Page().SizeBars, (std::array<int, 3>{-33, -4, 0}));
    EXPECT_EQ(Page().SizeLabels[0], "Font Size: 33");
    EXPECT_EQ(Page().SizeLabels[1], "Distance: 4");
    EXPECT_TRUE(Page().Styles[1]);
    // The busy flag must be down again once the page has filled its controls; left raised, it
    // would make the page ignore the user's next edits.
    EXPECT_EQ(DesignerPageBusy, 0);

    // Ticking all takes only the rows with text, here 1 to 4, although a blank row can still be
    // ticked singly, as row 5 was above.
    TickAllTextElements();
    for (int e = 1; e <= kTextElements; ++e) EXPECT_EQ(Page().Ticked[e], e <= 4) << e;
    UntickAllTextElements();
    for (int e = 1; e <= kTextElements; ++e) EXPECT_FALSE(Page().Ticked[e]) << e;
    EXPECT_FALSE(Page().DeleteEnabled);
}

TEST_F(TextPage, AttributesReachTheTickedElementsOnly) {
    TickTextElement(1, true);
    TickTextElement(3, true);
    SetTextFontStyle(0, true);
    SetTextFullBorder(true);
    // The first argument picks the value: 0 is the font size, 1 the highlight distance and 2 the
    // shadow distance. The second is a bar position, so -40 stores 40.
    SetTextElementSize(0, -40);
    SetTextElementSize(1, -250);  // distances stop at what the preview draws
    SetTextElementSize(2, -6);
    for (const int e : {1, 3}) {
        // A set flag is stored as -1 and a cleared one as 0, so comparing with 1 would fail.
        EXPECT_EQ(D().FontBold(kType, e).get(), -1) << e;
        EXPECT_EQ(D().HighlightFullBorder(kType, e).get(), -1) << e;
        EXPECT_EQ(D().FontSize(kType, e), 40) << e;
        EXPECT_EQ(D().HighlightDistance(kType, e), 100) << e;
        EXPECT_EQ(D().ShadowDistance(kType, e), 6) << e;
    }
    EXPECT_EQ(D().FontBold(kType, 2).get(), 0);
    EXPECT_EQ(D().FontSize(kType, 2), 12);
    EXPECT_EQ(Page().SizeLabels[2], "Distance: 6");

    // While the page fills its own controls nothing is stored.
    DesignerPageBusy = -1;
    // Without the busy flag this would store 9 in both ticked rows; the size must still be 40
    // afterwards.
    SetTextElementSize(0, -9);
    SetTextFontStyle(1, true);
    DesignerPageBusy = 0;
    EXPECT_EQ(D().FontSize(kType, 1), 40);
    EXPECT_EQ(D().FontItalic(kType, 1).get(), 0);

    struct Case {
        int k;
        const char* typed;
        const char* stored;
    };
    // case option, text, stored text
    for (const Case c :
         {Case{0, "the DARK knight", "The Dark Knight"},
          Case{0, "o'neil-smith jr", "O'neil-smith Jr"}, Case{1, "Night Harbor", "NIGHT HARBOR"},
          Case{2, "Night Harbor", "night harbor"}}) {
        // Option 0 capitalises only after a space, and lowers the rest: the letters after the
        // apostrophe and the hyphen in "o'neil-smith" stay small, while "jr" becomes "Jr".
        CreditsElements.ElementText(kType, 1) = c.typed;
        SetTextCase(c.k);
        EXPECT_EQ(CreditFieldText(CreditsElements.ElementText(kType, 1)), c.stored);
    }

    // Minus one stands for a list with nothing selected and has to be tolerated before a real
    // choice is made.
    SetTextFont(-1);
    const auto& fonts = Page().Fonts;
    ASSERT_FALSE(fonts.empty());
    EXPECT_TRUE(std::is_sorted(fonts.begin(), fonts.end()));
    SetTextFont(static_cast<int>(fonts.size()) - 1);
    // The font field keeps 25 characters, so a longer name from the list is compared by its first
    // 25. Which font comes last depends on the machine.
    EXPECT_EQ(CreditFieldText(D().FontName(kType, 3)), fonts.back().substr(0, 25));
    EXPECT_EQ(CreditFieldText(D().FontName(kType, 2)), "Arial");
}

TEST_F(TextPage, FindFontChoosesTheCurrentElementsFont) {
    const auto& fonts = Page().Fonts;
    // Three fonts are required so that index 1 is neither the first nor the last entry, and a
    // match there cannot be confused with a default selection.
    ASSERT_GT(fonts.size(), 2u);
    D().FontName(kType, 2) = fonts[1];
    TickTextElement(2, true);
    FindTextFont();
    EXPECT_EQ(Page().FontSelected, 1);
    D().FontName(kType, 2) = "No Such Font At All";
    FindTextFont();
    EXPECT_EQ(Page().FontSelected, 1) << "no match changes nothing";
}

TEST_F(TextPage, PlacingTheTickedElements) {
    // A fixed height makes the vertical results computable without depending on how the machine
    // measures Arial.
    CreditHeightStub = [](PictureBox&, int, int) { return 30; };
    CreditsElements.ElementText(kType, 2) = "";  // measures 0 wide
    TickTextElement(2, true);
    struct Case {
        bool across;
        int k;
        int want;
    };
    // horizontal or vertical, option, the coordinate
    for (const Case c : {Case{true, 0, 20}, Case{true, 1, 280}, Case{true, 2, 540},
                         Case{false, 0, 20}, Case{false, 1, 157 - 15}, Case{false, 2, 265}}) {
        // The coordinates follow from a 560 by 315 area with a margin of 20. Width 0 gives 280 at
        // the centre and 560 - 20 = 540 at the right; height 30 gives 157 - 15 = 142 in the middle
        // and 315 - 20 - 30 = 265 at the bottom.
        if (c.across)
            AlignTextHorizontally(c.k);
        else
            AlignTextVertically(c.k);
        EXPECT_EQ(c.across ? D().TextX(kType, 2) : D().TextY(kType, 2), c.want) << c.across << c.k;
    }
    // Centre and Right ran after Left in the loop, so the 1 has survived both of them.
    EXPECT_EQ(D().TextAlignH[kType], 1) << "only Left records a rule";

    // A real text is centred on its measured width.
    CreditsElements.ElementText(kType, 2) = "Night Harbor";
    AlignTextHorizontally(1);
    PictureBox& box = preview;
    // The width is rounded first and then halved as an integer: a width of 101 takes off 50 and
    // puts X at 230.
    const int w = static_cast<int>(RoundHalfEven(box.TextWidth("Night Harbor")));
    EXPECT_EQ(D().TextX(kType, 2), 280 - w / 2);
}

TEST_F(TextPage, MovesStopAtTheEdges) {
    CreditHeightStub = [](PictureBox&, int, int) { return 20; };
    CreditsElements.ElementText(kType, 1) = "";
    TickTextElement(1, true);
    D().TextX(kType, 1) = 12;
    D().HighlightDistance(kType, 1) = 2;
    // A rule is planted here so that the check after the move can show it being cleared to 0.
    D().TextAlignH[kType] = 2;

    // Unset, the step is one pixel; held until the fourth redraw.
    releaseAfter = 4;
    // Direction 0 is left. Four steps of one pixel take X from 12 to 8, still clear of the edge,
    // so the release ends this press.
    PressTextArrow(0);
    EXPECT_EQ(D().TextX(kType, 1), 8);
    EXPECT_EQ(TextMoveStep, 1);
    EXPECT_EQ(D().TextAlignH[kType], 0) << "a moved axis has no rule";

    // Step 5 at X 12 with highlight 2: 12 - 2 - 5 = 5 > 0 moves to 7; the next pass stops.
    D().TextX(kType, 1) = 12;
    SetTextMoveStep(2);
    // This time the edge ends the press: after the first move 7 - 2 - 5 is 0, which is no longer
    // above 0. The counter restarts because the earlier press left its redraws in it.
    releaseAfter = 0;
    redraws = 0;
    PressTextArrow(0);
    EXPECT_EQ(D().TextX(kType, 1), 7);
    EXPECT_EQ(redraws, 1);
    // Stopping at the edge must also drop the held flag, just as a release would.
    EXPECT_EQ(TextMoveHeld, 0);

    // Down with a shadow: the shadow counts at the bottom.
    D().TextY(kType, 1) = 280;
    D().ShadowDistance(kType, 1) = 10;
    SetTextMoveStep(0);
    // Direction 3 is down. From 283 the sum 283 + 10 + 20 + 1 is 314 and the step is allowed; from
    // 284 it is 315 and the move stops, so a step has to end below 315.
    PressTextArrow(3);
    EXPECT_EQ(D().TextY(kType, 1), 284) << "284 + 10 + 20 + 1 reaches 315";

    // The whole move ends at the first element at the edge; those before keep their step.
    CreditsElements.ElementText(kType, 3) = "";
    TickTextElement(3, true);
    D().TextY(kType, 1) = 100;
    D().ShadowDistance(kType, 1) = 0;
    D().TextY(kType, 3) = 295;
    D().ShadowDistance(kType, 3) = 0;
    // Element 1 steps to 101 before element 3 is examined. There 295 + 0 + 20 + 1 = 316 is too
    // far, which ends the move without taking back element 1's step.
    PressTextArrow(3);
    EXPECT_EQ(D().TextY(kType, 1), 101);
    EXPECT_EQ(D().TextY(kType, 3), 295);
}

TEST_F(TextPage, DrawOrderMovesAndLimits) {
    TickTextElement(4, true);
    // Option 1 moves the element one place earlier by swapping with whichever element holds that
    // place, so no order is used twice. The list counts from 0: order 3 is entry 2.
    SetTextDrawOrder(1);
    EXPECT_EQ(D().DrawOrder(kType, 4), 3);
    EXPECT_EQ(D().DrawOrder(kType, 3), 4);
    EXPECT_EQ(Page().OrderList[2], "Element: 4");
    EXPECT_EQ(Page().OrderList[3], "Element: 3");
    EXPECT_EQ(Page().OrderList.size(), 11u);

    // Both elements are changed together so that the orders remain a permutation: element 3 has 4
    // and element 2 keeps 2.
    D().DrawOrder(kType, 4) = 1;
    D().DrawOrder(kType, 1) = 3;
    ExpectMessage();
    SetTextDrawOrder(1);
    EXPECT_EQ(ShownMessages().back().text, "This text element already has Draw Order 1");
    D().DrawOrder(kType, 4) = 11;
    D().DrawOrder(kType, 11) = 1;
    ExpectMessage();
    // Option 2 moves one place later, and 11 is the last place.
    SetTextDrawOrder(2);
    EXPECT_EQ(ShownMessages().back().text, "This text element already has Draw Order 11");

    // An order no element can have (from an element file) swaps with nothing.
    D().DrawOrder(kType, 4) = 0;
    SetTextDrawOrder(1);
    EXPECT_EQ(D().DrawOrder(kType, 4), 0);

    // Option 0 gives every element its own number again, which also repairs the 0 stored above.
    SetTextDrawOrder(0);
    for (int e = 0; e <= kTextElements; ++e) EXPECT_EQ(D().DrawOrder(kType, e), e);
}

TEST_F(TextPage, DeleteAsksAboutOneOrAll) {
    TickTextElement(2, true);
    // The answer is set up before the call, because DeleteTextElements asks its question while it
    // runs.
    ExpectMessage(AnsNo);
    DeleteTextElements();
    EXPECT_EQ(ShownMessages().back().text,
              "Are you sure you want to delete the Text Element currently selected?");
    EXPECT_EQ(Line(kType, 2), "Line 2");

    // Row 2 is still ticked after the No, so two rows are now ticked and the question changes to
    // the wording for several.
    TickTextElement(3, true);
    ExpectMessage(AnsYes);
    DeleteTextElements();
    EXPECT_EQ(ShownMessages().back().text,
              "Are you sure you want to delete ALL of the Text Elements "
              "currently selected?");
    EXPECT_EQ(Line(kType, 2), "");
    EXPECT_EQ(Line(kType, 3), "");
    EXPECT_EQ(Line(kType, 1), "Line 1");
    // Deleting clears the ticks too, which leaves the page as if the last row had been unticked by
    // hand.
    EXPECT_FALSE(Page().Ticked[2]);
    EXPECT_FALSE(Page().FramesShown);
    EXPECT_EQ(Page().RowText[3], "");
}

TEST_F(TextPage, TheFontGrabbersGate) {
    int shown = 0;
    // The lambda holds a reference to the local counter, so it must not be called after this test
    // has ended.
    ShowFontGrabber = [&] { ++shown; };
    OpenFontGrabber();
    EXPECT_EQ(shown, 0) << "no ticked row";

    TickTextElement(1, true);
    TickTextElement(2, true);
    ExpectMessage();
    OpenFontGrabber();
    EXPECT_EQ(ShownMessages().back().text,
              "You can only open the Font Grabber if you have one Text Element "
              "selected.");
    EXPECT_EQ(shown, 0);

    TickTextElement(1, false);
    ExpectMessage(AnsNo);
    OpenFontGrabber();
    EXPECT_EQ(ShownMessages().back().text,
              "Grabbing a new font for this Text Element will delete the "
              "characters already "
              "there:\r\n\r\nElement:2 - Line 2\r\n\r\nDo you want to continue?");
    EXPECT_EQ(shown, 0);
    ExpectMessage(AnsYes);
    redraws = 0;
    OpenFontGrabber();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(redraws, 1) << "the preview is redrawn after the grabber";

    TickTextElement(2, false);
    TickTextElement(6, true);  // an empty row: no question
    // The message count is taken before the call to show that a blank row opens the grabber
    // without any question, since there are no characters to lose.
    const std::size_t before = ShownMessages().size();
    OpenFontGrabber();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(ShownMessages().size(), before);
}

TEST_F(TextPage, PlacementRulesReappliedToEveryType) {
    CreditHeightStub = [](PictureBox&, int, int) { return 10; };
    // Rules are cleared in every type so that only those set below act. Each type also gets a
    // loadable font, because one that fails would stop the run early.
    for (int t = 1; t <= kCreditTypes; ++t) {
        D().TextAlignV[t] = 0;
        D().TextAlignH[t] = 0;
        for (int e = 1; e <= kTextElements; ++e) {
            D().FontName(t, e) = "Arial";
            D().FontSize(t, e) = 10;
        }
    }
    // type 1 stacked from the top, left; type 2 from the bottom, right
    D().TextAlignV[1] = 4;
    D().TextAlignH[1] = 1;
    D().TextAlignV[2] = 5;
    D().TextAlignH[2] = 3;
    for (int e = 1; e <= kTextElements; ++e) {
        CreditsElements.ElementText(2, e) = e == 1 || e == 3 ? "X" : "";
        // 999 lies outside the preview, so a row that was not placed is easy to tell from one that
        // was.
        D().TextY(2, e) = 999;
    }
    D().TextX(5, 1) = 77;  // no rule: left alone
    CurCreditType = 9;
    ApplyTextLayouts();
    EXPECT_EQ(CurCreditType, 9);
    for (int e = 1; e <= kTextElements; ++e) {
        // Stacking from the top starts at the margin and adds one height per row: element 3 lands
        // at 20 + 10 * 2 = 40.
        EXPECT_EQ(D().TextY(1, e), 20 + 10 * (e - 1)) << e;
        EXPECT_EQ(D().TextX(1, e), 20) << e;
    }
    // Stacking from the bottom places the last filled element first, at 285, and the one above it
    // at 275. Blank element 2 lies between them but takes up no space.
    EXPECT_EQ(D().TextY(2, 3), 315 - 20 - 10);
    EXPECT_EQ(D().TextY(2, 1), 315 - 20 - 20);
    EXPECT_EQ(D().TextY(2, 2), 999) << "a blank element keeps its place";
    // Only a bound is checked, since the exact X depends on the measured width of the letter.
    EXPECT_LT(D().TextX(2, 1), 540);
    EXPECT_EQ(D().TextX(5, 1), 77);

    // A font that cannot be loaded stops the rules there; the type comes back.
    D().TextAlignV[3] = 4;
    // Type 4 has a rule and a loadable font, so its Y would change from 555 if the run went on
    // past type 3.
    D().FontName(3, 1) = "";
    D().TextY(4, 1) = 555;
    D().TextAlignV[4] = 4;
    ElementFileError = 0;
    ExpectMessage();
    ApplyTextLayouts();
    EXPECT_EQ(ShownMessages().back().text, "Error loading the Font associated with this .oc file.");
    EXPECT_EQ(ElementFileError, -1);
    EXPECT_EQ(D().TextY(4, 1), 555) << "the types after the stop are left";
    EXPECT_EQ(CurCreditType, 9);
    // The error flag is global, so it is put back for whatever runs next.
    ElementFileError = 0;
}

}  // namespace
}  // namespace velmora::test
