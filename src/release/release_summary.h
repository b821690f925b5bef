// The release summary page (screen 113): the first thing a person sees of a premiere, over the
// studio's dimmed office. Its left column holds the release kind and number, the title, the cost
// lines, a framed notice when a stored result was reused, the box-office display's delay toggle,
// the sound toggle and two answer buttons; its right column the director, writer, producer and
// cast with a star strip each, and the film's nine star ratings. Opened from the film vault
// (screen 17) the same page is read-only.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The copy of the game's DelayOn taken at each drawing of the page; the box-office display
// reads it for its pace.
extern std::int16_t DisplayDelayOn;

// The dimmed office picture behind the page, the panel's style, the page and the refresh.
void ShowReleaseSummary();
// Builds the page from CurProject and the current settings and draws it on the main panel.
void DrawReleaseSummary();
// A click on item CurItem: the two toggles redraw the page, the answers leave it.
void ReleaseSummaryClick();
// How the page is left, for a menu-bar entry or key tried while it waits: "Go on with the
// premiere by" and its answers' captions; empty while the page is not up.
std::string ReleaseSummaryWayOn();

// The page's entries in the hook table.
void InstallReleaseSummaryHooks();
// DisplayDelayOn back to its start (test support).
void ResetReleaseSummaryState();

}  // namespace velmora
