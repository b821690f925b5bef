// The sub-genre exclusions on a story source and on a project, also through the pop-up steps.
#include <gtest/gtest.h>

#include <string>

#include "core/error_trace.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "sources/genre_rules.h"

namespace velmora {
namespace {

int shownHelp = 0;

TEST(GenreRules, ExcludedPairLosesItsSubGenreAndTheAssistantSaysWhyUnlessDrawn) {
    ShowAssistantHelp = [](int n) { shownHelp = n; };
    // sub-genre, genre, choice code, sub-genre after, help shown
    struct Case {
        int sub, genre, choice, after, help;
    } cases[] = {
        {35, 35, 0, 0, 111},  // excluded: cleared, explained
        {35, 36, 0, 35, 0},   // allowed
        {5, 35, 0, 5, 0},     // a sub-genre with no row goes with every genre
        {27, 0, 0, 27, 0},    // no genre: accepted
        {1, 54, 2001, 0, 0},  // drawn at random: cleared silently
        {44, 82, 0, 0, 111}, {0, 12, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CurSource = SourceRec();
        CurSource.SubGenre = c.sub;
        CurSource.Genre = c.genre;
        UserChoice = c.choice;
        shownHelp = 0;
        IsSourceGenreAllowed();
        EXPECT_EQ(CurSource.SubGenre, c.after) << c.sub << "/" << c.genre;
        EXPECT_EQ(shownHelp, c.help) << c.sub << "/" << c.genre;
    }
    ShowAssistantHelp = nullptr;
}

TEST(GenreRules, ProjectTwinAndThePopUpStepsApplyTheSameTable) {
    ShowAssistantHelp = [](int n) { shownHelp = n; };
    InstallGenreRuleHooks();
    // Through the pop-up owners' steps, as a genre or sub-genre choice runs them.
    struct Case {
        OwnerStep step;
        int sub, genre, choice, after, help;
    } cases[] = {
        {OwnerStep::CheckSourceGenreAllowed, 35, 35, 0, 0, 111},
        {OwnerStep::CheckSourceGenreAllowed, 35, 36, 0, 35, 0},
        {OwnerStep::CheckSourceGenreAllowed, 17, 3, 2001, 0, 0},
        {OwnerStep::IsSourceGenreAllowed, 18, 6, 0, 0, 111},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sub) + "/" + std::to_string(c.genre));
        const bool project = c.step == OwnerStep::CheckSourceGenreAllowed;
        CurSource = SourceRec();
        CurProject = ProjectRec();
        auto set = [&](auto& rec) {
            rec.SubGenre = c.sub;
            rec.Genre = c.genre;
        };
        project ? set(CurProject) : set(CurSource);
        UserChoice = c.choice;
        shownHelp = 0;
        RunOwnerStep(c.step);
        EXPECT_EQ(int(project ? CurProject.SubGenre : CurSource.SubGenre), c.after);
        // The other record is never touched.
        EXPECT_EQ(int(project ? CurSource.SubGenre : CurProject.SubGenre), 0);
        EXPECT_EQ(shownHelp, c.help);
    }
    ShowAssistantHelp = nullptr;
}

}  // namespace
}  // namespace velmora
