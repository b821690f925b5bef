// The customisation screen's name lists in the main window: every click on a row opens the
// name box, the row already highlighted too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "editors/customise_screen.h"
#include "gfx/main_window_values.h"
#include "setup/main_menu.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"
#include "ui/text_entry_form.h"

namespace velmora {
namespace {

// A click on the highlighted row opened no name box: after a name box was left with Escape the
// row stayed highlighted, and only a click on another row opened one again.
TEST(CustomiseListClick, EveryClickOnARowOpensTheNameBoxTheHighlightedRowToo) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    CurScreen = 1;
    ShowMainMenuItems();
    Hooks.ShowScreenSizeBoxes(false);
    OpenChangeScreen();
    int opened = 0;
    Hooks.ShowTextEntry = [&opened] {
        ++opened;
        int key = kKeyEscape;  // the name stays
        TextEntryKeyUp(key);
    };
    form.show();
    // the entry of the screen, and the list it fills (0 PopList, 1 the sorted PopSort)
    const struct {
        int item;
        int view;
    } entries[] = {{6, 0}, {17, 1}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.item);
        CurItem = static_cast<std::int16_t>(entry.item);
        ChangeScreenClick();
        ASSERT_TRUE(ChangeListViews[static_cast<std::size_t>(entry.view)].Visible);
        form.SyncLabels();
        QApplication::processEvents();
        QListWidget* list = nullptr;
        for (QListWidget* l : form.findChildren<QListWidget*>())
            if (l->isVisible() && l->count() >= 3) list = l;
        ASSERT_NE(list, nullptr);
        auto click = [&](int row) {
            const QPoint at = list->visualItemRect(list->item(row)).center();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
                QApplication::sendEvent(list->viewport(), &e);
            }
            form.SyncLabels();
            QApplication::processEvents();
        };
        opened = 0;
        const int rows[] = {1, 1, 2, 2, 2, 1};
        for (int n = 0; n < 6; ++n) {
            SCOPED_TRACE(n);
            click(rows[n]);
            EXPECT_EQ(opened, n + 1) << "the click on row " << rows[n] << " opened the name box";
            EXPECT_EQ(list->currentRow(), rows[n]);
        }
    }
}

// A name box left with Escape (or a name refused) took the keyboard from the list: when it has
// closed, the list has it again, so Down moves on from the row and Enter opens the box again.
TEST(CustomiseListClick, TheListHasTheKeyboardAgainAfterTheNameBoxClosesUnchanged) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    CurScreen = 1;
    ShowMainMenuItems();
    Hooks.ShowScreenSizeBoxes(false);
    OpenChangeScreen();
    form.show();
    QApplication::setActiveWindow(&form);
    CurItem = 6;
    ChangeScreenClick();
    ASSERT_TRUE(ChangeListViews[0].Visible);
    form.SyncLabels();
    QApplication::processEvents();
    QListWidget* list = nullptr;
    for (QListWidget* l : form.findChildren<QListWidget*>())
        if (l->isVisible() && l->count() >= 3) list = l;
    ASSERT_NE(list, nullptr);
    int opened = 0;
    Hooks.ShowTextEntry = [&] {
        ++opened;
        form.setFocus();  // the box has the keyboard while it is up
        int key = kKeyEscape;
        TextEntryKeyUp(key);
    };
    auto key = [&](int k) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, k, Qt::NoModifier);
            QApplication::sendEvent(to, &e);
        }
        form.SyncLabels();
        QApplication::processEvents();
    };
    const QPoint at = list->visualItemRect(list->item(1)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &e);
    }
    form.SyncLabels();
    QApplication::processEvents();
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(QApplication::focusWidget(), list);
    key(Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 2);
    key(Qt::Key_Return);
    EXPECT_EQ(opened, 2) << "Enter opened the name box of the row the keys highlighted";
}

}  // namespace
}  // namespace velmora
