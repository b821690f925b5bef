// Rating and pricing a story source.
#include "sources/source_rating.h"

#include <algorithm>

#include "core/game_records.h"
#include "core/helpers.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"

namespace velmora {

namespace {

constexpr int kBestRating = 5;

// The rating of five story levels (elements 3-7): the bracket of the mean of one draw in
// each level's band.
template <typename Levels>
int RateLevels(const Levels& levels) {
    int sum = 0;
    for (int e = 3; e <= 7; ++e) sum += RandomAttributeInBand(levels[e]);
    return std::min(GetValueBracket(sum / 5), kBestRating);
}

}  // namespace

void RateSource() {
    if (ScratchCyE == Money()) {
        CurSource.Rating = RateLevels(CurSource.StoryLevels);
    } else {
        const int rating = RateLevels(CurProject.StoryLevels);
        CurProject.ScriptRatingCalc = rating;
        CurProject.ScriptRating = rating;
    }
}

void SetSourcePrice() {
    SourceRec& s = CurSource;
    int storyPoints = 0;
    for (int e = 2; e <= 6; ++e) storyPoints += s.StoryLevels[e];
    int effectPoints = 0;
    for (int e = 1; e <= 3; ++e) effectPoints += s.StoryLevelsB[e];
    const Money unit = CurGame.SourcePriceFactor;
    const Money a = unit * storyPoints;
    const Money b = unit * effectPoints;
    if (s.Kind == 1)
        s.Price = a + b;
    else if (s.Kind == kOwnIdeaKind)
        s.Price = Money();
    else
        s.Price = a * 3 + b * 2;
}

}  // namespace velmora
