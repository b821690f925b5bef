// The genre and sub-genre pairs that make no sense together, kept out of story sources and
// projects.
#pragma once

namespace velmora {

// True when sub-genre subGenre may not be combined with genre genre.
bool IsSubGenreExcluded(int subGenre, int genre);
// Clears CurSource's sub-genre when it may not go with its genre; unless UserChoice is 2001
// (a genre drawn at random) the assistant says why.
void IsSourceGenreAllowed();
// The same rule on CurProject's genre and sub-genre (the development sheet's choices).
void CheckSourceGenreAllowed();
// Installs both checks as the pop-up owners' steps that follow a genre or sub-genre choice.
void InstallGenreRuleHooks();

}  // namespace velmora
