// The wealth map and its house, ship and aircraft pages over the main window at 1024 x 768,
// drawn offscreen with the shipped data folder's pictures and texts (build/renders/wealth_*.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "core/registers.h"
#include "finance/art_gallery.h"
#include "finance/house_design.h"
#include "finance/wealth_pages.h"
#include "gfx/window_labels.h"
#include "support/shipped_data.h"
#include "ui/menu_router.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

// Renders the wealth map, its three pages and the art gallery into PNG files, with a few checks on
// the way. Each test fills the global game records first, then creates the form, sets up the main
// window and enters through the menu bar. Save copies the current labels to the form before
// rendering, as the picture would otherwise lack the latest texts. It creates the renders folder
// when needed, and a failed write is reported without stopping the test. The pictures are not
// compared with stored ones, only their width is checked.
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
    // A tenth of the market value of 3,200,000, not of the lower purchase price.
    p.Home.HomePropertyTax = Money(320000);

    Form1 form;
    SetUpMainWindow();
    // Starting from another screen makes the check for 15 below prove that the menu entry did the
    // switching.
    CurScreen = 1;
    RouteMenuBarEntry(15);
    EXPECT_EQ(CurScreen, 15);
    EXPECT_EQ(SubMenuText(4).Caption, "Rodeo Drive Art Gallery");
    Save(form, "wealth_map");

    // From here the pages are drawn directly instead of through the menu, so the test has to set
    // CurPage itself before each draw.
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

TEST(WealthRender, TheArtGalleryAndItsOfferPanel) {
    ASSERT_TRUE(test::UseShippedData());
    // A painting of our own for work 3, so the selection shows a picture.
    QImage art(300, 380, QImage::Format_RGB32);
    art.fill(QColor(40, 60, 110));
    {
        // The inner block ends the painter's life before the image is saved, so that all drawing
        // is finished by then.
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 180, 60));
        p.drawEllipse(QRectF(60, 70, 180, 180));
        p.setBrush(QColor(170, 40, 50));
        p.drawRect(QRectF(0, 260, 300, 120));
    }
    // QImage::save does not create missing folders, so this one has to exist first.
    std::filesystem::create_directories(test::DataDir() / "PicGallery");
    ASSERT_TRUE(
        art.save(QString::fromStdString((test::DataDir() / "PicGallery" / "Art003.jpg").string())));

    CurGame.HumanFlags[1] = Flag::True;
    CurGame.NumStudios = 2;
    Players[1].PersonalCash = Money(60000000);
    Players[2].FirstName = "Bo";
    Players[2].LastName = "Grant";
    // The defaults fill the gallery before the rows below are changed; in the other order they
    // could overwrite the owners.
    SetDefaultArtGallery();
    // The rows cover different cases: work 2 belongs to the player, works 3 and 5 to player 2, and
    // work 5 is also marked NoBuyer.
    WealthTable.Owner[2] = 1;
    WealthTable.PurchasePaid[2] = Money(9000000);
    WealthTable.Owner[3] = 2;
    WealthTable.Owner[5] = 2;
    WealthTable.NoBuyer[5] = Flag::True;

    Form1 form;
    SetUpMainWindow();
    CurScreen = 1;
    RouteMenuBarEntry(15);
    SelectSubMenuItem(4);
    Save(form, "wealth_art");
    CurItem = 3;
    ArtGalleryAction();
    Save(form, "wealth_art_selected");
    CurItem = 31;
    ArtGalleryAction();
    EXPECT_EQ(ActivePanel, 1);
    // Half of the player's 60,000,000, so the offer does not fail for lack of cash.
    EditAmount = Money(30000000);
    // With the panel open, item numbers mean the panel's own items: 1 and 2 here, and 4 closes it.
    // Once ActivePanel is 0 again, 29 is an item of the gallery page.
    CurItem = 1;
    ArtGalleryAction();
    CurItem = 2;
    ArtGalleryAction();  // refused
    Save(form, "wealth_art_offer");
    CurItem = 4;
    ArtGalleryAction();
    EXPECT_EQ(ActivePanel, 0);
    CurItem = 29;
    ArtGalleryAction();
    Save(form, "wealth_art_page4");
}

}  // namespace
}  // namespace velmora
