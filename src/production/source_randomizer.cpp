// The source randomizer: numbered blocks under the game's source switches, and the steps
// that always run.
#include "production/source_randomizer.h"

#include <initializer_list>
#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "setup/dice.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

constexpr int kGenres = 82;
constexpr int kAnimation = 2;  // the story type of an animated story

bool InList(int value, std::initializer_list<int> list) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

// A level 1-5 from one draw; a value outside becomes 3.
int DrawLevel() {
    const int v = RandomWholeBelow(5) + 1;
    return v < 1 || v > 5 ? 3 : v;
}

int BuzzFrom(int d) {
    if (d >= 25 && d <= 30) return 2;
    if (d >= 35 && d <= 40) return 3;
    if (d >= 85 && d <= 90) return 4;
    if (d >= 121 && d <= 125) return 5;
    return 1;
}

// The audiences of a genre (role 1's gender decides the rest).
void SetAudiences(SourceRec& s) {
    const int g = s.Genre;
    int a = 0, b = 0;
    if (g == 6)
        a = 1, b = 11;
    else if (InList(g, {1, 2}))
        a = 7, b = 17;
    else if (InList(g, {16, 23, 28, 54}))
        a = 3, b = 0;
    else if (g == 44)
        a = 13, b = 0;
    else if (InList(g, {22, 25, 34, 37, 46, 63, 57, 58}))
        a = 16, b = 17;
    else if (InList(g, {61, 8, 12, 17, 38, 47, 49, 50, 77}))
        a = 6, b = 16;
    else if (InList(g, {19, 20}))
        a = 11, b = 1;
    else if (s.RoleTalentKind[1] == 1)
        a = 6, b = 16;
    else
        a = 16, b = 6;
    s.TargetAudience = a;
    s.TargetAudience2 = b;
}

}  // namespace

void RandomizeSourceRecord() {
    SourceRec& s = CurSource;
    const auto& options = CurGame.SourceGenerationFlags;
    // A record may change when nobody made it by hand, or when switch 15 lets hand-made
    // records be redrawn too (the player-defined flag is the 16-bit word at offset 25).
    const bool mayChange =
        s.SourceRef == 0 || (s.SourceRef == Flag::True && options[15] == Flag::True);
    auto runs = [&](int block) { return mayChange && options[block] == Flag::True; };

    s.BuzzFactor = BuzzFrom(Roll1To200());

    if (runs(1)) {
        if (s.Kind == 2) {
            s.Genre = 35;
        } else {
            s.Genre = RandomWholeBelow(kGenres) + 1;
            UserChoice = 2001;
        }
    }
    if (runs(5)) s.StoryLevels[1] = DrawLevel();
    if (runs(6)) {
        s.StoryType = Roll1To100() > 95 ? kAnimation : 1;
        for (int j = 2; j <= 7; ++j) s.StoryLevels[j] = DrawLevel();
        const int g = s.Genre;
        if (g == 46)
            s.StoryEnding = 5;
        else if (g == 27)
            s.StoryEnding = 6;
        else if (InList(g, {9, 10, 11, 12, 13, 14, 17, 24, 32, 37, 56, 57, 60, 63, 70}))
            s.StoryEnding = RandomWholeBelow(7) + 1;
        else
            s.StoryEnding = 7;
    }

    // Always: a blank role name gets the default role name.
    for (int j = 1; j <= kSourceRoles; ++j) {
        const FixedText<20>& name = s.CharacterName[j];
        if (name.trimmed().empty() || name[0] == '\0') s.CharacterName[j] = GetDictText(1838);
    }

    // Always: content flag, audiences and the picked settings.
    s.HasNudity = s.StoryCode9 > 0;
    SetAudiences(s);
    if (s.HasNudity == Flag::True) {
        s.TargetAudience = 4;
        s.TargetAudience2 = 14;
    }
    s.StoryNumbers[1] = 501;
    s.StoryNumbers[2] = 501;

    // Animation, whenever the record may change.
    if (mayChange && s.StoryType > 1) {
        for (int j = 1; j <= 3; ++j) {
            s.StoryLevelsB[j] = 0;
            s.StoryLevelsC[j] = 1;
        }
        s.StoryLevels[1] = 1;
        s.StoryCode9 = 0;
        s.StoryCode11 = 0;
        s.Genre = 19;
        s.SubGenre = 1;
        s.TargetAudience = 11;
        s.TargetAudience2 = 1;
        s.HasNudity = false;
    }
}

}  // namespace velmora
