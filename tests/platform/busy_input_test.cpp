// The busy input queue: strokes the person typed while the program was busy, reaching it
// together, each act in turn on the window that takes them when their turn comes; what waits
// goes with the input the dropper throws away, and a pause that holds input back holds it too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/busy_input.h"
#include "platform/clock.h"
#include "platform/window_owner.h"
#include "support/held_close.h"
#include "support/held_key.h"

namespace velmora {
namespace {

// A window that counts the Escapes it takes.
class EscapeCounter : public QWidget {
  public:
    EscapeCounter() {
        setFocusPolicy(Qt::StrongFocus);
        resize(300, 200);
    }
    int escapes = 0;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && !e->isAutoRepeat()) ++escapes;
        e->accept();
    }
};

struct BusyInput : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(BusyInputQueueInstalled());
        main.show();
        QApplication::setActiveWindow(&main);
        QApplication::processEvents();
    }
    // The window system reports each stroke as the person makes it.
    test::ScriptedKeyboard keys{true};
    EscapeCounter main;
};

// A window the first Escape closes and deletes is gone when the second's turn comes: the second
// goes to the window it stood over, which no modal window holds.
TEST_F(BusyInput, AStrokeWhoseWindowHasGoneGoesToTheWindowItStoodOver) {
    QPointer<QDialog> over = new QDialog(&main);
    over->setAttribute(Qt::WA_DeleteOnClose);
    over->show();
    QApplication::setActiveWindow(over);
    QApplication::processEvents();
    test::HeldKeyOptions busy;
    busy.busyFromMs = 0;
    busy.busyUntilMs = 1000;
    test::StrikeKey(over, Qt::Key_Escape, 2, 150, busy);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(over.isNull()) << "the first Escape closed the window over";
    EXPECT_EQ(main.escapes, 1) << "the second went to the window under it";
}

// A page standing over a window (the assistant's page over the work schedules), which Escape
// closes.
class EscapeClosesPage : public QWidget {
  public:
    explicit EscapeClosesPage(QWidget* parent) : QWidget(parent, Qt::Tool) {
        setFocusPolicy(Qt::StrongFocus);
        resize(200, 100);
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) hide();
        e->accept();
    }
};

// Regression: two Escapes typed while the game was busy closed the assistant's page and the
// modal work schedules under it, and left the keyboard on no window of the game (8 of 15): the
// next key did nothing until a click. After the closes the keyboard is on the window on top.
TEST_F(BusyInput, AfterEscapesCloseWindowsTheKeyboardIsOnTheWindowOnTop) {
    struct Case {
        const char* name;
        bool modal;   // the page stands over a modal window
        int strokes;  // Escapes typed while busy, for the page
        const char* keyboard;
    };
    const Case cases[] = {
        {"two Escapes: the page and the modal window", true, 2, "main"},
        {"one Escape: the page", true, 1, "modal"},
        {"one Escape: a page over the main window", false, 1, "main"},
    };
    constexpr unsigned kEscapeCode = 9;  // X11's code of Escape on a PC keyboard
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::AdvanceFixedClock(1000);  // no stroke is the last one's repeat
        QDialog schedules(&main);
        schedules.setModal(true);
        if (c.modal) schedules.show();
        EscapeClosesPage page(&main);
        page.show();
        FollowTheInput(&page);
        QApplication::setActiveWindow(&page);
        page.setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QGuiApplication::focusWindow(), page.windowHandle());
        // The strokes reach the program together, for the page, which had the keyboard when
        // they were typed; the window system reported each as it was made.
        std::vector<std::uint64_t> sent;
        for (int n = 0; n < c.strokes; ++n) {
            sent.push_back(test::KeySentNow());
            keys.Press(kEscapeCode);
            test::AdvanceFixedClock(80);
            keys.Release(kEscapeCode);
            test::AdvanceFixedClock(150);
        }
        for (const std::uint64_t at : sent)
            for (const auto& [type, stamp] :
                 {std::pair(QEvent::KeyPress, at), std::pair(QEvent::KeyRelease, at + 80)})
                test::SendKeyByWindowSystem(page.windowHandle(), type, Qt::Key_Escape,
                                            Qt::NoModifier, "\x1b", false, stamp);
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        ASSERT_FALSE(InputWaitsInQueue());
        EXPECT_FALSE(page.isVisible());
        EXPECT_EQ(schedules.isVisible(), c.modal && c.strokes == 1);
        QWindow* focus = QGuiApplication::focusWindow();
        const std::string on = focus == main.windowHandle()        ? "main"
                               : focus == schedules.windowHandle() ? "modal"
                               : focus == page.windowHandle()      ? "the closed page"
                               : focus                             ? "another window"
                                                                   : "no window";
        EXPECT_EQ(on, c.keyboard);
        // The next key goes to the window that has the keyboard.
        if (focus && std::string(c.keyboard) == "main") {
            main.escapes = 0;
            test::AdvanceFixedClock(500);
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                test::SendKeyByWindowSystem(focus, type, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            EXPECT_EQ(main.escapes, 1) << "the next key reached the main window";
        }
        schedules.hide();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
}

// Strokes held in the queue go with the rest of the waiting input when the dropper throws it
// away, and wait while a pause holds the person's input back; a stroke typed after acts.
TEST_F(BusyInput, WhatWaitsGoesWithTheDroppedInputAndWaitsOutAPause) {
    QLineEdit box(&main);
    box.show();
    box.setFocus();
    // Two letters typed while the program was busy, reaching it together: the first waits, as
    // the window system reported the second after it.
    const auto typeTogether = [&] {
        const std::uint64_t at = test::KeySentNow();
        keys.Press(38);
        keys.Release(38);
        test::AdvanceFixedClock(120);
        keys.Press(56);
        keys.Release(56);
        for (const auto& [key, text, stamp] :
             {std::tuple(Qt::Key_A, "a", at), std::tuple(Qt::Key_B, "b", at + 120)})
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                test::SendKeyByWindowSystem(main.windowHandle(), type, key, Qt::NoModifier, text,
                                            false, stamp);
    };
    typeTogether();
    ASSERT_TRUE(InputWaitsInQueue());
    DropPendingInput();
    EXPECT_FALSE(InputWaitsInQueue());
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "") << "the dropper threw the waiting strokes away";

    test::AdvanceFixedClock(500);
    typeTogether();
    {
        const WaitingInputHeldBack pause;
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_EQ(box.text(), "") << "nothing goes on while the pause holds input back";
    }
    for (int i = 0; i < 5 && InputWaitsInQueue(); ++i) QApplication::processEvents();
    EXPECT_EQ(box.text(), "ab") << "each stroke in its turn once the pause is over";
}

}  // namespace
}  // namespace velmora
