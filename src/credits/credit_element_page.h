// The opening-credits designer's Background Element(s) page: the six picture elements of the
// current credit type, their pictures, moving and centring them, clearing them, and copying a
// type's elements to every type. The page window shows OpeningCreditsElementPage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// -1 while an arrow button is held down.
extern std::int16_t ElementMoveHeld;
// "1 Pixel At A Time" (-1): one press moves one pixel.
extern std::int16_t OnePixelMove;

// What the page shows.
struct CreditElementPageState {
    // The element folder's .bmp pictures whose names fit a picture name (25).
    std::vector<std::string> Pictures;
    int Selected = -1;   // -1 none
    int ChosenSlot = 0;  // the slot option the page shows chosen (1-6); 0 none
    bool OnePixelChecked = false;
    std::string PositionLabel = "X =";
};
extern CreditElementPageState OpeningCreditsElementPage;

// The page made afresh: the list filled, no slot chosen and the box unchecked (the globals
// keep their values).
void InitCreditElementPage();

// "Element i" (1-6) chosen: the slot the commands act on; nothing is redrawn.
void ChooseElementSlot(int slot);
// A click on row `row` of the picture list: the slot takes that picture.
void SelectElementPicture(int row);
// An arrow pressed (0 left, 1 right, 2 up, 3 down): the slot moves a pixel per redraw until
// the arrow is released (one pixel with "1 Pixel At A Time").
void PressElementArrow(int direction);
void ReleaseElementArrow();
// One pass of the move: a pixel in the direction, never past the picture's edges.
void MoveCurrentElement(int direction);
void SetOnePixelMove(bool checked);
void CenterElementHorizontally();
void CenterElementVertically();
void ClearCurrentElement();       // "Clear Element": the picture only; the place stays
void ClearTypeElements();         // "Clear All Elements": slots 1-6 of the type, to (0, 0)
void ClearAllTypesElements();     // "... For ALL Credit Types", asks first
void AttachElementsToAllTypes();  // asks first; every type takes the type's six slots
// The position label: "X =12 | Y =40".
void ShowElementPosition();

// Returns the page's state and its flags to their start (test support).
void ResetCreditElementPageState();

}  // namespace velmora
