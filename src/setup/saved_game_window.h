// The saved-game window SaveForm, as its openers call it.
#pragma once

namespace velmora {

// Shows SaveForm modally over the main window: in its open mode when WorkText reads "Open",
// else in its save mode. A chosen game to open comes back as UserChoice 2004. The window is
// not built yet: it returns at once, choosing nothing.
void ShowSaveForm();

}  // namespace velmora
