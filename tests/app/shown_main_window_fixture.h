// The main window shown as the program shows it: at the main menu after start-up, or in a
// ten-studio game with one person, for the tests of the windows opened over it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/screen_state.h"
#include "setup/main_menu.h"
#include "support/game_hashes.h"
#include "support/shipped_data.h"
#include "ui/player_wait.h"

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

    std::unique_ptr<Form1> form_;
};

}  // namespace velmora::test
