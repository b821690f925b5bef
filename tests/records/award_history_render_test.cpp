// The award history drawn offscreen over the shipped awards picture at 1024 x 768 and
// 1280 x 1024 (build/renders/award_history_<width>.png, to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/award_files.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "records/award_history.h"
#include "support/award_stage_boxes.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/panel_styles.h"

namespace velmora {
namespace {

class AwardHistoryRender : public ::testing::TestWithParam<int> {};

// At 1024 x 768 and 1280 x 1024 the fourth winners' studio lines and the left column's
// "Best Actor" stood yellow on the stage's gold edge, and the top right studio line on the
// curtain's gold rail, unreadable: no text stands on either.
TEST_P(AwardHistoryRender, NoTextStandsOnTheStagesGoldEdgeOrTheCurtainsRail) {
    const int width = GetParam();
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::RenderWindow form(test::RenderSize(width));
    const char* studios[6] = {"Velmora",
                              "Silverlake Pictures",
                              "Harbor Light Films",
                              "Crescent Moon Studios",
                              "Paragon Reel Company",
                              "Northstar Features"};
    CurGame.NumStudios = 6;
    for (int s = 1; s <= 6; ++s) Players[s].StudioName = studios[s - 1];
    CurPlayer = 1;
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.FirstYears[0] = 2025;
    CurGame.YearsPlayed = 2;
    CurGame.GameYear = 2027;
    CurGame.GameMonth[1] = 4;
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
    ClearAwardRec();
    for (int k = 1; k <= kAwardCategories; ++k) {
        CurAward.NomCredit(k, 2) = "Winner Number " + std::to_string(k);
        CurAward.NomTitle(k, 2) = "Starship Calloway: The Final Season";
        CurAward.NomStudioName(k, 2) = studios[2 + k % 4];
        CurAward.Winner[k] = 2;
    }
    CurAward.AcceptanceSpeech =
        "I would like to thank everyone who believed in a film about a lighthouse, and the "
        "keepers of every lighthouse on every coast, who kept the lamps lit through the long "
        "winter nights while we filmed them, and my mother.";
    WriteAwardDB(2);
    Studios[1].Nominations(2, 3) = 2;
    Studios[1].TotalNominations = 2;

    test::DrawnBoxes drawn(Panel(0));
    OpenAwardHistory();
    std::vector<std::string> onGold;
    for (const test::DrawnBox& b : drawn.Boxes())
        for (const award_stage::Box& gold : {award_stage::kStageEdge, award_stage::kCurtainRail})
            if (b.text && test::Overlap(b.rect, test::OnStage(gold))) onGold.push_back(b.what);
    EXPECT_EQ(onGold, std::vector<std::string>());
    EXPECT_EQ(drawn.NotDrawn({"Best Actor", "Best Screenplay Adaptation", "Crescent Moon Studios",
                              "Northstar Features", "History", "Year"}),
              std::vector<std::string>());
    test::SaveRender(form, ("award_history_" + std::to_string(width) + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(Widths, AwardHistoryRender, ::testing::Values(1024, 1280));

}  // namespace
}  // namespace velmora
