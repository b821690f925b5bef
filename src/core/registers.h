// Registers: shared scratch values that procedures hand to one another.
#pragma once

#include <string>

#include "core/money.h"

namespace velmora {

extern int UserChoice;      // the player's last choice, or a mode switch for the next call
extern std::string WorkText;  // a text handed between procedures
extern Money ScratchCyB;    // scratch amounts
extern Money ScratchCyC;

// Returns every register to its start value.
void ResetRegisters();

}  // namespace velmora
