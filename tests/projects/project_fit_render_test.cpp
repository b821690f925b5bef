// Long texts of a studio's projects, drawn offscreen at 1024 x 768 and 1280 x 1024 with the
// shipped data folder: the development sheet's writer line and the project strip above the tabs
// show every text whole, clear of its neighbours
// (build/renders/development_sheet_writer_<width>.png and project_strip_<width>.png, to look at).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "platform/picture_box.h"
#include "projects/development_sheet.h"
#include "projects/listed_films.h"
#include "projects/project_defaults.h"
#include "projects/project_status.h"
#include "projects/sheet_game.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/menu_router.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// The sheets' game, in May 2004.
void ProjectFitGame() {
    ASSERT_NO_FATAL_FAILURE(test::SheetGame());
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
}

// A writer at work on a project: the writing column reads "Attached:" and the writer's name,
// which ran under the line's help mark at 1024 x 768 ("Attached: Lorick Jorwe").
TEST(ProjectFitRender, TheWriterAtWorkShowsWholeBesideItsHelpMark) {
    ASSERT_NO_FATAL_FAILURE(ProjectFitGame());
    test::AtBothSizes([&](int width, Form1& form) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(bold ? "bold" : "plain");
            test::NewSheetProject([](ProjectRec& p) {
                p.Title = "Night Shift";
                p.Status = ProjectStatus::Writing;
                p.WritingCredit = "Lorick Jorwe";
            });
            FontSpec font = Panel(0)->Font();
            font.bold = bold;
            Panel(0)->SetFont(font);
            const std::string line = GetDictText(2000) + " Lorick Jorwe";
            test::DrawnBoxes drawn(Panel(0));
            OpenDevelopmentSheet();
            EXPECT_EQ(drawn.NotDrawn({line}), std::vector<std::string>());
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
            EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
            if (bold)
                test::SaveRender(
                    form, ("development_sheet_writer_" + std::to_string(width) + ".png").c_str());
        }
    });
}

// The project strip above the tabs at 1024 x 768 cut a status under the rating stars ("First
// Draft (0 of 9 Months) To January 20", "Script Done - No Start Date In Productic") and a title
// of 27 letters where its genre begins ("An Autumn at Larkspur Hous" and "Biography"): in every
// order of the list, every text of every row shows whole and stands clear of the icons.
TEST(ProjectFitRender, TheProjectStripShowsEveryTextWhole) {
    ASSERT_NO_FATAL_FAILURE(ProjectFitGame());
    test::StoreListedFilms(
        {
            {"An Autumn at Larkspur House", 20, 4, 5, 5, 0, 0, 0, false, false},  // 4 "Biography"
            {"Night Shift", 130, 77, 3, 4, 0, 0, 0, false, true},      // 77 "Sword And Sorcery"
            {"Copper Sky", 245, 41, 5, 5, 2005, 12, 5, false, false},  // 41 "Romantic Comedy"
        },
        [](ProjectRec& p, int) {
            p.WritingMonths = 9;
            p.WritingToMonth = 1;
            p.WritingToYear = 2005;
        });
    const std::vector<std::string> texts = {
        "An Autumn at Larkspur House",
        "Biography",
        "First Draft (0 of 9 Months) To January 2005",
        "Script Done - No Start Date In Production",
        "Sword And Sorcery",
        "Romantic Comedy",
    };
    test::AtBothSizes([&](int width, Form1& form) {
        // orders: 3 release date, 5 status, 6 title
        for (const int order : {3, 5, 6}) {
            SCOPED_TRACE(order);
            Players[1].ListPositions[1] = static_cast<std::int16_t>(order);
            CurScreen = 1;
            test::DrawnBoxes drawn(Hooks.ProjList);
            RouteMenuBarEntry(3);
            ASSERT_EQ(ListScroll.ListRowCount, 3);
            EXPECT_EQ(drawn.NotDrawn(texts), std::vector<std::string>());
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
            EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
        }
        test::SaveRender(form, ("project_strip_" + std::to_string(width) + ".png").c_str());
    });
}

}  // namespace
}  // namespace velmora
