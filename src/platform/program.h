// Ending the program: every file closed, then exit; under test, an exception instead.
#pragma once

#include <exception>

namespace velmora {

// Thrown by EndProgram while ending is turned into an exception (tests).
struct ProgramEnded : std::exception {
    const char* what() const noexcept override { return "the program ended"; }
};

// Closes every file and ends the program.
[[noreturn]] void EndProgram();

// While on, EndProgram throws ProgramEnded instead of exiting (test support).
void SetEndProgramThrows(bool on);

}  // namespace velmora
