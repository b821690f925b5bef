// Copying a project's story back into the current source record.
#include "production/source_copy.h"

#include <cstring>
#include <string>

#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/source_files.h"

namespace velmora {

namespace {}  // namespace

void CopyProjectToSource() {
    const ProjectRec& p = CurProject;
    SourceRec& s = CurSource;
    // Clears the whole record first, so a field that is not assigned below is 0 and nothing of the
    // previous source survives.
    std::memset(RecordBytes(s), 0, sizeof(SourceRec));
    s.Available = true;
    // Marks the record as made by hand: RandomizeSourceRecord tests this field and then leaves the
    // switched values alone unless switch 15 is on.
    s.SourceRef = -1;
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
    // The role tables count from 1, so the loop starts there and includes kSourceRoles.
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
    // The source holds this code in one byte, so only the low 8 bits are kept: 300 would become
    // 44. SourceStoryCode is cut the same way.
    s.StoryCode8 = static_cast<std::uint8_t>(p.StoryCode8.get() & 0xFF);
    s.StoryCode9 = p.StoryCode9;
    s.StoryCode10 = p.StoryCode10;
    s.StoryCode11 = p.StoryCode11;
    s.Kind = p.SourceKind;
    s.SourceStoryCode = static_cast<std::uint8_t>(p.SourceStoryCode.get() & 0xFF);
    // A CurPlayer outside 1-10 falls back to studio 1 instead of reading past the table.
    const PlayerRec& owner = Players[CurPlayer >= 1 && CurPlayer <= 10 ? CurPlayer : 1];
    // The inner trim drops the blank left by a missing middle name, so first and last name are
    // joined by one blank and not two.
    s.Author = TrimBlanks(TrimBlanks(owner.FirstName.trimmed() + " " + owner.MiddleName.trimmed()) +
                          " " + owner.LastName.trimmed());
    s.StoryEnding = p.EditStoryEnding[0];
}

}  // namespace velmora
