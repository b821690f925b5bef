// A close held down (Alt+F4 with the key repeat on, the window manager sending a close on each
// repeat) acts once: its repeats close neither the question it opened nor the window under the
// window it closed, and a close that is a person's own still acts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>

#include "platform/held_close.h"
#include "support/held_close.h"
#include "support/held_key.h"
#include "support/mouse_clicks.h"

namespace velmora {
namespace {

// A window whose close asks first, as the main window asks before it drops a game: a modal
// question that a close by the window system answers No (the window stays).
class AskingWindow : public QWidget {
  public:
    AskingWindow() { setWindowTitle("asking"); }
    int asked = 0;
    QPointer<QDialog> question;
    std::function<void()> whileAsking;  // runs in the question's loop, once it is up

  protected:
    void closeEvent(QCloseEvent* e) override {
        ++asked;
        QDialog q(this);
        q.setWindowTitle("Close without saving?");
        question = &q;
        if (whileAsking) QTimer::singleShot(0, &q, whileAsking);
        if (q.exec() != QDialog::Accepted) e->ignore();
    }
};

// The main window with the question's window, shown and in use.
class HeldClose : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(HeldCloseGateInstalled());
        main_ = std::make_unique<AskingWindow>();
        main_->resize(400, 300);
        main_->show();
        QApplication::setActiveWindow(main_.get());
        QApplication::processEvents();
    }
    std::unique_ptr<AskingWindow> main_;
};

// Alt+F4 held 1.5 s showed the quit question and the repeats answered it No: nothing happened.
TEST_F(HeldClose, TheRepeatsLeaveTheQuestionTheCloseOpenedForThePersonToAnswer) {
    for (const int heldMs : {600, 1500, 3000}) {
        SCOPED_TRACE(std::to_string(heldMs) + " ms");
        main_->asked = 0;
        bool upAtRelease = false;
        test::HoldClose(main_.get(), heldMs, {.afterRelease = [&] {
                            upAtRelease = main_->question && main_->question->isVisible();
                            if (main_->question) main_->question->reject();
                        }});
        EXPECT_TRUE(upAtRelease) << "the question waits for its answer";
        EXPECT_EQ(main_->asked, 1) << "one close, one question";
        EXPECT_TRUE(main_->isVisible());
        test::AdvanceFixedClock(2000);
    }
}

// A window that closes at once, held closed: the repeats went on to the window under it.
TEST_F(HeldClose, TheRepeatsDoNotReachTheWindowUnderTheOneTheyClosed) {
    QDialog over(main_.get());
    over.setWindowTitle("over");
    over.show();
    QApplication::setActiveWindow(&over);
    QApplication::processEvents();
    test::HoldClose(&over, 1500, {.afterRelease = [&] {
        if (main_->question) main_->question->reject();
    }});
    EXPECT_FALSE(over.isVisible()) << "the press closed the window in front";
    EXPECT_EQ(main_->asked, 0) << "the window under it was not asked to close";
}

// A person's own close after the hold acts: after a pause longer than a repeat's, after a key
// or a click, after a move of the pointer, or on a window opened since the last close.
TEST_F(HeldClose, ACloseThatIsNoRepeatActs) {
    struct Row {
        const char* between;
        std::function<void(QWidget* question)> act;
    };
    const Row rows[] = {
        {"a pause longer than a repeat's",
         [](QWidget*) { test::AdvanceFixedClock(kHeldCloseRepeatMs + 1); }},
        {"a key",
         [](QWidget* q) {
             for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                 QKeyEvent key(type, Qt::Key_Shift, Qt::NoModifier);
                 QApplication::sendEvent(q->windowHandle(), &key);
             }
         }},
        {"a click", [](QWidget* q) { test::ClickThroughWindow(q, QPoint(1, 1)); }},
        {"a move of the pointer",
         [](QWidget*) { QCursor::setPos(QCursor::pos() + QPoint(40, 30)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.between);
        main_->asked = 0;
        bool closedByTheSecond = false;
        main_->whileAsking = [&] {
            QPointer<QDialog> question = main_->question;
            test::AdvanceFixedClock(100);
            row.act(question);
            test::CloseByWindowSystem(question);
            closedByTheSecond = !question || !question->isVisible();
            if (question) question->reject();
        };
        test::AdvanceFixedClock(2000);
        test::CloseByWindowSystem(main_.get());
        EXPECT_TRUE(closedByTheSecond);
        EXPECT_EQ(main_->asked, 1);
    }
    // A window opened after the close was handled, with nothing between: its own close.
    main_->whileAsking = [&] { main_->question->reject(); };
    test::AdvanceFixedClock(2000);
    test::CloseByWindowSystem(main_.get());
    QDialog opened(main_.get());
    opened.show();
    test::CloseByWindowSystem(&opened);
    EXPECT_FALSE(opened.isVisible());
}

}  // namespace
}  // namespace velmora
