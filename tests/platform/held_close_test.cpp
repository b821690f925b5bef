// A close held down (Alt+F4 with the key repeat on, the window manager sending a close on each
// repeat) acts once, whatever the repeat delay and the mouse: its repeats close neither the
// question it opened nor the window under the window it closed, and a close that is a person's
// own (a second tap of the key) still acts.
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
#include "support/timed_steps.h"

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

// Alt+F4 held showed the quit question and a repeat answered it No, when the desktop's repeat
// delay was longer than the gate's guess of it, or the mouse moved while the key was held.
// Regression: with the program busy around the key's release, the repeats still queued then
// were judged by the keys down when they were handled, after the release, and taken for new
// closes (the quit question over the work schedules, the program ended at the main menu).
TEST_F(HeldClose, TheRepeatsLeaveTheQuestionTheCloseOpenedForThePersonToAnswer) {
    struct Row {
        int heldMs, delayMs;
        bool mouseMoves;
        int busyMs;  // the program busy this long around the release
    };
    const Row rows[] = {
        // held delay  mouse  busy
        {600, 500, false, 0},   {1500, 500, false, 0},   {3000, 500, false, 0},
        {3000, 1500, false, 0}, {1500, 500, true, 0},    {3000, 1500, true, 0},
        {2500, 500, true, 100}, {2000, 500, false, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.heldMs << " ms held, " << row.delayMs << " ms delay"
                                        << (row.mouseMoves ? ", mouse moving" : "") << ", busy "
                                        << row.busyMs << " ms around the release");
        main_->asked = 0;
        bool upAtRelease = false;
        test::HoldClose(main_.get(), row.heldMs,
                        {.afterRelease =
                             [&] {
                                 upAtRelease = main_->question && main_->question->isVisible();
                                 if (main_->question) main_->question->reject();
                             },
                         .delayMs = row.delayMs,
                         .mouseMoves = row.mouseMoves,
                         .busyAroundReleaseMs = row.busyMs});
        EXPECT_TRUE(upAtRelease) << "the question waits for its answer";
        EXPECT_EQ(main_->asked, 1) << "one close, one question";
        EXPECT_TRUE(main_->isVisible());
        test::AdvanceFixedClock(2000);
    }
}

// A window that closes at once, held closed: the repeats went on to the window under it.
TEST_F(HeldClose, TheRepeatsDoNotReachTheWindowUnderTheOneTheyClosed) {
    for (const int delayMs : {500, 1500}) {
        SCOPED_TRACE(testing::Message() << delayMs << " ms delay");
        QDialog over(main_.get());
        over.setWindowTitle("over");
        over.show();
        QApplication::setActiveWindow(&over);
        QApplication::processEvents();
        test::HoldClose(&over, 3000,
                        {.afterRelease =
                             [&] {
                                 if (main_->question) main_->question->reject();
                             },
                         .delayMs = delayMs});
        EXPECT_FALSE(over.isVisible()) << "the press closed the window in front";
        EXPECT_EQ(main_->asked, 0) << "the window under it was not asked to close";
        test::AdvanceFixedClock(2000);
    }
}

// Regression: a close held down over a question whose answer opens a window (the help editor's
// opening question) closed the question, and the window its answer opened took the next repeat
// and ended the program. Held over another program, whose window the first close closed, the
// repeats that then reached this program's window ended it too. A window the answer opens while
// the key is still down, and a program that first sees the key already down, take none of the
// hold's closes.
TEST_F(HeldClose, AWindowTheAnswerOpensAndAProgramThatFindsTheKeyDownTakeNoRepeat) {
    // A repeat that reached the main window would have its question answered No.
    main_->whileAsking = [&] { main_->question->reject(); };
    // The question, answered by the close; its answer opens the editor once the close is done.
    QPointer<QDialog> editor;
    QDialog question(main_.get());
    QObject::connect(&question, &QDialog::finished, [&] {
        QTimer::singleShot(0, main_.get(), [&] {
            editor = new QDialog(main_.get());
            editor->setAttribute(Qt::WA_DeleteOnClose);
            editor->show();
            QApplication::setActiveWindow(editor);
        });
    });
    question.show();
    QApplication::setActiveWindow(&question);
    QApplication::processEvents();
    bool editorUp = false;
    test::HoldClose(&question, 3000,
                    {.afterRelease = [&] { editorUp = editor && editor->isVisible(); }});
    EXPECT_FALSE(question.isVisible()) << "the first close answered the question";
    EXPECT_TRUE(editorUp) << "the repeats left the window its answer opened";
    EXPECT_EQ(main_->asked, 0);
    delete editor.data();
    test::AdvanceFixedClock(2000);

    // Alt+F4 held over another program's window: its first close went there, and this
    // program sees only the repeats.
    test::ScriptedKeyboard keys(true);
    keys.Press(test::kAltKeyCode, true);
    keys.Press(test::kF4KeyCode);
    test::LetPersonsTimePass(500);
    for (int repeat = 0; repeat < 5; ++repeat) {
        test::CloseByWindowSystem(main_.get(), test::WindowSystemNow());
        test::LetPersonsTimePass(33);
    }
    EXPECT_EQ(main_->asked, 0) << "no repeat reached the window";
    keys.Release(test::kF4KeyCode);
    test::LetPersonsTimePass(300);
    // A fresh stroke is the person's own close.
    keys.Press(test::kF4KeyCode);
    test::CloseByWindowSystem(main_.get(), test::WindowSystemNow());
    EXPECT_EQ(main_->asked, 1);
    keys.Release(test::kF4KeyCode);
    main_->whileAsking = nullptr;
}

// Alt held and F4 tapped twice, 0.4 s apart, to close two windows closed only the first: a
// close that came soon after another with no input the program saw was taken as its repeat.
// Where the keyboard tells no key's release, the gate's own look at the keys, on its timer,
// sees F4 up between the taps.
TEST_F(HeldClose, EachTapOfTheKeyIsAClose) {
    for (const bool reportsChanges : {false, true}) {
        SCOPED_TRACE(reportsChanges ? "the keys' changes reported" : "the keys asked");
        test::ScriptedKeyboard keys(reportsChanges);
        keys.Press(test::kAltKeyCode, true);
        QDialog under(main_.get()), over(main_.get());
        for (QDialog* d : {&under, &over}) {
            d->show();
            QApplication::setActiveWindow(d);
        }
        QApplication::processEvents();
        const auto close = [&](QWidget* w) {
            test::CloseByWindowSystem(w, reportsChanges ? test::WindowSystemNow() : 0);
        };
        const auto tap = [&](QWidget* w) {
            keys.Press(test::kF4KeyCode);
            close(w);
            test::LetPersonsTimePass(100);
            keys.Release(test::kF4KeyCode);
            test::LetPersonsTimePass(300);
        };
        tap(&over);
        EXPECT_FALSE(over.isVisible());
        tap(&under);
        EXPECT_FALSE(under.isVisible()) << "the second tap closed the second window";
        // The second tap answers the question the first one asked.
        bool closedByTheSecond = false;
        main_->whileAsking = [&] {
            QPointer<QDialog> question = main_->question;
            keys.Release(test::kF4KeyCode);  // the first tap's key comes up under the question
            test::LetPersonsTimePass(300);
            tap(question);
            closedByTheSecond = !question || !question->isVisible();
            if (question) question->reject();
        };
        main_->asked = 0;
        keys.Press(test::kF4KeyCode);
        close(main_.get());
        EXPECT_TRUE(closedByTheSecond);
        EXPECT_EQ(main_->asked, 1);
        // The title bar's button clicked twice, no key down: two closes.
        closedByTheSecond = false;
        keys.Release(test::kAltKeyCode);
        test::LetPersonsTimePass(300);
        main_->whileAsking = [&] {
            QPointer<QDialog> question = main_->question;
            close(question);
            closedByTheSecond = !question || !question->isVisible();
            if (question) question->reject();
        };
        close(main_.get());
        EXPECT_TRUE(closedByTheSecond);
        EXPECT_EQ(main_->asked, 2);
        main_->whileAsking = nullptr;
        test::LetPersonsTimePass(2000);
    }
}

// Regression: with another key held down (an arrow walking a list), a click on a title bar's
// close did nothing: the close was taken for a repeat of the held key's, the first one because
// the key had gone down long before it, the next because the key of the last close was down
// still. A close a click sent is the person's own, whether the window manager gives it a time
// or not; the hold of Alt+F4 stays one close all the same.
TEST_F(HeldClose, AClickOnATitleBarsCloseActsWhileAnotherKeyIsHeld) {
    constexpr unsigned kDownArrowCode = 116;
    for (const bool timed : {true, false}) {
        SCOPED_TRACE(timed ? "the close carries the click's time" : "the close carries no time");
        test::ScriptedKeyboard keys(true);
        keys.Press(kDownArrowCode);
        test::LetPersonsTimePass(700);
        QDialog under(main_.get()), over(main_.get());
        for (QDialog* d : {&under, &over}) {
            d->show();
            QApplication::setActiveWindow(d);
        }
        QApplication::processEvents();
        test::CloseByTitleBar(&over, timed);
        EXPECT_FALSE(over.isVisible()) << "the first click closed the window";
        test::LetPersonsTimePass(300);
        test::CloseByTitleBar(&under, timed);
        EXPECT_FALSE(under.isVisible()) << "the second click closed the one under it";
        // A click answers the question the click before it asked.
        bool closedByTheSecond = false;
        main_->whileAsking = [&] {
            QPointer<QDialog> question = main_->question;
            test::LetPersonsTimePass(300);
            test::CloseByTitleBar(question, timed);
            closedByTheSecond = !question || !question->isVisible();
            if (question) question->reject();
        };
        main_->asked = 0;
        test::CloseByTitleBar(main_.get(), timed);
        EXPECT_TRUE(closedByTheSecond);
        EXPECT_EQ(main_->asked, 1);
        main_->whileAsking = nullptr;
        // Alt+F4 held meanwhile still closes one window.
        if (timed) {
            bool upAtRelease = false;
            test::HoldClose(main_.get(), 1500, {.afterRelease = [&] {
                                upAtRelease = main_->question && main_->question->isVisible();
                                if (main_->question) main_->question->reject();
                            }});
            EXPECT_TRUE(upAtRelease) << "the hold's repeats left its question up";
            EXPECT_EQ(main_->asked, 2);
        }
        keys.Release(kDownArrowCode);
        test::LetPersonsTimePass(2000);
    }
}

// Where the window system cannot say which keys are down, a person's own close after another
// acts: after a pause longer than a repeat's, after a key or a click, or on a window opened
// since the last close. A move of the pointer is no such input: a hand on the mouse while the
// key is held leaves the repeats repeats.
TEST_F(HeldClose, WithNoKeysToAskACloseThatIsNoRepeatActs) {
    struct Row {
        const char* between;
        std::function<void(QWidget* question)> act;
        bool acts;  // the second close closes the question
    };
    const Row rows[] = {
        {"a pause longer than a repeat's",
         [](QWidget*) { test::AdvanceFixedClock(kHeldCloseRepeatMs + 1); }, true},
        {"a key",
         [](QWidget* q) {
             for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                 QKeyEvent key(type, Qt::Key_Shift, Qt::NoModifier);
                 QApplication::sendEvent(q->windowHandle(), &key);
             }
         },
         true},
        {"a click", [](QWidget* q) { test::ClickThroughWindow(q, QPoint(1, 1)); }, true},
        {"a move of the pointer",
         [](QWidget*) { QCursor::setPos(QCursor::pos() + QPoint(40, 30)); }, false},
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
        EXPECT_EQ(closedByTheSecond, row.acts);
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
