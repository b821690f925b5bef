// The default words of each opening-credit type, from the project, its studio, its talent
// and made-up crew names.
#pragma once

namespace velmora {

// Writes the default text lines of credit type t (1-35) for CurProject into CreditsElements
// and switches the type on (TypeInUse -1) when it credits something; it never switches a
// type off. Hired talent is read through ReadTalentRec (CurTalent keeps the last one read).
// The six crew types draw made-up names only while the design is not yet keyed to its
// project (ProjectId 0); a keyed design keeps the crew names it has. Any other t writes
// nothing.
void BuildCreditTypeTexts(int t);

}  // namespace velmora
