// The box-office steps that judge how the film was made and how widely it opens.
#pragma once

namespace velmora {

// The special-effects spending of an effects-heavy genre, and the spending each Special FX
// level needs (too little sets FlopFlag).
void ScoreEffectsSpend();
// Draws for the pre-production, construction, crew, production-head and effects quality.
void ScoreProductionQuality();
// Multiplies the score by the nudity, language, violence and love-scene factors.
void ScoreContent();
// A large budget pays off with a ranked star in a lead and costs without one.
void ScoreBigBudgetStars();
// Multiplies the score by the factor of the released cut's running time.
void ScoreRunningTime();
// A film made for too little money gets a small score (unless its sheet exempts it).
void ApplyLowBudgetRule();
// Multiplies the score by the factor of the release screen code.
void ScoreScreens();

}  // namespace velmora
