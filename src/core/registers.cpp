// The shared registers.
#include "core/registers.h"

namespace velmora {

int UserChoice = 0;
std::string WorkText;
Money ScratchCyA;
Money ScratchCyB;
Money ScratchCyC;
Money ScratchCyD;
Money ScratchCyE;
int ActionCode = 0;
int EventFlag = 0;
int EscapePressed = 0;

void ResetRegisters() {
    UserChoice = 0;
    WorkText.clear();
    ScratchCyA = Money();
    ScratchCyB = Money();
    ScratchCyC = Money();
    ScratchCyD = Money();
    ScratchCyE = Money();
    ActionCode = 0;
    EventFlag = 0;
    EscapePressed = 0;
}

}  // namespace velmora
