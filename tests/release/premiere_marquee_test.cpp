// The premiere marquee: the title and names boxes of both layouts at two screen sizes, the names
// text, the half-point fitting and its 4-point floor, the grey lines, the shadowed draws and the
// prompt, and a missing or unsafe marquee picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/money.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "release/premiere_marquee.h"
#include "support/test_support.h"

namespace velmora {
namespace {

constexpr int kFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

struct MarqueeTest : ::testing::Test {
    std::unique_ptr<PictureBox> mb4;
    std::vector<TextDrawCall> calls;

    void SetUp() override {
        MainFontName = "Arial";
        LineHeight = 16;
        CurGame.MarqueePicFile = "marquee.jpg";
        ProjectRec& p = CurProject;
        p.Title = "Harbour Lights";
        p.RoleTalentName[1] = "Al Dee";
        p.RoleTalentName[2] = "Bo Lim";
        p.RoleTalentName[3] = "Cy Tan";
        p.CreditsSwitchA[1] = true;
        SetTextRecorder([this](const TextDrawCall& c) { calls.push_back(c); });
    }
    void TearDown() override {
        SetTextRecorder({});
        Hooks.mb[4] = nullptr;
    }
    void Screen(int w, int h) {
        ScrWidth = static_cast<std::int16_t>(w);
        ScrHeight = static_cast<std::int16_t>(h);
        mb4 = std::make_unique<PictureBox>("mb4", w, h);
        Hooks.mb[4] = mb4.get();
        ActivePanel = 4;
    }
    // Shows the marquee with a missing picture (its one message answered).
    void Show() {
        calls.clear();
        test::ExpectMessage(AnsOk);
        ShowPremiereMarquee();
    }
    // The own-colour draw of a text and the shadow draw before it.
    const TextDrawCall& Own(int k) const { return calls.at(static_cast<std::size_t>(2 * k + 1)); }
    const TextDrawCall& Shadow(int k) const { return calls.at(static_cast<std::size_t>(2 * k)); }
};

TEST_F(MarqueeTest, BothLayoutsAtTwoScreenSizes) {
    struct Case {
        int w, h;
        bool topBilling;
    };
    for (const Case& c : {Case{1024, 768, false}, Case{1024, 768, true}, Case{1280, 1024, false},
                          Case{1280, 1024, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + (c.topBilling ? " three names" : " two names"));
        Screen(c.w, c.h);
        CurProject.RoleNameAboveTitle[3] = c.topBilling;
        Show();
        ASSERT_EQ(calls.size(), 6u);
        const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
        const int left = Nearest(w * 0.2979f), right = Nearest(w * 0.6993f);
        const int titleTop =
            Nearest(h * (405.0f / 768.0f) + (c.topBilling ? Nearest(h * 20 / 768.0) : 0));
        const TextRect title{left, titleTop, right, Nearest(titleTop + h * 45 / 768.0)};
        const int namesTop = Nearest(h * 0.527f + (c.topBilling ? 0 : Nearest(h * 45 / 768.0)));
        const TextRect names{left, namesTop, right, namesTop + 24};
        EXPECT_EQ(Own(0).rect, title);
        EXPECT_EQ(Own(0).text, "Harbour Lights");
        EXPECT_EQ(Own(0).font.size, 30);
        EXPECT_TRUE(Own(0).font.bold);
        EXPECT_EQ(Own(1).rect, names);
        EXPECT_EQ(Own(1).text, c.topBilling ? "AL DEE     BO LIM     CY TAN"
                                            : "AL DEE     BO LIM");
        EXPECT_EQ(Own(1).font.size, c.topBilling ? 15 : 10);
        EXPECT_EQ(Own(2).text, "Click Screen Anywhere");
        EXPECT_EQ(Own(2).rect, (TextRect{10, c.h - 32, c.w, c.h - 10}));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Own(k).flags, kFormat);
        // The names stand above the title only with top billing.
        EXPECT_EQ(names.top < title.top, c.topBilling);
    }
}

TEST_F(MarqueeTest, AnEmptyNameDoublesTheGap) {
    Screen(1024, 768);
    CurProject.RoleNameAboveTitle[1] = true;
    CurProject.RoleTalentName[2] = "";
    Show();
    EXPECT_EQ(Own(1).text, "AL DEE          CY TAN");
}

TEST_F(MarqueeTest, ShadowsAndGreyLines) {
    Screen(1024, 768);
    Show();
    const Colour shadows[3] = {RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0)};
    const Colour colours[3] = {RGB(0, 0, 0), RGB(16, 16, 16), RGB(192, 192, 192)};
    for (int k = 0; k < 3; ++k) {
        const TextRect& r = Own(k).rect;
        EXPECT_EQ(Shadow(k).rect, (TextRect{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1}));
        EXPECT_EQ(Shadow(k).text, Own(k).text);
        EXPECT_EQ(Shadow(k).colour, shadows[k]);
        EXPECT_EQ(Own(k).colour, colours[k]);
    }
    // Two lines across the title and names boxes, none across the prompt.
    for (int k = 0; k < 3; ++k) {
        const TextRect& r = Own(k).rect;
        const int half = (r.bottom - r.top) / 2;
        for (int y : {r.top + half - 2, r.top + half + 4})
            EXPECT_EQ(mb4->Point(r.left + 2, y) == RGB(180, 180, 180), k < 2) << k << " " << y;
    }
    EXPECT_TRUE(mb4->Visible());
}

TEST_F(MarqueeTest, TextsShrinkInHalfPointsDownToFourPoints) {
    Screen(1024, 768);
    CurProject.Title = "An Extraordinarily Long Night At The Harbour Light";
    Show();
    const TextDrawCall& title = Own(0);
    ASSERT_LT(title.font.size, 30);
    EXPECT_DOUBLE_EQ(title.font.size * 2, static_cast<int>(title.font.size * 2));
    // The size drawn fits the box; half a point more does not.
    FontSpec f = title.font;
    mb4->SetFont(f);
    EXPECT_LT(mb4->TextWidth(title.text), title.rect.Width());
    f.size += 0.5;
    mb4->SetFont(f);
    EXPECT_GE(mb4->TextWidth(title.text), title.rect.Width());

    // A screen far too narrow: every text stops at 4 points and is drawn there.
    Screen(120, 768);
    Show();
    EXPECT_EQ(Own(0).font.size, 4);
    EXPECT_EQ(Own(0).text, "An Extraordinarily Long Night At The Harbour Light");
}

TEST_F(MarqueeTest, AMissingOrUnsafePictureGivesOneMessage) {
    Screen(1024, 768);
    for (const char* name : {"marquee.jpg", "..\\..\\secret.jpg"}) {
        CurGame.MarqueePicFile = name;
        const std::size_t before = test::ShownMessages().size();
        Show();
        EXPECT_EQ(test::ShownMessages().size(), before + 1) << name;
        EXPECT_EQ(calls.size(), 6u);
    }
    EXPECT_TRUE(mb4->GetPicture().Empty());
}

}  // namespace
}  // namespace velmora
