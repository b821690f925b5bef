// The release calendar on the project sheet at 1024 x 768, drawn offscreen with the shipped
// data folder's pictures and texts: a month with the studio's own, rival and partnered films
// (build/renders/release_calendar.png, to look at); and with the longest genres, titles and
// studio names it books at 1024 x 768 and 1280 x 1024, where every text shows whole and stands
// clear of the others (build/renders/release_calendar_fit_<width>.png).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/alpha_panels.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "platform/paths.h"
#include "release/calendar_bookings.h"
#include "release/release_calendar.h"
#include "setup/calendar_tables.h"
#include "setup/dimmed_office.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

using test::Book;
using test::OpenNightShiftCalendar;

// The shipped data folder and studio 1, played by a person, in May 2004 among `studios`
// studios; false when the data folder is missing.
bool CalendarGame(int studios) {
    if (!test::UseShippedData()) return false;
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    CurGame.NumStudios = static_cast<Byte>(studios);
    return true;
}

// The studio's dimmed office, as a new game makes it.
void MakeDimOffice() {
    std::filesystem::create_directories(test::DataDir() / "PicDim");
    MakeDimmedOffice(1);
    DimOfficeLoaded = false;
}

TEST(ReleaseCalendarRender, AMonthWithOwnRivalAndPartneredFilms) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(CalendarGame(4));

    Form1 form;
    SetUpMainWindow();
    MakeDimOffice();

    Book(4, 1, 1, 3, 2, "Thunder Road", 1, 88000000);
    Book(4, 1, 2, 1, 5, "The Quiet Orchard", 12, 21500000);
    Book(4, 3, 1, 2, 9, "Midnight Harbour", 30, 64000000, 4);
    Book(4, 3, 2, 1, 7, "Night Shift", 5, 42000000, 2);
    Book(4, 3, 3, 4, 1, "Paper Moons", 22, 9750000);
    Book(4, 5, 1, 2, 3, "Last Stand At Copper Creek", 15, 130000000);
    Book(5, 2, 1, 1, 3, "Glass Houses", 7, 33000000);
    Book(9, 1, 1, 3, 8, "Frost", 1, 54000000);

    OpenNightShiftCalendar();
    CurItem = 4;
    ReleaseCalendarClick();

    EXPECT_EQ(ItemText(ScreenItems[4].Caption1), "August 2004");
    EXPECT_EQ(ItemText(ScreenItems[kCalendarFirstWeekItem + 14].ValueText), "* Night Shift");

    form.SyncLabels();
    const QImage shot = form.Render();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / "release_calendar.png").string())));
    EXPECT_EQ(shot.width(), 1024);
    EXPECT_EQ(shot.height(), 768);
}

// A film not yet started books no week: each header says it is bookable once in production
// (build/renders/release_calendar_not_in_production.png, to look at).
TEST(ReleaseCalendarRender, AFilmNotInProductionSeesWhyOverEveryWeek) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(CalendarGame(4));

    Form1 form;
    SetUpMainWindow();
    MakeDimOffice();
    Book(4, 1, 1, 3, 2, "Thunder Road", 1, 88000000);

    OpenNightShiftCalendar(false);
    CurItem = 4;
    ReleaseCalendarClick();
    for (int w = 1; w <= 5; ++w) {
        const ScreenItem& h = ScreenItems[kCalendarFirstWeekItem + 6 * (w - 1)];
        EXPECT_EQ(ItemText(h.Caption1), "Bookable Once") << w;
        EXPECT_EQ(ItemText(h.Caption2), "In Production") << w;
        EXPECT_EQ(h.Sprite1Type, -1) << w;
    }

    form.SyncLabels();
    const QImage shot = form.Render();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(
        QString::fromStdString((dir / "release_calendar_not_in_production.png").string())));
}

// "* Romantic Comedy" of a partnered film read "* Romantic Come" at 1024 x 768.
TEST(ReleaseCalendarFitRender, TheLongestBookingsShowWholeAtBothSizes) {
    ASSERT_TRUE(CalendarGame(10));
    // Genres 41 "Romantic Comedy", 77 "Sword And Sorcery", 73 "Jungle Adventure", 44 "Science
    // Fiction"; studios 7 "Bluebird Motion Pictures" and 10 "Lantern Hill Productions". Each
    // stands in the slot of its row.
    Book(4, 1, 1, 7, 1, "An Autumn at Larkspur House", 41, 130000000, 3);
    Book(4, 1, 2, 10, 2, "The Crooked Man's Dragon", 77, 88000000, 0);
    Book(4, 2, 1, 5, 1, "Last Stand At Copper Creek", 73, 9750000, 7);
    Book(4, 5, 1, 10, 1, "Midnight Harbour", 44, 142000000, 2);
    const std::vector<std::string> expected = {
        "* Romantic Comedy",          "* An Autumn at Larkspur House",
        "* Bluebird Motion Pictures", "Sword And Sorcery",
        "Lantern Hill Productions",   "* Jungle Adventure",
        "* Paragon Reel Company",     "* $142,000,000",
    };
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        MakeDimOffice();
        OpenNightShiftCalendar();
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

// Each month drawn fits its own texts: a row whose long title had started further left in one
// month kept that start in the next, where the same row's long genre then had only what the
// title had left it and lost its end.
TEST(ReleaseCalendarFitRender, EachMonthDrawnFitsItsOwnTexts) {
    ASSERT_TRUE(CalendarGame(10));
    Book(4, 1, 1, 7, 1, "The Long Night Train Adventure to the Frozen North", 1, 9750000);
    Book(5, 1, 1, 7, 1, "Frost", 77, 9750000, 3);
    std::string genre;
    GenreText(77, genre);  // "Sword And Sorcery"
    test::RenderWindow form;
    MakeDimOffice();
    OpenNightShiftCalendar();
    CurItem = 4;  // August, the long title
    ReleaseCalendarClick();
    test::DrawnBoxes drawn(Panel(0));
    CurItem = 5;  // September, the long genre
    ReleaseCalendarClick();
    EXPECT_EQ(drawn.NotDrawn({"* " + genre, "* Frost"}), std::vector<std::string>());
    EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
}

}  // namespace
}  // namespace velmora
