// Presses and releases on the active panel: finding the item, the pressed look, the
// right-button texts, help boxes, clicks, and putting a screen aside while another replaces it.
#pragma once

namespace velmora {

// A mouse press on panel mb(index) at (x, y) (button 1 left, 2 right): the main window's own
// cases first, then the gates of the item screens, then PressScreenItem.
void PanelMouseDown(int index, int button, double x, double y);
// A mouse release on panel mb(index): ClickScreenItem unless the screen takes no input.
void PanelMouseUp(int index, int button, double x, double y);
// True while the pop-up panel's box is shown.
bool PopBackVisible();
// A tick of the wait timer.
void AnyTimerTick();

// Selects the item under (MouseX, MouseY): button 2 shows a shown item's texts, any other
// button selects the item's help box, amount buttons, single button or sprite box.
void PressScreenItem(int button);
// Ends the amount field and any timed wait; a release on the pressed part of CurItem routes
// the click, anything else redraws the screen.
void ClickScreenItem();
// Draws the pressed look of a rectangle on the active panel.
void DrawPressedLook(int left, int top, int right, int bottom);

// Puts the screen aside (one level).
void SaveScreenItems();
// Empties the screen and gives back the screen put aside, once.
void RestoreScreenItems();

}  // namespace velmora
