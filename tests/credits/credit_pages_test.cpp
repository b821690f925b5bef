// The opening-credits designer's Background Image and Background Element(s) pages: each
// command on the slots it reaches, its question and its redraw; the timing controls and the
// fanfare switch; moving, centring and clearing picture elements.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "credits/credit_design.h"
#include "credits/credit_element_page.h"
#include "credits/credit_image_page.h"
#include "credits/credits_fixture.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_playback.h"
#include "credits/opening_credits_renderer.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"

namespace velmora::test {
namespace {

constexpr int kType = 5;

class CreditPages : public DesignerGame {
  protected:
    void SetUp() override {
        DesignerGame::SetUp();
        release = ReleaseElementArrow;
        OpeningCreditsPages.WindowVisible = [this] { return visible; };
        CurCreditType = kType;
        for (int t = 1; t <= kCreditTypes; ++t) CreditsDesign.TypeInUse[t] = true;
    }
    // Every slot 0-35 with its own picture name and a plain dim; the current type a dim of
    // its own.
    static void FillImages() {
        for (int t = 0; t <= kCreditTypes; ++t) {
            CreditsImages.BackgroundName[t] = "bg" + std::to_string(t) + ".jpg";
            CreditsDesign.DimColor[t] = 7;
            CreditsDesign.DimOpacity[t] = 9;
        }
        CreditsDesign.DimColor[kType] = 1234;
        CreditsDesign.DimOpacity[kType] = 77;
    }
    bool visible = true;
};

TEST_F(CreditPages, ImageAndDimCommandsReachTheirSlots) {
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* question;  // nullptr: asks nothing
        int first, last;       // the slots it changes
        bool clearsName;
        std::int32_t dim;
        int opacity;
        bool redraws;
    };
    // command, question, slots, picture, dim colour and opacity, redraw
    const std::vector<Case> cases = {
        {"Clear Image", ClearCurrentImage, nullptr, kType, kType, true, 0, 0, false},
        {"Clear All Images", ClearAllTypesImages,
         "Are you sure you want to clear the image of every Opening Credits Type?", 1, 35, true, 0,
         0, false},
        {"Do Not Dim", UndimCurrentImage, nullptr, kType, kType, false, -1, 0, true},
        {"Do Not Dim ALL", UndimAllTypes,
         "Are you sure you want to remove the dim effect for all Opening Credit Types?", 0, 35,
         false, -1, 0, true},
        {"Dim ALL", DimAllTypes,
         "Are you sure you want to add this color dim effect for all Opening Credit Types?", 0, 35,
         false, 1234, 77, true},
    };
    CreditsDesign.TypeInUse[kType] = false;  // the made-up pictures are never drawn
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillImages();
        if (c.question) {
            const std::size_t before = ShownMessages().size();
            ExpectMessage(AnsNo);
            redraws = 0;
            c.run();
            ASSERT_EQ(ShownMessages().size(), before + 1);
            EXPECT_EQ(ShownMessages().back().text, c.question);
            EXPECT_EQ(CreditsDesign.DimColor[1], 7) << "No changes nothing";
            EXPECT_EQ(CreditsImages.BackgroundName[1].trimmed(), "bg1.jpg");
            EXPECT_EQ(redraws, 0);
            ExpectMessage(AnsYes);
        }
        redraws = 0;
        c.run();
        for (int t = 0; t <= kCreditTypes; ++t) {
            const bool reached = t >= c.first && t <= c.last;
            const std::string own = "bg" + std::to_string(t) + ".jpg";
            EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[t]),
                      reached && c.clearsName ? "" : own)
                << t;
            if (!reached) {
                EXPECT_EQ(CreditsDesign.DimColor[t], t == kType ? 1234 : 7) << t;
                continue;
            }
            EXPECT_EQ(CreditsDesign.DimColor[t], c.dim) << t;
            EXPECT_EQ(CreditsDesign.DimOpacity[t], c.opacity) << t;
        }
        EXPECT_EQ(redraws > 0, c.redraws);
    }
    EXPECT_FALSE(OpeningCreditsImagePage.ClearImageEnabled) << "Clear Image disables itself";
}

TEST_F(CreditPages, PicturesListDimAndAttach) {
    WritePicture("PicCreditsBG/b_hall.bmp", 56, 32, RGB(10, 10, 200));
    WritePicture("PicCreditsBG/a_sky.bmp", 56, 32, RGB(10, 200, 10));
    WritePicture("PicCreditsBG/notes.txt", 4, 4, RGB(0, 0, 0));
    InitCreditImagePage();
    CreditImagePageState& page = OpeningCreditsImagePage;
    ASSERT_EQ(page.Pictures, (std::vector<std::string>{"a_sky.bmp", "b_hall.bmp"}));

    // Dim Image needs a chosen picture; it applies the colour box and the bar.
    page.DimColourBox = RGB(1, 2, 3);
    SetDimOpacityBar(-40);
    CreditsDesign.DimColor[kType] = -1;
    DimCurrentImage();
    EXPECT_EQ(CreditsDesign.DimColor[kType], -1) << "no picture chosen";
    ChooseBackgroundPicture(1);
    EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[kType]), "b_hall.bmp");
    redraws = 0;
    DimCurrentImage();
    EXPECT_EQ(CreditsDesign.DimColor[kType], static_cast<std::int32_t>(RGB(1, 2, 3)));
    EXPECT_EQ(CreditsDesign.DimOpacity[kType], 40);
    EXPECT_EQ(redraws, 1);

    // The attach list copies at once, asking nothing and drawing nothing.
    redraws = 0;
    AttachImageToType(9);
    EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[9]), "b_hall.bmp");
    EXPECT_EQ(CreditsDesign.DimOpacity[9], 40);
    EXPECT_EQ(redraws, 0);

    // Attach to all: the chosen picture and the type's dim, types not in use skipped.
    CreditsDesign.TypeInUse[20] = false;
    CreditsImages.BackgroundName[20] = "kept.jpg";
    ChooseBackgroundPicture(0);
    ExpectMessage(AnsYes);
    AttachImageToAllTypes();
    EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[1]), "a_sky.bmp");
    EXPECT_EQ(CreditsDesign.DimColor[35], static_cast<std::int32_t>(RGB(1, 2, 3)));
    EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[20]), "kept.jpg");

    // Without a chosen picture it does nothing and asks nothing.
    ClearCurrentImage();
    const std::size_t before = ShownMessages().size();
    AttachImageToAllTypes();
    EXPECT_EQ(ShownMessages().size(), before);
}

TEST_F(CreditPages, TheTypesPictureIsFoundInTheList) {
    WritePicture("PicCreditsBG/hall.bmp", 56, 32, RGB(10, 10, 200));
    InitCreditImagePage();
    CreditsImages.BackgroundName[kType] = "hall.bmp";
    ShowTypeImageInList();
    EXPECT_EQ(OpeningCreditsImagePage.Selected, 0);
    EXPECT_EQ(redraws, 1) << "choosing the row stores the picture again and redraws";

    preview.SetPicture(Picture::Solid(10, 10, RGB(9, 9, 9)));
    CreditsImages.BackgroundName[kType] = "HALL.bmp";  // the list compares exactly
    ShowTypeImageInList();
    EXPECT_EQ(OpeningCreditsImagePage.Selected, -1);
    EXPECT_TRUE(preview.GetPicture().Empty()) << "the preview is emptied";
}

TEST_F(CreditPages, TimingControlsStoreAndShow) {
    struct Case {
        void (*set)(int);
        int bar;
        std::function<int()> stored;
        std::function<std::string()> label;
        const char* shown;
    };
    // control, bar value, the field it stores, the label it shows
    const std::vector<Case> cases = {
        {SetDelayBar, -1500, [] { return int{CreditsDesign.DelayMs}; },
         [] { return OpeningCreditsImagePage.DelayLabel; }, "Delay Speed:1500"},
        {SetFadeInSpeedBar, -60, [] { return int{CreditsDesign.FadeInSpeed}; },
         [] { return OpeningCreditsImagePage.FadeInSpeedLabel; }, "Speed:60"},
        {SetFadeInStepBar, -7, [] { return int{CreditsDesign.FadeInStep}; },
         [] { return OpeningCreditsImagePage.FadeInStepLabel; }, "Step Rate:7"},
        {SetFadeOutSpeedBar, -255, [] { return int{CreditsDesign.FadeOutSpeed}; },
         [] { return OpeningCreditsImagePage.FadeOutSpeedLabel; }, "Speed:255"},
        {SetFadeOutStepBar, 0, [] { return int{CreditsDesign.FadeOutStep}; },
         [] { return OpeningCreditsImagePage.FadeOutStepLabel; }, "Step Rate:0"},
    };
    for (const Case& c : cases) {
        c.set(c.bar);
        EXPECT_EQ(c.stored(), -c.bar) << c.shown;
        EXPECT_EQ(c.label(), c.shown);
    }
    for (const bool on : {true, false}) {
        SetDelayDisplay(on);
        SetFadeIn(on);
        SetFadeOut(on);
        EXPECT_EQ(CreditsDesign.DelayDisplay.get(), on ? -1 : 0);
        EXPECT_EQ(CreditsDesign.FadeIn.get(), on ? -1 : 0);
        EXPECT_EQ(CreditsDesign.FadeOut.get(), on ? -1 : 0);
    }
    EXPECT_EQ(redraws, 0) << "timing takes effect when the sequence plays";

    // The dim bar stores and shows only while the designer is on screen.
    visible = false;
    CreditsDesign.DimOpacity[kType] = 12;
    SetDimOpacityBar(-90);
    EXPECT_EQ(CreditsDesign.DimOpacity[kType], 12);
    EXPECT_EQ(OpeningCreditsImagePage.DimValueLabel, "0");
    visible = true;
    SetDimOpacityBar(-91);
    EXPECT_EQ(CreditsDesign.DimOpacity[kType], 91);
    EXPECT_EQ(OpeningCreditsImagePage.DimValueLabel, "91");
}

TEST_F(CreditPages, FanfareSwitchesTheRunsPrelude) {
    const CreditsRec before = CreditsDesign;
    SetPlayFanfare(true);
    EXPECT_EQ(PlayFanfare, -1);
    SetPlayFanfare(false);
    EXPECT_EQ(PlayFanfare, 0);
    EXPECT_EQ(std::memcmp(&before, &CreditsDesign, sizeof before), 0)
        << "the choice is never part of the design";
}

TEST_F(CreditPages, TheTimingIsStoredWithTheDesignWhenItIsSaved) {
    SetDelayDisplay(true);
    SetDelayBar(-600);
    SetFadeOut(true);
    SetFadeOutSpeedBar(-33);
    SetFadeOutStepBar(-5);
    SaveDesign();
    AllocOpeningCreditsRecs();  // the design read back from its files
    ReadOpeningCredits();
    const CreditsRec& d = CreditsDesign;
    EXPECT_EQ(d.DelayDisplay.get(), -1);
    EXPECT_EQ(d.DelayMs, 600);
    EXPECT_EQ(d.FadeOut.get(), -1);
    EXPECT_EQ(d.FadeOutSpeed, 33);
    EXPECT_EQ(d.FadeOutStep, 5);
}

// --- Background elements ---

void ElementAt(int t, int e, const char* name, int x, int y) {
    CreditsDesign.PictureName(t, e) = name;
    CreditsDesign.PictureX(t, e) = x;
    CreditsDesign.PictureY(t, e) = y;
}

TEST_F(CreditPages, ElementSlotsAndClears) {
    WritePicture("PicCreditsBG/Fyrandel/box.bmp", 100, 50, RGB(255, 255, 0));
    WritePicture("PicCreditsBG/Fyrandel/a_name_longer_than_25_chars.bmp", 8, 8, RGB(0, 0, 0));
    InitCreditElementPage();
    ASSERT_EQ(OpeningCreditsElementPage.Pictures, std::vector<std::string>{"box.bmp"});

    // Before a slot is chosen the commands reach slot 0, which is never drawn.
    SelectElementPicture(0);
    EXPECT_EQ(CreditFieldText(CreditsDesign.PictureName(kType, 0)), "box.bmp");

    ShowElementPosition();
    const std::string label = OpeningCreditsElementPage.PositionLabel;
    redraws = 0;
    ChooseElementSlot(3);
    EXPECT_EQ(CurCreditElement, 3);
    EXPECT_EQ(redraws, 0) << "choosing a slot draws nothing";
    EXPECT_EQ(OpeningCreditsElementPage.PositionLabel, label);

    ElementAt(kType, 3, "", 12, 40);
    SelectElementPicture(0);
    EXPECT_EQ(CreditFieldText(CreditsDesign.PictureName(kType, 3)), "box.bmp");
    EXPECT_EQ(OpeningCreditsElementPage.PositionLabel, "X =12 | Y =40");

    ClearCurrentElement();
    EXPECT_EQ(CreditFieldText(CreditsDesign.PictureName(kType, 3)), "");
    EXPECT_EQ(CreditsDesign.PictureX(kType, 3), 12) << "the slot keeps its place";
    EXPECT_EQ(OpeningCreditsElementPage.Selected, -1);

    // Clear All Elements: slots 1-6 of the type, to (0, 0), without a question.
    for (int e = 0; e <= 6; ++e) ElementAt(kType, e, "box.bmp", 5, 6);
    ElementAt(kType + 1, 1, "box.bmp", 5, 6);
    ClearTypeElements();
    EXPECT_TRUE(ShownMessages().empty());
    for (int e = 1; e <= 6; ++e) {
        EXPECT_EQ(CreditFieldText(CreditsDesign.PictureName(kType, e)), "") << e;
        EXPECT_EQ(CreditsDesign.PictureX(kType, e), 0) << e;
    }
    EXPECT_EQ(CreditsDesign.PictureX(kType, 0), 5) << "slot 0 is no element";
    EXPECT_EQ(CreditsDesign.PictureX(kType + 1, 1), 5) << "another type";

    // For ALL credit types: asked first.
    ExpectMessage(AnsNo);
    ClearAllTypesElements();
    EXPECT_EQ(CreditsDesign.PictureX(kType + 1, 1), 5);
    ExpectMessage(AnsYes);
    ClearAllTypesElements();
    EXPECT_EQ(CreditFieldText(CreditsDesign.PictureName(kType + 1, 1)), "");
    EXPECT_EQ(CreditsDesign.PictureX(kType + 1, 1), 0);
}

TEST_F(CreditPages, AttachingElementsCopiesEverySlotToEveryType) {
    ElementAt(kType, 1, "box.bmp", 30, 40);
    ElementAt(kType, 2, "", 1, 2);
    ElementAt(9, 2, "reel.bmp", 7, 7);
    CreditsDesign.TypeInUse[9] = false;
    ExpectMessage(AnsNo);
    AttachElementsToAllTypes();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "Are you sure you want to attach these local elements to ALL Opening Credit Types?");
    EXPECT_EQ(CreditFieldText(CreditsDesign.PictureName(9, 2)), "reel.bmp");
    ExpectMessage(AnsYes);
    redraws = 0;
    AttachElementsToAllTypes();
    EXPECT_EQ(test::ShownMessages().size(), 2u);
    EXPECT_EQ(CreditFieldText(CreditsDesign.PictureName(9, 1)), "box.bmp");
    EXPECT_EQ(CreditsDesign.PictureY(35, 1), 40);
    EXPECT_EQ(CreditFieldText(CreditsDesign.PictureName(9, 2)), "")
        << "an empty slot clears the others, types not in use too";
    EXPECT_EQ(CreditsDesign.PictureX(9, 2), 1);
    EXPECT_EQ(redraws, 0);
}

TEST_F(CreditPages, MovingAndCentringElements) {
    WritePicture("PicCreditsBG/Fyrandel/box.bmp", 100, 50, RGB(255, 255, 0));
    WritePicture("PicCreditsBG/Fyrandel/wide.bmp", 300, 200, RGB(0, 255, 255));
    ChooseElementSlot(2);
    ElementAt(kType, 2, "box.bmp", 50, 60);
    ElementAt(kType, 4, "wide.bmp", 0, 0);  // drawn after slot 2

    // One pixel at a time: one press, one pixel, one redraw.
    SetOnePixelMove(true);
    PressElementArrow(1);
    EXPECT_EQ(CreditsDesign.PictureX(kType, 2), 51);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(ElementMoveHeld, 0);
    EXPECT_EQ(OpeningCreditsElementPage.PositionLabel, "X =51 | Y =60");

    // Held: a pixel per redraw until the arrow is let go (here at the fifth redraw).
    SetOnePixelMove(false);
    redraws = 0;
    releaseAfter = 5;
    PressElementArrow(3);
    EXPECT_EQ(CreditsDesign.PictureY(kType, 2), 65);
    EXPECT_EQ(redraws, 5);

    struct Case {
        int slot, x, y, direction;
        int wantX, wantY;
    };
    // slot, from, arrow, to: the edges hold a held arrow
    const Case cases[] = {
        {2, 0, 60, 0, 0, 60},      // "<" at the left edge
        {2, 460, 60, 1, 460, 60},  // ">" with the picture at the right edge
        {2, 50, 265, 3, 50, 265},  // "v" with the picture at the bottom edge
        {0, 32767, 0, 1, 560, 0},  // regression: a slot never drawn ran its coordinate
        {5, 0, -32768, 2, 0, 0},   // past the 16-bit range, a run-time error
    };
    for (const Case& c : cases) {
        ChooseElementSlot(c.slot == 0 ? 1 : c.slot);
        if (c.slot == 0) CurCreditElement = 0;
        ElementAt(kType, c.slot, c.slot == 2 ? "box.bmp" : "", c.x, c.y);
        redraws = 0;
        releaseAfter = 3;
        PressElementArrow(c.direction);
        EXPECT_EQ(CreditsDesign.PictureX(kType, c.slot), c.wantX) << c.slot << " " << c.x;
        EXPECT_EQ(CreditsDesign.PictureY(kType, c.slot), c.wantY) << c.slot << " " << c.y;
    }
    releaseAfter = 0;

    // Centring measures the current slot's own picture, not the one drawn last.
    ChooseElementSlot(2);
    CenterElementHorizontally();
    CenterElementVertically();
    EXPECT_EQ(CreditsDesign.PictureX(kType, 2), 280 - 50);
    EXPECT_EQ(CreditsDesign.PictureY(kType, 2), 157 - 25);
    EXPECT_EQ(OpeningCreditsElementPage.PositionLabel, "X =230 | Y =132");
}

}  // namespace
}  // namespace velmora::test
