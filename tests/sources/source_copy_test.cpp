// Moving a story between a source and a project: the field map, the story values, the rules
// that apply only in the project, and what a project loses when it becomes a source again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/source_files.h"
#include "sources/source_copy.h"

namespace velmora {
namespace {

// A source whose story fields each hold a value of their own.
SourceRec SampleSource(int kind) {
    // Adjacent or similar fields get different numbers, so a copy that swaps two of them or slips
    // by one index gives a value the tests do not expect.
    SourceRec s;
    s.Kind = kind;
    s.SourceIdx = 417;
    s.SourceRef = -1;
    s.Storyline = "A lighthouse keeper finds a map.";
    s.Title = "The Keeper";
    s.BuzzFactor = 4;
    s.Price = Money(2850000);
    s.Rating = 3;
    s.HasNudity = true;
    s.StoryType = 1;
    s.Genre = 12;
    s.SubGenre = 6;
    s.Era = 2;
    s.Locale = 14;
    s.Setting = 7;
    s.StoryCode3 = 9;
    s.StoryCode4 = 11;
    // The levels stay within 1 to 5 and wrap: elements 1 to 7 become 2, 3, 4, 5, 1, 2, 3.
    for (int e = 1; e <= 7; ++e) s.StoryLevels[e] = e % 5 + 1;
    for (int e = 1; e <= 3; ++e) {
        s.StoryLevelsB[e] = e;
        s.StoryLevelsC[e] = 3 + e;
    }
    s.StoryNumbers[1] = 501;
    s.StoryNumbers[2] = 733;
    s.TargetAudience = 6;
    s.TargetAudience2 = 16;
    // From RoleDesc2 to RoleDesc13 each numbered role field has its own run of ten values, so a
    // number names both field and role: RoleAge runs from 31 to 40, and 124 can only be RoleDesc13
    // of role 4.
    for (int r = 1; r <= kSourceRoles; ++r) {
        s.RoleKind[r] = r;
        s.RoleDesc2[r] = 20 + r;
        s.RoleTalentKind[r] = r % 2 + 1;
        s.RoleAge[r] = 30 + r;
        s.RoleDesc5[r] = 40 + r;
        s.RoleDesc6[r] = 50 + r;
        s.RoleDesc7[r] = 60 + r;
        s.RoleDesc8[r] = 70 + r;
        s.RoleDesc9[r] = 80 + r;
        s.RoleDesc10[r] = 90 + r;
        s.RoleDesc11[r] = 100 + r;
        s.RoleDesc12[r] = 110 + r;
        s.RoleDesc13[r] = 120 + r;
        s.CharacterName[r] = "Role " + std::to_string(r);
        // Only the first four roles are active, though all ten carry data.
        s.RoleActive[r] = r <= 4;
    }
    s.RightsCount1 = 5;
    s.RightsCount2 = 17;
    s.StoryCode7 = 12;
    s.StoryCode8 = 201;
    s.StoryCode9 = 1;
    s.StoryCode10 = 2;
    s.StoryCode11 = 3;
    s.SourceStoryCode = 2;
    s.Author = "Ida Marsh";
    s.StoryEnding = 6;
    s.CustomSetting = "  Mars Base  ";
    return s;
}

// The copy functions take no arguments and work on the globals CurSource, CurProject, CurPlayer,
// CurGame and Players. The fixture makes player 2 a human owner with a known name and starts from
// a fresh project; each test fills CurSource itself before copying.
class SourceCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        CurPlayer = 2;
        // This flag makes the copy take the role counts from the owner's department heads; a test
        // below clears it to reach the other branch.
        CurGame.HumanFlags[2] = true;
        PlayerRec& owner = Players[2];
        owner.FirstName = "Nora";
        owner.MiddleName = "";
        owner.LastName = "Vale";
        owner.FadeInLogo = true;
        owner.DeptHeads.HeadByteE = 4;  // additional roles
        owner.DeptHeads.HeadByteF = 2;  // minor roles
        CurProject = ProjectRec();
    }
};

TEST_F(SourceCopy, SourceFieldsAndStoryValuesReachTheProject) {
    CurSource = SampleSource(7);
    // Both values must be in place before the copy, because the checks at the end show that it
    // leaves them alone. Index 11 is the first role past the ten a source holds.
    CurProject.Status = 110;
    CurProject.RoleKind[11] = 9;
    CopySourceToProject();
    const ProjectRec& p = CurProject;
    const SourceRec& s = CurSource;

    // These flag fields read back as -1 for true and 0 for false, so the source's true is compared
    // with -1.
    EXPECT_EQ(p.HasNudity.get(), -1);
    EXPECT_EQ(int(p.ScriptRating), 3);
    EXPECT_EQ(p.SourceCost, Money(2850000));
    EXPECT_EQ(p.SourceIdx.get(), 417);
    EXPECT_EQ(p.SourceRef.get(), -1);
    EXPECT_EQ(p.Title.trimmed(), "The Keeper");
    EXPECT_EQ(p.SourceAuthor.trimmed(), "Ida Marsh");
    EXPECT_EQ(int(p.SourceKind), 7);
    EXPECT_EQ(p.StoryCode8.get(), 201);
    EXPECT_EQ(p.SourceStoryCode.get(), 2);
    EXPECT_EQ(int(p.EditStoryEnding[0]), 6);
    EXPECT_EQ(int(p.BuzzFactor), 4);
    EXPECT_EQ(p.StoryNumbers[2].get(), 733);
    EXPECT_EQ(p.CharacterName[3].rtrimmed(), "Role 3");
    // The last source role, 120 + 10, shows that the loop over roles reaches its end.
    EXPECT_EQ(int(p.RoleDesc13[10]), 130);
    // Fields the copy does not name keep their values; roles 11 and 12 are not touched.
    EXPECT_EQ(int(p.Status), 110);
    EXPECT_EQ(int(p.RoleKind[11]), 9);

    // The story values, entry by entry where the layout could slip.
    struct Entry {
        // AttrSource keeps ten entries per role, and role r begins at 10 * r + 10. Role 1 fills 20
        // to 29 and role 10 fills 110 to 119, so 24 is role 1's age (31) and 119 is role 10's
        // RoleDesc12 (120). The rights counts follow at 120 and 121.
        int entry, value;
    } entries[] = {
        {1, 1},
        {2, 12},
        {3, 6},
        {4, 2},
        {5, 11},
        {6, 6},
        {7, 16},
        {8, 7},
        {9, 9},
        {10, 14},
        {11, s.StoryLevels[3]},
        {15, s.StoryLevels[7]},
        {16, 0},
        {17, 5},
        {18, 6},
        {19, s.StoryLevels[2]},
        {20, 1},
        {21, 0},
        {22, 21},
        {23, s.RoleTalentKind[1]},
        {24, 31},
        {25, 41},
        {26, 51},
        {27, 61},
        {28, 71},
        {29, 111},
        {110, 10},
        {119, 120},
        {120, 5},
        {121, 17},
        {122, 12},
        {123, 0},
        {124, 6},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.entry);
        EXPECT_EQ(p.AttrSource[e.entry].get(), e.value);
    }
}

// The source's kind decides whether the project starts with a finished script, a writing credit
// and a first draft, and whether the source's buzz of 4 is kept.
TEST_F(SourceCopy, ScreenplayOwnIdeaAndOtherKinds) {
    struct Case {
        int kind;
        int scriptDone;
        const char* credit;
        bool draftIsStory;
        int buzz;
    } cases[] = {
        {1, -1, "Ida Marsh", true, 4},  // a screenplay: written, credited, first draft done
        {7, 0, "", false, 4},
        {40, 0, "", false, 1},  // an own idea always starts with buzz 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CurProject = ProjectRec();
        // The drafts, credit, flags and image are filled with leftovers first, so the zeros and
        // blanks expected below can only come from the copy itself.
        for (int e = 1; e <= kStoryAttributes; ++e) {
            CurProject.AttrDraft1[e] = 7;
            CurProject.AttrDraft2[e] = 7;
            CurProject.AttrDraft3[e] = 7;
        }
        CurProject.WritingCredit = "Old Writer";
        CurProject.WritingFlag = -1;
        CurProject.ProductionDeal = true;
        CurProject.CreditsBgImage = "old.jpg";
        CurSource = SampleSource(c.kind);
        CopySourceToProject();
        const ProjectRec& p = CurProject;
        EXPECT_EQ(p.ScriptDone.get(), c.scriptDone);
        EXPECT_EQ(p.WritingCredit.trimmed(), c.credit);
        EXPECT_EQ(int(p.BuzzFactor), c.buzz);
        for (int e = 1; e <= kStoryAttributes; ++e) {
            // For a screenplay the first draft equals the story values entry by entry; for the
            // other kinds it is cleared. The second and third drafts are cleared in every case.
            EXPECT_EQ(p.AttrDraft1[e].get(), c.draftIsStory ? p.AttrSource[e].get() : 0) << e;
            EXPECT_EQ(p.AttrDraft2[e].get(), 0) << e;
            EXPECT_EQ(p.AttrDraft3[e].get(), 0) << e;
        }
        EXPECT_EQ(p.WritingFlag.get(), 0);
        EXPECT_EQ(p.ProductionDeal.get(), 0);
        EXPECT_EQ(p.CreditsOn.get(), -1);  // the owner's logo fade-in option
        EXPECT_EQ(p.CreditsBgImage.trimmed(), "");
    }
}

// A sub-genre of 0 becomes 9 and a talent kind of 5 becomes 1 in the project's own fields, while
// AttrSource still holds the 0 and the 5. The adjustments must therefore not feed back into the
// story values.
TEST_F(SourceCopy, ProjectOnlyRulesLeaveTheStoryValuesAsTheSourceHadThem) {
    CurSource = SampleSource(3);
    CurSource.SubGenre = 0;
    CurSource.RoleTalentKind[2] = 5;
    CopySourceToProject();
    EXPECT_EQ(int(CurProject.SubGenre), 9);
    EXPECT_EQ(CurProject.AttrSource[3].get(), 0);
    EXPECT_EQ(int(CurProject.RoleTalentKind[2]), 1);
    // Talent kind is the fourth entry of a role's block, so role 2's stands at 33, as role 1's
    // stands at 23.
    EXPECT_EQ(CurProject.AttrSource[10 * 2 + 13].get(), 5);
}

TEST_F(SourceCopy, MinorAndAdditionalRolesComeFromAPersonsDepartmentHeads) {
    struct Case {
        bool human;
        int minor, additional;
    } cases[] = {{true, 2, 4}, {false, 3, 3}};
    // The department heads hold 4 and 2 in both cases; without the human flag they are ignored and
    // both counts are 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.human);
        CurGame.HumanFlags[2] = c.human;
        CurSource = SampleSource(5);
        CopySourceToProject();
        EXPECT_EQ(int(CurProject.StudioShare1), c.minor);       // minor roles
        EXPECT_EQ(int(CurProject.StudioShare2), c.additional);  // additional roles
    }
}

TEST_F(SourceCopy, CustomSettingTextNeverWrittenGivesAnEmptyText) {
    struct Case {
        const char* name;
        bool neverWritten;
        // The length of 5 is passed explicitly because a string built from the bare literal would
        // end at its leading code 0 and come out empty.
        std::string text, expected;
    } cases[] = {
        {"trimmed", false, "  Mars Base  ", "Mars Base"},
        {"never written", true, "", ""},
        {"code 0 first, text after", true, std::string("\0Moon", 5), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurSource = SampleSource(5);
        if (c.neverWritten) std::memset(CurSource.CustomSetting.chars, 0, 50);
        // Only the leading bytes are replaced. In the last case the rest of the sample's text
        // still follows "Moon", and the leading code 0 alone makes the whole setting count as
        // empty.
        if (!c.text.empty())
            std::memcpy(CurSource.CustomSetting.chars, c.text.data(), c.text.size());
        // Old text in the project shows that an empty setting is written over it, not skipped.
        CurProject.CustomSetting = "left over";
        CopySourceToProject();
        EXPECT_EQ(CurProject.CustomSetting.trimmed(), c.expected);
    }
}

TEST_F(SourceCopy, ProjectBackToSourceLosesWhatOnlyTheSourceKept) {
    CurSource = SampleSource(5);
    CopySourceToProject();
    // The source keeps 20 characters of a name, so this one is cut after the "t" of "than".
    CurProject.CharacterName[1] = "A name much longer than twenty characters";
    CurProject.RoleKind[11] = 4;
    CopyProjectToSource();
    const SourceRec& s = CurSource;
    // A fresh sample is needed for comparison, since the copy back overwrites CurSource, to which
    // s refers.
    const SourceRec original = SampleSource(5);
    // Kept: the story.
    EXPECT_EQ(s.Title, original.Title);
    EXPECT_EQ(s.Storyline, original.Storyline);
    EXPECT_EQ(int(s.Genre), 12);
    EXPECT_EQ(int(s.SubGenre), 6);
    EXPECT_EQ(int(s.Kind), 5);
    EXPECT_EQ(int(s.StoryCode8), 201);
    EXPECT_EQ(int(s.SourceStoryCode), 2);
    EXPECT_EQ(int(s.StoryEnding), 6);
    EXPECT_EQ(int(s.RoleDesc13[4]), 124);
    EXPECT_EQ(s.StoryNumbers[2].get(), 733);
    EXPECT_EQ(std::string(s.CharacterName[1].chars, 20), "A name much longer t");
    // Lost: price, buzz, rating, nudity, number, custom setting text; the author is the owner.
    EXPECT_EQ(s.Price, Money());
    EXPECT_EQ(int(s.BuzzFactor), 0);
    EXPECT_EQ(int(s.Rating), 0);
    EXPECT_EQ(s.HasNudity.get(), 0);
    EXPECT_EQ(s.SourceIdx.get(), 0);
    // A leading code 0 is the never-written state, which a later copy to a project reads as an
    // empty setting.
    EXPECT_EQ(s.CustomSetting.chars[0], '\0');
    EXPECT_EQ(s.Available.get(), -1);
    EXPECT_EQ(s.SourceRef.get(), -1);
    EXPECT_EQ(s.Author.trimmed(), "Nora Vale");
    // The middle name is trimmed and joined with single blanks; the empty one above left no double
    // blank in "Nora Vale".
    Players[2].MiddleName = "  Jo ";
    CopyProjectToSource();
    EXPECT_EQ(CurSource.Author.trimmed(), "Nora Jo Vale");
}

}  // namespace
}  // namespace velmora
