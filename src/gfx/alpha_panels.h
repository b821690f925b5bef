// Translucent panels: a rectangle of a screen tinted toward a fill colour by a constant alpha.
#pragma once

#include <string>

namespace velmora {

class PictureBox;

// The sheet panel mb(1), 376 x 476 at (310, 5) over mb(0) (the two share one origin): the part
// of mb(0) beneath it, the list panel's tint, then the picture file `path` over grey, cut to
// 350 x 450 at (3, 3) (plain grey when the path is empty or cannot be read). Returns mb(1), or
// nullptr when there is none.
PictureBox* OpenSheetPanel(const std::string& path);

// The main panel mb(0), tinted by the player's dimmed-image value.
void BlendPanelOverBack();
// The side panel of the source list and the wealth map (black at 200 on the release screen).
void BlendListPanel();
// The wealth map on mb(1), with its bevelled double frame.
void BlendWealthMap();
// The pop-up panel's face.
void BlendPopUpPanel();
// The dimmed logo of the project-list area.
void BlendDimmedLogo();
// The highlighted project-list row whose top is `top` pixels down the list, with its yellow
// outline; the list's own drawing knows where its rows lie.
void BlendProjectPanel(int top);
// The image manager's preview (dimmed only for picture categories 1 and 2).
void BlendImagePreview();
// Loads the assistant picture chosen in the assistant window and tints it.
void BlendAssistantPicture();
// The credits panel mb(5), in the credits design's fill colour and the dim level in ScratchCyB.
void BlendCreditsPanel();
// Darkens a rectangle of a picture box toward black by `alpha` (0-255), so that text drawn
// over it reads whatever the picture shows there.
void ShadeRectangle(PictureBox* target, int x, int y, int w, int h, int alpha);

}  // namespace velmora
