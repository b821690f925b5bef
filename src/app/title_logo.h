// The game title across the top of the game background, and the studio logo fading in while
// the studio fanfare plays.
#pragma once

#include <functional>

namespace velmora {

// The wait timer AnyTimer of the main window: its ticks set TimerTick to -1. The window
// follows its state through AnyTimerChanged.
struct AnyTimerState {
    bool Enabled = false;
    int Interval = 0;  // milliseconds
};
extern AnyTimerState AnyTimer;
extern std::function<void()> AnyTimerChanged;
void EnableAnyTimer(bool on, int intervalMs);

// Waits for the next tick of AnyTimer or the end of the wait (WaitActive 0). The default lets
// window events run until either comes, for at most a bounded time; with waits off (tests)
// it returns at once as if the tick had come. Tests may replace it.
extern std::function<void()> AwaitTimerTick;

// The smallest font size the title shrinks to.
constexpr int kMinTitleFontSize = 8;
// Writes "Velmora" large across the top of GameBack, shrinking the font (from 60 points)
// until it fits the window width and 170 pixels below its top; leaves GameBack's font at the
// size that fitted.
void DrawGameTitle();

// Shows the current player's studio logo at the top-left of mb(4) (target 1) or mb(5)
// (target 2) while the studio fanfare plays, fading it in over 85 ticks of 25 ms unless the
// current project's logo fade-in (CreditsOn) is off; a click ends the fade and the logo stands at
// full strength. Any other target draws nothing but plays and waits alike. On return
// WaitActive is 0.
void FadeInStudioLogo(int target);

// Returns the timer and the wait to their start state.
void ResetTitleLogoState();

}  // namespace velmora
