// The main window's mouse pointer and the window's way of showing it.
#include "platform/mouse_pointer.h"

#include <utility>

namespace velmora {

namespace {

PointerShape gShape = PointerShape::Arrow;
std::function<void(PointerShape)> gShow;

}  // namespace

void SetMousePointer(PointerShape shape) {
    gShape = shape;
    if (gShow) gShow(shape);
}

PointerShape MousePointer() {
    return gShape;
}

void SetMousePointerShower(std::function<void(PointerShape)> show) {
    gShow = std::move(show);
    if (gShow) gShow(gShape);
}

void ResetMousePointer() {
    SetMousePointer(PointerShape::Arrow);
}

}  // namespace velmora
