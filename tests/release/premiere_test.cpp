// The premiere road of a computer studio's and a person's film, with recorders in place of the
// services and screens of other parts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "agenda/agenda_fixture.h"
#include "core/award_files.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/history_files.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "gfx/menu_bar.h"
#include "gfx/sound.h"
#include "platform/disk_files.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "platform/random.h"
#include "projects/project_costs.h"
#include "projects/project_summary.h"
#include "records/film_vault_file.h"
#include "records/financial_statement.h"
#include "records/reports_screen.h"
#include "records/revenue_breakdown.h"
#include "release/box_office_display.h"
#include "release/box_office_fixture.h"
#include "release/marketing_costs.h"
#include "release/premiere.h"
#include "release/release_display.h"
#include "release/release_rules.h"
#include "release/release_summary.h"
#include "release/top_ten_check.h"
#include "support/money_print.h"
#include "support/ways_on.h"
#include "turn/turn_fixture.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::Below;
using test::ShownDollars;

constexpr int kSlot = 7;
const Money kDomestic(40000000);
const Money kForeign(30000000);

struct Posting {
    int category, studio;
    Money amount;
    bool operator==(const Posting&) const = default;
};

struct Premiere : ::testing::Test {
    std::vector<std::string> calls;  // services, screens and waits in the order they ran
    std::vector<Posting> postings;

    void SetUp() override {
        test::SetUpAgendaFolder();
        test::CopyImageFile("MstFiles/qvr_help.dat");
        OpenProjectFile();
        SoundOn = 0;
        GameRec& g = CurGame;
        g.NumStudios = 5;
        g.GameMonth[1] = 6;
        g.GameMonth[2] = 30;
        g.YearsPlayed = 2;
        g.GameYear = 2002;
        g.TotalReleases = 40;
        g.YearReleaseCounts[1] = 3;
        PremiereServices.RateRolePerformance = [this] { calls.push_back("rate roles"); };
        PremiereServices.RateMoviePerformance = [this] { calls.push_back("rate film"); };
        PremiereServices.RunBoxOfficeResults = [this] {
            calls.push_back("box office");
            CurProject.RevenueA[1] = kDomestic;
            CurProject.RevenueA[2] = Money(20000000);
            CurProject.RevenueB[1] = kForeign;
            CurProject.RevenueB[2] = Money(15000000);
            for (int e = 3; e <= 8; ++e) {
                CurProject.RevenueA[e + 1] = Money(1000000 * e);
                CurProject.RevenueB[e + 1] = Money(500000 * e);
            }
        };
        PremiereServices.UpdateTalentAttributes = [this] { calls.push_back("talent"); };
        LedgerPostingRecorder = [this](int category, int studio, Money amount) {
            postings.push_back({category, studio, amount});
        };
    }

    // A film of `studio` booked into slot 7 with release costs, DVD formats and partners.
    ProjectRec Film(int studio, Money domesticFee, Money foreignFee) {
        ProjectRec p;
        p.ProjectIdx = kSlot;
        p.OwnerStudio = studio;
        p.ProjectId = Money(424242);
        p.Title = "Night Harbor";
        p.Genre = 12;
        p.Screens = 10;
        p.ReleaseYear = CurGame.GameYear;
        p.ReleaseMonth = 6;
        p.ReleaseWeek = 2;
        p.ReleaseCostItems[1] = Money(3000000);
        p.SoundtrackOn = true;
        p.SoundtrackCost = Money(250000);
        p.DvdFormats[1] = -1;
        p.DvdFlagsC[1] = -1;
        p.DomesticPartner = 1;
        p.DomesticPartnerAmount = domesticFee;
        p.ForeignPartner = 4;
        p.ForeignPartnerAmount = foreignFee;
        p.RolePoints[1] = 5;
        p.RoleTalentName[1] = "Maren Holt";
        return p;
    }

    // The film's release charges as the premiere recomputes them.
    static std::vector<Money> Charges(const ProjectRec& film) {
        CurProject = film;
        CalcDvdReleaseCost();
        RecalcProjectReleaseCosts();
        const ProjectRec& p = CurProject;
        const Money formats = p.DvdCostsC[1] + p.DvdCostsC[2];
        return {TruncateMoney(p.SoundtrackCost), TruncateMoney(p.DvdCost - formats),
                TruncateMoney(formats), TruncateMoney(p.DomesticPA), TruncateMoney(p.ForeignPA)};
    }

    void Book(int studio, const ProjectRec& film) {
        test::PutProject(studio, kSlot, film);
        CurPlayer = studio;
        ReadProjectRec(kSlot);
        Players[studio].SlotsInUse = 5;
    }

    // Answers every wait of a person's premiere at once; the summary's answer is `credits`.
    void AnswerScreens(int credits) {
        Hooks.ShowReleaseSummary = [this] {
            calls.push_back("summary, fresh " + std::to_string(FreshResultFlag));
        };
        PremiereServices.ShowPremiereMarquee = [this] { calls.push_back("marquee"); };
        PremiereServices.BuildEndCreditLines = [this](int choice) {
            calls.push_back("credit lines " + std::to_string(choice));
        };
        PremiereServices.LayoutEndCredits = [this] { calls.push_back("layout credits"); };
        PremiereServices.PlayEndCredits = [this] { calls.push_back("play credits"); };
        PremiereServices.RunBoxOfficeDisplay = [this] { calls.push_back("display"); };
        Hooks.OpenRevenueBreakdown = [this] {
            calls.push_back("breakdown " + std::to_string(UserChoice));
        };
        SetPlayerWaitScript([this, credits](std::string_view name) {
            calls.push_back("wait " + std::string(name));
            if (name == "release summary") {
                EventFlag = credits;
                CurScreen = -1;
            } else if (name == "premiere marquee") {
                ActionCode = 98491;
            } else if (name == "box-office display") {
                CurScreen = -1;
            }
        });
    }

    static long long HistoryRecords() {
        const auto path = test::DataDir() / "MstFiles" / "QVRg.dat";
        return std::filesystem::exists(path)
                   ? static_cast<long long>(std::filesystem::file_size(path)) / kMovieListRecLen
                   : 0;
    }
};

TEST_F(Premiere, ReleaseChargesFallOnThePartnersAndTheAgendaNamesThem) {
    struct Case {
        const char* name;
        Money domesticFee, foreignFee;
        int domesticPayer, foreignPayer, kind, otherStudio;
    } cases[] = {
        {"no partner", Money(), Money(), 3, 3, 435, 0},
        {"domestic partner", Money(9000000), Money(), 1, 3, 436, 1},
        {"foreign partner", Money(), Money(7000000), 3, 4, 437, 4},
        {"both partners: the agenda names the domestic one", Money(9000000), Money(7000000), 1, 4,
         436, 1},
    };
    CurGame.HumanFlags[1] = Flag::True;
    long long id = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec film = Film(3, c.domesticFee, c.foreignFee);
        film.ProjectId = Money(++id);  // each film enters the lists, below the one before
        const std::vector<Money> charge = Charges(film);
        Book(3, film);
        postings.clear();
        ResetAgenda();
        OtherStudio = 9;
        StartPremiere();
        ASSERT_GE(postings.size(), 5u);
        const std::vector<Posting> releaseCharges(postings.begin(), postings.begin() + 5);
        EXPECT_EQ(releaseCharges, (std::vector<Posting>{{19, 3, charge[0]},
                                                        {20, 3, charge[1]},
                                                        {21, 3, charge[2]},
                                                        {22, c.domesticPayer, charge[3]},
                                                        {23, c.foreignPayer, charge[4]}}));
        EXPECT_EQ(CurPlayer, 3);
        ASSERT_EQ(AgendaCount, 1);
        EXPECT_EQ(Agenda[1].Kind, c.kind);
        EXPECT_EQ(Agenda[1].Studio, 3);
        EXPECT_EQ(Agenda[1].PartnerStudio, c.otherStudio);
        EXPECT_EQ(OtherStudio, 0);
        // With a partner the sentence is the short one.
        if (c.kind != 435) {
            EXPECT_EQ(WorkText, "This movie entered the Top Ten.");
        }
    }
    EXPECT_GT(postings[3].amount, Money()) << "the fixture charges a release cost";
}

// Fault: a partner fee with a partner code that names no studio 1-10 (a damaged saved game)
// ended the game in the premiere's posting.
TEST_F(Premiere, APartnerThatIsNoStudioLeavesTheReleaseToTheStudio) {
    struct Case {
        const char* name;
        int domestic, foreign;  // the partner codes, each side with a fee
    } cases[] = {{"domestic 0", 0, 4}, {"domestic 11", 11, 4}, {"foreign -2", 1, -2}};
    long long id = 6000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec film = Film(3, Money(9000000), Money(7000000));
        film.ProjectId = Money(++id);
        film.DomesticPartner = c.domestic;
        film.ForeignPartner = c.foreign;
        ProjectRec own = film;  // the same film without the unknown partner's side
        if (c.domestic < 1 || c.domestic > 10) own.DomesticPartnerAmount = Money();
        if (c.foreign < 1 || c.foreign > 10) own.ForeignPartnerAmount = Money();
        const std::vector<Money> charge = Charges(own);
        Book(3, film);
        postings.clear();
        ResetAgenda();
        StartPremiere();
        ASSERT_GE(postings.size(), 5u);
        const bool domesticKnown = c.domestic >= 1 && c.domestic <= 10;
        const bool foreignKnown = c.foreign >= 1 && c.foreign <= 10;
        EXPECT_EQ(postings[3], (Posting{22, domesticKnown ? c.domestic : 3, charge[3]}));
        EXPECT_EQ(postings[4], (Posting{23, foreignKnown ? c.foreign : 3, charge[4]}));
        EXPECT_EQ(CurPlayer, 3);
        ASSERT_EQ(AgendaCount, 1);
        EXPECT_EQ(Agenda[1].PartnerStudio, domesticKnown ? c.domestic : c.foreign);
    }
}

TEST_F(Premiere, AComputerStudiosFilmFromChargesToTheFreedSlot) {
    namespace R = RevenueAccount;
    const ProjectRec film = Film(3, Money(), Money());
    const std::vector<Money> charge = Charges(film);
    Book(3, film);
    PlayerRec& owner = Players[3];
    owner.BreachCount = 2;
    owner.PremiereCount = 24;
    owner.PremiereAmounts[1] = kDomestic + Money(1);  // a better domestic gross stays
    owner.PremiereTableA[12] = 4;
    for (int k = 1; k <= 21; ++k) {  // last year's revenue in every account
        owner.RevenueLedger[k].Years[2] = Money(1000);
        owner.RevenueLedger[k].Total = Money(1000);
    }
    GameRec& g = CurGame;
    g.GoalWinOn = Flag::True;
    g.GameLength = 1;  // 25 films
    int papers = 0;
    Hooks.OpenDailyFlixPaper = [&] { ++papers; };
    for (int s : {kSlot, kSlot + 1}) {
        g.ProjectBids(3, s) = -1;
        g.ProjectBids2(3, s) = -1;
        g.BidChecks1(3, s) = -1;
        g.BidChecks2(3, s) = -1;
        AuditionList[3].TalentIds[AuditionResultsRec::Cell(15, 12, s)] = 55;
        AuditionResults[3].TalentIds[AuditionResultsRec::Cell(1, 1, s)] = 56;
        AuditionResults[3].Ratings[AuditionResultsRec::Cell(1, 1, s)] = 70;
        AuditionResults[3].Marks[AuditionResultsRec::Cell(1, 1, s)] = 1;
    }
    ScriptRandomDraws({Below(15, 100)});  // the split's row for draws 11-20
    const Money cashBefore = owner.StudioCash;

    StartPremiere();

    // The services in their order, no screen.
    EXPECT_EQ(calls, (std::vector<std::string>{"rate roles", "rate film", "box office", "talent"}));
    EXPECT_TRUE(PlayerWaitsAsked.empty());
    // Postings: the charges, the talent points, the film's revenue and the release count.
    ASSERT_EQ(postings.size(), 8u);
    EXPECT_EQ(postings[0], (Posting{19, 3, charge[0]}));
    EXPECT_EQ(postings[4], (Posting{23, 3, charge[4]}));
    EXPECT_EQ(postings[5].category, 24);
    EXPECT_EQ(postings[6].category, 32);
    EXPECT_EQ(postings[7], (Posting{37, 3, Money()}));
    // Cash moves by the postings alone: the charges and points out, the film's revenue (the
    // domestic rentals among it) in once.
    Money expected = cashBefore + postings[6].amount;
    for (int k = 0; k <= 5; ++k) expected -= postings[k].amount;
    EXPECT_EQ(owner.StudioCash, expected);
    // Counters and bests.
    EXPECT_EQ(g.TotalReleases, 41);
    EXPECT_EQ(g.YearReleaseCounts[1], 4);
    EXPECT_EQ(owner.BreachCount, 1);
    EXPECT_EQ(owner.PremiereCount, 25);
    EXPECT_EQ(owner.SlotsInUse, 4);
    EXPECT_EQ(owner.PremiereTableA[12], 5);
    EXPECT_EQ(owner.PremiereTableB[12], 1);
    EXPECT_EQ(owner.PremiereAmounts[1], kDomestic + Money(1));
    EXPECT_EQ(owner.PremiereAmounts[2], kForeign);
    EXPECT_EQ(owner.PremiereAmounts[3], kDomestic + kForeign);
    // Revenue accounts: each running total is the sum of its years.
    for (int k = 1; k <= 21; ++k) {
        Money years;
        for (Money y : owner.RevenueLedger[k].Years) years += y;
        EXPECT_EQ(owner.RevenueLedger[k].Total, years) << k;
    }
    EXPECT_EQ(owner.RevenueLedger[R::Rental].Years[3], Money(20000000));
    // The trade paper: the box-office item, then one top-ten item with all 23 places (and, as
    // the 25th film ends the game, the game's closing item).
    ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), 3);
    ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, 1));
    EXPECT_EQ(CurNews.NewsType, 83);
    EXPECT_EQ(CurNews.SubType, 12);
    EXPECT_EQ(CurNews.Prominence, 6);
    EXPECT_EQ(CurNews.Studio, 3);
    EXPECT_EQ(CurNews.Headline.trimmed(), "Night Harbor");
    EXPECT_EQ(CurNews.Line2.trimmed(), "$40,000,000");
    EXPECT_EQ(CurNews.Line4.trimmed(), "$70,000,000");
    ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, 2));
    EXPECT_EQ(CurNews.NewsType, 84);
    EXPECT_EQ(CurNews.Prominence, 5);
    for (int n = 1; n <= 23; ++n) EXPECT_EQ(CurNews.Slots[n], 1) << n;
    // The split of the foreign gross (row 11-20: market 1 is 3.5 percent), the lists written.
    ReadTopTenFile();
    EXPECT_EQ(TopTen[1].ListGross[1], kForeign * static_cast<double>(3.5f / 100.0f));
    EXPECT_EQ(TopTen[23].ListGross[1], kDomestic + kForeign);
    // The agenda item with the top-ten sentence.
    ASSERT_EQ(AgendaCount, 1);
    EXPECT_EQ(Agenda[1].Kind, 435);
    EXPECT_EQ(
        WorkText.rfind("This movie entered the Top Ten at Argentina #1 | Asia (Other) #1 | ", 0),
        0u)
        << WorkText;
    EXPECT_NE(WorkText.find("United Kingdom #1 | Domestic #1 | Foreign #1 | Worldwide #1 | "),
              std::string::npos)
        << WorkText;
    // The vault holds the film; a computer studio's film stays out of the history.
    EXPECT_EQ(VaultCount, 1);
    ASSERT_TRUE(ReadVaultFilm(1));
    EXPECT_EQ(OtherProject.Title.trimmed(), "Night Harbor");
    EXPECT_EQ(OtherProject.RevenueA[1], kDomestic);
    EXPECT_EQ(HistoryRecords(), 0);
    // The slot is free and written back empty, its auditions and bid requests cleared.
    const ProjectRec slot = test::GetProject(3, kSlot);
    EXPECT_EQ(slot.ProjectIdx, 0);
    EXPECT_EQ(slot.ProjectId, Money());
    EXPECT_EQ(slot.Title.trimmed(), "");
    EXPECT_EQ(owner.SlotFlags[kSlot], -1);
    EXPECT_EQ(AuditionList[3].TalentIds[AuditionResultsRec::Cell(15, 12, kSlot)], 0);
    EXPECT_EQ(AuditionResults[3].TalentIds[AuditionResultsRec::Cell(1, 1, kSlot)], 0);
    EXPECT_EQ(AuditionResults[3].Ratings[AuditionResultsRec::Cell(1, 1, kSlot)], 0);
    EXPECT_EQ(AuditionResults[3].Marks[AuditionResultsRec::Cell(1, 1, kSlot)], 0);
    EXPECT_EQ(AuditionList[3].TalentIds[AuditionResultsRec::Cell(15, 12, kSlot + 1)], 55);
    // Regression: the two check planes stayed set and hid the slot's next requests.
    for (int s : {kSlot, kSlot + 1}) {
        const int want = s == kSlot ? 0 : -1;
        EXPECT_EQ(g.ProjectBids(3, s), want) << s;
        EXPECT_EQ(g.ProjectBids2(3, s), want) << s;
        EXPECT_EQ(g.BidChecks1(3, s), want) << s;
        EXPECT_EQ(g.BidChecks2(3, s), want) << s;
    }
    // The 25th film ends a game of length 1.
    EXPECT_EQ(g.GameOver, -1);
    EXPECT_EQ(papers, 1);
    ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, 3));
    EXPECT_EQ(CurNews.Line2.trimmed(), "The Game Is Over!");
    EXPECT_EQ(FreshResultFlag, -1);
}

// Fault: the premiere posted the talent's points as an expense and then the studio's revenue
// already less the points, so the talent were paid twice; the foreign markets added up to $10
// more than the foreign gross, and the studio net revenue was a dollar off its own lines.
TEST_F(Premiere, TheTalentArePaidTheirPointsOnceAndEveryShownTotalAddsUp) {
    namespace R = RevenueAccount;
    namespace E = ExpenseAccount;
    // A profit whose points come to fractions of a dollar, and the foreign gross of a player's
    // film whose markets did not add up.
    PremiereServices.RunBoxOfficeResults = [] {
        ProjectRec& p = CurProject;
        p.RevenueA[1] = Money(628469661);
        p.RevenueA[2] = Money(314234830);
        p.RevenueB[1] = Money(1119175389);
        p.RevenueB[2] = Money(559587694);
        for (int e = 3; e <= 8; ++e) {
            p.RevenueA[e + 1] = Money(1234567 * e + 1);
            p.RevenueB[e + 1] = Money(765431 * e + 3);
        }
    };
    ProjectRec film = Film(3, Money(), Money());
    film.ProductionBudget = Money(60000001);
    film.TalentCostTotal = Money(25000003);
    film.RolePoints[2] = 7;
    film.RolePoints[11] = 3;
    const std::vector<Money> charge = Charges(film);
    Book(3, film);
    PlayerRec& owner = Players[3];
    owner.StudioCash = Money(50000000);
    owner.OutstandingLoan = Money(10000000);
    ScriptRandomDraws({Below(25, 100)});  // the split's row for draws 21-30

    StartPremiere();

    ASSERT_TRUE(ReadVaultFilm(1));
    const ProjectRec f = OtherProject;
    ASSERT_GT(f.RevenueTotal3, Money()) << "the film made a profit and paid points";
    ASSERT_NE(f.RevenueStreams[1].raw() % Money::kScale, 0) << "a payout with a fraction";
    // The cash moved by the studio's revenue from the film less the points and the charges.
    Money expected = Money(50000000) + f.RevenueTotal8 - f.RevenueTotal3;
    for (Money c : charge) expected -= c;
    EXPECT_EQ(owner.StudioCash, expected);
    EXPECT_EQ(f.RevenueTotal10, f.RevenueTotal8 - f.RevenueTotal3) << "the net kept";

    // The statement of the year: every total is the sum of its lines, and the net follows.
    SelStudio = 3;
    UserChoice = 0;
    ActionCode = CurGame.YearsPlayed + 1;
    ScratchCyE = Money(kStatementBuildOnly);
    DrawFinancialStatement();
    ScratchCyE = Money();
    auto year = [](int item) { return ShownDollars(ScreenItems[item].Caption2.str()); };
    auto sum = [&](int first, int last) {
        long long total = 0;
        for (int k = first; k <= last; ++k) total += year(k);
        return total;
    };
    EXPECT_EQ(year(17), ShownDollars(FormatMoney(f.RevenueTotal3))) << "Talent Participation";
    EXPECT_EQ(sum(3, 24), year(26)) << "Total Expenses";
    EXPECT_EQ(sum(36, 43), year(44)) << "Total Domestic";
    EXPECT_EQ(sum(47, 54), year(55)) << "Total Foreign";
    EXPECT_EQ(sum(34, 35) + year(44) + year(55), year(57)) << "Total Revenue";
    EXPECT_EQ(year(57) - year(60) - year(61), year(62)) << "Studio Net Gain";
    EXPECT_EQ(Players[3].RevenueLedger[R::Total].Years[3], f.RevenueTotal8);
    EXPECT_EQ(Studios[3].ExpenseLedger[E::TalentParticipation].Years[3], f.RevenueTotal3);

    // The box-office display: the 21 markets add up to the Foreign Gross shown.
    CurProject = f;
    const BoxOfficeCount count = MakeBoxOfficeCount();
    long long markets = 0;
    for (int m = 1; m <= 21; ++m)
        markets +=
            ShownDollars(BoxOfficeAmountText(count.labels[static_cast<std::size_t>(m)].target));
    EXPECT_EQ(markets, ShownDollars(BoxOfficeAmountText(count.labels[23].target)));
    EXPECT_EQ(ShownDollars(BoxOfficeAmountText(count.labels[23].target)), 1119175389);

    // The revenue breakdown: each total shown is the sum of the lines shown beside it.
    OtherProject = f;
    FillRevenueBreakdown();
    auto value = [](int row) { return ShownDollars(ScreenItems[62 + row].ValueText.str()); };
    auto values = [&](int first, int last) {
        long long total = 0;
        for (int r = first; r <= last; ++r) total += value(r);
        return total;
    };
    EXPECT_EQ(values(4, 11), value(12));
    EXPECT_EQ(values(15, 22), value(23));
    EXPECT_EQ(value(12) + value(23), value(26));
    EXPECT_EQ(value(26) - value(28), value(31)) << "Studio Net Revenue";
    auto fourth = [](int row) { return ShownDollars(ScreenItems[31 + row].Caption4.str()); };
    auto third = [](int row) { return ShownDollars(ScreenItems[31 + row].Caption3.str()); };
    long long costs = 0;
    for (int row = 7; row <= 10; ++row) costs += third(row);
    EXPECT_EQ(costs, fourth(11));
    EXPECT_EQ(fourth(4) - fourth(11), fourth(13));
    EXPECT_EQ(fourth(13) - fourth(28), fourth(31));
    EXPECT_EQ(value(28), fourth(28));
}

// Fault: with territories sold to regional partners the premiere posted the whole foreign
// release cost ($25,500,000) while every page showed the studio's share ($23,205,001) and the
// film's profit counted only that share.
TEST_F(Premiere, TheForeignPandAShownIsWhatTheStudioPaid) {
    namespace E = ExpenseAccount;
    // territories sold (their percents of the foreign market), the foreign partner's price, a
    // person's film; the studio's foreign P&A of a $25,500,000 foreign release cost: its share
    // (a single-precision fraction) in whole dollars
    struct Case {
        const char* name;
        std::vector<int> territories;
        Money foreignFee;
        bool person;
        long long own;
    } cases[] = {
        {"no territory sold", {}, Money(), true, 25500000},
        {"one territory: 7 per cent", {6}, Money(), true, 23715000},  // 23,715,000.18
        {"five territories: 9 per cent", {1, 4, 5, 15, 16}, Money(), true, 23205001},  // .67
        {"all twenty: 65 per cent",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         Money(),
         true,
         8925000},  // 8,924,999.85
        {"a foreign partner pays it all", {}, Money(7000000), true, 0},
        {"a computer studio's film: 9 per cent", {1, 4, 5, 15, 16}, Money(), false, 23205001},
    };
    test::CopyImageFile("MstPics/world.jpg");
    long long id = 7000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurGame.HumanFlags[3] = c.person ? Flag::True : Flag::False;
        ProjectRec film = Film(3, Money(), c.foreignFee);
        film.ProjectId = Money(++id);
        film.ReleaseCostItems[1] = Money(25500000);
        film.Greenlight = Flag::True;
        film.ProductionBudget = Money(50000000);
        film.ScriptDone = Flag::True;
        CurProject = film;
        CalcTerritoryOffers();
        for (int k : c.territories) CurProject.RegionalPartners[k] = 1;
        CurProject.MarketBudgetTotal = c.foreignFee + SoldTerritoriesTotal(CurProject);
        film = CurProject;
        const std::vector<Money> charge = Charges(film);
        ASSERT_EQ(charge[4], Money(25500000)) << "the whole foreign release cost";
        Book(3, film);

        // The tabs a person reads before the release: the release display and the overview.
        std::vector<std::string> shown;
        if (c.person) {
            CurScreen = 3;
            DrawReleaseDisplay();
            shown.push_back(ItemText(ScreenItems[87].Caption2));
            BuildProjectSummaryItems();
            shown.push_back(ItemText(ScreenItems[kSummaryForeignItem].ValueText));
        }
        // The release summary, the box-office display and the revenue breakdown after it.
        AnswerScreens(0);
        Hooks.ShowReleaseSummary = [&] {
            DrawReleaseSummary();
            shown.push_back(ItemText(ScreenItems[9].ValueText));
            CurScreen = -1;
        };
        PremiereServices.RunBoxOfficeDisplay = [&] {
            shown.push_back(FormatMoney(CurProject.ForeignPA));  // its cost block's line
        };
        Hooks.OpenRevenueBreakdown = [&] {
            FillRevenueBreakdown();
            shown.push_back(ItemText(ScreenItems[40].Caption3));  // column 2, row 9
        };
        PlayerRec& owner = Players[3];
        owner.StudioCash = Money(900000000);
        const Money ledgerBefore = Studios[3].ExpenseLedger[E::ForeignPandA].Years[3];
        postings.clear();

        StartPremiere();

        const Money own(c.own);
        const std::vector<std::string> screens(c.person ? 5 : 0, FormatMoney(own));
        EXPECT_EQ(shown, screens);
        // The studio's posting, its ledger line and its cash, to the dollar.
        std::vector<Posting> foreign;
        for (const Posting& q : postings)
            if (q.category == 23) foreign.push_back(q);
        if (c.foreignFee > Money())
            EXPECT_EQ(foreign, (std::vector<Posting>{{23, 4, charge[4]}}));
        else
            EXPECT_EQ(foreign, (std::vector<Posting>{{23, 3, own}}));
        EXPECT_EQ(Studios[3].ExpenseLedger[E::ForeignPandA].Years[3] - ledgerBefore, own);
        ASSERT_TRUE(ReadVaultFilm(VaultCount));
        const ProjectRec& f = OtherProject;
        EXPECT_EQ(f.ForeignPA, own);
        Money expected = Money(900000000) + f.RevenueTotal8 - f.RevenueTotal3 - own;
        for (int k = 0; k < 4; ++k) expected -= charge[static_cast<std::size_t>(k)];
        EXPECT_EQ(owner.StudioCash, expected);
        // The film's profit counts what the studio paid.
        EXPECT_EQ(f.TotalCost,
                  f.ProductionBudget + f.TalentCostTotal + f.OtherCost + f.DomesticPA + own);
        EXPECT_EQ(f.RevenueTotal1, f.RevenueTotal9 - f.TotalCost);
    }
}

// Regression: a premiere given up at a full disk had written the top-ten lists before the game's
// own files; the game went back to its last save and premiered the film again, and the lists
// kept a result it never released there.
TEST_F(Premiere, APremiereGivenUpAtAFullDiskLeavesTheSharedRecordsAsBeforeIt) {
    namespace fs = std::filesystem;
    const fs::path shared = test::DataDir() / "MstFiles";
    Money gross;  // the domestic gross the box office gives
    PremiereServices.RunBoxOfficeResults = [&] {
        CurProject.RevenueA[1] = gross;
        CurProject.RevenueB[1] = kForeign;
    };
    bool listsFull = false;  // the disk was full for the top-ten lists themselves
    SetMessageResponder([&](const MessageRequest& m) {
        if (m.text.rfind("The disk is full: ", 0) != 0) return int(AnsOk);
        listsFull = m.text.find("TopTen.dat") != std::string::npos;
        return int(AnsCancel);
    });
    const auto game = std::make_unique<GameRec>(CurGame);
    const auto players = std::make_unique<Array1<PlayerRec, 10>>(Players);
    const auto studios = std::make_unique<Array1<StudioRec, 10>>(Studios);
    // whose film: a computer studio's, or a person's (its result goes into the history)
    for (const int studio : {3, 2}) {
        const bool person = studio == 2;
        // the write that finds the disk full, counted from the premiere's start
        for (int n = 1;; ++n) {
            SCOPED_TRACE(testing::Message() << "studio " << studio << ", write " << n);
            // The game as last saved, and no shared record of the film yet.
            CurGame = *game;
            Players = *players;
            Studios = *studios;
            CurGame.HumanFlags[2] = person;
            fs::remove(shared / "TopTen.dat");
            fs::remove(shared / "QVRg.dat");
            const ProjectRec film = Film(studio, Money(), Money());
            Book(studio, film);
            AnswerScreens(0);
            gross = Money(40000000);
            listsFull = false;
            FillDiskAtNthWrite(n, 1000);
            bool givenUp = false;
            try {
                StartPremiere();
            } catch (const OperationAbandoned&) {
                givenUp = true;
            }
            FillDiskAtNthWrite(0);
            if (!givenUp) break;  // every write of the premiere has found the disk full

            // Back to the last save: the film premieres again, to another result.
            CurGame = *game;
            Players = *players;
            Studios = *studios;
            CurGame.HumanFlags[2] = person;
            Book(studio, film);
            gross = Money(50000000);
            StartPremiere();
            ASSERT_TRUE(ReadVaultFilm(VaultCount));
            const Money released = OtherProject.RevenueA[1];

            // Every list holds the film once at most; the domestic list, with what the game
            // released, unless the lists' own write was given up.
            ReadTopTenFile();
            for (int list = 1; list <= kTopTenLists; ++list) {
                int entries = 0;
                Money value;
                for (int e = 1; e <= kTopTenEntries; ++e) {
                    if (TopTen[list].ProjectId[e] != film.ProjectId) continue;
                    ++entries;
                    value = TopTen[list].ListGross[e];
                }
                EXPECT_LE(entries, 1) << "list " << list;
                if (list == 21 && !listsFull) {
                    EXPECT_EQ(entries, 1);
                    EXPECT_EQ(value, released);
                }
            }
            TopTen = {};
            EXPECT_EQ(HistoryRecords(), person ? 1 : 0);
        }
    }
}

// Fault: a release charge past the ledger's last year ended the game, and the premiere went on
// after the end: the film left its slot for the vault, the movie history every later game on
// this computer shares and the top-ten lists, and the release counters counted it.
TEST_F(Premiere, AChargeThatEndsTheGameEndsThePremiereThere) {
    CurGame.HumanFlags[2] = Flag::True;  // a person's new result would enter the history
    CurGame.YearsPlayed = 99;            // the next posting is past the ledger's last year
    int papers = 0;
    Hooks.OpenDailyFlixPaper = [&] { ++papers; };
    AnswerScreens(0);
    Players[2].BreachCount = 2;
    Players[2].PremiereCount = 6;
    const ProjectRec film = Film(2, Money(), Money());
    Book(2, film);
    const Money cash = Players[2].StudioCash;

    StartPremiere();

    EXPECT_EQ(CurGame.GameOver, Flag::True);
    EXPECT_EQ(papers, 1) << "the game's end, and no premiere news";
    EXPECT_EQ(CurPlayer, 2);
    EXPECT_TRUE(postings.empty());
    EXPECT_TRUE(calls.empty()) << "no box office, no screens";
    EXPECT_EQ(Players[2].StudioCash, cash);
    EXPECT_EQ(CurGame.TotalReleases, 40);
    EXPECT_EQ(CurGame.YearReleaseCounts[1], 3);
    EXPECT_EQ(Players[2].BreachCount, 2);
    EXPECT_EQ(Players[2].PremiereCount, 6);
    const ProjectRec slot = test::GetProject(2, kSlot);
    EXPECT_EQ(slot.ProjectIdx, kSlot) << "the film stays booked in its slot";
    EXPECT_EQ(slot.Title.trimmed(), "Night Harbor");
    EXPECT_EQ(VaultCount, 0);
    EXPECT_EQ(HistoryRecords(), 0);
    ReadTopTenFile();
    for (int list = 1; list <= kTopTenLists; ++list)
        for (int e = 1; e <= kTopTenEntries; ++e)
            EXPECT_NE(TopTen[list].ProjectId[e], film.ProjectId) << list;
    TopTen = {};
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), 1) << "the game's end alone";

    // Once the game is over nothing premieres at all.
    CurGame.YearsPlayed = 3;
    StartPremiere();
    EXPECT_EQ(test::GetProject(2, kSlot).ProjectIdx, kSlot);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Premiere, AGenreOutsideTheTablesCountsInNoGenre) {
    // Regression: genre 0 or above 82 indexed the genre counts out of range.
    for (int genre : {0, 83, 255}) {
        SCOPED_TRACE(genre);
        ProjectRec film = Film(3, Money(), Money());
        film.Genre = genre;
        Book(3, film);
        StartPremiere();
        for (int g = 1; g <= 82; ++g) EXPECT_EQ(Players[3].PremiereTableA[g], 0) << g;
        EXPECT_EQ(test::GetProject(3, kSlot).ProjectIdx, 0) << "the premiere went to its end";
    }
}

TEST_F(Premiere, APersonsFilmWithAStoredResultShowsEveryScreen) {
    CurGame.HumanFlags[2] = Flag::True;
    CurGame.TheaterPicFile = "theater02.jpg";
    test::CopyImageFile("PicOther/theater02.jpg");
    test::CopyImageFile("MstPics/world.jpg");
    // The film was released on this computer before.
    MovieListRec start, stored;
    stored.ProjectId = Money(424242);
    stored.RevenueA[0] = Money(12345678);
    stored.RevenueB[0] = Money(2000000);
    stored.Performance[1] = 4;
    std::string history(reinterpret_cast<const char*>(&start), sizeof start);
    history.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    test::WriteDataFile("MstFiles/QVRg.dat", history);
    TopTen = {};
    WriteTopTenFile();
    const std::string listsBefore =
        test::ReadNativeFile(test::DataDir() / "MstFiles" / "TopTen.dat");
    Book(2, Film(2, Money(), Money()));
    AnswerScreens(-1);
    ScriptRandomDraws({Below(45, 100)});  // the split's row for draws 41-50

    StartPremiere();

    EXPECT_EQ(calls, (std::vector<std::string>{
                         "talent", "summary, fresh 0", "wait release summary", "marquee",
                         "wait premiere marquee", "credit lines -1", "layout credits",
                         "play credits", "display", "wait box-office display", "breakdown 1929"}));
    EXPECT_TRUE(test::ShownMessages().empty()) << "both pictures were found";
    // The stored result, split afresh; no list tested, no history record added.
    EXPECT_FLOAT_EQ(OtherProject.MarketPerformance[3].get(), 1.9f);
    EXPECT_EQ(OtherProject.RevenueA[1], Money(12345678));
    EXPECT_EQ(OtherProject.Performance[1], 4);
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "MstFiles" / "TopTen.dat"), listsBefore);
    EXPECT_EQ(HistoryRecords(), 2);
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), 1) << "no top-ten item";
    EXPECT_EQ(ActionCode, 0);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(CurGame.MenuBarReady, -1);
    EXPECT_EQ(AgendaCount, 0) << "a person sees the breakdown instead";
    EXPECT_EQ(test::GetProject(2, kSlot).ProjectIdx, 0);
    EXPECT_EQ(MenuItems(5).Enabled, -1);
}

// Regression: while a page of a person's premiere waited (the release summary, the marquee, the
// box-office display), End Turn, the icons and the keys rang the bell alone. Each says how the
// page goes on: the summary by its answers, the other two by a click anywhere.
TEST_F(Premiere, EveryPageOfAPersonsPremiereSaysHowToGoOn) {
    CurGame.HumanFlags[2] = Flag::True;
    CurGame.TheaterPicFile = "theater02.jpg";
    test::CopyImageFile("PicOther/theater02.jpg");
    test::CopyImageFile("MstPics/world.jpg");
    Book(2, Film(2, Money(), Money()));
    AnswerScreens(-1);
    Hooks.ShowReleaseSummary = [] { DrawReleaseSummary(); };
    const auto answer = [](std::string_view name) {
        if (name == "release summary") {
            EventFlag = -1;
            CurScreen = -1;
        } else if (name == "premiere marquee") {
            ActionCode = 98491;
        } else if (name == "box-office display") {
            CurScreen = -1;
        }
    };
    std::vector<std::string> said;
    SetPlayerWaitScript([&](std::string_view name) {
        SCOPED_TRACE(name);
        for (const std::string& note : test::NotesForTriesToGetPast())
            said.push_back(std::string(name) + ": " + note);
        answer(name);
    });
    TurnInProgress = true;  // a premiere runs within End Turn
    StartPremiere();
    TurnInProgress = false;
    SetPlayerWaitScript(nullptr);
    const std::string summary = "release summary: Go on with the premiere by \"" +
                                TrimBlanks(GetDictText(267)) + "\" or \"" +
                                TrimBlanks(GetDictText(268)) + "\".";
    const std::string click = "Go on with the premiere by a click anywhere on the screen.";
    EXPECT_EQ(said, (std::vector<std::string>{summary, summary, summary,
                                              "premiere marquee: " + click,
                                              "premiere marquee: " + click,
                                              "premiere marquee: " + click,
                                              "box-office display: " + click,
                                              "box-office display: " + click,
                                              "box-office display: " + click}));
}

TEST_F(Premiere, APersonsStraightToDvdFilmAndASummaryThatCannotBeDrawn) {
    struct Case {
        const char* name;
        int screens;
        bool drawFails;
        std::vector<std::string> calls;
    } cases[] = {
        {"straight to DVD: the summary only",
         0,
         false,
         {"rate roles", "rate film", "box office", "talent", "summary, fresh -1",
          "wait release summary", "breakdown 1929"}},
        // Regression: a summary that could not be drawn stopped the premiere half-done.
        {"the summary cannot be drawn",
         10,
         true,
         {"rate roles", "rate film", "box office", "talent", "summary, fresh -1",
          "breakdown 1929"}},
    };
    CurGame.HumanFlags[2] = Flag::True;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        ProjectRec film = Film(2, Money(), Money());
        film.Screens = c.screens;
        film.ProjectId = Money(c.screens + 1000);
        Book(2, film);
        const long long history = HistoryRecords();
        VaultCount = 0;
        AnswerScreens(-1);
        if (c.drawFails) {
            Hooks.ShowReleaseSummary = [this] {
                calls.push_back("summary, fresh " + std::to_string(FreshResultFlag));
                DrawFailed = -1;
            };
        }
        StartPremiere();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(CurGame.MenuBarReady, 0);
        EXPECT_EQ(DrawFailed, 0);
        // Fault: after a summary that could not be drawn the screen code stayed the summary's.
        EXPECT_NE(CurScreen, 113);
        // The closing steps ran: history, vault, slot.
        EXPECT_EQ(HistoryRecords(), history + 1);
        EXPECT_GE(VaultCount, 1);
        EXPECT_EQ(test::GetProject(2, kSlot).ProjectIdx, 0);
        EXPECT_EQ(Players[2].SlotFlags[kSlot], -1);
    }
}

TEST_F(Premiere, APersonsPremiereBeforeItsScreensAreBuiltNeitherWaitsNorPauses) {
    // No summary, marquee, credits or display, no pictures in the folder, credits chosen.
    Hooks.ShowReleaseSummary = nullptr;
    PremiereServices.ShowPremiereMarquee = nullptr;
    PremiereServices.RunBoxOfficeDisplay = nullptr;
    PremiereServices.BuildEndCreditLines = nullptr;
    PremiereServices.LayoutEndCredits = nullptr;
    PremiereServices.PlayEndCredits = nullptr;
    CurGame.HumanFlags[2] = Flag::True;
    Book(2, Film(2, Money(), Money()));
    EventFlag = -1;
    StartPremiere();
    EXPECT_TRUE(PlayerWaitsAsked.empty());
    EXPECT_TRUE(test::ShownMessages().empty()) << "no picture was looked for";
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(ActionCode, 0);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(CurGame.MenuBarReady, -1);
    EXPECT_EQ(test::GetProject(2, kSlot).ProjectIdx, 0);
}

}  // namespace
}  // namespace velmora
