// Copying a story source into a project and a project's story back into a source.
#include "sources/source_copy.h"

#include <cstring>
#include <string>

#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/source_files.h"

namespace velmora {

namespace {

// Copies a story between the global CurSource and CurProject records, field by field in both
// directions, and packs the story values into one numbered array. Going into a project, some
// values are adjusted on the way and production fields get their start values; a copy there and
// back can therefore change the source. CopyProjectToSource builds a record from zero and relies
// on CopyProjectStoryToSource, which by itself replaces the story fields and leaves the rest of
// CurSource alone.
constexpr int kScreenplayKind = 1;
constexpr int kComputerStudioRoles = 3;  // minor and additional roles of a computer studio

// Falls back to player 1 when CurPlayer is outside 1 to 10, so the player tables are not indexed
// out of range.
int CurrentPlayerIndex() {
    return CurPlayer >= 1 && CurPlayer <= 10 ? CurPlayer : 1;
}

// The story values of a source or a project: both records name their story fields alike.
// The sub-genre and role genders go in as the record holds them.
template <typename Rec>
void FillStoryValues(const Rec& r, int storyEnding, Array1<Int16, kStoryAttributes>& v) {
    // Each value has a fixed slot, so readers of the array depend on these numbers. Slots without
    // a field are set to 0 rather than left with old values. The ending is passed in because the
    // two records keep it under different names.
    v[1] = int(r.StoryType);
    v[2] = int(r.Genre);
    v[3] = int(r.SubGenre);
    v[4] = int(r.Era);
    v[5] = int(r.StoryCode4);
    v[6] = int(r.TargetAudience);
    v[7] = int(r.TargetAudience2);
    v[8] = int(r.Setting);
    v[9] = int(r.StoryCode3);
    v[10] = int(r.Locale);
    for (int e = 3; e <= 7; ++e) v[8 + e] = int(r.StoryLevels[e]);
    v[16] = 0;
    v[17] = int(r.StoryLevelsC[2]);
    v[18] = int(r.StoryLevelsC[3]);
    v[19] = int(r.StoryLevels[2]);
    for (int role = 1; role <= kSourceRoles; ++role) {
        // Ten slots per role: role 1 fills 20 to 29 and role 2 fills 30 to 39, so ten roles end at
        // 119, just below the rights counts from 120.
        const int base = 10 * role + 10;
        v[base] = int(r.RoleKind[role]);
        v[base + 1] = 0;
        v[base + 2] = int(r.RoleDesc2[role]);
        v[base + 3] = int(r.RoleTalentKind[role]);
        v[base + 4] = int(r.RoleAge[role]);
        v[base + 5] = int(r.RoleDesc5[role]);
        v[base + 6] = int(r.RoleDesc6[role]);
        v[base + 7] = int(r.RoleDesc7[role]);
        v[base + 8] = int(r.RoleDesc8[role]);
        v[base + 9] = int(r.RoleDesc12[role]);
    }
    v[120] = int(r.RightsCount1);
    v[121] = int(r.RightsCount2);
    v[122] = int(r.StoryCode7);
    v[123] = 0;
    v[124] = storyEnding;
}

}  // namespace

// Works on the record passed in, not on CurProject, and overwrites its AttrSource from its present
// fields. For a source with sub-genre 0, slot 3 is 0 after CopySourceToProject but becomes 9 here,
// as the project holds the replaced value.
void FillStoryValuesFromProject(ProjectRec& project) {
    FillStoryValues(project, project.EditStoryEnding[0], project.AttrSource);
}

void CopySourceToProject() {
    const SourceRec& s = CurSource;
    ProjectRec& p = CurProject;
    const PlayerRec& owner = Players[CurrentPlayerIndex()];

    if (s.Kind == kScreenplayKind) {
        p.ScriptDone = true;
        p.WritingCredit = s.Author.str();
    } else {
        // CurProject is not cleared beforehand, so both branches set both fields; otherwise a
        // credit from an earlier story would remain.
        p.ScriptDone = false;
        p.WritingCredit = "";
    }
    p.HasNudity = s.HasNudity;
    p.ScriptRating = s.Rating;
    p.SourceCost = s.Price;
    p.SourceIdx = s.SourceIdx;
    p.SourceRef = s.SourceRef;
    p.Storyline = s.Storyline;
    p.Title = s.Title;

    p.StoryType = s.StoryType;
    p.Genre = s.Genre;
    // A sub-genre of 0 is stored as 9. CopyProjectStoryToSource does not turn it back, so the
    // source then gets 9.
    p.SubGenre = s.SubGenre == 0 ? 9 : static_cast<int>(s.SubGenre);
    p.Era = s.Era;
    p.Locale = s.Locale;
    p.Setting = s.Setting;
    p.StoryCode3 = s.StoryCode3;
    p.StoryCode4 = s.StoryCode4;

    p.StoryLevels = s.StoryLevels;
    p.StoryLevelsB = s.StoryLevelsB;
    p.StoryLevelsC = s.StoryLevelsC;
    p.StoryNumbers = s.StoryNumbers;
    p.TargetAudience = s.TargetAudience;
    p.TargetAudience2 = s.TargetAudience2;

    for (int r = 1; r <= kSourceRoles; ++r) {
        p.RoleKind[r] = s.RoleKind[r];
        p.RoleDesc2[r] = s.RoleDesc2[r];
        // Values above 2 become 1: a 3 is stored as 1, while 1 and 2 are kept.
        p.RoleTalentKind[r] = s.RoleTalentKind[r] > 2 ? 1 : static_cast<int>(s.RoleTalentKind[r]);
        p.RoleAge[r] = s.RoleAge[r];
        p.RoleDesc5[r] = s.RoleDesc5[r];
        p.RoleDesc6[r] = s.RoleDesc6[r];
        p.RoleDesc7[r] = s.RoleDesc7[r];
        p.RoleDesc8[r] = s.RoleDesc8[r];
        p.RoleDesc9[r] = s.RoleDesc9[r];
        p.RoleDesc10[r] = s.RoleDesc10[r];
        p.RoleDesc11[r] = s.RoleDesc11[r];
        p.RoleDesc12[r] = s.RoleDesc12[r];
        p.RoleDesc13[r] = s.RoleDesc13[r];
        // The 20 characters of the source's name, left-aligned and blank-padded.
        p.CharacterName[r] = std::string(s.CharacterName[r].chars, 20);
        p.RoleActive[r] = s.RoleActive[r];
    }

    p.RightsCount1 = s.RightsCount1;
    p.RightsCount2 = s.RightsCount2;
    p.StoryCode7 = s.StoryCode7;
    p.StoryCode8 = int(s.StoryCode8);
    p.StoryCode9 = s.StoryCode9;
    p.StoryCode10 = s.StoryCode10;
    p.StoryCode11 = s.StoryCode11;
    p.SourceKind = s.Kind;
    p.SourceStoryCode = int(s.SourceStoryCode);
    p.SourceAuthor = s.Author;
    p.EditStoryEnding[0] = s.StoryEnding;

    // Minor roles at 4321, additional roles at 4322, from the department heads' settings of a
    // person's studio (653 additional, 654 minor).
    const bool human = CurGame.HumanFlags[CurrentPlayerIndex()] == Flag::True;
    p.StudioShare1 = human ? static_cast<int>(owner.DeptHeads.HeadByteF) : kComputerStudioRoles;
    p.StudioShare2 = human ? static_cast<int>(owner.DeptHeads.HeadByteE) : kComputerStudioRoles;

    p.BuzzFactor = s.Kind == kOwnIdeaKind ? 1 : static_cast<int>(s.BuzzFactor);

    // The story values are taken from the source as it stands (sub-genre and genders before
    // the project's rules above).
    FillStoryValues(s, s.StoryEnding, p.AttrSource);
    for (int e = 1; e <= kStoryAttributes; ++e) {
        // A screenplay counts as having its first draft already, so that draft takes the source
        // values; for other kinds it starts at 0, like the two later drafts.
        p.AttrDraft1[e] = s.Kind == kScreenplayKind ? p.AttrSource[e].get() : 0;
        p.AttrDraft2[e] = 0;
        p.AttrDraft3[e] = 0;
    }

    p.WritingFlag = 0;
    p.ProductionDeal = false;
    p.CreditsOn = owner.FadeInLogo;
    p.CreditsBgImage = "";

    // A first character of code 0 marks the field as empty, whatever follows it.
    // CopyProjectToSource leaves it that way by zeroing the record.
    if (s.CustomSetting.chars[0] == '\0')
        p.CustomSetting = "";
    else
        p.CustomSetting = TrimBlanks(s.CustomSetting.str());
}

void CopyProjectToSource() {
    SourceRec& s = CurSource;
    // Zeroing has to come first: the story copy does not set Price, Rating, HasNudity, BuzzFactor
    // or CustomSetting, which would otherwise keep the values of the source held before.
    std::memset(RecordBytes(s), 0, sizeof(SourceRec));
    s.Available = true;
    s.SourceRef = -1;
    CopyProjectStoryToSource();
    const PlayerRec& owner = Players[CurrentPlayerIndex()];
    // The inner trim keeps a missing middle name from leaving two blanks: "Ann", "" and "Lee" give
    // "Ann Lee".
    s.Author = TrimBlanks(TrimBlanks(owner.FirstName.trimmed() + " " + owner.MiddleName.trimmed()) +
                          " " + owner.LastName.trimmed());
}

void CopyProjectStoryToSource() {
    const ProjectRec& p = CurProject;
    SourceRec& s = CurSource;
    s.Storyline = p.Storyline;
    s.Title = p.Title;
    s.StoryType = p.StoryType;
    s.Genre = p.Genre;
    s.SubGenre = p.SubGenre;
    s.Era = p.Era;
    s.Locale = p.Locale;
    s.Setting = p.Setting;
    s.StoryCode3 = p.StoryCode3;
    s.StoryCode4 = p.StoryCode4;
    s.StoryLevels = p.StoryLevels;
    s.StoryLevelsB = p.StoryLevelsB;
    s.StoryLevelsC = p.StoryLevelsC;
    s.StoryNumbers = p.StoryNumbers;
    s.TargetAudience = p.TargetAudience;
    s.TargetAudience2 = p.TargetAudience2;
    for (int r = 1; r <= kSourceRoles; ++r) {
        s.RoleKind[r] = p.RoleKind[r];
        s.RoleDesc2[r] = p.RoleDesc2[r];
        s.RoleTalentKind[r] = p.RoleTalentKind[r];
        s.RoleAge[r] = p.RoleAge[r];
        s.RoleDesc5[r] = p.RoleDesc5[r];
        s.RoleDesc6[r] = p.RoleDesc6[r];
        s.RoleDesc7[r] = p.RoleDesc7[r];
        s.RoleDesc8[r] = p.RoleDesc8[r];
        s.RoleDesc9[r] = p.RoleDesc9[r];
        s.RoleDesc10[r] = p.RoleDesc10[r];
        s.RoleDesc11[r] = p.RoleDesc11[r];
        s.RoleDesc12[r] = p.RoleDesc12[r];
        s.RoleDesc13[r] = p.RoleDesc13[r];
        // The source keeps the first 20 characters of the project's 50-character name.
        std::memcpy(s.CharacterName[r].chars, p.CharacterName[r].chars, 20);
        s.RoleActive[r] = p.RoleActive[r];
    }
    s.RightsCount1 = p.RightsCount1;
    s.RightsCount2 = p.RightsCount2;
    s.StoryCode7 = p.StoryCode7;
    // The source's field is one byte, so only the low byte is kept: 255 survives, but 300 is
    // stored as 44.
    s.StoryCode8 = static_cast<std::uint8_t>(p.StoryCode8.get() & 0xFF);
    s.StoryCode9 = p.StoryCode9;
    s.StoryCode10 = p.StoryCode10;
    s.StoryCode11 = p.StoryCode11;
    s.Kind = p.SourceKind;
    s.SourceStoryCode = static_cast<std::uint8_t>(p.SourceStoryCode.get() & 0xFF);
    s.StoryEnding = p.EditStoryEnding[0];
}

}  // namespace velmora
