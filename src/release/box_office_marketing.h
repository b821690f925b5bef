// The box-office steps that judge the advertising, the audiences and the release month.
#pragma once

namespace velmora {

// Multiplies the score by the TV and other advertising factors, and by a gamble when the two
// together pass $70,000,000.
void ScoreAdvertising();
// The advertising's mismatch factor: x0.82 when the audience step found a mismatch. It runs
// right after ScoreAudienceAndFocus, so it answers to the same film's flag.
void ApplyAudienceMismatchFactor();
// Audiences and market focus against the genre, the date movie, teaser, trailer, promotion and
// the fifteen mismatch tests.
void ScoreAudienceAndFocus();
// Draws by the release month for each genre group the film belongs to.
void ScoreReleaseMonth();

}  // namespace velmora
