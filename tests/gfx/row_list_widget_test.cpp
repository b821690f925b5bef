// The list box every window shows its rows in: which row acts, and how often, for the mouse,
// the keys and the window's own filling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <vector>

#include "gfx/row_list_widget.h"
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
    void Key(int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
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
