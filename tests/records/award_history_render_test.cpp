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
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {
namespace {

class AwardHistoryRender : public ::testing::TestWithParam<int> {};

// A game of these studios, the first a person's, in April of its third year (2025 to 2027),
// drawn in the first studio's style.
void PlayTwoYearsAs(const std::vector<std::string>& studios) {
    CurGame.NumStudios = static_cast<std::uint8_t>(studios.size());
    for (std::size_t s = 0; s < studios.size(); ++s) Players[s + 1].StudioName = studios[s];
    CurPlayer = 1;
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.FirstYears[0] = 2025;
    CurGame.YearsPlayed = 2;
    CurGame.GameYear = 2027;
    CurGame.GameMonth[1] = 4;
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
}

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
    PlayTwoYearsAs({studios, studios + 6});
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

// The studios' list had gone left-aligned, so short names stood over the big statuette of the
// picture at 1024 x 768: each name ends at its caption place's right, before its button, and a
// name of 50 letters gives up its end with the cut mark, never its start.
TEST_P(AwardHistoryRender, StudioNamesStandRightAlignedBeforeTheirButtons) {
    const int width = GetParam();
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::RenderWindow form(test::RenderSize(width));
    const std::string longName = "Wow Mammoth Worldwide Movie Works of Warm Memories";
    // The first is shown, and named again in the heading of its counts.
    PlayTwoYearsAs({"Velmora", longName, "Harbor Light Films", "Lux"});
    test::DrawnBoxes drawn(Panel(0));
    OpenAwardHistory();
    const int right = ScreenLayout.Cap1Right[1];
    for (const char* name : {"Harbor Light Films", "Lux"}) {
        SCOPED_TRACE(name);
        const TextRect box = drawn.TextBox(name);
        EXPECT_GT(box.right, box.left);
        EXPECT_EQ(box.right, right);
    }
    const std::string shown = ItemText(ScreenItems[7].Caption1);
    EXPECT_TRUE(shown.ends_with(kCutMark)) << shown;
    EXPECT_TRUE(longName.starts_with(shown.substr(0, 20))) << shown;
    EXPECT_LE(drawn.TextBox(shown).right, right);
    EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
    // The buttons stand in line.
    EXPECT_EQ(ScreenItems[6].SpriteBox.Left[0], ScreenItems[7].SpriteBox.Left[0]);
    EXPECT_EQ(ScreenItems[6].SpriteBox.Left[0], ScreenItems[8].SpriteBox.Left[0]);
}

INSTANTIATE_TEST_SUITE_P(Widths, AwardHistoryRender, ::testing::Values(1024, 1280));

}  // namespace
}  // namespace velmora
