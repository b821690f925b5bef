// The project screen drawn offscreen at 1024 x 768 with the shipped data folder's pictures and
// texts: the project list with a picked row (build/renders/project_list.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "support/shipped_data.h"
#include "ui/menu_router.h"
#include "ui/project_list_input.h"
#include "ui/project_list_state.h"

namespace velmora {
namespace {

// Brings the labels up to date, renders the form and saves the picture under renders in the build
// tree, creating that folder when needed. Both checks are non-fatal, so a failed save still lets
// the width be checked.
void SaveRender(Form1& form, const char* name) {
    namespace fs = std::filesystem;
    form.SyncLabels();
    const QImage shot = form.Render();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
    EXPECT_EQ(shot.width(), 1024);
}

// Ten projects of studio 1 in different states, some booked for release.
void StoreProjects() {
    const struct {
        const char* title;
        int status, genre, buzz, rating, year, month, week;
        bool viewed, justWritten;
    } films[] = {
        {"Night Harbor", 30, 3, 4, 3, 0, 0, 0, false, true},
        {"The Long Way Home", 1, 5, 1, 0, 0, 0, 0, false, false},
        {"Copper Sky", 245, 12, 5, 4, 1991, 9, 2, true, false},
        {"Glass Houses", 132, 7, 2, 2, 0, 0, 0, false, false},
        {"Second Chances & Other Stories", 10, 9, 3, 5, 0, 0, 0, false, false},
        {"Paper Moon Rising", 150, 2, 3, 3, 1991, 6, 1, false, false},
        {"Winter Fields", 255, 4, 5, 5, 1990, 12, 4, true, false},
        {"Red Alert", 110, 1, 2, 1, 0, 0, 0, false, false},
        {"Quiet Streets", 20, 6, 0, 0, 0, 0, 0, false, false},
        {"Last Call", 240, 8, 4, 2, 0, 0, 0, false, false},
    };
    int slot = 0;
    for (const auto& f : films) {
        ProjectRec p;
        // The increment comes first, so slots run from 1 to 10 and each record's index equals the
        // slot it is written to.
        p.ProjectIdx = ++slot;
        p.Title = f.title;
        p.Status = f.status;
        p.Genre = f.genre;
        p.BuzzFactor = f.buzz;
        p.ScriptRating = f.rating;
        p.ReleaseYear = f.year;
        p.ReleaseMonth = f.month;
        p.ReleaseWeek = f.week;
        p.ListMark = f.viewed;
        p.WritingDoneMark = f.justWritten;
        // Each project gets a different cost: slot 1 has 1,250,000 and slot 10 has 12,500,000.
        p.CostToDate = Money(1250000LL * slot);
        // WriteProjectRec is given only the slot number; the record itself is handed over through
        // CurProject, which must be set first.
        CurProject = p;
        WriteProjectRec(slot);
    }
    Players[1].SlotsInUse = slot;
}

TEST(ProjectPagesRender, TheProjectList) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    CurGame.HumanFlags[1] = Flag::True;
    Form1 form;
    SetUpMainWindow();
    // The project file has to be open before StoreProjects writes its records.
    OpenProjectFile();
    StoreProjects();
    Players[1].ListPositions[1] = 5;  // by status
    CurScreen = 1;
    RouteMenuBarEntry(3);
    // Fatal, because the click below needs a third row to land on.
    ASSERT_EQ(ListScroll.ListRowCount, 10);
    EXPECT_TRUE(plVS.Visible);
    // With rows 21 pixels high, y = 47 lies 5 pixels into the third row, which starts at 42.
    ClickProjectList(100, 21 * 2 + 5);  // the third row
    // Which project sits there depends on the list order, so only the presence of a selection is
    // checked.
    EXPECT_GT(SelectedProjectSlot, 0);
    SaveRender(form, "project_list.png");
}

}  // namespace
}  // namespace velmora
