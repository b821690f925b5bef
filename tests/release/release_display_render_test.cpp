// The release display on the project sheet at 1024 x 768, drawn offscreen with the shipped data
// folder's pictures and texts: a cinema film and a straight-to-DVD film
// (build/renders/release_display_cinema.png and release_display_dvd.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "platform/picture_box.h"
#include "release/release_display.h"
#include "setup/default_records.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Builds a booked, finished film in slot 5. A `screens` above 0 makes it a cinema film and 0 a
// straight-to-DVD one; everything else is the same, so the two pictures differ only by layout.
ProjectRec Finished(int screens) {
    ProjectRec p;
    p.ProjectIdx = 5;
    p.Title = "Harbour Lights";
    p.Screens = static_cast<std::int16_t>(screens);
    p.PreProductionStarted = true;
    p.ReadyForRelease = true;
    p.ReleaseWeek = 3;
    p.ReleaseMonth = 9;
    p.ReleaseYear = 2004;
    // Names the current edit, whose column the page reads. Running time, rating and scores below
    // are therefore filled at index 1; moving this number without moving them would draw empty
    // details.
    p.EditByte3 = 1;
    p.EditRunningTime[1] = 118;
    p.EditFilmRating[1] = 3;
    const int scores[7] = {64, 71, 58, 66, 49, 60, 55};
    for (int n = 0; n <= 6; ++n) p.EditTable1(n, 1) = static_cast<std::uint8_t>(scores[n]);
    p.RoleTalentId[11] = 40;
    p.RoleTalentName[11] = "Vera Quill";
    p.WritingCredit = "Ines Marlow";
    // Role 3 is active but has no talent, so the page also draws a role not yet cast beside two
    // that are.
    for (int r = 1; r <= 3; ++r) p.RoleActive[r] = true;
    p.RoleTalentId[1] = 7;
    p.RoleTalentName[1] = "Lena Fox";
    p.RoleTalentId[2] = 8;
    p.RoleTalentName[2] = "Max Dune";
    p.StoryLevelsB[3] = 3;
    p.SoundtrackOn = true;
    p.SoundtrackCost = Money(450000);
    p.DvdFormats[1] = -1;
    p.DvdFormats[2] = -1;
    p.DvdFormats[4] = -1;
    p.DvdChoice = 2;
    p.DvdFlagsA[1] = -1;
    p.DvdFlagsA[4] = -1;
    p.DvdFlagsB[1] = -1;
    p.DvdFlagsB[5] = -1;
    p.DvdFlagsC[1] = -1;
    p.CreditsOn = true;
    p.MusicFile = "theme1.mp3";
    p.SourceCost = Money(1200000);
    p.WritingCost = Money(650000);
    p.ProductionBudget = Money(42000000);
    p.TalentCostTotal = Money(11500000);
    p.ReleaseCostItems[1] = Money(12000000);
    // A sold territory with a 6 percent share takes 6 percent off the foreign release line:
    // 12,000,000 becomes 11,280,000.
    p.RegionalPartners[4] = 1;
    p.MarketShare[4] = 6;
    return p;
}

TEST(ReleaseDisplayRender, ACinemaFilmAndAStraightToDvdFilm) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    CurGame.NumStudios = 4;
    ResetGameVariables();

    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    CurPlayer = 1;
    OpenProjectFile();
    // Matches the ProjectIdx that Finished sets. On screen 3 each build writes the project to its
    // slot, so the project file has to be open before the first draw.
    CurSlot = 5;
    CurScreen = 3;
    CurPage = 7;

    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    // Both films are drawn in the same window, so the DVD page is built over what the cinema page
    // left behind.
    for (const int screens : {12, 0}) {
        CurProject = Finished(screens);
        DrawReleaseDisplay();
        EXPECT_EQ(ItemText(ScreenItems[9].Caption1), "Running Time");
        form.SyncLabels();
        const QImage shot = form.Render();
        const std::string name =
            screens == 0 ? "release_display_dvd.png" : "release_display_cinema.png";
        EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
        EXPECT_EQ(shot.width(), 1024);
        EXPECT_EQ(shot.height(), 768);
    }
}

// A film without special effects showed "No Special Effects" in the amount box of "Effects
// Documentary" and "Effects Breakdown", too narrow for it, so it stood on their labels: every
// text of the page fits its place and stands clear of every other, at either size.
TEST(ReleaseDisplayRender, AFilmWithoutEffectsKeepsItsTextsApart) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    CurGame.NumStudios = 4;
    ResetGameVariables();
    test::MakeWorkingFolder();
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        CurPlayer = 1;
        OpenProjectFile();
        CurSlot = 5;
        CurScreen = 3;
        CurPage = 7;
        CurProject = Finished(12);
        // Finished sets level 3; 0 is what makes this a film without effects.
        CurProject.StoryLevelsB[3] = 0;
        test::DrawnBoxes drawn(Panel(0));
        DrawReleaseDisplay();
        // Stops here if the long text is not in the amount box, since the layout checks below
        // would then prove nothing about it.
        ASSERT_EQ(ItemText(ScreenItems[50].Caption2), "No Special Effects");
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // texts concerned.
        EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
        EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
        // A text left out of the drawing can neither be cut nor overlap, so the three texts in
        // question must also be shown to be there.
        EXPECT_EQ(
            drawn.NotDrawn({"No Special Effects", "Effects Documentary", "Effects Breakdown"}),
            std::vector<std::string>());
        // The width in the name keeps one picture per size.
        test::SaveRender(form,
                         ("release_display_no_effects_" + std::to_string(width) + ".png").c_str());
    }
}

}  // namespace
}  // namespace velmora
