// Returning the whole program to its start state (test support; grows with each subsystem).
#pragma once

namespace velmora {

// Closes every file and returns every shared variable to its start value.
void ResetAllState();

}  // namespace velmora
