// The end-credits roll on the credits panel: the sound-system intro, the studio logo, the
// background with its dim and design, and the entries one after another with the film's music.
#pragma once

#include <cstdint>
#include <functional>

namespace velmora {

// -1 while an end-credits preview started from the designer runs; a press on a panel then
// stops it.
extern std::int16_t CreditsPreviewOn;
// -1 asks a running roll to stop (the roll clears it when it starts).
extern std::int16_t CreditsStopRequest;
// The style the designer edits: 1 the title style, 2 the other style (0 before the designer
// opened; drawing an entry makes it 1).
extern std::int16_t CurCreditStyle;

// ActionCode while the roll is a preview started from the designer.
constexpr int kCreditsPreviewCode = 393929;
// The pause after each shown entry, and the pauses before the intro and after starting the
// music, in milliseconds.
constexpr int kCreditEntryPauseMs = 2000;
constexpr int kCreditIntroPauseMs = 500;
constexpr int kCreditMusicPauseMs = 1000;

// The studio logo faded in (or shown) on the credits panel with the studio fanfare; the main
// window fills it. Empty: no logo and no fanfare.
extern std::function<void()> ShowEndCreditsLogo;

// Plays the end credits of CurProject on the credits panel (at the top left of mb(0) for a
// designer preview, else centred at y 27): intro, logo, background, dim, design, then every
// used entry of CreditLines for 2000 ms each, the music restarted from entry 4 on when it has
// ended. A stop request ends it at the next check; every way out stops the sound. Leaves the
// panel shown with the last entry drawn.
void PlayEndCredits();

// Clears the panel's drawn text (its picture stays) and draws entry `entry` of CreditLines in
// its own style's alignment, highlight and shadow (style 1 for the title entry, 2 for the
// others); a highlight direction of 0 is stored as 1, a shadow direction of 0 as 4.
void DrawCreditEntry(int entry);

// Returns the flags and the logo slot to their start state (test support).
void ResetEndCreditsPlayerState();

}  // namespace velmora
