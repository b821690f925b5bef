// Returning the whole program to its start state: at program start and before every test.
#pragma once

namespace velmora {

// Closes every file and returns every shared variable to its start value.
void ResetAllState();

}  // namespace velmora
