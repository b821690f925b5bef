// The test screening of one cut of a film: six audience groups and their average.
#pragma once

namespace velmora {

// The audience group (0-4) whose taste a genre code 1-82 follows; 0 for any other code.
int TestScreenGroup(int genre);

// Test-screens cut n (0-8) of the film in CurProject from the cut's story, effects and
// love-scene levels, its running time, the genre, the sub-genre and the film's appeal roll:
// fills the cut's results of audience groups 1-6 and their average (group 0), each 1-99. A
// genre outside every group leaves groups 1, 4 and 5 as they were. The record is not written.
void TestScreenCut(int n);

}  // namespace velmora
