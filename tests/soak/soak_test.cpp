// The checks a soak of a computer-played game runs after every month, each shown a record
// broken on purpose after months of a ten-studio game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>
#include <string>

#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "devtools/soak_driver.h"
#include "devtools/soak_rules.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/film_vault_file.h"
#include "schedules/work_schedule.h"
#include "setup/calendar_tables.h"
#include "support/game_hashes.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;

constexpr unsigned kSeed = 12345;  // the test main's seed

SoakReport Soak(int months, bool holdAwardYear) {
    SoakChecker checker;
    return RunSoak({months, holdAwardYear, kSeed}, [&] { checker.BeforeMonth(); },
                   [&] { return checker.AfterMonth(); });
}

// Records broken on purpose after a few months of play: each is named with its rule and
// studio, and the rules hold again once it is put back.
TEST(Soak, PlantedFaultsAreNamedWithRuleStudioAndMonth) {
    StartTenStudioComputerGame();
    ASSERT_EQ(Soak(6, false).failure, "");
    SoakChecker checker;
    ASSERT_FALSE(checker.FirstBrokenRule().has_value());

    // A calendar place for an empty slot of studio 4.
    int empty = 30;
    while (empty > 0 && Players[4].SlotFlags[empty] != Flag::True) --empty;
    ASSERT_GT(empty, 0);
    CalendarMonthRec& month = Calendar[3];
    const CalendarMonthRec kept = month;
    month.BookedStudio(2, 5) = 4;
    month.BookedSlot(2, 5) = empty;
    auto v = checker.FirstBrokenRule();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->rule, "calendar");
    EXPECT_EQ(v->studio, 4);
    const std::string dated = checker.AfterMonth();
    const std::string expected = "year " + std::to_string(CurGame.GameYear) + ", month " +
                                 std::to_string(CurGame.GameMonth[1]) + " (game month " +
                                 std::to_string(CurGame.GameMonth[2]) +
                                 "), studio 4, rule calendar: ";
    EXPECT_EQ(dated.rfind(expected, 0), 0u)
        << dated;
    month = kept;

    // A place of this month for a slot its film left as it came out holds: the month's column
    // keeps its releases until the month ends. Another month, or no such film, breaks it.
    {
        const std::filesystem::path vault =
            ResolvePath(DataPath + "\\SavedGames\\SG000\\FilmVault.dat");
        const auto size = std::filesystem::exists(vault) ? std::filesystem::file_size(vault) : 0;
        ProjectRec film;
        film.VaultNo = static_cast<std::int16_t>(size / kVaultRecLen + 1);
        film.OwnerStudio = 4;
        film.Title = "Night Ferry";
        film.ReleaseMonth = static_cast<std::uint8_t>(static_cast<int>(CurGame.GameMonth[1]));
        film.ReleaseYear = CurGame.GameYear;
        std::ofstream(vault, std::ios::binary | std::ios::app)
            .write(reinterpret_cast<const char*>(&film), kVaultRecLen);
        const struct {
            int month;
            const char* title;
            bool holds;
        } cases[] = {{1, "Night Ferry", true}, {3, "Night Ferry", false}, {1, "Day Ferry", false}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.month << " " << c.title);
            CalendarMonthRec& m = Calendar[c.month];
            const CalendarMonthRec before = m;
            m.BookedStudio(2, 5) = 4;
            m.BookedSlot(2, 5) = empty;
            m.BookedYear(2, 5) = CurGame.GameYear;
            m.BookedTitle(2, 5) = c.title;
            const auto broken = checker.FirstBrokenRule();
            EXPECT_EQ(broken.has_value() && broken->rule == "calendar", !c.holds)
                << (broken ? broken->rule + ": " + broken->what : "");
            m = before;
        }
        if (size == 0)
            std::filesystem::remove(vault);
        else
            std::filesystem::resize_file(vault, size);
    }

    // A talent's month booked by a film that holds no role of his: a second film.
    int studio = 1, slot = 1;
    while (studio <= 10 && Players[studio].SlotsInUse == 0) ++studio;
    ASSERT_LE(studio, 10) << "some studio has a project after six months";
    while (Players[studio].SlotFlags[slot] == Flag::True) ++slot;
    const int player = CurPlayer;
    CurPlayer = studio;
    ReadProjectRec(slot);
    CurPlayer = player;
    int id = 600;  // the last actors of the first bank
    while (std::find(CurProject.RoleTalentId.begin(), CurProject.RoleTalentId.end(), id) !=
           CurProject.RoleTalentId.end())
        --id;
    WorkBankArrays& bank = WorkBankLoaded == 1 ? WorkCopy : WorkBanks[1];
    const WorkBankArrays keptBank = bank;
    bank.WorkStudio(id, 4) = static_cast<std::uint8_t>(studio);
    bank.WorkProject(id, 4) = static_cast<std::uint8_t>(slot);
    v = checker.FirstBrokenRule();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->rule, "talent");
    EXPECT_EQ(v->studio, studio);
    EXPECT_NE(v->what.find("talent " + std::to_string(id)), std::string::npos) << v->what;
    bank = keptBank;
    ASSERT_FALSE(checker.FirstBrokenRule().has_value());

    // A film still being made, with its director: a retired director, then the film twice.
    ProjectRec made;
    for (studio = 1; studio <= 10; ++studio) {
        for (slot = 1; slot <= 30; ++slot) {
            GetRecord(CurGame.ProjectFileNo, studio * 30 + slot - 30, made);
            if (made.ProjectIdx != 0 && made.PhaseStartMonth[1] != 0 && made.RoleTalentId[11] > 0 &&
                !made.ReadyForRelease.isSet())
                break;
        }
        if (slot <= 30) break;
    }
    ASSERT_LE(studio, 10) << "some film is being made after six months";
    const int director = made.RoleTalentId[11];
    const int talentPlayer = CurTalentId;
    CurTalentId = director;
    ReadTalentRec();
    CurTalent.Retired = true;
    WriteTalentRec();
    v = checker.FirstBrokenRule();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->rule, "gone talent");
    EXPECT_NE(v->what.find("talent " + std::to_string(director) + " retired"), std::string::npos)
        << v->what;
    CurTalent.Retired = false;
    WriteTalentRec();
    CurTalentId = talentPlayer;
    ASSERT_FALSE(checker.FirstBrokenRule().has_value());

    // The same film in a second slot of its studio, undated: its talent booked twice.
    int spare = 30;
    while (spare > 0 && Players[studio].SlotFlags[spare] != Flag::True) --spare;
    ASSERT_GT(spare, 0);
    ProjectRec copy = made;
    copy.ProjectIdx = static_cast<std::int16_t>(spare);
    copy.ReleaseMonth = 0;
    copy.ReleaseYear = 0;
    copy.ReleaseWeek = 0;
    copy.BidFlag1 = false;
    copy.BidFlag2 = false;
    const PlayerRec keptPlayer = Players[studio];
    Players[studio].SlotFlags[spare] = false;
    Players[studio].SlotsInUse = static_cast<std::int16_t>(Players[studio].SlotsInUse + 1);
    PutRecord(CurGame.ProjectFileNo, studio * 30 + spare - 30, copy);
    v = checker.FirstBrokenRule();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->rule, "bookings");
    EXPECT_EQ(v->studio, studio);
    EXPECT_NE(v->what.find("slot " + std::to_string(spare)), std::string::npos) << v->what;
    PutRecord(CurGame.ProjectFileNo, studio * 30 + spare - 30, ProjectRec{});
    Players[studio] = keptPlayer;
    ASSERT_FALSE(checker.FirstBrokenRule().has_value());

    // A film that wants foreign bids with no request in the table: a person's film once his
    // turn's start closed the table's request (which broke the rule at the end of a person's
    // turn), not a computer studio's; a request in the table the film does not want is broken.
    {
        const int kept = CurGame.ProjectBids2(studio, slot);
        ProjectRec wanting = made;
        wanting.ForeignPartner = 0;
        const struct {
            bool human, table, wanted, holds;
        } cases[] = {{true, false, true, true},
                     {false, false, true, false},
                     {true, true, false, false},
                     {false, true, false, false},
                     {true, true, true, true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "human " << c.human << ", table " << c.table
                                            << ", wanted " << c.wanted);
            CurGame.HumanFlags[studio] = c.human;
            CurGame.ProjectBids2(studio, slot) = c.table;
            wanting.BidFlag2 = c.wanted;
            PutRecord(CurGame.ProjectFileNo, studio * 30 + slot - 30, wanting);
            const auto broken = checker.FirstBrokenRule();
            EXPECT_EQ(broken.has_value() && broken->rule == "bids", !c.holds)
                << (broken ? broken->rule + ": " + broken->what : "");
        }
        CurGame.HumanFlags[studio] = false;
        CurGame.ProjectBids2(studio, slot) = kept;
        PutRecord(CurGame.ProjectFileNo, studio * 30 + slot - 30, made);
        ASSERT_FALSE(checker.FirstBrokenRule().has_value());
    }

    // A bonus above the computer's 50%: broken for a computer-run studio, a person's own choice
    // (up to 100%) for a studio a person plays.
    const int bonus = Players[4].BonusPercent;
    Players[4].BonusPercent = 73;
    v = checker.FirstBrokenRule();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->rule, "money");
    EXPECT_EQ(v->what, "bonus 73%");
    CurGame.HumanFlags[4] = true;
    EXPECT_FALSE(checker.FirstBrokenRule().has_value());
    CurGame.HumanFlags[4] = false;
    Players[4].BonusPercent = static_cast<std::uint8_t>(bonus);

    // A loan past the credit limit: broken for a studio a person plays, who borrows at the bank
    // up to the limit; a loan at the limit holds, and a computer-run studio's mortgage may pass
    // the limit by its own rule.
    const Money loan = Players[4].OutstandingLoan;
    CurGame.HumanFlags[4] = true;
    Players[4].OutstandingLoan = Players[4].CreditLimit;
    EXPECT_FALSE(checker.FirstBrokenRule().has_value());
    Players[4].OutstandingLoan = Players[4].CreditLimit + Money(1);
    v = checker.FirstBrokenRule();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->rule, "money");
    EXPECT_EQ(v->studio, 4);
    EXPECT_EQ(v->what, "loan " + FormatMoney(Players[4].CreditLimit + Money(1)) +
                           " past the credit limit " + FormatMoney(Players[4].CreditLimit));
    CurGame.HumanFlags[4] = false;
    EXPECT_FALSE(checker.FirstBrokenRule().has_value());
    Players[4].OutstandingLoan = loan;

    // The headlines file cut in the middle of a record.
    {
        std::ofstream out(ResolvePath(DataPath + "\\SavedGames\\SG000\\DailyFlix.dat"),
                          std::ios::binary | std::ios::app);
        out << std::string(100, ' ');
    }
    v = checker.FirstBrokenRule();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->rule, "files");
    EXPECT_NE(v->what.find("DailyFlix.dat"), std::string::npos) << v->what;
}

// Each film's books: a one-time cost posted twice, a cost posted that its film's line does not
// show, and a contract paid twice or other than its salary, are named with the film; the books
// hold over the months played before.
TEST(Soak, FilmBooksNameAFilmChargedTwiceOrOffItsLine) {
    StartTenStudioComputerGame();
    const long long watched = CurGame.GameYear * 12LL + CurGame.GameMonth[1];
    // The films made before the books were opened: their books begin mid-life.
    std::set<std::pair<int, std::int64_t>> before;
    for (int r = 1; r <= 300; ++r) {
        ProjectRec p;
        GetRecord(CurGame.ProjectFileNo, r, p);
        if (p.ProjectIdx != 0) before.insert({(r - 1) / 30 + 1, p.ProjectId.raw()});
    }
    OpenFilmVaultFile();
    const int vaultBefore = VaultCount;
    CloseFilmVaultFile();
    SoakChecker checker;
    ASSERT_EQ(
        RunSoak({12, false, kSeed}, [&] { checker.BeforeMonth(); },
                [&] { return checker.AfterMonth(); })
            .failure,
        "");
    // Films of the slots, each taken by one case at most (a broken contract is named until its
    // film leaves the game): a film found by what it must be, and a role of it.
    std::set<int> taken;
    const auto find = [&](auto fits) -> std::pair<int, int> {
        for (int record = 1; record <= 300; ++record) {
            if (taken.count(record)) continue;
            ProjectRec p;
            GetRecord(CurGame.ProjectFileNo, record, p);
            if (p.ProjectIdx == 0) continue;
            const bool whole = !before.count({(record - 1) / 30 + 1, p.ProjectId.raw()});
            for (int r = 0; r <= 12; ++r)
                if (fits(p, whole, r)) {
                    taken.insert(record);
                    return {record, r};
                }
        }
        return {0, 0};
    };
    const auto liveRole = [](const ProjectRec& p, int r) {
        return r >= 1 && r <= 10 && p.RoleTalentId[r] > 0 && p.RoleDesc5[r] < 10;
    };
    const auto started = find([&](const ProjectRec& p, bool, int r) {
        const long long start = p.PhaseStartYear[1] * 12LL + p.PhaseStartMonth[1];
        return r == 0 && p.PreProductionStarted.isSet() && p.Scheduled == 0 && start > watched;
    });
    const auto shot = find([&](const ProjectRec& p, bool whole, int r) {
        return whole && p.ProductionStarted.isSet() && !p.PostProductionStarted.isSet() &&
               liveRole(p, r);
    });
    const auto unpaid = find([&](const ProjectRec& p, bool whole, int r) {
        return whole && !p.ProductionStarted.isSet() && liveRole(p, r) &&
               p.RolePayOrPlay[r].isSet();
    });
    const auto unshot = find([&](const ProjectRec& p, bool, int r) {
        return r == 0 && !p.ProductionStarted.isSet();
    });
    const auto written =
        find([&](const ProjectRec&, bool whole, int r) { return r == 0 && whole; });
    for (const auto& [record, role] : {started, shot, unpaid, unshot, written})
        ASSERT_GT(record, 0) << "a film of each kind stands after a year";
    const int player = CurPlayer;
    const struct {
        const char* name;
        std::pair<int, int> film;  // record and role
        int category;
        int pay;  // 0: the cost as charged; 1: the role's salary; 2: its salary and $1,000
        const char* named;
    } cases[] = {
        {"pre-production charged again", started, 13, 0, "pre-production posted 2 times"},
        {"a shot role paid off", shot, 14, 1, "'s contract (talent"},
        {"a payoff beyond the salary", unpaid, 14, 2, "but its salary shows"},
        {"the shooting's cast pay for too little", unshot, 17, 0,
         "the shooting's cast pay posted $1 but"},
        {"a writer fee off the writing cost", written, 10, 0, "the writer fees posted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurPlayer = (c.film.first - 1) / 30 + 1;
        ReadProjectRec((c.film.first - 1) % 30 + 1);
        const int r = c.film.second;
        Money amount = c.pay == 0 ? (c.category == 13 ? CurProject.BudgetItem4 : Money(1))
                                  : CurProject.RoleSalary[r] + Money(c.pay == 2 ? 1000 : 0);
        if (c.pay == 0)
            PostLedgerEntry(c.category, amount);
        else
            PostContractPay(c.category, amount, r);
        const auto v = checker.FirstBrokenRule();
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->rule, "film books");
        EXPECT_EQ(v->studio, CurPlayer);
        EXPECT_NE(v->what.find("\"" + CurProject.Title.trimmed() + "\""), std::string::npos)
            << v->what;
        EXPECT_NE(v->what.find(c.named), std::string::npos) << v->what;
        if (c.pay == 1) {
            EXPECT_NE(v->what.find("role " + std::to_string(r) + "'s contract"),
                      std::string::npos)
                << v->what;
        }
    }
    // A released film's P&A is held to the line its premiere settled: the line moved off the
    // posting is named.
    OpenFilmVaultFile();
    int released = 0;
    for (int n = VaultCount; n > vaultBefore && released == 0; --n) {
        ReadVaultFilm(n);
        if (OtherProject.DomesticPartnerAmount == Money() && OtherProject.DomesticPA > Money())
            released = n;
    }
    ASSERT_GT(released, 0) << "a film released in the year paid its own P&A";
    OtherProject.DomesticPA += Money(1000);
    WriteVaultFilm(released);
    CloseFilmVaultFile();
    CurProject = OtherProject;
    CurPlayer = CurProject.OwnerStudio;
    Money points;
    PostLedgerEntry(Ledger::TalentParticipation, points);  // the film is looked at again
    const auto v = checker.FirstBrokenRule();
    ASSERT_TRUE(v.has_value());
    EXPECT_NE(v->what.find("the P&A posted"), std::string::npos) << v->what;
    EXPECT_NE(v->what.find("but the film's line shows " + FormatMoney(OtherProject.DomesticPA)),
              std::string::npos)
        << v->what;
    CurPlayer = player;
}

// A film's books that began mid-life (the checks begin with a game loaded or months into one)
// do not hold the lines that add up payments made before: a film in pre-production whose voice
// fee was paid before the books began is shot without a false alarm.
TEST(Soak, FilmBooksBegunMidLifeHoldOnlyWhatTheyHeard) {
    StartTenStudioComputerGame();
    ASSERT_EQ(Soak(6, false).failure, "");
    // A film in pre-production, not yet shot, whose first live-action part becomes a voice
    // part: its fee counts as paid at the start, before the books below began.
    int record = 0, role = 0;
    for (int r = 1; r <= 300 && record == 0; ++r) {
        ProjectRec p;
        GetRecord(CurGame.ProjectFileNo, r, p);
        if (p.ProjectIdx == 0 || !p.PreProductionStarted.isSet() || p.ProductionStarted.isSet() ||
            p.Scheduled != 0)
            continue;
        for (int k = 1; k <= 10 && record == 0; ++k)
            if (p.RoleTalentId[k] > 0 && p.RoleDesc5[k] < 10 && p.RoleSalary[k] > Money()) {
                record = r;
                role = k;
            }
    }
    ASSERT_GT(record, 0) << "a cast film stands in pre-production";
    const int player = CurPlayer;
    CurPlayer = (record - 1) / 30 + 1;
    ReadProjectRec((record - 1) % 30 + 1);
    CurProject.RoleDesc5[role] = 10;
    CurProject.RoleSalary[role] = ShownWholeDollars(CurProject.RoleSalary[role]);
    WriteProjectRec(CurProject.ProjectIdx);
    CurPlayer = player;
    EXPECT_EQ(Soak(12, false).failure, "");
    ProjectRec shot;
    GetRecord(CurGame.ProjectFileNo, record, shot);
    EXPECT_TRUE(shot.ProductionStarted.isSet() || shot.ProjectIdx == 0 ||
                shot.ProjectId != CurProject.ProjectId)
        << "the film was shot while the books were kept";
}

// A film's books over the roads that end a contract or the film: a contract paid again while
// its talent still holds the role is paid twice, but one whose talent left the role (a payoff
// lets him go) has ended, and the same talent hired into the role again holds a new contract
// (the books took a walk-off's payoff and the pay of the hire after it for one contract paid
// twice); a contract payment without its role is named; a film that partners or territories
// paid for and that left the game unreleased has given that money back.
TEST(Soak, FilmBooksEndAContractWithItsTalentAndAFilmWithWhatItBroughtIn) {
    // The refund of a case whose film had a territory sold and gave nothing back: the
    // territories' side had no failing case, so a film keeping a sale went unchecked.
    constexpr int kTerritoryKept = -1;
    StartTenStudioComputerGame();
    ASSERT_EQ(Soak(6, false).failure, "");
    // Films not yet shot, each with a live-action role held: the game pays none of them while
    // the cases post as it would.
    std::vector<std::pair<int, int>> films;  // record and role
    for (int record = 1; record <= 300; ++record) {
        ProjectRec p;
        GetRecord(CurGame.ProjectFileNo, record, p);
        if (p.ProjectIdx == 0 || p.ProductionStarted.isSet()) continue;
        for (int r = 1; r <= 10; ++r)
            if (p.RoleTalentId[r] > 0 && p.RoleDesc5[r] < 10) {
                films.emplace_back(record, r);
                break;
            }
    }
    const struct {
        const char* name;
        bool leaves;         // the talent leaves the role between the two payments
        bool named;          // the second payment names its role
        bool endsFilm;       // the film leaves the game after a partner or a territory paid for it
        int refund;  // the category of the refund, 0 for none (kTerritoryKept: a territory sold)
        const char* broken;  // what the rule names, empty when the books hold
    } cases[] = {
        {"paid again in the role", false, true, false, 0, "paid 2 times"},
        {"paid off, let go, hired again and paid", true, true, false, 0, ""},
        {"paid without its role", true, false, false, 0, "posted without its role"},
        {"a partner's film ended unrefunded", false, true, true, 0,
         "ended unreleased keeping $4,000,000 that partners and territories paid for it (the "
         "domestic partner $4,000,000)"},
        {"a partner's film ended refunded", false, true, true, Ledger::DomesticPartnerRefund, ""},
        {"a sold territory's film ended unrefunded", false, true, true, kTerritoryKept,
         "ended unreleased keeping $4,000,000 that partners and territories paid for it (the "
         "territories sold $4,000,000)"},
        {"a sold territory's film ended refunded", false, true, true,
         Ledger::ForeignTerritoryRefund, ""},
    };
    ASSERT_GE(films.size(), std::size(cases)) << "films being cast after six months";
    const int player = CurPlayer;
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        SCOPED_TRACE(c.name);
        FilmBooks books;
        const auto [record, r] = films[n];
        CurPlayer = (record - 1) / 30 + 1;
        const int slot = (record - 1) % 30 + 1;
        ReadProjectRec(slot);
        const int talent = CurProject.RoleTalentId[r];
        Money pay = CurProject.RoleSalary[r];
        if (c.endsFilm) {
            Money paid(4000000);
            // A territory sold to a regional partner, or the domestic partner's price.
            const bool territory =
                c.refund == Ledger::ForeignTerritoryRefund || c.refund == kTerritoryKept;
            if (territory) {
                CurProject.RegionalPartners[1] = 1;
            } else {
                CurProject.DomesticPartner = static_cast<std::int16_t>(CurPlayer % 10 + 1);
                CurProject.DomesticPartnerAmount = paid;
            }
            PostLedgerEntry(
                territory ? Ledger::ForeignTerritorySale : Ledger::DomesticPartnerPayment, paid);
            if (c.refund > 0) PostLedgerEntry(c.refund, paid);
            WriteProjectRec(slot);
            ASSERT_FALSE(books.Check().has_value());
            PutRecord(CurGame.ProjectFileNo, record, ProjectRec{});
        } else {
            PostContractPay(Ledger::CastPay, pay, r);
            ASSERT_FALSE(books.Check().has_value());
            if (c.leaves) {
                CurProject.RoleTalentId[r] = 0;
                WriteProjectRec(slot);
                ASSERT_FALSE(books.Check().has_value());
                CurProject.RoleTalentId[r] = static_cast<std::int16_t>(talent);
                WriteProjectRec(slot);
            }
            pay = CurProject.RoleSalary[r];
            if (c.named)
                PostContractPay(Ledger::TalentCost, pay, r);
            else
                PostLedgerEntry(Ledger::CastPay, pay);
        }
        const auto v = books.Check();
        if (c.broken[0] == '\0') {
            EXPECT_FALSE(v.has_value()) << v->what;
            continue;
        }
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->rule, "film books");
        EXPECT_EQ(v->studio, CurPlayer);
        EXPECT_NE(v->what.find(c.broken), std::string::npos) << v->what;
    }
    CurPlayer = player;
}

// A check may run as often as the caller likes, in the middle of a month too: the month being
// played is looked at again each time, and is never taken for a month dated before itself.
TEST(Soak, RulesCheckedAgainAndAgainWithinAMonthStillHold) {
    StartTenStudioComputerGame();  // the first month's news is out already
    SoakChecker checker;
    for (int again = 0; again < 3; ++again) {
        checker.BeforeMonth();
        EXPECT_EQ(checker.AfterMonth(), "") << "check " << again;
    }
    ASSERT_EQ(RunSoak({2, false, kSeed}, [&] { checker.BeforeMonth(); },
                      [&] { return checker.AfterMonth(); })
                  .failure,
              "");
}

// Ten game years of a new game, every rule checked after every month.
TEST(Soak, TenYearsOfAComputerGameKeepEveryRule) {
    StartTenStudioComputerGame();
    const SoakReport r = Soak(120, false);
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.monthsPlayed, 120);
    EXPECT_FALSE(r.gameOver);
    // The studios made and released films all along.
    EXPECT_GT(VaultCount, 200);
    EXPECT_GT(CurGame.TotalReleases, 200);
    // Ten years leave the files recorded for them, byte for byte.
    EXPECT_EQ(CompareWithRecordedHashes(SaveAndHashGame(), "ten_studios_120_months"), "");
}

// Fault: the posting that ends a century's game left CurPlayer on the studio the game's end
// went through last, and the rest of the step wrote its own studio's film into that studio's
// slot (studio 1's film into studio 10's). The game ends with every film in its own slot.
TEST(Soak, ACenturysGameEndsWithEveryFilmInItsOwnStudiosSlot) {
    StartTenStudioComputerGame();
    PlayComputerMonths(30);  // films under way in every studio
    CurGame.YearsPlayed = 99;
    const SoakReport r = Soak(3, false);
    EXPECT_EQ(r.failure, "");
    EXPECT_TRUE(r.gameOver);
    EXPECT_EQ(CurGame.GameOver, Flag::True);
    for (int s = 1; s <= 10; ++s) {
        for (int k = 1; k <= kProjectSlots; ++k) {
            ProjectRec p;
            GetRecord(CurGame.ProjectFileNo, (s - 1) * kProjectSlots + k, p);
            if (p.ProjectIdx == 0) continue;
            EXPECT_EQ(p.OwnerStudio, s) << "studio " << s << " slot " << k;
            EXPECT_EQ(p.ProjectIdx, k) << "studio " << s << " slot " << k;
        }
    }
}

// Five game years with the award year held as a person's turn start holds it: gathering,
// nominations, the ceremony.
TEST(Soak, FiveYearsWithTheAwardYearHeldKeepEveryRule) {
    StartTenStudioComputerGame();
    const SoakReport r = Soak(60, true);
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.monthsPlayed, 60);
    // Four award years went by: nominations and wins were counted.
    int nominations = 0, wins = 0;
    for (int s = 1; s <= 10; ++s) {
        nominations += Studios[s].TotalNominations;
        wins += Studios[s].TotalAwards;
    }
    EXPECT_GT(nominations, 0);
    EXPECT_GT(wins, 0);
}


}  // namespace
}  // namespace velmora
