// Talent names and marks.
#include "core/talent_names.h"

#include "core/dictionary.h"
#include "core/helpers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"

namespace velmora {

// Builds the current talent's name and mark from the shared CurTalent and CurTalentId; the
// record-level joining reads only its argument.
std::string FormatTalentRecName(const TalentRec& talent) {
    return JoinFullName(talent.FirstName.trimmed(), talent.MiddleName.trimmed(),
                        talent.LastName.trimmed());
}

std::string GetTalentFullName() {
    // On screen 103 the name comes from CurTalent even while the id is 0.
    if (CurTalentId != 0 || CurScreen == 103) return FormatTalentRecName(CurTalent);
    return GetDictText(1547);
}

std::uint8_t GetTalentByte() {
    if (CurTalentId < 1 || CurTalentId > kTalentIdCount) return 0;
    return TalentMarks.Mark[CurTalentId];
}

std::string FormatTalentByte() { return std::to_string(GetTalentByte()); }

}  // namespace velmora
