// The opening-credits designer's rules: choosing a type (its dim controls), the tabs and their
// flags, the colour chart, and Save, Done, revert, Reset ALL and Randomize with their
// confirmations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "credits/credit_design.h"
#include "credits/credit_image_page.h"
#include "credits/credit_text_page.h"
#include "credits/credits_fixture.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_renderer.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"

namespace velmora::test {
namespace {

// Exercises the designer's commands with its page hooks pointed at the fixture: `chosen` stands
// for the list's selection, `chart` and `closed` record what the designer asks the page to do. A
// test sets CreditsDesign, the design being edited, or `chosen`, calls a command and reads back
// the shared globals. Where a command shows a message, ExpectMessage comes before it with the
// answer to give, and ShownMessages then holds the texts. The hooks capture the fixture, so they
// may be called only while it lives.
class DesignerRules : public CreditsGame {
  protected:
    void SetUp() override {
        CreditsGame::SetUp();
        ScrWidth = 1024;
        ScrHeight = 768;
        MakeProjectOpeningCredits();
        OpeningCreditsPages.Preview = [this]() -> PictureBox& { return preview; };
        OpeningCreditsPages.WindowVisible = [] { return true; };
        OpeningCreditsPages.SelectedType = [this] { return chosen; };
        OpeningCreditsPages.ShowColourChart = [this](bool on) { chart = on; };
        // The box starts at 1, which is not RGB(0, 0, 0), so a box set to black can be told from
        // one left alone.
        OpeningCreditsImagePage.DimColourBox = 1;
        OpeningCreditsTextPage.Ticked[1] = true;  // lines 1 and 3 ticked on the text page
        OpeningCreditsTextPage.Ticked[3] = true;
        OpeningCreditsPages.Close = [this] { ++closed; };
        preview.Move(0, 0, 571, 315);
    }
    PictureBox preview{"creditBG"};
    int chosen = 14;
    bool chart = false;
    int closed = 0;
};

TEST_F(DesignerRules, ChoosingATypeShowsItsDim) {
    CreditsRec& d = CreditsDesign;
    // Colour -1 means no dim is stored: the box shows black and the bar takes 100 in place of the
    // stored 40. The bar holds the opacity negated, hence -100.
    d.DimColor[14] = -1;
    d.DimOpacity[14] = 40;
    SelectCreditType();
    EXPECT_EQ(CurCreditType, 14);
    EXPECT_EQ(OpeningCreditsImagePage.DimColourBox, RGB(0, 0, 0));
    EXPECT_EQ(DimOpacityBar, -100);
    EXPECT_EQ(d.DimOpacity[14], 100) << "the bar's change is stored while the window is shown";
    EXPECT_EQ(DesignerRedraw, 0);

    // A type with a stored colour keeps its own strength: the bar goes from -100 to -77, and the
    // change writes the same 77 back.
    chosen = 2;
    d.DimColor[2] = static_cast<std::int32_t>(RGB(10, 20, 30));
    d.DimOpacity[2] = 77;
    SelectCreditType();
    EXPECT_EQ(OpeningCreditsImagePage.DimColourBox, RGB(10, 20, 30));
    EXPECT_EQ(DimOpacityBar, -77);
    EXPECT_EQ(d.DimOpacity[2], 77);
}

// A black dim at 105 came back as 100: black is colour 0, which was taken for no dim.
TEST_F(DesignerRules, ChoosingATypeKeepsItsBlackDim) {
    CreditsRec& d = CreditsDesign;
    // opacity of a black dim, as stored and as shown again
    for (const int opacity : {105, 150, 0}) {
        d.DimColor[14] = 0;
        d.DimOpacity[14] = static_cast<std::uint8_t>(opacity);
        chosen = 2;  // another type first, so the bar moves when type 14 is chosen again
        // Without a stored colour type 2 puts the bar at -100. None of 105, 150 and 0 equals 100,
        // so going back to type 14 moves the bar in each round.
        d.DimColor[2] = -1;
        SelectCreditType();
        chosen = 14;
        SelectCreditType();
        EXPECT_EQ(OpeningCreditsImagePage.DimColourBox, RGB(0, 0, 0));
        EXPECT_EQ(DimOpacityBar, -opacity);
        EXPECT_EQ(d.DimOpacity[14], opacity);
        EXPECT_EQ(d.DimColor[14], 0);
    }
}

TEST_F(DesignerRules, TabsSetTheRenderersFlags) {
    // The flags are not reset between cases, so the order matters: page 0 must clear the -1 that
    // page 3 set, and page 1 must set it again and hide the chart that page 0 showed.
    struct Case {
        int page;
        std::int16_t fades, redraw;
        bool chartShown;
    };
    // page: SkipFadeIn/Out, DesignerRedraw, the colour chart
    for (const Case c : {Case{3, -1, -1, false}, Case{0, 0, 0, true}, Case{1, -1, -1, false},
                         Case{2, -1, -1, false}}) {
        // Set again before each page, so that a 0 afterwards comes from the page change.
        CreditsPlaying = -1;
        ShowDesignerPage(c.page);
        EXPECT_EQ(CurDesignerPage, c.page);
        EXPECT_EQ(SkipFadeIn, c.fades) << c.page;
        EXPECT_EQ(SkipFadeOut, c.fades) << c.page;
        EXPECT_EQ(DesignerRedraw, c.redraw) << c.page;
        EXPECT_EQ(chart, c.chartShown) << c.page;
        if (c.page != 3) {
            EXPECT_EQ(CreditsPlaying, 0);
        }
    }
}

TEST_F(DesignerRules, ColourChartPicks) {
    CurCreditType = 14;
    CreditsRec& d = CreditsDesign;
    // Kept to show that a pick on page 0 reaches the box but not the design.
    const std::int32_t dim = d.DimColor[14];
    ExpectMessage();
    PickDesignerColour(KeyMagenta);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, "That color is transparent.");
    EXPECT_EQ(OpeningCreditsImagePage.DimColourBox, 1u) << "nothing changed";

    ShowDesignerPage(0);
    PickDesignerColour(RGB(1, 2, 3));
    EXPECT_EQ(OpeningCreditsImagePage.DimColourBox, RGB(1, 2, 3));
    EXPECT_EQ(d.DimColor[14], dim) << "stored only by Dim Image";

    ShowDesignerPage(2);
    TextColorKind = 1;
    PickDesignerColour(RGB(4, 5, 6));
    EXPECT_EQ(d.HighlightColor(14, 1), static_cast<std::int32_t>(RGB(4, 5, 6)));
    EXPECT_EQ(d.HighlightColor(14, 3), static_cast<std::int32_t>(RGB(4, 5, 6)));
    EXPECT_NE(d.HighlightColor(14, 2), static_cast<std::int32_t>(RGB(4, 5, 6)));
    EXPECT_FALSE(chart);
}

TEST_F(DesignerRules, SaveTwiceWritesInPlace) {
    SaveDesign();
    SaveDesign();
    // A second save that appended would leave 65428 bytes, twice 32714.
    EXPECT_EQ(FileSize("SavedGames/SG000/oc1.dat"), 32714);
}

TEST_F(DesignerRules, ResetAllThenRevertAndTheConfirmations) {
    CreditsRec& d = CreditsDesign;
    // The untouched design holds the defaults, so this one value serves for both the reset and the
    // revert checks.
    const std::int16_t saved = d.DelayMs;
    d.DelayMs = 4321;  // not saved
    ExpectMessage(AnsNo);
    ResetAllCreditTypes();
    EXPECT_EQ(d.DelayMs, 4321) << "No changes nothing";

    ExpectMessage(AnsYes);
    ResetAllCreditTypes();
    EXPECT_EQ(d.DelayMs, saved) << "the defaults again";
    EXPECT_EQ(CreditsDesignCopy.DelayMs, d.DelayMs);
    EXPECT_EQ(CreditsDesignCopy.ProjectId, CurProject.ProjectId);

    // Only the working design changes here; CreditsDesignCopy still holds the saved delay that the
    // revert brings back.
    d.DelayMs = 4321;
    ExpectMessage(AnsYes);
    RevertToSavedDesign();
    EXPECT_EQ(CreditsDesign.DelayMs, saved) << "the saved design again";
    EXPECT_EQ(CreditsDesignCopy.ProjectId, Money(0)) << "the copy is empty again";

    // Close is called only after a Yes, so `closed` stays 0 through the first question.
    ExpectMessage(AnsNo);
    FinishDesign();
    EXPECT_EQ(closed, 0);
    ExpectMessage(AnsYes);
    FinishDesign();
    EXPECT_EQ(closed, 1);

    // The messages gather over the whole test, those answered No included: two resets, one revert
    // and two for Done, in the order asked.
    std::vector<std::string> asked;
    for (const MessageRequest& m : test::ShownMessages()) asked.push_back(m.text);
    const std::string reset =
        "Are you sure you want to reset ALL of the Opening Credit values to their default values?";
    const std::string done = "Are you sure you're done?";
    EXPECT_EQ(asked, (std::vector<std::string>{
                         reset, reset, "Are you sure you want to return to your saved values?",
                         done, done}));
}

TEST_F(DesignerRules, RandomizeRefusedWhenImagesAreNeverIncluded) {
    CreditsDesign.NeverIncludeImages = true;
    ExpectMessage();
    RandomizeImagesCommand();
    // Exactly one message: the refusal comes alone, with no confirmation before or after it.
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text,
              "The Never Include Images Check Box is checked in Save Current Element File.");
}

}  // namespace
}  // namespace velmora::test
