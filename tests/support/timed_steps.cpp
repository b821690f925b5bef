// Steps a person takes over time, sent from posted events while the person's time passes.
#include "support/timed_steps.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>

#include <utility>

#include "platform/busy_input.h"
#include "support/held_key.h"
#include "support/mouse_clicks.h"

namespace velmora::test {

namespace {

class StepDriver : public QObject {
  public:
    StepDriver(std::vector<TimedStep> steps, const TimedStepsOptions& o)
        : steps_(std::move(steps)), options_(o) {}

    void Run() {
        outerModal_ = QApplication::activeModalWidget();
        Post();
        loop_.exec();
    }

  protected:
    bool event(QEvent* e) override {
        if (e->type() != kStep) return QObject::event(e);
        Step();
        return true;
    }

  private:
    static constexpr QEvent::Type kStep = static_cast<QEvent::Type>(QEvent::User + 141);

    void Post() { QCoreApplication::postEvent(this, new QEvent(kStep)); }

    void Step() {
        if (next_ > steps_.size()) return;
        if (next_ == steps_.size()) {
            ++next_;
            Finish();
            return;
        }
        const TimedStep& s = steps_[next_++];
        const int gap = s.atMs - nowMs_;
        nowMs_ = s.atMs;
        if (gap > 0) LetPersonsTimePass(gap, options_.letTimePass);
        // The next step (after the last, the finish) is posted before this one is sent: the
        // send may run a window's own loop, where the next then comes.
        Post();
        if (s.send) s.send();
    }

    void Finish() {
        // The person's input the program holds back while more waits behind it goes on first,
        // each in its turn, from the program's loop (a window one opens runs its own).
        if (InputWaitsInQueue() && ++waits_ < kMostWaits) {
            --next_;
            Post();
            return;
        }
        if (options_.afterLast) options_.afterLast();
        // A window the steps opened and nobody answered would keep this loop from ending.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal == outerModal_) break;
            ADD_FAILURE() << "a window " << options_.what
                          << " opened is still open: " << modal->windowTitle().toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->hide();
        }
        loop_.quit();
    }

    static constexpr int kMostWaits = 10000;

    QPointer<QWidget> outerModal_;
    int waits_ = 0;
    std::vector<TimedStep> steps_;
    TimedStepsOptions options_;
    std::size_t next_ = 0;
    int nowMs_ = 0;
    QEventLoop loop_;
};

}  // namespace

void LetPersonsTimePass(int ms, const std::function<void(int ms)>& letTimePass) {
    AdvanceFixedClock(ms);
    if (letTimePass)
        letTimePass(ms);
    else
        LetTimersTick(ms);
}

void RunTimedSteps(std::vector<TimedStep> steps, const TimedStepsOptions& options) {
    StepDriver driver(std::move(steps), options);
    driver.Run();
}

}  // namespace velmora::test
