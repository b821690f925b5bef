// Routing a click on a screen item to the handler of the screen that owns it, by screen code
// and tab: one table, one row per screen and tab. A pair without a row, or whose handler slot
// is empty, does nothing.
#pragma once

namespace velmora {

using ScreenClickHandler = void (*)();

// The tab value that matches any tab of a screen.
constexpr int kAnyPage = -32768;

// Installs (or, with null, removes) a handler that takes the clicks of a screen and tab in
// place of the table's row (tools and tests). A handler for a given tab is preferred over
// one for kAnyPage.
void SetScreenClickHandler(int screen, int page, ScreenClickHandler handler);
// Clears EscapePressed, then calls the handler of CurScreen and CurPage, if any. While the
// turn ends only the screens the turn shows (codes 100 and up, the bid screen) take clicks.
void RouteScreenClick();
// Removes every installed handler (the table stays).
void ResetClickRouter();

// The screens of the project-sheet tabs: the project sheets, the department heads, the pitch
// meeting, the agent package offer and the bidding.
bool IsProjectSheetScreen(int screen);

// One row of a routing table: up to five screen codes sharing a tab (kAnyPage: any tab) and
// what a request there runs.
struct ScreenRoute {
    int screens[5];
    int screenCount;
    int page;
    void (*handler)();
};
// The rows of the click table, for the tests that walk them.
const ScreenRoute* ClickRoutes(int& count);

}  // namespace velmora
