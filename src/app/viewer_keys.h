// The developer keys F6, F7 and F9: the talent inspector, the project record inspector and the
// box-office test bench.
#pragma once

class QWidget;

namespace velmora {

// Fills the F6, F7 and F9 entries of the developer keys; the talent inspector and the bench
// are owned by owner.
// Other developer keys go on to the entry installed before.
void InstallInspectorKeys(QWidget* owner);

}  // namespace velmora
