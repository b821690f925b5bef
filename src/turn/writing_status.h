// The monthly writing check of a person's studio: screenplays handed in, writing months counted.
#pragma once

namespace velmora {

// For the 30 slots of CurPlayer: a writing job whose end month is this month or one already
// past is handed in (a job can end in its own start month, which the check then meets only
// afterwards): sets of two sequels or a trilogy are scanned so that every finished member
// knows whether the whole set is written, the writer is freed (a writer 1-300 in WritingValue2),
// the trade paper and the agenda (kind 4) are told, the writer fields are cleared, exceptional
// character arcs are held to the studio's allowance (25 - Difficulty), the writer's changes
// are applied, the screenplay is rated and the status moves on (30, or 25/26 while the set
// waits). Any other job counts one more month. Every used slot is written back. Guarded
// ("Check Writing Status").
void CheckWritingStatus();

// Applies the finished job's changes (AttrTarget) of CurProject: a first draft
// takes the story values with every change above 0 in their place; a rewrite puts every
// change above 0 into the rewrite's values. The asked-for and the written changes are then
// cleared.
void ApplyWriterChanges();

}  // namespace velmora
