// Offscreen renders of the casting screen at 1024 x 768: an open cast role with its filters,
// an attached role with its contract, and the director's role with the project facts
// (build/renders/casting_screen_*.png, to look at), and the whole window with the talent list.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <functional>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "casting/casting_screen.h"
#include "casting/casting_screen_fixture.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "support/drawn_boxes.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/screen_drawing.h"

namespace velmora {
namespace {

using CastingScreenRender = test::CastingScreenFixture;

TEST_F(CastingScreenRender, OpenAttachedAndDirectorRoles) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    CurProject.ProductionBudget = Money(42000000);
    CurProject.StoryLevels[2] = 4;
    CurProject.StoryLevels[6] = 2;
    CurProject.RoleDesc6[1] = 64;
    CurProject.CharacterName[1] = "Detective Mara Quill";
    CurProject.RightsCount1 = 4;
    CurProject.RightsCount2 = 12;
    CurProject.StudioShare1 = 2;
    CurProject.StudioShare2 = 3;
    Attach(2, 2, 3000000);
    CurProject.RolePayOrPlay[2] = true;
    CurProject.RolePerDiem[2] = Money(12000);
    CurProject.RoleContractCost[2] = Money(3450000);
    const struct {
        const char* file;
        int role;
    } shots[] = {{"casting_screen_open_role.png", 1},
                 {"casting_screen_attached_role.png", 2},
                 {"casting_screen_director.png", 11}};
    for (const auto& s : shots) {
        SCOPED_TRACE(s.file);
        ActionCode = s.role;
        OpenCastingScreen();
        ASSERT_EQ(DrawFailed, 0);
        const std::string path = (dir / s.file).string();
        ASSERT_TRUE(mb0->SaveShownPng(path));
        EXPECT_GT(fs::file_size(path), 1000u);
    }
}

// The whole main window with the shipped look: the casting screen of an open role with the
// talent list box under its filters and the list's column headings.
TEST(CastingScreenWindowRender, TheListBoxUnderTheFilters) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    test::MakeCastingGame();
    SortLimit = 0;  // the first row chosen
    ActionCode = 0;
    OpenCastingScreen();
    ASSERT_EQ(DrawFailed, 0);
    EXPECT_TRUE(TalList.Visible);
    EXPECT_EQ(TalList.ListIndex, 0);
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    form.SyncLabels();
    const QImage shot = form.Render();
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / "casting_screen_window.png").string())));
    EXPECT_EQ(shot.width(), ScrWidth);
}

// Fault: the role rows' captions ("3) Character Role") ran past the window's left edge.
TEST(CastingScreenWindowRender, RoleCaptionsStandInsideTheWindow) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::MakeCastingGame();
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        // Every role of every kind, role 10 with the widest number among them.
        for (int kind = 1; kind <= 7; ++kind) {
            SCOPED_TRACE(kind);
            for (int r = 1; r <= 10; ++r) {
                CurProject.RoleActive[r] = true;
                CurProject.RoleKind[r] = static_cast<std::uint8_t>(r <= 3 ? r : kind);
            }
            CurProject.RoleKind[10] = static_cast<std::uint8_t>(kind);
            ActionCode = 0;
            OpenCastingScreen();
            ASSERT_EQ(DrawFailed, 0);
            const PictureBox* box = Panel(ActivePanel);
            ASSERT_NE(box, nullptr);
            for (int item = 63; item <= 78; ++item) {
                const ScreenItem& it = ScreenItems[item];
                const std::string caption = ItemText(it.Caption1);
                SCOPED_TRACE(caption);
                const int right = ScreenLayout.Cap1Right[6] + it.SplitOffset + it.Caption1Extra;
                EXPECT_GE(right - box->TextWidth(caption), 0);
            }
        }
        const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
        fs::create_directories(dir);
        form.SyncLabels();
        const QImage shot = form.Render();
        const std::string name = "casting_screen_roles_" + std::to_string(width) + ".png";
        EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
    }
}

// At 1024 x 768 "Auto-Cast" stood under its help icon and a salary of $5,000,000 and more ran
// under the talent's portrait frame: in the role panel and the talent's money terms no
// caption, value, icon or button stands on another or on the portrait, at either size.
TEST(CastingScreenWindowRender, AutoCastAndTheMoneyTermsStandClearOfIconsAndPortrait) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::MakeCastingGame();
    test::ChangeFirstTalent([](TalentRec& t) {
        t.SalaryAsTalent = Money(25000000);  // the widest salary the sheet shows
    });
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        ASSERT_NO_FATAL_FAILURE(test::OpenCastingOnFirstRow());
        test::DrawnBoxes drawn(Panel(0));
        DrawCastingScreen();
        // What stands in the role panel's first rows and the money terms' column.
        const ScreenLayoutRec& L = ScreenLayout;
        const TextRect rolePanel{L.ColLeft[6], L.ColTop[6], L.ColRight[6],
                                 L.ColTop[6] + LineHeight};
        const TextRect moneyTerms{L.ColLeft[1], L.ColTop[1], ScrWidth, L.ColBottom[1]};
        EXPECT_EQ(drawn.OverlapsWithin({rolePanel, moneyTerms}), std::vector<std::string>());
        EXPECT_GT(drawn.TextBox("$25,000,000").right, 0);  // the salary was drawn
        EXPECT_EQ(drawn.NotDrawn({"Auto-Cast"}), std::vector<std::string>());
    }
}

// The talent sheet's status lines stood on each other: a talent who had shown interest kept
// "Interested" on the interest line under the centred "Not Interested" that a too small
// advertising budget puts there. In the status rows no text stands on another and every one
// and every help mark ends inside the panel, at either size.
TEST(CastingScreenWindowRender, TheStatusLinesStandApart) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::MakeCastingGame();
    CurGame.TalentAlwaysYes = true;  // no refusal but the advertising budget's
    const struct {
        const char* name;
        bool interested;  // Ann Lee stands in the role's audition list
        bool auditioned;  // and holds a result for it
    } cases[] = {{"plain", false, false}, {"interested", true, false}, {"auditioned", true, true}};
    for (const auto& c : cases)
        for (const auto& [width, height] : test::kRenderSizes) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(width));
            test::RenderWindow form({width, height});
            const int cell = AuditionResultsRec::Cell(1, 1, 4);
            AuditionList[1].TalentIds[cell] = c.interested ? 1 : 0;
            AuditionResults[1].TalentIds[cell] = c.auditioned ? 1 : 0;
            AuditionResults[1].Ratings[cell] = c.auditioned ? 74 : 0;
            // Ann Lee, whose agent finds the advertising budget too small
            ASSERT_NO_FATAL_FAILURE(test::OpenCastingOnFirstRow());
            ASSERT_EQ(CurRole, 1);
            const PictureBox* box = Panel(0);
            test::DrawnBoxes drawn(box);
            DrawCastingScreen();
            EXPECT_EQ(ItemText(ScreenItems[30].Caption1), "Ad Budget Unacceptable");
            const ScreenLayoutRec& L = ScreenLayout;
            const TextRect status{L.ColLeft[4], L.ColTop[4], ScrWidth, box->Height() + 100};
            std::vector<std::string> here;
            const auto& boxes = drawn.Boxes();
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const TextRect& a = boxes[i].rect;
                if (!test::Overlap(a, status)) continue;
                if (a.bottom > box->Height() || a.right > ScrWidth)
                    here.push_back(boxes[i].what + " / the panel's edge");
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    if (test::Overlap(a, boxes[j].rect))
                        here.push_back(boxes[i].what + " / " + boxes[j].what);
            }
            EXPECT_EQ(here, std::vector<std::string>());
            EXPECT_EQ(drawn.NotDrawn({"Ad Budget Unacceptable", "Not Interested"}),
                      std::vector<std::string>());
            // The status column ended 8 pixels past the screen's edge, cutting the help mark
            // beside "Audition Talent": the column's help strip lies inside the panel.
            EXPECT_LE(L.HelpRight[4], box->Width());
            form.SyncLabels();
            const QImage shot = form.Render();
            namespace fs = std::filesystem;
            const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
            fs::create_directories(dir);
            const std::string name = "casting_screen_status_" + std::string(c.name) + "_" +
                                     std::to_string(width) + ".png";
            EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
        }
}

}  // namespace
}  // namespace velmora
