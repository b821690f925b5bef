// Every road a player or the month takes to end a film before its release, with partners and
// foreign territories sold: each studio's cash moves by exactly what is given back, nothing of
// the film stays with its slot, and each contract is paid once; the turnaround's own buy-back
// makes no money from the territories; a film taken back out of turnaround keeps its costs; and
// every page of an end names the sums that move.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assistant/help_text.h"
#include "assistant/placeholder_codes.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "data/data_image.h"
#include "devtools/soak_rules.h"
#include "finance/ledger.h"
#include "gfx/menu_bar.h"
#include "gfx/sound.h"
#include "gfx/window_labels.h"
#include "projects/film_end.h"
#include "release/marketing_costs.h"
#include "release/marketing_screen.h"
#include "schedules/project_withdrawals.h"
#include "setup/calendar_tables.h"
#include "sources/source_list.h"
#include "sources/source_purchase.h"
#include "sources/source_sheet.h"
#include "sources/turnaround.h"
#include "turn/breach_of_contract.h"
#include "turn/deal_world.h"
#include "turn/monthly_expense.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora {
namespace film_end {
namespace {

using test::kDealStudio;  // the film's studio (3)

constexpr int kSlot = 7;
constexpr int kOtherSlot = 8;  // another film of the studio, which keeps what it holds
constexpr int kDomesticPartner = 2;
constexpr int kForeignPartner = 4;
constexpr int kActor = 17;       // role 1, on screen, pay-or-play
constexpr int kVoice = 620;      // role 2, a voice part, pay-or-play
constexpr int kDirector = 1805;  // role 11, no pay-or-play
constexpr int kProducer = 1210;  // role 12, pay-or-play
constexpr int kHolder = 650;     // the production deal's holder
constexpr int kDealSlot = 3;
constexpr int kStage = 4;
const Money kCash(900000000);
const Money kActorPay(1000000);
const Money kVoicePay(300000);
const Money kDirectorPay(2000000);
const Money kProducerPay(500000);
const Money kDomesticPrice(4000000);
const Money kForeignPrice(3000000);
const Money kBudget(40000000);
constexpr int kSold[] = {1, 6, 20};  // the territories sold

// What the film brought in before it ended.
enum class BroughtIn {
    DomesticAndTerritories,  // a domestic partner's price and three territories sold
    Foreign,                 // a foreign partner's price (no territory can be sold then)
    Territories,             // three territories sold alone
};

struct FilmEnds : test::ScreenFixture {
    std::map<int, std::vector<Money>> paid;  // each role's contract payments
    std::vector<int> categories;             // every posting's category, in order
    std::vector<int> helps;

    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        test::OpenDealWorld();
        OpenGameSourceFile();
        LoadMenuLabels();
        LoadLabelArrays();
        Hooks.OpenDailyFlixPaper = [] {};
        Hooks.ShowAsstHelp = [this](int n) { helps.push_back(n); };
        SoundOn = 0;
        CurGame.Difficulty = 1;
        CurGame.YearsPlayed = 1;
        CurGame.SingleHuman = Flag::True;
        CurGame.PurchaseCounter = 4;
        LedgerPostingRecorder = [this](int category, int, Money) {
            categories.push_back(category);
        };
        FilmPostingRecorder = [this](const FilmPosting& f) {
            if (f.role > 0) paid[f.role].push_back(f.amount);
        };
    }
    void TearDown() override {
        LedgerPostingRecorder = nullptr;
        FilmPostingRecorder = nullptr;
    }

    // The territories of kSold sold on the marketing tab of CurProject (slot CurSlot).
    static void SellTerritories() {
        const int screen = CurScreen;
        CurScreen = 3;
        CurSlot = CurProject.ProjectIdx;
        DrawMarketingScreen();
        for (int k : kSold) {
            CurItem = static_cast<std::int16_t>(8 + k);
            MarketingScreenClick();
        }
        CurScreen = static_cast<std::int16_t>(screen);
    }

    static void Role(ProjectRec& p, int r, int id, const char* name, Money salary, int genre,
                     bool payOrPlay) {
        p.RoleTalentId[r] = static_cast<std::int16_t>(id);
        p.RoleHiredId[r] = static_cast<std::int16_t>(id);
        p.RoleTalentName[r] = name;
        p.RoleSalary[r] = salary;
        p.RoleDesc5[r] = static_cast<std::uint8_t>(genre);
        p.RolePayOrPlay[r] = payOrPlay;
    }

    // A fresh world of one case: studio 3 (a person's, or a computer's) holds the film in slot
    // 7 and another in slot 8, every studio has kCash, and the film's talent, bookings, rounds,
    // entries, requests, stage and release week are in place. The film has taken what it
    // brought in through the ledger.
    void Fresh(bool human, BroughtIn in, const std::function<void(ProjectRec&)>& stage) {
        ResetAgenda();
        ResetTalentTables();
        ClearWorkBanks();
        paid.clear();
        categories.clear();
        helps.clear();
        CurGame.HumanFlags[kDealStudio] = human;
        for (int s = 1; s <= 5; ++s) {
            Players[s].StudioCash = kCash;
            Players[s].StudioName = "Studio " + std::to_string(s);
            Players[s].BankruptcyStage = 0;
            Players[s].InDebtFlag = 0;  // each case's studio is in the game
        }
        PlayerRec& owner = Players[kDealStudio];
        owner.StyleColors = Players[1].StyleColors;
        for (int s = 1; s <= kProjectSlots; ++s) owner.SlotFlags[s] = true;
        owner.SlotFlags[kSlot] = false;
        owner.SlotFlags[kOtherSlot] = false;
        owner.SlotsInUse = 2;
        for (int k = 1; k <= 18; ++k) owner.Deals.DealTalentId[k] = 0;
        test::PutTalent(kActor, "Kit", "Marlow");
        test::PutTalent(kVoice, "Ivy", "Sol");
        test::PutTalent(kDirector, "Rae", "Dunn");
        test::PutTalent(kProducer, "Lou", "Park");
        test::PutTalent(kHolder, "Mara", "Quint", Money(70000));
        for (int id : {kActor, kVoice, kDirector, kProducer}) {
            test::BookMonth(id, 2, kDealStudio, kSlot);
            test::BookMonth(id, 9, kDealStudio, kOtherSlot);
            test::MarkHired(id);
        }
        GameRec& g = CurGame;
        for (auto* table : {&g.ProjectBids, &g.ProjectBids2, &g.BidChecks1, &g.BidChecks2}) {
            (*table)(kDealStudio, kSlot) = true;
            (*table)(kDealStudio, kOtherSlot) = true;
        }
        for (int r = 1; r <= 12; ++r) {
            owner.CastingCounts(kSlot, r) = 3;
            owner.CastingCounts(kOtherSlot, r) = 2;
            for (int s : {kSlot, kOtherSlot}) {
                const int cell = AuditionResultsRec::Cell(15, r, s);
                AuditionList[kDealStudio].TalentIds[cell] = 99;
                AuditionResults[kDealStudio].TalentIds[cell] = 99;
                AuditionResults[kDealStudio].Ratings[cell] = 50;
                AuditionResults[kDealStudio].Marks[cell] = 8;
            }
        }
        StageTable.StageTitle[kStage] = "Tidewater";
        StageTable.StageProjectSlot[kStage] = kSlot;
        Calendar[5].BookedStudio(2, 3) = kDealStudio;
        Calendar[5].BookedSlot(2, 3) = kSlot;
        Calendar[5].BookedTitle(2, 3) = "Tidewater";
        Calendar[6].BookedStudio(1, 1) = kDealStudio;
        Calendar[6].BookedSlot(1, 1) = kOtherSlot;

        CurPlayer = kDealStudio;
        CurProject = ProjectRec();
        ProjectRec& p = CurProject;
        p.ProjectIdx = kOtherSlot;
        p.OwnerStudio = kDealStudio;
        p.ProjectId = Money(7001);
        p.Title = "Other Film";
        const int others[] = {kActor, kVoice, kDirector, kProducer};
        for (int i = 0; i < 4; ++i) Role(p, 3 + i, others[i], "Other", Money(1000), 3, false);
        WriteProjectRec(kOtherSlot);

        CurProject = ProjectRec();
        p.ProjectIdx = kSlot;
        p.OwnerStudio = kDealStudio;
        p.ProjectId = Money(7002);
        p.Title = "Tidewater";
        p.SourceCost = Money(850000);
        p.CostToDate = Money(850000);
        p.ScriptDone = true;
        p.Greenlight = true;
        p.ProductionBudget = kBudget;
        p.ReleaseMonth = 9;
        Role(p, 1, kActor, "Kit Marlow", kActorPay, 3, true);
        Role(p, 2, kVoice, "Ivy Sol", kVoicePay, 12, true);
        Role(p, 11, kDirector, "Rae Dunn", kDirectorPay, 3, false);
        Role(p, 12, kProducer, "Lou Park", kProducerPay, 12, true);
        p.TalentHiredFlag = true;
        stage(p);
        // What the film brought in: a partner's price, and the territories' sales.
        if (in == BroughtIn::Foreign) {
            p.ForeignPartner = kForeignPartner;
            p.ForeignPartnerAmount = kForeignPrice;
            Money price = kForeignPrice;
            PostLedgerEntry(Ledger::ForeignPartnerPayment, price);
            Calendar[5].BookedPartner(2, 3) = kForeignPartner;
        }
        if (in == BroughtIn::DomesticAndTerritories) {
            p.DomesticPartner = kDomesticPartner;
            p.DomesticPartnerAmount = kDomesticPrice;
            Money price = kDomesticPrice;
            PostLedgerEntry(Ledger::DomesticPartnerPayment, price);
            Calendar[5].BookedPartner(2, 3) = kDomesticPartner;
        }
        if (in != BroughtIn::Foreign) SellTerritories();
        WriteProjectRec(kSlot);
        categories.clear();
        paid.clear();
    }
};

// The roads' stages of the film and what each does.
void Development(ProjectRec&) {}
void Started(ProjectRec& p) {
    p.PreProductionStarted = true;  // the start made: the voice part was paid
}
void Shooting(ProjectRec& p) {
    Started(p);
    p.ProductionStarted = true;  // the cast was paid at shooting
}
void PostProduction(ProjectRec& p) {
    Shooting(p);
    p.PostProductionStarted = true;
}
void ProductionDeal(ProjectRec& p) {
    p.ProductionDeal = true;
    p.DealKind = kDealSlot;
    p.DealValue = kHolder;
    test::PutDeal(kDealStudio, kDealSlot, kHolder, 9, 2006, Money(1000000));
}
void PitchDeal(ProjectRec& p) {
    p.PitchDeal = true;
}
void PackageDeal(ProjectRec& p) {
    p.PackageDeal = true;
}
void SequelPair(ProjectRec& p) {
    p.ShootingTwoSequels = true;
}

void Read() {
    CurPlayer = kDealStudio;
    ReadProjectRec(kSlot);
}
void Turnaround() {
    Read();
    PutProjectInTurnaround();
}
void Abandon() {
    Read();
    AbandonProject();
}
void Breach() {
    Read();
    CheckBreachOfContract();
}
void WalkOff() {
    Read();
    TalentWalksOffProject(kSlot, kDealStudio, 416);
    WriteProjectRec(kSlot);
}
// The studio's third month in the red: its expense takes its cash below zero.
Money gExpense;
void Bankruptcy() {
    CurPlayer = kDealStudio;
    gExpense = Players[kDealStudio].StudioCash + Money(1);
    CurGame.MonthlyExpense[1] = gExpense;
    Players[kDealStudio].BankruptcyStage = 2;
    DeductMonthlyExpense();
}

bool SlotCellsEmpty(int slot) {
    for (int r = 1; r <= 12; ++r)
        for (int e = 1; e <= kAuditionEntries; ++e) {
            const int cell = AuditionResultsRec::Cell(e, r, slot);
            if (AuditionList[kDealStudio].TalentIds[cell] != 0 ||
                AuditionResults[kDealStudio].TalentIds[cell] != 0 ||
                AuditionResults[kDealStudio].Ratings[cell] != 0 ||
                AuditionResults[kDealStudio].Marks[cell] != 0)
                return false;
        }
    return true;
}

TEST_F(FilmEnds, EveryRoadGivesBackWhatTheFilmBroughtInAndLeavesItsSlotWithNothing) {
    const Money none;
    const Money sold = [] {
        ProjectRec p;
        p.ProductionBudget = kBudget;
        p.Greenlight = true;
        const ProjectRec kept = CurProject;
        CurProject = p;
        CalcTerritoryOffers();
        Money total;
        for (int k : kSold) total += ShownWholeDollars(CurProject.MarketBudget[k]);
        CurProject = kept;
        return total;
    }();
    const struct Case {
        const char* road;
        bool human;
        void (*stage)(ProjectRec&);
        void (*run)();
        Money actor, voice, director, producer;  // what the road pays each contract
        bool stays;                              // the walk-off: the film stays in its slot
        bool bankrupt;                           // the studio leaves the game with all its films
    } cases[] = {
        // road, a person's studio, stage, run; pay of roles 1, 2, 11, 12; stays, bankrupt
        {"put into turnaround", true, Development, Turnaround, kActorPay, kVoicePay, none,
         kProducerPay, false, false},
        {"abandoned in pre-production", true, Started, Abandon, kActorPay, none, none, kProducerPay,
         false, false},
        {"abandoned in production", true, Shooting, Abandon, none, none, none, kProducerPay, false,
         false},
        {"abandoned in post-production", true, PostProduction, Abandon, none, none, none,
         kProducerPay, false, false},
        {"a production deal's breach", true, ProductionDeal, Breach, kActorPay, kVoicePay, none,
         kProducerPay, false, false},
        {"a pitch deal's breach", true, PitchDeal, Breach, kActorPay, kVoicePay, none, kProducerPay,
         false, false},
        {"a package deal's breach", true, PackageDeal, Breach, kActorPay, kVoicePay, none,
         kProducerPay, false, false},
        {"the lost sequels", true, SequelPair, Breach, kActorPay, kVoicePay, none, kProducerPay,
         false, false},
        {"a computer studio's deal breach", false, ProductionDeal, Breach, kActorPay, kVoicePay,
         none, kProducerPay, false, false},
        {"the walk-off at a missed start", true, Development, WalkOff, kActorPay, kVoicePay,
         kDirectorPay, kProducerPay, true, false},
        {"a computer studio's bankruptcy", false, Development, Bankruptcy, none, none, none, none,
         false, true},
    };
    for (const Case& c : cases) {
        for (const bool foreign : {false, true}) {
            SCOPED_TRACE(std::string(c.road) + (foreign ? ", a foreign partner"
                                                        : ", a domestic partner and territories"));
            Fresh(c.human, foreign ? BroughtIn::Foreign : BroughtIn::DomesticAndTerritories,
                  c.stage);
            c.run();
            EXPECT_EQ(CurPlayer, kDealStudio);

            // No studio is richer for the film: the partner has its price back, the owner keeps
            // no sale, and paid each contract still owed once.
            const Money talent = c.actor + c.voice + c.director + c.producer;
            const Money carried = c.stays && !foreign ? sold : none;
            const Money expense = c.bankrupt ? gExpense : none;
            EXPECT_EQ(Players[kDealStudio].StudioCash, kCash - talent - expense + carried);
            for (int s : {kDomesticPartner, kForeignPartner})
                EXPECT_EQ(Players[s].StudioCash, kCash) << "studio " << s;
            const std::map<int, Money> want = {
                {1, c.actor}, {2, c.voice}, {11, c.director}, {12, c.producer}};
            for (const auto& [r, amount] : want) {
                const std::vector<Money> got = paid[r];
                if (amount == none)
                    EXPECT_TRUE(got.empty()) << "role " << r << " paid again";
                else
                    EXPECT_EQ(got, std::vector<Money>{amount}) << "role " << r;
            }

            // The talent's months of the film are free; those of the other film stay (but at a
            // bankruptcy, which ends that film too).
            for (int id : {kActor, kVoice, kDirector, kProducer}) {
                EXPECT_FALSE(test::MonthBooked(id, 2)) << id;
                EXPECT_EQ(test::MonthBooked(id, 9), !c.bankrupt) << id;
                EXPECT_EQ(test::TalentOnDisk(id).HireMark, 0) << id;
            }
            PlayerRec& owner = Players[kDealStudio];
            for (int r = 1; r <= 12; ++r) {
                EXPECT_EQ(owner.CastingCounts(kSlot, r), 0) << "role " << r;
                EXPECT_EQ(owner.CastingCounts(kOtherSlot, r), c.bankrupt ? 0 : 2) << "role " << r;
            }
            const ProjectRec left = test::ProjectOnDisk(kDealStudio, kSlot);
            EXPECT_EQ(left.DomesticPartner, 0);
            EXPECT_EQ(left.ForeignPartner, 0);
            EXPECT_EQ(left.DomesticPartnerAmount, none);
            EXPECT_EQ(left.ForeignPartnerAmount, none);
            if (c.stays) {
                // The film keeps its territories, stage and release week for its release.
                EXPECT_EQ(left.ProjectIdx, kSlot);
                EXPECT_EQ(SoldTerritoriesTotal(left), carried);
                EXPECT_EQ(StageTable.StageProjectSlot[kStage], kSlot);
                EXPECT_EQ(Calendar[5].BookedSlot(2, 3), kSlot);
                // Fault: the partner pulled out, and the calendar still marked the film with it.
                EXPECT_EQ(Calendar[5].BookedPartner(2, 3), 0) << "the partner pulled out";
                continue;
            }
            // The slot is free and keeps nothing the next film there would inherit.
            EXPECT_EQ(left.ProjectIdx, 0);
            EXPECT_TRUE(left.Title.trimmed().empty());
            EXPECT_EQ(owner.SlotFlags[kSlot], -1);
            GameRec& g = CurGame;
            for (auto* table : {&g.ProjectBids, &g.ProjectBids2, &g.BidChecks1, &g.BidChecks2}) {
                EXPECT_EQ((*table)(kDealStudio, kSlot), 0);
                EXPECT_EQ((*table)(kDealStudio, kOtherSlot), c.bankrupt ? 0 : -1);
            }
            EXPECT_TRUE(SlotCellsEmpty(kSlot));
            EXPECT_EQ(AuditionList[kDealStudio].TalentIds[AuditionResultsRec::Cell(15, 1, 8)],
                      c.bankrupt ? 0 : 99);
            if (c.human) {
                EXPECT_EQ(StageTable.StageProjectSlot[kStage], 0);
                EXPECT_TRUE(StageTable.StageTitle[kStage].trimmed().empty());
            }
            EXPECT_EQ(Calendar[5].BookedStudio(2, 3), 0);
            EXPECT_EQ(Calendar[5].BookedSlot(2, 3), 0);
            EXPECT_EQ(Calendar[6].BookedSlot(1, 1), c.bankrupt ? 0 : kOtherSlot);
            EXPECT_EQ(owner.SlotsInUse, c.bankrupt ? 0 : 1);
        }
    }
}

// Fault: a film put into turnaround kept its territories' sales, and its studio bought it back
// for nothing: greenlit and sold again, every round of the loop made the sales again from no
// film.
TEST_F(FilmEnds, TheTurnaroundBuyBackLoopMakesNoMoney) {
    Fresh(true, BroughtIn::Territories, Development);
    const Money paidOff = kActorPay + kVoicePay + kProducerPay;
    const Money sold = Players[kDealStudio].StudioCash - kCash;
    ASSERT_GT(sold, Money());
    int slot = kSlot;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        CurPlayer = kDealStudio;
        ReadProjectRec(slot);
        PutProjectInTurnaround();
        EXPECT_EQ(Players[kDealStudio].StudioCash, kCash - paidOff) << "no sale kept";
        // Taken back out of the pool for $0, greenlit and its territories sold again.
        CurScreen = 5;
        ModeCode = kTurnaroundMode;
        CurSourceId = kTurnaroundFirstRecord;
        LoadSourceIntoProject(CurSourceId);
        StartProjectFromSource();
        slot = CurProject.ProjectIdx;
        ASSERT_EQ(test::ProjectOnDisk(kDealStudio, slot).Title.trimmed(), "Tidewater");
        CurProject.Greenlight = true;
        CurProject.ProductionBudget = kBudget;
        SellTerritories();
        EXPECT_EQ(Players[kDealStudio].StudioCash, kCash - paidOff + sold);
    }
}

// Fault: a film taken back out of turnaround lost what it had cost ($2,580,000 "Talent Paid"
// gone while the ledger kept it), and one bought by another studio showed the source's first
// price as its cost while the buyer paid the asking price.
TEST_F(FilmEnds, AFilmBoughtOutOfTurnaroundShowsWhatItCostItsStudio) {
    const Money writing(400000);
    const Money earlier(2580000);  // a contract paid off before the turnaround
    const Money asking(9000000);
    const Money paidOff = kActorPay + kVoicePay + kProducerPay;
    const struct Case {
        const char* buyer;
        int studio;
        Money source, writing, talentPaid;  // the cost page's lines of the film bought
    } cases[] = {
        {"its own studio takes it back for nothing", kDealStudio, Money(850000), writing,
         earlier + paidOff},
        {"another studio buys it", 5, asking, Money(), Money()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buyer);
        Fresh(true, BroughtIn::DomesticAndTerritories, Development);
        Read();
        CurProject.WritingCost = writing;
        CurProject.HireCodes[1] = 3;
        CurProject.HireAmounts[1] = earlier;
        CurProject.HireTableTotal = earlier;
        CurProject.CostToDate += writing + earlier;
        CurProject.TurnaroundPrice = asking;
        PutProjectInTurnaround();

        CurPlayer = c.studio;
        CurGame.HumanFlags[c.studio] = true;
        for (int s = 1; s <= kProjectSlots; ++s)
            if (c.studio != kDealStudio) Players[c.studio].SlotFlags[s] = true;
        const Money cash = Players[c.studio].StudioCash;
        FilmBooks books;  // the film's books begin with it bought
        CurScreen = 5;
        ModeCode = kTurnaroundMode;
        CurSourceId = kTurnaroundFirstRecord;
        LoadSourceIntoProject(CurSourceId);
        StartProjectFromSource();
        const ProjectRec bought = test::ProjectOnDisk(c.studio, CurProject.ProjectIdx);
        ASSERT_EQ(bought.Title.trimmed(), "Tidewater");
        EXPECT_EQ(bought.SourceCost, c.source);
        EXPECT_EQ(bought.WritingCost, c.writing);
        EXPECT_EQ(bought.HireTableTotal, c.talentPaid);
        EXPECT_EQ(bought.CostToDate, c.source + c.writing + c.talentPaid);
        EXPECT_EQ(Players[c.studio].StudioCash,
                  cash - (c.studio == kDealStudio ? Money() : asking));
        // A writer hired on it: the film's books hold what it was charged against its lines.
        CurProject = bought;
        Money fee(100000);
        CurProject.WritingCost += fee;
        PostLedgerEntry(Ledger::WriterFee, fee);
        WriteProjectRec(CurProject.ProjectIdx);
        const auto broken = books.Check();
        EXPECT_FALSE(broken.has_value()) << broken->what;
        CurGame.HumanFlags[c.studio] = c.studio == kDealStudio;
    }
}

// Fault: the abandon question, the abandoned page, the turnaround screen, the missed start's
// page and the breach's named no sum, though money moved.
TEST_F(FilmEnds, EveryPageOfAnEndNamesTheSumsThatMove) {
    test::CopyImageFile("MstFiles/qvr_help.dat");
    std::map<int, std::string> pages;  // the assistant's pages and the agenda's items by number
    Hooks.ShowAsstHelp = [&pages](int n) {
        std::string text = GetHelpText(n);
        ExpandAsstCodes(n, text);
        pages[n] = text;
        if (n == 328) UserChoice = 0;  // abandon it
    };
    const auto agenda = [] {
        std::map<int, std::string> items;
        for (int i = 1; i <= AgendaCount; ++i) items[Agenda[i].Kind] = Agenda[i].Text.trimmed();
        return items;
    };
    const auto names = [](const std::string& text, Money amount) {
        return text.find(FormatMoney(amount)) != std::string::npos;
    };
    // The question before abandoning and the page after: the pay-or-play owed (the actor's and
    // the producer's: the voice part was paid at the start) and what goes back.
    Fresh(true, BroughtIn::DomesticAndTerritories, Started);
    Read();
    const Money back = FilmEndSumsOf(CurProject).GivenBack();
    EXPECT_EQ(back, Players[kDealStudio].StudioCash - kCash);
    CurScreen = 3;
    OpenTurnaroundScreen();
    for (int n : {328, 329}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(names(pages[n], kActorPay + kProducerPay)) << pages[n];
        EXPECT_TRUE(names(pages[n], back)) << pages[n];
    }

    // The turnaround screen's lines, and its agenda item.
    Fresh(true, BroughtIn::DomesticAndTerritories, Development);
    Read();
    const Money territories = FilmEndSumsOf(CurProject).territories;
    CurScreen = 3;
    OpenTurnaroundScreen();
    EXPECT_EQ(ItemText(ScreenItems[7].ValueText),
              FormatMoney(kActorPay + kVoicePay + kProducerPay));
    EXPECT_EQ(ItemText(ScreenItems[10].ValueText), FormatMoney(kDomesticPrice));
    EXPECT_EQ(ItemText(ScreenItems[11].ValueText), FormatMoney(territories));
    PutProjectInTurnaround();
    EXPECT_TRUE(names(agenda()[68], kActorPay + kVoicePay + kProducerPay)) << agenda()[68];
    EXPECT_TRUE(names(agenda()[68], kDomesticPrice + territories)) << agenda()[68];

    // The missed start's page: every talent who walks is paid his salary; the partner's price
    // goes back, on its own page too.
    Fresh(true, BroughtIn::DomesticAndTerritories, Development);
    WalkOff();
    const Money salaries = kActorPay + kVoicePay + kDirectorPay + kProducerPay;
    EXPECT_TRUE(names(agenda()[416], salaries)) << agenda()[416];
    EXPECT_TRUE(names(agenda()[416], kDomesticPrice)) << agenda()[416];
    EXPECT_TRUE(names(agenda()[422], kDomesticPrice)) << agenda()[422];
    EXPECT_NE(agenda()[422].find("Studio 2"), std::string::npos) << agenda()[422];

    // A breach's page.
    Fresh(true, BroughtIn::DomesticAndTerritories, ProductionDeal);
    Breach();
    EXPECT_TRUE(names(agenda()[391], kActorPay + kVoicePay + kProducerPay)) << agenda()[391];
    EXPECT_TRUE(names(agenda()[391], kDomesticPrice + territories)) << agenda()[391];
}

}  // namespace
}  // namespace film_end
}  // namespace velmora
