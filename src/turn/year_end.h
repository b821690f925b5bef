// The year end of the talent and the art market, run once a year by the month step right after
// the year has moved on (GameYear and YearsPlayed already hold the new year).
#pragma once

namespace velmora {

// Ages below which the yearly decline of a performer's ratings does not reach.
constexpr int kActionFallAge = 51;  // above: Action falls
constexpr int kComedyFallAge = 48;  // above: Comedy falls
constexpr int kRatingFloor = 25;    // the ratings fall only while above it
// Young performers (ids 1-1200) may gain Sex Appeal at these ages, both included.
constexpr int kYoungFrom = 18;
constexpr int kYoungTo = 24;
constexpr int kIdleYears = 2;  // more years than this since the last release cut the salary

// The year end: every talent's job salary copied into the salary column of TalentMarks; once
// in AgeingYears year ends (never while it is 0) the ageing pass (AgeCurTalent on every talent,
// each record written back); then RankTheTalent, UpdateArtValues and GetNewTalentOrder. The
// pass is due when YearsSinceAgeing, counted up at each year end, reaches or passes
// AgeingYears, so an interval lowered below the count still ages at the next year end. One
// read of each record serves the salary copy and the pass. A record that cannot be read is
// left out of both and never written back. Guarded ("Year End").
void RunYearEnd();

// One talent's year in the ageing pass, on CurTalent (id CurTalentId) and its TalentMarks
// entries, for the year `year` (GameYear): a talent in play (age above 0) grows a year older
// and, past the ages above, loses 1-6 Action (gaining 4 back when that leaves it below 25) and
// 0-2 Comedy (gaining 2 back); a talent whose last release is more than two years old has its
// job salary cut by 0.8 (B 1-20), 0.85 (B 21-46) or 0.75 (B 0, 47-49), a result below 50,000
// becoming 20,000, and the salary column follows; a performer aged 18-24 gains Sex Appeal
// when G of 1-100 is above 54 (raised to at least 10, plus 2-15 by V of 1-100, at most 96).
// The draws come in that order, each only when its condition holds. Writes no file.
void AgeCurTalent(int year);

// The year's art market: a fall of 1-15 % (30 chances in 100) or a rise of 1-10 %, kept in
// ArtChangeByYear at element YearsPlayed; every owned work changes by it (never below
// 1,000,000); works in the gallery keep their value. Every work's no-buyer flag is cleared,
// and an owned work finds no buyer this year one time in four. Guarded ("Update Art").
void UpdateArtValues();

// Draws which talent kind receives new talent in months 3, 5, 7 and 10 of the year into
// NewTalentOrder (codes 1 actor, 2 director, 3 actress, 4 producer). Guarded ("Get New
// Talent Order").
void GetNewTalentOrder();

}  // namespace velmora
