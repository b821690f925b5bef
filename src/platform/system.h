// The screen size, the documents folder, the single-instance lock and web addresses.
#pragma once

#include <optional>
#include <string>

namespace velmora {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The primary monitor's size in logical pixels (or the injected size under test).
ScreenSize MonitorSize();
// Makes MonitorSize answer this size (tests); nullopt brings the real monitor back.
void SetMonitorSizeOverride(std::optional<ScreenSize> size);

// The user's documents folder (Windows-1252 text, no trailing separator).
std::string DocumentsFolder();

// Takes the lock that keeps a second copy of the game from running (a lock file in the data
// folder); false when another running copy holds it.
bool AcquireSingleInstanceLock(const std::string& lockPath);
void ReleaseSingleInstanceLock();

// Opens a web address in the user's browser; false when it could not.
bool OpenWebAddress(const std::string& url);

}  // namespace velmora
