// The source-background editor sBGForm, opened from the main menu.
#pragma once

namespace velmora {

// Shows the source-background editor modally. Not built yet: it returns at once.
void ShowSourceBackgroundEditor();

}  // namespace velmora
