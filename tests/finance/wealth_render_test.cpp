// The wealth map and its house, ship and aircraft pages over the main window at 1024 x 768,
// drawn offscreen with the shipped data folder's pictures and texts (build/renders/wealth_*.png).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "finance/house_design.h"
#include "finance/wealth_pages.h"
#include "gfx/window_labels.h"
#include "support/shipped_data.h"
#include "ui/menu_router.h"

namespace velmora {
namespace {

void Save(Form1& form, const std::string& name) {
    namespace fs = std::filesystem;
    form.SyncLabels();
    const QImage shot = form.Render();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / (name + ".png")).string())));
    EXPECT_EQ(shot.width(), 1024);
}

TEST(WealthRender, TheMapAndThreePages) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    PlayerRec& p = Players[1];
    p.PersonalCash = Money(180000000);
    p.AircraftOwned[2] = 1;
    p.AircraftValue[2] = Money(75000000);
    p.AircraftUpkeepPaid[2] = Money(10000000);
    p.YachtsOwned[1] = 2;
    p.YachtValue[1] = Money(20000000);
    p.YachtUpkeepPaid[1] = Money(4000000);
    p.Home.HomeLocation = 2;
    p.Home.HomeSquareFeet = 4000;
    p.Home.HomeBedrooms = 3;
    p.Home.HomeMarketValue = Money(3200000);
    p.Home.HomePurchasePrice = Money(3000000);
    p.Home.HomePropertyTax = Money(320000);

    Form1 form;
    SetUpMainWindow();
    CurScreen = 1;
    RouteMenuBarEntry(15);
    EXPECT_EQ(CurScreen, 15);
    EXPECT_EQ(SubMenuText(4).Caption, "Rodeo Drive Art Gallery");
    Save(form, "wealth_map");

    CurPage = 1;
    SetNewHouseDefaults();
    HouseDesign.SquareFeet = 6000;
    HouseDesign.Pool = 1;
    DrawHouseScreen();
    Save(form, "wealth_house");
    CurPage = 2;
    DrawShipScreen();
    Save(form, "wealth_ships");
    CurPage = 3;
    DrawAircraftScreen();
    Save(form, "wealth_aircraft");
}

}  // namespace
}  // namespace velmora
