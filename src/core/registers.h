// Registers: shared scratch values that procedures hand to one another.
#pragma once

#include <string>

#include "core/money.h"

namespace velmora {

extern int UserChoice;        // the player's last choice, or a mode switch for the next call
extern std::string WorkText;  // a text handed between procedures
extern Money ScratchCyA;      // scratch amounts
extern Money ScratchCyB;
extern Money ScratchCyC;
extern Money ScratchCyD;
extern Money ScratchCyE;
extern int ActionCode;     // a code handed to the procedure called next
extern int EventFlag;      // -1 when the event a caller asked about happened
extern int EscapePressed;  // -1 when Escape closed the last window or was the last key

// Returns every register to its start value.
void ResetRegisters();

}  // namespace velmora
