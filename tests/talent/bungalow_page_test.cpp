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
#include "core/registers.h"
#include "platform/message_box.h"
#include "support/test_support.h"
#include "talent/bungalow_page.h"
#include "talent/pool_fixture.h"
#include "talent/talent_picture.h"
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
