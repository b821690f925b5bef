// Offscreen renders of the department heads' options page and of the bungalows' items in the
// main window, written to build/renders for a person to look at.
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "support/form_render.h"
#include "support/shipped_data.h"
#include "talent/bungalows.h"
#include "talent/dept_head_sheet.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

TEST(DealPagesRender, TheDepartmentHeadsOptionsPage) {
    // Without the shipped data the test ends here, before a window is built or a picture saved.
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    CurPlayer = 1;
    OpenProjectFile();
    CurScreen = 8;
    Hooks.StartDeptHeadOptions();
    // Set after the start hook and before the selection below, so that the caption checked is that
    // of a page selected with head 2 already in this mode.
    Players[1].DeptHeads.HeadMode[2] = 1;  // the director restricted: his column unlocked
    SelectSubMenuItem(5);
    EXPECT_EQ(ItemText(ScreenItems[32].Caption1), "Director Auto-Cast Options");
    test::SaveRender(form, "dept_head_options.png");
}

TEST(DealPagesRender, TheBungalowsItems) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    // A blank file of 2400 records, made before the talent file is opened, so that number 1850
    // used below lies within it.
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(2400LL * kTalentRecLen, '\0'));
    OpenTalentFile();
    CurPlayer = 1;
    for (int k = 1; k <= 6; ++k) CurGame.DealSlotNames[k] = "Bungalow Row " + std::to_string(k);
    CurTalentId = 1850;
    CurTalent = TalentRec();
    MarkCurTalentFresh();
    CurTalent.GameDbIndex = 1850;
    CurTalent.FirstName = "Dia";
    CurTalent.MiddleName = "";
    CurTalent.LastName = "Rector";
    CurTalent.DealCategory = 4;
    CurTalent.DealTerms[3] = 1;
    CurTalent.DealAnnualSubsidy[3] = Money(2000000);
    CurTalent.DealRemainingSubsidy = Money(1250000);
    CurTalent.DealToMonth[3] = 3;
    CurTalent.DealToYear[3] = 2007;
    CurTalent.DealDirect[3] = true;
    CurTalent.DealProduce[3] = true;
    CurTalent.DealFinalCut[3] = true;
    WriteTalentRec();
    // Ties the record written above to the studio: deal slot 2 of player 1 names talent 1850, and
    // his name is what the check on item 13 looks for.
    Players[1].Deals.DealTalentId[2] = 1850;
    CurScreen = 12;
    // A plain layout of three columns of two bungalows each; the page builder places its own.
    ResetScreenItems();
    ScreenLayoutRec& L = ScreenLayout;
    for (int c = 1; c <= 3; ++c) {
        L.ColRows[c] = 20;
        L.ColTop[c] = 10;
        // Columns stand 335 apart and are 325 wide, which leaves a gap of 10. Column 2 runs from
        // 345 to 670: help 345-365, caption 365-485, sprite 485-505, value 505-670. Each part
        // starts where the one before it ends, so the order of these lines matters. Column 3 ends
        // at 1005.
        L.ColLeft[c] = static_cast<std::int16_t>(10 + 335 * (c - 1));
        L.ColRight[c] = static_cast<std::int16_t>(L.ColLeft[c] + 325);
        L.ColBottom[c] = 700;
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = static_cast<std::int16_t>(L.ColLeft[c] + 20);
        L.Cap1Left[c] = L.HelpRight[c];
        L.Cap1Right[c] = static_cast<std::int16_t>(L.Cap1Left[c] + 120);
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + 20);
        L.ValueLeft[c] = L.Sprite1End[c];
        L.ValueRight[c] = L.ColRight[c];
    }
    L.ColumnCount = 3;
    // Declared outside the loop so that the three calls, one for each column, share the same
    // counters and a later call goes on from what the earlier ones left in them.
    std::int16_t item = 0, bungalow = 0, help = 0;
    for (int call = 0; call < 3; ++call) FillBungalowItems(item, bungalow, help);
    DrawScreenItems();
    // The empty middle name must not leave a second space between the first and last names.
    EXPECT_EQ(ItemText(ScreenItems[13].ValueText), "Dia Rector");
    test::SaveRender(form, "bungalows_items.png");
}

}  // namespace
}  // namespace velmora
