// The random story make-up of a source record: the source randomizer the source pool, the
// agent packages and the source database generator run on CurSource.
#pragma once

namespace velmora {

// Gives CurSource its random story attributes under the game's source switches: its buzz,
// genre (kind 2 always 35), story ratings, story type and ending, audiences and content
// flag; a blank role name becomes game text 1838. A record the player defined keeps its
// switched values unless switch 15 is on. Writes no file.
//
// This is the part the source database generator needs; the role, era, setting and extras
// blocks are still to come, so those fields stay as the record held them.
void RandomizeSourceRecord();

}  // namespace velmora
