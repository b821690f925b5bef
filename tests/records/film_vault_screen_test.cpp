// The revenue breakdown (every partner case, the role rows, the help records, the premiere's
// wait), the film vault list (sort columns, filters, the partner mark, sub-genres, tab 10, a
// rival's film that must not reach the project file) and a vault film's awards page.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "projects/project_costs.h"
#include "projects/project_defaults.h"
#include "projects/project_summary.h"
#include "records/film_awards_page.h"
#include "records/film_revenue_totals.h"
#include "records/film_vault_file.h"
#include "records/film_vault_screen.h"
#include "records/reports_fixture.h"
#include "records/revenue_breakdown.h"
#include "release/revenue_posting.h"
#include "support/drawn_boxes.h"
#include "support/money_print.h"
#include "support/test_support.h"
#include "ui/menu_router.h"
#include "ui/panel_styles.h"
#include "ui/player_wait.h"
#include "ui/tab_router.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

using test::kViewer;

struct VaultFixture : test::ReportsFixture {
    void SetUp() override {
        ReportsFixture::SetUp();
        test::OpenTestGameDict({{963, "Sold To"},
                                {1014, "Directed by"},
                                {1018, "Produced by"},
                                {1096, "Rentals"},
                                {1097, "No Partner"},
                                {1098, "Studio Rentals"},
                                {1106, "Partners' Share"},
                                {1113, "Net Profit"},
                                {1115, "Net Gain"},
                                {1116, "Net Loss"},
                                {1120, "Rentals"},
                                {1969, "Week"},
                                {948, "All Years"},
                                {946, "That film is not in the vault."},
                                {267, "WON"},
                                {1612, "Best Film"},
                                {1613, "Best Director"},
                                {1614, "Best Actor"},
                                {1615, "Best Actress"},
                                {1616, "Best Supporting Actor"},
                                {1617, "Best Supporting Actress"},
                                {1954, "Best Original Screenplay"},
                                {1955, "Best Adapted Screenplay"},
                                {45, "Original Screenplay"},
                                {1618, "Adapted Screenplay"},
                                {862, "Director"},
                                {906, "TV Television Series"},
                                {1099, "Cable TV"},
                                {1100, "Broadcast TV"},
                                {1102, "Pay-Per-View"},
                                {1103, "M & L"},
                                {611, "Sound Track"}});
        AppTitle = "Velmora";
        test::WriteDataFile(
            "SavedGames/SG000/QVRGameTalent.tdb",
            std::string(static_cast<std::size_t>(kTalentCount) * kTalentRecLen, '\0'));
        OpenTalentFile();
        TalentRec t;
        t.FirstName = "Ada";
        t.LastName = "Quill";
        t.MiddleName = "";
        PutRecord(CurGame.TalentFileNo, 5, t);
        LoadLabelArrays();
    }
    void TearDown() override {
        SetPlayerWaitScript({});
        ReportsFixture::TearDown();
    }

    // A film with round revenue figures: domestic gross 1000 (rentals 500), foreign gross
    // 800 (rentals 400, partners' part 60), ancillaries 1-6 on each side.
    static ProjectRec Released() {
        ProjectRec f;
        f.Title = "Iron Meadow";
        f.RevenueA[1] = Money(1000);
        f.RevenueA[2] = Money(500);
        f.RevenueB[1] = Money(800);
        f.RevenueB[2] = Money(400);
        f.RevenueB[11] = Money(60);
        for (int k = 4; k <= 9; ++k) {
            f.RevenueA[k] = Money(k - 3);
            f.RevenueB[k] = Money(10 * (k - 3));
        }
        f.FranchiseValue1 = Money(21);
        f.FranchiseValue2 = Money(210);
        f.RevenueTotal9 = Money(1131);
        return f;
    }
    static void Show(const ProjectRec& f) {
        CurProject = f;
        OtherProject = f;
        UserChoice = 0;
        OpenRevenueBreakdown();
    }
    static std::string C4(int k) { return ItemText(ScreenItems[k].Caption4); }
};

using Breakdown = VaultFixture;

TEST_F(Breakdown, EveryPartnerCaseOfTheRentalRows) {
    struct Case {
        const char* name;
        int domesticPartner, foreignPartner;
        long long b, c, d;
        // column 1 rows 7, 8, 20, 21 (label / second / third) and 31; column 3 rows 4, 5, 15, 16
        std::vector<std::string> rows;
    } cases[] = {
        {"none",
         0,
         0,
         0,
         0,
         0,
         {"Studio Rentals", "$500", "$500", "No Partner", "", "", "Studio Rentals", "$400", "$400",
          "No Partner", "", "", "$0", "$0", "$500", "$0", "$400"}},
        {"domestic",
         2,
         0,
         1000,
         0,
         0,
         {"Partner Revenue", "$500", "", "Sold To Harbour Films", "$1,000", "$1,000",
          "Studio Rentals", "$400", "$400", "No Partner", "", "", "$500", "$1,000", "$0", "$0",
          "$400"}},
        {"foreign only",
         0,
         2,
         0,
         2000,
         0,
         {"Studio Rentals", "$500", "$500", "No Partner", "", "", "Harbour Films", "$60", "",
          "Sold To Harbour Films", "$2,000", "$2,000", "$60", "$0", "$500", "$2,000", "$0"}},
        {"regional, D > 0",
         0,
         0,
         0,
         0,
         300,
         {"Studio Rentals", "$500", "$500", "No Partner", "", "", "Studio Rentals", "$400", "$400",
          "Regional Partner", "$60", "", "$60", "$0", "$500", "$0", "$400"}},
        {"regional, D = 0",
         0,
         0,
         0,
         0,
         0,
         {"Studio Rentals", "$500", "$500", "No Partner", "", "", "Studio Rentals", "$400", "$400",
          "No Partner", "", "", "$0", "$0", "$500", "$0", "$400"}},
        {"both",
         2,
         3,
         1000,
         2000,
         0,
         {"Partner Revenue", "$500", "", "Sold To Harbour Films", "$1,000", "$1,000",
          "Studio "
          "3",
          "$60", "", "Sold To Studio 3", "$2,000", "$2,000", "$560", "$1,000", "$0", "$2,000",
          "$0"}},
    };
    Players[3].StudioName = "Studio 3";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec f = Released();
        f.DomesticPartner = static_cast<std::int16_t>(c.domesticPartner);
        f.ForeignPartner = static_cast<std::int16_t>(c.foreignPartner);
        f.DomesticPartnerAmount = Money(c.b);
        f.ForeignPartnerAmount = Money(c.c);
        f.RevenueAmountA = Money(c.d);
        if (std::string(c.name).starts_with("regional")) f.RegionalPartners[3] = 1;
        Show(f);
        const std::vector<std::string> got = {C1(7),  C2(7),  C3(7),  C1(8),  C2(8),  C3(8),
                                              C1(20), C2(20), C3(20), C1(21), C2(21), C3(21),
                                              C2(31), V(66),  V(67),  V(77),  V(78)};
        EXPECT_EQ(got, c.rows);
        const Money B = Money(c.b), C = Money(c.c);
        const Money domestic = (B != Money() ? B : Money(500)) + Money(21);
        const Money foreign = (C != Money() ? C : Money(400)) + Money(210);
        EXPECT_EQ(V(88), FormatMoney(domestic + foreign));
        // The partner's price in the domestic P&A row wipes the studio's P&A.
        EXPECT_EQ(ScreenItems[66].HasHelp == -1 ? ScreenItems[66].HelpNo : 0, c.b > 0 ? 427 : 0);
        EXPECT_EQ(ScreenItems[77].HasHelp == -1 ? ScreenItems[77].HelpNo : 0, c.c > 0 ? 426 : 0);
    }
}

// The summary column named the broadcast market with the source kind "TV Television Series".
TEST_F(Breakdown, TheSummaryNamesTheSixMarketsAsTheBreakdownDoes) {
    Show(Released());
    const std::vector<std::string> markets = {"Cable TV",     "Broadcast TV", "DVD",
                                              "Pay-Per-View", "M & L",        "Sound Track"};
    // column 1 rows 9-14 and 22-27; column 3 rows 6-11 and 17-22
    for (const int first : {9, 22, 62 + 6, 62 + 17}) {
        std::vector<std::string> labels;
        for (int k = 0; k < 6; ++k) labels.push_back(C1(first + k));
        EXPECT_EQ(labels, markets) << "from item " << first;
    }
    EXPECT_EQ(V(62 + 7), "$2");
    EXPECT_EQ(V(62 + 18), "$20");
}

TEST_F(Breakdown, TheColoursOfThePartnerRows) {
    ProjectRec f = Released();
    f.DomesticPartner = 2;
    f.DomesticPartnerAmount = Money(1000);
    f.DomesticPA = Money(77);
    Show(f);
    EXPECT_EQ(ScreenItems[7].Caption2Colour, kViewer[2]);  // warning
    EXPECT_EQ(ScreenItems[8].Caption3Colour, kViewer[1]);  // gain
    EXPECT_EQ(C3(38), "$0");
    f.DomesticPartnerAmount = Money();
    Show(f);
    EXPECT_EQ(C3(38), "$77");
    EXPECT_EQ(ScreenItems[7].Caption3Colour, kViewer[1]);
}

TEST_F(Breakdown, RoleRowsAndHelpRecords) {
    ProjectRec f = Released();
    f.RoleTalentId[1] = 5;
    f.RolePoints[1] = 10;
    f.RevenueStreams[1] = Money(12);
    f.RoleTalentId[2] = 0;  // not hired
    f.RolePoints[2] = 7;
    f.RoleTalentId[3] = 3000;  // not a talent id: a damaged saved game
    f.RoleTalentId[11] = 5;
    f.RevenueStreams[11] = Money(9);
    f.RoleTalentId[12] = 5;
    f.RevenueTotal2 = Money(-4);
    Show(f);
    EXPECT_EQ(C1(47), "Ada Quill");
    EXPECT_EQ(C2(47), "10%");
    EXPECT_EQ(C3(47), "$12");
    EXPECT_EQ(ScreenItems[47].Caption3Colour, kViewer[2]);
    for (int item : {48, 49}) {
        EXPECT_EQ(C1(item), "");
        EXPECT_EQ(C2(item), "");
        EXPECT_EQ(C3(item), "");
    }
    EXPECT_EQ(C1(57), "Directed by Ada Quill");
    EXPECT_EQ(C2(57), "0%");
    EXPECT_EQ(C3(57), "$9");  // the stored payout, points or not
    EXPECT_EQ(C1(58), "Produced by Ada Quill");
    EXPECT_EQ(C1(62), "Net Loss");
    EXPECT_EQ(ScreenItems[62].Caption4Colour, kViewer[2]);

    std::vector<std::pair<int, int>> helps;
    for (int k = 1; k <= 93; ++k)
        if (ScreenItems[k].HasHelp == -1) helps.push_back({k, ScreenItems[k].HelpNo});
    const std::vector<std::pair<int, int>> expected = {{1, 380},  {6, 381},  {32, 382}, {38, 421},
                                                       {39, 446}, {40, 420}, {41, 63},  {63, 384}};
    EXPECT_EQ(helps, expected);
}

// Fault: every amount was rounded alone, so the payouts shown came to $2 more than the points
// shown and the net profit to a dollar more than the income less the costs; and the studio net
// revenue left out the partner's price that the lines above it count.
TEST_F(Breakdown, EveryTotalShownIsTheSumOfTheLinesShownBesideIt) {
    ProjectRec f = Released();
    f.DomesticPartner = 2;
    f.DomesticPartnerAmount = Money(1000);
    f.ProductionBudget = Money(100);
    f.TalentCostTotal = Money(50);
    f.OtherCost = Money::FromDouble(19.5);  // a cost line with cents
    f.DomesticPA = Money(99);
    f.ForeignPA = Money(99);
    f.MarketBudgetTotal = Money(1);  // a regional partner holds half the foreign market
    f.RegionalPartners[3] = 1;
    f.MarketShare[3] = 50.0f;
    for (int r : {1, 2, 11}) {
        f.RoleTalentId[r] = 5;
        f.RolePoints[r] = 5;
    }
    ComputeFilmRevenueTotals(f);
    f.RevenueTotal3 = TruncateMoney(f.RevenueTotal3);  // as the premiere posts it
    ASSERT_EQ(f.RevenueStreams[1], Money::FromDouble(70.575));
    ASSERT_EQ(f.RevenueTotal1, Money::FromDouble(1411.5));
    Show(f);
    const auto dollars = test::ShownDollars;
    const auto sum = [&](std::initializer_list<std::string> texts) {
        long long total = 0;
        for (const std::string& t : texts) total += dollars(t);
        return total;
    };
    // Column 2: the costs, the net profit, the payouts and the net after points.
    EXPECT_EQ(sum({C3(38), C3(39), C3(40), C3(41)}), dollars(C4(42)));
    EXPECT_EQ(dollars(C4(35)) - dollars(C4(42)), dollars(C4(44)));
    EXPECT_EQ(sum({C3(47), C3(48), C3(57)}), dollars(C4(59)));
    EXPECT_EQ(C4(59), "$211");
    EXPECT_EQ(dollars(C4(44)) - dollars(C4(59)), dollars(C4(62)));
    // Column 3: each side, the two together, and the studio net revenue.
    EXPECT_EQ(sum({V(66), V(67), V(68), V(69), V(70), V(71), V(72), V(73)}), dollars(V(74)));
    EXPECT_EQ(sum({V(77), V(78), V(79), V(80), V(81), V(82), V(83), V(84)}), dollars(V(85)));
    EXPECT_EQ(dollars(V(74)) + dollars(V(85)), dollars(V(88)));
    EXPECT_EQ(V(66), "$1,000");
    EXPECT_EQ(dollars(V(88)) - dollars(V(90)), dollars(V(93)));
}

// Fault: the foreign "Rentals" line showed half an odd gross rounded up ($12,776,274) beside
// the studio's rentals of $12,776,273; and where partner prices had cents, the studio gross
// shown in the first two columns came out a dollar apart from the summary column's total.
TEST_F(Breakdown, OneFigureShowsTheSameDollarsWhereverThePageShowsIt) {
    struct Case {
        const char* name;
        int foreignPartner;
        double b, c;
        bool regional;
    } cases[] = {
        {"no partner", 0, 0, 0, false},
        {"foreign partner", 2, 0, 2000.5, false},
        {"regional partners", 0, 0, 0, true},
        {"both partners' prices with cents", 2, 1000.5, 2000.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec f = Released();
        // An odd foreign gross, divided as the premiere divides it.
        f.RevenueB[1] = Money(25552547);
        f.RevenueB[2] = TruncateMoney(f.RevenueB[1] * 0.5);
        f.RevenueB[11] = Money();
        if (c.regional) {
            f.RevenueAmountA = Money(300);
            f.RevenueB[10] = f.RevenueB[1] * 0.25;
            f.RevenueB[11] = HalfOfAmount(f.RevenueB[10]);
            f.RevenueB[2] = HalfOfAmount(f.RevenueB[1]) - f.RevenueB[11];
        }
        if (c.foreignPartner > 0) {
            f.RevenueB[2] = Money();
            f.RevenueB[11] = HalfOfAmount(f.RevenueB[1]);
        }
        if (c.b > 0) {
            f.DomesticPartner = 3;
            f.DomesticPartnerAmount = Money::FromDouble(c.b);
        }
        f.ForeignPartner = static_cast<std::int16_t>(c.foreignPartner);
        f.ForeignPartnerAmount = Money::FromDouble(c.c);
        ComputeFilmRevenueTotals(f);
        Show(f);
        const auto dollars = test::ShownDollars;
        // The foreign rentals are what rows 20 and 21 divide between the studio and partners.
        const long long parted = dollars(C2(20)) + (c.regional ? dollars(C2(21)) : 0);
        EXPECT_EQ(dollars(C2(19)), parted);
        if (c.foreignPartner == 0 && !c.regional) {
            EXPECT_EQ(C2(19), V(78));
        }
        // The studio gross: the breakdown's last line, the film's income and the summary total.
        EXPECT_EQ(C3(29), C4(35));
        EXPECT_EQ(C3(29), V(88));
    }
}

TEST_F(Breakdown, TheLayoutEdges) {
    Show(Released());
    const ScreenLayoutRec& L = ScreenLayout;
    // W 1024, M 20: 0.3565 W = 365.056 -> 366; the label span 20 + 110.08 -> 131.
    EXPECT_EQ(L.ColumnCount, 3);
    EXPECT_EQ(L.ColLeft[1], 1);
    EXPECT_EQ(L.ColRight[1], 366);
    EXPECT_EQ(L.Cap1Right[1], 131);
    EXPECT_EQ(L.ColLeft[2], 370);
    EXPECT_EQ(L.ColLeft[3], L.ColRight[2] + 4);
    EXPECT_EQ(L.ValueLeft[3], L.Cap1Right[3] + 2);
    EXPECT_EQ(ScreenItems[1].HeadingWidth, 366);
    EXPECT_EQ(ScreenItems[63].HeadingWidth, 260);  // 0.254 W, wider than column 3
    EXPECT_EQ(L.LineX1[1], L.ColLeft[2] - 2);
    EXPECT_EQ(L.LineX1[2], L.ColLeft[3] - 2);
    EXPECT_EQ(L.LineY2[1], 501 - 10);
}

TEST_F(Breakdown, ThePremiereWaitsForTheTabAndPutsTheMenuBarBack) {
    CurGame.MenuBarReady = -1;
    std::vector<std::string> seenWhileWaiting;
    SetPlayerWaitScript([&](std::string_view) {
        seenWhileWaiting = {WorkText, std::to_string(CurGame.MenuBarReady.get()),
                            std::to_string(UserChoice)};
        RouteSubMenuChoiceTable();  // the player picks the strip's one tab
    });
    CurProject = Released();
    OtherProject = CurProject;
    UserChoice = kBreakdownWaitChoice;
    OpenRevenueBreakdown();
    EXPECT_EQ(seenWhileWaiting, (std::vector<std::string>{"Breakdown", "0", "0"}));
    EXPECT_EQ(CurGame.MenuBarReady.get(), -1);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(WorkText, "");
    EXPECT_EQ(PlayerWaitsAsked, (std::vector<std::string>{"revenue breakdown"}));
}

using Vault = VaultFixture;

ProjectRec VaultFilm(int owner, const char* title, int year, int month, long long gross) {
    ProjectRec f;
    f.OwnerStudio = static_cast<std::int16_t>(owner);
    f.Title = title;
    f.ReleaseYear = static_cast<std::int16_t>(year);
    f.ReleaseMonth = static_cast<std::uint8_t>(month);
    f.ReleaseWeek = 2;
    f.Genre = 1;
    f.RevenueA[1] = Money(gross);
    f.sqAnchor = -1;
    return f;
}

// The row the vault screen lists for `film`, stored in the vault as its newest film, with the
// list in sort order `sort` over every studio's films of every year, the list wide enough for
// every row.
std::string ListedRow(const ProjectRec& film, int sort) {
    test::ReportsFixture::Store(film);
    Players[1].VaultPageSettings[1] = -1;
    Players[1].VaultPageSettings[2] = static_cast<std::int16_t>(sort);
    ActionCode = 0;
    SrcList.Width = 4000;
    DrawVaultScreen();
    for (std::size_t k = 0; k < SrcList.ItemData.size(); ++k)
        if (SrcList.ItemData[k] == VaultCount) return SrcList.Items[k];
    ADD_FAILURE() << "not listed: " << film.Title.trimmed();
    return {};
}

TEST_F(Vault, TheCellsOfARowInEachSortOrder) {
    DictMark441 = "(";
    DictMark442 = ")";
    ProjectRec f = VaultFilm(2, "Iron Meadow", 1991, 3, 1500);
    f.RevenueB[1] = Money(500);
    const std::string title = "Iron Meadow                   ";
    const std::string studio = "Harbour Films         ";
    std::string month;
    MonthText(3, month);
    const std::string date =
        ("1991 03 (" + month + ") Week 2" + std::string(18, ' ')).substr(0, 18);
    const std::string gross = "          $2,000";
    std::string genre;
    GenreText(1, genre);
    genre.resize(20, ' ');
    const std::string rows[6] = {
        "",
        studio + " " + title + " " + genre + " " + date + " " + gross,
        title + " " + genre + " " + date + " " + gross + " " + studio,
        date + " " + studio + " " + title + " " + genre + " " + gross,
        genre + " " + title + " " + date + " " + gross + " " + studio,
        gross + " " + title + " " + genre + " " + date + " " + studio,
    };
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(ListedRow(f, s), rows[s]) << s;
    EXPECT_EQ(ListedRow(f, 0), rows[1]);  // a stored order outside 1-5
}

TEST_F(Vault, PartnerMarkSubGenresAndDamagedCodes) {
    Players[2].StudioName = "Harbour Films International Group";
    ProjectRec f = VaultFilm(2, "A", 1991, 3, 1);
    f.ForeignPartnerAmount = Money(1);
    // The mark follows the whole name: the studio cell is as wide as it needs.
    EXPECT_EQ(ListedRow(f, 1).substr(0, 36), "Harbour Films International Group * ");
    std::string genre, sub;
    GenreText(1, genre);
    SubGenreText(2, sub);
    for (int code : {0, 9}) {
        f.SubGenre = static_cast<std::uint8_t>(code);
        EXPECT_EQ(ListedRow(f, 4).substr(0, 20), (genre + std::string(20, ' ')).substr(0, 20));
    }
    f.SubGenre = 2;
    EXPECT_EQ(ListedRow(f, 4).substr(0, 20),
              (genre + " " + sub + std::string(20, ' ')).substr(0, 20));
    f.Genre = 250;
    f.SubGenre = 250;
    f.ReleaseMonth = 77;
    EXPECT_EQ(ListedRow(f, 4).substr(0, 20), std::string(20, ' '));
    EXPECT_EQ(ListedRow(f, 3).substr(0, 11), "1991 77 " + DictMark441 + DictMark442 + " ");
}

TEST_F(Vault, TheListInSortOrderWithTheStudioAndYearFilters) {
    Players[1].SlotsInUse = 2;
    Store(VaultFilm(1, "Zeta", 1990, 5, 900));
    Store(VaultFilm(2, "Alpha", 1991, 1, 100));
    Store(VaultFilm(1, "Mid", 1991, 2, 50));
    Store(VaultFilm(0, "Nobody", 1991, 2, 50));    // no owner: never listed
    Store(VaultFilm(14, "Strange", 1991, 2, 50));  // not a studio of the game
    auto listed = [] {
        std::vector<long long> data = SrcList.ItemData;
        return data;
    };
    struct Case {
        int sort, all, year;
        std::vector<long long> rows;
    } cases[] = {
        {2, 0, 0, {3, 1}},      // own films by title
        {2, -1, 0, {2, 3, 1}},  // every studio by title
        {5, -1, 0, {3, 2, 1}},  // smallest gross first
        {3, -1, 0, {1, 2, 3}},  // earliest release first
        {3, -1, 2, {2, 3}},     // 1991 only
        {1, -1, 1, {1}},        // 1990 only
    };
    for (const Case& c : cases) {
        Players[1].VaultPageSettings[2] = static_cast<std::int16_t>(c.sort);
        Players[1].VaultPageSettings[1] = static_cast<std::int16_t>(c.all);
        ActionCode = c.year;
        DrawVaultScreen();
        EXPECT_EQ(listed(), c.rows) << c.sort << " " << c.all << " " << c.year;
    }
}

// An empty list said nothing, a bare box: its one row says why, and names no film.
TEST_F(Vault, AnEmptyListSaysWhy) {
    test::OpenTestGameDict(
        {{1992, "No films yet."}, {2023, "None of yours."}, {2067, "None then."}});
    Players[1].SlotsInUse = 1;
    // a film stored first (its studio, 0: none), the studio switch, the year filter, the row
    const struct {
        int owner, all, year;
        const char* row;
    } cases[] = {
        {0, -1, 0, "No films yet."},
        {2, 0, 0, "None of yours."},  // a rival's film only
        {0, -1, 5, "None then."},     // none in 1994
        {1, 0, 5, "None then."},      // the studio's own film, of 1991
    };
    for (const auto& c : cases) {
        if (c.owner != 0) Store(VaultFilm(c.owner, "Film", 1991, 1, 100));
        Players[1].VaultPageSettings[1] = static_cast<std::int16_t>(c.all);
        ActionCode = c.year;
        DrawVaultScreen();
        EXPECT_EQ(SrcList.Items, std::vector<std::string>{c.row});
        EXPECT_EQ(SrcList.ItemData, std::vector<long long>{0});
    }
}

TEST_F(Vault, OpeningTheScreenAndTheYearLabel) {
    Store(VaultFilm(2, "Alpha", 1991, 1, 100));
    Players[1].SlotsInUse = 0;
    CurGame.YearsPlayed = 0;
    CurScreen = 17;
    ActionCode = 0;
    OpenVaultScreen();
    EXPECT_EQ(Players[1].VaultPageSettings[1], -1);  // no projects: every studio's films
    EXPECT_EQ(SrcList.ItemData.size(), 1u);
    EXPECT_FALSE(SrcAmtLabel.Visible);
    CurGame.YearsPlayed = 3;
    DrawVaultScreen();
    EXPECT_TRUE(SrcAmtLabel.Visible);
    EXPECT_NE(SrcAmtLabel.Caption.find("All Years"), std::string::npos);
    ActionCode = 2;
    DrawVaultScreen();
    EXPECT_NE(SrcAmtLabel.Caption.find("1991"), std::string::npos);
}

TEST_F(Vault, TabTenOnlyForOwnFilmsWhileTheGameRuns) {
    Store(VaultFilm(1, "Own", 1991, 1, 100));
    Store(VaultFilm(2, "Rival", 1991, 1, 100));
    CurScreen = 17;
    struct Case {
        int film, gameOver;
        bool enabled;
    } cases[] = {{1, 0, true}, {2, 0, false}, {1, -1, false}};
    for (const Case& c : cases) {
        CurGame.GameOver = static_cast<std::int16_t>(c.gameOver);
        OpenVaultFilmBreakdown(c.film);
        EXPECT_EQ(SubMenuText(10).Enabled, c.enabled) << c.film << " " << c.gameOver;
        EXPECT_TRUE(SubMenuText(10).Visible);
        EXPECT_EQ(CurPage, 7);
        EXPECT_EQ(C1(1), GetDictText(1092));  // the breakdown is drawn
        EXPECT_EQ(CurProject.VaultNo, c.film);
    }
}

TEST_F(Vault, AnUnreadableFilmLeavesTheOpenFilmAsItWas) {
    Store(VaultFilm(1, "Own", 1991, 1, 100));
    CurScreen = 17;
    OpenVaultFilmBreakdown(1);
    test::ExpectMessage();
    OpenVaultFilmBreakdown(9);
    EXPECT_EQ(CurProject.Title.trimmed(), "Own");
    EXPECT_EQ(CurPage, 7);
    ASSERT_FALSE(test::ShownMessages().empty());
    EXPECT_EQ(test::ShownMessages().back().text, "That film is not in the vault.");
}

TEST_F(Vault, ARivalsFilmOnEveryTabLeavesTheProjectFileAlone) {
    OpenProjectFile();
    CreateProjectFile();
    CurProject = VaultFilm(1, "Live Project", 0, 0, 0);
    CurProject.ProjectIdx = 1;
    WriteProjectRec(1);
    const auto path = test::DataDir() / "SavedGames/SG000/qvr_proj.dat";
    const std::string before = test::ReadNativeFile(path);

    ProjectRec rival = VaultFilm(2, "Rival Film", 1991, 1, 100);
    rival.ProjectIdx = 1;  // the same slot number as the live project
    Store(rival);
    CurScreen = 17;
    OpenVaultFilmBreakdown(1);
    for (int tab = 1; tab <= 10; ++tab) SelectSubMenuItem(tab);
    WriteProjectRec(1);  // what a sheet that writes back would do
    EXPECT_EQ(test::ReadNativeFile(path), before);

    RouteMenuBarEntry(3);  // the next screen: writing is back
    EXPECT_FALSE(VaultFilmShown);
}

// Fault: the overview, marketing and release tabs of a released film worked its release costs
// out afresh into the film, so its breakdown and release summary then showed the whole P&A of
// both sides, the partner's side and the regional partners' share included.
TEST_F(Vault, EveryTabShowsThePandAThePremiereSettledInAnyOrder) {
    ProjectRec film = VaultFilm(1, "Own", 1991, 1, 100);
    film.ScriptDone = Flag::True;
    film.Screens = 10;
    film.ReleaseCostItems[1] = Money(10000000);
    film.DomesticPartner = 2;
    film.DomesticPartnerAmount = Money(5000000);
    film.RegionalPartners[3] = 1;  // 10 per cent of the foreign market sold
    film.MarketShare[3] = 10.0f;
    film.MarketBudget[3] = Money(300000);
    film.MarketBudgetTotal = Money(300000);
    film.DomesticPA = Money();  // as the premiere settled them
    film.ForeignPA = Money(9000000);
    Store(film);
    CurScreen = 17;
    OpenVaultFilmBreakdown(1);
    // tab; the items showing the domestic and the foreign P&A, and their texts
    using ItemField = FixedText<50> ScreenItem::*;
    struct Shown {
        int tab;
        int domestic, foreign;
        ItemField field;
    };
    const Shown pages[] = {{1, 70, kSummaryForeignItem, &ScreenItem::ValueText},
                           {6, 86, 87, &ScreenItem::Caption2},
                           {7, 38, 40, &ScreenItem::Caption3},
                           {9, 8, 9, &ScreenItem::ValueText}};
    for (const int tab : {1, 7, 9, 5, 7, 6, 9, 1, 6, 7}) {
        SCOPED_TRACE(tab);
        SelectSubMenuItem(tab);
        for (const Shown& s : pages) {
            if (s.tab != tab) continue;
            EXPECT_EQ(ItemText(ScreenItems[s.domestic].*s.field), "$0");
            EXPECT_EQ(ItemText(ScreenItems[s.foreign].*s.field), "$9,000,000");
        }
        EXPECT_EQ(CurProject.DomesticPA, Money());
        EXPECT_EQ(CurProject.ForeignPA, Money(9000000));
    }
}

// A film of studio 1 as its premiere settled it: its release charged (the release costs worked
// out) and its totals stored, with territories sold to regional partners or with a foreign
// partner that paid for the foreign side.
ProjectRec SettledFilm(bool foreignPartner) {
    CurProject = ProjectRec();
    InitNewProjectRecord();  // a film starts as a new project
    ProjectRec film = CurProject;
    const ProjectRec listed = VaultFilm(1, "Own", 1991, 1, 100);
    film.OwnerStudio = listed.OwnerStudio;
    film.Title = listed.Title;
    film.ReleaseYear = listed.ReleaseYear;
    film.ReleaseMonth = listed.ReleaseMonth;
    film.ReleaseWeek = listed.ReleaseWeek;
    film.RevenueA[1] = listed.RevenueA[1];
    film.sqAnchor = listed.sqAnchor;
    film.ScriptDone = Flag::True;
    film.Greenlight = Flag::True;
    film.PreProductionStarted = Flag::True;
    film.Status = 255;
    film.SourceCost = Money(1000000);
    film.WritingCost = Money(500000);
    film.BudgetItem4 = Money(5000000);   // pre-production
    film.BudgetItem1 = Money(12000000);  // shooting
    film.BudgetItem7 = Money(3000000);   // post-production
    film.ProductionBudget = Money(20000000);
    film.TalentCostTotal = Money(5000000);
    film.SoundtrackCost = Money(250000);
    film.DvdCost = Money(150000);
    film.Screens = 10;
    film.ReleaseCostItems[1] = Money(10000000);
    film.ReleaseCostItems[2] = Money(3000000);
    if (foreignPartner) {
        film.ForeignPartner = 2;
        film.ForeignPartnerAmount = Money(6000000);
    } else {
        for (const auto& [territory, percent] : {std::pair{3, 10.0f}, std::pair{7, 25.0f}}) {
            film.RegionalPartners[territory] = 1;
            film.MarketShare[territory] = percent;
            film.MarketBudget[territory] = Money(1000000);
        }
        film.MarketBudgetTotal = Money(2000000);
    }
    CurGame.PrintCostPerScreen = Money(1000);
    CurProject = film;
    RecalcProjectReleaseCosts();  // the premiere's charge
    ComputeFilmRevenueTotals();
    return CurProject;
}

// Every text of the items of the page drawn last.
std::vector<std::string> PageTexts() {
    std::vector<std::string> texts;
    for (int k = 1; k <= kScreenItemCount; ++k) {
        const ScreenItem& it = ScreenItems[k];
        for (const auto field :
             {&ScreenItem::Caption1, &ScreenItem::Caption2, &ScreenItem::Caption3,
              &ScreenItem::Caption4, &ScreenItem::ValueText})
            texts.push_back(ItemText(it.*field));
    }
    return texts;
}

// The first byte at which the film on screen differs from `settled`, or -1.
long FirstChangedByte(const ProjectRec& settled) {
    const auto* a = reinterpret_cast<const unsigned char*>(&settled);
    const auto* b = reinterpret_cast<const unsigned char*>(&CurProject);
    for (std::size_t i = 0; i < sizeof(ProjectRec); ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return -1;
}

// Fault: the production tab of a released film worked its release costs out afresh into the
// film, so the overview, release tab, breakdown and release summary opened after it showed the
// whole foreign P&A (with a foreign partner, a P&A the studio never paid) and a higher total
// cost until the film was opened again.
TEST_F(Vault, EveryTabAfterEveryOtherShowsWhatThePremiereSettled) {
    constexpr int kTabs = 10;  // all of them enabled for the studio's own film
    for (const bool foreignPartner : {false, true}) {
        SCOPED_TRACE(foreignPartner ? "a foreign partner" : "territories sold");
        Store(SettledFilm(foreignPartner));
        const int film = VaultCount;
        CurScreen = 17;
        OpenVaultFilmBreakdown(film);
        ASSERT_TRUE(VaultFilmShown);
        const ProjectRec settled = CurProject;
        ASSERT_GT(settled.MarketBudgetTotal + settled.ForeignPartnerAmount, Money());

        // Each tab as it is drawn first after the film is opened. The overview shows the
        // P&A the premiere settled, and a total that is the sum of its lines, the source's first.
        std::vector<std::vector<std::string>> first(kTabs + 1);
        for (int tab = 1; tab <= kTabs; ++tab) {
            OpenVaultFilmBreakdown(film);
            SelectSubMenuItem(tab);
            first[tab] = PageTexts();
            ASSERT_FALSE(first[tab].empty()) << "tab " << tab << " drew no text to compare";
        }
        OpenVaultFilmBreakdown(film);
        SelectSubMenuItem(1);
        EXPECT_EQ(V(70), FormatMoney(settled.DomesticPA));
        EXPECT_EQ(V(kSummaryForeignItem), FormatMoney(settled.ForeignPA));
        EXPECT_EQ(V(kSummaryTotalItem),
                  FormatMoney(settled.SourceCost + settled.WritingCost + settled.ProductionBudget +
                              settled.TalentCostTotal + settled.SoundtrackCost +
                              settled.DomesticPA + settled.ForeignPA + settled.DvdCost));

        // Every tab after every other: the same texts, and the film as the premiere left it.
        for (int a = 1; a <= kTabs; ++a) {
            for (int b = 1; b <= kTabs; ++b) {
                SCOPED_TRACE(testing::Message() << "tab " << a << ", then tab " << b);
                SelectSubMenuItem(a);
                EXPECT_EQ(FirstChangedByte(settled), -1) << "drawing tab " << a;
                SelectSubMenuItem(b);
                EXPECT_EQ(FirstChangedByte(settled), -1) << "drawing tab " << b;
                EXPECT_EQ(PageTexts(), first[b]);
                if (HasFailure()) return;
            }
        }
    }
}

// Fault: the development tab of a released film showed no stars for Action to Suspense,
// Character Depth and Number Of Sets (five-box star rows lost their stars to the vault's lock),
// while the film's overview showed their ratings.
TEST_F(Vault, TheDevelopmentTabShowsTheFilmsStarsLocked) {
    ProjectRec film = VaultFilm(1, "Own", 1991, 1, 100);
    const int genre[5] = {4, 1, 5, 2, 1};  // Action, Comedy, Drama, Romance, Suspense
    for (int i = 0; i < 5; ++i) film.StoryLevels[3 + i] = static_cast<std::uint8_t>(genre[i]);
    film.StoryLevels[2] = 3;   // character depth
    film.StoryLevels[1] = 2;   // number of sets
    film.StoryLevelsB[1] = 4;  // a six-box crew row
    Store(film);
    CurScreen = 17;
    OpenVaultFilmBreakdown(1);
    SelectSubMenuItem(2);
    // item, stars shown
    const std::pair<int, int> rows[] = {{15, 4}, {16, 1}, {17, 5}, {18, 2},
                                        {19, 1}, {25, 3}, {28, 2}, {29, 4}};
    for (const auto& [item, stars] : rows) {
        EXPECT_EQ(ScreenItems[item].Sprite1Type, stars) << item;
        EXPECT_EQ(ScreenItems[item].Sprite1Size, 12) << item;  // shown, not clickable
    }
}

using AwardsPage = VaultFixture;

ProjectRec Nominee() {
    ProjectRec f;
    f.Title = "Iron Meadow";
    f.ReleaseYear = 1991;
    f.SourceKind = 40;
    f.WritingCredit = "Lena Ward";
    f.RoleTalentName[11] = "Otto Brand";
    for (int r = 1; r <= 5; ++r) {
        f.RoleActive[r] = true;
        f.RoleTalentName[r] = "Actor " + std::to_string(r);
        f.RoleTalentKind[r] = 1;
    }
    f.RoleTalentKind[1] = 2;  // a female lead
    return f;
}

TEST_F(AwardsPage, TheRowsOfANominatedFilm) {
    CurGame.GameYear = 1992;
    CurGame.GameMonth[1] = 6;
    ProjectRec f = Nominee();
    f.AwardFlagsA[1] = true;
    f.AwardFlagsB[1] = true;
    f.RoleAwardFlagsA[1] = true;
    f.RoleAwardFlagsA[3] = true;
    f.RoleAwardFlagsB[3] = true;
    f.AwardFlagsA[7] = true;
    CurProject = f;
    FillStudioAwards();
    EXPECT_EQ(C1(1), "1991");
    EXPECT_EQ(C1(2), "Velmora Awards");
    EXPECT_EQ(ScreenItems[1].Caption1Colour, kViewer[4]);
    struct Row {
        int item;
        std::string caption, value, second, third;
    } rows[] = {
        {5, "Best Film", "Iron Meadow", "Best Film", "WON"},
        {7, "Director", "Otto Brand", "", ""},
        {9, "", "Actor 1", "Best Actress", ""},
        {11, "", "Actor 3", "Best Supporting Actor", "WON"},
        {21, "Original Screenplay", "Lena Ward", "Best Original Screenplay", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        if (!r.caption.empty()) {
            EXPECT_EQ(C1(r.item), r.caption);
        }
        EXPECT_EQ(V(r.item), r.value);
        EXPECT_EQ(C2(r.item), r.second);
        EXPECT_EQ(C3(r.item), r.third);
    }
    for (int item = 9; item <= 13; ++item) EXPECT_EQ(ScreenItems[item].IsShown, -1);
    for (int item = 14; item <= 18; ++item) EXPECT_EQ(ScreenItems[item].IsShown, 0);
    EXPECT_EQ(StudioAwardStatues(), 1);

    CurProject.SourceKind = 3;
    CurProject.AwardFlagsA[8] = true;
    FillStudioAwards();
    EXPECT_EQ(C1(21), "Adapted Screenplay");
    EXPECT_EQ(C2(21), "Best Adapted Screenplay");
}

TEST_F(AwardsPage, WinsStayHiddenUntilTheCeremony) {
    ProjectRec f = Nominee();
    f.AwardFlagsA[1] = true;
    f.AwardFlagsB[1] = true;
    CurProject = f;
    CurGame.GameYear = 1992;
    for (int month : {2, 4}) {
        CurGame.GameMonth[1] = static_cast<std::int16_t>(month);
        FillStudioAwards();
        EXPECT_EQ(C2(5), "Best Film");
        EXPECT_EQ(C3(5), month < 4 ? "" : "WON");
        EXPECT_EQ(StudioAwardStatues(), month < 4 ? 0 : 1);
    }
}

// Regression: each name ran into its category ("Jaro FenerBest Director") at every size, the
// right-aligned name ending where the category began; a gap stands between them.
TEST_F(AwardsPage, AGapStandsBetweenEachNameAndItsCategory) {
    CurGame.GameYear = 1992;
    CurGame.GameMonth[1] = 6;
    ProjectRec f = Nominee();
    f.RoleTalentName[11] = "Jaro Fener";
    f.AwardFlagsA[2] = true;
    f.RoleAwardFlagsA[1] = true;
    f.AwardFlagsA[7] = true;
    CurProject = f;
    // name, category
    const std::pair<const char*, const char*> rows[] = {{"Jaro Fener", "Best Director"},
                                                        {"Actor 1", "Best Actress"},
                                                        {"Lena Ward", "Best Original Screenplay"}};
    for (const int width : {1024, 1280}) {
        SCOPED_TRACE(width);
        ScrWidth = static_cast<std::int16_t>(width);
        mb0->Move(0, 267, width, 501);
        test::DrawnBoxes drawn(mb0.get());
        DrawStudioAwards();
        for (const auto& [name, category] : rows) {
            SCOPED_TRACE(name);
            const TextRect said = drawn.TextBox(name);
            const TextRect won = drawn.TextBox(category);
            ASSERT_GT(said.right, said.left);
            ASSERT_GT(won.right, won.left);
            EXPECT_GE(won.left - said.right, 10) << "a gap between the two";
        }
        EXPECT_EQ(drawn.UnfitTexts(), std::vector<std::string>());
    }
}

// Regression: the adapted screenplay's row caption read "Best Screenplay Adaptati..." at 1,024
// (and shorter in the bold font); the game's own category texts stand whole in both fonts.
TEST_F(AwardsPage, TheGamesCategoryTextsStandWholeInBothFonts) {
    test::OpenTestGameDict({{1618, "Best Screenplay Adaptation"},
                            {1955, "Best Adapted Screenplay"},
                            {1617, "Best Supporting Actress"},
                            {267, "WON"}});
    CurGame.GameYear = 1992;
    CurGame.GameMonth[1] = 6;
    ProjectRec f = Nominee();
    f.SourceKind = 3;
    f.WritingCredit = "Gwenette Calcombe";
    f.AwardFlagsA[8] = true;
    f.AwardFlagsB[8] = true;
    f.RoleTalentKind[3] = 2;
    f.RoleAwardFlagsA[3] = true;
    CurProject = f;
    ActivePanel = 0;
    Players[CurPlayer].StyleFontName = MainFontName;
    Players[CurPlayer].StyleFontSize = 10.0f;
    for (const int width : {1024, 1280}) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + (bold ? " bold" : " plain"));
            ScrWidth = static_cast<std::int16_t>(width);
            mb0->Move(0, 267, width, 501);
            Players[CurPlayer].StyleBold = bold ? Flag::True : Flag::False;
            ApplyPlayerStyleToPanel();
            test::DrawnBoxes drawn(mb0.get());
            DrawStudioAwards();
            EXPECT_EQ(drawn.NotDrawn({"Best Screenplay Adaptation", "Best Adapted Screenplay",
                                      "Best Supporting Actress", "Gwenette Calcombe"}),
                      std::vector<std::string>());
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
            EXPECT_EQ(drawn.UnfitTexts(), std::vector<std::string>());
        }
    }
}

TEST_F(AwardsPage, StatuesCentredOnTheWindow) {
    EXPECT_EQ(StatueLeft(1, 1), 512 - 25);
    EXPECT_EQ(StatueLeft(1, 3), 512 - 75);
    EXPECT_EQ(StatueLeft(2, 3), 512 - 25);
    EXPECT_EQ(StatueLeft(3, 3), 512 + 25);
    ProjectRec f = Nominee();
    CurProject = f;
    EXPECT_EQ(StudioAwardStatues(), 0);
    for (int c : {2, 4, 8}) CurProject.AwardFlagsB[c] = true;
    EXPECT_EQ(StudioAwardStatues(), 3);
}

}  // namespace
}  // namespace velmora
