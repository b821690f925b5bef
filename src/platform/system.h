// The screen size, the documents folder and the single-instance lock.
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

// The user's documents folder as a native (UTF-8) path, no trailing separator; empty when
// there is none.
std::string DocumentsFolder();
// Makes DocumentsFolder answer this folder (tests: never the real documents folder); an empty
// text stands for a user with no documents folder; nullopt brings the real one back.
void SetDocumentsFolderOverride(std::optional<std::string> folder);

// Takes the lock that keeps a second copy of the game from running (a lock file in the data
// folder): taken, held by another running copy, or not made at all (the folder cannot be
// written).
enum class LockResult { Taken, HeldByAnotherCopy, CannotBeMade };
LockResult AcquireSingleInstanceLock(const std::string& lockPath);
void ReleaseSingleInstanceLock();

}  // namespace velmora
