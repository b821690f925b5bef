// The busy input queue: strokes the person typed while the program was busy, reaching it
// together, each act in turn on the window that takes them when their turn comes; what waits
// goes with the input the dropper throws away, and a pause that holds input back holds it too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "platform/busy_input.h"
#include "platform/clock.h"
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
