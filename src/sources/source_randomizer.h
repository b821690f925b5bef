// The random story make-up of a source record: the source randomizer the source pool, the
// agent packages and the source database generator run on CurSource.
#pragma once

namespace velmora {

// Gives CurSource its random story attributes under the game's source switches (blocks
// 1-12): genre (kind 2 always 35), story codes, era and settings, story ratings, type and
// ending, extras and content levels, up to ten roles and the story bytes. The buzz, the
// audiences, the content flag, the picked settings, blank role names (game text 1838) and
// the age corrections are set whatever the switches say. A record the player defined keeps
// its switched values unless switch 15 is on. Leaves UserChoice at 2001 when it drew a
// genre. Writes no file.
void RandomizeSourceRecord();
// 0, 1 or 2 with chances of 76, 20 and 4 in a hundred.
int RollWeighted0To2();

}  // namespace velmora
