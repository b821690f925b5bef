// Opening the filmography window from the talent screens.
#pragma once

namespace velmora {

// Counts the films of the vault; with none, says so (text 1992) and stops; otherwise shows the
// filmography window modally and returns when it is closed.
void OpenFilmography();

}  // namespace velmora
