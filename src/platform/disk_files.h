// Whole files and folders for saved games: plain-file tests that never follow a link, whole
// reads that never create, whole writes flushed to the disk, folder renames and removal, and
// a test seam that makes the n-th change to the disk fail.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// True when the path itself is a regular file (a link is not, whatever it points at).
bool IsPlainFile(std::string_view path);
// What a path itself is, a link not followed.
enum class PathKind { Missing, PlainFile, Folder, Link, Other };
PathKind KindOfPath(std::string_view path);
// True when the path itself is a folder (a link to a folder is not).
bool IsPlainFolder(std::string_view path);
// Reads a whole plain file; false, and nothing created, when it is missing, a link or not a
// file.
bool ReadFileBytes(std::string_view path, std::string& bytes);
// Writes a whole file (made, or emptied first) and flushes it to the disk before it returns.
// A full disk asks the player to free some space and retry (the whole file is written
// again); giving up raises "Disk full".
void WriteFileBytes(std::string_view path, std::string_view bytes);
// Flushes a file, or a folder's list of names, to the disk.
void SyncFile(std::string_view path);
void SyncFolder(std::string_view path);
// Renames a folder in one step; the target must not exist. A link is never renamed.
void RenameFolder(std::string_view from, std::string_view to);
// Removes a folder and all it holds. Links inside are removed themselves, never followed;
// a path that is itself a link is refused. A missing folder is nothing to do.
void RemoveFolderTree(std::string_view path);
// Gives the owner read, write and entry access to a folder and to every folder inside it, the
// access that removing what they hold needs (a save made read-only keeps its folder so once
// renamed aside). Links are never followed and files keep their permissions; a folder whose
// access cannot be changed is left for the removal to report.
void MakeFolderTreeRemovable(std::string_view path);
// The owner of a path itself (a link not followed) when that is a user other than the one the
// program runs as: the user's name, or "user <number>" when it has none. Empty when the path
// is the program's own user's, or missing.
std::string OtherOwnerOf(std::string_view path);
// When a path itself was last changed, in nanoseconds since 1970 (a link not followed); -1 when
// it is missing.
long long ModifiedAt(std::string_view path);
// Test seam: the n-th change to the disk from now on (a record or whole-file write, a copy,
// a rename) fails with a device error; 0 switches it off.
void FailNthDiskChange(int n);
// Test seam: the n-th write from now on (a record, a line, a whole file or a copy) finds the
// disk full `attempts` times in a row, as if space were freed after that; a record or line
// write first puts down half of its bytes. 0 switches it off.
void FillDiskAtNthWrite(int n, int attempts = 1);

}  // namespace velmora
