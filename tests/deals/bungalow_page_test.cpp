// The studio bungalows page: the drawn items, the residents' picture places (bungalows 4-6 at
// the heights of 1-3), the backdrop loaded once while the page stays up, the current talent
// kept; and the deal pop-up of a talent: a bungalow, a slot past the sixth, a studio without a
// slot, no deal at all.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/hooks.h"
#include "gfx/gfx_fixtures.h"
#include "core/registers.h"
#include "platform/message_box.h"
#include "support/test_support.h"
#include "deals/bungalow_page.h"
#include "deals/pool_fixture.h"
#include "casting/talent_picture.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"

namespace velmora {
namespace {

class BungalowPage : public test::PoolFixture {
  protected:
    std::vector<std::pair<int, int>> pictures;  // (left, top) of each resident's picture
    std::vector<int> residents;
    void SetUp() override {
        PoolFixture::SetUp();
        CurScreen = 12;
        CurGame.HumanFlags[2] = Flag::True;
        for (int k = 1; k <= 18; ++k) CurGame.DealSlotNames[k] = "Bungalow " + std::to_string(k);
        Players[2].StudioName = "Velmora Pictures";
        Players[3].StudioName = "Harbor Light";
        Hooks.LoadTalentPicture = [this] {
            EXPECT_EQ(ProjectPanelUp, -1);
            residents.push_back(CurTalentId);
            pictures.emplace_back(static_cast<int>(ScratchCyC.toDouble()), UserChoice);
        };
    }
    static void Hold(int studio, int slot, int id) {
        Players[studio].Deals.DealTalentId[slot] = static_cast<std::int16_t>(id);
        test::GiveDeal(id, studio, 500000);
    }
};

TEST_F(BungalowPage, TheDrawnPage) {
    Players[2].StyleColors[3] = RGB(234, 234, 0);
    Hold(2, 2, 601);
    Hold(2, 5, 1801);
    CurTalentId = 3;
    DrawStudioBungalows();
    EXPECT_EQ(CurTalentId, 3);
    EXPECT_EQ(ProjectPanelUp, 0);

    // Two columns of three bungalows, ten items each, the rule between them.
    const ScreenLayoutRec& L = ScreenLayout;
    EXPECT_EQ(L.ColumnCount, 2);
    struct Edge {
        int col, rows, left, right, capLeft, capRight, button, valueLeft;
    } edges[] = {
        //  col rows left right capLeft capRight button valueLeft (W 1024, margin 20)
        {1, 30, 150, 480, 170, 280, 280, 300},
        {2, 30, 670, 1000, 690, 800, 800, 820},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.col);
        EXPECT_EQ(L.ColRows[e.col], e.rows);
        EXPECT_EQ(L.ColLeft[e.col], e.left);
        EXPECT_EQ(L.ColRight[e.col], e.right);
        EXPECT_EQ(L.ColTop[e.col], 16);
        EXPECT_EQ(L.ColBottom[e.col], 499);
        EXPECT_EQ(L.HelpLeft[e.col], e.left);
        EXPECT_EQ(L.HelpRight[e.col], e.capLeft);
        EXPECT_EQ(L.Cap1Left[e.col], e.capLeft);
        EXPECT_EQ(L.Cap1Right[e.col], e.capRight);
        EXPECT_EQ(L.Sprite1X[e.col], e.button);
        EXPECT_EQ(L.ValueLeft[e.col], e.valueLeft);
        EXPECT_EQ(L.ValueRight[e.col], e.right);
    }
    EXPECT_EQ(L.LineX1[1], 520);
    EXPECT_EQ(L.LineX2[1], 520);
    EXPECT_EQ(L.LineY1[1], 5);
    EXPECT_EQ(L.LineY2[1], 496);

    // The bungalows' items: headings, the resident of 2 and 5, the rest empty, every
    // bungalow drawn in its column.
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const int n = 10 * (k - 1) + 1;
        EXPECT_EQ(Cap(n), "Bungalow " + std::to_string(k));
        EXPECT_EQ(ScreenItems[n].ColumnNo, k <= 3 ? 1 : 2);
        EXPECT_EQ(ScreenItems[n + 1].ActionNo, k);
    }
    EXPECT_EQ(Value(13), "Ada Roe");
    EXPECT_EQ(Value(43), "Dia One");
    EXPECT_EQ(Value(3), "");
    // The page's text colour on everything but the headings.
    EXPECT_EQ(ScreenItems[14].Caption1Colour, RGB(234, 234, 0));
    EXPECT_EQ(ScreenItems[14].ValueColour, RGB(234, 234, 0));
    EXPECT_EQ(ScreenItems[100].Caption2Colour, RGB(234, 234, 0));
    EXPECT_EQ(residents, (std::vector<int>{601, 1801}));
}

TEST_F(BungalowPage, ResidentPicturesBesideTheirBungalows) {
    struct Case {
        const char* what;
        std::vector<int> held;  // occupied bungalows
        std::vector<std::pair<int, int>> places;
        int width;
    } cases[] = {
        {"bungalows 4-6 alone, at the heights of 1-3", {4, 5, 6},
         {{530, 16}, {530, 176}, {530, 336}}, 1024},
        {"every other bungalow", {1, 3, 5}, {{10, 16}, {10, 336}, {530, 176}}, 1024},
        {"a wider screen", {2, 6}, {{10, 216}, {662, 416}}, 1280},
        {"none", {}, {}, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrWidth = static_cast<std::int16_t>(c.width);
        Players[2].Deals = DealSlots();
        residents.clear();
        pictures.clear();
        for (int k : c.held) Hold(2, k, 600 + k);
        DrawStudioBungalows();
        EXPECT_EQ(pictures, c.places);
    }
    // A slot holding no talent id shows an empty bungalow and no picture.
    Players[2].Deals = DealSlots();
    Players[2].Deals.DealTalentId[1] = 2401;
    pictures.clear();
    DrawStudioBungalows();
    EXPECT_TRUE(pictures.empty());
    EXPECT_EQ(Value(3), "");
}

TEST_F(BungalowPage, TheBackdropIsLoadedOnceWhileThePageStaysUp) {
    test::WriteSolidPicture("PicDim/OffcD02.bmp", 64, 48, RGB(10, 20, 30));
    CurGame.FreewayUp = false;
    DrawStudioBungalows();
    EXPECT_TRUE(CurGame.FreewayUp.isSet());
    EXPECT_EQ(mb0->ShownPixel(5, 5), RGB(10, 20, 30));
    // A redraw (a help spot pressed) keeps the backdrop, even when the file has changed.
    test::WriteSolidPicture("PicDim/OffcD02.bmp", 64, 48, RGB(200, 0, 0));
    DrawStudioBungalows();
    EXPECT_EQ(mb0->ShownPixel(5, 5), RGB(10, 20, 30));
    // Back on the page after leaving it: loaded again.
    CurGame.FreewayUp = false;
    DrawStudioBungalows();
    EXPECT_EQ(mb0->ShownPixel(5, 5), RGB(200, 0, 0));
    // A missing file: no backdrop, the items drawn all the same.
    std::filesystem::remove(test::DataDir() / "PicDim" / "OffcD02.bmp");
    CurGame.FreewayUp = false;
    DrawStudioBungalows();
    EXPECT_TRUE(CurGame.FreewayUp.isSet());
    EXPECT_EQ(mb0->ShownPixel(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(ScreenItems[1].ColumnNo, 1);
}

TEST_F(BungalowPage, TheDealPopUp) {
    struct Case {
        const char* what;
        int studio, slot;  // the deal studio and the slot holding the talent there (0 none)
        std::string title;
    } cases[] = {
        {"a bungalow of the player's studio", 2, 3, "Bungalow 3"},
        {"slot 12 of the player's studio", 2, 12, "Bungalow 12"},
        {"a rival's slot", 3, 7, "Harbor Light"},
        {"a deal studio without a slot", 3, 0, "Harbor Light"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Players[2].Deals = DealSlots();
        Players[3].Deals = DealSlots();
        test::GiveDeal(5, c.studio, 500000);
        if (c.slot > 0) Players[c.studio].Deals.DealTalentId[c.slot] = 5;
        PopUpState.PopTitle = "";
        PopUpKind = 0;
        EventFlag = 5;
        ShowBungalowDeal();
        EXPECT_EQ(PopUpKind, 87);
        EXPECT_EQ(PopUpState.PopTitle.trimmed(), c.title);
        EXPECT_EQ(EventFlag, c.slot == 0 ? -1 : 0);
        EXPECT_EQ(UserChoice, 0);
        EXPECT_EQ(CurTalentId, 5);
    }
    test::GiveDeal(5, 0, 0);
    test::ExpectMessage(AnsOk);
    PopUpKind = 0;
    ShowBungalowDeal();
    EXPECT_EQ(PopUpKind, 0);
    ASSERT_FALSE(test::ShownMessages().empty());
    EXPECT_EQ(test::ShownMessages().back().text,
              "Error in Studio Bungalow Production Deal tracking.");
    EXPECT_EQ(UserChoice, 0);
}

}  // namespace
}  // namespace velmora
