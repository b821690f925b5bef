// Freeing the sound stages of a project that enters post-production, and keeping them with a
// project that is renamed.
#pragma once

#include <string>

namespace velmora {

// For a studio a person plays (CurPlayer): frees every stage booked for the project in
// CurProject, that is every entry whose slot is the project's ProjectIdx and whose title is
// the project's title as booked (its first 30 characters). The table keeps no studio, so the
// title tells this project's stages from another studio's project in a slot of the same
// number. A computer-run studio's call changes nothing.
void ReleaseProjectStages();

// The stages booked for CurProject under title `oldTitle` (as ReleaseProjectStages finds them)
// take CurProject's title, so a renamed film still finds and frees its stages.
void RetitleProjectStages(const std::string& oldTitle);

}  // namespace velmora
