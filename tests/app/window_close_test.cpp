// Every window the main menu opens, closed by the window system as its title bar's close button
// closes it: the main menu answers afterwards and the window opens again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "app/shown_main_window_fixture.h"
#include "assistant/assistant_form.h"
#include "casting/talent_picture.h"
#include "core/hooks.h"
#include "credits/opening_credits_designer.h"
#include "editors/database_chooser.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_record.h"
#include "projects/setting_picker.h"
#include "records/filmography.h"
#include "release/minimum_bid.h"
#include "schedules/work_schedules.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/picture_box_widget.h"
#include "images/picture_folder_chooser.h"
#include "images/talent_picture_picker.h"
#include "setup/main_menu.h"
#include "setup/screen_size_entry.h"
#include "sources/source_list.h"
#include "support/game_hashes.h"
#include "support/held_close.h"
#include "support/item_clicks.h"
#include "support/mouse_clicks.h"
#include "support/shipped_data.h"
#include "support/source_price_label.h"
#include "support/test_support.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/text_entry_form.h"

namespace velmora {
namespace {

std::set<QWidget*> ShownWindows() {
    std::set<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.insert(w);
    return shown;
}

// A window shown now that was not shown before (the assistant's notes aside), of the name
// given if one is.
QWidget* NewWindow(const std::set<QWidget*>& before, const char* name = nullptr) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.count(w) && w->objectName() != "AsstForm" &&
            (!name || w->objectName() == name))
            return w;
    return nullptr;
}

using test::CloseByWindowSystem;

// What one opening and window-system close saw.
struct Seen {
    bool opened = false;
    bool stayed = false;  // still shown after the close
};

// Runs `open` and closes the window it opens by the window system, from within the window's own
// loop when it holds one. A window that stays is hidden so the test goes on, and reported.
Seen OpenAndCloseBy(const std::function<void()>& open, const char* name = nullptr) {
    Seen seen;
    const std::set<QWidget*> before = ShownWindows();
    QTimer closer;
    closer.setInterval(0);
    int tries = 0;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* w = NewWindow(before, name);
        if (!w) {
            if (++tries > 200) closer.stop();
            return;
        }
        closer.stop();
        QPointer<QWidget> window(w);
        seen.opened = true;
        CloseByWindowSystem(w);
        seen.stayed = window && window->isVisible();
        if (seen.stayed) window->hide();  // ends a modal window's loop
    });
    closer.start();
    open();
    for (int k = 0; k < 5 && closer.isActive(); ++k) QApplication::processEvents();
    closer.stop();
    QApplication::processEvents();
    return seen;
}

// The main window at the main menu, as the program shows it after start-up.
class SideWindowClose : public test::MainMenuShown {
  protected:
    // Clicks main-menu item `item` and closes the window it opens by the window system.
    static Seen OpenAndClose(int item) {
        return OpenAndCloseBy([item] { test::ClickItemRow(item); });
    }

};

// A window closed by its title bar skipped its own close step and left the main menu dead.
TEST_F(SideWindowClose, EveryMainMenuWindowClosedByTheWindowSystemLeavesTheMenuAnswering) {
    struct Row {
        int item;
        const char* window;
    };
    const Row rows[] = {
        {5, "Load A Saved Game"},       {8, "Read The Manual"},
        {10, "Companion Lines"},        {12, "All-Time"},
        {14, "Image Manager"},
        {16, "Velmora Backgrounds"},    {27, "Story Source Backgrounds"},
        {30, "Data Folder"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round == 1 ? "first opening" : "opened again");
            const Seen seen = OpenAndClose(row.item);
            EXPECT_TRUE(seen.opened);
            EXPECT_FALSE(seen.stayed) << "the window closed";
            EXPECT_EQ(CurScreen, 1) << "the main menu is the screen";
            EXPECT_EQ(CurPage, 1);
            EXPECT_TRUE(form_->isEnabled());
            EXPECT_TRUE(forceText[0].Visible) << "the screen-size boxes are back";
        }
    }
}

// The main window closed while the background designer was up: as the program quit, the toolkit
// closed the designer, whose own close step ran on the files the main window had closed, and the
// program ended with a fatal error report.
TEST_F(SideWindowClose, TheMainWindowsCloseTakesTheOtherWindowsWithoutTheirCloseSteps) {
    const std::set<QWidget*> before = ShownWindows();
    test::ClickItemRow(16);  // the background designer, a window that stays up beside the menu
    QApplication::processEvents();
    QPointer<QWidget> designer = NewWindow(before);
    ASSERT_TRUE(designer && designer->isVisible());
    CloseByWindowSystem(form_.get());  // nothing to lose at the main menu: the program ends
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(designer && designer->isVisible()) << "the designer went with it";
    // The toolkit closes every window still up as the program quits.
    QApplication::closeAllWindows();
    EXPECT_TRUE(test::ShownMessages().empty()) << "no error was reported";
}

// A window that closes only by its own ways out refused a close by the window system without a
// word, and the player was left to guess how to leave it.
TEST_F(SideWindowClose, AWindowThatRefusesTheCloseSaysHowToLeave) {
    struct Row {
        const char* window;
        std::function<void()> open, leave;  // leave: its own way out, after the refusal
    };
    const Row rows[] = {
        {"the database chooser",
         [] {
             std::filesystem::create_directories(test::DataDir() / "SourceDB");
             CurScreen = 104;
             ShowQvForm();
         },
         [] {
             QvCloseAct();
             ResetDatabaseChooser();
             CurScreen = 1;
         }},
        {"the talent picture picker",
         [] {
             std::filesystem::create_directories(test::DataDir() / "PicTalent");
             OpenTalentPicturePicker();
         },
         [] {
             NewImageCancel();
             ResetTalentPicturePicker();
         }},
        {"the picture folder chooser",
         [] {
             std::filesystem::create_directories(test::DataDir() / "PicTalent");
             ShowDirForm();
         },
         [] {
             DirFormExit();
             ResetPictureFolderChooser();
         }},
        {"the text-entry window", [] { ShowTextEntryModal(); },
         [] {
             UnloadTextEntryWindow();
             ResetTextEntryState();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        const std::size_t shown = test::ShownMessages().size();
        test::ExpectMessage();
        const Seen seen = OpenAndCloseBy(row.open);
        row.leave();
        EXPECT_TRUE(seen.opened);
        EXPECT_TRUE(seen.stayed) << "the close is refused";
        ASSERT_EQ(test::ShownMessages().size(), shown + 1) << "the refusal is told";
        const std::string told = test::ShownMessages().back().text;
        EXPECT_EQ(told.rfind("Leave this window by ", 0), 0u) << told;
        EXPECT_NE(told.find(" or "), std::string::npos) << told;
        EXPECT_TRUE(form_->isEnabled());
    }
}

// A ten-studio game with one person, in the shown main window.
class SideWindowCloseInAGame : public test::GameShown {
  protected:
    // The talent pool with a talent on its panel.
    void OpenTalentPool() {
        MenuBarPress(18);
        QApplication::processEvents();
        ASSERT_EQ(CurScreen, 18);
        ASSERT_TRUE(TalList.Visible);
        ASSERT_FALSE(TalList.Items.empty());
        ASSERT_EQ(ProjectPanelUp, -1) << "a talent is on the panel";
    }

    // What the talent pool shows: its list (rows, size, highlight) and the talent's panel.
    struct Pool {
        bool visible;
        std::size_t rows;
        int width, height, row;
        int panelUp;
        bool operator==(const Pool&) const = default;
    };
    static Pool PoolShown(const WindowList& list = TalList) {
        return {list.Visible, list.Items.size(), list.Width, list.Height, list.ListIndex,
                ProjectPanelUp};
    }
};

// The companion's window opened by its menu-bar entry over a screen's list took the list away
// when it closed, by its Close, by Escape or by the window system alike.
TEST_F(SideWindowCloseInAGame, TheCompanionsWindowClosedByTheWindowSystemLeavesTheListWhole) {
    struct Row {
        const char* screen;
        int entry;
        const WindowList* list;
        std::function<void()> fill;  // the list filled and a row chosen, as the player does
    };
    const Row rows[] = {
        {"the talent pool", 18, &TalList, [] {}},
        {"story sources", 5, &SrcList,
         [] {
             ModeCode = kOwnIdeaKind;
             FillSourceList(kOwnIdeaKind);
             SrcList.ListIndex = 0;
             Hooks.ClickSourceListRow(0, ListItemData(SrcList, 0));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        MenuBarPress(row.entry);
        row.fill();
        QApplication::processEvents();
        ASSERT_EQ(CurScreen, row.entry);
        ASSERT_TRUE(row.list->Visible);
        ASSERT_FALSE(row.list->Items.empty());
        const Pool before = PoolShown(*row.list);
        std::string closed;
        SetPlayerWaitScript([&](std::string_view) {
            test::LetTimersTick(100);  // the window shows itself on its timer
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "AsstForm" && w->isVisible()) {
                    closed = w->windowTitle().toStdString() + " ";
                    CloseByWindowSystem(w);
                }
        });
        MenuBarPress(20);
        QApplication::processEvents();
        SetPlayerWaitScript(nullptr);
        EXPECT_FALSE(closed.empty()) << "the companion's window was up";
        EXPECT_FALSE(AsstForm.Visible);
        EXPECT_EQ(CurScreen, row.entry);
        EXPECT_EQ(PoolShown(*row.list), before);
        // The game still answers: another entry leads where it leads.
        MenuBarPress(9);
        EXPECT_EQ(CurScreen, 9);
    }
}

// The talent's work page, opened from the pool's talent panel and left by Done, brought the
// pool back with a list of no rows, ten pixels square, and an empty talent panel.
TEST_F(SideWindowCloseInAGame, TheWorkPageLeftByDoneGivesThePoolBackWhole) {
    OpenTalentPool();
    const Pool before = PoolShown();
    ClickItem(8);  // "Work (F2)"
    ASSERT_NE(CurScreen, 18) << "the work page is up";
    EXPECT_FALSE(TalList.Visible) << "the list is out of sight under the page";
    int done = 0;
    for (int k = 1; k <= ScreenItems.high(); ++k)
        if (ScreenItems[k].IsShown == -1 && ScreenItems[k].Caption1.trimmed() == "Done") done = k;
    ASSERT_GT(done, 0);
    ClickItem(done);
    EXPECT_EQ(CurScreen, 18);
    EXPECT_EQ(PoolShown(), before);
}

// Every window a game opens over its screens, closed by the window system as its title bar's
// close button closes it: the game answers afterwards and the window opens again.
TEST_F(SideWindowCloseInAGame, EveryInGameWindowClosedByTheWindowSystemLeavesTheGameAnswering) {
    struct Row {
        const char* window;
        int screen;  // the screen it is opened over (its menu-bar entry)
        std::function<void()> open;
        bool overThePool = true;  // opened over the talent pool, which it leaves whole
        const char* name = nullptr;  // the window closed, when the first opens others
    };
    const Row rows[] = {
        {"the talent's work schedules (F2)", 18, [] { ShowWorkForm(); }},
        {"the talent's filmography", 18, [] { ShowFilmForm(); }},
        {"the trade paper", 18, [] { MenuBarPress(11); }, false},
        {"the saved-game window", 18,
         [] {
             MenuBarPress(0);
             CurPage = 1;
             FileMenuClick();
         },
         false},
        {"the setting picker", 9, [] { ShowSettingPicker(); }, false},
        {"the minimum bid window", 9,
         [] {
             ScratchCyA = Money(1000000);
             ShowMinimumBidWindow();
         },
         false},
        // Its close asks as its Done does; Yes saves the design and closes it.
        {"the credits designer", 9,
         [] {
             test::ExpectMessage(AnsYes);
             OpenOpeningCreditsDesigner();
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round == 1 ? "first opening" : "opened again");
            if (CurScreen != row.screen) MenuBarPress(row.screen);
            QApplication::processEvents();
            ASSERT_EQ(CurScreen, row.screen);
            const Pool before = PoolShown();
            const Seen seen = OpenAndCloseBy(row.open, row.name);
            EXPECT_TRUE(seen.opened);
            EXPECT_FALSE(seen.stayed) << "the window closed";
            for (QWidget* w : QApplication::topLevelWidgets())
                EXPECT_FALSE(w->isVisible() && w != form_.get() && w->isModal())
                    << w->objectName().toStdString() << " is still up";
            if (row.overThePool) {
                EXPECT_EQ(CurScreen, row.screen);
                EXPECT_EQ(PoolShown(), before) << "the pool is whole";
            }
            EXPECT_TRUE(InputAllowed());
            EXPECT_TRUE(form_->isEnabled());
            // The game answers: an entry of the menu bar leads where it leads.
            const int other = row.screen == 5 ? 9 : 5;
            MenuBarPress(other);
            EXPECT_EQ(CurScreen, other);
        }
    }
}

// The own-idea template's sheet held a slot of status 0 while it was up: every road off it but
// its Close left that slot behind, a project that was none.
TEST_F(SideWindowCloseInAGame, EveryRoadOffTheOwnIdeaSheetLeavesTheSlotsWhole) {
    struct Road {
        const char* name;
        std::function<void()> leave;
    };
    const Road roads[] = {
        {"its Close", [] { ClickItem(12); }},
        {"the menu bar to the talent pool", [] { MenuBarPress(18); }},
        {"the menu bar to the reports", [] { MenuBarPress(7); }},
    };
    const int slotsInUse = Players[1].SlotsInUse;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        DevelopOwnIdea();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(SlotsBroken(), "") << "while the sheet is up";
        road.leave();
        QApplication::processEvents();
        EXPECT_EQ(SlotsBroken(), "");
        EXPECT_EQ(Players[1].SlotsInUse, slotsInUse);
        EXPECT_FALSE(Panel(1) && Panel(1)->Visible()) << "the sheet is gone";
        EXPECT_EQ(ActivePanel, 0);
        if (CurScreen == 5) {
            EXPECT_TRUE(MainControlsEnabled.SrcList);
        }
    }
    // The idea still becomes a project by the sheet's No.
    DevelopOwnIdea();
    ASSERT_FALSE(HasFatalFailure());
    ClickItem(10);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(Players[1].SlotsInUse, slotsInUse + 1);
    EXPECT_EQ(SlotsBroken(), "");
}

}  // namespace
}  // namespace velmora
