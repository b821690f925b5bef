// The data folder, the window title, and the resolver from the game's paths to native paths.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The data folder as a native (UTF-8) path, no trailing separator; set by start-up. Game
// paths built on it (DataPath + "\\Folder\\" + a record's name) carry Windows-1252 text
// after it, which ResolvePath converts at the join.
extern std::string DataPath;
// The window title and the title of message boxes; set by start-up.
extern std::string AppTitle;

// Turns a path as the game writes it into a native path. Backslashes become slashes; a
// path that begins with DataPath, or a relative or "\Folder\file" path, lies under the data
// folder; an absolute path whose first folder exists at the root is taken as it is. Each
// component is matched case-insensitively (the exact spelling first); a component that does
// not exist keeps the spelling given. The text after a leading DataPath (or the whole path
// when it does not begin with DataPath) is Windows-1252 and becomes UTF-8; DataPath itself
// is native already.
std::filesystem::path ResolvePath(std::string_view path);
// A game path as the system names it, in the game's text encoding: the form a message or a
// label shows the player, with one kind of separator.
std::string ShownPath(std::string_view path);

// The components of a game path, split at its backslashes and slashes; empty ones dropped.
std::vector<std::string> SplitComponents(std::string_view path);

// True when name is one plain file-name component: not empty, no "/", "\", ":" or NUL,
// and not "." or "..".
bool IsSafeName(std::string_view name);

// Joins a name that came from a record, saved game, database or typed text onto a folder
// (a game path such as DataPath + "\PicAgent"). A name that is not one plain component
// raises ErrUnsafeName with a clear message, and nothing is touched.
std::string SafeJoin(std::string_view folder, std::string_view name);
// Joins each of the parts onto the folder as SafeJoin does; false, and the folder unchanged,
// when one of them is not a plain name.
bool SafeJoinAll(std::string& folder, const std::vector<std::string>& parts);

// DataPath as a text the game shows (Windows-1252; a letter outside it shows as "?").
std::string DataPathText();

// Resets the data folder and title to their start values (test support).
void ResetPathsState();

}  // namespace velmora
