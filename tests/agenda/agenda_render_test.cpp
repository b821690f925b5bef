// The agenda screen of a March turn over the main window, and the bonus cheque over it, drawn
// offscreen with the shipped data folder (build/renders/agenda.png and agenda_cheque.png).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "agenda/agenda.h"
#include "agenda/agenda_screen.h"
#include "agenda/bonus_cheque.h"
#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/paths.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "turn/award_considerations.h"
#include "turn/human_turn_start.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Renders the agenda screen, the bonus cheque and a turn start offscreen and saves them as
// pictures. Each test fills the shared game records first, then opens the screen through the
// game's own functions, syncs the labels and renders the form. The checks cover the screen number,
// the user's choice, the agenda count and whether each picture was saved; no pixels are compared,
// so a changed look does not fail a test.
std::string RenderPath(const std::string& name) {
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Studio 1's office picture darkened, as the game keeps it for the agenda's backdrop.
void MakeDimmedOffice() {
    // Auto-sizing lets the box take the picture's size, which the shade then copies, so the
    // picture has to be loaded before the shade is made. A failed ASSERT here leaves only this
    // helper, and the calling test runs on.
    PictureBox office("office");
    office.SetAutoSize(true);
    ASSERT_TRUE(office.LoadPicture(DataPath + "\\PicOffice\\office01.jpg"));
    office.SetAutoRedraw(true);
    PictureBox shade("shade", office.Width(), office.Height());
    shade.SetAutoRedraw(true);
    shade.SetBackColor(RGB(0, 0, 0));
    shade.Cls();
    // The black shade is the source and the office the target. At a constant alpha of 150 out of
    // 255 about 41 percent of the office remains: a channel of 200 becomes about 82.
    ASSERT_TRUE(AlphaBlend(&office, 0, 0, office.Width(), office.Height(), &shade, 0, 0,
                           office.Width(), office.Height(), ConstantAlphaBlend(150)));
    std::filesystem::create_directories(test::DataDir() / "PicDim");
    ASSERT_TRUE(office.SaveImageBmp(DataPath + "\\PicDim\\offcD01.bmp"));
}

// The items of a March turn: the turn, a rival's new film, the cheque, a premiere and more.
void PostMarchItems() {
    // SetAgendaItem gets only an item number, so the player, project, talent and scratch values an
    // item draws on must be in the shared records before its call. Moving an assignment below its
    // call would post the item with older values.
    Players[2].StudioName = "Harbor Lights";
    CurGame.YearsPlayed = 2;
    CurGame.GameYear = 2032;
    // Index 2 goes with the YearsPlayed of 2 set above.
    CurGame.ArtChangeByYear[2] = 6;
    CurPlayer = 1;
    SetAgendaItem(11);
    SetAgendaItem(2);
    // The rival's film is posted as studio 2, and CurPlayer goes back to 1 afterwards so that the
    // rest, and the screen opened later, belong to studio 1.
    CurPlayer = 2;
    CurProject = ProjectRec{};
    CurProject.Title = "Night Harbor";
    CurProject.StoryType = 1;
    CurProject.Genre = 3;
    CurProject.RoleTalentId[1] = 5;
    CurProject.RoleTalentName[1] = "Ava Stone";
    CurProject.RoleTalentName[11] = "Cy Dorn";
    CurProject.RoleTalentName[12] = "Di Eames";
    CurProject.ReleaseMonth = 6;
    CurProject.ReleaseYear = 2032;
    CurProject.Screens = 10;
    CurProject.ReleaseCostItems[1] = Money(4500000);
    ScratchCyC = Money(13579);
    WorkText = "A release date has been set for this project.";
    SetAgendaItem(12);
    CurPlayer = 1;
    // Only the title changes; the other project fields still hold the values given for the rival's
    // film.
    CurProject.Title = "The Long Summer";
    SetAgendaItem(54);
    SetAgendaItem(187);
    ScratchCyA = Money(128000);
    SetAgendaItem(149);
    CurTalentId = 700;
    CurTalent = TalentRec{};
    CurTalent.FirstName = "Mira";
    CurTalent.MiddleName = "";
    CurTalent.LastName = "Lund";
    // The mark is stored under the same number as CurTalentId, so the two must change together.
    TalentMarks.Mark[700] = 24;
    WorkText = "Actress";
    SetAgendaItem(16);
    SetAgendaItem(450);
    SetAgendaItem(19);
    SetAgendaItem(435);
    SetAgendaItem(68);
}

TEST(AgendaRender, TheAgendaOfAMarchTurnAndItsBonusCheque) {
    ASSERT_TRUE(test::UseShippedData());
    std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
    Players[1].LoanStep = Money(750000);
    Players[1].BonusPercent = 4;
    // The figures agree with the percentage above: 4 percent of 34,605,500 is 1,384,220. Both
    // stand at year index 2, the YearsPlayed that PostMarchItems sets.
    Studios[1].ExpenseLedger[2].Years[2] = Money(1384220);
    Players[1].RevenueLedger[21].Years[2] = Money(34605500);

    Form1 form;
    SetUpMainWindow();
    MakeDimmedOffice();
    PostMarchItems();
    OpenAgendaScreen();
    EXPECT_EQ(CurScreen, 101);
    form.SyncLabels();
    const QImage agenda = form.Render();
    EXPECT_TRUE(agenda.save(QString::fromStdString(RenderPath("agenda.png"))));

    // The click handler takes no argument, so the row is chosen through CurItem. The number
    // depends on the items posted and their order; changing PostMarchItems may move the cheque to
    // another row.
    CurItem = 37;  // the cheque's row
    AgendaScreenClick();
    EXPECT_EQ(UserChoice, kChequeOpen);
    form.SyncLabels();
    const QImage cheque = form.Render();
    EXPECT_TRUE(cheque.save(QString::fromStdString(RenderPath("agenda_cheque.png"))));
}

// A person's turn start over the main window: the office with the agenda open, and the office
// alone when nothing is waiting (build/renders/turn_start_agenda.png, turn_start_office.png).
TEST(AgendaRender, APersonsTurnStartsOnTheAgendaOrOnTheOffice) {
    ASSERT_TRUE(test::UseShippedData());
    std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
    Form1 form;
    SetUpMainWindow();
    MakeDimmedOffice();
    OpenProjectFile();
    CurGame.NumStudios = 2;
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.HumanFlags[2] = Flag::True;
    CurGame.TurnIndex = 1;
    CurGame.GameMonth[1] = 1;
    CurGame.YearsPlayed = 2;
    CurGame.GameYear = 2032;
    CurGame.ArtChangeByYear[2] = -4;
    CurPlayer = 1;
    Players[1].StudioName = "Bright Lot Pictures";
    Players[1].AssistantPicture = "Asst0002.jpg";
    Players[1].OutstandingLoan = Money(25000000);
    Players[1].StudioCash = Money(-120000);
    AwardCon[1].Gathered = true;  // gathered at an earlier turn start this month
    // The turn start is given the agenda screen through this hook, so it has to be set before
    // StartHumanTurn.
    Hooks.OpenAgendaScreen = OpenAgendaScreen;

    CurGame.SingleHuman = false;
    StartHumanTurn();
    EXPECT_EQ(CurScreen, 101);
    form.SyncLabels();
    EXPECT_TRUE(form.Render().save(QString::fromStdString(RenderPath("turn_start_agenda.png"))));

    // The second start reuses the same form and records, so the first agenda is emptied and the
    // loan, the negative cash and the month are replaced; otherwise items could still be waiting
    // and the count would not be 0.
    ResetAgenda();
    CurGame.SingleHuman = true;
    CurGame.GameMonth[1] = 5;
    Players[1].OutstandingLoan = Money();
    Players[1].StudioCash = Money(48250000);
    StartHumanTurn();
    EXPECT_EQ(AgendaCount, 0);
    form.SyncLabels();
    EXPECT_TRUE(form.Render().save(QString::fromStdString(RenderPath("turn_start_office.png"))));
}

}  // namespace
}  // namespace velmora
