// The key gate's rules for every key a person holds down with the desktop's key repeat on: the
// control that owns the hold gets one stroke of a key that acts, and every repeat of a key that
// moves, deletes or types into a text box, however the window system reports the repeats.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <string>

#include "support/held_key.h"

namespace velmora::test {
namespace {

// A control that counts the key events it is handed, as a window that acts on every press or
// every release of a key would act on them, flagged or not.
class KeyCounter : public QWidget {
  public:
    explicit KeyCounter(bool takesText) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_InputMethodEnabled, takesText);
        resize(200, 100);
    }
    int presses = 0, freshPresses = 0, releases = 0, freshReleases = 0;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        e->accept();
        ++presses;
        if (!e->isAutoRepeat()) ++freshPresses;
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        e->accept();
        ++releases;
        if (!e->isAutoRepeat()) ++freshReleases;
    }
};

struct Style {
    RepeatStyle style;
    const char* name;
    int holdMs;
};
const Style kStyles[] = {{RepeatStyle::Flagged, "flagged repeats", 1000},
                         {RepeatStyle::FlaggedPairs, "flagged pairs", 1500},
                         {RepeatStyle::Pairs, "release and press pairs", 3000}};

// Regression: the gate judged only Enter, Space and Escape, so any other key held down (a
// function key, a letter that is a command) reached its window on every repeat sent as a
// release and a fresh press, and acted each time.
TEST(KeyGate, AKeyHeldActsOnceUnlessItMovesOrTypesIntoATextBox) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool textBox;  // the control takes typed text
        bool repeats;  // its owner takes every repeat
    };
    const Case cases[] = {
        // name                        key              modifiers               text   repeats
        {"F3", Qt::Key_F3, Qt::NoModifier, false, false},
        {"F3 over a text box", Qt::Key_F3, Qt::NoModifier, true, false},
        {"Enter in a text box", Qt::Key_Return, Qt::NoModifier, true, false},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false, false},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, true, false},
        {"a letter as a command", Qt::Key_A, Qt::NoModifier, false, false},
        {"a digit as a command", Qt::Key_7, Qt::NoModifier, false, false},
        {"Space on a button", Qt::Key_Space, Qt::NoModifier, false, false},
        {"Control+V in a text box", Qt::Key_V, Qt::ControlModifier, true, false},
        {"a letter typed", Qt::Key_A, Qt::NoModifier, true, true},
        {"a digit typed", Qt::Key_7, Qt::NoModifier, true, true},
        {"Space typed", Qt::Key_Space, Qt::NoModifier, true, true},
        {"Down", Qt::Key_Down, Qt::NoModifier, false, true},
        {"Left in a text box", Qt::Key_Left, Qt::NoModifier, true, true},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, false, true},
        {"Home", Qt::Key_Home, Qt::NoModifier, false, true},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, true, true},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, false, true},
    };
    for (const Case& c : cases) {
        for (const Style& s : kStyles) {
            SCOPED_TRACE(std::string(c.name) + " held " + std::to_string(s.holdMs) + " ms as " +
                         s.name);
            KeyCounter counter(c.textBox);
            counter.show();
            QApplication::setActiveWindow(&counter);
            counter.setFocus();
            HeldKeyOptions options;
            options.modifiers = c.modifiers;
            HoldKey(&counter, c.key, s.holdMs, s.style, options);
            // The owner is told of one stroke, whatever the repeats.
            EXPECT_EQ(counter.freshPresses, 1);
            EXPECT_EQ(counter.freshReleases, 1);
            const int repeats = RepeatsOfHold(s.holdMs);
            if (c.repeats) {
                // Each repeat comes as the toolkit flags one; a repeat's release only where the
                // window system sent one.
                EXPECT_EQ(counter.presses, 1 + repeats);
                EXPECT_EQ(counter.releases, 1 + (s.style == RepeatStyle::Flagged ? 0 : repeats));
            } else {
                EXPECT_EQ(counter.presses, 1);
                EXPECT_EQ(counter.releases, 1);
            }
        }
    }
}

// Regression: a stroke was judged by when the program handled its events, so two strokes typed
// while the program was busy, handled one right after the other, were taken for one stroke and
// its repeat (F3 struck twice granted once). The window system's times tell them apart: a held
// key's repeats carry its release's time and stay repeats however late they are handled, while
// a person's next stroke comes well after his release.
TEST(KeyGate, StrokesAreJudgedByWhenTheyWereSentNotWhenTheyWereHandled) {
    struct Case {
        const char* name;
        int strokes;   // struck 150 ms apart; 0: held 2 s, its repeats sent as pairs
        bool busy;     // the program takes every event only after the last
        int expected;  // strokes the owner is told of
    };
    const Case cases[] = {
        {"two strokes", 2, false, 2},
        {"two strokes while busy", 2, true, 2},
        {"three strokes while busy", 3, true, 3},
        {"a key held while busy around its release", 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyCounter counter(false);
        counter.show();
        QApplication::setActiveWindow(&counter);
        counter.setFocus();
        HeldKeyOptions options;
        if (c.strokes > 0) {
            if (c.busy) options.busyFromMs = 0, options.busyUntilMs = 1000;
            StrikeKey(&counter, Qt::Key_F3, c.strokes, 150, options);
        } else {
            options.busyFromMs = 1700, options.busyUntilMs = 2300;
            HoldKey(&counter, Qt::Key_F3, 2000, RepeatStyle::Pairs, options);
        }
        EXPECT_EQ(counter.freshPresses, c.expected);
        EXPECT_EQ(counter.freshReleases, c.expected);
        EXPECT_EQ(counter.presses, c.expected) << "no repeat reaches a key that acts once";
    }
}

// A held key walks a list, types into a box and deletes from it, as on any desktop: the gate
// leaves the repeats a person expects.
TEST(KeyGate, HeldArrowsLettersAndBackspaceRepeatInListsAndBoxes) {
    for (const Style& s : kStyles) {
        SCOPED_TRACE(std::string("held ") + std::to_string(s.holdMs) + " ms as " + s.name);
        const int strokes = 1 + RepeatsOfHold(s.holdMs);
        QListWidget list;
        for (int row = 0; row < 200; ++row) list.addItem(QString::number(row));
        list.setCurrentRow(0);
        list.show();
        QApplication::setActiveWindow(&list);
        list.setFocus();
        HoldKey(&list, Qt::Key_Down, s.holdMs, s.style);
        EXPECT_EQ(list.currentRow(), strokes);

        QLineEdit box;
        box.show();
        QApplication::setActiveWindow(&box);
        box.setFocus();
        HoldKey(&box, Qt::Key_A, s.holdMs, s.style);
        EXPECT_EQ(box.text(), QString(strokes, QLatin1Char('a')));
        box.setText(QString(strokes + 5, QLatin1Char('b')));
        HoldKey(&box, Qt::Key_Backspace, s.holdMs, s.style);
        EXPECT_EQ(box.text(), QStringLiteral("bbbbb"));
    }
}

}  // namespace
}  // namespace velmora::test
