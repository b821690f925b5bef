// The window side of the pop-up panel: the widgets of PopBack and PopBox with their mouse
// handlers (Qt). The main window builds them in place of a plain PopBack widget.
#pragma once

class QWidget;

namespace velmora {

class PictureBox;

// Makes the widget of PopBack (the main window's panel box) under parent and, inside it, the
// list area PopBox, which it hands to the pop-up host. Presses and releases on them go to the
// pop-up input handlers. Returns the PopBack widget.
QWidget* MakePopUpWidgets(PictureBox& popBack, QWidget* parent);

// The list area's picture box (owned here; the host points at it once the widgets are made).
PictureBox& PopBoxPicture();

}  // namespace velmora
