// The release calendar with the longest genres, titles and studio names it books, drawn offscreen
// at 1024 x 768 and 1280 x 1024 with the shipped data folder: every text shows whole and stands
// clear of the others (build/renders/release_calendar_fit_<width>.png, to look at).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/alpha_panels.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "platform/paths.h"
#include "release/release_calendar.h"
#include "setup/calendar_tables.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

void BookLong(int month, int w, int r, int studio, const char* title, int genre, long long budget,
              int partner) {
    CalendarMonthRec& m = Calendar[month];
    m.BookedStudio(w, r) = studio;
    m.BookedSlot(w, r) = r;
    m.BookedYear(w, r) = 2004;
    m.BookedTitle(w, r) = title;
    m.BookedGenre(w, r) = genre;
    m.BookedMarketing(w, r) = Money(budget);
    m.BookedPartner(w, r) = partner;
}

// "* Romantic Comedy" of a partnered film read "* Romantic Come" at 1024 x 768.
TEST(ReleaseCalendarFitRender, TheLongestBookingsShowWholeAtBothSizes) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    CurGame.NumStudios = 10;
    // Genres 41 "Romantic Comedy", 77 "Sword And Sorcery", 73 "Jungle Adventure", 44 "Science
    // Fiction"; studios 7 "Bluebird Motion Pictures" and 10 "Lantern Hill Productions".
    BookLong(4, 1, 1, 7, "An Autumn at Larkspur House", 41, 130000000, 3);
    BookLong(4, 1, 2, 10, "The Crooked Man's Dragon", 77, 88000000, 0);
    BookLong(4, 2, 1, 5, "Last Stand At Copper Creek", 73, 9750000, 7);
    BookLong(4, 5, 1, 10, "Midnight Harbour", 44, 142000000, 2);
    const std::vector<std::string> expected = {
        "* Romantic Comedy",          "* An Autumn at Larkspur House",
        "* Bluebird Motion Pictures", "Sword And Sorcery",
        "Lantern Hill Productions",   "* Jungle Adventure",
        "* Paragon Reel Company",     "* $142,000,000",
    };
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        // The studio's dimmed office, as a new game makes it.
        const std::string office = DataPath + "\\PicOffice\\" + Players[1].OfficePicture.trimmed();
        fs::create_directories(test::DataDir() / "PicDim");
        Panel(0)->LoadPicture(office);
        StretchPictureToPanel(office, 0);
        BlendPanelOverBack();
        Panel(0)->SaveImageBmp(DataPath + "\\PicDim\\offcD01.bmp");
        DimOfficeLoaded = false;

        CurProject = ProjectRec();
        CurProject.ProjectIdx = 7;
        CurProject.Title = "Night Shift";
        CurProject.Greenlight = true;
        CurProject.PhaseEndMonth[3] = 6;
        CurProject.PhaseEndYear[3] = 2004;
        CurScreen = kProjectSheetScreen;
        CurPage = 7;
        CurItem = 0;
        OpenReleaseCalendar();
        {
            test::DrawnBoxes drawn(Panel(0));
            CurItem = 4;
            ReleaseCalendarClick();
            EXPECT_EQ(drawn.NotDrawn(expected), std::vector<std::string>());
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
            EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
        }
        test::SaveRender(form, ("release_calendar_fit_" + std::to_string(width) + ".png").c_str());
    }
}

}  // namespace
}  // namespace velmora
