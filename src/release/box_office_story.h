// The box-office steps that judge the screenplay, the talent and the genre.
#pragma once

namespace velmora {

// One rule per screenplay rating (Set Construction to Genre Elements) by the genre groups.
void ScoreScript();
// The leads, then the director and producer, then the cast's skills.
void ScoreTalent();
// Leads 1-3: an arc below 80 draws a plain adjustment; a bigger arc is judged by how far the
// performance falls short of it.
void ScoreLeads();
// An adjustment by the bracket of the director's and the producer's performance.
void ScoreDirectorAndProducer();
// Skill (against the genre's thresholds), sex appeal and screen presence draws for cast roles
// 1-6, nine passes each, averaged over the passes when the sum is positive.
void ScoreCastSkills();
// A level drawn from the genre groups the film belongs to.
void ScoreGenreFit();
// A draw for each ranked star among cast roles 1-4.
void ScoreStarRanks();
// A draw when cast roles 1-5 together carry enough sex appeal.
void ScoreSexAppeal();

}  // namespace velmora
