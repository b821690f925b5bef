// Offscreen renders of the department heads' options page, the bungalows page and the
// production deal screen in the main window, written to build/renders for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "casting/dept_head_sheet.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "deals/deal_offer.h"
#include "deals/deal_screen_open.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "platform/system.h"
#include "setup/dimmed_office.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

// The head's mode is set between the hook that starts the page and the menu choice that draws the
// options, so the column is already unlocked when the picture is saved. Shipped data is asserted
// first, because the page cannot be drawn for a person to look at without its pictures.
TEST(DealPagesRender, TheDepartmentHeadsOptionsPage) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    CurPlayer = 1;
    OpenProjectFile();
    CurScreen = 8;
    Hooks.StartDeptHeadOptions();
    Players[1].DeptHeads.HeadMode[2] = 1;  // the director restricted: his column unlocked
    SelectSubMenuItem(5);
    EXPECT_EQ(ItemText(ScreenItems[32].Caption1), "Director Auto-Cast Options");
    test::SaveRender(form, "dept_head_options.png");
}

// A few actors with offers and a deal in force, for the deal screen's renders.
void WriteDealScreenTalent() {
    // A zero-filled file holds 2400 records, four kinds of 600 ids each, so a record can be
    // written at its place by id. It has to be on disk before OpenTalentFile.
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(2400LL * kTalentRecLen, '\0'));
    OpenTalentFile();
    // The kinds start at ids 1, 601, 1201 and 1801, which puts the four people below, ids 1 to 4,
    // among the actors.
    for (int k = 1; k <= 4; ++k) CurGame.TalentKindFirstId[k] = (k - 1) * 600 + 1;
    // One past the last actor written below; a person added to the table needs this raised as
    // well.
    CurGame.NextTalentCounters[1] = 5;
    const struct {
        int id;
        const char *first, *last;
        long long salary;
        int age;
    } people[] = {{1, "Marla", "Quince", 6000000, 34},
                  {2, "Teo", "Barrow", 2500000, 41},
                  {3, "Jun", "Ashgrove", 900000, 27},
                  {4, "Osric", "Vale", 4000000, 52}};
    for (const auto& p : people) {
        CurTalentId = p.id;
        // The record starts empty and is not read from the file, so nothing of the person before,
        // such as a deal, carries over into the next one.
        CurTalent = TalentRec();
        MarkCurTalentFresh();
        TalentRec& t = CurTalent;
        t.GameDbIndex = p.id;
        t.Category = 1;
        t.Active = true;
        t.FirstName = p.first;
        t.MiddleName = "";
        t.LastName = p.last;
        t.SalaryAsTalent = Money(p.salary);
        t.PointsAsTalent = 5;
        t.PerDiemMonthly = Money(2500);
        t.TotalFilms = 3;
        t.TotalGrosses = Money(85000000);
        t.AgentIdx = 1;
        // One person gets the same value for the nine ratings, and each person a different one:
        // 42, 54, 66 and 78 for ids 1 to 4. The values stay well inside a byte.
        for (Byte* b : {&t.ActionRating, &t.ComedyRating, &t.DramaRating, &t.HumilityRating,
                        &t.SexAppealRating, &t.ScreenPresenceRating, &t.WorkEthicRating,
                        &t.ComposureRating, &t.TakesDirectionRating})
            *b = static_cast<std::uint8_t>(30 + 12 * p.id);
        // Column 3 holds a deal in force, while columns 1 and 2 hold the offer and the talent's
        // own terms. Only person 4 gets one, with the player's own studio, so the renders can show
        // both states of the screen.
        if (p.id == 4) {
            t.DealStudio = 1;
            t.DealYears[3] = 3;
            t.DealAnnualSubsidy[3] = Money(3000000);
            t.DealAct[3] = true;
            t.DealProduce[3] = true;
            t.DealFinalCut[3] = true;
        }
        WriteTalentRec();
        // The age is kept in the marks table and not in the talent record, so writing the record
        // does not store it.
        TalentMarks.Mark[p.id] = static_cast<std::uint8_t>(p.age);
    }
}

// The deal screen opened from bungalow 3 over the few actors, the first of them shown.
void OpenDealScreenOverTalent() {
    // The working folder comes first because the talent file and the dimmed picture are made under
    // it. The slot names and the talent must be in place before the screen opens, since opening
    // already builds the list and shows its first row.
    test::MakeWorkingFolder();
    CurPlayer = 1;
    Players[1].StudioName = "Velmora Pictures";
    std::filesystem::create_directories(test::DataDir() / "PicDim");
    MakeDimmedOffice(1);
    for (int k = 1; k <= 6; ++k) CurGame.DealSlotNames[k] = "Bungalow Row " + std::to_string(k);
    WriteDealScreenTalent();
    CurScreen = 12;
    // The opening code takes the bungalow number from ActionCode, so 3 here leads to the title
    // "BUNGALOW ROW 3".
    ActionCode = 3;
    OpenProductionDealScreen();
}

constexpr const char* kRefusal = "Rosa,\r\nWe're looking for a better deal.\r\n\r\nWe pass.";

// Two pictures come from one opening: the refusal on a talent without a deal, then the remark on a
// talent with one. The answer is set only after the opening, as a later redraw keeps it while the
// opening shows a newly picked talent.
TEST(DealPagesRender, TheProductionDealScreen) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    test::RenderWindow form;
    OpenDealScreenOverTalent();
    EXPECT_EQ(CurScreen, 105);
    EXPECT_EQ(ItemText(ScreenItems[64].Caption1), "BUNGALOW ROW 3");
    EXPECT_EQ(CurTalentId, 1);
    DealAnswerText = kRefusal;
    Hooks.DrawProductionDealScreen();
    test::SaveRender(form, "deal_screen.png");

    // The talent with a deal in force.
    CurTalentId = 4;
    // This value makes the next draw count as a pick in the list, which drops the refusal left
    // from the first picture. Without it the old answer would still be held when talent 4 is
    // drawn.
    ScratchCyC = Money(6543219);
    Hooks.DrawProductionDealScreen();
    EXPECT_EQ(ItemText(ScreenItems[92].Caption1), "Deal In Place");
    test::SaveRender(form, "deal_screen_in_force.png");
}

// The parameter is the monitor size, so each test of this suite runs once per size and reports a
// clash under the size that shows it.
class DealScreenLayout : public ::testing::TestWithParam<ScreenSize> {};

// At 1280 x 1024 the agent's answer stood on the "Producers" and "Directors" rows, whose place
// grows with the line height: no text, button or picture of the screen stands on another, with
// the answer or with the remark on a deal in force.
TEST_P(DealScreenLayout, TheAnswerStandsClearOfTheKindRows) {
    ASSERT_TRUE(test::UseShippedData());
    // The override has to be set before the window is made, because the window and the screen's
    // layout take their measures from it. The width is asserted further down, so a size that did
    // not take effect cannot pass as a good layout.
    SetMonitorSizeOverride(GetParam());
    CurGame.HumanFlags[1] = Flag::True;
    test::RenderWindow form(GetParam());
    OpenDealScreenOverTalent();
    ASSERT_EQ(ScrWidth, GetParam().width);
    ASSERT_EQ(CurTalentId, 1);
    const std::string size = std::to_string(ScrWidth);
    test::DrawnBoxes drawn(Panel(0));
    // The answer is what the test stores, and shown is what must appear. They differ for talent 4:
    // no answer is stored, and the remark comes from the drawing code because his deal is in
    // force.
    const struct {
        int talent;
        const char* answer;
        const char* shown;  // the text box
        const char* render;
    } cases[] = {{1, kRefusal, kRefusal, "deal_screen_answer_"},
                 {4, "", "We already have a deal. Wanna do lunch?", "deal_screen_in_force_"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.render);
        CurTalentId = c.talent;
        DealAnswerText = c.answer;
        // Boxes are collected across draws, so those of the first talent must go before the second
        // is drawn, or the two screens would be reported as overlapping.
        drawn.Clear();
        Hooks.DrawProductionDealScreen();
        // Without this check a text that was not drawn at all would leave nothing to overlap, and
        // the next line would pass for the wrong reason.
        EXPECT_GT(drawn.TextBox(c.shown).right, 0);  // the text box was drawn
        EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
        test::SaveRender(form, (c.render + size + ".png").c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(BothScreenSizes, DealScreenLayout, ::testing::ValuesIn(test::kRenderSizes),
                         test::RenderSizeName);

// A resident is recorded on both sides: his talent record names the studio and the terms, and the
// studio's slot holds his id. The page needs the slot to find him and the record to describe him,
// so the test fills both.
TEST(DealPagesRender, TheBungalowsPage) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(2400LL * kTalentRecLen, '\0'));
    OpenTalentFile();
    CurPlayer = 1;
    std::filesystem::create_directories(test::DataDir() / "PicDim");
    MakeDimmedOffice(1);
    for (int k = 1; k <= 6; ++k) CurGame.DealSlotNames[k] = "Bungalow Row " + std::to_string(k);
    // The ids match the categories: 1850 lies in the directors' range from 1801, and 620 in the
    // second kind's range from 601. Bungalows 2 and 4 leave empty ones between and around them, so
    // the page shows both cases.
    const struct {
        int id, bungalow;
        const char *first, *last;
        int category;
    } residents[] = {{1850, 2, "Dia", "Rector", 4}, {620, 4, "Ada", "Star", 2}};
    for (const auto& r : residents) {
        CurTalentId = r.id;
        CurTalent = TalentRec();
        MarkCurTalentFresh();
        CurTalent.GameDbIndex = r.id;
        CurTalent.FirstName = r.first;
        CurTalent.MiddleName = "";
        CurTalent.LastName = r.last;
        CurTalent.Category = static_cast<std::uint8_t>(r.category);
        CurTalent.DealStudio = 1;
        CurTalent.DealCategory = static_cast<std::uint8_t>(r.category);
        CurTalent.DealTerms[3] = 1;
        CurTalent.DealAnnualSubsidy[3] = Money(2000000);
        // Less than the annual amount above, so the two can be told apart in the picture.
        CurTalent.DealRemainingSubsidy = Money(1250000);
        CurTalent.DealToMonth[3] = 3;
        CurTalent.DealToYear[3] = 2007;
        CurTalent.DealAct[3] = r.category != 4;
        CurTalent.DealDirect[3] = r.category == 4;
        CurTalent.DealProduce[3] = true;
        CurTalent.DealFinalCut[3] = r.category == 4;
        WriteTalentRec();
        Players[1].Deals.DealTalentId[r.bungalow] = static_cast<std::int16_t>(r.id);
    }
    // Id 7 is neither resident. The page loads their records to show them, and the check after the
    // draw makes sure it puts the caller's talent back.
    CurTalentId = 7;
    CurScreen = 12;
    CurGame.FreewayUp = false;
    Hooks.DrawStudioBungalows();
    // Bungalow 2 shows its resident in item 13 and bungalow 4 in item 33, so the items of one
    // bungalow are ten after those of the one before.
    EXPECT_EQ(ItemText(ScreenItems[13].ValueText), "Dia Rector");
    EXPECT_EQ(ItemText(ScreenItems[33].ValueText), "Ada Star");
    EXPECT_EQ(CurTalentId, 7);
    test::SaveRender(form, "bungalows_page.png");
}

}  // namespace
}  // namespace velmora
