// The table of screen click handlers.
#include "ui/click_router.h"

#include <vector>

#include "core/registers.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

struct Route {
    int screen;
    int page;
    ScreenClickHandler handler;
};
std::vector<Route> gRoutes;

ScreenClickHandler Find(int screen, int page) {
    for (const Route& r : gRoutes)
        if (r.screen == screen && r.page == page) return r.handler;
    return nullptr;
}

}  // namespace

void SetScreenClickHandler(int screen, int page, ScreenClickHandler handler) {
    for (auto it = gRoutes.begin(); it != gRoutes.end(); ++it)
        if (it->screen == screen && it->page == page) {
            gRoutes.erase(it);
            break;
        }
    if (handler) gRoutes.push_back({screen, page, handler});
}

void RouteScreenClick() {
    EscapePressed = 0;
    ScreenClickHandler h = Find(CurScreen, CurPage);
    if (!h) h = Find(CurScreen, kAnyPage);
    if (h) h();
}

void ResetClickRouter() {
    gRoutes.clear();
}

}  // namespace velmora
