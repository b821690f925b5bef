// Building a film's default opening-credits design: the one routine a project entering
// pre-production calls, and the full rebuild of the designer.
#pragma once

namespace velmora {

// Builds CurProject's default design into the buffers: the reset values, the timing and
// font offset, then for each credit type 1-35 its texts, look and places, and last the random
// backgrounds. The keys stay as they are; a design already keyed to its project (a rebuild)
// keeps its six crew names. It measures on the credits' own hidden box, so it needs no
// window. It reads CurProject, CurPlayer and Players, the talent of the hired roles through
// the game talent file, the player dictionary (crew names), the dictionary marks, MainFontName
// and the credits picture size, and draws from the shared random generator.
void BuildOpeningCreditsDesign();

// A project entering pre-production: a fresh design of CurProject, keyed to its ProjectId
// and appended to the working folder's three files.
void MakeProjectOpeningCredits();

}  // namespace velmora
