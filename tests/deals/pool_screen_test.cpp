// The talent pool screen: the drawn item list on opening (actors), for producers, deals only
// and an empty list, the layout at 1280 wide, the click table (the one click without a redraw,
// the search settings of every kind, reset per kind, kinds keeping their settings, the search
// age surviving the deal pop-up), and an offscreen render to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "casting/talent_picture.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "deals/pool_clicks.h"
#include "deals/pool_fixture.h"
#include "deals/pool_list.h"
#include "deals/pool_screen.h"
#include "gfx/main_window_boxes.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

class PoolScreen : public test::PoolFixture {
  protected:
    int builds = 0;
    void SetUp() override {
        PoolFixture::SetUp();
        InstallTalentPoolHooks();
        // Every build of the screen ends with the list's headers.
        Hooks.DrawTalentListHeaders = [this] { ++builds; };
    }
    void Click(int item, int step = 0, long long amount = 0) {
        CurItem = static_cast<std::int16_t>(item);
        AmtStep = static_cast<std::int16_t>(step);
        EditAmount = Money(amount);
        TalentPoolClick();
    }
};

TEST_F(PoolScreen, OpeningShowsActors) {
    PoolActorFilter()[2] = 4;  // the opening resets every pool setting
    StartTalentPool();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(ListMode, 1);
    EXPECT_EQ(DrawFailed, 0);
    EXPECT_TRUE(TalList.Visible);
    EXPECT_EQ(CurTalentId, 3);  // the first row
    EXPECT_EQ(ProjectPanelUp, -1);
    EXPECT_EQ(Cap(9), "Cid Fox");
    EXPECT_EQ(Value(2), "Rank 3");
    // the list modes: all talent lit with the count
    EXPECT_EQ(Button(32), 23);
    EXPECT_EQ(Button(33), 23);
    EXPECT_EQ(Button(34), 26);
    EXPECT_EQ(Value(34), "(6)");
    EXPECT_EQ(Value(32), "");
    EXPECT_EQ(Cap(35), "Sort List By");
    EXPECT_EQ(Value(35), "Salary");
    EXPECT_EQ(Button(39), 23);
    // the actors' search items
    EXPECT_EQ(Cap(41), "Search Age");
    EXPECT_EQ(Value(41), "0");
    EXPECT_EQ(ScreenItems[41].AmountSource, 41);
    EXPECT_EQ(ScreenItems[41].MaxAmount, Money(100));
    EXPECT_EQ(Value(42), "Exact Age");
    EXPECT_EQ(Value(43), "Exact Age");
    EXPECT_EQ(ScreenItems[43].MaxAmount, Money(10));
    for (int n = 44; n <= 52; ++n) {
        EXPECT_EQ(Button(n), 1) << n;
        EXPECT_EQ(ScreenItems[n].Sprite1Size, 0) << n;
    }
    EXPECT_EQ(Cap(44), "Action");
    EXPECT_EQ(Value(53), "No");
    EXPECT_EQ(Value(54), "No");
    EXPECT_EQ(Button(53), 20);
    EXPECT_EQ(Cap(55), "List Symbols");
    EXPECT_EQ(ScreenItems[55].HelpNo, 219);
    EXPECT_EQ(ScreenItems[55].HasHelp, -1);
    // the kinds
    EXPECT_EQ(Cap(65), "Talent Pool");
    EXPECT_EQ(ScreenItems[65].Heading, -1);
    EXPECT_EQ(Button(66), 26);
    for (int n = 67; n <= 69; ++n) EXPECT_EQ(Button(n), 23);
    EXPECT_EQ(Cap2(66), "500 On File");
    EXPECT_EQ(Cap2(67), "512 On File");
    EXPECT_EQ(Cap(82), "Agent");
    EXPECT_FALSE(Shown(36));
    EXPECT_FALSE(Shown(70));
    EXPECT_EQ(ScreenLayout.ColumnCount, 7);
    EXPECT_EQ(ScreenItems[32].ColumnNo, 5);  // item 32 begins column 5
    EXPECT_EQ(ScreenItems[66].ColumnNo, 6);
}

TEST_F(PoolScreen, AgeTextsProducersDealsOnlyAndAnEmptyList) {
    StartTalentPool();
    PoolActorFilter()[11] = 1;
    PoolActorFilter()[12] = 5;
    BuildTalentPoolList();
    EXPECT_EQ(Value(42), "1 Year");
    EXPECT_EQ(Value(43), "5 Years");

    Click(68);  // producers
    EXPECT_EQ(ListMode, 3);
    EXPECT_EQ(Button(68), 26);
    for (int n : {41, 42, 43, 53, 54}) EXPECT_FALSE(Shown(n)) << n;
    EXPECT_EQ(Cap(44), "Action Sense");
    EXPECT_EQ(Cap(51), "Story Sense");
    EXPECT_EQ(Cap(52), "With SFX");
    EXPECT_EQ(Cap(9), "Pem Lowe");
    EXPECT_EQ(Cap(24), "Agent");  // producers show the agent's name, not his rating

    test::GiveDeal(1202, 2, 400000);
    Click(32);  // deals only
    EXPECT_EQ(Button(32), 26);
    EXPECT_EQ(Value(32), "(1)");
    EXPECT_EQ(Button(34), 23);
    EXPECT_EQ(Cap(9), "Pem Lowe");

    Click(66);  // actors, none with a deal: nobody shown, the columns as usual
    EXPECT_EQ(SortCount, 0);
    EXPECT_EQ(ProjectPanelUp, 0);
    EXPECT_EQ(Value(32), "(0)");
    for (int n = 1; n <= 31; ++n) EXPECT_FALSE(Shown(n)) << n;
    EXPECT_EQ(ScreenItems[32].ColumnNo, 5);
    EXPECT_EQ(ScreenItems[66].ColumnNo, 6);
    EXPECT_EQ(DrawFailed, 0);
}

TEST_F(PoolScreen, SearchColumnAt1280) {
    ScrWidth = 1280;
    StartTalentPool();
    EXPECT_EQ(ScreenLayout.ColLeft[5], 450);
    EXPECT_EQ(ScreenLayout.ColRight[5], 862);  // 450 + 412.5, the half to the even neighbour
    EXPECT_EQ(ScreenLayout.ColLeft[1], 862);   // 1280 x 690 / 1024 = 862.5
}

TEST_F(PoolScreen, ClickTable) {
    StartTalentPool();
    builds = 0;
    Click(8);  // the work schedule: no redraw of the pool
    EXPECT_EQ(builds, 0);
    EXPECT_NE(CurScreen, 18);
    CurScreen = 18;
    ActivePanel = 0;

    struct Case {
        const char* what;
        int kind;
        int item;
        int step;
        long long amount;
        bool (*check)();
    } cases[] = {
        {"search age", 1, 41, 0, 31, [] { return TalentSearchAge == 31 && UserChoice == 0; }},
        {"age plus", 1, 42, 0, 3, [] { return PoolActorFilter()[11] == 3; }},
        {"age minus", 1, 43, 0, 4, [] { return PoolActorFilter()[12] == 4; }},
        {"actor minimum", 2, 46, 5, 0, [] { return PoolActorFilter()[4] == 5; }},
        {"producer minimum", 3, 44, 3, 0,
         [] { return PoolProducerFilter()[2] == 3 && PoolActorFilter()[2] == 1; }},
        {"director minimum", 4, 52, 2, 0,
         [] { return PoolDirectorFilter()[10] == 2 && PoolProducerFilter()[10] == 1; }},
        {"nudity on", 1, 53, 0, 0, [] { return PoolActorFilter()[13] == 1; }},
        {"small roles on", 1, 54, 0, 0, [] { return PoolActorFilter()[14] == 1; }},
        {"sort by name", 1, 35, 0, 0, [] { return PoolSortByName() == 1; }},
        {"new talent only", 1, 33, 0, 0,
         [] { return PoolActorFilter()[16] == 1 && PoolDealsOnlyFilter == 0; }},
        {"deals only clears new only", 1, 32, 0, 0,
         [] { return PoolDealsOnlyFilter == -1 && PoolActorFilter()[16] == 0; }},
        {"all talent", 1, 34, 0, 0,
         [] { return PoolDealsOnlyFilter == 0 && PoolActorFilter()[16] == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListMode = static_cast<std::int16_t>(c.kind);
        builds = 0;
        Click(c.item, c.step, c.amount);
        EXPECT_TRUE(c.check());
        EXPECT_EQ(builds, 1);
    }
    // The two switches and the sort mode turn back.
    Click(53);
    Click(35);
    EXPECT_EQ(PoolActorFilter()[13], 0);
    EXPECT_EQ(PoolSortByName(), 0);
}

TEST_F(PoolScreen, ResetPerKindAndKindsKeepTheirSettings) {
    test::GiveDeal(1802, 2, 100000);
    StartTalentPool();
    Click(41, 0, 30);
    Click(46, 4);
    Click(32);
    Click(69);  // directors
    EXPECT_EQ(CurTalentId, 1802);
    Click(45, 3);
    Click(39);  // reset with directors: the search age and deals only stay
    EXPECT_EQ(PoolDirectorFilter()[3], 1);
    EXPECT_EQ(TalentSearchAge, 30);
    EXPECT_EQ(PoolDealsOnlyFilter, -1);
    EXPECT_EQ(PoolActorFilter()[4], 4);
    Click(67);  // actresses keep the actor settings
    EXPECT_EQ(PoolActorFilter()[4], 4);
    EXPECT_EQ(Button(46), 4);
    Click(39);  // reset with actresses clears the age and deals only
    EXPECT_EQ(TalentSearchAge, 0);
    EXPECT_EQ(PoolDealsOnlyFilter, 0);
    EXPECT_EQ(PoolActorFilter()[4], 1);
}

// Fault: the search age lived in UserChoice, which the deal pop-up leaves at 0.
TEST_F(PoolScreen, TheSearchAgeSurvivesTheDealPopUp) {
    test::GiveDeal(3, 2, 100000);
    StartTalentPool();
    Click(41, 0, 30);
    ASSERT_EQ(CurTalentId, 1);
    test::GiveDeal(1, 2, 100000);
    PopUpKind = 0;
    Click(25);
    EXPECT_EQ(PopUpKind, 87);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(TalentSearchAge, 30);
    EXPECT_EQ(Value(41), "30");
    Money loaded;
    CurScreen = 18;
    ASSERT_TRUE(LoadAmountSource(42, loaded));
}

TEST_F(PoolScreen, APickedRowBecomesTheShownTalent) {
    StartTalentPool();
    builds = 0;
    WorkBankLoaded = 0;
    Hooks.ClickTalentList(2, 601);
    EXPECT_EQ(CurTalentId, 601);
    EXPECT_EQ(SortLimit, 2);
    EXPECT_EQ(ItemText(CurTalent.LastName), "Roe");
    EXPECT_EQ(WorkBankLoaded, 2);  // the bank of his kind, for the schedule column
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Cap(9), "Ada Roe");
}

TEST_F(PoolScreen, Render) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    test::GiveDeal(3, 2, 100000);
    StartTalentPool();
    ASSERT_EQ(DrawFailed, 0);
    ASSERT_TRUE(mb0->SaveShownPng((dir / "talent_pool_actors.png").string()));
    Click(68);
    ASSERT_TRUE(mb0->SaveShownPng((dir / "talent_pool_producers.png").string()));
}

}  // namespace
}  // namespace velmora
