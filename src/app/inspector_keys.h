// The developer keys F6 and F7: the talent inspector and the project record inspector.
#pragma once

class QWidget;

namespace velmora {

// Fills the F6 and F7 entries of the developer keys; the talent inspector is owned by owner.
// Other developer keys go on to the entry installed before.
void InstallInspectorKeys(QWidget* owner);

}  // namespace velmora
