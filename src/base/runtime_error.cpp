// Raising run-time errors with their standard texts.
#include "base/runtime_error.h"

namespace velmora {

// Turns a run-time error number into its standard text and throws a RuntimeError carrying both.
// The one-argument RaiseError looks its text up through ErrorDescription, while the two-argument
// form skips the lookup and keeps the caller's wording under the same number. Both leave by
// throwing, so control does not come back to the line after a call.
std::string ErrorDescription(int number) {
    switch (number) {
        case ErrOverflow: return "Overflow";
        case ErrSubscriptOutOfRange: return "Subscript out of range";
        case ErrDivisionByZero: return "Division by zero";
        case ErrTypeMismatch: return "Type mismatch";
        case ErrBadFileNameOrNumber: return "Bad file name or number";
        case ErrFileNotFound: return "File not found";
        case ErrBadFileMode: return "Bad file mode";
        case ErrFileAlreadyOpen: return "File already open";
        case ErrDeviceIO: return "Device I/O error";
        case ErrDiskFull: return "Disk full";
        case ErrInputPastEnd: return "Input past end of file";
        case ErrBadRecordNumber: return "Bad record number";
        case ErrTooManyFiles: return "Too many files";
        case ErrPermissionDenied: return "Permission denied";
        case ErrPathFileAccess: return "Path/File access error";
        case ErrPathNotFound: return "Path not found";
        case ErrUnsafeName: return "Not a plain file name";
        case ErrDamagedFile: return "Damaged file";
        // A number without a case of its own, such as 5, still gets a text.
        default: return "Application-defined or object-defined error";
    }
}

void RaiseError(int number) { throw RuntimeError(number, ErrorDescription(number)); }

void RaiseError(int number, const std::string& text) { throw RuntimeError(number, text); }

}  // namespace velmora
