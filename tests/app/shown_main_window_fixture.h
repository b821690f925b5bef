// The main window shown as the program shows it: at the main menu after start-up, or in a
// ten-studio game with one person, for the tests of the windows opened over it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_record.h"
#include "devtools/soak_rules.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/picture_box_widget.h"
#include "setup/main_menu.h"
#include "sources/source_list.h"
#include "support/game_hashes.h"
#include "support/mouse_clicks.h"
#include "support/shipped_data.h"
#include "support/source_price_label.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"
#include "ui/screen_items.h"

namespace velmora::test {

// The main window at the main menu, with the shipped data.
class MainMenuShown : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(UseShippedData());
        form_ = std::make_unique<Form1>();
        SetUpMainWindow();
        CurScreen = 1;
        ShowMainMenuItems();
        ShowMainMenuPanel();
        form_->show();
        QApplication::setActiveWindow(form_.get());
        QApplication::processEvents();
    }
    void TearDown() override { form_.reset(); }

    std::unique_ptr<Form1> form_;
};

// The main window in a ten-studio game with one person.
class GameShown : public ::testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<Form1>();
        StartTenStudioComputerGame(1);
        ASSERT_FALSE(HasFatalFailure());
        form_->show();
        form_->SyncLabels();
        QApplication::processEvents();
    }
    void TearDown() override {
        SetPlayerWaitScript(nullptr);
        form_.reset();
    }

    // A click on item k of the panel that takes the clicks now, made through the main window as
    // a person's: the button held while the timers tick.
    static void ClickItem(int k) {
        const ScreenItem& it = ScreenItems[k];
        const QPoint at((it.RowBox.Left + it.RowBox.Right) / 2,
                        (it.RowBox.Top + it.RowBox.Bottom) / 2);
        QWidget* panel = nullptr;
        // The panel's widget declares no meta-object of its own: each is found by its type.
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QWidget* w : top->findChildren<QWidget*>())
                if (auto* p = dynamic_cast<PictureBoxWidget*>(w);
                    p && &p->box() == Panel(ActivePanel) && p->isVisible())
                    panel = p;
        ASSERT_NE(panel, nullptr) << "panel " << ActivePanel << " is shown";
        ClickThroughWindow(panel, at);
    }

    // The project slots of the game as the records hold them: the first broken rule, or
    // nothing.
    static std::string SlotsBroken() {
        SoakChecker checker;
        const auto broken = checker.FirstBrokenRule();
        return broken ? broken->rule + ": " + broken->what : std::string();
    }

    // The own-idea template developed on Story Sources: its sheet is up over the development
    // sheet.
    static void DevelopOwnIdea() {
        MenuBarPress(5);
        ASSERT_EQ(CurScreen, 5);
        ModeCode = kOwnIdeaKind;
        FillSourceList(kOwnIdeaKind);
        int row = 0;
        while (row < static_cast<int>(SrcList.Items.size()) && ListItemData(SrcList, row) != 1)
            ++row;
        ASSERT_LT(row, static_cast<int>(SrcList.Items.size())) << "the template is listed";
        SrcList.ListIndex = row;
        Hooks.ClickSourceListRow(row, 1);
        ReleaseSourcePriceLabel();
        ASSERT_EQ(ActivePanel, 1) << "the own-idea sheet is up";
    }

    std::unique_ptr<Form1> form_;
};

}  // namespace velmora::test
