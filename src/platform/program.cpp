// Ending the program.
#include "platform/program.h"

#include <cstdlib>

#include "platform/files.h"

namespace velmora {

namespace {
bool gThrows = false;
}

void EndProgram(int status) {
    CloseAllFiles();
    if (gThrows) throw ProgramEnded(status);
    std::exit(status);
}

void SetEndProgramThrows(bool on) {
    gThrows = on;
}

}  // namespace velmora
