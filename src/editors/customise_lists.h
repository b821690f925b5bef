// The customisation screen's name lists: one filler per choice code, the name entry when a
// row is picked, its reserved-name and duplicate tests, and where each name is stored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Fills and shows the list of choice CurRole; 25 opens the top-ten editor.
void OpenChangeList();
// The name entry for the picked row (UserChoice its item data, PopUpValue its index, WorkText
// its current name).
void ApplyChangeChoice();
// Sets flag to -1 (after message 1387 for the list's first entry, 2115 for any other, and
// with WorkText emptied) when WorkText, without blanks and in lower case, holds a reserved
// name; flag must be 0 on entry.
void CheckReservedName(std::int16_t& flag);
// -1 when the trimmed WorkText equals player text first..last (trimmed), else 0.
std::int16_t IsNameInRange(std::int16_t first, std::int16_t last);
void ShowNameExistsMessage();
// The reserved names, lower case, in list order ("\MstFiles\reserved.txt").
std::vector<std::string> ReservedNames();

}  // namespace velmora
