// The current talent's full name and mark, as the screens show them.
#pragma once

#include <cstdint>
#include <string>

#include "core/talent_record.h"

namespace velmora {

// The current talent's trimmed first, middle (when not empty) and last names, joined by
// blanks, when CurTalentId is not 0 or the screen is 103; otherwise dictionary text 1547.
std::string GetTalentFullName();
// The same joining on a talent record passed in, without the checks.
std::string FormatTalentRecName(const TalentRec& talent);
// The TalentMarks mark of CurTalentId; 0 for an id outside 1-2400.
std::uint8_t GetTalentByte();
// The same mark formatted "##0"; "0" for an id outside 1-2400.
std::string FormatTalentByte();

}  // namespace velmora
