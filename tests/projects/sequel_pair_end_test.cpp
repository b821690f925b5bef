// A film of a pair of sequels shot together that ends before its release (turnaround, abandoned,
// a breach): the other film of the pair leaves it, so its greenlight and its start are its own,
// and a new film put into the freed slot is never taken for its partner; a pair greenlit and not
// started is still lost whole to the month's breach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/source_files.h"
#include "core/talent_tables.h"
#include "gfx/menu_bar.h"
#include "gfx/sound.h"
#include "gfx/window_labels.h"
#include "projects/production_sheet.h"
#include "projects/project_defaults.h"
#include "projects/project_schedule.h"
#include "projects/project_status.h"
#include "sources/turnaround.h"
#include "turn/breach_of_contract.h"
#include "turn/deal_world.h"
#include "turn/production_status.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora {
namespace sequel_pair_end {
namespace {

using test::kDealStudio;  // the pair's studio (3), played by a person

constexpr int kEnded = 7;    // the film of the pair that ends
constexpr int kPartner = 9;  // the other film of the pair
const Money kSetId(777);
const Money kCash(900000000);

// The stages of the two films before the end.
enum class Stage { Development, GreenlitNotStarted, Started };

struct SequelPairEnds : test::ScreenFixture {
    std::vector<int> helps;

    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        test::OpenDealWorld();  // May 2004
        OpenGameSourceFile();
        LoadMenuLabels();
        LoadLabelArrays();
        Hooks.OpenDailyFlixPaper = [] {};
        Hooks.ShowAsstHelp = [this](int n) { helps.push_back(n); };
        Hooks.RefreshProjectList = [] {};
        SoundOn = 0;
        for (int c = 1; c <= 24; ++c) CurGame.ProductionFactors[c] = 1.0f;
        for (int l = 1; l <= 50; ++l) CurGame.LocationFactors[l] = 1.0f;
        CurGame.BudgetAmountB = Money(1000000);
        CurGame.HumanFlags[kDealStudio] = Flag::True;
        CurGame.PurchaseCounter = 4;
        PlayerRec& owner = Players[kDealStudio];
        owner.StyleColors = Players[1].StyleColors;
        owner.StudioCash = kCash;
        Fresh();
    }

    // No film in either slot, the talent free and unbooked, the studio with no breach.
    void Fresh() {
        ResetAgenda();
        ResetTalentTables();
        ClearWorkBanks();
        WorkBankLoaded = 0;
        helps.clear();
        CurPlayer = kDealStudio;
        PlayerRec& owner = Players[kDealStudio];
        for (int slot : {kEnded, kPartner}) {
            CurProject = ProjectRec();
            MarkCurProjectFresh();
            WriteProjectRec(slot);
        }
        for (int s = 1; s <= kProjectSlots; ++s) owner.SlotFlags[s] = true;
        owner.SlotsInUse = 0;
        owner.BreachCount = 0;
        for (int id : {101, 102, 201, 202, 1801, 1802, 1201, 1202}) {
            test::PutTalent(id, "Tal", std::to_string(id));
            TalentStatus.TalentActive[id] = true;  // in play: the greenlight hires them
        }
    }

    // A sequel of the pair in `slot`, its screenplay done and every role cast (cast ids
    // `castFrom` up, its own director and producer), laid out from next month.
    static void Sequel(int slot, const char* title, int castFrom, int crew, Stage stage) {
        CurProject = ProjectRec();
        InitNewProjectRecord();
        ProjectRec& p = CurProject;
        p.ProjectIdx = slot;
        p.OwnerStudio = kDealStudio;
        p.ProjectId = Money(5000 + slot);
        p.Title = title;
        p.Genre = 5;
        p.ScriptDone = true;
        p.sqIsSequel = true;
        p.ShootingTwoSequels = true;
        p.SequelScheduleByte = 2;
        p.SequelScheduleAmount = kSetId;
        p.SiblingSlots[1] = kEnded;
        p.SiblingSlots[2] = kPartner;
        p.SiblingTitles[1] = "Night Shift 2";
        p.SiblingTitles[2] = "Night Shift 3";
        for (int r = 1; r <= kRoles; ++r) p.RoleActive[r] = r <= 2 || r >= 11;
        for (int r : {1, 2}) p.RoleHiredId[r] = p.RoleTalentId[r] = castFrom + r - 1;
        p.RoleHiredId[11] = p.RoleTalentId[11] = 1800 + crew;
        p.RoleHiredId[12] = p.RoleTalentId[12] = 1200 + crew;
        ScheduleProjectPhases();
        p.Greenlight = stage != Stage::Development;
        p.PreProductionStarted = stage == Stage::Started;
        ComputeProjectStatus();
        WriteProjectRec(slot);
        Players[kDealStudio].SlotFlags[slot] = false;
        Players[kDealStudio].SlotsInUse = Players[kDealStudio].SlotsInUse + 1;
    }

    static ProjectRec OnDisk(int slot) { return test::ProjectOnDisk(kDealStudio, slot); }

    // Presses item `item` of the production tab of the film in `slot` on the project screen.
    static void Press(int slot, int item) {
        CurPlayer = kDealStudio;
        ReadProjectRec(slot);
        CurSlot = slot;
        CurScreen = 3;
        CurPage = 4;
        OpenProductionSheet();
        CurItem = static_cast<std::int16_t>(item);
        ProductionSheetClick();
    }
};

void Turnaround() {
    PutProjectInTurnaround();
}
void Abandon() {
    AbandonProject();
}
void Breach() {
    CheckBreachOfContract();
}

// Fault: the other film of an ended pair kept pointing at the freed slot: its greenlight was
// refused naming nobody, its start ended in "Record 0 In Read/Write Project", or started the
// new film bought into that slot without a greenlight.
TEST_F(SequelPairEnds, TheOtherFilmGoesOnAloneAndTheFreedSlotIsNotItsPartner) {
    const struct Case {
        const char* road;
        Stage ended, partner;
        void (*end)();
        bool newFilm;  // a new film is bought into the freed slot before the other film starts
    } cases[] = {
        {"put into turnaround", Stage::Development, Stage::Development, Turnaround, true},
        {"abandoned once started", Stage::Started, Stage::GreenlitNotStarted, Abandon, false},
        {"a breach of the greenlit film", Stage::GreenlitNotStarted, Stage::Development, Breach,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        Fresh();
        Sequel(kEnded, "Night Shift 2", 101, 1, c.ended);
        Sequel(kPartner, "Night Shift 3", 201, 2, c.partner);

        CurPlayer = kDealStudio;
        ReadProjectRec(kEnded);
        c.end();
        EXPECT_EQ(OnDisk(kEnded).ProjectIdx, 0);

        // The other film names no film of a pair and waits for none.
        ProjectRec alone = OnDisk(kPartner);
        EXPECT_EQ(alone.ProjectIdx, kPartner);
        EXPECT_EQ(alone.ShootingTwoSequels, 0);
        EXPECT_EQ(alone.SequelScheduleByte, 0);
        EXPECT_EQ(alone.SequelScheduleAmount, Money());
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(alone.SiblingSlots[k], 0) << k;
            EXPECT_TRUE(alone.SiblingTitles[k].trimmed().empty()) << k;
        }
        EXPECT_EQ(alone.sqIsSequel, -1);  // still a sequel of its first film
        EXPECT_NE(alone.Status, ProjectStatus::WaitingForOtherSequel);
        EXPECT_NE(alone.Status, ProjectStatus::AllSequelsMustBeCast);

        // Its greenlight is a single sequel's: it goes through, and nobody is refused.
        if (alone.Greenlight.get() == 0) {
            Press(kPartner, kSheetGreenlightItem);
            EXPECT_TRUE(test::ShownMessages().empty());
            EXPECT_EQ(OnDisk(kPartner).Greenlight.get(), -1);
        }

        // Its start starts itself alone: the freed slot, empty or holding a new film bought into
        // it, is no partner of it.
        if (c.newFilm) {
            CurPlayer = kDealStudio;
            CurProject = ProjectRec();
            InitNewProjectRecord();
            CurProject.ProjectIdx = kEnded;
            CurProject.ProjectId = Money(9001);
            CurProject.Title = "Newcomer";
            ComputeProjectStatus();
            WriteProjectRec(kEnded);
            Players[kDealStudio].SlotFlags[kEnded] = false;
        }
        Press(kPartner, kSheetStartItem);
        EXPECT_TRUE(test::ShownMessages().empty());
        EXPECT_EQ(OnDisk(kPartner).PreProductionStarted.get(), -1);
        const ProjectRec freed = OnDisk(kEnded);
        EXPECT_EQ(freed.ProjectIdx, c.newFilm ? kEnded : 0);
        EXPECT_EQ(freed.Title.trimmed(), c.newFilm ? "Newcomer" : "");
        EXPECT_EQ(freed.PreProductionStarted.get(), 0);
        EXPECT_EQ(freed.Greenlight.get(), 0);
        EXPECT_EQ(CurPlayer, kDealStudio);
    }
}

// A pair greenlit and not started when the month's production check comes is lost whole: the
// first film's breach leaves the other in the pair, and its own breach in its turn ends it too.
TEST_F(SequelPairEnds, AGreenlitPairNotStartedIsLostWholeToTheMonthsBreach) {
    Sequel(kEnded, "Night Shift 2", 101, 1, Stage::GreenlitNotStarted);
    Sequel(kPartner, "Night Shift 3", 201, 2, Stage::GreenlitNotStarted);
    CurPlayer = kDealStudio;
    CheckProductionStatus();
    EXPECT_EQ(OnDisk(kEnded).ProjectIdx, 0);
    EXPECT_EQ(OnDisk(kPartner).ProjectIdx, 0);
    EXPECT_EQ(Players[kDealStudio].SlotsInUse, 0);
    EXPECT_EQ(Players[kDealStudio].BreachCount, 6);  // two breaches
}

}  // namespace
}  // namespace sequel_pair_end
}  // namespace velmora
