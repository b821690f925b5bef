// The customisation screen's name lists in the main window: every click on a row opens the
// name box, the row already highlighted too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <functional>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "editors/customise_screen.h"
#include "gfx/main_window_values.h"
#include "setup/main_menu.h"
#include "support/mouse_clicks.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"
#include "ui/text_entry_form.h"

namespace velmora {
namespace {

// The customisation screen up in a shown main window, the name box answered by `answer`.
class CustomiseListClick : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        SetUpMainWindow();
        CurScreen = 1;
        ShowMainMenuItems();
        Hooks.ShowScreenSizeBoxes(false);
        OpenChangeScreen();
        Hooks.ShowTextEntry = [this] {
            ++opened;
            if (answer) answer();
            int key = kKeyEscape;  // the name stays
            TextEntryKeyUp(key);
        };
        form.show();
        QApplication::setActiveWindow(&form);
    }

    // Opens the list of the screen's entry `item` (view 0 PopList, 1 the sorted PopSort) and
    // returns the list shown for it.
    QListWidget* ListOf(int item, int view) {
        CurItem = static_cast<std::int16_t>(item);
        ChangeScreenClick();
        EXPECT_TRUE(ChangeListViews[static_cast<std::size_t>(view)].Visible);
        Sync();
        QListWidget* list = nullptr;
        for (QListWidget* l : form.findChildren<QListWidget*>())
            if (l->isVisible() && l->count() >= 3) list = l;
        return list;
    }

    void Sync() {
        form.SyncLabels();
        QApplication::processEvents();
    }

    // A player's click on `row`, the button held while the window's timers tick.
    void Click(QListWidget* list, int row) {
        test::ClickWidget(list->viewport(), list->visualItemRect(list->item(row)).center());
        Sync();
    }

    void Key(int k) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, k, Qt::NoModifier);
            QApplication::sendEvent(to, &e);
        }
        Sync();
    }

    Form1 form;
    int opened = 0;
    std::function<void()> answer;
};

// A click on the highlighted row opened no name box: after a name box was left with Escape the
// row stayed highlighted, and only a click on another row opened one again.
TEST_F(CustomiseListClick, EveryClickOnARowOpensTheNameBoxTheHighlightedRowToo) {
    // the entry of the screen, and the list it fills
    const struct {
        int item;
        int view;
    } entries[] = {{6, 0}, {17, 1}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.item);
        QListWidget* list = ListOf(entry.item, entry.view);
        ASSERT_NE(list, nullptr);
        opened = 0;
        const int rows[] = {1, 1, 2, 2, 2, 1};
        for (int n = 0; n < 6; ++n) {
            SCOPED_TRACE(n);
            Click(list, rows[n]);
            EXPECT_EQ(opened, n + 1) << "the click on row " << rows[n] << " opened the name box";
            EXPECT_EQ(list->currentRow(), rows[n]);
        }
    }
}

// A name box left with Escape (or a name refused) took the keyboard from the list: when it has
// closed, the list has it again, so Down moves on from the row and Enter opens the box again.
TEST_F(CustomiseListClick, TheListHasTheKeyboardAgainAfterTheNameBoxClosesUnchanged) {
    QListWidget* list = ListOf(6, 0);
    ASSERT_NE(list, nullptr);
    answer = [this] { form.setFocus(); };  // the box has the keyboard while it is up
    Click(list, 1);
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(QApplication::focusWidget(), list);
    Key(Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 2);
    Key(Qt::Key_Return);
    EXPECT_EQ(opened, 2) << "Enter opened the name box of the row the keys highlighted";
}

}  // namespace
}  // namespace velmora
