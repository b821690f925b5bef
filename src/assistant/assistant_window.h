// Showing and hiding the assistant window from the screens that open their own windows over it.
#pragma once

namespace velmora {

// Hides the assistant window when it is visible (every opener of the saved-game window and of
// the companion-lines editor calls it first).
void HideAssistantWindow();

}  // namespace velmora
