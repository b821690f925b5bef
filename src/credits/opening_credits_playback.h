// Playing the current project's opening credits in the designer's preview: the prelude with
// intro sound, studio fanfare, logo and theme music, then credit types 1-35 with their fades.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/picture_box.h"

namespace velmora {

// The designer's "Fanfare (Here Only)" choice (-1 on): the run plays its prelude.
extern std::int16_t PlayFanfare;
// -1 asks a run to end after the credit type it is drawing.
extern std::int16_t StopCreditsRequested;

// What a run asks of the designer window (filled by the window; empty: nothing).
struct OpeningCreditsRunHost {
    std::function<PictureBox&()> Preview;             // creditBG
    std::function<void(bool enabled)> SetRunEnabled;  // the Run command
    std::function<void()> EnableAndFocusStop;         // the Stop command
    // The tab strip, the colour chart and the frames of the editing pages.
    std::function<void(bool enabled)> SetEditingEnabled;
    std::function<void()> SelectCreditType;  // the list's type again, as a still preview
};
extern OpeningCreditsRunHost OpeningCreditsRun;

// The fade of the studio logo: alpha from 1 up in steps of 2 below 256, 40 ms each.
constexpr int kLogoFadeStep = 2;
constexpr int kLogoFadePauseMs = 40;
constexpr int kIntroPauseMs = 500;

// Plays the sequence in the preview (the prelude only with PlayFanfare -1): every credit type
// in use from 1 to 35 fades in, stays and fades out; the theme music restarts when it ends; a
// stop request ends the run after the type being drawn. The flags and the current type are put
// back afterwards.
void RunOpeningCredits();
// Asks the run to end, stops the sound, enables Run and shows the list's type again.
void StopOpeningCredits();
// The current player's studio logo in target, faded in (or shown at once when the project's
// logo fade-in is off); a missing logo is said and Logo000.jpg taken (black when that is
// missing too).
void ShowCreditsStudioLogo(PictureBox& target);

// Returns the flags and the host to their start state (test support).
void ResetOpeningCreditsPlaybackState();

}  // namespace velmora
