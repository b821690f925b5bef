// The source-background editor's entry point (the window comes later).
#include "production/source_background_editor.h"

namespace velmora {

void ShowSourceBackgroundEditor() {}

}  // namespace velmora
