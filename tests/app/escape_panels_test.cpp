// Escape on the side panels of a game in play, tapped and held down: it leaves each panel for
// the screen the panel belongs to, and for a casting screen only where a project stands behind.
#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <string>
#include <vector>

#include "app/shown_main_window_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/art_gallery.h"
#include "gfx/graphics_host.h"
#include "gfx/window_labels.h"
#include "sources/source_list.h"
#include "support/held_key.h"
#include "support/source_price_label.h"
#include "ui/menu_router.h"
#include "ui/screen_items.h"
#include "ui/tab_router.h"

namespace velmora {
namespace {

class EscapeOnPanels : public test::GameShown {
  protected:
    // A market source of the first kind looked at on Story Sources: the studio's scratch
    // project takes it, and no project of the studio is in hand.
    static void LookAtAMarketSource() {
        MenuBarPress(5);
        ASSERT_EQ(CurScreen, 5);
        ModeCode = 1;
        FillSourceList(1);
        ASSERT_FALSE(SrcList.Items.empty());
        SrcList.ListIndex = 0;
        Hooks.ClickSourceListRow(0, ListItemData(SrcList, 0));
        ASSERT_EQ(CurProject.ProjectIdx, 0);
    }

    // The own-idea template started by the sheet's No: a project of the studio.
    static void StartAnOwnIdea() {
        DevelopOwnIdea();
        ClickItem(10);
        ASSERT_GE(CurProject.ProjectIdx, 1);
    }

    // The art gallery's first work, another studio's, and its offer panel opened by the
    // gallery's "Make An Offer".
    static void OpenArtOffer() {
        WealthTable.Owner[1] = 2;
        WealthTable.NoBuyer[1] = Flag::False;
        Players[1].PersonalCash = Money(100000000000LL);
        MenuBarPress(15);
        CurPage = 4;
        RouteSubMenuChoiceTable();
        ASSERT_EQ(CurScreen, 15);
        int offer = 0;
        for (int k = 1; k <= ScreenItems.high(); ++k)
            if (ScreenItems[k].IsShown == -1 &&
                ScreenItems[k].Caption1.trimmed() == "Make An Offer")
                offer = k;
        ASSERT_GT(offer, 0);
        ClickItem(offer);
        ASSERT_EQ(ActivePanel, 1) << "the offer panel is up";
    }

    // The captions of the items shown now.
    static std::vector<std::string> ShownCaptions() {
        std::vector<std::string> captions;
        for (int k = 1; k <= ScreenItems.high(); ++k)
            if (ScreenItems[k].IsShown == -1) captions.push_back(ScreenItems[k].Caption1.trimmed());
        return captions;
    }
};

// Regression: Escape on the own-idea sheet (the template's "Develop This Idea: $0"), and on
// the gallery's offer panel after a source was looked at, opened the casting screen for a
// project that was not there, and its talent list ended the program with "Subscript out of
// range".
TEST_F(EscapeOnPanels, EachPanelLeftByEscapeTappedOrHeld) {
    int castings = 0;
    const ScreenAction casting = Hooks.OpenCastingScreen;
    Hooks.OpenCastingScreen = [&] {
        ++castings;
        casting();
    };
    struct Row {
        const char* panel;
        std::function<void()> before;  // what the person did first
        std::function<void()> open;
        int screen;    // the screen Escape leaves the panel for
        int castings;  // casting screens opened
    };
    const Row rows[] = {
        {"the own-idea sheet", [] {}, [] { DevelopOwnIdea(); }, 5, 0},
        {"the gallery's offer, a source looked at", [] { LookAtAMarketSource(); },
         [] { OpenArtOffer(); }, 15, 0},
        // With the studio's project in hand the offer leaves for its casting, as it always did.
        {"the gallery's offer, a project in hand", [] { StartAnOwnIdea(); },
         [] { OpenArtOffer(); }, 15, 1},
    };
    struct Press {
        const char* name;
        std::function<void(QWidget*)> escape;
    };
    const Press presses[] = {
        {"tapped", [](QWidget* w) { test::TapKey(w, Qt::Key_Escape); }},
        {"held, repeats flagged",
         [](QWidget* w) {
             test::HoldKey(w, Qt::Key_Escape, 2000, test::RepeatStyle::Flagged);
         }},
        {"held, repeats as fresh strokes",
         [](QWidget* w) { test::HoldKey(w, Qt::Key_Escape, 2000, test::RepeatStyle::Pairs); }},
    };
    for (const Row& row : rows) {
        for (const Press& press : presses) {
            SCOPED_TRACE(std::string(row.panel) + ", " + press.name);
            row.before();
            ASSERT_FALSE(HasFatalFailure());
            MenuBarPress(row.screen);
            const int slotsInUse = Players[1].SlotsInUse;
            castings = 0;
            row.open();
            ASSERT_FALSE(HasFatalFailure());
            Hooks.FocusMainPanel();  // the keys go to the main window, as after a click on it
            press.escape(form_.get());
            QApplication::processEvents();
            EXPECT_FALSE(Panel(1) && Panel(1)->Visible()) << "the panel is gone";
            EXPECT_EQ(ActivePanel, 0);
            EXPECT_EQ(castings, row.castings);
            EXPECT_EQ(Players[1].SlotsInUse, slotsInUse);
            EXPECT_EQ(SlotsBroken(), "");
            if (row.castings == 0) {
                EXPECT_EQ(CurScreen, row.screen);
                EXPECT_TRUE(MainControlsEnabled.SrcList);
            }
        }
    }
}

// The own-idea sheet left by Escape is left as its Close leaves it: the development sheet under
// the price label, which develops the template again.
TEST_F(EscapeOnPanels, TheOwnIdeaSheetLeftByEscapeOpensAgainFromItsPriceLabel) {
    DevelopOwnIdea();
    ClickItem(12);
    const std::vector<std::string> sheet = ShownCaptions();
    ASSERT_TRUE(SrcAmtLabel.Visible);

    test::ReleaseSourcePriceLabel();
    ASSERT_EQ(ActivePanel, 1) << "the own-idea sheet is up";
    Hooks.FocusMainPanel();
    test::TapKey(form_.get(), Qt::Key_Escape);
    EXPECT_EQ(ShownCaptions(), sheet);
    EXPECT_TRUE(SrcAmtLabel.Visible);
    EXPECT_EQ(CurProject.ProjectIdx, 0);

    test::ReleaseSourcePriceLabel();
    EXPECT_EQ(ActivePanel, 1) << "the sheet is up again";
    ClickItem(10);
    EXPECT_EQ(CurProject.ProjectIdx, 1) << "and its No starts the project";
}

}  // namespace
}  // namespace velmora
