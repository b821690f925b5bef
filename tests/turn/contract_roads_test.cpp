// Every road that pays a contract, after every road that can come before it: each contract is
// paid at most its salary, once, in total, and each phase is charged exactly its lines, with the
// production budget never set (no road may lean on a total only some roads work out again).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/ledger.h"
#include "projects/project_schedule.h"
#include "schedules/talent_firing.h"
#include "schedules/project_withdrawals.h"
#include "sources/turnaround.h"
#include "turn/breach_of_contract.h"
#include "turn/deal_world.h"
#include "turn/production_status.h"

namespace velmora {
namespace contract_roads {
namespace {

using test::kDealStudio;
using test::kNewsMonth;
using test::kNewsYear;

constexpr int kSlot = 5;
constexpr int kActor = 17;     // role 1, on screen
constexpr int kVoice = 620;    // role 2, a voice part
constexpr int kDirector = 1805;  // role 11
const Money kActorPay(1000000);
const Money kVoicePay(300000);
const Money kDirectorPay(400000);
const Money kPreProduction(3000000);
const Money kShooting(37000000);  // the three shooting lines below
const Money kCash(900000000);

class ContractRoads : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        Fresh();
    }
    // The world of one case: the film stored, its talent, the studio's cash and the month.
    void Fresh() {
        ResetAgenda();
        ClearWorkBanks();
        test::PutTalent(kActor, "Kit", "Marlow");
        test::PutTalent(kVoice, "Ivy", "Sol");
        test::PutTalent(kDirector, "Rae", "Dunn");
        CurTalentId = kActor;
        ReadTalentRec();
        CurTalent.Gender = 1;
        WriteTalentRec();
        Players[kDealStudio].StudioCash = kCash;
        Players[kDealStudio].SlotsInUse = 1;
        Players[kDealStudio].SlotFlags[kSlot] = false;
        CurGame.GameMonth[1] = kNewsMonth;
        CurGame.GameYear = kNewsYear;
        Hooks.ShowAsstHelp = [](int) {};
        paid.clear();
        byCategory.clear();
        // Each contract's payments, by role: a payment names its role; the shooting's cast pay
        // pays the on-screen cast the film holds as it is posted.
        FilmPostingRecorder = [this](const FilmPosting& f) {
            byCategory[f.category] += f.amount;
            if (f.role > 0) {
                paid[f.role] += f.amount;
            } else if (f.category == Ledger::TalentCost) {
                for (int r = 1; r <= kCastRoles; ++r)
                    if (CurProject.RoleTalentId[r] > 0 && CurProject.RoleDesc5[r] < 10)
                        paid[r] += ShownWholeDollars(CurProject.RoleSalary[r]);
            }
        };
        PutFilm();
    }
    void TearDown() override {
        FilmPostingRecorder = nullptr;
        Hooks.ShowAsstHelp = nullptr;
    }

    static void Role(ProjectRec& p, int r, int id, Money salary, int genre) {
        p.RoleTalentId[r] = static_cast<std::int16_t>(id);
        p.RoleHiredId[r] = static_cast<std::int16_t>(id);
        p.RoleTalentName[r] = "Hired " + std::to_string(id);
        p.RoleSalary[r] = salary;
        p.RoleDesc5[r] = static_cast<std::uint8_t>(genre);
        p.RolePayOrPlay[r] = true;
        TalentStatus.TalentWorking[id] = true;
    }

    // A greenlit, cast film with its start booked for this month: every contract pay-or-play.
    static void PutFilm() {
        CurPlayer = kDealStudio;
        CurProject = ProjectRec();
        ProjectRec& p = CurProject;
        p.ProjectIdx = kSlot;
        static int films = 0;  // each case's film is a film of its own, with its own id
        p.ProjectId = Money(4242 + ++films);
        p.Title = "Night Ferry";
        p.ScriptDone = true;
        p.Greenlight = true;
        p.PreProductionStarted = true;
        p.Scheduled = 1;
        p.Status = 133;
        // Pre-production this month, shooting from next month.
        p.PhaseMonths[1] = 1;
        p.PhaseMonths[2] = p.PhaseMonths[3] = 2;
        StorePhaseCalendar(p, LayOutPhaseCalendar({kNewsMonth, kNewsYear}, 1, 2, 2));
        p.BudgetItem4 = kPreProduction;
        p.BudgetItem1 = Money(20000000);
        p.BudgetItem3 = Money(10000000);
        p.BudgetItem5 = Money(7000000);
        p.BudgetItem7 = Money(8000000);
        Role(p, 1, kActor, kActorPay, 3);
        Role(p, 2, kVoice, kVoicePay, 12);
        Role(p, 11, kDirector, kDirectorPay, 3);
        p.TalentHiredFlag = true;
        for (int id : {kActor, kVoice, kDirector})
            for (int m = 1; m <= 6; ++m) test::BookMonth(id, m, kDealStudio, kSlot);
        WriteProjectRec(kSlot);
    }

    std::map<int, Money> paid;        // by role
    std::map<int, Money> byCategory;  // every film posting
};

// The roads, each on the film as stored.
void Read() {
    CurPlayer = kDealStudio;
    ReadProjectRec(kSlot);
}
void Start() {
    CurPlayer = kDealStudio;
    CheckProductionStatus();  // the booked start is made
}
void Shoot() {
    CurGame.GameMonth[1] = kNewsMonth + 1;
    CurPlayer = kDealStudio;
    CheckProductionStatus();  // pre-production ends
}
void Fire(int r) {
    Read();
    CurRole = r;
    FireTalentFromProject();
}
void WalkOff() {
    CurPlayer = kDealStudio;
    TalentWalksOffProject(kSlot, kDealStudio);
}
void Breach(bool sequels) {
    Read();
    CurGame.HumanFlags[kDealStudio] = true;
    CurProject.ShootingTwoSequels = sequels;
    CurProject.PackageDeal = !sequels;
    CheckBreachOfContract();
}
void Abandon() {
    Read();
    AbandonProject();
}
// The made start keeps its chosen month, as a game saved by an older version holds it.
void KeepChosenStart() {
    Read();
    CurProject.Scheduled = 1;
    WriteProjectRec(kSlot);
}

TEST_F(ContractRoads, EachContractIsPaidOnceAndEachPhaseItsLinesWhateverCameFirst) {
    const Money none;
    const struct Case {
        const char* roads;
        std::function<void()> run;
        Money actor, voice, director;  // what each contract was paid in all
        bool started, shot;            // pre-production and shooting charged their lines
    } cases[] = {
        {"fired before the start, started, shot", [] { Fire(1); Start(); Shoot(); }, kActorPay,
         kVoicePay, none, true, true},
        {"started, the voice part fired", [] { Start(); Fire(2); }, none, kVoicePay, none, true,
         false},
        {"started, abandoned", [] { Start(); Abandon(); }, kActorPay, kVoicePay, kDirectorPay,
         true, false},
        {"started, shot, abandoned", [] { Start(); Shoot(); Abandon(); }, kActorPay, kVoicePay,
         kDirectorPay, true, true},
        // Fault: abandoning an old save's made start that still held its chosen month paid each
        // voice part again, its pay read as due until the choice was used up.
        {"started, its choice kept, abandoned", [] { Start(); KeepChosenStart(); Abandon(); },
         kActorPay, kVoicePay, kDirectorPay, true, false},
        {"started, shot, the actor fired", [] { Start(); Shoot(); Fire(1); }, kActorPay,
         kVoicePay, none, true, true},
        {"the director fired, started, shot, abandoned",
         [] { Fire(11); Start(); Shoot(); Abandon(); }, kActorPay, kVoicePay, kDirectorPay, true,
         true},
        {"walked off before the start", [] { WalkOff(); }, kActorPay, kVoicePay, kDirectorPay,
         false, false},
        {"the director fired, then walked off", [] { Fire(11); WalkOff(); }, kActorPay,
         kVoicePay, kDirectorPay, false, false},
        {"a package deal's breach", [] { Breach(false); }, kActorPay, kVoicePay, kDirectorPay,
         false, false},
        {"a person's lost sequels", [] { Breach(true); }, kActorPay, kVoicePay, kDirectorPay,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roads);
        Fresh();
        c.run();
        EXPECT_EQ(paid[1], c.actor);
        EXPECT_EQ(paid[2], c.voice);
        EXPECT_EQ(paid[11], c.director);
        EXPECT_EQ(byCategory[Ledger::PreProductionCost], c.started ? kPreProduction : none);
        EXPECT_EQ(byCategory[Ledger::ProductionCost], c.shot ? kShooting : none);
        // The studio paid exactly the film's postings.
        Money posted;
        for (const auto& [category, amount] : byCategory) posted += amount;
        EXPECT_EQ(Players[kDealStudio].StudioCash, kCash - posted);
    }
}

TEST_F(ContractRoads, AbandoningTellsThePlayerWhatWasPaidNow) {
    Money told;
    Hooks.ShowAsstHelp = [&told](int n) {
        if (n == 329) told = ScratchCyA;
    };
    Start();
    Shoot();
    Abandon();
    // The cast was paid with shooting; the director's contract alone is paid off now.
    EXPECT_EQ(told, kDirectorPay);
}

}  // namespace
}  // namespace contract_roads
}  // namespace velmora
