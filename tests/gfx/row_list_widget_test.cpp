// The list box every window shows its rows in: which row acts, and how often, for the mouse,
// the keys and the window's own filling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gfx/row_list_widget.h"
#include "support/held_key.h"
#include "support/mouse_clicks.h"

namespace velmora {
namespace {

// A shown list of folder rows, indented as the folder lists indent theirs, that records every
// row chosen and opened.
struct RecordingList {
    RecordingList() {
        list.resize(200, 300);
        for (const char* row : {"[..] /data", "  Anthems", "  Ballads", "  Bells", "  Chorales"})
            list.addItem(row);
        list.OnChoose([this](int row) { chosen.push_back(row); });
        list.OnOpen([this](int row) { opened.push_back(row); });
        list.show();
        list.setFocus();
    }
    // A key press; `sentAt`, where given, the time the window system stamped it with.
    void Key(int key, const QString& text = {}, std::uint64_t sentAt = 0) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        press.setTimestamp(sentAt);
        QApplication::sendEvent(&list, &press);
    }
    QPointF Middle(int row) { return list.visualItemRect(list.item(row)).center(); }
    void Mouse(QEvent::Type type, int row) {
        const QPointF at = Middle(row);
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent e(type, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &e);
    }

    RowListWidget list;
    std::vector<int> chosen;
    std::vector<int> opened;
};

TEST(RowList, TypedLettersFindRowsIndentedWithBlanksAndStepThroughThem) {
    const struct {
        const char* typed;
        std::vector<int> rows;  // the row highlighted after each letter
    } cases[] = {
        {"a", {1}},
        {"bbb", {2, 3, 2}},  // the same letter again steps through its rows
        {"be", {2, 3}},      // a second letter narrows the first's row down
        {"x", {-1}},         // no row starts with it: nothing moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RecordingList l;
        for (const QChar letter : QString(c.typed)) l.Key(letter.toUpper().unicode(), letter);
        EXPECT_EQ(l.list.HighlightedRow(), c.rows.back());
        std::vector<int> expected;
        for (const int row : c.rows)
            if (row >= 0 && (expected.empty() || expected.back() != row)) expected.push_back(row);
        EXPECT_EQ(l.chosen, expected);
    }
}

// Letters were timed on the machine's clock, not the platform's: under load two letters typed
// together were taken apart (and a script's replay differed). A pause on the platform clock
// longer than the toolkit's typing interval starts a fresh search; none joins the letters.
TEST(RowList, LettersTypedJoinOrStartAfreshByThePlatformClock) {
    for (const bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "a pause between" : "no pause between");
        RecordingList l;
        l.Key('B', "b");
        if (pause) test::AdvanceFixedClock(QApplication::keyboardInputInterval() + 1);
        l.Key('C', "c");
        // "bc" finds nothing and stays on "  Ballads"; "c" alone finds "  Chorales".
        EXPECT_EQ(l.list.HighlightedRow(), pause ? 4 : 2);
    }
}

// Regression: letters were timed when the list handled them, so a slow redraw after the first
// match started a new search with the next letter ("The Crooked Man and the Th" stopped on
// another title under load). They are timed by when the window system says they were typed.
TEST(RowList, LettersJoinOrStartAfreshByWhenTheyWereTyped) {
    const int interval = QApplication::keyboardInputInterval();
    struct Case {
        const char* name;
        int typedApartMs;    // between the two keys' times
        int handledApartMs;  // the platform clock between their handling
        int row;
    };
    const Case cases[] = {
        {"typed together, handled after a slow redraw", 100, 4 * interval, 2},
        {"typed apart, handled together", interval + 1, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingList l;
        const std::uint64_t first = 5000000;
        l.Key('B', "b", first);
        test::AdvanceFixedClock(c.handledApartMs);
        l.Key('C', "c", first + static_cast<std::uint64_t>(c.typedApartMs));
        // "bc" finds nothing and stays on "  Ballads"; "c" alone finds "  Chorales".
        EXPECT_EQ(l.list.HighlightedRow(), c.row);
    }
}

// The view stepped past the row its focus stood on: Down went from nothing to the second row.
TEST(RowList, TheFirstArrowOnAListWithNothingHighlightedHighlightsTheFocusRow) {
    for (const int key : {Qt::Key_Down, Qt::Key_Up}) {
        RecordingList l;
        // Where the view puts the focus when the list takes it: the first row, not selected.
        l.list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
        ASSERT_EQ(l.list.HighlightedRow(), -1);
        l.Key(key);
        EXPECT_EQ(l.list.HighlightedRow(), 0);
        EXPECT_EQ(l.chosen, std::vector<int>{0});
    }
}

TEST(RowList, AClickChoosesEvenTheHighlightedRowAndADragChoosesWhereItEnds) {
    RecordingList l;
    test::ClickWidget(l.list.viewport(), l.Middle(2));
    test::ClickWidget(l.list.viewport(), l.Middle(2));  // the same row again
    EXPECT_EQ(l.chosen, (std::vector<int>{2, 2}));
    // Pressed on one row, moved to another with the button held, released there.
    l.Mouse(QEvent::MouseButtonPress, 1);
    l.Mouse(QEvent::MouseMove, 4);
    l.Mouse(QEvent::MouseButtonRelease, 4);
    EXPECT_EQ(l.list.HighlightedRow(), 4);
    EXPECT_EQ(l.chosen, (std::vector<int>{2, 2, 4}));
    EXPECT_TRUE(l.opened.empty());
}

TEST(RowList, ADoubleClickOrEnterOpensTheRowOnce) {
    RecordingList l;
    l.Mouse(QEvent::MouseButtonPress, 3);
    l.Mouse(QEvent::MouseButtonRelease, 3);
    l.Mouse(QEvent::MouseButtonDblClick, 3);
    l.Mouse(QEvent::MouseButtonRelease, 3);
    EXPECT_EQ(l.chosen, std::vector<int>{3});
    EXPECT_EQ(l.opened, std::vector<int>{3});
    l.Key(Qt::Key_Up);
    l.Key(Qt::Key_Return);
    EXPECT_EQ(l.chosen, (std::vector<int>{3, 2}));
    EXPECT_EQ(l.opened, (std::vector<int>{3, 2}));
}

// A list that opens nothing took a double-click for two clicks: the save window read its slot
// twice and the music chooser started its preview again.
TEST(RowList, ADoubleClickOnAListThatOpensNothingChoosesOnce) {
    RecordingList l;
    l.list.OnOpen({});
    l.Mouse(QEvent::MouseButtonPress, 3);
    l.Mouse(QEvent::MouseButtonRelease, 3);
    l.Mouse(QEvent::MouseButtonDblClick, 3);
    l.Mouse(QEvent::MouseButtonRelease, 3);
    EXPECT_EQ(l.chosen, std::vector<int>{3});
    test::ClickWidget(l.list.viewport(), l.Middle(3));  // a later click chooses again
    EXPECT_EQ(l.chosen, (std::vector<int>{3, 3}));
}

// A window that brings its list in line with its state on a timer put the old row back while
// the button was down, and the release chose nothing. Each tick here comes between the press
// and the release; the release chooses the row pressed, or nothing where the row no longer
// reads as it did.
TEST(RowList, AWindowsTicksDuringAHeldPressMoveNothingAndTheReleaseChoosesThePressedRow) {
    const struct {
        const char* name;
        std::function<void(RowListWidget&)> tick;
        std::vector<int> chosen;
    } cases[] = {
        {"the state's row put back", [](RowListWidget& l) { l.setCurrentRow(0); }, {3}},
        {"the highlight taken away", [](RowListWidget& l) { l.setCurrentRow(-1); }, {3}},
        {"the selection cleared", [](RowListWidget& l) { l.clearSelection(); }, {3}},
        {"the same rows filled again",
         [](RowListWidget& l) {
             l.clear();
             l.addItems({"[..] /data", "  Anthems", "  Ballads", "  Bells", "  Chorales"});
             l.setCurrentRow(0);
         },
         {3}},
        {"other rows filled in",
         [](RowListWidget& l) {
             l.clear();
             l.addItems({"One", "Two", "Three", "Four", "Five"});
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingList l;
        l.list.setCurrentRow(0);  // the window's state
        l.Mouse(QEvent::MouseButtonPress, 3);
        c.tick(l.list);
        EXPECT_EQ(l.list.HighlightedRow(), c.chosen.empty() ? -1 : 3) << "while held";
        l.Mouse(QEvent::MouseButtonRelease, 3);
        EXPECT_EQ(l.chosen, c.chosen);
        EXPECT_EQ(l.list.HighlightedRow(), c.chosen.empty() ? -1 : 3);
        // Once released, the window's moves are its own again.
        l.list.setCurrentRow(1);
        EXPECT_EQ(l.list.HighlightedRow(), 1);
    }
}

// A window closed with a row of its list highlighted, or a press held on it: the toolkit's
// teardown clears the list's selection after the list itself is gone, which must not ask it
// whether a press is held (the address and undefined-behaviour checks stop on that).
TEST(RowList, AWindowGoesWithItsListHighlightedOrHeld) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "highlighted");
        auto window = std::make_unique<QWidget>();
        auto* list = new RowListWidget(window.get());
        list->resize(200, 300);
        list->addItems({"One", "Two", "Three"});
        list->ChooseRow(1);
        window->show();
        if (held) {
            const QPointF at = list->visualItemRect(list->item(2)).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &press);
            ASSERT_TRUE(list->PressHeld());
        }
        window.reset();
    }
}

// A window that takes its list away or disables it on a tick while the button is held: the
// press ends there. Disabled, the list missed the release and stayed held once enabled again
// (the window's highlight and the arrows did nothing until the next click); hidden, the release
// still chose a row on a list no longer on the screen.
TEST(RowList, HidingOrDisablingAHeldListEndsThePress) {
    const struct {
        const char* name;
        std::function<void(QWidget& window, RowListWidget& list, bool off)> set;
    } cases[] = {
        {"the list hidden", [](QWidget&, RowListWidget& l, bool off) { l.setVisible(!off); }},
        {"the list disabled", [](QWidget&, RowListWidget& l, bool off) { l.setEnabled(!off); }},
        {"its window disabled", [](QWidget& w, RowListWidget&, bool off) { w.setEnabled(!off); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(240, 320);
        auto* list = new RowListWidget(&window);
        list->setGeometry(10, 10, 200, 300);
        list->addItems({"One", "Two", "Three", "Four", "Five"});
        std::vector<int> chosen;
        list->OnChoose([&chosen](int row) { chosen.push_back(row); });
        list->setCurrentRow(0);  // the window's state
        window.show();
        list->setFocus();
        QTimer tick(&window);
        tick.setSingleShot(true);
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, [&] { c.set(window, *list, true); });
        tick.start();
        const QPoint row3 = list->visualItemRect(list->item(3)).center();
        test::ClickThroughWindow(list->viewport(), row3);
        EXPECT_FALSE(list->PressHeld());
        c.set(window, *list, false);
        EXPECT_FALSE(list->PressHeld());
        EXPECT_EQ(chosen, std::vector<int>{}) << "the release chooses nothing";
        // Back on the screen and enabled, the window's moves and the player's keys act at once.
        list->setCurrentRow(1);
        EXPECT_EQ(list->HighlightedRow(), 1);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(list, &down);
        EXPECT_EQ(list->HighlightedRow(), 2);
        EXPECT_EQ(chosen, std::vector<int>{2});
    }
}

TEST(RowList, AWindowsTicksDuringAHeldDragOrScrollMoveNeitherTheHighlightNorTheBar) {
    RecordingList l;
    for (int n = 0; n < 60; ++n) l.list.addItem(QString("Row %1").arg(n));
    l.list.scrollToItem(l.list.item(40));
    const int bar = l.list.verticalScrollBar()->value();
    ASSERT_GT(bar, 0);
    l.Mouse(QEvent::MouseButtonPress, 40);
    l.list.setCurrentRow(0);
    l.list.scrollToItem(l.list.item(0));
    EXPECT_EQ(l.list.verticalScrollBar()->value(), bar);
    l.Mouse(QEvent::MouseMove, 39);  // the highlight follows the pointer
    EXPECT_EQ(l.list.HighlightedRow(), 39);
    l.list.setCurrentRow(2);
    l.Mouse(QEvent::MouseButtonRelease, 39);
    EXPECT_EQ(l.chosen, std::vector<int>{39});
    EXPECT_EQ(l.list.HighlightedRow(), 39);
    l.list.scrollToItem(l.list.item(0));  // released: the window scrolls again
    EXPECT_EQ(l.list.verticalScrollBar()->value(), 0);
}

// In a list whose choice opens a window or closes the list, each arrow step opened the window
// or closed the list.
TEST(RowList, AListThatChoosesOnEnterOrClickMovesOnlyTheHighlightOnTheKeys) {
    RecordingList l;
    l.list.ChooseOnEnterOrClick();
    l.list.OnOpen({});
    for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_B})
        l.Key(key, key == Qt::Key_B ? "b" : "");
    EXPECT_EQ(l.list.HighlightedRow(), 2);
    EXPECT_TRUE(l.chosen.empty());
    l.Key(Qt::Key_Return);
    EXPECT_EQ(l.chosen, std::vector<int>{2});
    test::ClickWidget(l.list.viewport(), l.Middle(4));
    EXPECT_EQ(l.chosen, (std::vector<int>{2, 4}));
}

TEST(RowList, RowsTheWindowFillsOrHighlightsItselfActOnNothing) {
    RecordingList l;
    l.list.setCurrentRow(2);
    l.list.clear();
    l.list.addItems({"One", "Two"});
    l.list.setCurrentRow(1);
    EXPECT_EQ(l.list.HighlightedRow(), 1);
    EXPECT_TRUE(l.chosen.empty());
    EXPECT_TRUE(l.opened.empty());
    l.Key(Qt::Key_Up);  // the player's move from there acts
    EXPECT_EQ(l.chosen, std::vector<int>{0});
}

}  // namespace
}  // namespace velmora
