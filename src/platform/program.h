// Ending the program: every file closed, then exit; under test, an exception instead.
#pragma once

#include <exception>
#include <string>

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

// Thrown when the player gives up an operation that cannot go on (a write to a full disk that
// was not retried): guarded procedures pass it on without the error report, and the entry from
// the window system that began the operation ends there. Not a std::exception, so that no
// handler of ordinary failures takes it for one.
struct OperationAbandoned {
    std::string reason;  // what could not be done, for the message that follows
};
// An entry nested in a local event loop that was abandoned asks the operation under way
// outside it to stop too: until the request is cleared, DoEvents, WaitForEvents, Sleep and
// FrameTick throw OperationAbandoned after their events have run.
void RequestAbandon(const std::string& reason);
bool AbandonRequested();
void ClearAbandonRequest();
// Throws OperationAbandoned (the request's reason) while a request waits.
void ThrowIfAbandonRequested();

// Closes every file and ends the program with this exit status.
[[noreturn]] void EndProgram(int status = kExitNormal);

// While on, EndProgram throws ProgramEnded instead of exiting (test support).
void SetEndProgramThrows(bool on);

}  // namespace velmora
