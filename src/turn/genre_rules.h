// The genre and sub-genre pairs that make no sense together, kept out of story sources.
#pragma once

namespace velmora {

// True when sub-genre subGenre may not be combined with genre genre.
bool IsSubGenreExcluded(int subGenre, int genre);
// Clears CurSource's sub-genre when it may not go with its genre; unless UserChoice is 2001
// (a genre drawn at random) the assistant says why.
void IsSourceGenreAllowed();

}  // namespace velmora
