// The story-setting picker on screen (Qt).
#pragma once

class QWidget;

namespace velmora {

// Installs the window as ShowSettingPicker, owned by `owner`.
void InstallSettingPickerWindow(QWidget* owner);
// Builds the picker without showing it (renders and tests); the caller deletes it.
QWidget* BuildSettingPickerWindow(QWidget* owner);

}  // namespace velmora
