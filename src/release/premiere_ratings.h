// The ratings a film earns at its premiere before the box office: the performance of every
// role and the screenplay, and the film's stars in nine categories.
#pragma once

namespace velmora {

// Rates the performance of each role of CurProject and of its screenplay, 0-100, into
// Ratings 1-13 (1-10 the cast, 11 the director, 12 the producer, 13 the screenplay) from what
// was settled at hiring: audition rating, arc, talent rating, the nine-rating snapshot and the
// movie-star flag, the director's vision and effects skill, and chance. A cast role adds to
// its stored entry; roles not in the film end with a random 0-39.
void RateRolePerformance();

// Rates CurProject in nine categories with 1-5 stars into Performance 1-9 (entry 6 is 0
// without effects spending): cast salaries, story, dialogue and arcs, genre elements,
// production value, special effects, a draw, marketing against hype and the market focus.
// Reads each hired cast talent's own movie-star flag from the talent file, leaving CurTalentId
// and CurTalent at the last one read. Guarded ("Movie Performance").
void RateMoviePerformance();

}  // namespace velmora
