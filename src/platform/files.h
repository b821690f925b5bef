// Files by number: random-access record files and line-by-line text files, as the game
// opens them (numbers 1-255, lowest free first), plus file and folder helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace velmora {

constexpr int kMaxFileNumber = 255;

// The lowest file number not in use (1-255); none free raises "Too many files".
int FreeFile();
// True when the number is open.
bool IsFileOpen(int fileNo);

// How a random-access file is opened: to read and write it, or only to read it. A file opened
// to read asks for no write access and is never made: a read-only file reads, a missing one
// reads as an empty file, and a write to it raises "Bad file mode".
enum class RecordAccess { ReadWrite, Read };
// Opens a random-access file of fixed-length records; a missing file is created empty (unless
// it is opened to read only).
void OpenRandomFile(int fileNo, std::string_view path, int recordLength,
                    RecordAccess access = RecordAccess::ReadWrite);
// Opens a text file for reading lines (CR LF or LF); a missing file raises "File not found".
void OpenInputFile(int fileNo, std::string_view path);
// Opens a text file for writing lines, emptied first unless append is set.
void OpenOutputFile(int fileNo, std::string_view path, bool append = false);

// Reads record recNo (from 1) into buffer: the buffer is zero-filled first, so a read past
// the end of the file leaves zeros, unless the file's count was declared (below), when a
// record the file does not hold whole raises "Damaged file" naming the file.
// len may be less than the record length.
void GetRecord(int fileNo, long long recNo, void* buffer, std::size_t len);
// Reads `count` whole records from recNo on into buffer (count x the record length bytes) in
// one go; records past the end of the file read as zeros. Returns the records that were there.
long long GetRecords(int fileNo, long long recNo, long long count, void* buffer);
// Declares that an open random-access file holds exactly `count` records (a file of fixed
// length): from now on a read of a record it does not hold whole, or of one past `count`, is
// the run-time error above rather than a record of zeros. 0 takes the declaration back.
void DeclareRecordCount(int fileNo, long long count);
// Writes buffer as record recNo, through to the file at once. A full disk asks the player to
// free some space and retry; giving up raises "Disk full" naming the file, and a record that
// was being added leaves no part of itself at the file's end.
void PutRecord(int fileNo, long long recNo, const void* buffer, std::size_t len);
template <typename R>
void GetRecord(int fileNo, long long recNo, R& rec) {
    GetRecord(fileNo, recNo, RecordBytes(rec), sizeof(R));
}
template <typename R>
void PutRecord(int fileNo, long long recNo, const R& rec) {
    PutRecord(fileNo, recNo, RecordBytes(rec), sizeof(R));
}

// The length of an open file in bytes.
long long FileLength(int fileNo);
// The record length an open random-access file was opened with.
int RecordLength(int fileNo);
// Records in an open random-access file: length / record length, the remainder ignored.
long long RecordCount(int fileNo);

// Reads the next line of an input file without its line end; past the end raises
// "Input past end of file".
std::string LineInput(int fileNo);
// True when an input file has no more lines.
bool EndOfFile(int fileNo);
// Writes text and CR LF to an output file (a full disk asks, as PutRecord does).
void PrintLine(int fileNo, std::string_view text);

void CloseFile(int fileNo);
void CloseAllFiles();

// Paths below are game paths, resolved with ResolvePath.
bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
// Length of a file by name, or -1 when missing.
long long FileLen(std::string_view path);
// Cuts a regular file back to `length` bytes (a shorter file is left as it is; a link is never
// followed). Takes back records appended since the length was noted.
void ShortenFile(std::string_view path, long long length);
// Makes one folder level; the parent must exist. An existing folder is left as it is.
void MakeDir(std::string_view path);
// Deletes a file (never through a symbolic link's target); a missing file raises "File not found".
void DeleteFile(std::string_view path);
// Copies a file, replacing the target; the copy can be written whatever the original's
// permissions. A full disk asks the player to free some space and retry (the whole file is
// copied again), and so does a copy that stops short; giving up raises "Disk full".
void CopyFile(std::string_view from, std::string_view to);
// Renames a file in one step, replacing the target (a link at the target is replaced, never
// followed).
void RenameFile(std::string_view from, std::string_view to);
// The same for native paths (a name the game could not spell, given on a command line).
void RenameNativeFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Writes `bytes` into a new file beside `target` and flushes it to the disk; returns its path,
// `target` + ".writing." and six characters of its own. The file is made new under a name
// nothing had, so a link, a pipe, a device or an older file standing beside the target is never
// opened, written or waited on. It takes the permissions of the file at `target`, or a new
// file's when there is none. A full disk asks, as WriteFileBytes does; on any failure nothing
// is left behind. Renamed over the target (RenameNativeFile), it replaces it in one step.
std::filesystem::path WriteNewFileBeside(const std::filesystem::path& target,
                                         std::string_view bytes);
// True when this process may write the file: its owner's write permission is set (a file made
// read-only stays so even to a process that could pass over permissions) and the system allows
// it.
bool MayWriteFile(const std::filesystem::path& file);
// Clears the read-only state of a file (adds the owner's write permission).
void ClearReadOnly(std::string_view path);
// Names of the regular, non-hidden files of a folder matching any of the patterns
// ("*.jpg;*.bmp"), matched case-insensitively, sorted by name. Links are not followed. The
// names are game text (Windows-1252): a name that has no Windows-1252 spelling is left out,
// since the game could neither show it nor reach the file by it.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view patterns = "*");
// Names of the non-hidden sub-folders of a folder, sorted (the same names as ListFiles).
std::vector<std::string> ListFolders(std::string_view folder);
// The native paths of the regular, non-hidden files of a folder matching the patterns, every
// native name kept (for the program's own folders, whose files it deletes by these paths).
std::vector<std::filesystem::path> ListNativeFiles(std::string_view folder,
                                                   std::string_view patterns = "*");
// True when a folder below the data folder is reached through a symbolic link (the folder
// itself or one above it, up to the data folder, is a link). The data folder itself may be
// a link the player made to another disk.
bool ReachedThroughLink(std::string_view folder);
// True when name matches the pattern (* and ?), ignoring case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Replaces a whole file in one step: the bytes go to a temporary file in the target's folder,
// which is flushed to the disk and renamed over the target (a link at the target is replaced,
// never followed). Every file number open on the target is re-pointed at the new file, with
// its mode and record length. On a failure the target is as it was and the temporary file is
// gone.
void ReplaceFileContents(std::string_view path, std::string_view bytes);

// Reads a whole text file as lines (CR LF or LF); a missing file gives no lines.
std::vector<std::string> ReadTextLines(std::string_view path);
// Writes lines, each ended with CR LF.
void WriteTextLines(std::string_view path, const std::vector<std::string>& lines);

}  // namespace velmora
