// The production budget sheet at 1024 x 768, drawn offscreen with the shipped data folder's
// pictures and texts: a live-action film, an animated film and a typed budget
// (build/renders/production_sheet_*.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <functional>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "projects/production_sheet.h"
#include "projects/project_defaults.h"
#include "projects/project_status.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Draws the production sheet three times through one offscreen Form1 and saves each picture as a
// PNG. Each pass starts from a fresh project record, applies that sheet's own change, opens the
// sheet so that ScreenItems is filled, then syncs the form and renders it. The pictures are for
// the eye: the checks cover only a non-empty greenlight caption, a successful save and a width of
// 1024. The game, player and form set up before the loop are shared by the three passes.
TEST(ProductionSheetRender, LiveActionAnimatedAndTyped) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    CurGame.NumStudios = 4;

    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    CurPlayer = 1;
    OpenProjectFile();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    // The folder must exist before the loop, since QImage::save does not create missing folders.
    fs::create_directories(dir);

    const struct {
        const char* file;
        std::function<void(ProjectRec&)> change;
    } sheets[] = {
        {"production_sheet_live_action.png",
         [](ProjectRec& p) {
             p.StoryLevels[1] = 3;
             p.SheetLevelsA[2] = 14;
             p.SheetLevelsA[3] = 41;
             p.CustomLocations[1] = "Grandfather's Farm";
             p.SheetLevelsB[1] = 4;
             p.StoryLevelsB[1] = 2;
             p.StoryLevelsB[3] = 3;
             p.HireTableTotal = Money(1250000);
         }},
        {"production_sheet_animated.png", [](ProjectRec& p) { p.StoryType = 2; }},
        {"production_sheet_typed.png",
         [](ProjectRec& p) {
             // Clearing OnLocation is what turns the computed budget into a typed one.
             p.OnLocation = false;
             p.BudgetItem4 = Money(3000000);
             p.BudgetItem2 = Money(3000000);
             p.BudgetItem6 = Money(3000000);
             p.BudgetItem1 = Money(12000000);
         }},
    };
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.file);
        // Starting again from a blank record keeps one sheet's changes out of the next picture.
        CurProject = ProjectRec();
        InitNewProjectRecord();
        ProjectRec& p = CurProject;
        p.ProjectIdx = 7;
        p.OwnerStudio = 1;
        p.Title = "Night Shift";
        p.Genre = 1;
        p.ScriptDone = true;
        p.Status = ProjectStatus::NoGreenlight;
        p.OnLocation = true;
        p.Screens = 0;
        p.StoryLevels[1] = 2;
        for (int k = 1; k <= 3; ++k) p.StoryLevelsB[k] = 0;
        // Runs after the common values so that it can override them, as when the live-action film
        // raises StoryLevels[1] from 2 to 3, and before the sheet is opened on the record.
        s.change(p);
        CurSlot = 7;
        CurScreen = 3;
        CurPage = 4;
        OpenProductionSheet();
        EXPECT_NE(ItemText(ScreenItems[kSheetGreenlightItem].Caption1), "");

        form.SyncLabels();
        const QImage shot = form.Render();
        EXPECT_TRUE(shot.save(QString::fromStdString((dir / s.file).string())));
        EXPECT_EQ(shot.width(), 1024);
    }
}

}  // namespace
}  // namespace velmora
