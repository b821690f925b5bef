// Translucent panels: a rectangle of a screen tinted toward a fill colour by a constant alpha.
#pragma once

namespace velmora {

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
// The highlighted project-list row (1-10), with its yellow outline.
void BlendProjectPanel(int row);
// The image manager's preview (dimmed only for picture categories 1 and 2).
void BlendImagePreview();
// Loads the assistant picture chosen in the assistant window and tints it.
void BlendAssistantPicture();
// The credits panel mb(5), in the credits design's fill colour and the dim level in ScratchCyB.
void BlendCreditsPanel();

}  // namespace velmora
