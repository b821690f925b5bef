// Ending the program: every file closed, then exit; under test, an exception instead.
#pragma once

#include <exception>

namespace velmora {

// The program's exit status: a normal quit (a second copy ending included) is 0; every end
// the player did not ask for is non-zero, so a script or launcher can tell them apart.
enum ExitStatus : int {
    kExitNormal = 0,
    kExitFatal = 1,          // a run-time error report
    kExitMasterFile = 2,     // a missing or damaged master or database file
    kExitFolderUnusable = 3  // no documents folder, or a data folder that cannot be written
};

// Thrown by EndProgram while ending is turned into an exception (tests).
struct ProgramEnded : std::exception {
    explicit ProgramEnded(int s = kExitNormal) : status(s) {}
    const char* what() const noexcept override { return "the program ended"; }
    int status;
};

// Closes every file and ends the program with this exit status.
[[noreturn]] void EndProgram(int status = kExitNormal);

// While on, EndProgram throws ProgramEnded instead of exiting (test support).
void SetEndProgramThrows(bool on);

}  // namespace velmora
