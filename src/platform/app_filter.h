#pragma once
// One application-wide event filter of a kind, installed once: the busy input queue, the key
// gate, the held-close gate and the window-owner rule each watch every event of the application
// from its start, in a fixed order (docs/design.md, "The application's event filters").
#include <QCoreApplication>
#include <QObject>

#include <array>
#include <cstddef>

namespace velmora {

// The filters installed here, in the order they see an event: the busy input queue first (input
// it holds reaches none of the others before its turn), then the key gate (a key's repeat it
// stops reaches neither of the others), then the held-close gate (a close's repeat it stops never
// reaches the owner rule), then the owner rule.
enum class FilterPlace : std::size_t { BusyInput, KeyGate, HeldClose, OwnerRule };
constexpr std::size_t kFilterPlaces = 4;

// The filter standing at each place; null before it is installed and after it is gone.
inline std::array<QObject*, kFilterPlaces>& PlacedFilters() {
    static std::array<QObject*, kFilterPlaces> placed{};
    return placed;
}

// Makes the filter of type Filter, a child of the application, and installs it at its place;
// slot names it till the application deletes it. Does nothing before the application exists or
// when the filter stands already.
template <class Filter>
void InstallApplicationFilter(Filter*& slot, FilterPlace place) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || slot) return;
    slot = new Filter;
    slot->setParent(app);
    Filter** named = &slot;
    const auto at = static_cast<std::size_t>(place);
    QObject::connect(slot, &QObject::destroyed, [named, at] {
        *named = nullptr;
        PlacedFilters()[at] = nullptr;
    });
    PlacedFilters()[at] = slot;
    // The application hands an event to the filter installed last first: each is installed
    // again, from the last place to the first, whatever order the program's start runs them in.
    // (The start installs them before any other filter; one installed later sees events first.)
    for (std::size_t i = kFilterPlaces; i-- > 0;)
        if (QObject* filter = PlacedFilters()[i]) app->installEventFilter(filter);
}

}  // namespace velmora
