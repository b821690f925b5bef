// Routing a click on a screen item to the handler of the screen that owns it, by screen code
// and tab. Each subsystem installs its handlers when it is built; a pair without a handler
// does nothing.
#pragma once

namespace velmora {

using ScreenClickHandler = void (*)();

// The tab value that matches any tab of a screen.
constexpr int kAnyPage = -32768;

// Installs (or, with null, removes) the click handler of a screen and tab. A handler for a
// given tab is preferred over one for kAnyPage.
void SetScreenClickHandler(int screen, int page, ScreenClickHandler handler);
// Clears EscapePressed, then calls the handler of CurScreen and CurPage, if any.
void RouteScreenClick();
// Removes every handler.
void ResetClickRouter();

}  // namespace velmora
