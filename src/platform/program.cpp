// Ending the program.
#include "platform/program.h"

#include <cstdlib>

#include "platform/files.h"

namespace velmora {

namespace {
// Keeps one pending abandon request, raised as an exception at each check until cleared, and a
// switch that turns process exit into an exception.
bool gThrows = false;
bool gAbandonRequested = false;
std::string gAbandonReason;
}  // namespace

void RequestAbandon(const std::string& reason) {
    // The first reason stands; later requests are dropped until the pending one is cleared.
    if (gAbandonRequested) return;
    gAbandonRequested = true;
    gAbandonReason = reason;
}

bool AbandonRequested() {
    return gAbandonRequested;
}

void ClearAbandonRequest() {
    gAbandonRequested = false;
    gAbandonReason.clear();
}

void ThrowIfAbandonRequested() {
    if (gAbandonRequested) throw OperationAbandoned{gAbandonReason};
}

void EndProgram(int status) {
    // Done before the branch because std::exit does not unwind local objects.
    CloseAllFiles();
    if (gThrows) throw ProgramEnded(status);
    std::exit(status);
}

void SetEndProgramThrows(bool on) {
    gThrows = on;
}

}  // namespace velmora
