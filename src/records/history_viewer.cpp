// The history viewer's entry point (the window comes later).
#include "records/history_viewer.h"

namespace velmora {

void ShowHistoryViewer() {}

}  // namespace velmora
