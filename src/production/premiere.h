// The premiere of a film in its release month.
#pragma once

namespace velmora {

// Holds the premiere of CurProject for studio CurPlayer: the studio's premiere count
// (FilmsReleased) and this year's (YearReleaseCounts 1) go up by one, and the project's slot
// is emptied and written back. The costs, box office, revenue, news, screens, film vault and
// agenda item of a premiere grow here. Guarded ("Start Premiere").
void StartPremiere();

}  // namespace velmora
