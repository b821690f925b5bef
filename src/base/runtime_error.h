// The run-time error that guarded procedures catch: an error number and its text.
#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

// Error numbers of the run-time errors the game raises and reports.
enum ErrorNumber : int {
    ErrOverflow = 6,
    ErrSubscriptOutOfRange = 9,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrBadFileNameOrNumber = 52,
    ErrFileNotFound = 53,
    ErrBadFileMode = 54,
    ErrFileAlreadyOpen = 55,
    ErrDeviceIO = 57,
    ErrBadRecordLength = 59,
    ErrDiskFull = 61,
    ErrInputPastEnd = 62,
    ErrBadRecordNumber = 63,
    ErrTooManyFiles = 67,
    ErrPermissionDenied = 70,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrUnsafeName = 1001,
    ErrDamagedFile = 1002,  // a file of fixed length that does not hold a record it must
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
    int number() const noexcept { return number_; }
    // The error text (the description a report shows beside the number).
    std::string text() const { return what(); }

private:
    int number_;
};

// Raises a run-time error with the standard text of its number.
[[noreturn]] void RaiseError(int number);
// Raises a run-time error with a text of the caller's.
[[noreturn]] void RaiseError(int number, const std::string& text);
// The standard text of a run-time error number.
std::string ErrorDescription(int number);

}  // namespace velmora
