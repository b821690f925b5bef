// The franchise earnings report: an original film and every follow-up made of it, with their
// release dates and box office, the franchise's totals and the studio's cash increase, shown in
// the assistant window.
#pragma once

#include <string>

namespace velmora {

// The report's text for the film in the vault buffer OtherProject (its series' first film, then
// each filled follow-up slot). Reads films through the buffer; the caller restores it. A slot
// whose film cannot be read is left out.
std::string BuildFranchiseReport();

// Shows the report for the film in OtherProject modally in the assistant window; OtherProject
// is given back as it was. Leaves UserChoice at 1322 (Escape and Space close the window).
void ShowFranchiseEarnings();

}  // namespace velmora
