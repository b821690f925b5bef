// Drawing one opening-credit type of the design in memory: the frame composed off screen
// (background, dim, picture elements, guidelines, text elements in draw order), then shown in
// a target with the design's fade-in, pause and fade-out. Also the scaled picture loader.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/picture_box.h"

namespace velmora {

// The renderer's hidden work pictures.
extern PictureBox ncDraw;      // the frame is composed here
extern PictureBox ncBlend;     // the dim layer and the black layer of the fade-out
extern PictureBox ncFromPic;   // staging box of the scaled picture loader
extern PictureBox ncBlitBack;  // staging box of one picture element

// Mode flags (-1 on). DesignerRedraw: a still preview (no fades, no pause; guidelines may be
// drawn). SkipFadeIn, SkipFadeOut: no fade. CreditsRunActive: a run is active, so unlocking
// the designer's controls does nothing.
extern std::int16_t DesignerRedraw;
extern std::int16_t SkipFadeIn;
extern std::int16_t SkipFadeOut;
extern std::int16_t CreditsRunActive;

// What the renderer asks of the designer window (filled by the window; empty: nothing).
struct OpeningCreditsWindowHost {
    std::function<void()> LockControls;    // the type list, colour chart, Help, Save, revert, Done
    std::function<void()> UnlockControls;  // the same enabled again, the type list focused
    std::function<void()> DisableTypeList;
    std::function<bool()> GuidelinesChecked;
    std::function<int()> PreviewWidth;  // creditBG's size, pixels
    std::function<int()> PreviewHeight;
};
extern OpeningCreditsWindowHost OpeningCreditsHost;

// The distance the renderer draws a highlight or shadow at most (a full border draws four
// copies per pixel).
constexpr int kMostEffectDistance = 100;
// The folder of the picture elements under DataPath.
inline constexpr const char* kPictureElementFolder = "\\PicCreditsBG\\Fyrandel";

// Draws credit type CurCreditType into target: nothing at all when the type is not in use.
void RedrawOpeningCredits(PictureBox& target);
// Puts the picture at path into target at the credits picture size (copied 1:1 when it has
// that size, else stretched) as target's picture; false when it cannot be loaded, which is
// said ("Could not load image for update.") unless quiet.
bool LoadScaledPicture(PictureBox& target, const std::string& path, bool quiet = false);
// Picture element p (1-6) of the current type onto ncDraw, its position clamped into the
// picture and written back; a missing or unsafe picture is skipped.
void DrawPictureElement(int p);
// The current type's dim colour over ncDraw at its opacity (none for colour -1).
void DimCreditsPicture();
// The alignment guides onto ncDraw.
void DrawCreditsGuidelines();
// The fades of the current design into and out of target.
void FadeInCreditsPicture(PictureBox& target);
void FadeOutCreditsPicture(PictureBox& target);
// The designer's controls off and on around a pause or fade (on does nothing during a run).
void LockDesignerControls();
void UnlockDesignerControls();

// Returns the flags, the host and the work pictures to their start state (test support).
void ResetOpeningCreditsRendererState();

}  // namespace velmora
