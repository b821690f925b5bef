// The end credits drawn offscreen in the main window with the shipped data folder, for a person
// to look at: a premiere frame on the theatre with background, dim, design and the title entry
// (build/renders/end_credits_premiere.png), and the designer page with its preview and font
// list (build/renders/end_credits_designer.png).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "credits/end_credit_lines.h"
#include "credits/end_credits_designer.h"
#include "credits/end_credits_layout.h"
#include "credits/end_credits_player.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/picture_box.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

struct EndCreditsRender : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        test::MakeWorkingFolder();
        CurGame.HumanFlags[1] = Flag::True;
        CurPlayer = 1;
        ProjectRec& p = CurProject;
        p = ProjectRec();
        p.ProjectIdx = 1;
        p.Title = "Harbour Lights";
        p.WritingCredit = "Ada Quill";
        for (int s = 1; s <= 2; ++s) {
            p.CreditsStyleA[s] = 1;
            p.CreditsStyleB[s] = 2;
            p.CreditsStyleC[s] = 2;
            p.CreditsTexts[s] = "Times New Roman";
            p.CreditsColour[s] = static_cast<std::int32_t>(RGB(255, 255, 255));
        }
        p.CreditsSize[1] = 36;
        p.CreditsSwitchA[1] = true;
        p.CreditsColour[1] = static_cast<std::int32_t>(RGB(240, 200, 90));
        p.CreditsSize[2] = 16;
        p.CreditsDirA[1] = 3;  // a three-pixel shadow down and right
        p.CreditsPixelsA[1] = 4;
        p.CreditsEffectColourA[1] = static_cast<std::int32_t>(RGB(0, 0, 0));
        p.CreditsBgImage = "starfield.jpg";
        p.CreditsBgDesign = "gold_frame.bmp";
        p.CreditsDim = true;
        p.CreditsDimValue = 110;
        p.CreditsDimColour = static_cast<std::int32_t>(RGB(20, 0, 40));
    }
};

TEST_F(EndCreditsRender, PremiereFrameOnTheTitle) {
    Form1 form;
    SetUpMainWindow();
    PictureBox& theatre = *Panel(4);
    theatre.Move(0, 0, ScrWidth, ScrHeight);
    theatre.ZOrder();
    theatre.SetVisible(true);
    BuildEndCreditLines(-1);
    LayoutEndCredits();
    ShowEndCreditsLogo = nullptr;
    // The roll stops once the title has been drawn, leaving it on the panel.
    SetTextRecorder([](const TextDrawCall& call) {
        if (call.flags == 2065 && call.text.find("Harbour") != std::string::npos)
            CreditsStopRequest = -1;
    });
    PlayEndCredits();
    SetTextRecorder(nullptr);
    test::SaveRender(form, "end_credits_premiere.png");
    const PictureBox& panel = *Panel(5);
    EXPECT_EQ(panel.Left(), ScrWidth / 2 - 280);
    EXPECT_EQ(panel.Top(), 27);
}

// Every pixel of a picture, row by row.
std::vector<Colour> Pixels(const Picture& picture) {
    std::vector<Colour> all;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) all.push_back(picture.Pixel(x, y));
    return all;
}

// The start of pre-production stores 1 in the film's dim byte, a strength the designer never
// offers (26 to 200): the credits play it at the lightest dim it offers, and a byte past the
// strongest at the strongest.
TEST_F(EndCreditsRender, AStoredDimPlaysAtTheNearestStrengthTheDesignerOffers) {
    test::RenderWindow form;
    BuildEndCreditLines(-1);
    LayoutEndCredits();
    ShowEndCreditsLogo = nullptr;
    // The background the credits roll over, played with `stored` in the dim byte; the roll
    // stops once its first entry is drawn.
    const auto played = [](int stored) {
        CurProject.CreditsDimValue = stored;
        SetTextRecorder([](const TextDrawCall&) { CreditsStopRequest = -1; });
        PlayEndCredits();
        SetTextRecorder(nullptr);
        EXPECT_EQ(int(CurProject.CreditsDimValue), stored) << "the byte keeps what it holds";
        return Pixels(CreditsPanel().GetPicture());
    };
    const std::vector<Colour> lightest = played(kCreditDimLowest);
    const std::vector<Colour> strongest = played(kCreditDimHighest);
    ASSERT_FALSE(lightest.empty());
    ASSERT_NE(lightest, strongest) << "the dim shows on the background";
    EXPECT_TRUE(played(1) == lightest) << "a stored 1 plays at the lightest dim offered";
    EXPECT_TRUE(played(255) == strongest) << "a stored 255 plays at the strongest offered";
}

// The page of a film in pre-production, which offers its opening titles, at both screen sizes.
TEST_F(EndCreditsRender, DesignerPage) {
    CurProject.Status = 132;
    CurProject.CreditsDimValue = 1;  // as the start of pre-production leaves it
    const ProjectRec film = CurProject;
    OpenProjectFile();
    for (const auto& [width, height, name] :
         {std::tuple{1024, 768, "end_credits_designer.png"},
          std::tuple{1280, 1024, "end_credits_designer_1280.png"}}) {
        test::RenderWindow form({width, height});
        CurScreen = 3;
        CurPage = 7;
        ActivePanel = 0;
        CurProject = film;
        PrepareEndCredits();
        test::SaveRender(form, name);
        EXPECT_EQ(CreditsPageCode, 199);
    }
}

}  // namespace
}  // namespace velmora
