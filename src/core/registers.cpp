// The shared registers.
#include "core/registers.h"

namespace velmora {

// Each start value here has a matching assignment in ResetRegisters, so a register added to this
// list needs a line there too, or its old value survives a reset.
int UserChoice = 0;
int TalentSearchAge = 0;
std::int16_t ListMode = 0;
std::string WorkText;
std::string PicFile;
// The amounts carry arguments between calls. CountOwnIdeaRecords, for a 2,500-byte file, leaves
// 2000 in ScratchCyB and 2500 in ScratchCyC just before CheckDataFileSize, so nothing that writes
// them may come between.
Money ScratchCyA;
Money ScratchCyB;
Money ScratchCyC;
Money ScratchCyD;
Money ScratchCyE;
int ActionCode = 0;
int EventFlag = 0;
int EscapePressed = 0;
int OtherStudio = 0;
int ScratchInt = 0;
int ItemAction = 0;
int OptReturnCode = 0;
int SheetRole = 0;
int SelectedRole = 0;
int OptionColumn = 0;
int ModeCode = 0;
int SourceGenreFilter = 0;
int SourceListCount = 0;
int SheetSourceNo = 0;
std::int16_t CurSourceId = 0;
ArrayRange<std::int16_t, 1, 16> SourceKindTally;
ArrayRange<std::int16_t, 0, 82> SourceGenreTally;

void ResetRegisters() {
    UserChoice = 0;
    TalentSearchAge = 0;
    ListMode = 0;
    WorkText.clear();
    PicFile.clear();
    ScratchCyA = Money();
    ScratchCyB = Money();
    ScratchCyC = Money();
    ScratchCyD = Money();
    ScratchCyE = Money();
    ActionCode = 0;
    EventFlag = 0;
    EscapePressed = 0;
    OtherStudio = 0;
    ScratchInt = 0;
    OptReturnCode = 0;
    ItemAction = 0;
    SheetRole = 0;
    SelectedRole = 0;
    OptionColumn = 0;
    ModeCode = 0;
    SourceGenreFilter = 0;
    SourceListCount = 0;
    SheetSourceNo = 0;
    CurSourceId = 0;
    // Assigning empty braces replaces the whole tally, so no count survives.
    SourceKindTally = {};
    SourceGenreTally = {};
}

}  // namespace velmora
