// The writer chooser at the foot of the writers' screen: its list opens with the current writer
// under the pointer (build/renders/writer_chooser_open_*.png).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include <filesystem>
#include <string>

#include "app/writer_chooser_widget.h"
#include "gfx/main_window_boxes.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The window and the open list as the screen shows them, for a person to look at.
void SaveOpenList(QWidget& window, QWidget& list, const std::string& name) {
    QImage shot = window.grab().toImage();
    QPainter p(&shot);
    p.drawImage(list.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)),
                list.grab().toImage());
    p.end();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
}

// At the foot of the screen the list opened as a menu whose scroll arrow lay under the pointer:
// it scrolled by itself, and the first pick landed on another writer.
TEST(WriterChooser, TheListOpensWithTheCurrentWriterUnderThePointer) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        double at;  // the box's top, as a part of the screen's height
        int writers, current;
        bool bold, longNames;
    } cases[] = {
        {0.93, 40, 20, true, false}, {0.93, 40, 39, false, true}, {0.93, 40, 1, true, true},
        {0.93, 6, 3, false, false},  {0.5, 40, 0, true, false},   {0.02, 40, 39, false, true},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.at * 100)) + "_" +
                                 std::to_string(c.current) + (c.bold ? "_bold" : "_plain") +
                                 (c.longNames ? "_long" : "");
        SCOPED_TRACE(name);
        Combo1 = WindowList();
        for (int k = 0; k < c.writers; ++k) {
            const std::string writer = "Writer " + std::to_string(k + 1);
            Combo1.Items.push_back(c.longNames ? writer + std::string(50 - writer.size(), 'x')
                                               : writer);
        }
        Combo1.ListIndex = c.current;
        Combo1.Left = 200;
        Combo1.Width = 200;
        Combo1.Height = 22;
        Combo1.Top = static_cast<int>(screen.height() * c.at);
        Combo1.Font.name = "Arial";
        Combo1.Font.size = 10;
        Combo1.Font.bold = c.bold;
        Combo1.ForeColor = RGB(255, 255, 0);
        Combo1.BackColor = RGB(0, 0, 0);
        Combo1.Visible = true;

        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(screen);
        WriterChooserWidget chooser(&window);
        chooser.Sync();
        window.show();
        const QPoint pointer = chooser.mapToGlobal(chooser.rect().center());
        QCursor::setPos(pointer);
        chooser.showPopup();
        QAbstractItemView* list = chooser.view();
        QWidget* popup = list->window();
        ASSERT_TRUE(popup->isVisible());
        // The pointer rests where the press opened the list: the row it hovers is the pick.
        const QPoint at = list->viewport()->mapFromGlobal(pointer);
        QMouseEvent move(QEvent::MouseMove, at, pointer, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        EXPECT_EQ(list->indexAt(at).row(), c.current);
        EXPECT_EQ(list->currentIndex().row(), c.current);
        EXPECT_EQ(Combo1.ListIndex, c.current);
        // Nothing scrolls the list by itself: its menu arrows never show, and the writers beyond
        // its rows are reached with its scroll bar.
        for (const QWidget* part : popup->findChildren<QWidget*>())
            EXPECT_FALSE(part->isVisible() && part->inherits("QComboBoxPrivateScroller"));
        EXPECT_EQ(list->verticalScrollBar()->isVisible(), list->verticalScrollBar()->maximum() > 0);
        EXPECT_GE(popup->geometry().top(), screen.top());
        EXPECT_LE(popup->geometry().bottom(), screen.bottom());
        SaveOpenList(window, *popup, "writer_chooser_open_" + name + ".png");
        chooser.hidePopup();
    }
}

}  // namespace
}  // namespace velmora
