// End Turn clicked through the main window's own mouse input, in a game of one person and in
// a game of three taking turns: however the clicks of a double click or a longer burst fall
// around the turn, one burst ends one turn, and a click after a pause ends the next one.
#include <gtest/gtest.h>

#include <QtGui/qtguiglobal.h>
#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "core/game_records.h"
#include "devtools/soak_driver.h"
#include "finance/ledger.h"
#include "gfx/main_window_boxes.h"
#include "gfx/menu_bar.h"
#include "support/game_hashes.h"
#include "support/test_support.h"
#include "turn/turn_phases.h"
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

// The parameter: how many people take turns (studios 1 to n).
struct EndTurnClicks : ::testing::TestWithParam<int> {
    std::unique_ptr<Form1> form;
    int turnsEnded = 0;
    int firstPress = 100000;  // the window system's clock at the first click's press, in ms
    Events early;             // queued as the end of the turn begins: the turn's yields take them
    Events waiting;           // queued after the turn's last yield: waiting when the turn is done

    void SetUp() override {
        form = std::make_unique<Form1>();
        test::StartTenStudioComputerGame(GetParam());
        ASSERT_EQ(CurPlayer, 1);
        SetPlayerWaitScript(AnswerAsTheDriver);
        TurnPhaseRecorder = [this](std::string_view name) {
            if (name == "ResetWorkBank") {
                ++turnsEnded;
                Queue(std::exchange(early, {}));
            }
            // The last step of the next turn's start, after its last yield.
            if (name == "OpenAgendaScreen" || name == "DrawOfficePicture")
                Queue(std::exchange(waiting, {}));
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
    // Queues the events as the window system queues what the player does: each is handled
    // when the application next looks at its queue.
    void Queue(const Events& events) {
        QWindow* window = form->windowHandle();
        const QPointF at = EndTurnPlace();
        const QPointF global = form->mapToGlobal(at);
        for (const Timed& e : events) {
            const int when = firstPress + e.at;
            QMetaObject::invokeMethod(
                qApp,
                [=] {
                    qt_handleMouseEvent(window, at, global,
                                        e.type == kRelease ? Qt::NoButton : Qt::LeftButton,
                                        Qt::LeftButton, e.type, Qt::NoModifier, when);
                },
                Qt::QueuedConnection);
        }
    }
    // A click `at` ms after the first click's press, and what the application does with it.
    void Click(int at = 0) {
        Queue({{kPress, at}, {kRelease, at + 60}});
        Process();
    }
    static void Process() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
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

// A click after a pause of the double-click time is the next person's End Turn, even one that
// follows a burst whose last click was waiting when the turn was done.
TEST_P(EndTurnClicks, AClickAfterAPauseEndsTheNextTurn) {
    const int people = GetParam();
    const int pause = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int first = CurPlayer;
    waiting = {{kPress, 150}, {kRelease, 210}};
    Click();
    Queue({{kPress, 150 + pause}, {kRelease, 210 + pause}});
    Process();
    EXPECT_EQ(turnsEnded, 2);
    EXPECT_EQ(CurPlayer, (first + 1) % people + 1) << "the turn after the next stands";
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

INSTANTIATE_TEST_SUITE_P(People, EndTurnClicks, ::testing::Values(1, 3));

// Regression: closing the window (its close button, the window manager) dropped a game changed
// since its save without a word. It now asks as the file menu's quit does; No keeps the window
// and the game, and a game with nothing to lose closes at once.
TEST(WindowClose, AGameChangedSinceItsSaveClosesOnlyWhenThePlayerSaysSo) {
    Form1 form;
    test::StartTenStudioComputerGame();
    form.show();
    EXPECT_TRUE(form.close()) << "a game just started closes";
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(test::ShownMessages().empty()) << "a game just started has nothing to lose";

    test::StartTenStudioComputerGame();
    form.show();
    Money price(250000);
    PostLedgerEntry(Ledger::ArtPurchase, price);
    test::ExpectMessage(AnsNo);
    EXPECT_FALSE(form.close());
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "Close Velmora without saving?\r\n\r\nThis game has never been saved, so the "
              "whole game will be lost.");
    EXPECT_EQ(test::ShownMessages()[0].defaultButton(), MbDefaultButton2);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(CurGame.GameRunning.isSet()) << "No keeps the game";
    test::ExpectMessage(AnsYes);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(test::ShownMessages().size(), 2u);
}

}  // namespace
}  // namespace velmora
