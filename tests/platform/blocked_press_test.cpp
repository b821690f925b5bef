// A press on a window that a modal window blocks is told to the program once the press is done,
// once for a burst; a press on the modal window, on a window it owns, or with no modal window up
// is the toolkit's alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>

#include "platform/blocked_press.h"

namespace velmora {
namespace {

std::uintptr_t IdOf(QWidget& w) {
    return w.windowHandle()->winId();
}

TEST(BlockedPress, APressOnAWindowAModalWindowBlocksIsToldOnce) {
    int told = 0;
    BlockedPressSaid = [&told] { ++told; };
    QWidget main;
    main.show();
    QWidget side;  // a window of its own, up before the modal one
    side.show();
    EXPECT_FALSE(JudgeWindowSystemPress(IdOf(main))) << "no modal window: the toolkit's press";

    QDialog question(&main);
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    QDialog owned(&question);  // a window the question stands over as its owner
    owned.show();
    QApplication::processEvents();
    ASSERT_EQ(QGuiApplication::modalWindow(), question.windowHandle());

    EXPECT_FALSE(JudgeWindowSystemPress(IdOf(question)));
    EXPECT_FALSE(JudgeWindowSystemPress(IdOf(owned)));
    // The press is told once it is done; the burst's second press is not told again.
    EXPECT_TRUE(JudgeWindowSystemPress(IdOf(main)));
    EXPECT_TRUE(JudgeWindowSystemPress(IdOf(side)));
    EXPECT_EQ(told, 0);
    QApplication::processEvents();
    EXPECT_EQ(told, 1);
    // A later press is told again.
    EXPECT_TRUE(JudgeWindowSystemPress(IdOf(main)));
    QApplication::processEvents();
    EXPECT_EQ(told, 2);
    owned.hide();
    question.hide();
    BlockedPressSaid = nullptr;
}

}  // namespace
}  // namespace velmora
