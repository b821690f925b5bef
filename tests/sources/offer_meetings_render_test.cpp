// The pitch and package meetings drawn offscreen at 1024 x 768 with the shipped data folder's
// pictures and texts: each meeting over its project's overview and each purchase page
// (build/renders/pitch_meeting.png, pitch_purchase.png, package_meeting.png and
// package_purchase.png, to look at).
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
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/mouse_pointer.h"
#include "setup/dimmed_office.h"
#include "sources/offer_meetings.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

using test::SaveRender;

// An offered project: a greenlit screenplay with its lead, director and producer named.
void OfferedProject(bool package) {
    ProjectRec& p = CurProject;
    p = ProjectRec();
    p.Title = "Iron Harbour";
    p.Greenlight = true;
    p.ScriptDone = true;
    p.StoryType = 1;
    p.Genre = 3;
    p.Status = package ? 103 : 101;
    (package ? p.PackageDeal : p.PitchDeal) = true;
    for (int k = 3; k <= 7; ++k) p.StoryLevels[k] = 3;
    for (int r = 1; r <= 5; ++r) {
        p.RoleActive[r] = true;
        p.RoleKind[r] = 1;
        p.RoleTalentKind[r] = r % 2 + 1;
        p.RoleAge[r] = 25 + 5 * r;
    }
    p.RoleTalentId[1] = 5;
    p.RoleTalentName[1] = "Rex Harlan";
    p.RoleWillDirect[1] = true;
    p.RoleTalentId[11] = 5;
    p.RoleTalentName[11] = "Rex Harlan";
    p.PhaseMonths[1] = 2;
    p.PhaseMonths[2] = 3;
    p.PhaseMonths[3] = 2;
    p.SourceCost = Money(1050000);
}

class OfferMeetingsRender : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        test::MakeWorkingFolder();
        CurGame.HumanFlags[1] = Flag::True;
        CurPlayer = 1;
        CurTalentId = 5;
        CurTalent = TalentRec();
        CurTalent.FirstName = "Rex";
        CurTalent.MiddleName = "";
        CurTalent.LastName = "Harlan";
        CurTalent.AgentIdx = 12;
        AgentNames[12] = "Vera Lind";
        Players[1].OfficePicture = "office01.jpg";
    }
};

TEST_F(OfferMeetingsRender, ThePitchMeetingAndItsPurchasePage) {
    Form1 form;
    SetUpMainWindow();
    OpenProjectFile();
    MakeDimmedOffice(1);
    OfferedProject(false);
    SetMousePointer(PointerShape::Hourglass);  // the turn start's
    ShowPitchMeetingPopup();
    // The player answers the meeting: the window shows the arrow at once.
    EXPECT_EQ(MousePointer(), PointerShape::Arrow);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    SubMenuText(8).Visible = true;
    EXPECT_EQ(CurScreen, kPitchScreen);
    EXPECT_EQ(SubMenuText(8).Caption, "Yes/No");
    SaveRender(form, "pitch_meeting.png");

    CurTalentId = 0;  // the sheets looked through may have left another talent current
    SelectSubMenuItem(8);
    EXPECT_EQ(ItemText(ScreenItems[1].Caption1), "Purchase This Project For");
    EXPECT_EQ(ItemText(ScreenItems[2].Caption1), "Rex Harlan");
    SaveRender(form, "pitch_purchase.png");
    HideMeetingPanels();
}

// Regression: an overview of six roles (a pitch meeting) drew its sixth portrait past the
// window's right edge at 1024 (to x 1031); every portrait and the names above it stand inside
// the panel at every size (build/renders/pitch_meeting_six_roles_<width>.png).
TEST_F(OfferMeetingsRender, SixPortraitsStandInsideThePanelAtEverySize) {
    for (const int width : {1024, 1280}) {
        SCOPED_TRACE(width);
        test::RenderWindow form(test::RenderSize(width));
        OpenProjectFile();
        MakeDimmedOffice(1);
        OfferedProject(false);
        ProjectRec& p = CurProject;
        p.RoleActive[6] = true;
        p.RoleKind[6] = 1;
        p.RoleTalentKind[6] = 1;
        p.RoleAge[6] = 60;
        test::DrawnBoxes drawn(Panel(0));
        ShowPitchMeetingPopup();
        const PictureBox& main = *Panel(0);
        const int top = main.Height() - 160;
        int portraits = 0;
        for (const test::DrawnBox& b : drawn.Boxes()) {
            if (b.text || b.rect.top != top || b.rect.Width() != 125) continue;
            ++portraits;
            EXPECT_LE(b.rect.right, main.Width()) << test::RectText(b.rect);
        }
        EXPECT_EQ(portraits, 6);
        const TextRect name = drawn.TextBox("Not Hired Yet");
        EXPECT_GT(name.right, name.left);
        EXPECT_LE(name.right, main.Width());
        for (const test::DrawnBox& b : drawn.Boxes()) {
            if (b.text && b.rect.top >= top - 3 * LineHeight && b.rect.top < top) {
                EXPECT_LE(b.room.right, main.Width()) << b.what << " has its room in the panel";
            }
        }
        SaveRender(form, ("pitch_meeting_six_roles_" + std::to_string(width) + ".png").c_str());
        HideMeetingPanels();
    }
}

TEST_F(OfferMeetingsRender, ThePackageMeetingAndItsPurchasePage) {
    Form1 form;
    SetUpMainWindow();
    OpenProjectFile();
    MakeDimmedOffice(1);
    OfferedProject(true);
    ScratchCyC = Money(12);
    CurScreen = kPackageScreen;  // the offer is built on the meeting's screen
    SetMousePointer(PointerShape::Hourglass);
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    ShowPackageMeetingPopup();
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    SubMenuText(8).Visible = true;
    EXPECT_EQ(CurScreen, kPackageScreen);
    SaveRender(form, "package_meeting.png");

    SelectSubMenuItem(8);
    EXPECT_EQ(ItemText(ScreenItems[1].Caption1), "Purchase This Package");
    // Fault: the page asked Yes or No without the price. The price line takes no click: a click
    // on any answering item ends the meeting.
    const ScreenItem& price = ScreenItems[4];
    EXPECT_EQ(ItemText(price.Caption1), "Screenplay Price");
    EXPECT_EQ(ItemText(price.ValueText), "$1,050,000");
    UserChoice = 0;
    const double x = (ScreenLayout.ValueLeft[3] + ScreenLayout.ValueRight[3]) / 2.0;
    const double y = (price.RowBox.Top + price.RowBox.Bottom) / 2.0;
    PanelMouseDown(ActivePanel, 1, x, y);
    PanelMouseUp(ActivePanel, 1, x, y);
    EXPECT_EQ(UserChoice, 0);
    SaveRender(form, "package_purchase.png");
    const ScreenItem& no = ScreenItems[3];  // while "No" answers where it is drawn
    const double noX = no.SpriteBox.Left[0] + 5;
    const double noY = (no.RowBox.Top + no.RowBox.Bottom) / 2.0;
    PanelMouseDown(ActivePanel, 1, noX, noY);
    PanelMouseUp(ActivePanel, 1, noX, noY);
    EXPECT_EQ(UserChoice, kAnswerGiven);
    EXPECT_EQ(EventFlag, 0);
}

}  // namespace
}  // namespace velmora
