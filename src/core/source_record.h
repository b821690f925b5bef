// The story-source record (1,000 bytes), as stored in every source database and in the
// game's source pool.
#pragma once

#include <cstddef>

#include "base/fields.h"
#include "base/money.h"

namespace velmora {

constexpr int kSourceKinds = 13;  // master database kinds 1-13
constexpr int kOwnIdeaKind = 40;  // the kind code of an own idea
constexpr int kSourceRoles = 10;

// The 25 bytes an older database's conversion writes at the end of a source record.
struct SourceConverterFields {
    Int16 Int1;
    Int16 Int2;
    Byte Byte1;
    Money Amount1;
    Money Amount2;
    Int16 Int3;
    Int16 Int4;
};
static_assert(sizeof(SourceConverterFields) == 25);

struct SourceRec {
    FixedText<1> AuthorChar;       // character i of the database's author text (record i)
    FixedText<1> DescriptionChar;  // character i of the database's description (record i)
    Int16 SourceIdx;
    Int16 SourceIdx2;
    Int16 GameDbIndex;  // record number in the game's source pool
    Int16 KindDbIndex;  // running number within its kind's part of the pool
    Byte Kind;          // 1-13, 20, 30, 40
    Money MarketAmount;
    Flag Available;  // -1 while the source can be taken
    Byte MarketState;
    Byte MarketByte;
    Int16 MarketValue;
    Int16 SourceRef;
    FixedText<400> Storyline;
    FixedText<50> Title;
    Byte BuzzFactor;
    Money Price;
    Byte Rating;  // overall rating 1-5
    Flag HasNudity;
    Byte StoryType;
    Byte Genre;
    Byte SubGenre;  // 0 = none
    Byte Era;
    Byte Locale;
    Byte Setting;  // 99 = CustomSetting
    Byte StoryCode3;
    Byte StoryCode4;
    Array1<Byte, 7> StoryLevels;
    Array1<Byte, 3> StoryLevelsB;
    Array1<Byte, 3> StoryLevelsC;
    Array1<Int16, 2> StoryNumbers;  // player-dictionary text numbers
    Byte TargetAudience;
    Byte TargetAudience2;
    Array1<Byte, kSourceRoles> RoleKind;
    Array1<Byte, kSourceRoles> RoleDesc2;
    Array1<Byte, kSourceRoles> RoleTalentKind;
    Array1<Byte, kSourceRoles> RoleAge;
    Array1<Byte, kSourceRoles> RoleDesc5;
    Array1<Byte, kSourceRoles> RoleDesc6;
    Array1<Byte, kSourceRoles> RoleDesc7;
    Array1<Byte, kSourceRoles> RoleDesc8;
    Array1<Byte, kSourceRoles> RoleDesc9;
    Array1<Byte, kSourceRoles> RoleDesc10;
    Array1<Byte, kSourceRoles> RoleDesc11;
    Array1<Byte, kSourceRoles> RoleDesc12;
    Array1<Byte, kSourceRoles> RoleDesc13;
    Array1<FixedText<20>, kSourceRoles> CharacterName;
    Array1<Flag, kSourceRoles> RoleActive;
    Byte RightsCount1;
    Byte RightsCount2;
    Byte StoryCode7;
    Byte StoryCode8;
    Byte StoryCode9;
    Byte StoryCode10;
    Byte StoryCode11;
    Byte SourceStoryCode;
    FixedText<50> Author;
    Byte StoryEnding;
    FixedText<50> CustomSetting;
    // Written only when an older database is converted; a pool record in turnaround keeps the
    // project's costs there instead (sources/turnaround.h, TurnaroundCosts).
    SourceConverterFields ConverterFields;
};

constexpr int kSourceRecLen = 1000;
static_assert(sizeof(SourceRec) == kSourceRecLen && alignof(SourceRec) == 1);

#define VELMORA_AT(field, offset) static_assert(offsetof(SourceRec, field) == (offset), #field)
VELMORA_AT(AuthorChar, 0);
VELMORA_AT(DescriptionChar, 1);
VELMORA_AT(SourceIdx, 2);
VELMORA_AT(SourceIdx2, 4);
VELMORA_AT(GameDbIndex, 6);
VELMORA_AT(KindDbIndex, 8);
VELMORA_AT(Kind, 10);
VELMORA_AT(MarketAmount, 11);
VELMORA_AT(Available, 19);
VELMORA_AT(MarketState, 21);
VELMORA_AT(MarketByte, 22);
VELMORA_AT(MarketValue, 23);
VELMORA_AT(SourceRef, 25);
VELMORA_AT(Storyline, 27);
VELMORA_AT(Title, 427);
VELMORA_AT(BuzzFactor, 477);
VELMORA_AT(Price, 478);
VELMORA_AT(Rating, 486);
VELMORA_AT(HasNudity, 487);
VELMORA_AT(StoryType, 489);
VELMORA_AT(Genre, 490);
VELMORA_AT(SubGenre, 491);
VELMORA_AT(Era, 492);
VELMORA_AT(Locale, 493);
VELMORA_AT(Setting, 494);
VELMORA_AT(StoryCode3, 495);
VELMORA_AT(StoryCode4, 496);
VELMORA_AT(StoryLevels, 497);
VELMORA_AT(StoryLevelsB, 504);
VELMORA_AT(StoryLevelsC, 507);
VELMORA_AT(StoryNumbers, 510);
VELMORA_AT(TargetAudience, 514);
VELMORA_AT(TargetAudience2, 515);
VELMORA_AT(RoleKind, 516);
VELMORA_AT(RoleDesc2, 526);
VELMORA_AT(RoleTalentKind, 536);
VELMORA_AT(RoleAge, 546);
VELMORA_AT(RoleDesc5, 556);
VELMORA_AT(RoleDesc6, 566);
VELMORA_AT(RoleDesc7, 576);
VELMORA_AT(RoleDesc8, 586);
VELMORA_AT(RoleDesc9, 596);
VELMORA_AT(RoleDesc10, 606);
VELMORA_AT(RoleDesc11, 616);
VELMORA_AT(RoleDesc12, 626);
VELMORA_AT(RoleDesc13, 636);
VELMORA_AT(CharacterName, 646);
VELMORA_AT(RoleActive, 846);
VELMORA_AT(RightsCount1, 866);
VELMORA_AT(RightsCount2, 867);
VELMORA_AT(StoryCode7, 868);
VELMORA_AT(StoryCode8, 869);
VELMORA_AT(StoryCode9, 870);
VELMORA_AT(StoryCode10, 871);
VELMORA_AT(StoryCode11, 872);
VELMORA_AT(SourceStoryCode, 873);
VELMORA_AT(Author, 874);
VELMORA_AT(StoryEnding, 924);
VELMORA_AT(CustomSetting, 925);
VELMORA_AT(ConverterFields, 975);
VELMORA_AT(ConverterFields.Int2, 977);
VELMORA_AT(ConverterFields.Byte1, 979);
VELMORA_AT(ConverterFields.Amount1, 980);
VELMORA_AT(ConverterFields.Amount2, 988);
VELMORA_AT(ConverterFields.Int3, 996);
VELMORA_AT(ConverterFields.Int4, 998);
#undef VELMORA_AT

}  // namespace velmora
