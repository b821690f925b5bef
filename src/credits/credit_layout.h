// The credits picture size, the font offset that keeps default credit text in proportion on
// a larger picture, measuring a text element's font, and the default places of the elements.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/picture_box.h"

namespace velmora {

// Points added to every default credit font size; 0 at the 560 x 315 reference picture.
extern float CreditsFontOffset;
// The credits picture in pixels: 560 x 315 in a 1024 x 768 window.
extern std::int16_t CreditsPreviewWidth;
extern std::int16_t CreditsPreviewHeight;
// -1 while an opening-credits sequence plays.
extern std::int16_t CreditsPlaying;
// -1: the opening-credits preview skips the picture layer that element 5 (element 7) of a
// credit type switches on.
extern std::int16_t CreditsSkipLayer1;
extern std::int16_t CreditsSkipLayer2;
// -1 after a font (or an element file) failed to load.
extern std::int16_t ElementFileError;

// Sizes the credits picture for a window: width x 0.546875 and height x 0.41015625, rounded
// half to even. Start-up calls it, and so does every later change of the window size.
void SetCreditsPreviewSize(int windowWidth, int windowHeight);

// The hidden picture box the credits measure and lay out text on. It belongs to the credits
// code, so a design is built without any window (computer studios build theirs headless).
PictureBox& CreditsMeasureBox();

// Measures the height of "A" in the font loaded into box for element e of credit type t;
// empty: the box measures it. Tests put a stub here.
using CreditHeightMeasure = std::function<int(PictureBox& box, int t, int e)>;
extern CreditHeightMeasure CreditHeightStub;

// Sets the design's timing and dims (fade in, 200 ms pause, black dim at 100 on every type)
// and computes CreditsFontOffset for the credits picture, probing with element 1 of type 1.
void LoadCreditsFontSet();
// Loads the font of text element e of credit type t into box (it keeps it, so the caller
// can measure the element's text) and sets height to the height of "A" in it. A font that
// cannot be loaded sets ElementFileError, says so, and leaves height as it was.
void MeasureCreditText(PictureBox& box, int t, int e, int& height);
// Places the listed text elements of credit type t: centred across the picture and around
// its middle with the type's vertical offsets. Other elements, and other types, stay.
void SetCreditTypeElements(int t);

// Returns the values above to their start state (test support).
void ResetCreditLayoutState();

}  // namespace velmora
