// The premiere's screens drawn offscreen in the main window at 1024 x 768 with the shipped data
// folder, for a person to look at: the release summary with the stored-result notice, the
// marquee, and the box-office display after its first passes and at its end
// (build/renders/release_summary.png, premiere_marquee.png, box_office_counting.png and
// box_office_final.png); and the box-office display's cast row with long star names at
// 1024 x 768 and 1280 x 1024, where every name shows whole and stands apart from the next
// (build/renders/box_office_names_<width>.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "base/text_utils.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "release/box_office_display.h"
#include "release/premiere.h"
#include "release/premiere_marquee.h"
#include "release/release_summary.h"
#include "setup/default_records.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

ProjectRec Premiering() {
    ProjectRec p;
    p.ProjectIdx = 4;
    p.Title = "Harbour Lights";
    p.WritingCredit = "Ada Quill";
    p.Genre = 1;
    p.Screens = 12;
    p.NegativeCost = Money(12000000);
    p.DomesticPA = Money(3000000);
    p.ForeignPA = Money(2000000);
    p.OtherCost = Money(500000);
    p.TotalCost = Money(17500000);
    const char* names[13] = {"",         "Lena Marsh", "Otto Brand", "Ivy Cole", "Sam Reed",
                             "Tia Vale", "",           "Mae Lowe",   "",         "",
                             "",         "Dora Finch", "Paul Stone"};
    for (int r = 1; r <= 12; ++r) {
        p.RoleTalentName[r] = names[r];
        p.RoleTalentId[r] = static_cast<std::int16_t>(names[r][0] ? 100 + r : 0);
        p.RoleActive[r] = names[r][0] != 0;
        p.Ratings[r] = static_cast<std::int16_t>(15 + 7 * r);
    }
    p.Ratings[13] = 64;
    for (int k = 1; k <= 9; ++k) p.Performance[k] = static_cast<std::int16_t>(1 + k % 5);
    return p;
}

// Studio 1 of four, played by a person, in May 2004, with the shipped data folder.
struct PremiereGame : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        CurGame.HumanFlags[1] = Flag::True;
        CurGame.NumStudios = 4;
        ResetGameVariables();
        CurGame.GameYear = 2004;
        CurGame.GameMonth[1] = 5;
        test::MakeWorkingFolder();
        CurPlayer = 1;
    }
};

// The game with "Harbour Lights" premiering.
struct PremiereScreensRender : PremiereGame {
    void SetUp() override {
        PremiereGame::SetUp();
        if (HasFatalFailure()) return;
        CurProject = Premiering();
    }
};

TEST_F(PremiereScreensRender, ReleaseSummary) {
    Form1 form;
    SetUpMainWindow();
    Players[1].PremiereCount = 11;
    FreshResultFlag = 0;
    CurScreen = 113;
    ShowReleaseSummary();
    EXPECT_EQ(DrawFailed, 0);
    test::SaveRender(form, "release_summary.png");
}

// mb(4) over the whole window, shown in front, as the premiere prepares it.
PictureBox& PremierePanel() {
    PictureBox& box = *Panel(4);
    box.Move(0, 0, ScrWidth, ScrHeight);
    box.ZOrder();
    box.SetVisible(true);
    ActivePanel = 4;
    return box;
}

TEST_F(PremiereScreensRender, Marquee) {
    Form1 form;
    SetUpMainWindow();
    CurProject.RoleNameAboveTitle[2] = true;
    CurProject.CreditsSwitchA[1] = true;
    PremierePanel();
    const bool missing =
        !FileExists(DataPath + "\\PicOther\\" + TrimBlanks(CurGame.MarqueePicFile.str()));
    if (missing) test::ExpectMessage(AnsOk);
    ShowPremiereMarquee();
    EXPECT_EQ(test::ShownMessages().size(), missing ? 1u : 0u) << "a missing marquee is said";
    test::SaveRender(form, "premiere_marquee.png");
}

TEST_F(PremiereScreensRender, BoxOfficeDisplay) {
    Form1 form;
    SetUpMainWindow();
    ProjectRec& p = CurProject;
    for (int r = 1; r <= 6; ++r) p.RoleTalentId[r] = 0;  // names without portraits
    p.CreditsTexts[1] = "Times New Roman";
    p.CreditsSize[1] = 36.0f;
    p.CreditsSwitchA[1] = true;
    p.CreditsColour[1] = RGB(240, 200, 90);
    p.RevenueA[1] = Money(96400000);
    Money foreign;
    for (int m = 1; m <= 21; ++m) {
        p.MarketRevenue[m] = Money(350000LL * ((m * 7) % 23));
        p.MarketPerformance[m] = 100.0f / 21;
        foreign += p.MarketRevenue[m];
    }
    p.RevenueB[1] = foreign;
    p.RegionalPartners[6] = 1;
    p.RegionalPartners[13] = 1;
    p.RevenueAmountA = p.MarketRevenue[6] + p.MarketRevenue[13];
    PictureBox& box = PremierePanel();
    StretchPictureToPanel(DataPath + "\\MstPics\\world.jpg", 4);
    box.SetAutoRedraw(true);
    box.Cls();
    CurScreen = 120;
    DisplayDelayOn = 0;
    BoxOfficeCount count = MakeBoxOfficeCount();
    for (int k = 0; k < 20; ++k) RunBoxOfficePass(count, box);
    test::SaveRender(form, "box_office_counting.png");
    RunBoxOfficeDisplay();
    EXPECT_EQ(CurScreen, 120);
    test::SaveRender(form, "box_office_final.png");
}

using BoxOfficeFitRender = PremiereGame;

// The last name ran past its 125 pixels at both ends: "Xanmund Quenstone" at 1024 x 768.
const std::vector<std::string> kLongCast = {
    "Marisol Underhill",   "Bartholomew Keene", "Cordelia Wexford",
    "Maximilian Ashgrove", "Josephine Larkin",  "Xanmund Quenstone",
};

TEST_F(BoxOfficeFitRender, EveryCastNameShowsWholeAtBothSizes) {
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        ProjectRec p;
        p.ProjectIdx = 4;
        p.Title = "Harbour Lights";
        p.Genre = 1;
        p.RevenueA[1] = Money(42000000);
        for (int r = 1; r <= 6; ++r) {
            p.RoleTalentName[r] = kLongCast[static_cast<std::size_t>(r - 1)];
            p.RoleActive[r] = true;  // names without portraits
        }
        CurProject = p;
        PictureBox& box = PremierePanel();
        StretchPictureToPanel(DataPath + "\\MstPics\\world.jpg", 4);
        CurScreen = 120;
        DisplayDelayOn = 0;
        {
            test::DrawnBoxes drawn(&box);
            RunBoxOfficeDisplay();
            EXPECT_EQ(drawn.NotDrawn(kLongCast), std::vector<std::string>());
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
            for (std::size_t k = 0; k + 1 < kLongCast.size(); ++k)
                EXPECT_FALSE(
                    test::Overlap(drawn.TextBox(kLongCast[k]), drawn.TextBox(kLongCast[k + 1])))
                    << kLongCast[k] << " / " << kLongCast[k + 1];
        }
        test::SaveRender(form, ("box_office_names_" + std::to_string(width) + ".png").c_str());
    }
}

}  // namespace
}  // namespace velmora
