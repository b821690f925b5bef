// The customisation screen's data folder: the shipped data image with its dictionaries open,
// the main window's boxes handed over and a scripted name entry.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "editors/customise_lists.h"
#include "editors/customise_screen.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "ui/popup_input.h"
#include "ui/screen_items.h"

namespace velmora::test {

class CustomiseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(UseShippedData());
        ScrWidth = 1024;
        ScrHeight = 768;
        HandBoxesToGraphicsHost();
        WindowBoxes().GameBack.Move(0, 0, 1024, 768);
        WindowBoxes().mb[0].Move(0, 267, 1022, 500);
        Hooks.ShowMainMenuPanel = [this] { ++mainMenuShown; };
        OpenWriterNamesFile();
        OpenChangeScreen();
    }

    // The player types `text` in the name entry (nullopt: Escape).
    void Types(std::optional<std::string> text) {
        Hooks.ShowTextEntry = [this, text] {
            offered = WorkText;
            WorkText = text ? *text : std::string();
        };
    }

    // Clicks entry `item` of the screen.
    static void Choose(int item) {
        CurItem = static_cast<std::int16_t>(item);
        ChangeScreenClick();
    }

    // Picks the row showing `text` in the list shown; false when no row shows it.
    static bool Pick(const std::string& text) {
        for (int view = 0; view < 2; ++view) {
            PopUpListBox& list = view == 1 ? PopSort : PopList;
            if (!list.Visible) continue;
            for (int i = 0; i < list.ListCount(); ++i)
                if (list.List(i) == text) {
                    ChangeListRowChosen(view, i);
                    return true;
                }
        }
        return false;
    }

    static std::vector<std::string> Rows(const PopUpListBox& list) {
        std::vector<std::string> rows;
        for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
        return rows;
    }

    std::string offered;
    int mainMenuShown = 0;
};

}  // namespace velmora::test
