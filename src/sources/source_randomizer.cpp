// The source randomizer: numbered blocks under the game's source switches, and the steps
// that always run, in the order the story's parts depend on one another (genre first, then
// the codes, ratings and roles that follow from it, the audiences last).
#include "sources/source_randomizer.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "setup/dice.h"
#include "setup/random_whole.h"
#include "sources/genre_rules.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Genres are numbered from 1: the draw below takes 0-81 and adds 1, so 82 itself can come up.
constexpr int kGenres = 82;
constexpr int kAnimation = 2;          // the story type of an animated story
constexpr int kPackageScreen = 123;    // the agent package screen
constexpr int kNoPickedSetting = 501;  // custom settings: none picked
// Block 9 gives this kind to a second role that rolls 96 or more and to roles from the fourth on
// that stay inactive.
constexpr int kNoRole = 8;             // role kind of a role that does not exist

bool InList(int value, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Role array n (1-13) of the record: kind, source type code, gender, age, voice-over genre,
// scale, trait, role type, nudity, two content levels, two codes.
Array1<Byte, kSourceRoles>& RoleArray(SourceRec& s, int n) {
    // The result refers straight into the record passed in, so writing through it changes that
    // record. The list is 0-based and n is not checked, so n has to stay within 1-13.
    Array1<Byte, kSourceRoles>* arrays[13] = {
        &s.RoleKind,   &s.RoleDesc2,  &s.RoleTalentKind, &s.RoleAge,   &s.RoleDesc5,
        &s.RoleDesc6,  &s.RoleDesc7,  &s.RoleDesc8,      &s.RoleDesc9, &s.RoleDesc10,
        &s.RoleDesc11, &s.RoleDesc12, &s.RoleDesc13};
    return *arrays[n - 1];
}

// The story bytes 1-8 after the role active flags.
Byte& StoryByte(SourceRec& s, int n) {
    // Same 1-based addressing as RoleArray, here for n from 1 to 8. Byte 5 counts towards the
    // nudity flag, and byte 8 is set from the story type.
    Byte* bytes[8] = {&s.RightsCount1, &s.RightsCount2, &s.StoryCode7,  &s.StoryCode8,
                      &s.StoryCode9,   &s.StoryCode10,  &s.StoryCode11, &s.SourceStoryCode};
    return *bytes[n - 1];
}

// A level 1-5 from one draw; a value outside becomes 3.
int DrawLevel() {
    const int v = RandomWholeBelow(5) + 1;
    return v < 1 || v > 5 ? 3 : v;
}

// Expects a roll of 1-200. The bands for 2, 3 and 4 hold six numbers each and the band for 5 holds
// five, so 177 of the 200 rolls give 1. A roll of 88 gives 4.
int BuzzFrom(int d) {
    if (d >= 25 && d <= 30) return 2;
    if (d >= 35 && d <= 40) return 3;
    if (d >= 85 && d <= 90) return 4;
    if (d >= 121 && d <= 125) return 5;
    return 1;
}

// The CodeText30 code by the genre's group.
int DrawCode30(int g) {
    // No genre stands in two of these groups, so their order does not affect the result. A genre
    // added to a second group would follow whichever test comes first.
    if (InList(g, {3, 7, 13, 14, 21, 22, 27, 31, 37, 46, 59})) {
        const int d = Roll1To300();
        return d <= 50    ? 2
               : d <= 100 ? 3
               : d <= 150 ? 5
               : d <= 200 ? 6
               : d <= 250 ? 9
               : d <= 280 ? 12
                          : 13;
    }
    if (InList(g, {25, 34, 44, 57, 58})) return 4;
    if (InList(g, {6, 19, 63, 66})) {
        const int d = Roll1To200();
        return d <= 50 ? 2 : d <= 100 ? 3 : d <= 150 ? 5 : 6;
    }
    if (InList(g, {18, 20, 33, 54, 55, 68, 69})) {
        const int d = Roll1To200();
        return d <= 33 ? 8 : d <= 66 ? 13 : 11;
    }
    if (g == 56) return 9;
    if (InList(g, {12, 15, 16, 23, 28, 30, 36, 40, 41, 42, 48, 51, 52, 53, 74, 76, 77, 78}))
        return 1;
    if (InList(g,
               {1, 2, 5, 8, 9, 10, 11, 26, 29, 35, 38, 43, 45, 50, 60, 62, 64, 67, 70, 71, 79})) {
        const int d = Roll1To200();
        return d <= 50 ? 1 : d <= 100 ? 10 : d <= 150 ? 11 : 12;
    }
    if (InList(g, {49, 61, 75})) return Roll1To100() <= 50 ? 1 : 11;
    // Group 1, and any genre in no group.
    const int d = Roll1To300();
    // Code 2 holds both ends of the roll, 1-50 and 251-300, so it comes up in 100 of 300 rolls and
    // each other code in 50. Genre 82, for example, is in no list and ends here.
    return d <= 50 ? 2 : d <= 100 ? 3 : d <= 150 ? 10 : d <= 200 ? 12 : d <= 250 ? 11 : 2;
}

// Era, settings and the CodeText153 code.
void DrawEraAndSettings(SourceRec& s) {
    // Only the era depends on the genre, so the genre must be settled before this runs; the
    // settings below are the same rolls for every genre.
    const int g = s.Genre;
    if (InList(g, {3, 20, 22, 31, 49, 50, 64}))
        s.Era = 2;
    else if (InList(g, {14, 35, 65, 66, 67, 68, 70}))
        s.Era = 3;
    else
        s.Era = 1;
    int code = RandomWholeBelow(16) + 1;
    s.Locale = code < 1 || code > 16 ? 4 : code;
    int d = Roll1To200();
    // Value 1 takes rolls 81-180, half of all. Value 5 appears twice, for 41-50 and 191-200, which
    // gives it 20 rolls in 200 where the other values have 10.
    s.Setting = d <= 10    ? 18
                : d <= 20  ? 14
                : d <= 30  ? 11
                : d <= 40  ? 10
                : d <= 50  ? 5
                : d <= 60  ? 2
                : d <= 70  ? 7
                : d <= 80  ? 3
                : d <= 180 ? 1
                : d <= 190 ? 4
                           : 5;
    d = Roll1To300();
    s.StoryCode3 = d <= 10    ? 11
                   : d <= 20  ? 10
                   : d <= 30  ? 9
                   : d <= 40  ? 8
                   : d <= 50  ? 7
                   : d <= 60  ? 6
                   : d <= 70  ? 5
                   : d <= 150 ? 4
                   : d <= 170 ? 3
                              : 2;
}

}  // namespace

// The draw runs from 0 to 99, so "up to 75" covers 76 numbers, 76-95 cover 20 and 96-99 cover 4.
int RollWeighted0To2() {
    const int d = RandomWholeBelow(100);
    return d <= 75 ? 0 : d <= 95 ? 1 : 2;
}

// Works in place on CurSource and in a fixed order: each block reads what earlier ones left in the
// record. Where a switch is off, later steps use the values already there, so genre, story type,
// ages and the first role's gender matter even when not redrawn. The closing steps correct earlier
// results and have to stay last.
void RandomizeSourceRecord() {
    SourceRec& s = CurSource;
    const auto& options = CurGame.SourceGenerationFlags;
    // A record may change when nobody made it by hand, or when switch 15 lets hand-made
    // records be redrawn too (the player-defined flag is the 16-bit word at offset 25).
    const bool mayChange =
        s.SourceRef == 0 || (s.SourceRef == Flag::True && options[15] == Flag::True);
    // Every numbered block needs both conditions: its own switch on and a record that may change.
    auto runs = [&](int block) { return mayChange && options[block] == Flag::True; };
    // The talent retirement age (70 unless the game says otherwise; a record never set up
    // holds 0, which would make every role's age negative).
    const int retireAge = CurGame.RetireAge > 0 ? static_cast<int>(CurGame.RetireAge) : 70;
    // Gathers rolls from blocks 10 and 11 for the audience choice. The flag the record finally
    // keeps is counted again at the end.
    bool nudityMarked = false;

    // Always: the base age of the roles, the package screen's story type, the buzz.
    int d = Roll1To100();
    // Drawn once, so the adult roles of one story share a base: 20 in 79 of 100 rolls, 32 in 13,
    // and ten years below retirement in 8. With a retirement age of 70 the last is 60.
    const int baseAge = d < 80 ? 20 : d <= 92 ? 32 : retireAge - 10;
    // Happens even to a record that may not change. Block 6 comes later and can still draw an
    // animated story on this screen.
    if (CurScreen == kPackageScreen) s.StoryType = 1;
    s.BuzzFactor = BuzzFrom(Roll1To200());

    if (runs(1)) {
        if (s.Kind == 2) {
            s.Genre = 35;
        } else {
            s.Genre = RandomWholeBelow(kGenres) + 1;
            // Set before the genre check runs and only for a drawn genre, so a kind 2 record
            // reaches the check with UserChoice as it was.
            UserChoice = 2001;
        }
        IsSourceGenreAllowed();
    }
    // This and the blocks below read the genre, so they must follow block 1.
    if (runs(2)) s.StoryCode4 = DrawCode30(s.Genre);
    if (runs(4)) DrawEraAndSettings(s);
    if (runs(5)) s.StoryLevels[1] = DrawLevel();
    if (runs(6)) {
        // Rolls 96-100 make the story animated, 5 in 100. The animation steps further down look at
        // this value, not at switch 6, so they also apply to a story type kept from before.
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
    if (runs(7)) {
        const int g = s.Genre;
        for (int j = 1; j <= 3; ++j) {
            d = Roll1To100();
            // Rolls below 50 give 0, and each ten above adds one level, up to 5 from 90 on.
            int v = d >= 90 ? 5 : d >= 80 ? 4 : d >= 70 ? 3 : d >= 60 ? 2 : d >= 50 ? 1 : 0;
            s.StoryLevelsB[j] = v;
            if (InList(g, {1,  2,  12, 14, 16, 20, 23, 28, 29, 35, 36, 39, 40, 41, 42, 48,
                           49, 51, 52, 53, 61, 62, 65, 66, 67, 68, 69, 70, 72, 76, 77, 78})) {
                // The raised genres start at 2 and can pass the top: a roll of 85 gives 4, then 6,
                // which the cap after this chain brings back to 5.
                s.StoryLevelsB[j] = v + 2;
            } else if (InList(g, {3, 4, 32})) {
                s.StoryLevelsB[j] = 0;
            } else if (InList(g, {6,  13, 19, 21, 25, 27, 30, 34, 38, 44, 46, 54,
                                  56, 57, 58, 63, 64, 71, 73, 75, 79, 80, 81})) {
                // These writes use fixed places, not j, so they repeat in all three passes. Each
                // pass first puts its own roll in place j and this branch then overwrites it; the
                // third pass leaves places 1 and 3 at 0-2 and place 2 at 0.
                s.StoryLevelsB[1] = RollWeighted0To2();
                s.StoryLevelsB[3] = RollWeighted0To2();
                s.StoryLevelsB[2] = 0;
            }
            if (s.StoryLevelsB[j] > 5) s.StoryLevelsB[j] = 5;
        }
    }
    if (runs(8)) {
        for (int j = 1; j <= 3; ++j) {
            d = Roll1To200();
            s.StoryLevelsC[j] = d >= 190   ? 5
                                : d >= 180 ? 4
                                : d >= 150 ? 3
                                : d >= 120 ? 2
                                : d >= 30  ? 1
                                           : 0;
        }
        // Comes after the rolls because it replaces all three of them for these genres.
        if (InList(s.Genre, {6, 19, 21})) {
            s.StoryLevelsC[1] = 0;
            s.StoryLevelsC[2] = 1;
            s.StoryLevelsC[3] = 1;
        }
    }

    // Bound outside the blocks because the later steps need these arrays even when block 9 does
    // not run; they then see the roles the record already had.
    auto& kinds = RoleArray(s, 1);
    auto& types = RoleArray(s, 2);
    auto& genders = RoleArray(s, 3);
    auto& ages = RoleArray(s, 4);
    auto& voices = RoleArray(s, 5);
    auto& scale = RoleArray(s, 6);
    auto& traits = RoleArray(s, 7);
    auto& roleTypes = RoleArray(s, 8);
    auto& nudity = RoleArray(s, 9);
    auto& levelsA = RoleArray(s, 10);
    auto& levelsB = RoleArray(s, 11);
    auto& codes12 = RoleArray(s, 12);
    auto& codes13 = RoleArray(s, 13);

    if (runs(9)) {
        const int g = s.Genre;
        // Starts at the first role's 51-100 and is carried from role to role. In the genres listed
        // below a lower roll pulls it down for the roles that follow, while a higher roll changes
        // nothing: with m at 80, a roll giving 60 makes it 60, and a later 75 leaves it at 60.
        int m = 0;  // the falling scale of array 6
        for (int j = 1; j <= kSourceRoles; ++j) {
            kinds[j] = j == 1 ? 1 : j == 2 ? 2 : j == 3 ? 4 : j <= 5 ? 5 : 6;
            if (j == 2) {
                // The second role has kind 2 in 75 of 100 rolls, kind 3 in 20 and does not exist
                // in 5.
                d = Roll1To100();
                if (d >= 96)
                    kinds[j] = kNoRole;
                else if (d >= 76)
                    kinds[j] = 3;
            }
            if (j <= 3) {
                s.RoleActive[j] = true;
            } else {
                // A role from the fourth on needs its own roll and an active role before it, so
                // the first failure ends the cast. The third role is always active, which gives
                // the fourth a 70 in 100 chance and the fifth 49. Inactive roles still go through
                // the draws below.
                s.RoleActive[j] = Roll1To100() > 30;
                if (s.RoleActive[j] == Flag::False || s.RoleActive[j - 1] == Flag::False) {
                    s.RoleActive[j] = false;
                    kinds[j] = kNoRole;
                }
            }
            // Has to follow the line that switches the first three roles on, since it undoes that
            // for a missing second role.
            if (kinds[2] == kNoRole) s.RoleActive[2] = false;

            d = Roll1To100();
            genders[j] = (j == 1 || j == 3) ? (d < 70 ? 1 : 2) : (d < 50 ? 1 : 2);
            if (j == 2) {
                // Relies on the first role's gender from the pass before. Kind 2 takes the
                // opposite gender, kind 3 the same, and a missing role keeps its roll; the genres
                // listed below force kind 2.
                const int other = genders[1] != 1 ? 1 : 2;
                if (kinds[2] == 2)
                    genders[2] = other;
                else if (kinds[2] == 3)
                    genders[2] = genders[1];
                if (InList(g, {25, 34, 44, 54, 57, 58, 59, 63})) {
                    kinds[2] = 2;
                    genders[2] = other;
                }
            }

            // The young-cast genres and genre 6 ignore the shared base age. Where it is used, a
            // base of 20 gives 20-34 in the narrower group and 20-44 in the general case.
            if (InList(g, {36, 44, 54, 80})) {
                d = Roll1To300();
                ages[j] = d <= 50 ? 14 : d <= 100 ? 15 : d <= 200 ? 16 : d <= 280 ? 17 : 18;
            } else if (g == 6) {
                ages[j] = 7 + RandomWholeBelow(5);
            } else if (InList(g, {18, 20, 21})) {
                ages[j] = 15 + RandomWholeBelow(20);
            } else if (InList(g, {25, 34, 57, 58, 59, 63})) {
                ages[j] = baseAge + RandomWholeBelow(15);
            } else {
                ages[j] = baseAge + RandomWholeBelow(25);
            }

            if (j <= 2) {
                roleTypes[j] = 2;
            } else if (j == 3) {
                int v = 2 + RandomWholeBelow(7);
                roleTypes[j] = v < 1 ? 3 : v > 8 ? 5 : v;
            } else {
                int v = 3 + RandomWholeBelow(6);
                roleTypes[j] = v < 1 || v > 8 ? 8 : v;
            }
            types[j] = 1;

            if (j == 1 || j == 3 || j == 4) {
                if (InList(g, {1, 2, 12, 29, 39, 42, 49, 50, 55, 62, 65, 66, 67, 68, 69, 70}))
                    voices[j] = 1;
                else if (InList(g, {6, 7, 21, 54, 58}))
                    voices[j] = 2;
                else
                    voices[j] = 3;
            } else {
                voices[j] = Roll1To5();
            }

            if (j == 1) {
                m = 51 + RandomWholeBelow(50);
                scale[1] = m;
            }
            int v = -1;
            if (InList(g, {5, 7, 16, 23, 28, 36, 40, 48, 51, 52, 53, 54, 58, 74, 76, 78, 80, 81}))
                v = Roll1To60() + 23;
            else if (InList(g,
                            {1, 2, 12, 14, 29, 35, 39, 42, 49, 56, 62, 65, 66, 67, 68, 69, 70, 72}))
                v = Roll1To60() + 38;
            if (v >= 0) {
                if (v < m) m = v;
                scale[j] = m;
            }
            m = std::max<int>(m, scale[j]);
            if (j >= 2) {
                // The fall is taken from m and not stored back in it, so falls do not add up from
                // role to role. With m at 60 and a bracket of 4 the role gets 52. The clamp keeps
                // the result within 20-100.
                const int fall = 2 * GetValueBracket(RandomWholeBelow(100));
                scale[j] = std::clamp(m - fall, 20, 100);
            }

            if (j <= 2) {
                if (Roll1To100() < 40) {
                    traits[j] = 1;
                } else {
                    const int t = 1 + RandomWholeBelow(13);
                    // A draw of 13 is turned into 7, so 13 never appears for the first two roles
                    // and 7 comes up twice as often as the other values from 2 to 12.
                    traits[j] = t == 13 ? 7 : t;
                }
            } else if (j == 3) {
                d = Roll1To200();
                traits[j] = d <= 50 ? 16 : d <= 100 ? 17 : d <= 170 ? 18 : 19;
            } else {
                traits[j] = 3 + RandomWholeBelow(13);
            }

            codes12[j] = j <= 5 ? (Roll1To100() <= 80 ? 1 : 2) : 1;
            // Must stand before the next line, which derives codes13 from this value: in the first
            // five roles 1 pairs with 2 and 2 with 1, while later roles hold 1 in both.
            if (InList(g, {7, 19, 21, 54})) codes12[j] = 1;
            codes13[j] = j <= 5 ? (codes12[j] == 2 ? 1 : 2) : 1;
        }
    }
    if (mayChange) {
        if (s.StoryType > 1) {
            const int c = Roll1To100() < 50 ? 2 : 3;
            for (int j = 1; j <= kSourceRoles; ++j) {
                types[j] = c;
                // Moves an animated story's voice codes up by ten, so 3 becomes 13. The limit of
                // 255 keeps the sum from wrapping in a byte.
                voices[j] = std::min(255, voices[j] + 10);
            }
            StoryByte(s, 8) = 2;
        } else {
            StoryByte(s, 8) = 0;
        }
    }

    if (runs(10)) {
        const int g = s.Genre;
        for (int j = 1; j <= kSourceRoles; ++j) {
            // Inactive roles keep whatever these arrays held before, which is one reason for the
            // age check at the end.
            if (s.RoleActive[j] != Flag::True) continue;
            d = Roll1To300();
            nudity[j] = d >= 171 && d <= 180   ? 1
                        : d >= 181 && d <= 190 ? 2
                        : d >= 191 && d <= 200 ? 3
                                               : 0;
            if (nudity[j] > 0) nudityMarked = true;
            if (InList(g, {17, 47, 59, 63}))
                nudity[j] = 1;
            else if (InList(g, {6, 19, 21}))
                nudity[j] = 0;
            if (InList(g, {16, 23, 28, 35, 40, 48, 51, 52, 76})) {
                levelsB[j] = RandomWholeBelow(5) + 1;
            } else if (InList(g, {1, 2, 12, 22, 29, 36, 39, 42, 50, 55, 62, 66, 67, 68, 69})) {
                levelsA[j] = RandomWholeBelow(5) + 1;
            } else if (InList(g, {14, 49, 65, 70, 78})) {
                levelsA[j] = RandomWholeBelow(5) + 1;
                levelsB[j] = RandomWholeBelow(5) + 1;
            } else {
                levelsA[j] = 0;
                levelsB[j] = 0;
            }
            // Overrides the genre choices above: a role of 21 or younger, or any role of an
            // animated story, ends with all three values at 0. Ages therefore have to be drawn
            // first, in block 9.
            if (!(ages[j] > 21 && s.StoryType == 1)) {
                nudity[j] = 0;
                levelsA[j] = 0;
                levelsB[j] = 0;
            }
        }
    }

    // Always: a blank role name gets the default role name, read once for the record.
    std::optional<std::string> defaultName;
    for (int j = 1; j <= kSourceRoles; ++j) {
        const FixedText<20>& name = s.CharacterName[j];
        // A name starting with a null character counts as blank too. The default text is fetched
        // only when the first blank name turns up, so a fully named record never reads it.
        if (!name.trimmed().empty() && name[0] != '\0') continue;
        if (!defaultName) defaultName = GetDictText(1838);
        s.CharacterName[j] = *defaultName;
    }

    if (runs(11)) {
        StoryByte(s, 1) = RandomWholeBelow(16);
        StoryByte(s, 2) = RandomWholeBelow(21);
        d = Roll1To200();
        StoryByte(s, 5) = d >= 171 && d <= 180 ? 1 : d >= 181 && d <= 195 ? 2 : d >= 196 ? 3 : 0;
        if (StoryByte(s, 5) > 0) nudityMarked = true;
        for (int n : {6, 7}) {
            d = Roll1To100();
            StoryByte(s, n) = d >= 91 ? 3 : d >= 81 ? 2 : d >= 51 ? 1 : 0;
        }
    }
    if (runs(12)) {
        d = Roll1To300();
        // Whole-number division gives steps of ten: 80-89 become 1, 137 becomes 5 and 190-199
        // become 12. A roll of 200 would work out as 13, so it has its own case. All other rolls
        // give 0.
        StoryByte(s, 3) = d >= 80 && d <= 199 ? (d - 80) / 10 + 1 : d == 200 ? 12 : 0;
        StoryByte(s, 4) = 0;
    }

    // Always: content flag, audiences and the picked settings.
    s.HasNudity = nudityMarked;
    {
        // The genre decides first, and the first role's gender only where no list matches. The
        // nudity mark then replaces either result.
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
        else if (genders[1] == 1)
            a = 6, b = 16;
        else
            a = 16, b = 6;
        if (nudityMarked) a = 4, b = 14;
        s.TargetAudience = a;
        s.TargetAudience2 = b;
    }
    s.StoryNumbers[1] = kNoPickedSetting;
    s.StoryNumbers[2] = kNoPickedSetting;

    // Animation, whenever the record may change.
    if (mayChange && s.StoryType > 1) {
        for (int j = 1; j <= 3; ++j) {
            s.StoryLevelsB[j] = 0;
            s.StoryLevelsC[j] = 1;
        }
        s.StoryLevels[1] = 1;
        StoryByte(s, 5) = 0;
        StoryByte(s, 7) = 0;
        s.Genre = 19;
        s.SubGenre = 1;
        s.TargetAudience = 11;
        s.TargetAudience2 = 1;
        d = Roll1To100();
        s.StoryCode4 = d <= 6               ? 2
                       : d >= 11 && d <= 15 ? 3
                       : d >= 21 && d <= 30 ? 4
                       : d >= 51 && d <= 70 ? 8
                       : d >= 71 && d <= 76 ? 10
                                            : 6;
        d = Roll1To100();
        const int c = d <= 6               ? 5
                      : d >= 12 && d <= 22 ? 4
                      : d >= 48 && d <= 64 ? 3
                      : d >= 80 && d <= 99 ? 4
                                           : 1;
        for (int j = 1; j <= kSourceRoles; ++j) {
            types[j] = c;
            // Age 0 passes untouched through the age corrections below, which act only on higher
            // ages.
            ages[j] = 0;
            nudity[j] = 0;
            levelsA[j] = 0;
            levelsB[j] = 0;
            codes12[j] = 1;
            codes13[j] = j <= 5 ? 2 : 1;
        }
    }

    // Always: no nudity for a role under 18, the content flag from what is left, retirement
    // ages and the young-cast genres.
    bool anyNudity = StoryByte(s, 5) > 0;
    for (int j = 1; j <= kSourceRoles; ++j) {
        // Catches what block 10 does not reach: inactive roles, and records for which that block
        // did not run. It must come before the flag is stored.
        if (ages[j] < 18 && nudity[j] > 0) nudity[j] = 0;
        anyNudity |= nudity[j] > 0;
    }
    s.HasNudity = anyNudity;
    for (int j = 1; j <= kSourceRoles; ++j) {
        // One step down, not a cap: with retirement at 70, an age of 60 stays and 65 becomes 53.
        // In the genres on the next line that 53 then becomes 23; block 9 draws 14-18 there, so
        // the rule mainly concerns ages kept from before.
        if (ages[j] > retireAge - 10) ages[j] = std::max(0, ages[j] - 12);
        if (InList(s.Genre, {36, 44, 54, 80}) && ages[j] > 25) ages[j] = 23;
    }
}

}  // namespace velmora
