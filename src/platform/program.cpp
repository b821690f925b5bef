// Ending the program.
#include "platform/program.h"

#include <cstdlib>

#include "platform/files.h"

namespace velmora {

namespace {
bool gThrows = false;
}

void EndProgram() {
    CloseAllFiles();
    if (gThrows) throw ProgramEnded();
    std::exit(0);
}

void SetEndProgramThrows(bool on) { gThrows = on; }

}  // namespace velmora
