// The studio ledger: every category's changes on a fixture of three studios, the net result,
// partners, the year index, the end after 99 years and the cash label.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/key_commands.h"
#include "core/converter_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "finance/ledger.h"
#include "gfx/sound.h"
#include "gfx/window_labels.h"
#include "platform/paths.h"

namespace velmora {

// Failures show amounts as numbers.
inline void PrintTo(const Money& m, std::ostream* os) {
    *os << m.raw() / Money::kScale << "." << std::abs(m.raw() % Money::kScale);
}

namespace {

constexpr int kDomestic = 2;  // the project's domestic partner studio
constexpr int kForeign = 3;   // its foreign partner studio

// Distinct start values in every balance, owner total, account cell, counter and net cell, so
// that any change shows and a change in the wrong place is caught.
void FillStudio(int s) {
    PlayerRec& p = Players[s];
    StudioRec& r = Studios[s];
    const long long base = 1000000LL * s;
    p.StudioCash = Money(50000000 + base);
    p.PersonalCash = Money(7000000 + base);
    p.OutstandingLoan = Money(3000000 + base);
    int k = 0;
    for (Money* m :
         {&p.TotalAircraftSales, &p.AircraftPurchase, &p.AircraftMaintenance, &p.TotalYachtSales,
          &p.YachtPurchase, &p.YachtMaintenance, &p.TotalHouseSales, &p.HousePurchase,
          &p.PropertyTax, &p.StaffCost, &p.ArtPurchase, &p.TotalArtSales})
        *m = Money(base + 100 * ++k);
    for (int a = 1; a <= 21; ++a) {
        for (int y = 1; y <= 101; ++y) p.RevenueLedger[a].Years[y] = Money(base + a * 1000 + y);
        p.RevenueLedger[a].Total = Money(base + a * 100000);
    }
    for (int a = 1; a <= 22; ++a) {
        for (int y = 1; y <= 101; ++y) r.ExpenseLedger[a].Years[y] = Money(base + a * 2000 + y);
        r.ExpenseLedger[a].Total = Money(base + a * 200000);
    }
    for (int c = 1; c <= 3; ++c) {
        for (int y = 1; y <= 101; ++y) r.ProjectCounts[c].Years[y] = c * 10 + s;
        r.ProjectCounts[c].Total = c * 100 + s;
    }
    for (int y = 1; y <= 101; ++y) r.NetResult.Years[y] = Money(-y);
    r.NetResult.Total = Money(-999);
}

struct Ledgers : ::testing::Test {
    void SetUp() override {
        test::OpenConverterDicts();
        Fill();
    }
    static void Fill() {
        CurGame.NumStudios = 3;
        CurGame.YearsPlayed = 4;  // year index 5
        for (int s = 1; s <= 3; ++s) FillStudio(s);
        CurPlayer = 1;
        CurProject.CostToDate = Money(500);
        CurProject.DomesticPartner = kDomestic;
        CurProject.ForeignPartner = kForeign;
        SoundOn = 0;
        MoneyLabel.Caption = "(label)";
    }
};

// The expected records: start from the fixture and apply what a category should change.
struct Expected {
    Array1<PlayerRec, 10> players = Players;
    Array1<StudioRec, 10> studios = Studios;
    ProjectRec project = CurProject;

    // Applies effects like "cash- personal+ loan+ R11+ E20+@total E2+@prev C1 aircraftSales+"
    // for studio s with amount a in year n: @prev posts into year n - 1, @total into the total
    // only, C<k> raises counter k by one.
    void Apply(int s, const std::string& effects, Money a, int n) {
        std::istringstream in(effects);
        std::string token;
        PlayerRec& p = players[s];
        StudioRec& r = studios[s];
        const std::map<std::string, Money PlayerRec::*> owner = {
            {"aircraftSales", &PlayerRec::TotalAircraftSales},
            {"aircraftPurchases", &PlayerRec::AircraftPurchase},
            {"aircraftMaintenance", &PlayerRec::AircraftMaintenance},
            {"yachtSales", &PlayerRec::TotalYachtSales},
            {"yachtPurchases", &PlayerRec::YachtPurchase},
            {"yachtMaintenance", &PlayerRec::YachtMaintenance},
            {"houseSales", &PlayerRec::TotalHouseSales},
            {"housePurchases", &PlayerRec::HousePurchase},
            {"propertyTax", &PlayerRec::PropertyTax},
            {"staffCost", &PlayerRec::StaffCost},
            {"artPurchases", &PlayerRec::ArtPurchase},
            {"artSales", &PlayerRec::TotalArtSales},
        };
        while (in >> token) {
            std::string where;
            if (const auto at = token.find('@'); at != std::string::npos) {
                where = token.substr(at + 1);
                token.resize(at);
            }
            if (token[0] == 'C') {
                const int c = std::stoi(token.substr(1));
                r.ProjectCounts[c].Years[n] += 1;
                r.ProjectCounts[c].Total += 1;
                continue;
            }
            const bool plus = token.back() == '+';
            ASSERT_TRUE(plus || token.back() == '-') << token;
            token.pop_back();
            auto add = [&](Money& m) { m = plus ? m + a : m - a; };
            if (token == "cash") {
                add(p.StudioCash);
            } else if (token == "personal") {
                add(p.PersonalCash);
            } else if (token == "loan") {
                add(p.OutstandingLoan);
            } else if (owner.count(token)) {
                add(p.*owner.at(token));
            } else {
                const int k = std::stoi(token.substr(1));
                LedgerAccount& acc = token[0] == 'R' ? p.RevenueLedger[k] : r.ExpenseLedger[k];
                if (where != "total") add(acc.Years[where == "prev" ? n - 1 : n]);
                add(acc.Total);
            }
        }
    }
    // The net result of year y: revenue total less expense total and the loan.
    void Net(int s, int y) {
        const PlayerRec& p = players[s];
        StudioRec& r = studios[s];
        r.NetResult.Years[y] =
            p.RevenueLedger[21].Years[y] - (r.ExpenseLedger[20].Years[y] + p.OutstandingLoan);
        r.NetResult.Total =
            p.RevenueLedger[21].Total - (r.ExpenseLedger[20].Total + p.OutstandingLoan);
    }
};

// The first differing byte of two records, as a readable failure.
template <typename T>
void ExpectSameBytes(const T& want, const T& got, const std::string& what) {
    const auto* a = reinterpret_cast<const unsigned char*>(&want);
    const auto* b = reinterpret_cast<const unsigned char*>(&got);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        if (a[i] != b[i]) {
            ADD_FAILURE() << what << " differs first at byte offset " << i;
            return;
        }
}

TEST_F(Ledgers, EveryCategoryChangesItsFieldsForAHumanAndAComputerStudio) {
    // Net: 'n' the year posted, 'p' the year before, ' ' none. Partner: 0, kDomestic, kForeign.
    struct Case {
        int category;
        const char* self;
        bool cost;
        char net;
        int partner;
        const char* partnerSide;
    };
    const Case cases[] = {
        // cat  current studio                       cost   net partner  partner's side
        {-1, "", false, ' ', 0, ""},
        {0, "", false, ' ', 0, ""},
        {1, "cash- E16+ E20+", true, 'n', 0, ""},
        {2, "personal+ aircraftSales+", false, ' ', 0, ""},
        {3, "personal- aircraftPurchases+", false, ' ', 0, ""},
        {4, "personal+ yachtSales+", false, ' ', 0, ""},
        {5, "personal- yachtPurchases+", false, ' ', 0, ""},
        {6, "personal+ houseSales+", false, ' ', 0, ""},
        {7, "personal- housePurchases+", false, ' ', 0, ""},
        {8, "personal- artPurchases+", false, ' ', 0, ""},
        {9, "personal+ artSales+", false, ' ', 0, ""},
        {10, "cash- E5+ E20+", true, 'n', 0, ""},
        {11, "cash- E3+ E20+", true, 'n', 0, ""},
        {12, "cash- E3+ E20+", true, 'n', 0, ""},
        {13, "cash- E9+ E20+", true, 'n', 0, ""},
        {14, "cash- E3+ E20+", true, 'n', 0, ""},
        {15, "cash- E3+ E20+", true, 'n', 0, ""},
        {16, "cash- E10+ E20+", true, 'n', 0, ""},
        {17, "cash- E1+ E20+", true, 'n', 0, ""},
        {18, "cash- E12+ E20+", true, 'n', 0, ""},
        {19, "cash- E15+ E20+", true, 'n', 0, ""},
        {20, "cash- E4+ E20+", true, 'n', 0, ""},
        {21, "cash- E22+ E20+", true, 'n', 0, ""},
        {22, "cash- E7+ E20+", true, 'n', 0, ""},
        {23, "cash- E8+ E20+", true, 'n', 0, ""},
        {24, "cash- E19+ E20+", false, 'n', 0, ""},
        {25, "cash+ R11+ R21+", false, 'n', 0, ""},
        {26, "cash+ loan+", false, 'n', 0, ""},
        {27, "cash- loan-", false, 'n', 0, ""},
        {28, "cash- personal+ E21+ E20+", false, 'n', 0, ""},
        {29, "cash+ personal- R10+ R21+", false, 'n', 0, ""},
        {30, "cash+ R3+ R21+", false, 'n', kDomestic, "cash- E11+ E20+"},
        {31, "cash+ R14+ R21+", false, 'n', kForeign, "cash- E11+ E20+"},
        {32, "cash+ R21+", false, 'n', 0, ""},
        {33, "cash- personal+ E2+@prev E20+@total", false, 'p', 0, ""},
        {34, "cash- personal+ E14+ E20+", false, 'n', 0, ""},
        {35, "C1", false, ' ', 0, ""},
        {36, "C2", false, ' ', 0, ""},
        {37, "C3", false, ' ', 0, ""},
        {38, "cash- E6+ E20+", false, 'n', 0, ""},
        {39, "cash- E18+ E20+", false, 'n', 0, ""},
        {40, "personal- aircraftMaintenance+", false, ' ', 0, ""},
        {41, "personal- yachtMaintenance+", false, ' ', 0, ""},
        {42, "personal- propertyTax+", false, ' ', 0, ""},
        {43, "personal- staffCost+", false, ' ', 0, ""},
        {44, "cash- E17+ E20+", false, 'n', 0, ""},
        {45, "cash- R3- R21-", false, 'n', kDomestic, "cash+ E11- E20-"},
        {46, "cash- R14- R21-", false, 'n', kForeign, "cash+ E11- E20-"},
        {47, "cash+ R14+ R21+", false, 'n', 0, ""},
        {48, "cash+", false, 'n', 0, ""},
        {49, "cash- R14- R21-", false, 'n', 0, ""},
        {50, "", false, ' ', 0, ""},
    };
    const int n = 5;
    for (const bool human : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "category " << c.category << (human ? " human" : " computer"));
            Fill();
            CurGame.HumanFlags[1] = human ? Flag::True : Flag::False;
            Expected want;
            const Money posted(1234);
            want.Apply(1, c.self, posted, n);
            if (c.cost) want.project.CostToDate += posted;
            if (c.net == 'n') want.Net(1, n);
            if (c.net == 'p') want.Net(1, n - 1);
            if (c.partner != 0) {
                want.Apply(c.partner, c.partnerSide, posted, n);
                want.Net(c.partner, n);
            }

            Money amount = Money::FromDouble(1234.5678);
            PostLedgerEntry(c.category, amount);

            EXPECT_EQ(amount, posted);  // the caller's amount is truncated
            EXPECT_EQ(CurPlayer, 1);
            for (int s = 1; s <= 3; ++s) {
                ExpectSameBytes(want.players[s], Players[s], "player " + std::to_string(s));
                ExpectSameBytes(want.studios[s], Studios[s], "studio " + std::to_string(s));
            }
            EXPECT_EQ(CurProject.CostToDate, want.project.CostToDate);
            EXPECT_EQ(MoneyLabel.Caption, human ? CashLabelText(Players[1].StudioCash) : "(label)");
        }
    }
}

// Each film's books are kept from the postings that belong to it: its count as a project put in
// development, its costs, its points, revenue and partner payments, a territory sold or given back.
TEST_F(Ledgers, EachPostingThatBelongsToAFilmIsToldWithTheFilm) {
    const std::set<int> film = {1,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                21, 22, 23, 24, 30, 31, 32, 35, 45, 46, 47, 49};
    // the film's owner (0: a project set up before owners were recorded), the studio posting
    const struct { int owner, payer, studio; } owners[] = {{1, 1, 1}, {3, 1, 3}, {0, 2, 2}};
    std::vector<FilmPosting> told;
    FilmPostingRecorder = [&told](const FilmPosting& f) { told.push_back(f); };
    for (const auto& o : owners)
        for (int category = 0; category <= 50; ++category) {
            SCOPED_TRACE(testing::Message() << "category " << category << ", owner " << o.owner);
            Fill();
            CurPlayer = o.payer;
            CurProject.OwnerStudio = static_cast<std::int16_t>(o.owner);
            CurProject.ProjectIdx = 7;
            CurProject.ProjectId = Money(123456789012LL);
            told.clear();
            Money amount = Money::FromDouble(1234.5678);
            PostLedgerEntry(category, amount);
            EXPECT_EQ(IsFilmCategory(category), film.count(category) == 1);
            ASSERT_EQ(told.size(), film.count(category));
            if (told.empty()) continue;
            EXPECT_EQ(told[0].category, category);
            EXPECT_EQ(told[0].payer, o.payer);
            EXPECT_EQ(told[0].studio, o.studio);
            EXPECT_EQ(told[0].slot, 7);
            EXPECT_EQ(told[0].filmId, Money(123456789012LL));
            EXPECT_EQ(told[0].amount, Money(1234));
        }
    FilmPostingRecorder = nullptr;
    CurPlayer = 1;
}

TEST_F(Ledgers, TheCallersAmountIsCutToWholeUnitsEvenWhenNothingIsPosted) {
    const struct {
        double in;
        long long out;
        int category;
    } cases[] = {
        {1234.5678, 1234, 48}, {-7.9, -7, 48}, {12.9, 12, 0}, {-0.5, 0, 50}, {5000000, 5000000, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const Money cash = Players[1].StudioCash;
        Money amount = Money::FromDouble(c.in);
        PostLedgerEntry(c.category, amount);
        EXPECT_EQ(amount, Money(c.out));
        EXPECT_EQ(Players[1].StudioCash, c.category == 48 ? cash + Money(c.out) : cash);
    }
}

TEST_F(Ledgers, NetResultAndReversals) {
    // A loan of 10,000,000 raises the cash and lowers this year's and the all-time net by it.
    Money loan(10000000);
    Money zero;
    PostLedgerEntry(Ledger::CashGrant, zero);  // the net as the ledger computes it
    const Money netYear = Studios[1].NetResult.Years[5];
    const Money netTotal = Studios[1].NetResult.Total;
    const Money cash = Players[1].StudioCash;
    PostLedgerEntry(Ledger::LoanTaken, loan);
    EXPECT_EQ(Players[1].StudioCash, cash + Money(10000000));
    EXPECT_EQ(Studios[1].NetResult.Years[5], netYear - Money(10000000));
    EXPECT_EQ(Studios[1].NetResult.Total, netTotal - Money(10000000));

    // The whole loan repaid, passed as the balance itself, is posted in full.
    PostLedgerEntry(Ledger::LoanRepayment, Players[1].OutstandingLoan);
    EXPECT_EQ(Players[1].OutstandingLoan, Money(0));
    EXPECT_EQ(Players[1].StudioCash, cash - Money(4000000));

    // A refund after a partner payment of the same amount restores every field (once the
    // partners' nets have been refreshed by a first posting).
    for (const int pay : {30, 31}) {
        Money zero;
        PostLedgerEntry(pay, zero);
    }
    const Array1<PlayerRec, 10> players = Players;
    const Array1<StudioRec, 10> studios = Studios;
    for (const auto& [pay, refund] : {std::pair{30, 45}, std::pair{31, 46}}) {
        SCOPED_TRACE(pay);
        Money a(2500000);
        PostLedgerEntry(pay, a);
        PostLedgerEntry(refund, a);
        for (int s = 1; s <= 3; ++s) {
            ExpectSameBytes(players[s], Players[s], "player " + std::to_string(s));
            ExpectSameBytes(studios[s], Studios[s], "studio " + std::to_string(s));
        }
    }

    // A partner that is the current studio itself: the cash stays, both totals rise.
    CurProject.DomesticPartner = 1;
    const Money revenue = Players[1].RevenueLedger[21].Total;
    const Money expense = Studios[1].ExpenseLedger[20].Total;
    Money a(700);
    PostLedgerEntry(Ledger::DomesticPartnerPayment, a);
    EXPECT_EQ(Players[1].StudioCash, cash - Money(4000000));
    EXPECT_EQ(Players[1].RevenueLedger[21].Total, revenue + Money(700));
    EXPECT_EQ(Studios[1].ExpenseLedger[20].Total, expense + Money(700));
    EXPECT_EQ(CurPlayer, 1);
}

TEST_F(Ledgers, TheLastYearPostsAndTheNextEndsTheGameOnce) {
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.YearsPlayed = 98;
    Money a(100);
    const Money cell = Studios[1].ExpenseLedger[17].Years[99];
    PostLedgerEntry(Ledger::MonthlyExpense, a);
    EXPECT_EQ(Studios[1].ExpenseLedger[17].Years[99], cell + Money(100));
    EXPECT_EQ(CurGame.GameOver, Flag::False);

    CurGame.YearsPlayed = 99;
    // The game's end writes its news in the working folder, dated by the month played.
    std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
    CurGame.GameMonth[1] = 5;
    CurGame.GameMonth[2] = 99 * 12 + 5;
    Array1<PlayerRec, 10> players = Players;
    const Array1<StudioRec, 10> studios = Studios;
    MoneyLabel.Caption = "(label)";
    // A computer studio's posting ends the game; the game's end goes through every studio.
    CurPlayer = 2;
    Money b = Money::FromDouble(55.5);
    PostLedgerEntry(Ledger::CashGrant, b);
    EXPECT_EQ(b, Money(55));
    EXPECT_EQ(CurGame.GameOver, Flag::True);
    // Fault: CurPlayer was left on the person's studio, and the rest of the posting's step
    // wrote its film and records into that studio's.
    EXPECT_EQ(CurPlayer, 2);
    EXPECT_EQ(CurGame.MenuBarReady, Flag::True);
    EXPECT_EQ(SoundFile, DataPath + "\\MstFiles\\you_win.mp3");
    EXPECT_EQ(MoneyLabel.Caption, "(label)");

    // Regression: every later posting ran the game-over steps (sound, screen) again.
    SoundFile.clear();
    CurGame.MenuBarReady = Flag::False;
    Money c = Money::FromDouble(9.75);
    PostLedgerEntry(Ledger::CashGrant, c);
    EXPECT_EQ(c, Money(9));
    EXPECT_TRUE(SoundFile.empty());
    EXPECT_EQ(CurGame.MenuBarReady, Flag::False);
    for (int s = 1; s <= 3; ++s) {
        // The game's closing news item is counted for the studio it was written for.
        players[s].NewsItemCount = Players[s].NewsItemCount;
        ExpectSameBytes(players[s], Players[s], "player " + std::to_string(s));
        ExpectSameBytes(studios[s], Studios[s], "studio " + std::to_string(s));
    }
}

TEST_F(Ledgers, TheCashLabel) {
    CurGame.HumanFlags[1] = Flag::True;
    const std::string billions = " " + test::g(1234);
    const std::string trillions = " " + test::g(1235);
    const struct {
        Money cash;
        std::string label;
        Money stored;
    } cases[] = {
        // cash                                  label                                   stored
        {Money(999999999), "$999,999,999", Money(999999999)},
        {Money(1000000000), "$1,000,000,000" + billions, Money(1000000000)},
        {Money(999999999999LL), "$999,999,999,999" + billions, Money(999999999999LL)},
        {Money(1000000000000LL), "$1,000,000,000,000" + trillions, Money(1000000000000LL)},
        {Money(922337203685477LL), "$922,337,203,685,477" + trillions, Money(922337203685477LL)},
        {Money(-99999999), "-$99,999,999", Money(-99999999)},
        {Money(-100000000), "-$100,000,000" + billions, Money(-100000000)},
        {Money(-100000000000LL), "-$100,000,000,000" + trillions, Money(-100000000000LL)},
        {Money::FromDouble(12.5), "$12", Money(12)},
        {Money::FromDouble(-12.5), "-$13", Money(-13)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Players[1].StudioCash = c.cash;
        ShowPlayerCash();
        EXPECT_EQ(MoneyLabel.Caption, c.label);
        EXPECT_EQ(Players[1].StudioCash, c.stored);
    }

    // A computer studio keeps its fraction and the label.
    CurGame.HumanFlags[1] = Flag::False;
    MoneyLabel.Caption = "(label)";
    Players[1].StudioCash = Money::FromDouble(12.5);
    ShowPlayerCash();
    EXPECT_EQ(MoneyLabel.Caption, "(label)");
    EXPECT_EQ(Players[1].StudioCash, Money::FromDouble(12.5));
}

TEST_F(Ledgers, ThePopUpOwnersAndTheMoneyKeyPostThroughTheLedger) {
    CurGame.HumanFlags[1] = Flag::True;
    const Money cash = Players[1].StudioCash;
    RunOwnerStep(OwnerStep::PostLedgerEntry, Ledger::DomesticPartnerPayment, 0, Money(900));
    EXPECT_EQ(Players[1].StudioCash, cash + Money(900));
    EXPECT_EQ(Players[kDomestic].StudioCash, Money(52000000 - 900));

    KeyHost.PostLedgerEntry(Ledger::CashGrant, Money(1000000000));
    EXPECT_EQ(Players[1].StudioCash, cash + Money(1000000900));
    EXPECT_EQ(Players[1].RevenueLedger[21].Total, Money(1000000 + 21 * 100000 + 900));
    MoneyLabel.Caption.clear();
    KeyHost.ShowPlayerCash();
    EXPECT_EQ(MoneyLabel.Caption, CashLabelText(cash + Money(1000000900)));
}

}  // namespace
}  // namespace velmora
