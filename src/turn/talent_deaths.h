// Talent leaving the game: the monthly death check, one talent's death, and the kind word and
// phrase rule a death and a retirement both write.
#pragma once

#include <string>
#include <string_view>

#include "core/talent_record.h"

namespace velmora {

// The eight rolls of 1-300 on which a talent dies this month.
inline constexpr int kDeathRolls[] = {9, 39, 47, 83, 125, 168, 211, 282};
constexpr int kDeathDraws = 50;  // ids drawn at most in search of one who can die

// "Actor", "Actress", "Producer" or "Director" by the talent id's range; empty outside
// 1-2400.
std::string TalentKindWord(int id);

// The kind (1 actor, 2 actress, 3 producer, 4 director) whose count of talent in play
// (NextTalentCounters) a talent leaving play lowers: the category of his record, or the kind
// of his id's range when the record names none of the four.
int TalentCountKind(int id, const TalentRec& t);

// Whether talent id, whose record is in t, may leave play by a death: in play (TalentActive),
// his record read and neither retired nor dead (TalentRecSaysGone), not hired now
// (TalentWorking) nor at the last end of a turn (TalentFlags2), nor holding a job
// (HireMark), nor held by a live film in a role he still works in (TalentHeldByAFilm).
bool TalentMayDie(int id, const TalentRec& t);

// A cause or retirement phrase with the kind put in: a phrase ending in "+" loses that mark
// and up to two blanks before it, which become one blank and the kind word. Any other phrase
// is returned unchanged.
std::string PhraseWithKind(std::string_view phrase, std::string_view kindWord);

// Writes an obituary-page item (type 251, studio 0, prominence 2) of a talent leaving the
// game: headline, kind word, age line, line 4 and the long line; line 6 blank.
void WriteTalentLeavingItem(std::string_view headline, std::string_view kindWord,
                            std::string_view ageLine, std::string_view line4,
                            std::string_view story);

// Talent CurTalentId (its record in CurTalent) dies: the obituary (type 251, studio 0,
// prominence 2) with "DEAD!" and the name, the kind word, "Dead At Age" and the age, and a
// cause drawn from player texts 1502-1541; agenda item 15 with the same lines in WorkText; the
// kind's count of active talent (NextTalentCounters) one lower; the record marked not active
// and dead and written back. Nothing at all when CurTalentId is 0. Guarded ("Talent Dies").
void TalentDies();

// The month step's chance of a death: nothing while TalentDeathsOn is 0 (no dice either).
// A roll of 1-300 must be one of kDeathRolls; then up to 50 ids are drawn until one is in play
// and may die (TalentMayDie). That talent leaves play (TalentActive 0) and dies (TalentDies); with
// sound on the breaking-news sound plays and the game pauses a second; EventFlag becomes -1, the
// date label shows the month the obituary is dated, and the trade paper opens on the
// obituaries, the month step waiting until it is closed. No candidate
// in 50 draws changes nothing. Guarded ("Check Talent Dies").
void CheckTalentDies();

}  // namespace velmora
