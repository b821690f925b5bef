// The bank over the main window at 1024 x 768, drawn offscreen with the shipped data folder's
// pictures and texts (build/renders/bank.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/bank.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "support/shipped_data.h"
#include "ui/menu_router.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Draws the bank page into an offscreen form and saves it as a picture, checking the current
// screen, the studio cash line and the picture's size. The player record is filled before the page
// is routed to, but the pending amounts and the direction after it, because opening the page
// resets them. The explicit draw then puts them on the lines.
TEST(BankRender, TheBankWithALoanAndATransferUnderWay) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    PlayerRec& p = Players[1];
    p.StudioCash = Money(85000000);
    p.PersonalCash = Money(12000000);
    p.OutstandingLoan = Money(60000000);
    p.LoanStep = Money(1000000);
    p.BonusPercent = 5;

    Form1 form;
    SetUpMainWindow();
    CurScreen = 1;
    RouteMenuBarEntry(10);
    ScratchCyA = Money(50000000);
    ScratchCyC = Money(20000000);
    // Direction 2 takes from the owner, so the 5,000,000 below lies within the personal cash of
    // 12,000,000.
    BankTransferMode = 2;
    ScratchCyE = Money(5000000);
    DrawBankScreen();

    EXPECT_EQ(CurScreen, kBankScreen);
    EXPECT_EQ(ItemText(ScreenItems[18].ValueText), "$85,000,000");

    form.SyncLabels();
    const QImage shot = form.Render();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / "bank.png").string())));
    EXPECT_EQ(shot.width(), 1024);
    EXPECT_EQ(shot.height(), 768);
}

}  // namespace
}  // namespace velmora
