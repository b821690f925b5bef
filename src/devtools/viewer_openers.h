// Opening and closing the two developer inspectors, for the developer keys and for the closing
// of the game's files (no window type in this header).
#pragma once

class QWidget;

namespace velmora {

// F7: the project record inspector, modeless and above every window, created and loaded when
// none is open; with no game the message "Must be playing a game." instead.
void OpenProjectInspector();
// F6: the talent inspector, modal and owned by owner, with the assistant hidden; the message
// "Must be playing a game." unless a game runs.
void OpenTalentInspector(QWidget* owner);
// Unloads the project record inspector when it is open: the files it reads are closing.
void CloseProjectInspector();

}  // namespace velmora
