// The about screen: its rows and colours, the columns, rule lines and picture place on two
// screen widths, the office picture found in any letter case or missing, and renders.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "assistant/about_screen.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "platform/picture_box.h"
#include "records/report_pages.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string Caption(int k) {
    return ScreenItems[k].Caption1.trimmed();
}

class AboutScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        form = std::make_unique<Form1>();
        SetUpMainWindow();
        CurPlayer = 3;
        VersionText = "1.0000.1   ";
        ActivePanel = 0;
    }
    std::unique_ptr<Form1> form;
};

TEST_F(AboutScreen, RowsColoursAndTheMakersLines) {
    CurScreen = 25;
    Hooks.OpenAboutScreen();
    const Colour text = Players[3].StyleColors[NormalColor];
    // row, caption, colour
    const struct {
        int k;
        std::string caption;
        Colour colour;
    } rows[] = {
        // Who makes the game and where to ask, as the README says.
        {1, "Made by the Velmora developers", text},
        {3, GetDictText(1216), text},
        {4, "Ask whoever gave you this copy of Velmora", text},
        {6, GetDictText(1218), text},
        {7, GetDictText(1219), text},
        {8, "Velmora", Players[3].StyleColors[GainColor]},
        {9, "1.0000.1", Players[3].StyleColors[GainColor]},
        {11, GetDictText(1220), text},
        {12, "From whoever gave you this copy of Velmora", text},
        {30, "The .mp3 files installed with Velmora", text},
        {35, "Velmora", CurGame.ItemColorWhite},
        {37, GetDictText(1230), CurGame.ItemColorWhite},
        {38, GetDictText(399), Players[3].StyleColors[HighlightColor]},
        {41, "Chief Game Tester", text},
        {45, GetDictText(1231), text},
        {49, "Thanks also to", text},
        {54, "Thanks to testers", text},
        {55, "Everyone who played the early builds", text},
        {66, "", CurGame.ItemColorWhite},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.k);
        EXPECT_EQ(Caption(r.k), r.caption);
        EXPECT_FALSE(r.caption.empty() && r.k != 66);
        EXPECT_EQ(ScreenItems[r.k].Caption1Colour, r.colour);
        EXPECT_EQ(ScreenItems[r.k].Heading, -1);
        EXPECT_EQ(ScreenItems[r.k].IsShown, -1);
    }
    // Blank rows are not shown; rows 21-24 are shown, empty and not headings.
    for (int k : {2, 5, 10, 13, 15, 17, 20, 25, 29, 34, 39, 42, 44, 46, 48, 51, 52, 60, 61, 65})
        EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    for (int k = 21; k <= 24; ++k) {
        EXPECT_EQ(ScreenItems[k].IsShown, -1) << k;
        EXPECT_EQ(ScreenItems[k].Heading, 0) << k;
        EXPECT_EQ(ScreenItems[k].ValueText.trimmed(), "") << k;
    }
    // No web or mail address among the maker's lines, and no other product's name.
    for (int k = 1; k <= 67; ++k) {
        const std::string c = Caption(k);
        EXPECT_EQ(c.find('@'), std::string::npos) << k;
        EXPECT_EQ(c.find("www"), std::string::npos) << k;
        EXPECT_EQ(c.find("QVR"), std::string::npos) << k;
    }
}

TEST_F(AboutScreen, ColumnsRulesAndPictureOnTwoWidths) {
    struct Case {
        int width;
        int col[3][2];  // left, right
        int pictureX;
    };
    const Case cases[] = {
        // width  columns                                picture x
        {1024, {{5, 345}, {350, 690}, {695, 1035}}, 45},
        {1280, {{5, 430}, {435, 860}, {865, 1290}}, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ScrWidth = static_cast<std::int16_t>(c.width);
        Hooks.OpenAboutScreen();
        const ScreenLayoutRec& L = ScreenLayout;
        EXPECT_EQ(L.ColumnCount, 3);
        for (int col = 1; col <= 3; ++col) {
            EXPECT_EQ(L.ColLeft[col], c.col[col - 1][0]) << col;
            EXPECT_EQ(L.ColRight[col], c.col[col - 1][1]) << col;
        }
        EXPECT_EQ(L.ColTop[1], 24 * LineHeight);
        EXPECT_EQ(L.ColTop[2], 16);
        EXPECT_EQ(L.ColRows[1], 7);
        EXPECT_EQ(L.ColRows[2], 30);
        EXPECT_EQ(L.ColRows[3], 30);
        for (int line = 1; line <= 2; ++line) {
            EXPECT_EQ(L.LineX1[line], c.col[line - 1][1]);
            EXPECT_EQ(L.LineX2[line], c.col[line - 1][1]);
            EXPECT_EQ(L.LineY1[line], 10);
            EXPECT_EQ(L.LineY2[line], 490);
        }
        EXPECT_EQ(SpriteX, c.pictureX);
        EXPECT_EQ(SpriteY, Panel(0)->Height() / 2 - 240);
        // Row 1 in the first column, row 8 at the top of the second, row 38 of the third.
        EXPECT_EQ(ScreenItems[8].ColumnNo, 2);
        EXPECT_EQ(ScreenItems[38].ColumnNo, 3);
    }
}

TEST_F(AboutScreen, OfficePictureInAnyCaseOrNone) {
    const fs::path dim = test::DataDir() / "PicDim";
    fs::create_directories(dim);
    // The options screen writes the name with a capital O.
    const fs::path office = dim / "OffcD03.bmp";
    QImage picture(ScrWidth, 600, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    ASSERT_TRUE(picture.save(QString::fromStdString(office.string()), "BMP"));
    Hooks.OpenAboutScreen();
    test::SaveRender(*form, "about_screen.png");
    const QImage withOffice = form->Render();

    fs::remove(office);
    Hooks.OpenAboutScreen();
    test::SaveRender(*form, "about_screen_no_office.png");
    const QImage without = form->Render();
    // A point away from the text and the picture shows the office, then the plain panel.
    const QPoint away(ScrWidth - 20, 700);
    EXPECT_NE(withOffice.pixel(away), without.pixel(away));
}

TEST(AboutScreenWide, TheWholeScreenAt1280) {
    ASSERT_TRUE(test::UseShippedData());
    test::RenderWindow form({1280, 1024});
    CurPlayer = 1;
    VersionText = "1.0000.1   ";
    Hooks.OpenAboutScreen();
    form.SyncLabels();
    const QImage shot = form.Render();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / "about_screen_wide.png").string())));
    EXPECT_EQ(ScreenLayout.ColRight[3], 1290);
}

}  // namespace
}  // namespace velmora
