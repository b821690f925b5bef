#pragma once
// One application-wide event filter of a kind, installed once: the key gate, the held-close gate
// and the window-owner rule each watch every event of the application from its start.
#include <QCoreApplication>
#include <QObject>

namespace velmora {

// Makes the filter of type Filter, a child of the application, and installs it; slot names it
// till the application deletes it. Does nothing before the application exists or when the
// filter stands already.
template <class Filter>
void InstallApplicationFilter(Filter*& slot) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || slot) return;
    slot = new Filter;
    slot->setParent(app);
    Filter** named = &slot;
    QObject::connect(slot, &QObject::destroyed, [named] { *named = nullptr; });
    app->installEventFilter(slot);
}

}  // namespace velmora
