// The marketing screen on the project sheet at 1024 x 768, drawn offscreen with the shipped data
// folder's pictures and texts: a film with a domestic partner, a sold territory and a sound
// track (build/renders/marketing_screen.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "release/marketing_screen.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

TEST(MarketingScreenRender, AFilmWithAPartnerASoldTerritoryAndASoundTrack) {
    namespace fs = std::filesystem;
    // The pictures and texts below come from the shipped folder, so the test stops here when it
    // cannot be used instead of saving a picture drawn without them.
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    CurGame.NumStudios = 4;
    Players[2].StudioName = "Bluebird Films";

    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    CurPlayer = 1;
    OpenProjectFile();

    ProjectRec& p = CurProject;
    // p is a reference, so this clears CurProject itself, and the fields set after it are the ones
    // DrawMarketingScreen reads.
    p = ProjectRec();
    p.ProjectIdx = 7;
    p.Title = "Night Shift";
    p.Genre = 1;
    p.ProductionBudget = Money(62000000);
    p.Greenlight = true;
    p.ScriptDone = true;
    p.Screens = 12;
    // The five budgets add up to $40,000,000; the list counts from 0 and ReleaseCostItems from 1,
    // hence k - 1.
    const long long ads[5] = {24000000, 6000000, 5000000, 3000000, 2000000};
    for (int k = 1; k <= 5; ++k) p.ReleaseCostItems[k] = Money(ads[k - 1]);
    p.DomesticPartner = 2;
    p.DomesticPartnerAmount = Money(18000000);
    p.BidFlag3 = true;
    p.BidAmount[2] = Money(18000000);
    p.MarketBid1 = Money(15000000);
    p.RegionalPartners[8] = 1;  // Germany, sold at 6 per cent of the budget
    // 6 per cent of the $62,000,000 budget is $3,720,000. The amount is set by hand because no
    // sale is pressed here.
    p.MarketBudget[8] = Money(3720000);
    p.SoundtrackOn = true;
    p.SoundtrackFactorB = 1;
    p.SoundtrackFactorA = 3;
    const int styles[10] = {6, 3, 12, 1, 0, 0, 0, 0, 0, 0};
    for (int t = 1; t <= 10; ++t) p.SoundtrackItems[t] = styles[t - 1];
    p.MarketingFocus = 2;
    p.SecondaryFocus = 5;
    p.TargetAudience = 2;
    p.TargetAudience2 = 3;
    // The slot is the same number as ProjectIdx, so the screen and the record agree on which
    // project is open.
    CurSlot = 7;
    CurScreen = 3;
    CurPage = 6;
    DrawMarketingScreen();

    EXPECT_EQ(ItemText(ScreenItems[5].Caption1), "Bluebird Films");
    // Items 9 to 28 hold territories 1 to 20, so item 16 is territory 8, the one sold above. Its
    // name must have the same colour as the caption of item 42.
    EXPECT_EQ(ScreenItems[16].Caption1Colour, ScreenItems[42].Caption1Colour);

    form.SyncLabels();
    const QImage shot = form.Render();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    // A failed save is reported without ending the test, so the two size checks still run. The
    // folder is made first, because saving does not create it.
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / "marketing_screen.png").string())));
    EXPECT_EQ(shot.width(), 1024);
    EXPECT_EQ(shot.height(), 768);
}

}  // namespace
}  // namespace velmora
