// Test support for the project sheets' render tests: the game they draw in, the two window
// sizes they draw at and a new project of studio 1 in the place the sheet opens it from.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/form1.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "projects/project_defaults.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/project_list_state.h"

namespace velmora::test {

// The shipped data folder, studio 1 played by a person, and its project file. A data folder
// that cannot be had fails fatally here: a caller stops through ASSERT_NO_FATAL_FAILURE.
inline void SheetGame() {
    ASSERT_TRUE(UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    MakeWorkingFolder();
    CurPlayer = 1;
    OpenProjectFile();
}

// Runs `body` on the main window at 1024 x 768, then at 1280 x 1024.
inline void AtBothSizes(const std::function<void(int width, Form1& form)>& body) {
    for (const auto& [width, height] : kRenderSizes) {
        SCOPED_TRACE(width);
        RenderWindow form({width, height});
        body(width, form);
    }
}

// A new project of studio 1, as `change` leaves it, in the place the sheet opens it from.
inline void NewSheetProject(const std::function<void(ProjectRec&)>& change) {
    CurProject = ProjectRec();
    InitNewProjectRecord();
    CurProject.ProjectIdx = 7;
    CurProject.OwnerStudio = 1;
    change(CurProject);
    CurProjectCopy = CurProject;
    CurSlot = 7;
    CurScreen = 3;
    CurPage = 3;
}

}  // namespace velmora::test
