// Freeing the sound stages of a project that enters post-production.
#pragma once

namespace velmora {

// For a studio a person plays (CurPlayer): frees every stage booked for the project in
// CurProject, that is every entry whose slot is the project's ProjectIdx and whose title is
// the project's title as booked (its first 30 characters). The table keeps no studio, so the
// title tells this project's stages from another studio's project in a slot of the same
// number. A computer-run studio's call changes nothing.
void ReleaseProjectStages();

}  // namespace velmora
