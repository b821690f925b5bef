// The shared registers.
#include "core/registers.h"

namespace velmora {

int UserChoice = 0;
std::string WorkText;
Money ScratchCyB;
Money ScratchCyC;

void ResetRegisters() {
    UserChoice = 0;
    WorkText.clear();
    ScratchCyB = Money();
    ScratchCyC = Money();
}

}  // namespace velmora
