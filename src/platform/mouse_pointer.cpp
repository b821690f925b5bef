// The main window's mouse pointer and the window's way of showing it.
#include "platform/mouse_pointer.h"

#include <utility>

namespace velmora {

namespace {

PointerShape gShape = PointerShape::Arrow;
bool gBusy = false;       // the game works through something long
bool gAnswering = false;  // it waits for the player's answer meanwhile
std::function<void(PointerShape)> gShow;

void Show() {
    if (gShow) gShow(ShownMousePointer());
}

}  // namespace

void SetMousePointer(PointerShape shape) {
    gShape = shape;
    Show();
}

void SetPointerBusy(bool busy) {
    gBusy = busy;
    Show();
}

bool SetPointerAnswering(bool answering) {
    const bool before = gAnswering;
    gAnswering = answering;
    Show();
    return before;
}

PointerShape ShownMousePointer() {
    return gBusy && !gAnswering ? PointerShape::Hourglass : gShape;
}

PointerShape MousePointer() {
    return gShape;
}

void SetMousePointerShower(std::function<void(PointerShape)> show) {
    gShow = std::move(show);
    Show();
}

void ResetMousePointer() {
    gBusy = gAnswering = false;
    SetMousePointer(PointerShape::Arrow);
}

}  // namespace velmora
