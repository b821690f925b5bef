// The wealth map (screen 15) and its pages: the map with its four places, the house page, and
// one page pair for aircraft and ships. All act for CurPlayer.
#pragma once

#include <cstdint>

#include "base/money.h"

namespace velmora {

// Menu-bar entry 15: the map picture over the main panel and the four places on the tab strip.
void OpenFreewayMap();
// The first page drawn after the map was opened puts the dimmed map behind the pages; later
// pages keep it (FreewayUp).
void ShowDimmedWealthBackdrop();

// The owner's style colour n (1-4) of the pages.
std::int32_t WealthColour(int n);
// The foot of the active panel less 2 pixels, where the pages' columns end.
int WealthPanelBottom();
// Starts a page: the dimmed backdrop, then an empty item list in the owner's ordinary text
// colour (style colour 3) for captions and values.
void StartWealthPage();

// The aircraft and ship pages: what the owner has on the left, the offer on the right.
void DrawAircraftScreen();
void DrawShipScreen();

// The house page: the design back to its defaults (each visit starts from them).
void SetNewHouseDefaults();
// Prices the design and draws the owner's home beside it.
void DrawHouseScreen();
// Amount source 6: the design's value of the item (35, 36, 40-46, 50); any other item keeps
// `current`.
Money HouseItemValue(int item, Money current);
// A click on the house page (CurItem), then the page is drawn again.
void HouseScreenAction();

// The art gallery: page UserChoice (1-4) of 25 works, the selected work ScratchInt (0 reads
// as 1), the owner's personal cash and the action item for the selected work.
void DrawArtGallery();
// A click on the gallery (CurItem), or on its offer panel while that is open (ActivePanel 1).
void ArtGalleryAction();
// The offer panel for the selected work over the gallery, on panel 1.
void DrawArtOfferPanel();

}  // namespace velmora
