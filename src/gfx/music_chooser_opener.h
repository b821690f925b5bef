// Opening the music file chooser over the main window for the release display.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace velmora {

class MusicForm;

// Prepares MusicForm for UserChoice (1 the theme music in "\Music", 2 a studio fanfare in
// "\StudioFanfare", 3 the intro sound in "\SoundFiles"; any other value leaves the folder list
// where it was) with the skin picture, black lists and the label buttons stacked under the
// file list, hides the assistant and shows the window modally over the main window. Returns
// once it has closed.
void OpenMusicChooser();

// Prepares MusicForm for a studio fanfare (ScratchCyC already holds the fanfare marker, which
// the window's set-up reads): the skin picture, black lists, the fanfare folder and pattern, no
// drive or folder list, the info label with `labelCaption` above the file list, the label
// buttons stacked under the list with only the close button shown; hides the assistant and
// shows the window modally over the main window. Returns once it has closed.
void OpenFanfareChooser(const std::string& labelCaption);

// The main window the chooser is shown over (set when the main window is built).
void InstallMusicChooserOwner(QWidget* owner);

// Forgets the last folder and the test's way of showing the window.
void ResetMusicChooserOpener();

// How the prepared window is shown: modally by default; tests look at it and close it.
extern std::function<void(MusicForm& form)> ShowMusicFormModal;

}  // namespace velmora
