// The clock, pauses and event yielding.
#include "platform/clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "platform/busy_input.h"
#include "platform/key_gate.h"
#include "platform/program.h"

namespace velmora {

namespace {
std::optional<ClockDateTime> gFixed;
bool gWaitsDisabled = false;
long long gPauseAskedMs = 0;
std::vector<int> gPauses;
std::function<void(std::uint64_t, int, int)> gDroppedPressWatcher;
constexpr std::size_t kMostPausesKept = 100000;
}  // namespace

ClockDateTime Now() {
    if (gFixed) return *gFixed;
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    // Every film's box office asks the time: the local time of the last second asked is kept.
    struct Last {
        bool held = false;
        std::time_t t = 0;
        std::tm tm{};
    };
    thread_local Last last;
    if (!last.held || t != last.t) {
        std::tm fresh{};
        localtime_r(&t, &fresh);
        last = {true, t, fresh};
    }
    const std::tm& tm = last.tm;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    return ClockDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,          tm.tm_hour,
                         tm.tm_min,         tm.tm_sec,     static_cast<int>(ms)};
}

std::string LongDateText(const ClockDateTime& date) {
    static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    // Every film's box office stamps today's date: the text of the last date asked is kept.
    struct Last {
        int year = 0, month = 0, day = 0;
        std::string text;
    };
    thread_local Last last;
    if (date.year == last.year && date.month == last.month && date.day == last.day)
        return last.text;
    const std::chrono::year_month_day ymd{std::chrono::year(date.year),
                                          std::chrono::month(static_cast<unsigned>(date.month)),
                                          std::chrono::day(static_cast<unsigned>(date.day))};
    if (!ymd.ok()) return {};
    const unsigned weekday = std::chrono::weekday(std::chrono::sys_days(ymd)).c_encoding();
    last = {date.year, date.month, date.day,
            std::string(kDays[weekday]) + ", " + kMonths[date.month - 1] + " " +
                std::to_string(date.day) + ", " + std::to_string(date.year)};
    return last.text;
}

float SecondsSinceMidnight() {
    const ClockDateTime n = Now();
    return static_cast<float>(n.hour * 3600 + n.minute * 60 + n.second) +
           static_cast<float>(n.millisecond) / 1000.0f;
}

long long MonotonicMs() {
    using namespace std::chrono;
    if (gFixed) {
        const ClockDateTime& f = *gFixed;
        const sys_days day{year_month_day{year(f.year), month(static_cast<unsigned>(f.month)),
                                          std::chrono::day(static_cast<unsigned>(f.day))}};
        const milliseconds at = day.time_since_epoch() + hours(f.hour) + minutes(f.minute) +
                                seconds(f.second) + milliseconds(f.millisecond);
        return at.count();
    }
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void DoEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    ThrowIfAbandonRequested();
}

void WaitForEvents(int ms) {
    if (!QCoreApplication::instance()) return;
    // The form of processEvents with a time limit ignores WaitForMoreEvents and returns at once
    // when nothing is pending, so a loop around it spins a whole core. The one-argument form
    // sleeps in the window system until an event arrives; a one-shot timer bounds the sleep.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(ms > 0 ? ms : 0);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ThrowIfAbandonRequested();
}

namespace {

// Eats the player's input while it is installed on the application.
class InputDropper : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (gDroppedPressWatcher) {
                    const auto* m = static_cast<const QMouseEvent*>(event);
                    const QPoint at = m->globalPosition().toPoint();
                    gDroppedPressWatcher(m->timestamp(), at.x(), at.y());
                }
                return true;
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                // The key gate still counts the key up or down (seen once, at the window).
                if (qobject_cast<QWindow*>(watched)) {
                    const auto* k = static_cast<const QKeyEvent*>(event);
                    NoteKeyThrownAway(k->key(), event->type() == QEvent::KeyRelease,
                                      k->isAutoRepeat(), k->timestamp());
                }
                return true;
            case QEvent::MouseButtonRelease:
            case QEvent::Wheel:
            case QEvent::ShortcutOverride:
                return true;
            default:
                return QObject::eventFilter(watched, event);
        }
    }
};

}  // namespace

void DropPendingInput() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    InputDropper dropper;
    app->installEventFilter(&dropper);
    // The input waiting in the busy input queue goes with the rest.
    HandWaitingInputToDropper();
    QCoreApplication::processEvents();
    app->removeEventFilter(&dropper);
    ThrowIfAbandonRequested();
}

void SetDroppedPressWatcher(std::function<void(std::uint64_t, int, int)> watcher) {
    gDroppedPressWatcher = std::move(watcher);
}

bool EventLoopAvailable() {
    return QCoreApplication::instance() != nullptr && !QCoreApplication::closingDown();
}

void Sleep(int ms) {
    if (ms > 0) {
        gPauseAskedMs += ms;
        if (gPauses.size() < kMostPausesKept) gPauses.push_back(ms);
    }
    if (gWaitsDisabled || ms <= 0) return;
    // Paint what is pending first, so the pause shows the latest picture.
    if (QCoreApplication::instance()) {
        const WaitingInputHeldBack inputWaits;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ThrowIfAbandonRequested();
    QThread::msleep(static_cast<unsigned long>(ms));
}

void FrameTick(int ms) {
    if (gWaitsDisabled || ms <= 0 || !QCoreApplication::instance()) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    {
        const WaitingInputHeldBack inputWaits;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    ThrowIfAbandonRequested();
}

void SetFixedClock(std::optional<ClockDateTime> moment) {
    gFixed = moment;
}
void SetWaitsDisabled(bool disabled) {
    gWaitsDisabled = disabled;
}
long long PauseAskedMs() {
    return gPauseAskedMs;
}
const std::vector<int>& PausesAsked() {
    return gPauses;
}
void ClearPausesAsked() {
    gPauses.clear();
}
bool WaitsDisabled() {
    return gWaitsDisabled;
}

}  // namespace velmora
