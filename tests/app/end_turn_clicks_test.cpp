// End Turn clicked through the main window's own mouse input, in a game of one person and in
// a game of three taking turns: however the clicks of a double click or a longer burst fall
// around the turn, one burst ends one turn, End Turn takes no press until the next turn has
// been shown a second or the person has done something else (and shows the busy pointer
// meanwhile), and a click after that ends it.
#include <gtest/gtest.h>

#include <QtGui/qtguiglobal.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "app/key_commands.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "devtools/soak_driver.h"
#include "finance/ledger.h"
#include "gfx/main_window_boxes.h"
#include "gfx/menu_bar.h"
#include "gfx/window_labels.h"
#include "platform/program.h"
#include "support/game_hashes.h"
#include "support/held_key.h"
#include "support/test_support.h"
#include "turn/turn_phases.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"

// The window system's own entry for a mouse event, which Qt's test library drives too (Qt GUI
// exports it): from here an event takes the road of a real one, Qt GUI making the second press
// of a quick second click a double click by the times the events carry.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace velmora {
namespace {

constexpr int kEndTurn = 22;
constexpr QEvent::Type kPress = QEvent::MouseButtonPress;
constexpr QEvent::Type kRelease = QEvent::MouseButtonRelease;

// A mouse event over End Turn, `at` milliseconds after the press of the first click.
struct Timed {
    QEvent::Type type;
    int at;
};
using Events = std::vector<Timed>;
// A press or release of `key` sent through the window system to the main window, `at`
// milliseconds after the press of the first click.
struct TimedKey {
    QEvent::Type type;
    int key;
    int at;
};
using Keys = std::vector<TimedKey>;

// The parameter: how many people take turns (studios 1 to n).
struct EndTurnClicks : ::testing::TestWithParam<int> {
    std::unique_ptr<Form1> form;
    int turnsEnded = 0;
    int firstPress = 100000;   // the window system's clock at the first click's press, in ms
    int clockAt = firstPress;  // the same clock's moment the platform's clock stands at
    int turnMs = 400;          // how long the end of a turn takes, from the first click's press
    Events early;              // queued as the end of the turn begins: the turn's yields take them
    Events waiting;            // queued after the turn's last yield: waiting when the turn is done
    Keys earlyKeys;            // queued as the end of the turn begins, as `early`
    std::vector<int> granted;  // the studio each grant of F3 went to

    void SetUp() override {
        form = std::make_unique<Form1>();
        test::StartTenStudioComputerGame(GetParam());
        // The main menu's size boxes go as its New Game starts a game.
        Hooks.ShowScreenSizeBoxes(false);
        ASSERT_EQ(CurPlayer, 1);
        SetPlayerWaitScript(AnswerAsTheDriver);
        // The paper a talent's death opens in a month would wait for a reader these clicks
        // never are.
        Hooks.OpenDailyFlixPaper = [] {};
        TurnPhaseRecorder = [this](std::string_view name) {
            if (name == "ResetWorkBank") {
                ++turnsEnded;
                Queue(std::exchange(early, {}));
                QueueKeys(std::exchange(earlyKeys, {}));
            }
            // The last step of the next turn's start, after its last yield.
            if (name == "OpenAgendaScreen" || name == "DrawOfficePicture") {
                ClockTo(firstPress + turnMs);
                Queue(std::exchange(waiting, {}));
            }
        };
        form->show();
        form->SyncLabels();
        const QWidget* target = form->childAt(EndTurnPlace().toPoint());
        ASSERT_NE(qobject_cast<const QLabel*>(target), nullptr) << "End Turn's label is there";
    }
    void TearDown() override { form.reset(); }

    // The middle of End Turn's icon, in the window's pixels.
    static QPointF EndTurnPlace() {
        const PictureBox& bar = WindowBoxes().MenuBar;
        return QPointF(bar.Left() + MenuEntryLeft(kEndTurn) + 17, bar.Top() + 17);
    }
    // Moves the platform's clock on to the window system's moment `when` (never back: an event
    // handled late is handled at the later moment).
    void ClockTo(int when) {
        if (when <= clockAt) return;
        test::AdvanceFixedClock(when - clockAt);
        clockAt = when;
    }
    // Queues what the player does at `at` ms after the first click's press as the window system
    // queues it: it is handled when the application next looks at its queue, the platform's
    // clock then at its moment.
    void QueueAt(int at, std::function<void(int when)> send) {
        const int when = firstPress + at;
        QMetaObject::invokeMethod(
            qApp,
            [=, this] {
                ClockTo(when);
                send(when);
            },
            Qt::QueuedConnection);
    }
    // Queues the mouse events over End Turn.
    void Queue(const Events& events) {
        QWindow* window = form->windowHandle();
        const QPointF at = EndTurnPlace();
        const QPointF global = form->mapToGlobal(at);
        for (const Timed& e : events)
            QueueAt(e.at, [=](int when) {
                qt_handleMouseEvent(window, at, global,
                                    e.type == kRelease ? Qt::NoButton : Qt::LeftButton,
                                    Qt::LeftButton, e.type, Qt::NoModifier, when);
            });
    }
    // Queues the keys, for the main window.
    void QueueKeys(const Keys& keys) {
        for (const TimedKey& k : keys)
            QueueAt(k.at, [this, k](int when) {
                test::SendKeyByWindowSystem(form->windowHandle(), k.type, k.key, Qt::NoModifier, {},
                                            false, static_cast<std::uint64_t>(when));
            });
    }
    // A click `at` ms after the first click's press, and what the application does with it.
    void Click(int at = 0) {
        Queue({{kPress, at}, {kRelease, at + 60}});
        Process();
    }
    // A click on the date label, which takes a click and does nothing with it, `at` ms after
    // the first click's press.
    void ClickTheDate(int at) {
        const PictureBox& back = WindowBoxes().GameBack;
        const QPoint date(back.Left() + DateLabel.Left + 2, back.Top() + DateLabel.Top + 2);
        form->SyncLabels();
        ASSERT_NE(qobject_cast<const QLabel*>(form->childAt(date)), nullptr);
        for (const QEvent::Type type : {kPress, kRelease})
            qt_handleMouseEvent(form->windowHandle(), date, form->mapToGlobal(date),
                                type == kPress ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton,
                                type, Qt::NoModifier, firstPress + at);
        Process();
    }
    static void Process() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // F3 grants its billion, each grant's studio kept in `granted`. The clicks after come after
    // the moment every test's first click comes, and a click elsewhere first: the toolkit, which
    // keeps the last press over tests, takes no click here or in a test after for the second
    // click of a double click.
    void GrantsRecordedFromAFreshClick() {
        CurGame.Difficulty = 1;
        KeyHost.PostLedgerEntry = [this](int category, Money) {
            if (category == 48) granted.push_back(CurPlayer);
        };
        firstPress += 10000;
        ClickTheDate(-5000);
    }

    // The first click on End Turn and the later clicks of its burst, by when each comes.
    struct Burst {
        const char* name;
        Events early, waiting, after;  // `after`: queued once the next turn stands
    };
    // Each burst ends one turn, and the next person's turn stands.
    void EachEndsOneTurn(const std::vector<Burst>& bursts) {
        for (const Burst& b : bursts) {
            SCOPED_TRACE(b.name);
            const int before = turnsEnded;
            const int next = CurPlayer % GetParam() + 1;
            early = b.early;
            waiting = b.waiting;
            Click();
            Queue(b.after);
            Process();
            EXPECT_EQ(turnsEnded, before + 1) << "one turn ended";
            EXPECT_EQ(CurPlayer, next) << "the next person's turn stands";
            firstPress += 10000;
        }
    }
};

// Regression: the second click of a double click on End Turn ended the next person's turn as
// well: that person's month ran, overhead and interest charged, and was never seen.
TEST_P(EndTurnClicks, OneClickEndsOneTurnHoweverTheSecondClickOfADoubleClickFalls) {
    // A second press within 400 ms of the first makes a double click.
    EachEndsOneTurn({
        // second click                                  early  waiting  after
        {"of a double click, waiting when the turn is done",
         {},
         {{kPress, 150}, {kRelease, 210}},
         {}},
        {"made while a long turn ran, waiting when it is done",
         {},
         {{kPress, 1500}, {kRelease, 1560}},
         {}},
        {"of a double click, after the next turn stood", {}, {}, {{kPress, 150}, {kRelease, 210}}},
        {"pressed while the turn ran, released after it", {{kPress, 1500}}, {}, {{kRelease, 1560}}},
    });
    // A click once the next turn stands is that person's End Turn.
    const int before = turnsEnded;
    Click();
    EXPECT_EQ(turnsEnded, before + 1);
}

// Regression: the window system makes the second click of a burst a double click but a third
// a plain press, and that press ended the next person's turn, charged and never seen. Each
// click of a burst falls within the double-click time of the one before, wherever the turn
// stood when it came: however many it has, the burst ends one turn.
TEST_P(EndTurnClicks, OneBurstOfClicksEndsOneTurnHoweverManyClicksItHas) {
    EachEndsOneTurn({
        {"three clicks, the second and third after the next turn stood",
         {},
         {},
         {{kPress, 150}, {kRelease, 210}, {kPress, 300}, {kRelease, 360}}},
        {"three clicks, the second waiting when the turn was done",
         {},
         {{kPress, 150}, {kRelease, 210}},
         {{kPress, 300}, {kRelease, 360}}},
        {"three clicks, the second made while the turn ran",
         {{kPress, 150}, {kRelease, 210}},
         {},
         {{kPress, 300}, {kRelease, 360}}},
        {"four clicks, the second and third waiting",
         {},
         {{kPress, 150}, {kRelease, 210}, {kPress, 300}, {kRelease, 360}},
         {{kPress, 450}, {kRelease, 510}}},
        {"four clicks: one while the turn ran, one waiting, one after",
         {{kPress, 150}, {kRelease, 210}},
         {{kPress, 300}, {kRelease, 360}},
         {{kPress, 450}, {kRelease, 510}}},
        {"four clicks 300 ms apart, the third 600 ms after the first",
         {},
         {{kPress, 300}, {kRelease, 360}},
         {{kPress, 600}, {kRelease, 660}, {kPress, 900}, {kRelease, 960}}},
    });
}

// A click once the next turn has been shown a second is the next person's End Turn, even one
// that follows a burst whose last click was waiting when the turn was done.
TEST_P(EndTurnClicks, AClickAfterAPauseEndsTheNextTurn) {
    const int people = GetParam();
    const int first = CurPlayer;
    waiting = {{kPress, 150}, {kRelease, 210}};
    Click();
    const int pause = turnMs + static_cast<int>(kTurnShownWaitMs);
    Queue({{kPress, pause}, {kRelease, pause + 60}});
    Process();
    EXPECT_EQ(turnsEnded, 2);
    EXPECT_EQ(CurPlayer, (first + 1) % people + 1) << "the turn after the next stands";
}

// Regression: a slow second click on End Turn, 450 to 625 ms after the first, came once the
// next person's turn stood (it takes under 450 ms) and ended that turn unseen.
TEST_P(EndTurnClicks, EndTurnTakesNoPressUntilTheNextTurnHasBeenShownASecond) {
    // The next turn stands 400 ms after the first click's press; End Turn waits until 1400 ms.
    struct Case {
        const char* name;
        int press, release;  // the second click's, ms after the first click's press
        bool ends;           // it ends the next person's turn
    };
    const Case cases[] = {
        // name                                           press  release ends
        {"0.2 s: the second click of a double click", 200, 260, false},
        {"0.45 s", 450, 510, false},
        {"0.6 s", 600, 660, false},
        {"0.9 s", 900, 960, false},
        {"1.5 s: the turn has been shown a second", 1500, 1560, true},
        {"pressed while the turn ran, held past the wait", 300, 1500, false},
        {"pressed at 0.6 s, held past the wait", 600, 1500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = turnsEnded;
        const int next = CurPlayer % GetParam() + 1;
        if (c.press < turnMs) early = {{kPress, c.press}};
        Click();
        if (c.press >= turnMs) Queue({{kPress, c.press}});
        Queue({{kRelease, c.release}});
        Process();
        EXPECT_EQ(turnsEnded, before + (c.ends ? 2 : 1));
        EXPECT_EQ(CurPlayer, c.ends ? next % GetParam() + 1 : next);
        firstPress += 10000;
    }
}

// The person's own input after his turn stands shows he has seen it: End Turn then takes his
// next press at once. A key that does nothing does not.
// Regression: Shift (or any key nothing takes) 0.25-0.45 s after End Turn lifted the wait, and
// a second click at 0.6-0.86 s ended the next turn unseen; Escape with nothing up to close did
// the same, taken for a command run.
TEST_P(EndTurnClicks, ThePersonsOtherInputLiftsTheWaitAtOnceAKeyThatDoesNothingDoesNot) {
    // A box of the window with the keyboard, which takes the keys that type: up only for the
    // keys typed into it, so that elsewhere no control of the window takes a key.
    QLineEdit box(form.get());
    box.setGeometry(0, 0, 1, 1);
    box.hide();
    const auto tap = [this](int key, QWidget* focus) {
        if (focus) {
            focus->show();
            focus->setFocus();
        }
        test::HeldKeyOptions at700;
        at700.pauseMs = 0;
        ClockTo(firstPress + 700);
        test::TapKey(form.get(), key, at700);
    };
    struct Case {
        const char* name;
        std::function<void()> input;
        bool lifts;
    };
    const Case cases[] = {
        {"Shift alone", [&] { tap(Qt::Key_Shift, nullptr); }, false},
        {"F12, which nothing takes", [&] { tap(Qt::Key_F12, nullptr); }, false},
        {"Escape, with nothing up to close", [&] { tap(Qt::Key_Escape, nullptr); }, false},
        {"Enter, with nothing to take it", [&] { tap(Qt::Key_Return, nullptr); }, false},
        {"Space, with nothing to take it", [&] { tap(Qt::Key_Space, nullptr); }, false},
        {"Tab, with no control to move to", [&] { tap(Qt::Key_Tab, nullptr); }, false},
        {"F4, a developer's key out of developer mode", [&] { tap(Qt::Key_F4, nullptr); }, false},
        {"F9, a developer's key out of developer mode", [&] { tap(Qt::Key_F9, nullptr); }, false},
        {"a letter, which nothing takes", [&] { tap(Qt::Key_Q, nullptr); }, false},
        {"F1, the main window's help",
         [&] {
             test::ExpectMessage(AnsOk);
             tap(Qt::Key_F1, nullptr);
         },
         true},
        {"a click on the date", [&] { ClickTheDate(700); }, true},
        {"Shift alone, in a box that takes keys", [&] { tap(Qt::Key_Shift, &box); }, false},
        {"a letter typed into a box", [&] { tap(Qt::Key_Q, &box); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = turnsEnded;
        Click();
        ASSERT_EQ(turnsEnded, before + 1);
        Click(600);
        EXPECT_EQ(turnsEnded, before + 1) << "the turn just shown waits";
        c.input();
        Click(1100);
        EXPECT_EQ(turnsEnded, before + (c.lifts ? 2 : 1))
            << (c.lifts ? "the person's input lifted the wait" : "the wait stands");
        box.setVisible(false);
        form->setFocus();
        firstPress += 10000;
    }
}

// Regression: End Turn looked as it always does while it took no press, and a press on it
// was refused with only the bell. Over End Turn the busy pointer shows while it waits, and
// the arrow again once it takes presses: the wait over, or lifted by the person's input.
TEST_P(EndTurnClicks, EndTurnShowsTheBusyPointerWhileItTakesNoPress) {
    const QWidget* endTurn = form->childAt(EndTurnPlace().toPoint());
    const auto pointer = [&] {
        form->SyncLabels();
        return endTurn->cursor().shape();
    };
    ASSERT_EQ(pointer(), Qt::ArrowCursor) << "before the first End Turn";
    Click();
    ASSERT_EQ(turnsEnded, 1);
    EXPECT_EQ(pointer(), Qt::WaitCursor) << "the turn just shown waits";
    ClockTo(firstPress + turnMs + static_cast<int>(kTurnShownWaitMs) - 1);
    EXPECT_EQ(pointer(), Qt::WaitCursor) << "a moment before the wait ends";
    ClockTo(firstPress + turnMs + static_cast<int>(kTurnShownWaitMs));
    EXPECT_EQ(pointer(), Qt::ArrowCursor) << "the wait is over";
    // The person's click elsewhere lifts it at once.
    firstPress += 10000;
    Click();
    ASSERT_EQ(turnsEnded, 2);
    ASSERT_EQ(pointer(), Qt::WaitCursor);
    ClickTheDate(700);
    EXPECT_EQ(pointer(), Qt::ArrowCursor) << "the person's click lifted the wait";
}

// Regression: while a month was worked out (12-17 s under load) the pointer went back to the
// arrow as soon as a step of the month set it (a save on the way), and presses went nowhere
// unseen. The hourglass shows over the whole window while the month is worked out, the arrow
// over a page it waits on, and the arrow again however the month ends.
TEST_P(EndTurnClicks, TheBusyPointerShowsWhileTheMonthIsWorkedOut) {
    const QWidget* endTurn = form->childAt(EndTurnPlace().toPoint());
    struct Seen {
        std::string phase;
        Qt::CursorShape window, endTurn;
    };
    std::vector<Seen> seen;
    const auto recordTurn = TurnPhaseRecorder;
    TurnPhaseRecorder = [&](std::string_view name) {
        recordTurn(name);
        seen.push_back({std::string(name), form->cursor().shape(), endTurn->cursor().shape()});
    };
    std::vector<std::pair<std::string, Qt::CursorShape>> atWaits;
    SetPlayerWaitScript([&](std::string_view name) {
        atWaits.emplace_back(name, form->cursor().shape());
        AnswerAsTheDriver(name);
    });
    struct Case {
        const char* name;
        std::function<void()> before;  // sets the month up
        bool abandoned;                // the month ends in an operation given up
    };
    const Case cases[] = {
        // name                                   before                               abandoned
        {"a month saved on its way",
         [] {
             CurGame.AutoSave = Flag::True;
             CurGame.SlotName = "SG001";
         },
         false},
        {"a month with a page it waits on", [] { Hooks.OpenDailyFlixPaper = [] {}; }, false},
        {"a month given up on a full disk", [] {}, true},
    };
    bool waitsSeen = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        seen.clear();
        atWaits.clear();
        if (c.abandoned) {
            Hooks.OperationAbandoned = [](const std::string&) {};
            TurnPhaseRecorder = [&](std::string_view name) {
                seen.push_back(
                    {std::string(name), form->cursor().shape(), endTurn->cursor().shape()});
                if (name == "AutoSave") throw OperationAbandoned{"Disk full"};
            };
        }
        Click();
        ASSERT_FALSE(seen.empty());
        for (const Seen& s : seen) {
            EXPECT_EQ(s.window, Qt::WaitCursor) << "over the window at " << s.phase;
            EXPECT_EQ(s.endTurn, Qt::WaitCursor) << "over End Turn at " << s.phase;
        }
        EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor) << "the month is over";
        for (const auto& [wait, shape] : atWaits)
            EXPECT_EQ(shape, Qt::ArrowCursor) << "over the page of the " << wait;
        waitsSeen = waitsSeen || !atWaits.empty();
        firstPress += 10000;
        ClockTo(firstPress);
    }
    EXPECT_TRUE(waitsSeen) << "the months waited on a page";
}

// Regression: a press on End Turn slid off its icon before the release still ended the turn,
// as the menu bar's other icons opened their screens: a press slid off is taken back.
TEST_P(EndTurnClicks, APressSlidOffEndTurnBeforeItsReleaseEndsNoTurn) {
    QWindow* window = form->windowHandle();
    const QPointF on = EndTurnPlace();
    for (const QPointF off : {on + QPointF(0, 60), on + QPointF(-40, 0), on + QPointF(60, 30)}) {
        SCOPED_TRACE(testing::Message() << off.x() << ", " << off.y());
        const auto send = [&](QPointF at, Qt::MouseButtons held, Qt::MouseButton button,
                              QEvent::Type type, int when) {
            qt_handleMouseEvent(window, at, form->mapToGlobal(at), held, button, type,
                                Qt::NoModifier, firstPress + when);
        };
        send(on, Qt::LeftButton, Qt::LeftButton, kPress, 0);
        send((on + off) / 2, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove, 80);
        send(off, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove, 160);
        send(off, Qt::NoButton, Qt::LeftButton, kRelease, 240);
        Process();
        EXPECT_EQ(turnsEnded, 0);
        EXPECT_EQ(CurPlayer, 1);
        firstPress += 10000;
    }
    Click();  // a click that stays on the icon ends the turn
    EXPECT_EQ(turnsEnded, 1);
}

// Regression: in hot-seat, F3 struck twice right after the click on End Turn, while the game was
// busy, granted the person who had just ended his turn twice: the strokes were handled at the
// first yield of the click's own act, before the turn took the input. Keys typed after the
// click never act in the turn that ends, nor unseen in the next.
TEST_P(EndTurnClicks, KeysTypedAfterTheClickActInNoTurn) {
    GrantsRecordedFromAFreshClick();
    const int next = CurPlayer % GetParam() + 1;
    // The click and then two strokes of F3, all waiting when the game takes the click.
    Queue({{kPress, 0}, {kRelease, 60}});
    for (const int at : {150, 350})
        QueueKeys({{QEvent::KeyPress, Qt::Key_F3, at}, {QEvent::KeyRelease, Qt::Key_F3, at + 80}});
    Process();
    EXPECT_EQ(turnsEnded, 1);
    EXPECT_EQ(CurPlayer, next);
    EXPECT_EQ(granted, std::vector<int>{}) << "no grant in the turn that ended, nor in the next";
}

// Regression: in hot-seat, a key struck 0.14-0.6 s after the click on End Turn, while the turn
// ran, and let go once the next turn stood acted in that turn: F3 granted the next person a
// billion he never asked for, and a key between two clicks on End Turn lifted its wait, so the
// second click ended the next turn before it was seen. A key pressed before the next turn stood
// belongs to the turn that ended: it acts in no turn and lifts no wait. A stroke made after it
// stood acts in it.
TEST_P(EndTurnClicks, AKeyPressedWhileTheTurnRanActsInNoTurnWhenLetGoAfterIt) {
    GrantsRecordedFromAFreshClick();
    // The turn stands 400 ms after the click's press, and End Turn waits until 1400 ms.
    struct Case {
        const char* name;
        int key;
        int press, release;  // ms after the click's press
    };
    const Case cases[] = {
        {"F3, let go as the turn stands", Qt::Key_F3, 140, 420},
        {"F3, let go 0.6 s after the click", Qt::Key_F3, 300, 600},
        {"F1, whose help would lift the wait", Qt::Key_F1, 250, 520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = turnsEnded;
        const int next = CurPlayer % GetParam() + 1;
        earlyKeys = {{QEvent::KeyPress, c.key, c.press}};
        Click();
        ASSERT_EQ(turnsEnded, before + 1);
        const std::size_t shown = test::ShownMessages().size();
        granted.clear();
        QueueKeys({{QEvent::KeyRelease, c.key, c.release}});
        Process();
        EXPECT_EQ(granted, std::vector<int>{}) << "no grant in the next turn";
        EXPECT_EQ(test::ShownMessages().size(), shown) << "no help in the next turn";
        Click(900);
        EXPECT_EQ(turnsEnded, before + 1) << "the turn just shown waits";
        EXPECT_EQ(CurPlayer, next);
        firstPress += 10000;
    }
    // F3 struck once the turn stands grants the person whose turn it is.
    granted.clear();
    QueueKeys({{QEvent::KeyPress, Qt::Key_F3, 0}, {QEvent::KeyRelease, Qt::Key_F3, 80}});
    Process();
    EXPECT_EQ(granted, std::vector<int>{CurPlayer});
}

// Regression: in hot-seat, F3 struck 0.02-0.3 s after the click on End Turn, its press and
// release both handed over once the next turn stood, granted the next person a billion: the next
// turn stands a tenth of a second after the click, before the stroke is sent, and a turn that
// takes longer may leave a stroke sent while it ran with the window system after the input
// waiting is thrown away. Input sent before the next turn stood, or so soon after the click that
// nobody could have seen that turn, belongs to the turn that ended: it acts in no turn and lifts
// no wait. A stroke made once the turn has been seen acts.
TEST_P(EndTurnClicks, AStrokeSentRightAfterTheClickActsInNoTurnWhenHandedOverAfterIt) {
    GrantsRecordedFromAFreshClick();
    // The click's release comes 60 ms after its press; each stroke reaches the program once the
    // next turn stands, `turn` ms after the click's press. End Turn waits a second after that.
    struct Case {
        const char* name;
        int turn;
        std::function<void()> input;
    };
    const auto stroke = [this](int key, int at) {
        QueueKeys({{QEvent::KeyPress, key, at}, {QEvent::KeyRelease, key, at}});
    };
    const Case cases[] = {
        {"F3 struck 0.02 s after the click, sent while the turn ran", 400,
         [&] { stroke(Qt::Key_F3, 80); }},
        {"F3 held 0.1 s, sent while the turn ran", 400,
         [&] {
             QueueKeys(
                 {{QEvent::KeyPress, Qt::Key_F3, 150}, {QEvent::KeyRelease, Qt::Key_F3, 250}});
         }},
        {"F3 struck 0.12 s after the click, the turn standing at 0.1 s", 100,
         [&] { stroke(Qt::Key_F3, 180); }},
        {"F3 struck 0.3 s after the click, the turn standing at 0.1 s", 100,
         [&] { stroke(Qt::Key_F3, 360); }},
        {"F1, whose help would lift the wait", 100, [&] { stroke(Qt::Key_F1, 200); }},
        {"a click on the date, which would lift the wait", 400, [&] { ClickTheDate(300); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = turnsEnded;
        const int next = CurPlayer % GetParam() + 1;
        turnMs = c.turn;
        Click();
        ASSERT_EQ(turnsEnded, before + 1);
        const std::size_t shown = test::ShownMessages().size();
        granted.clear();
        c.input();
        Process();
        EXPECT_EQ(granted, std::vector<int>{}) << "no grant in the next turn";
        EXPECT_EQ(test::ShownMessages().size(), shown) << "no help in the next turn";
        Click(c.turn + 500);
        EXPECT_EQ(turnsEnded, before + 1) << "the turn just shown waits";
        EXPECT_EQ(CurPlayer, next);
        firstPress += 10000;
    }
    // F3 struck once the turn has stood 2 s grants the person whose turn it is.
    turnMs = 100;
    Click();
    granted.clear();
    stroke(Qt::Key_F3, 2100);
    Process();
    EXPECT_EQ(granted, std::vector<int>{CurPlayer});
}

INSTANTIATE_TEST_SUITE_P(People, EndTurnClicks, ::testing::Values(1, 3));

// Regression: closing the window (its close button, the window manager) dropped a game changed
// since its save without a word. It now asks as the file menu's quit does; No keeps the window
// and the game. A game never saved is lost whole: a game just started closed at once, though
// the quit to the main menu asks for it, and now the close asks alike.
TEST(WindowClose, AGameThatWouldBeLostClosesOnlyWhenThePlayerSaysSo) {
    Form1 form;
    const std::string neverSaved =
        "Close Velmora without saving?\r\n\r\nThis game has never been saved, so the whole "
        "game will be lost.";
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "money posted" : "a game just started");
        test::StartTenStudioComputerGame();
        form.show();
        if (played) {
            Money price(250000);
            PostLedgerEntry(Ledger::ArtPurchase, price);
        }
        const std::size_t shown = test::ShownMessages().size();
        test::ExpectMessage(AnsNo);
        EXPECT_FALSE(form.close());
        ASSERT_EQ(test::ShownMessages().size(), shown + 1);
        EXPECT_EQ(test::ShownMessages().back().text, neverSaved);
        EXPECT_EQ(test::ShownMessages().back().defaultButton(), MbDefaultButton2);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(CurGame.GameRunning.isSet()) << "No keeps the game";
        test::ExpectMessage(AnsYes);
        EXPECT_TRUE(form.close());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(test::ShownMessages().size(), shown + 2);
    }
}

}  // namespace
}  // namespace velmora
