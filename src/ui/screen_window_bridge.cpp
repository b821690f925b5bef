// The amount timer on a Qt timer, and the beep through the application.
#include "ui/screen_window_bridge.h"

#include <QApplication>
#include <QTimer>

#include "core/error_trace.h"
#include "core/hooks.h"
#include "gfx/main_window_values.h"
#include "ui/amount_field.h"

namespace velmora {

void InstallScreenWindowBridge() {
    // One timer for the program; the hooks are set again on every call.
    static QTimer* timer = nullptr;
    if (!timer) {
        timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout,
                         [] { RunGuardedEntry("Amount Timer", [] { AmtTimerTick(); }); });
    }
    AmtTimerChanged = [] {
        timer->setInterval(AmtTimer.Interval);
        if (AmtTimer.Enabled && !timer->isActive()) timer->start();
        if (!AmtTimer.Enabled) timer->stop();
    };
    Hooks.BeepSound = [] { QApplication::beep(); };
}

}  // namespace velmora
