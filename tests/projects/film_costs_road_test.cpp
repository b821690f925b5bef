// A film's costs on the road from its start to its shooting: the cost-to-date page, the summary
// panel and the release display show the same lines and total, each line what the ledger
// charged for it, and the cost to date marked on the line the film's costs have reached.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "finance/ledger.h"
#include "projects/cost_to_date_page.h"
#include "projects/project_costs.h"
#include "projects/project_schedule.h"
#include "projects/project_summary.h"
#include "release/release_display.h"
#include "schedules/work_schedule.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "turn/production_status.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora {
namespace film_costs_road {
namespace {

constexpr int kSlot = 6;
constexpr int kActor = 17;
constexpr int kVoice = 620;
constexpr int kSecondVoice = 21;
constexpr int kDirector = 1805;

struct FilmCostsRoad : test::ScreenFixture {
    std::map<int, Money> charged;  // the film's postings by ledger category

    void SetUp() override {
        test::ScreenFixture::SetUp();
        ASSERT_TRUE(test::UseShippedData());
        test::MakeSpriteSheet();
        test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                            std::string(2400LL * kTalentRecLen, '\0'));
        test::WriteDataFile("SavedGames/SG000/qvr_proj.dat",
                            std::string(310LL * kProjectRecLen, '\0'));
        OpenTalentFile();
        OpenProjectFile();
        CurGame.GameYear = 2004;
        CurGame.GameMonth[1] = 5;
        CurGame.HumanFlags[1] = true;
        CurPlayer = 1;
        SetMonthsOut();
        Players[1].StudioCash = Money(900000000);
        Hooks.RefreshProjectList = [] {};
        Hooks.HighlightProjectCostToDate = [] {};
        FilmPostingRecorder = [this](const FilmPosting& f) { charged[f.category] += f.amount; };
        PutFilm();
    }
    void TearDown() override {
        FilmPostingRecorder = nullptr;
        test::ScreenFixture::TearDown();
    }

    static void Role(ProjectRec& p, int r, int id, Money salary, int genre) {
        p.RoleTalentId[r] = static_cast<std::int16_t>(id);
        p.RoleHiredId[r] = static_cast<std::int16_t>(id);
        p.RoleActive[r] = true;
        p.RoleSalary[r] = salary;
        p.RoleDesc5[r] = static_cast<std::uint8_t>(genre);
    }

    // A greenlit, cast film whose start is booked for this month: two voice parts and an actor
    // whose pay carries a fraction below its dollar, and budget lines with cents.
    static void PutFilm() {
        ProjectRec& p = CurProject;
        p = ProjectRec();
        p.ProjectIdx = kSlot;
        p.ProjectId = Money(777001);
        p.Title = "Salt Road";
        p.ScriptDone = true;
        p.Greenlight = true;
        p.SourceCost = Money(800000);
        p.WritingCost = Money(200000);
        p.CostToDate = p.SourceCost + p.WritingCost;                        // paid before
        p.BudgetItem4 = Money::FromRaw(3000000LL * Money::kScale + 4500);   // pre-production
        p.BudgetItem1 = Money::FromRaw(20000000LL * Money::kScale + 6000);  // the shooting lines
        p.BudgetItem3 = Money::FromRaw(10000000LL * Money::kScale + 6000);
        p.BudgetItem5 = Money(7000000);
        p.BudgetItem7 = Money::FromRaw(8000000LL * Money::kScale + 9999);  // post-production
        Role(p, 1, kActor, Money::FromRaw(9999999994LL), 3);               // shown $1,000,000
        Role(p, 2, kVoice, Money(300000), 12);
        Role(p, 3, kSecondVoice, Money::FromRaw(449999994LL), 10);  // shown $45,000
        Role(p, 11, kDirector, Money(400000), 3);
        p.TalentHiredFlag = true;
        for (int phase = 1; phase <= 3; ++phase) p.PhaseMonths[phase] = 2;
        p.Scheduled = 1;
        p.ScheduleValue1 = 5;
        p.ScheduleValue2 = 2004;
        ScheduleProjectPhases();
        p.PreProductionStarted = true;  // booked for this month
        CalcProjectCastCosts();
        RecalcProjectReleaseCosts();
        WriteProjectRec(kSlot);
    }

    // The month's production checks from this month on, until the film has `reached` it.
    static void PlayUntil(Flag ProjectRec::*reached) {
        for (int month = 0; month < 12; ++month) {
            CurPlayer = 1;
            CheckProductionStatus();
            ReadProjectRec(kSlot);
            if (CurProject.*reached == Flag::True) return;
            ++CurGame.GameMonth[1];
            SetMonthsOut();
        }
        FAIL() << "never reached";
    }

    static std::string CostRow(int row) { return ItemText(ScreenItems[row].ValueText); }
    // The rows of the cost page that carry the cost to date.
    static std::vector<int> Marked() {
        std::vector<int> rows;
        for (int r = 3; r <= 25; ++r)
            if (!ItemText(ScreenItems[r].Caption2).empty()) rows.push_back(r);
        return rows;
    }

    // The three pages of the film as it stands: each line and total alike, each line what the
    // ledger charged so far, and the cost to date marked on `markedRow`.
    void ExpectPagesAgree(int markedRow, bool shot) {
        ReadProjectRec(kSlot);
        const ProjectRec film = CurProject;
        Money postings;
        for (const auto& [category, amount] : charged) postings += amount;
        EXPECT_EQ(film.CostToDate, film.SourceCost + film.WritingCost + postings);

        CurScreen = 3;
        CurPage = 1;
        BuildCostToDateItems();
        EXPECT_EQ(CostRow(7), FormatMoney(charged[Ledger::PreProductionCost]));
        const Money voice(345000);  // $300,000 and $45,000
        EXPECT_EQ(CostRow(8), FormatMoney(voice));
        const Money cast(1000000);
        EXPECT_EQ(CostRow(11), FormatMoney(cast));
        EXPECT_EQ(charged[Ledger::TalentCost], shot ? voice + cast : voice);
        EXPECT_EQ(CostRow(9), FormatMoney(Money(37000001)));  // its three lines, cut once
        if (shot) {
            EXPECT_EQ(CostRow(9), FormatMoney(charged[Ledger::ProductionCost]));
        }
        EXPECT_EQ(Marked(), std::vector<int>{markedRow});
        EXPECT_EQ(ItemText(ScreenItems[markedRow].Caption2), FormatMoney(film.CostToDate));
        const std::string total = CostRow(kCostTotalRow);

        CurPage = 2;
        BuildProjectSummaryItems();
        EXPECT_EQ(ItemText(ScreenItems[kSummaryTotalItem].ValueText), total);

        CurProject = film;
        CurPage = 7;
        DrawReleaseDisplay();
        EXPECT_EQ(ItemText(ScreenItems[84].Caption2), FormatMoney(voice + cast));  // the cast
        EXPECT_EQ(ItemText(ScreenItems[90].Caption2), total);
    }
};

// Fault: the cost page counted the voice fees twice (rows 8 and 11), so its total stood above
// the release display's and, once shooting began, its cost to date marked no row.
TEST_F(FilmCostsRoad, ThePagesShowWhatTheLedgerChargedBeforeAndAfterShooting) {
    PlayUntil(&ProjectRec::PreProductionStarted);
    ReadProjectRec(kSlot);
    ASSERT_TRUE(StartMade(CurProject));
    {
        SCOPED_TRACE("pre-production");
        ExpectPagesAgree(8, false);
    }
    PlayUntil(&ProjectRec::ProductionStarted);
    {
        SCOPED_TRACE("shooting");
        ExpectPagesAgree(11, true);
    }
}

}  // namespace
}  // namespace film_costs_road
}  // namespace velmora
