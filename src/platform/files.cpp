// Files by number over POSIX descriptors: writes go straight to the file, so a second
// handle on the same file sees them at once.
#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/runtime_error.h"
#include "platform/disk_files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/record_blocks.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

enum class Mode { Closed, Random, Input, Output };

struct OpenFile {
    Mode mode = Mode::Closed;
    int fd = -1;
    int recordLength = 0;
    std::string native;
    // Input files: the whole content and the read position.
    std::string content;
    std::size_t pos = 0;
    long long fixedRecords = 0;  // > 0: the file must hold records 1 to this, each whole
    bool readOnly = false;       // opened only to read; fd -1 when the file is missing
};

std::array<OpenFile, kMaxFileNumber + 1> gFiles;

// The test seam's countdown: the change that brings it from 1 to 0 fails.
int gFailCountdown = 0;

// The full-disk seam: the write that brings gFullCountdown from 1 to 0 finds the disk full
// gFullAttempts times in a row.
int gFullCountdown = 0;
int gFullAttempts = 0;

// Every change to the disk passes here first.
void CountDiskChange(const std::string& what) {
    if (gFailCountdown <= 0) return;
    if (--gFailCountdown == 0)
        RaiseError(ErrDeviceIO, ErrorDescription(ErrDeviceIO) + " (injected: " + what + ")");
}

// Counts one write for the full-disk seam; true when it is the write that finds the disk full.
bool PickedByFullDiskSeam() {
    return gFullCountdown > 0 && --gFullCountdown == 0 && gFullAttempts > 0;
}

// One more attempt of the picked write finds the disk full, until the seam's count runs out.
bool SeamStillFull(bool picked) {
    if (!picked || gFullAttempts <= 0) return false;
    --gFullAttempts;
    return true;
}

bool IsDiskFull(int err) {
    return err == ENOSPC || err == EDQUOT;
}

// The disk had no room for a write to `native`: the player may free some space and retry, or
// give up, which raises "Disk full" naming the file. An operation already given up (by an
// entry inside a local event loop) asks nothing more and stops.
void AskToFreeSpace(const std::string& native) {
    ThrowIfAbandonRequested();
    const std::string name = Utf8ToCp1252(native);
    const int answer =
        MsgBox("The disk is full: " + name +
                   " could not be written.\r\n\r\nFree some space on "
                   "the disk, then choose Retry to go on, or choose Cancel to give up.",
               MbRetryCancel | MbCritical);
    if (answer == AnsRetry) return;
    RaiseError(ErrDiskFull, ErrorDescription(ErrDiskFull) + " (" + name + ")");
}

OpenFile& Slot(int fileNo) {
    if (fileNo < 1 || fileNo > kMaxFileNumber) RaiseError(ErrBadFileNameOrNumber);
    return gFiles[static_cast<std::size_t>(fileNo)];
}

OpenFile& OpenSlot(int fileNo, Mode mode) {
    OpenFile& f = Slot(fileNo);
    if (f.mode == Mode::Closed) RaiseError(ErrBadFileNameOrNumber);
    if (f.mode != mode) RaiseError(ErrBadFileMode);
    return f;
}

OpenFile& FreeSlot(int fileNo) {
    OpenFile& f = Slot(fileNo);
    if (f.mode != Mode::Closed) RaiseError(ErrFileAlreadyOpen);
    return f;
}

[[noreturn]] void RaiseFromErrno(int err, const std::filesystem::path& p) {
    const std::string where = " (" + p.string() + ")";
    switch (err) {
        case ENOENT:
            RaiseError(ErrPathNotFound, ErrorDescription(ErrPathNotFound) + where);
        case EACCES:
        case EPERM:
        case EROFS:
            RaiseError(ErrPermissionDenied, ErrorDescription(ErrPermissionDenied) + where);
        case ENOSPC:
        case EDQUOT:
            RaiseError(ErrDiskFull, ErrorDescription(ErrDiskFull) + where);
        default:
            RaiseError(ErrPathFileAccess, ErrorDescription(ErrPathFileAccess) + where);
    }
}

long long FdLength(int fd) {
    if (fd < 0) return 0;  // a missing file opened to read
    struct stat st {};
    if (fstat(fd, &st) != 0) RaiseError(ErrDeviceIO);
    return static_cast<long long>(st.st_size);
}

std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        std::size_t next = end == std::string::npos ? content.size() : end + 1;
        if (end == std::string::npos) end = content.size();
        std::size_t stop = end;
        if (stop > start && content[stop - 1] == '\r') --stop;
        lines.emplace_back(content, start, stop - start);
        start = next;
    }
    return lines;
}

bool ReadWholeFile(const std::filesystem::path& p, std::string& out, int extraFlags = 0) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | extraFlags);
    if (fd < 0) return false;
    out.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            RaiseError(ErrDeviceIO);
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// Writes every byte, at `offset` or at the file's position. A full disk asks the player to
// free some space: a retry goes on from the first byte not yet written.
void WriteAll(int fd, const char* data, std::size_t len, off_t offset, bool positioned,
              const std::string& native) {
    const bool picked = PickedByFullDiskSeam();
    bool halfWritten = !picked || len < 2;
    while (len > 0) {
        // The seam's write puts down half of its bytes before the disk is found full.
        const std::size_t want = halfWritten ? len : len / 2;
        ssize_t n = 0;
        int err = 0;
        if (halfWritten && SeamStillFull(picked)) {
            n = -1;
            err = ENOSPC;
        } else {
            n = positioned ? ::pwrite(fd, data, want, offset) : ::write(fd, data, want);
            err = errno;
            halfWritten = true;
        }
        if (n < 0) {
            if (err == EINTR) continue;
            if (IsDiskFull(err)) {
                AskToFreeSpace(native);
                continue;
            }
            RaiseError(ErrDeviceIO, ErrorDescription(ErrDeviceIO) + ": " + std::strerror(err));
        }
        data += n;
        len -= static_cast<std::size_t>(n);
        offset += n;
    }
}

char LowerAscii(char c) {
    return (static_cast<unsigned char>(c) < 128) ? static_cast<char>(std::tolower(c)) : c;
}

bool MatchFrom(std::string_view n, std::string_view p) {
    // Iterative glob with backtracking on the last star.
    std::size_t ni = 0, pi = 0, star = std::string_view::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || LowerAscii(p[pi]) == LowerAscii(n[ni]))) {
            ++ni;
            ++pi;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

}  // namespace

int FreeFile() {
    for (int i = 1; i <= kMaxFileNumber; ++i)
        if (gFiles[static_cast<std::size_t>(i)].mode == Mode::Closed) return i;
    RaiseError(ErrTooManyFiles);
}

bool IsFileOpen(int fileNo) {
    return fileNo >= 1 && fileNo <= kMaxFileNumber &&
           gFiles[static_cast<std::size_t>(fileNo)].mode != Mode::Closed;
}

void OpenRandomFile(int fileNo, std::string_view path, int recordLength, RecordAccess access) {
    OpenFile& f = FreeSlot(fileNo);
    if (recordLength <= 0) RaiseError(ErrBadRecordNumber, "Bad record length");
    const auto native = ResolvePath(path);
    const bool readOnly = access == RecordAccess::Read;
    const int fd = readOnly ? ::open(native.c_str(), O_RDONLY | O_CLOEXEC)
                            : ::open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && !(readOnly && errno == ENOENT)) RaiseFromErrno(errno, native);
    f = OpenFile{Mode::Random, fd, recordLength, native.string(), {}, 0, 0, readOnly};
}

void OpenInputFile(int fileNo, std::string_view path) {
    OpenFile& f = FreeSlot(fileNo);
    const auto native = ResolvePath(path);
    std::string content;
    if (!ReadWholeFile(native, content))
        RaiseError(ErrFileNotFound,
                   ErrorDescription(ErrFileNotFound) + " (" + native.string() + ")");
    f = OpenFile{Mode::Input, -1, 0, native.string(), std::move(content), 0};
}

void OpenOutputFile(int fileNo, std::string_view path, bool append) {
    OpenFile& f = FreeSlot(fileNo);
    const auto native = ResolvePath(path);
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    const int fd = ::open(native.c_str(), flags, 0644);
    if (fd < 0) RaiseFromErrno(errno, native);
    f = OpenFile{Mode::Output, fd, 0, native.string(), {}, 0};
}

namespace {

// Reads len bytes at offset into buffer, which the caller zero-filled; a read past the end
// stops there. Returns the bytes read.
// Reads len bytes at offset into buffer and returns how many the file held; the rest of the
// buffer is set to zeros, whether the file ends or the read fails, as if the buffer had been
// cleared before the read (only the part the file does not fill is written twice).
std::size_t ReadAt(int fd, void* buffer, std::size_t len, off_t offset) {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (fd >= 0 && done < len) {
        const ssize_t n = ::pread(fd, out + done, len - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            std::memset(out + done, 0, len - done);
            RaiseError(ErrDeviceIO);
        }
        if (n == 0) break;  // past the end: the rest is zeros
        done += static_cast<std::size_t>(n);
    }
    std::memset(out + done, 0, len - done);
    return done;
}

// A file of declared count that does not hold record `last` whole: the read is an error
// naming the file, never records of zeros.
[[noreturn]] void RaisePastEnd(const OpenFile& f, long long last) {
    const long long held = FdLength(f.fd) / f.recordLength;
    RaiseError(ErrDamagedFile,
               ErrorDescription(ErrDamagedFile) + ": " +
                   Utf8ToCp1252(std::filesystem::path(f.native).filename().string()) + " holds " +
                   std::to_string(held) + " whole records of its " +
                   std::to_string(f.fixedRecords) + ", and record " + std::to_string(last) +
                   " was read");
}

// A write that did not finish leaves no part of a record at the end of the file: a record it
// was adding is taken away again. (A record in the middle keeps what was written of it.)
void TakeBackPartialRecord(const OpenFile& f, off_t offset, std::size_t len) {
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return;
    if (st.st_size > offset && st.st_size < offset + static_cast<off_t>(len))
        (void)::ftruncate(f.fd, offset);  // at worst the part stays, as it would without this
}

// A file opened only to read is never written.
void RefuseReadOnly(const OpenFile& f) {
    if (f.readOnly) RaiseError(ErrBadFileMode);
}

}  // namespace

void GetRecord(int fileNo, long long recNo, void* buffer, std::size_t len) {
    OpenFile& f = OpenSlot(fileNo, Mode::Random);
    if (recNo < 1) RaiseError(ErrBadRecordNumber);
    if (len > static_cast<std::size_t>(f.recordLength))
        RaiseError(ErrBadRecordLength, "Bad record length");
    if (f.fixedRecords > 0 && recNo > f.fixedRecords) {
        std::memset(buffer, 0, len);
        RaisePastEnd(f, recNo);
    }
    const off_t offset = static_cast<off_t>((recNo - 1) * f.recordLength);
    if (ReadAt(f.fd, buffer, len, offset) < len && f.fixedRecords > 0) RaisePastEnd(f, recNo);
}

long long GetRecords(int fileNo, long long recNo, long long count, void* buffer) {
    OpenFile& f = OpenSlot(fileNo, Mode::Random);
    if (recNo < 1) RaiseError(ErrBadRecordNumber);
    if (count <= 0) return 0;
    const std::size_t length = static_cast<std::size_t>(f.recordLength);
    const std::size_t len = static_cast<std::size_t>(count) * length;
    const long long last = recNo + count - 1;
    if (f.fixedRecords > 0 && last > f.fixedRecords) {
        std::memset(buffer, 0, len);
        RaisePastEnd(f, last);
    }
    const off_t offset = static_cast<off_t>((recNo - 1) * f.recordLength);
    const std::size_t done = ReadAt(f.fd, buffer, len, offset);
    if (done < len && f.fixedRecords > 0) RaisePastEnd(f, last);
    return static_cast<long long>(done / length);
}

void PutRecord(int fileNo, long long recNo, const void* buffer, std::size_t len) {
    OpenFile& f = OpenSlot(fileNo, Mode::Random);
    RefuseReadOnly(f);
    if (recNo < 1) RaiseError(ErrBadRecordNumber);
    if (len > static_cast<std::size_t>(f.recordLength))
        RaiseError(ErrBadRecordLength, "Bad record length");
    CountDiskChange(f.native);
    const off_t offset = static_cast<off_t>((recNo - 1) * f.recordLength);
    try {
        WriteAll(f.fd, static_cast<const char*>(buffer), len, offset, true, f.native);
    } catch (...) {
        TakeBackPartialRecord(f, offset, len);
        throw;
    }
}

void PutRecords(int fileNo, long long recNo, long long count, const void* buffer) {
    OpenFile& f = OpenSlot(fileNo, Mode::Random);
    RefuseReadOnly(f);
    if (recNo < 1) RaiseError(ErrBadRecordNumber);
    if (count <= 0) return;
    const std::size_t length = static_cast<std::size_t>(f.recordLength);
    const std::size_t len = static_cast<std::size_t>(count) * length;
    CountDiskChange(f.native);
    const off_t offset = static_cast<off_t>((recNo - 1) * f.recordLength);
    try {
        WriteAll(f.fd, static_cast<const char*>(buffer), len, offset, true, f.native);
    } catch (...) {
        // Only the record the write stopped in is taken back; those before it are whole.
        struct stat st {};
        if (::fstat(f.fd, &st) == 0 && st.st_size > offset) {
            const off_t done = st.st_size - offset;
            const off_t whole = done - done % static_cast<off_t>(length);
            TakeBackPartialRecord(f, offset + whole, length);
        }
        throw;
    }
}

void DeclareRecordCount(int fileNo, long long count) {
    OpenSlot(fileNo, Mode::Random).fixedRecords = count > 0 ? count : 0;
}

long long FileLength(int fileNo) {
    OpenFile& f = Slot(fileNo);
    switch (f.mode) {
        case Mode::Closed:
            RaiseError(ErrBadFileNameOrNumber);
        case Mode::Input:
            return static_cast<long long>(f.content.size());
        default:
            return FdLength(f.fd);
    }
}

int RecordLength(int fileNo) {
    return OpenSlot(fileNo, Mode::Random).recordLength;
}

long long RecordCount(int fileNo) {
    OpenFile& f = OpenSlot(fileNo, Mode::Random);
    return FdLength(f.fd) / f.recordLength;
}

std::string LineInput(int fileNo) {
    OpenFile& f = OpenSlot(fileNo, Mode::Input);
    if (f.pos >= f.content.size()) RaiseError(ErrInputPastEnd);
    std::size_t end = f.content.find('\n', f.pos);
    std::size_t next = end == std::string::npos ? f.content.size() : end + 1;
    if (end == std::string::npos) end = f.content.size();
    std::size_t stop = end;
    if (stop > f.pos && f.content[stop - 1] == '\r') --stop;
    std::string line = f.content.substr(f.pos, stop - f.pos);
    f.pos = next;
    return line;
}

bool EndOfFile(int fileNo) {
    OpenFile& f = Slot(fileNo);
    if (f.mode == Mode::Input) return f.pos >= f.content.size();
    if (f.mode == Mode::Closed) RaiseError(ErrBadFileNameOrNumber);
    return true;
}

void PrintLine(int fileNo, std::string_view text) {
    OpenFile& f = OpenSlot(fileNo, Mode::Output);
    std::string line(text);
    line += "\r\n";
    WriteAll(f.fd, line.data(), line.size(), 0, false, f.native);
}

void CloseFile(int fileNo) {
    OpenFile& f = Slot(fileNo);
    if (f.fd >= 0) ::close(f.fd);
    f = OpenFile{};
}

void CloseAllFiles() {
    for (int i = 1; i <= kMaxFileNumber; ++i) CloseFile(i);
}

bool FileExists(std::string_view path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ResolvePath(path), ec);
}

bool FolderExists(std::string_view path) {
    std::error_code ec;
    return std::filesystem::is_directory(ResolvePath(path), ec);
}

long long FileLen(std::string_view path) {
    std::error_code ec;
    const auto p = ResolvePath(path);
    if (!std::filesystem::is_regular_file(p, ec)) return -1;
    return static_cast<long long>(std::filesystem::file_size(p, ec));
}

void ShortenFile(std::string_view path, long long length) {
    const auto p = ResolvePath(path);
    std::error_code ec;
    const auto st = std::filesystem::symlink_status(p, ec);
    if (ec || !std::filesystem::is_regular_file(st)) return;
    if (length < 0 || static_cast<long long>(std::filesystem::file_size(p, ec)) <= length) return;
    if (::truncate(p.c_str(), static_cast<off_t>(length)) != 0) RaiseFromErrno(errno, p);
}

void MakeDir(std::string_view path) {
    const auto p = ResolvePath(path);
    if (::mkdir(p.c_str(), 0755) != 0 && errno != EEXIST) RaiseFromErrno(errno, p);
}

void DeleteFile(std::string_view path) {
    const auto p = ResolvePath(path);
    std::error_code ec;
    const auto st = std::filesystem::symlink_status(p, ec);
    if (ec || !std::filesystem::exists(st))
        RaiseError(ErrFileNotFound, ErrorDescription(ErrFileNotFound) + " (" + p.string() + ")");
    if (std::filesystem::is_directory(st)) RaiseError(ErrPathFileAccess);
    if (::unlink(p.c_str()) != 0) RaiseFromErrno(errno, p);
}

namespace {

// A copy that wrote part of the file and stopped (the library says only "input/output error")
// ran out of room on the disk as surely as one told so.
bool CopyStoppedShort(const std::error_code& ec, const std::filesystem::path& src,
                      const std::filesystem::path& dst) {
    if (ec != std::errc::io_error) return false;
    std::error_code sizeError;
    const auto copied = std::filesystem::file_size(dst, sizeError);
    if (sizeError) return false;
    const auto whole = std::filesystem::file_size(src, sizeError);
    return !sizeError && copied < whole;
}

}  // namespace

void CopyFile(std::string_view from, std::string_view to) {
    const auto src = ResolvePath(from);
    const auto dst = ResolvePath(to);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(src, ec))
        RaiseError(ErrFileNotFound, ErrorDescription(ErrFileNotFound) + " (" + src.string() + ")");
    CountDiskChange(dst.string());
    const bool picked = PickedByFullDiskSeam();
    for (;;) {
        if (SeamStillFull(picked))
            ec = std::make_error_code(std::errc::no_space_on_device);
        else
            std::filesystem::copy_file(src, dst, std::filesystem::copy_options::overwrite_existing,
                                       ec);
        if (!ec) {
            // The copy takes the original's permissions; a read-only original (a saved game
            // made read-only) must still give a copy the game can write.
            std::filesystem::permissions(dst, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ec);
            if (ec) RaiseFromErrno(ec.value(), dst);
            return;
        }
        if (!IsDiskFull(ec.value()) && !CopyStoppedShort(ec, src, dst))
            RaiseFromErrno(ec.value(), dst);
        AskToFreeSpace(dst.string());  // a retry copies the whole file again
    }
}

void RenameFile(std::string_view from, std::string_view to) {
    RenameNativeFile(ResolvePath(from), ResolvePath(to));
}

void RenameNativeFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(from, ec)))
        RaiseError(ErrFileNotFound, ErrorDescription(ErrFileNotFound) + " (" + from.string() + ")");
    CountDiskChange(to.string());
    std::filesystem::rename(from, to, ec);
    if (ec) RaiseFromErrno(ec.value(), to);
}

namespace {

// Writes `bytes` as the whole of the open file fd, from its start, and flushes it to the disk.
// A full disk found by the flush asks the player too; a retry writes the whole file again.
// `shown` names the file in the question. The caller closes fd, also after a failure.
void WriteAndFlush(int fd, std::string_view bytes, const std::filesystem::path& p,
                   const std::string& shown) {
    for (;;) {
        WriteAll(fd, bytes.data(), bytes.size(), 0, true, shown);
        if (::fsync(fd) == 0) return;
        const int flushError = errno;
        if (!IsDiskFull(flushError))
            RaiseError(ErrDeviceIO,
                       ErrorDescription(ErrDeviceIO) + ": " + std::strerror(flushError));
        AskToFreeSpace(shown);
        if (::ftruncate(fd, 0) != 0) RaiseFromErrno(errno, p);
    }
}

// Writes `bytes` as the whole of file p (made, or emptied first) and flushes it to the disk.
void WriteWholeFile(const std::filesystem::path& p, std::string_view bytes,
                    const std::string& shown) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) RaiseFromErrno(errno, p);
    try {
        WriteAndFlush(fd, bytes, p, shown);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) RaiseFromErrno(errno, p);
}

}  // namespace

std::filesystem::path WriteNewFileBeside(const std::filesystem::path& target,
                                         std::string_view bytes) {
    // The permissions of the file replaced, or those of a new file under the process's mask.
    struct stat st {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        mode = st.st_mode & 0777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    CountDiskChange(target.string());
    // Made with exclusive creation under a name of its own: a link, a pipe, a device or a file
    // already standing under the name is never opened, so nothing else is written or waited on.
    std::string name = target.string() + ".writing.XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) RaiseFromErrno(errno, target.parent_path());  // the folder refused a new file
    const std::filesystem::path temp(name);
    try {
        if (::fchmod(fd, mode) != 0) RaiseFromErrno(errno, temp);
        WriteAndFlush(fd, bytes, temp, target.string());
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        RaiseFromErrno(err, temp);
    }
    return temp;
}

bool MayWriteFile(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    return (st.st_mode & S_IWUSR) != 0 &&
           ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

void ReplaceFileContents(std::string_view path, std::string_view bytes) {
    const auto target = ResolvePath(path);
    auto temp = target;
    temp += ".~new";
    CountDiskChange(target.string());
    try {
        WriteWholeFile(temp, bytes, target.string());
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        RaiseFromErrno(err, target);
    }
    // The folder's new name list reaches the disk too (a file system without it has nothing
    // to do).
    const int dirFd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    // Numbers open on the old file now reach the new one.
    const std::string native = target.string();
    for (OpenFile& f : gFiles) {
        if (f.mode == Mode::Closed || f.native != native || f.fd < 0) continue;
        const int flags = f.mode != Mode::Random ? (O_WRONLY | O_APPEND | O_CLOEXEC)
                          : f.readOnly           ? (O_RDONLY | O_CLOEXEC)
                                                 : (O_RDWR | O_CLOEXEC);
        const int again = ::open(target.c_str(), flags);
        if (again < 0) RaiseFromErrno(errno, target);
        ::close(f.fd);
        f.fd = again;
    }
}

bool IsPlainFile(std::string_view path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(ResolvePath(path), ec));
}

PathKind KindOfPath(std::string_view path) {
    std::error_code ec;
    const auto st = std::filesystem::symlink_status(ResolvePath(path), ec);
    if (ec || !std::filesystem::exists(st)) return PathKind::Missing;
    if (std::filesystem::is_symlink(st)) return PathKind::Link;
    if (std::filesystem::is_regular_file(st)) return PathKind::PlainFile;
    if (std::filesystem::is_directory(st)) return PathKind::Folder;
    return PathKind::Other;
}

bool IsPlainFolder(std::string_view path) {
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::symlink_status(ResolvePath(path), ec));
}

bool ReadFileBytes(std::string_view path, std::string& bytes) {
    bytes.clear();
    const auto p = ResolvePath(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(p, ec))) return false;
    return ReadWholeFile(p, bytes, O_NOFOLLOW);
}

void WriteFileBytes(std::string_view path, std::string_view bytes) {
    const auto p = ResolvePath(path);
    CountDiskChange(p.string());
    WriteWholeFile(p, bytes, p.string());
}

namespace {

void SyncNative(const std::filesystem::path& p, int flags) {
    const int fd = ::open(p.c_str(), flags | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) RaiseFromErrno(errno, p);
    const int rc = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (rc != 0 && err != EINVAL)  // a file system without sync for folders has nothing to do
        RaiseError(ErrDeviceIO, ErrorDescription(ErrDeviceIO) + ": " + std::strerror(err));
}

}  // namespace

void SyncFile(std::string_view path) {
    SyncNative(ResolvePath(path), O_RDONLY);
}

void SyncFolder(std::string_view path) {
    SyncNative(ResolvePath(path), O_RDONLY | O_DIRECTORY);
}

void RenameFolder(std::string_view from, std::string_view to) {
    const auto src = ResolvePath(from);
    const auto dst = ResolvePath(to);
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(src, ec)))
        RaiseError(ErrPathNotFound, ErrorDescription(ErrPathNotFound) + " (" + src.string() + ")");
    if (std::filesystem::exists(std::filesystem::symlink_status(dst, ec)))
        RaiseError(ErrPathFileAccess,
                   ErrorDescription(ErrPathFileAccess) + " (" + dst.string() + ")");
    CountDiskChange(dst.string());
    if (::rename(src.c_str(), dst.c_str()) != 0) RaiseFromErrno(errno, dst);
}

void RemoveFolderTree(std::string_view path) {
    const auto p = ResolvePath(path);
    std::error_code ec;
    const auto st = std::filesystem::symlink_status(p, ec);
    if (!std::filesystem::exists(st)) return;
    if (!std::filesystem::is_directory(st))
        RaiseError(ErrPathFileAccess,
                   ErrorDescription(ErrPathFileAccess) + " (" + p.string() + ")");
    // remove_all removes a link inside the tree as a link and never enters it.
    std::filesystem::remove_all(p, ec);
    if (ec) RaiseFromErrno(ec.value(), p);
}

namespace {

void MakeNativeTreeRemovable(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(p, ec))) return;
    // Access first, so that a folder that could not be listed or entered can be.
    std::filesystem::permissions(p, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::directory_iterator it(p, ec), end;
    for (; !ec && it != end; it.increment(ec)) MakeNativeTreeRemovable(it->path());
}

}  // namespace

void MakeFolderTreeRemovable(std::string_view path) {
    MakeNativeTreeRemovable(ResolvePath(path));
}

std::string OtherOwnerOf(std::string_view path) {
    const auto p = ResolvePath(path);
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || st.st_uid == ::geteuid()) return {};
    std::array<char, 4096> buffer{};
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(st.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name)
        return found->pw_name;
    return "user " + std::to_string(st.st_uid);
}

long long ModifiedAt(std::string_view path) {
    const auto p = ResolvePath(path);
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

void FailNthDiskChange(int n) {
    gFailCountdown = n < 0 ? 0 : n;
}

void FillDiskAtNthWrite(int n, int attempts) {
    gFullCountdown = n < 0 ? 0 : n;
    gFullAttempts = attempts < 0 ? 0 : attempts;
}

void ClearReadOnly(std::string_view path) {
    const auto p = ResolvePath(path);
    std::error_code ec;
    if (std::filesystem::is_symlink(p, ec)) return;
    std::filesystem::permissions(p, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // "*.*" matches every name, with or without a dot.
    if (pattern == "*.*") return true;
    return MatchFrom(name, pattern);
}

namespace {

std::vector<std::string> SplitPatterns(std::string_view patterns) {
    std::vector<std::string> pats;
    std::string cur;
    for (char c : patterns) {
        if (c == ';') {
            if (!cur.empty()) pats.push_back(cur);
            cur.clear();
        } else if (c != ' ') {
            cur += c;
        }
    }
    if (!cur.empty()) pats.push_back(cur);
    return pats;
}

// The native names of a folder's non-hidden entries of one kind (files or folders).
std::vector<std::string> NativeEntries(std::string_view folder, bool folders) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(ResolvePath(folder), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code sec;
        const auto st = it->symlink_status(sec);
        if (folders ? std::filesystem::is_directory(st) : std::filesystem::is_regular_file(st))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The game's spelling of native names; a name with no Windows-1252 spelling is left out.
std::vector<std::string> GameNames(const std::vector<std::string>& native,
                                   const std::vector<std::string>& pats) {
    std::vector<std::string> names;
    for (const std::string& n : native) {
        const std::string name = Utf8ToCp1252(n);
        if (Cp1252ToUtf8(name) != n) continue;
        if (std::any_of(pats.begin(), pats.end(),
                        [&](const std::string& p) { return MatchesPattern(name, p); }))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<std::string> ListFiles(std::string_view folder, std::string_view patterns) {
    return GameNames(NativeEntries(folder, false), SplitPatterns(patterns));
}

std::vector<std::string> ListFolders(std::string_view folder) {
    return GameNames(NativeEntries(folder, true), {"*.*"});
}

std::vector<std::filesystem::path> ListNativeFiles(std::string_view folder,
                                                   std::string_view patterns) {
    const auto pats = SplitPatterns(patterns);
    const auto dir = ResolvePath(folder);
    std::vector<std::filesystem::path> paths;
    for (const std::string& n : NativeEntries(folder, false)) {
        if (std::any_of(pats.begin(), pats.end(),
                        [&](const std::string& p) { return MatchesPattern(n, p); }))
            paths.push_back(dir / n);
    }
    return paths;
}

bool ReachedThroughLink(std::string_view folder) {
    const auto root = ResolvePath(DataPath).lexically_normal();
    const auto target = ResolvePath(folder).lexically_normal();
    const auto rel = target.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") return false;
    auto p = root;
    for (const auto& part : rel) {
        if (part == ".") continue;
        p /= part;
        std::error_code ec;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) return true;
    }
    return false;
}

std::vector<std::string> ReadTextLines(std::string_view path) {
    std::string content;
    if (!ReadWholeFile(ResolvePath(path), content)) return {};
    return SplitLines(content);
}

void WriteTextLines(std::string_view path, const std::vector<std::string>& lines) {
    const int f = FreeFile();
    OpenOutputFile(f, path);
    try {
        for (const auto& l : lines) PrintLine(f, l);
    } catch (...) {
        CloseFile(f);
        throw;
    }
    CloseFile(f);
}

}  // namespace velmora
