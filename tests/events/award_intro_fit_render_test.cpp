// The ceremony's opening page over the default awards picture, drawn offscreen at 1024 x 768 and
// 1280 x 1024 with the shipped data folder: its welcome lines stand clear of the curtain's gold
// rail and the stage's gold edge, and of each other
// (build/renders/award_intro_fit_<width>.png, to look at).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/award_files.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/record_file.h"
#include "core/screen_state.h"
#include "events/award_ceremony.h"
#include "events/award_fixture.h"
#include "gfx/graphics_host.h"
#include "support/award_stage_boxes.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"

namespace velmora {
namespace {

// The window's size; each in a test of its own, as the game sets up its window once.
class AwardIntroFitRender : public ::testing::TestWithParam<int> {};

// At 1024 x 768 "WELCOME" stood on the curtain's gold rail.
TEST_P(AwardIntroFitRender, TheWelcomeLinesStandClearOfTheGold) {
    const int width = GetParam();
    ASSERT_TRUE(test::UseShippedData());
    test::RenderWindow form(test::RenderSize(width));
    test::MakeCeremonyGame();
    ClearAwardRec();
    CurAward.NomCredit(4, 1) = "Vera Lake";
    CurAward.NomStudio(4, 1) = 1;
    CurAward.Winner[4] = 1;
    CurAward.WinnerStudio[4] = 1;
    WriteAwardDB(2);

    test::DrawnBoxes drawn(Panel(0));
    StartAwardCeremony();
    ASSERT_EQ(CurScreen, 112);  // the ceremony
    const std::vector<std::string> lines = {"WELCOME", "to the", GetPlayerDictText(83),
                                            "and the", "2005",   GetPlayerDictText(81)};
    EXPECT_EQ(drawn.NotDrawn(lines), std::vector<std::string>());
    std::vector<std::string> onGold;
    for (const test::DrawnBox& b : drawn.Boxes())
        for (const award_stage::Box& gold : {award_stage::kCurtainRail, award_stage::kStageEdge})
            if (b.text && test::Overlap(b.rect, test::OnStage(gold))) onGold.push_back(b.what);
    EXPECT_EQ(onGold, std::vector<std::string>());
    EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
    test::SaveRender(form, ("award_intro_fit_" + std::to_string(width) + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, AwardIntroFitRender, ::testing::Values(1024, 1280));

}  // namespace
}  // namespace velmora
