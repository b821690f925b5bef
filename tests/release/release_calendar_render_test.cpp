// The release calendar on the project sheet at 1024 x 768, drawn offscreen with the shipped
// data folder's pictures and texts: a month with the studio's own, rival and partnered films
// (build/renders/release_calendar.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/alpha_panels.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "platform/paths.h"
#include "release/release_calendar.h"
#include "setup/calendar_tables.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

void Book(int month, int w, int r, int studio, int slot, const char* title, int genre,
          long long budget, int partner = 0) {
    CalendarMonthRec& m = Calendar[month];
    m.BookedStudio(w, r) = studio;
    m.BookedSlot(w, r) = slot;
    m.BookedYear(w, r) = 2004;
    m.BookedTitle(w, r) = title;
    m.BookedGenre(w, r) = genre;
    m.BookedMarketing(w, r) = Money(budget);
    m.BookedPartner(w, r) = partner;
}

TEST(ReleaseCalendarRender, AMonthWithOwnRivalAndPartneredFilms) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    CurGame.NumStudios = 4;

    Form1 form;
    SetUpMainWindow();
    // The studio's dimmed office, as a new game makes it.
    const std::string office = DataPath + "\\PicOffice\\" + Players[1].OfficePicture.trimmed();
    fs::create_directories(test::DataDir() / "PicDim");
    Panel(0)->LoadPicture(office);
    StretchPictureToPanel(office, 0);
    BlendPanelOverBack();
    Panel(0)->SaveImageBmp(DataPath + "\\PicDim\\offcD01.bmp");
    DimOfficeLoaded = false;

    Book(4, 1, 1, 3, 2, "Thunder Road", 1, 88000000);
    Book(4, 1, 2, 1, 5, "The Quiet Orchard", 12, 21500000);
    Book(4, 3, 1, 2, 9, "Midnight Harbour", 30, 64000000, 4);
    Book(4, 3, 2, 1, 7, "Night Shift", 5, 42000000, 2);
    Book(4, 3, 3, 4, 1, "Paper Moons", 22, 9750000);
    Book(4, 5, 1, 2, 3, "Last Stand At Copper Creek", 15, 130000000);
    Book(5, 2, 1, 1, 3, "Glass Houses", 7, 33000000);
    Book(9, 1, 1, 3, 8, "Frost", 1, 54000000);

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

}  // namespace
}  // namespace velmora
