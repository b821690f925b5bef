// The main window's key preview: commands act once per key release, and once for a key held
// down however the window system reports its repeats; the size boxes take only digits; a
// failing key or click is reported.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "app/form1.h"
#include "app/key_commands.h"
#include "base/runtime_error.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/main_window_boxes.h"
#include "main_window_fixture.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "setup/screen_size_entry.h"
#include "support/held_close.h"
#include "support/held_key.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"

namespace velmora {
namespace {

struct Form1Keys : test::MainWindowFixture {
    // The window shown over a running game in developer mode, at difficulty 1: every command key
    // acts, F3 granting $1,000,000,000.
    static void ShowInADeveloperGame(Form1& form) {
        test::WriteDataFile("MstFiles/developer.ini", "DeveloperMode=1\r\n");
        form.show();
        CurGame.GameRunning = Flag::True;
        CurGame.Difficulty = 1;
    }
};

void Send(QWidget* to, QEvent::Type type, int key, bool autoRepeat, const QString& text = {}) {
    QKeyEvent e(type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(to, &e);
}

TEST_F(Form1Keys, CommandsActOnReleaseOnlyAndIgnoreAutoRepeat) {
    Form1 form;
    CurGame.GameRunning = Flag::True;
    int schedules = 0;
    KeyHost.ShowWorkSchedules = [&] { ++schedules; };
    Send(&form, QEvent::KeyPress, Qt::Key_F2, false);
    EXPECT_EQ(schedules, 0);
    Send(&form, QEvent::KeyRelease, Qt::Key_F2, true);
    Send(&form, QEvent::KeyRelease, Qt::Key_F2, true);
    EXPECT_EQ(schedules, 0);
    Send(&form, QEvent::KeyRelease, Qt::Key_F2, false);
    EXPECT_EQ(schedules, 1);
    Send(&form, QEvent::KeyRelease, Qt::Key_Escape, false);
    EXPECT_EQ(EscapePressed, -1);
}

// Regression: one press of F1, F2 or F6 opened its window, and once the player closed it an
// identical one at once. The window took the focus with it, and the key's release, passed on
// from the main panel that had the focus to the main window, was taken a second time.
TEST_F(Form1Keys, OnePressOfAKeyOpensItsWindowOnce) {
    test::WriteDataFile("MstFiles/developer.ini", "DeveloperMode=1\r\n");
    Form1 form;
    form.show();
    CurGame.GameRunning = Flag::True;
    std::vector<std::string> opened;
    // Each command's window is modal over the main window, and the player closes it at once.
    auto openWindow = [&](const std::string& name) {
        opened.push_back(name);
        QDialog window(&form);
        QMetaObject::invokeMethod(&window, &QDialog::accept, Qt::QueuedConnection);
        window.exec();
    };
    const MessageResponder script = CurrentMessageResponder();
    SetMessageResponder([&](const MessageRequest& request) {
        openWindow("message");
        return script(request);
    });
    KeyHost.ShowWorkSchedules = [&] { openWindow("work schedules"); };
    KeyHost.DeveloperKey = [&](int key) {
        if (key == KeyF6) openWindow("talent inspector");
    };
    // The main window is active, and the game keeps the focus on its main panel.
    WindowBoxes().mb[0].Move(0, 0, 400, 300);
    WindowBoxes().mb[0].SetVisible(true);
    form.SyncLabels();
    struct Case {
        Qt::Key key;
        const char* window;
    };
    for (const Case c : {Case{Qt::Key_F1, "message"}, Case{Qt::Key_F2, "work schedules"},
                         Case{Qt::Key_F6, "talent inspector"}}) {
        SCOPED_TRACE(c.window);
        QApplication::setActiveWindow(&form);
        Hooks.FocusMainPanel();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        if (c.key == Qt::Key_F1) test::ExpectMessage(AnsOk);
        opened.clear();
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            test::SendKeyByWindowSystem(form.windowHandle(), type, c.key, Qt::NoModifier, {},
                                        false);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(opened, std::vector<std::string>{c.window});
    }
}

// Regression: Enter or Space over a page the month waits on said how the page goes on, and once
// the player had closed that note by a key, said it again. The note took the focus, and the
// key's release, passed on from the main panel that had the focus to the main window, was
// taken a second time.
TEST_F(Form1Keys, EnterOrSpaceOverAWaitingPageSaysHowItGoesOnOnce) {
    Form1 form;
    form.show();
    CurGame.GameRunning = Flag::True;
    WindowBoxes().mb[0].Move(0, 0, 400, 300);
    WindowBoxes().mb[0].SetVisible(true);
    form.SyncLabels();
    const auto sendKey = [](QWindow* window, int key) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            test::SendKeyByWindowSystem(window, type, key);
    };
    int notes = 0;
    const MessageResponder script = CurrentMessageResponder();
    // The note is a window over the main window, closed by the player's Escape.
    SetMessageResponder([&](const MessageRequest&) {
        if (++notes > 1) return int(AnsOk);  // told again: counted, no window
        QDialog note(&form);
        QMetaObject::invokeMethod(
            &note, [&] { sendKey(note.windowHandle(), Qt::Key_Escape); }, Qt::QueuedConnection);
        note.exec();
        return int(AnsOk);
    });
    const PlayerWait page{"page",
                          [] { return false; },
                          {},
                          [] { return std::string("Go on with the page by \"Continue\"."); }};
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Space");
        notes = 0;
        SetPlayerWaitScript([&](std::string_view) {
            QApplication::setActiveWindow(&form);
            Hooks.FocusMainPanel();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            sendKey(form.windowHandle(), key);
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        });
        TurnInProgress = true;  // the page waits within End Turn: the keys are refused
        WaitForPlayer(page);
        TurnInProgress = false;
        EXPECT_EQ(notes, 1);
    }
    SetMessageResponder(script);
}

// Regression: F3 held down with the desktop's key repeat on granted its $1,000,000,000 again
// on every repeat the window system sent as a release and a fresh press, three to five times
// up to the $5,000,000,000 cap; every command key acted so.
TEST_F(Form1Keys, EveryCommandKeyHeldActsOnce) {
    Form1 form;
    ShowInADeveloperGame(form);
    std::map<std::string, int> acts;
    const MessageResponder script = CurrentMessageResponder();
    SetMessageResponder([&](const MessageRequest& request) {
        ++acts["message"];
        return script(request);
    });
    KeyHost.ShowWorkSchedules = [&] { ++acts["work schedules"]; };
    KeyHost.PostLedgerEntry = [&](int category, Money amount) {
        EXPECT_EQ(category, 48);
        Players[1].StudioCash += amount;
        ++acts["grant"];
    };
    KeyHost.DrawProductionSchedule = [&] { ++acts["escape"]; };
    KeyHost.DeveloperKey = [&](int key) { ++acts["developer F" + std::to_string(key - 111)]; };
    WindowBoxes().mb[0].Move(0, 0, 400, 300);
    WindowBoxes().mb[0].SetVisible(true);
    form.SyncLabels();
    struct Command {
        Qt::Key key;
        std::string act;  // what it does, counted
    };
    const Command commands[] = {
        {Qt::Key_F1, "message"},      {Qt::Key_F2, "work schedules"},
        {Qt::Key_F3, "grant"},        {Qt::Key_Escape, "escape"},
        {Qt::Key_F4, "developer F4"}, {Qt::Key_F6, "developer F6"},
        {Qt::Key_F7, "developer F7"}, {Qt::Key_F8, "developer F8"},
        {Qt::Key_F9, "developer F9"}, {Qt::Key_F11, "developer F11"},
    };
    struct Style {
        test::RepeatStyle style;
        const char* name;
        int holdMs;
    };
    const Style styles[] = {{test::RepeatStyle::Flagged, "flagged repeats", 1000},
                            {test::RepeatStyle::FlaggedPairs, "flagged pairs", 1500},
                            {test::RepeatStyle::Pairs, "release and press pairs", 3000}};
    for (const Command& c : commands) {
        for (const Style& s : styles) {
            SCOPED_TRACE(c.act + " held " + std::to_string(s.holdMs) + " ms as " + s.name);
            acts.clear();
            CurScreen = 117;  // Escape's ladder redraws the production schedule there
            Players[1].StudioCash = Money(0);
            QApplication::setActiveWindow(&form);
            Hooks.FocusMainPanel();
            if (c.act == "message") test::ExpectMessage(AnsOk);
            test::HoldKey(&form, c.key, s.holdMs, s.style);
            EXPECT_EQ(acts, (std::map<std::string, int>{{c.act, 1}}));
            if (c.act == "grant") {
                EXPECT_EQ(Players[1].StudioCash, Money(1000000000LL));
            }
        }
    }
}

// Regression: F3 struck twice while the game was busy granted once: the second stroke, handled
// right after the first one's release, was taken for its repeat. Each stroke acts.
TEST_F(Form1Keys, TwoStrokesTypedWhileTheGameIsBusyActTwice) {
    Form1 form;
    ShowInADeveloperGame(form);
    int grants = 0;
    KeyHost.PostLedgerEntry = [&](int, Money amount) {
        Players[1].StudioCash += amount;
        ++grants;
    };
    Players[1].StudioCash = Money(0);
    QApplication::setActiveWindow(&form);
    Hooks.FocusMainPanel();
    test::HeldKeyOptions busy;
    busy.busyFromMs = 0;
    busy.busyUntilMs = 1000;
    test::StrikeKey(&form, Qt::Key_F3, 2, 150, busy);
    EXPECT_EQ(grants, 2);
    EXPECT_EQ(Players[1].StudioCash, Money(2000000000LL));
}

// A window over the main window that counts the Escapes that close it (a close the test's
// driver forces on a window left up is no Escape's).
class EscapeCounting : public QDialog {
  public:
    explicit EscapeCounting(QWidget* parent) : QDialog(parent) {}
    int escapes = 0;

  protected:
    void reject() override {
        ++escapes;
        QDialog::reject();
    }
};

// Regression: F2 then Escape typed while the game was busy left the Work page up (12 times in
// 20): the two strokes reached the game together, for the main window, F2 opened the page, and
// the toolkit dropped the Escape handed to the main window under it. Escape twice over two
// windows closed only the top one, the second Escape going to the window the first had closed.
// Each stroke acts in its turn on the window on top when its turn comes.
TEST_F(Form1Keys, StrokesTypedWhileTheGameIsBusyEachActOnTheWindowOnTopInTurn) {
    Form1 form;
    ShowInADeveloperGame(form);
    // The window system reports each stroke as the person makes it.
    test::ScriptedKeyboard keys(true);
    int ladder = 0;   // Escapes the main window took
    CurScreen = 117;  // where Escape's ladder redraws the production schedule
    KeyHost.DrawProductionSchedule = [&] { ++ladder; };
    int pages = 0, pageEscapes = 0;
    KeyHost.ShowWorkSchedules = [&] {
        ++pages;
        EscapeCounting page(&form);
        page.exec();
        pageEscapes += page.escapes;
    };
    QApplication::setActiveWindow(&form);
    Hooks.FocusMainPanel();
    test::HeldKeyOptions busy;
    busy.busyFromMs = 0;
    busy.busyUntilMs = 1000;
    test::StrikeKeys(&form, {Qt::Key_F2, Qt::Key_Escape}, 150, busy);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(pageEscapes, 1) << "Escape closed the page F2 opened";
    EXPECT_EQ(ladder, 0) << "the main window took no Escape";

    // Two windows stacked over the main window: each Escape closes the one on top.
    EscapeCounting under(&form), over(&form);
    for (EscapeCounting* w : {&under, &over}) {
        w->setModal(true);
        w->show();
        QApplication::setActiveWindow(w);
    }
    test::StrikeKey(&over, Qt::Key_Escape, 2, 150, busy);
    EXPECT_EQ(over.escapes, 1);
    EXPECT_EQ(under.escapes, 1) << "the second Escape closed the window under";
    EXPECT_FALSE(under.isVisible());
    EXPECT_EQ(ladder, 0);
}

TEST_F(Form1Keys, SizeBoxesTakeDigitsOnly) {
    Form1 form;
    forceText[0].Visible = true;
    form.SyncLabels();
    auto boxes = form.findChildren<QLineEdit*>();
    boxes.removeIf([](QLineEdit* b) { return b->objectName() == "aText"; });  // the speech box
    ASSERT_EQ(boxes.size(), 2);
    // The width box is the one shown (shown boxes are raised, so the order of children moves).
    QLineEdit* width = boxes[0]->isVisibleTo(&form) ? boxes[0] : boxes[1];
    Send(width, QEvent::KeyPress, Qt::Key_1, false, "1");
    test::ExpectMessage(AnsOk);
    Send(width, QEvent::KeyPress, Qt::Key_A, false, "a");
    EXPECT_EQ(width->text(), "1");
    EXPECT_EQ(forceText[0].Text, "1");
    EXPECT_EQ(test::ShownMessages().size(), 1u);
}

TEST_F(Form1Keys, ARunTimeErrorFromAKeyOrAClickIsReportedAndEndsTheProgram) {
    // The window's handlers dropped a run-time error in an empty catch: no report, no end.
    struct Case {
        const char* name;
        const char* routine;  // the title the report names
        std::function<void(Form1&)> act;
    };
    const Case cases[] = {
        {"key release", "Main Window Input",
         [](Form1& form) { Send(&form, QEvent::KeyRelease, Qt::Key_F2, false); }},
        {"label click", "Label Click",
         [](Form1& form) {
             // Every label the window shows takes its click; the menu and tab labels fail.
             // The release falls inside the label: one outside it is a press taken back.
             for (QLabel* label : form.findChildren<QLabel*>()) {
                 label->resize(std::max(label->width(), 4), std::max(label->height(), 4));
                 QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1),
                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                 QApplication::sendEvent(label, &release);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1 form;
        CurGame.GameRunning = Flag::True;
        KeyHost.ShowWorkSchedules = [] { RaiseError(5, "Invalid procedure call"); };
        form.MenuBarLabelClicked = [](int) { RaiseError(5, "Invalid procedure call"); };
        form.SubMenuLabelClicked = [](int) { RaiseError(5, "Invalid procedure call"); };
        const std::size_t shown = test::ShownMessages().size();
        test::ExpectMessage(AnsOk);
        int status = -1;
        try {
            c.act(form);
        } catch (const ProgramEnded& e) {
            status = e.status;
        }
        EXPECT_EQ(status, kExitFatal);
        ASSERT_EQ(test::ShownMessages().size(), shown + 1);
        const std::string& report = test::ShownMessages().back().text;
        EXPECT_NE(report.find("Invalid procedure call"), std::string::npos);
        EXPECT_NE(report.find(std::string("Error in Routine: ") + c.routine), std::string::npos)
            << report;
    }
}

}  // namespace
}  // namespace velmora
