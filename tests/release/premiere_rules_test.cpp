// The premiere's rules: the market split, the revenue posting, the top-ten check, the stored
// result and the release-count goal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "agenda/agenda_fixture.h"
#include "core/award_files.h"
#include "core/game_records.h"
#include "core/history_files.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "finance/ledger.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "release/box_office_fixture.h"
#include "release/market_split.h"
#include "release/revenue_posting.h"
#include "release/stored_result.h"
#include "release/top_ten_check.h"
#include "support/money_print.h"
#include "support/test_support.h"
#include "turn/game_over.h"

namespace velmora {
namespace {

using test::Below;

// Money(n) takes whole dollars, so amounts with cents in these tests come through this helper:
// Dollars(2.5) is two and a half dollars.
Money Dollars(double d) {
    return Money::FromDouble(d);
}

// The split of a foreign gross with the given draw.
void Split(Money foreignGross, int draw) {
    // SplitForeignMarkets takes the gross from element 1 of RevenueB and one random draw below
    // 100, so both must be in place before the call. The scripted draw fixes the row of
    // percentages.
    CurProject.RevenueB[1] = foreignGross;
    ScriptRandomDraws({Below(draw, 100)});
    SplitForeignMarkets();
}

// The draws sit on both sides of the row boundaries. Draws 1 to 10 take row 0, 11 to 20 row 1, and
// so on up to 50. Draw 0 belongs with 51 to 99 in row 5, not with the low draws.
TEST(MarketSplit, TheDrawPicksTheRowAndEveryRowAddsUpToAHundred) {
    // Market 3's percentage tells the rows apart.
    const float market3[6] = {3.4f, 3.2f, 2.4f, 3.8f, 1.9f, 2.8f};
    // The row is an index into market3 above, counted from 0; its six values all differ, so a
    // wrong row cannot pass by chance.
    struct Case {
        int draw, row;
    } cases[] = {{0, 5},  {1, 0},  {10, 0}, {11, 1}, {20, 1}, {21, 2},
                 {30, 2}, {31, 3}, {41, 4}, {50, 4}, {51, 5}, {99, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        CurProject = ProjectRec{};
        Split(Money(1000000), c.draw);
        EXPECT_FLOAT_EQ(CurProject.MarketPerformance[3].get(), market3[c.row]);
        // The percentage is divided by 100 in single precision and only then widened to double.
        // The expected value must follow the same steps, or the exact comparison could miss by a
        // rounding error. Draw 1 gives about $34,000 of the million.
        EXPECT_EQ(CurProject.MarketRevenue[3],
                  Money(1000000) * static_cast<double>(market3[c.row] / 100.0f));
    }
    // One draw for each of the six rows, with 0 standing for row 5. The percentages are floats, so
    // their sum is compared within a tolerance.
    for (int draw : {0, 5, 15, 25, 35, 45}) {
        SCOPED_TRACE(draw);
        double sum = 0;
        for (float p : MarketPercentRow(draw)) sum += p;
        EXPECT_NEAR(sum, 100.0, 1e-4);
    }
}

// RevenueStep collects the partner markets' percentages as a whole number and rounds after each
// addition. Markets 1 and 2 give 3.2, rounded to 3, then 3 + 4.4 = 7.4, rounded to 7; adding first
// would give 7.6 and so 8.
TEST(MarketSplit, PartnersPercentsAndGross) {
    // The percent does not depend on the gross. With nothing to split, markets 1, 2 and 3 still
    // give 3, then 7, then 7 + 3.4 = 10.4, rounded to 10.
    struct Case {
        const char* name;
        std::vector<int> partnerMarkets;
        Money foreign;
        int percent;
    } cases[] = {
        // Draw 1 takes the first row: markets 1 and 2 are 3.2 and 4.4.
        {"3.2 then 7.4 rounded, not 8", {1, 2}, Money(1000000), 7},
        {"no partner", {}, Money(1000000), 0},
        {"a half rounds to even: 4.5 gives 4", {16}, Money(1000000), 4},
        {"market 21 counts for the partners too", {21}, Money(1000000), 7},
        {"no foreign gross", {1, 2, 3}, Money(), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurProject = ProjectRec{};
        // The old amount must be replaced, not added to. In the case without partners it has to
        // come out as zero.
        CurProject.RevenueAmountA = Money(99);  // a partner gross from an earlier split
        // A market counts as a partner's when its entry in RegionalPartners is 1; the record was
        // just cleared, so the other markets are unsold.
        for (int m : c.partnerMarkets) CurProject.RegionalPartners[m] = 1;
        Split(c.foreign, 1);
        EXPECT_EQ(CurProject.RevenueStep, c.percent);
        Money partners, all;
        // The partners' gross is worked out again from the markets' stored revenue, so this check
        // holds whatever share each market received.
        for (int m = 1; m <= kForeignMarkets; ++m) {
            all += CurProject.MarketRevenue[m];
            if (CurProject.RegionalPartners[m] == 1) partners += CurProject.MarketRevenue[m];
        }
        EXPECT_EQ(CurProject.RevenueAmountA, partners);
        if (c.foreign == Money()) {
            EXPECT_EQ(all, Money());
        }
    }
    // A market takes its share of the foreign gross with the gross's cents dropped first.
    CurProject = ProjectRec{};
    // Draw 77 takes row 5, where market 1 has 3.9 percent. The 75 cents go before the
    // multiplication, so the share is taken of $123,456,789 and comes to about $4.8 million.
    Split(Dollars(123456789.75), 77);
    EXPECT_EQ(CurProject.MarketRevenue[1], Money(123456789) * static_cast<double>(3.9f / 100.0f));
}

// Fault: the markets' single-precision shares added up to the foreign gross only within a few
// dollars (row 21-30 of a $1,119,175,389 gross came to $10 more); the last market now takes
// what the territories leave.
TEST(MarketSplit, TheMarketsAddUpToTheForeignGross) {
    // The amounts cover a large gross, one with cents, one of a few dollars, where the shares are
    // fractions of a dollar, and zero.
    for (Money gross : {Money(1119175389), Dollars(123456789.75), Money(17), Money()}) {
        // Again one draw per row, as the rounding error of the shares differs from row to row.
        for (int draw : {1, 15, 25, 35, 45, 77}) {
            SCOPED_TRACE(std::to_string(gross.toDouble()) + " draw " + std::to_string(draw));
            CurProject = ProjectRec{};
            Split(gross, draw);
            Money all;
            for (int m = 1; m <= kForeignMarkets; ++m) {
                // The last market gets a remainder, not a share of its own, so it could fall below
                // zero if the other markets took too much.
                EXPECT_GE(CurProject.MarketRevenue[m], Money()) << m;
                all += CurProject.MarketRevenue[m];
            }
            // The sum must be exact, with no tolerance, but against the gross without its cents,
            // because that is the amount split.
            EXPECT_EQ(all, TruncateMoney(gross));
            // MarketPercentRow counts its markets from 0 and MarketRevenue from 1, so entry 0 here
            // is market 1. Its share must stay the plain percentage, showing that the correction
            // falls elsewhere.
            const float share = MarketPercentRow(draw)[0];
            EXPECT_EQ(CurProject.MarketRevenue[1],
                      TruncateMoney(gross) * static_cast<double>(share / 100.0f))
                << "a territory keeps its share";
        }
    }
}

// HalfOfAmount works in two steps: it rounds to a whole unit, a half going to the even neighbour,
// then halves and drops the remainder toward zero. So 5.5 becomes 6 and then 3, 4.5 becomes 4 and
// then 2, and -7 gives -3, not -4.
TEST(RevenuePosting, HalfOfAnAmount) {
    struct Case {
        Money amount, half;
    } cases[] = {
        {Money(), Money()},
        {Money(3), Money(1)},
        {Dollars(2.5), Money(1)},  // 2.5 rounds to 2
        {Dollars(3.5), Money(2)},  // 3.5 rounds to 4
        {Dollars(4.5), Money(2)},  // 4.5 rounds to 4
        {Dollars(5.5), Money(3)},  // 5.5 rounds to 6
        {Dollars(25000000.25), Money(12500000)},
        {Money(-7), Money(-3)},
        // Regression: the halving stopped at 2,147,483,647 units.
        {Money(5000000001LL), Money(2500000000LL)},
        {Money(4294967296LL), Money(2147483648LL)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount.toDouble());
        EXPECT_EQ(HalfOfAmount(c.amount), c.half);
    }
}

// The producing studio 2, domestic partner 4, foreign partner 5, in game year 2.
struct RevenueCase {
    // Element e of the foreign figures is stored at RevenueB[e + 1], so f1, f9 and f10 are checked
    // at indexes 2, 10 and 11.
    const char* name;
    Money domesticFee, foreignFee;
    int regionalPercent;
    Money regionalGross;
    Money foreignGross;
    // Expected foreign elements 1, 9 and 10.
    Money f1, f9, f10;
};

// UpdateRevenueFields is run on one film with different partners. With 25 percent sold to regional
// partners, a gross of 100,000,001 puts 25,000,000.25 in element 9 and its whole half, 12,500,000,
// in element 10. Element 1 gets 37,500,000, the whole half of the remaining 75,000,000.75. With a
// foreign partner alone, element 9 takes the full gross, element 10 half of it and element 1
// nothing.
TEST(RevenuePosting, SplitsAndPostingsByPartnerKind) {
    namespace R = RevenueAccount;
    // These values are put in elements 1, 9 and 10 beforehand. Where a case expects them back, the
    // call must leave those elements alone, as it does with no foreign or regional partner.
    const Money keep1(3000000), keep9(11), keep10(22);
    const RevenueCase cases[] = {
        {"no partner", Money(), Money(), 0, Money(), Money(9000000), keep1, keep9, keep10},
        {"domestic partner", Money(2000000), Money(), 0, Money(), Money(9000000), keep1, keep9,
         keep10},
        {"foreign partner", Money(), Money(1000000), 0, Money(), Money(8000001), Money(),
         Money(8000001), Money(4000000)},
        {"regional partners with 25 percent", Money(), Money(), 25, Money(1), Money(100000001),
         Money(37500000), Dollars(25000000.25), Money(12500000)},
        {"regional partners first, the foreign partner is still paid", Money(), Money(1000000), 25,
         Money(1), Money(100000001), Money(37500000), Dollars(25000000.25), Money(12500000)},
        {"both partners", Money(2000000), Money(1000000), 0, Money(), Money(8000000), Money(),
         Money(8000000), Money(4000000)},
        // Regression: a foreign gross past 2,147,483,647 units could not be halved.
        {"a foreign gross above 2^31 units", Money(), Money(1000000), 0, Money(),
         Money(5000000001LL), Money(), Money(5000000001LL), Money(2500000000LL)},
    };
    for (const RevenueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The books are cleared for each case, so that every balance and ledger line comes from
        // this case's postings alone.
        Players = {};
        Studios = {};
        // The ledgers' year column is YearsPlayed + 1, which is why the checks below read
        // Years[2].
        CurGame.YearsPlayed = 1;
        CurPlayer = 2;
        ProjectRec& p = CurProject;
        p = ProjectRec{};
        // Both partner numbers are set in every case, even where no deal exists. A fee above zero
        // is what makes the studio a partner, so studios 4 and 5 must receive nothing when their
        // fee is zero.
        p.DomesticPartner = 4;
        p.ForeignPartner = 5;
        p.DomesticPartnerAmount = c.domesticFee;
        p.ForeignPartnerAmount = c.foreignFee;
        p.RevenueStep = c.regionalPercent;
        p.RevenueAmountA = c.regionalGross;
        p.RevenueA[1] = Money(10000000);
        p.RevenueA[2] = Money(5000000);
        p.RevenueB[1] = c.foreignGross;
        p.RevenueB[2] = keep1;
        p.RevenueB[3] = Money(700000);
        Money domesticAncillary, foreignAncillary;
        // Elements 3 to 8 get six different amounts, so that two swapped ledger lines would show.
        // They add up to 2,100,000 at home and 210,000 abroad.
        for (int e = 3; e <= 8; ++e) {
            p.RevenueA[e + 1] = Money(100000 * (e - 2));
            p.RevenueB[e + 1] = Money(10000 * (e - 2));
            domesticAncillary += p.RevenueA[e + 1];
            foreignAncillary += p.RevenueB[e + 1];
        }
        p.RevenueB[10] = keep9;
        p.RevenueB[11] = keep10;
        const bool dom = c.domesticFee > Money();
        const bool fgn = c.foreignFee > Money();
        const bool regional = c.regionalPercent > 0;
        // The rights sold before the premiere, through the ledger as the game sells them.
        Money offer = Dollars(1234.56);
        // The offer is posted with its cents, but the ledger line is expected to hold 1,234 whole
        // dollars.
        if (regional) {
            p.RegionalPartners[3] = 1;
            p.MarketBudget[3] = offer;
            PostLedgerEntry(Ledger::ForeignTerritorySale, offer);
        }
        Money fee = c.domesticFee;
        if (dom) PostLedgerEntry(Ledger::DomesticPartnerPayment, fee);
        fee = c.foreignFee;
        if (fgn) PostLedgerEntry(Ledger::ForeignPartnerPayment, fee);
        // Taken after the rights sales and before the update, so the differences below measure
        // only what UpdateRevenueFields posts.
        const PlayerRec before2 = Players[2], before4 = Players[4], before5 = Players[5];
        const Money net4 = Studios[4].NetResult.Years[2], net5 = Studios[5].NetResult.Years[2];

        UpdateRevenueFields();

        // Postings also go to studios 4 and 5, yet the current player must still be the producing
        // studio afterwards.
        EXPECT_EQ(CurPlayer, 2);
        EXPECT_EQ(p.RevenueB[2], c.f1);
        EXPECT_EQ(p.RevenueB[10], c.f9);
        EXPECT_EQ(p.RevenueB[11], c.f10);
        const PlayerRec& studio = Players[2];
        auto at = [](const PlayerRec& who, int account) {
            return who.RevenueLedger[account].Years[2];
        };
        auto added = [&](const PlayerRec& who, const PlayerRec& was, int account) {
            return at(who, account) - at(was, account);
        };
        // Domestic: the rentals go to the partner, who counts them in its domestic and total
        // revenue. The producing studio's cash waits for the film-revenue posting, which
        // counts its rentals once.
        EXPECT_EQ(studio.StudioCash, before2.StudioCash);
        // The rental is element 1 of the domestic figures, 5,000,000, and not the 10,000,000 gross
        // in element 0. It is booked to just one studio.
        EXPECT_EQ(at(studio, R::Rental), dom ? Money() : Money(5000000));
        const Money rentals = dom ? Money(5000000) : Money();
        EXPECT_EQ(Players[4].StudioCash - before4.StudioCash, rentals);
        for (int account : {R::Rental, R::TotalDomestic, R::Total})
            EXPECT_EQ(added(Players[4], before4, account), rentals) << account;
        EXPECT_EQ(Studios[4].NetResult.Years[2] - net4, rentals);
        // With a domestic partner the studio's total holds the fee in place of the rentals:
        // 2,000,000 + 2,100,000 = 4,100,000, against 7,100,000 without one.
        EXPECT_EQ(at(studio, R::TotalDomestic),
                  (dom ? c.domesticFee : Money(5000000)) + domesticAncillary);
        EXPECT_EQ(at(studio, R::CableTv), Money(100000));
        EXPECT_EQ(at(studio, R::SoundTrack), Money(600000));
        // Foreign: the partner is paid element 10, into its foreign and total revenue; the
        // studio counts the partner's fee and the territories' offers, as its "Partner" line
        // got them, else its elements 1 and 2.
        const Money share = fgn ? c.f10 : Money();
        // A regional sale alone also fills element 10, but studio 5 is paid only when it holds the
        // foreign rights, so its share is then zero.
        EXPECT_EQ(Players[5].StudioCash - before5.StudioCash, share);
        for (int account : {R::ForeignRental, R::TotalForeign, R::Total})
            EXPECT_EQ(added(Players[5], before5, account), share) << account;
        EXPECT_EQ(Studios[5].NetResult.Years[2] - net5, share);
        const Money offers = regional ? Money(1234) : Money();
        EXPECT_EQ(at(studio, R::ForeignRental), fgn ? Money() : c.f1);
        EXPECT_EQ(at(studio, R::ForeignPartner), offers + (fgn ? c.foreignFee : Money(700000)));
        // For the sale of 25 percent without a foreign partner, this is 1,234 + 37,500,000 +
        // 700,000 + 210,000 = 38,411,234.
        EXPECT_EQ(at(studio, R::TotalForeign),
                  offers + (fgn ? c.foreignFee : c.f1 + Money(700000)) + foreignAncillary);
        EXPECT_EQ(at(studio, R::ForeignDvd), Money(30000));
        // The producing studio's total revenue waits for the film's revenue posting.
        EXPECT_EQ(studio.RevenueLedger[R::Total].Total, before2.RevenueLedger[R::Total].Total);
        // The books started empty and all postings fall in one year, so the running total of each
        // account must equal that year's column.
        for (int k = 1; k <= 21; ++k)
            EXPECT_EQ(studio.RevenueLedger[k].Total, studio.RevenueLedger[k].Years[2]) << k;
        // Fault: a foreign partner's share reached its cash but not its total revenue, and the
        // producing studio's foreign total counted that share instead of the fee its lines hold.
        // Each side's total is the sum of that side's lines, for every studio.
        const int domesticLines[] = {
            R::Rental,     R::DomesticPartner,         R::CableTv,   R::BroadcastTv, R::Dvd,
            R::PayPerView, R::MerchandiseAndLicensing, R::SoundTrack};
        const int foreignLines[] = {R::ForeignRental,
                                    R::ForeignPartner,
                                    R::ForeignCableTv,
                                    R::ForeignBroadcastTv,
                                    R::ForeignDvd,
                                    R::ForeignPayPerView,
                                    R::ForeignMerchandiseAndLicensing,
                                    R::ForeignSoundTrack};
        // The sums are taken from the ledger lines themselves and not from the case's expected
        // values, so a line posted without its total, or a total without its line, fails here.
        for (int s : {2, 4, 5}) {
            SCOPED_TRACE(s);
            Money domestic, foreign;
            for (int k : domesticLines) domestic += at(Players[s], k);
            for (int k : foreignLines) foreign += at(Players[s], k);
            EXPECT_EQ(domestic, at(Players[s], R::TotalDomestic));
            EXPECT_EQ(foreign, at(Players[s], R::TotalForeign));
            if (s != 2) {
                EXPECT_EQ(domestic + foreign, at(Players[s], R::Total));
            }
        }
    }
}

// A film whose lists rank `value` in every list.
void FilmWorth(Money value) {
    // List 23 ranks the domestic and foreign gross together, so there the film counts for twice
    // the value unless a test changes one of the two.
    ProjectRec& p = CurProject;
    p = ProjectRec{};
    p.ProjectId = Money(555000111);
    p.Title = "Night Harbor";
    // The two writer fields differ on purpose: the list entry must show WritingCredit, and
    // "somebody else" would reveal the wrong source.
    p.WritingCredit = "Ines Calloway";
    p.WriterName = "somebody else";
    p.ReleaseMonth = 1;
    p.ReleaseYear = 2003;
    for (int r = 1; r <= 12; ++r) p.RoleTalentName[r] = "Role " + std::to_string(r);
    for (int m = 1; m <= 21; ++m) p.MarketRevenue[m] = value;
    p.RevenueA[1] = value;
    p.RevenueB[1] = value;
}

// List n holding the values, entry e with id 1000 + e.
void FillList(int n, const std::vector<long long>& values) {
    // The list is emptied first, so a short or empty set of values leaves zeros in the remaining
    // places. The ids 1001 to 1010 cannot be mistaken for the film's own, and the flag value 7
    // marks an old entry so that its move can be followed.
    TopTenRec& list = TopTen[n];
    list = TopTenRec{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int e = static_cast<int>(i) + 1;
        list.ListGross[e] = Money(values[i]);
        list.ProjectId[e] = Money(1000 + e);
        list.FilmTitle[e] = "Film " + std::to_string(e);
        list.AwardFlag(e, 3) = 7;
    }
}

// The raw amounts are scaled, so dividing by kScale brings them back to the whole dollars used in
// the case table.
std::vector<long long> ListValues(int n) {
    std::vector<long long> v;
    for (int e = 1; e <= 10; ++e) v.push_back(TopTen[n].ListGross[e].raw() / Money::kScale);
    return v;
}

// The film takes the first place whose value it beats, and ties stay behind: 950 goes in at 2, 900
// at 3. If its own entry comes before such a place, nothing changes: 550 would belong at 6, but
// the film already stands at 5.
TEST(TopTen, InsertionTiesTheTenthAndAFilmAlreadyListed) {
    const std::vector<long long> full = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
    struct Case {
        const char* name;
        std::vector<long long> before;
        long long value;
        // The entry keeps the list's own value and only its project id is changed to the film's,
        // so the film at 5 is listed with 600.
        int presentAt;  // the film already holds this entry; 0 none
        int position;
        std::vector<long long> after;
    } cases[] = {
        {"an empty list takes the film first", {}, 100, 0, 1, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"the places below move down, the tenth is lost",
         full,
         950,
         0,
         2,
         {1000, 950, 900, 800, 700, 600, 500, 400, 300, 200}},
        {"a tie goes below", full, 900, 0, 3, {1000, 900, 900, 800, 700, 600, 500, 400, 300, 200}},
        {"above the tenth replaces it only",
         full,
         150,
         0,
         10,
         {1000, 900, 800, 700, 600, 500, 400, 300, 200, 150}},
        {"equal to the tenth stays out", full, 100, 0, 0, full},
        {"zero never enters", {}, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"already listed above its value: unchanged", full, 550, 5, 0, full},
        // Kept as the rules have it: a film that beats a place above its own is listed twice.
        {"already listed, beating a place above: entered again",
         full,
         950,
         5,
         2,
         {1000, 950, 900, 800, 700, 600, 500, 400, 300, 200}},
    };
    test::SetUpAgendaFolder();  // the month names
    SetFixedClock(ClockDateTime{2026, 3, 5, 9, 0, 0, 0});
    CurPlayer = 3;
    Players[3].StudioName = "Northway Films";
    CurGame.TotalReleases = 41;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every other list is out of the film's reach.
        for (int n = 1; n <= kTopTenLists; ++n)
            FillList(n, std::vector<long long>(10, 1000000000000LL));
        // This must follow the loop, which fills list 21 too, and come before the id is set,
        // because FillList clears the whole list.
        FillList(21, c.before);
        if (c.presentAt > 0) TopTen[21].ProjectId[c.presentAt] = Money(555000111);
        FilmWorth(Money(c.value));
        // Without a foreign gross, the worldwide gross stored in the entry equals the case's
        // value, as checked below.
        CurProject.RevenueB[1] = Money();
        // Cleared for each case, so that -1 can only come from this call. The other lists are out
        // of reach, which ties the flag to list 21 alone.
        TopTenEntered = 0;
        TopTenCheck();
        EXPECT_EQ(TopTenPositions[21], c.position);
        EXPECT_EQ(TopTenEntered, c.position > 0 ? -1 : 0);
        EXPECT_EQ(ListValues(21), c.after);
        if (c.position == 0) continue;
        const TopTenRec& list = TopTen[21];
        const int e = c.position;
        EXPECT_EQ(list.ProjectId[e], Money(555000111));
        EXPECT_EQ(list.PremiereStamp[e].trimmed(), LongDateText(Now()));
        // Compared without trimming: the field holds the month's name and a space, and no year.
        EXPECT_EQ(list.ReleaseDate[e].str(), "January ");
        EXPECT_EQ(list.StudioName[e].trimmed(), "Northway Films");
        EXPECT_EQ(list.TalentNames(e, 12).trimmed(), "Role 12");
        EXPECT_EQ(list.FilmTitle[e].trimmed(), "Night Harbor");
        EXPECT_EQ(list.WriterName[e].trimmed(), "Ines Calloway");
        EXPECT_EQ(list.ReleaseNo[e], 41);
        EXPECT_EQ(list.WorldwideGross[e], Money(c.value));
        EXPECT_EQ(list.AwardFlag(e, 3), 0) << "no stars yet";
        // Each entry below moved with all its fields.
        if (e < 10 && !c.before.empty()) {
            EXPECT_EQ(list.FilmTitle[e + 1].trimmed(), "Film " + std::to_string(e));
            EXPECT_EQ(list.AwardFlag(e + 1, 3), 7);
        }
    }
}

// Lists 1 to 20 rank the markets of the same number, 21 the domestic gross, 22 the foreign gross
// and 23 their sum. Market 21 has revenue here but no list of its own: list 21 must show 70,000
// and not 1,021.
TEST(TopTen, OneFilmEntersAllTwentyThreeLists) {
    test::SetUpAgendaFolder();
    SetFixedClock(ClockDateTime{2026, 3, 5, 9, 0, 0, 0});
    CurPlayer = 1;
    TopTen = {};
    FilmWorth(Money(0));
    for (int m = 1; m <= 21; ++m) CurProject.MarketRevenue[m] = Money(1000 + m);
    CurProject.RevenueA[1] = Money(70000);
    CurProject.RevenueB[1] = Money(30000);
    TopTenCheck();
    EXPECT_EQ(TopTenEntered, -1);
    for (int n = 1; n <= kTopTenLists; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(TopTenPositions[n], 1);
        const Money value = n <= 20   ? Money(1000 + n)
                            : n == 21 ? Money(70000)
                            : n == 22 ? Money(30000)
                                      : Money(100000);
        EXPECT_EQ(TopTen[n].ListGross[1], value);
        // Whatever a list ranks by, its entry also stores the film's worldwide gross, 70,000 +
        // 30,000.
        EXPECT_EQ(TopTen[n].WorldwideGross[1], Money(100000));
    }
}

// A history record of a film.
MovieListRec StoredFilm(long long id, int stars, int rating, long long domestic) {
    MovieListRec r;
    r.ProjectId = Money(id);
    // Each element differs by its index, so a shifted copy would show. Element k of the record
    // belongs at k + 1 in the project, so for 5,000 the project's RevenueA[9] must be 5,008 and
    // its RevenueB[9] 2,508.
    for (int k = 0; k <= 8; ++k) {
        r.RevenueA[k] = Money(domestic + k);
        r.RevenueB[k] = Money(domestic / 2 + k);
    }
    for (int k = 1; k <= 10; ++k) r.Performance[k] = stars;
    for (int k = 1; k <= 13; ++k) r.Ratings[k] = rating;
    return r;
}

void WriteHistory(const std::vector<MovieListRec>& records, std::size_t extraBytes = 0) {
    std::string bytes;
    for (const MovieListRec& r : records)
        bytes.append(reinterpret_cast<const char*>(&r), sizeof(MovieListRec));
    // The tail is the beginning of a record for film 777, the film the tests search for.
    // extraBytes must stay below the size of a record, both to keep it partial and to stay inside
    // the tail object.
    if (extraBytes > 0) {
        const MovieListRec tail = StoredFilm(777, 4, 60, 9000);
        bytes.append(reinterpret_cast<const char*>(&tail), extraBytes);
    }
    test::WriteDataFile("MstFiles/QVRg.dat", bytes);
}

// The search begins 300 records before the last one, but not before the first: with 350 records it
// starts at 50, with 300 at 1. It runs forward, so the oldest match in that range wins. The flag
// comes back as 0 when the film is found and -1 when it is not.
TEST(StoredResult, SearchWindowOldestMatchAndHeldRatings) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, long long>> matches;  // record, domestic gross
        int count;
        std::size_t extraBytes;
        int stars, rating;
        int flag;
        long long domestic;
    } cases[] = {
        {"350 records: record 50 is searched", {{50, 5000}}, 350, 0, 3, 80, 0, 5000},
        {"350 records: record 49 is not", {{49, 5000}}, 350, 0, 3, 80, -1, 0},
        {"300 records: from the first", {{1, 6000}}, 300, 0, 3, 80, 0, 6000},
        {"the oldest of two matches", {{100, 7000}, {200, 8000}}, 250, 0, 3, 80, 0, 7000},
        {"only the empty start record", {}, 1, 0, 3, 80, -1, 0},
        // The history is shared and anyone may edit it.
        {"stars held at 5, performances at 100", {{2, 9000}}, 2, 0, 9, 250, 0, 9000},
        {"a partial record at the end is never read", {}, 3, 230, 3, 80, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MovieListRec> records(static_cast<std::size_t>(c.count));
        // Record 1 stays empty as the history's start record, and the others get their own number
        // as id. The counts stay below 777, so no filler record matches by accident.
        for (int k = 2; k <= c.count; ++k) records[k - 1] = StoredFilm(k, 1, 1, 1);
        for (auto [k, gross] : c.matches)
            records[k - 1] = StoredFilm(777, c.stars, c.rating, gross);
        WriteHistory(records, c.extraBytes);
        CurProject = ProjectRec{};
        CurProject.ProjectId = Money(777);
        CurProject.RevenueA[10] = Money(42);
        // The flag starts at a value that is neither result, so the search has to set it in both
        // outcomes.
        std::int16_t flag = 5;
        FindStoredResult(flag);
        EXPECT_EQ(flag, c.flag);
        const ProjectRec& p = CurProject;
        if (c.flag == -1) {
            // A failed search must leave the project's figures as they were, here still zero from
            // the cleared record.
            EXPECT_EQ(p.RevenueA[1], Money());
            continue;
        }
        EXPECT_EQ(p.RevenueA[1], Money(c.domestic));
        EXPECT_EQ(p.RevenueA[9], Money(c.domestic + 8));
        EXPECT_EQ(p.RevenueB[9], Money(c.domestic / 2 + 8));
        EXPECT_EQ(p.RevenueA[10], Money(42)) << "elements 9 and 10 are not restored";
        // Values out of range are cut to the limit when they are restored: 9 stars become 5 and a
        // rating of 250 becomes 100.
        EXPECT_EQ(p.Performance[10], std::min(c.stars, 5));
        EXPECT_EQ(p.Ratings[13], std::min(c.rating, 100));
    }
}

// Looking for a result must not create the history. The test needs a data folder without QVRg.dat,
// a file the test above writes.
TEST(StoredResult, NoHistoryFileFindsNothingAndMakesNone) {
    CurProject.ProjectId = Money(777);
    std::int16_t flag = 0;
    FindStoredResult(flag);
    EXPECT_EQ(flag, -1);
    EXPECT_FALSE(std::filesystem::exists(test::DataDir() / "MstFiles" / "QVRg.dat"));
}

// The count must equal the goal exactly: length 1 ends at 25 releases, not at 24 or 26, length 4
// at 100 and length 8 at 500. Lengths 0 and 9 end nothing here, nor does a game whose GoalWinOn is
// 0 or which is already over.
TEST(ReleaseGoal, TheGameEndsAtTheGoalOfItsLength) {
    struct Case {
        int goalWinOn, gameOver, length, released;
        bool ends;
    } cases[] = {
        {-1, 0, 1, 25, true},  {-1, 0, 1, 24, false},  {-1, 0, 1, 26, false},
        {-1, 0, 4, 100, true}, {-1, 0, 8, 500, true},  {-1, 0, 9, 25, false},
        {0, 0, 1, 25, false},  {-1, -1, 1, 25, false}, {-1, 0, 0, 0, false},
    };
    // With the sound off, SoundFile still records which file was chosen, and that is what the test
    // reads.
    SoundOn = 0;
    // The game's end writes its news and scores the hall of fame.
    std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
    std::filesystem::create_directories(test::DataDir() / "MstFiles");
    CurGame.NumStudios = 6;
    CurGame.GameMonth[1] = 6;
    CurGame.GameMonth[2] = 30;
    CurGame.GameYear = 2002;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " " << c.released);
        // Each case is a game of its own, ending a year after the one before: the trade paper
        // of a game that ended already holds its end, and that game announces it no more.
        GameOverNewsDone = 0;
        CurGame.GameYear += 1;
        int papers = 0;
        Hooks.OpenDailyFlixPaper = [&] { ++papers; };
        // The name would otherwise remain from the case before and make a game that goes on look
        // finished.
        SoundFile.clear();
        CurGame.GoalWinOn = c.goalWinOn;
        CurGame.GameOver = c.gameOver;
        CurGame.GameLength = c.length;
        CurPlayer = 6;
        CurGame.HumanFlags[6] = 0;  // a computer studio ends the game too
        Players[6].PremiereCount = c.released;
        CheckReleaseGoal();
        EXPECT_EQ(papers, c.ends ? 1 : 0);
        // A game that was already over keeps its -1, although no paper opens and no sound is
        // chosen for it.
        EXPECT_EQ(CurGame.GameOver, c.ends || c.gameOver ? -1 : 0);
        EXPECT_EQ(SoundFile, c.ends ? DataPath + "\\MstFiles\\you_win.mp3" : "");
    }
}

}  // namespace
}  // namespace velmora
