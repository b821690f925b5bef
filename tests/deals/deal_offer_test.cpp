// The talent's answer to a deal offer (breach count 5/6, ranks 122/123 and 24/25, an offer
// equal to and one unit below the asked subsidy) and putting a deal in force (both columns,
// a rival's slot, dates, the slot's fields, the ledger, the news lines for one- and
// three-year deals and their flag sets, the agenda only for a rival, an occupied slot).
#include <gtest/gtest.h>

#include <string>

#include "agenda/agenda.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_tables.h"
#include "deals/deal_offer.h"
#include "deals/pool_fixture.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

class DealOffer : public test::PoolFixture {
  protected:
    void SetUp() override {
        PoolFixture::SetUp();
        CurGame.GameMonth[1] = 5;
        CurGame.GameMonth[2] = 1;  // months played: the paper's month index
        CurGame.GameYear = 2004;
        CurGame.HumanFlags[2] = Flag::True;
        CurGame.DealSlotNames[4] = "The Oleander Bungalow";
        Players[2].FirstName = "Rosa";
        Players[2].StudioName = "Velmora Pictures";
        Players[2].StudioCash = Money(50000000);
        Players[3].StudioName = "Harbor Light";
        ResetAgenda();
    }
    // Talent id with his offer (column 1) and his own terms (column 2).
    static void Terms(int id, long long offered, long long asked) {
        CurTalentId = id;
        ReadTalentRec();
        CurTalent.DealAnnualSubsidy[1] = Money(offered);
        CurTalent.DealAnnualSubsidy[2] = Money(asked);
    }
    static void Column(int n, int years, long long subsidy, bool act, bool write, bool direct,
                       bool produce, bool finalCut) {
        TalentRec& t = CurTalent;
        t.DealYears[n] = years;
        t.DealAnnualSubsidy[n] = Money(subsidy);
        t.DealTerms[n] = 0;
        t.DealAct[n] = act;
        t.DealWrite[n] = write;
        t.DealDirect[n] = direct;
        t.DealProduce[n] = produce;
        t.DealFinalCut[n] = finalCut;
    }
    static NewsRec LastNews() {
        const long long n = NewsRecordCount(NewsFile::Headlines);
        EXPECT_GT(n, 0);
        ReadNewsRec(NewsFile::Headlines, n);
        return CurNews;
    }
};

TEST_F(DealOffer, TheAnswer) {
    const std::string breach =
        "Rosa,\r\nYou have a pretty good history of Breach Of Contract.\r\n\r\nWe pass.";
    const std::string better = "Rosa,\r\nWe're looking for a better deal.\r\n\r\nWe pass.";
    struct Case {
        int breaches, rank;
        long long offered, asked;
        int answer;
        std::string words;
    } cases[] = {
        {6, 122, 2000000, 1000000, 0, breach},  // refused whatever the offer
        {6, 123, 2000000, 1000000, -1, ""},    // the subsidy rule
        {6, 123, 999999, 1000000, -1, ""},     // rank 25 or more accepts
        {5, 1, 2000000, 1000000, -1, ""},      // 5 breaches never give the breach text
        {5, 24, 999999, 1000000, 0, better},   // one unit short
        {5, 25, 999999, 1000000, -1, ""},
        {0, 1, 1000000, 1000000, -1, ""},      // equal to the asked subsidy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.breaches) + " breaches, rank " + std::to_string(c.rank));
        Players[2].BreachCount = c.breaches;
        Terms(1, c.offered, c.asked);
        TalentMarks.Rank[1] = c.rank;
        DealAnswerText = "old words";
        std::int16_t answer = 5;
        AnswerDealOffer(answer);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(DealAnswerText, c.words);
    }
}

TEST_F(DealOffer, PuttingTheOfferInForce) {
    Terms(1201, 0, 0);
    Column(1, 3, 2000000, true, false, true, false, true);
    Column(2, 1, 900000, false, true, false, true, false);
    ListMode = 1;  // the screen's kind does not decide the deal's kind
    CurItem = 90;
    DealSlot = 4;
    ScratchCyC = Money();
    AnnounceProductionDeal();

    CurTalentId = 1201;
    ReadTalentRec();
    const TalentRec& t = CurTalent;
    EXPECT_EQ(t.DealStudio, 2);
    EXPECT_EQ(t.DealCategory, 3);
    EXPECT_EQ(t.DealFromMonth[3], 5);
    EXPECT_EQ(t.DealFromYear[3], 2004);
    EXPECT_EQ(t.DealToMonth[3], 5);
    EXPECT_EQ(t.DealToYear[3], 2007);
    EXPECT_EQ(t.DealYears[3], 3);
    EXPECT_EQ(t.DealAnnualSubsidy[3], Money(2000000));
    EXPECT_EQ(t.DealRemainingSubsidy, Money(2000000));
    EXPECT_EQ(t.DealFinalCut[3], Flag::True);
    EXPECT_EQ(TalentStatus.TalentDealStudio[1201], 2);

    const DealSlots& d = Players[2].Deals;
    EXPECT_EQ(d.DealTalentId[4], 1201);
    EXPECT_EQ(d.DealKind[4], 3);
    EXPECT_EQ(d.DealEndYear[4], 2007);
    EXPECT_EQ(d.DealSubsidy[4], Money(2000000));
    EXPECT_EQ(d.DealDirect[4], Flag::True);
    EXPECT_EQ(d.DealWrite[4], Flag::False);
    EXPECT_EQ(d.DealNames[4].trimmed(), "Pia Prod");
    EXPECT_EQ(Players[2].StudioCash, Money(48000000));  // the first year charged at once

    const NewsRec news = LastNews();
    EXPECT_EQ(news.NewsType, 63);
    EXPECT_EQ(news.Studio, 2);
    EXPECT_EQ(news.Headline.trimmed(), "Pia Prod");
    EXPECT_EQ(news.Line2.trimmed(), "Gets Deal Worth $2,000,000 Annually");
    EXPECT_EQ(news.Line3.trimmed(), "First-Look Deal For 3 Years");
    EXPECT_EQ(news.Line4.trimmed(), "Will Act, Direct, With Final Cut");
    EXPECT_EQ(news.Story.trimmed(), "The Oleander Bungalow Gets New Resident");
    EXPECT_EQ(AgendaCount, 0);  // a person's deal writes no agenda message
}

TEST_F(DealOffer, ARivalsDealOnTheTalentsTerms) {
    CurPlayer = 3;  // computer-run
    Players[3].StudioCash = Money(10000000);
    Terms(602, 0, 0);
    Column(2, 1, 750000, false, true, false, true, false);
    CurItem = 91;
    DealSlot = 1;
    ScratchCyC = Money(393939);
    UserChoice = 9;
    AnnounceProductionDeal();
    EXPECT_EQ(DealSlot, 9);
    EXPECT_EQ(Players[3].Deals.DealTalentId[9], 602);
    EXPECT_EQ(Players[3].Deals.DealKind[9], 2);
    EXPECT_EQ(Players[3].Deals.DealEndYear[9], 2005);
    const NewsRec news = LastNews();
    EXPECT_EQ(news.Line2.trimmed(), "Gets Deal Worth $750,000");  // one year: not annually
    EXPECT_EQ(news.Line3.trimmed(), "First-Look Deal For 1 Year");
    EXPECT_EQ(news.Line4.trimmed(), "Will Write, Produce");
    EXPECT_EQ(news.Story.trimmed(), "Studio Bungalow #9 Gets New Resident");
    ASSERT_EQ(AgendaCount, 1);
    EXPECT_EQ(Agenda[1].Kind, 21);
    EXPECT_EQ(Agenda[1].Headline.trimmed(), "New Deal!");
    EXPECT_EQ(Agenda[1].Text.trimmed(),
              "Harbor Light\r\n\r\nBea Sim\r\nGets Deal Worth $750,000\r\nFirst-Look Deal For 1 "
              "Year\r\n\r\nWill Write, Produce\r\nStudio Bungalow #9 Gets New Resident\r\n");
    EXPECT_TRUE(WorkText.empty());
}

TEST_F(DealOffer, NoPartsGiveWillAlone) {
    Terms(2, 0, 0);
    Column(2, 2, 100000, false, false, false, false, false);
    CurItem = 92;
    DealSlot = 2;
    AnnounceProductionDeal();
    EXPECT_EQ(LastNews().Line4.trimmed(), "Will");
}

// Fault: a deal put into an occupied slot left the previous holder with a deal in force that
// nobody paid or ended.
TEST_F(DealOffer, AnOccupiedSlotEndsTheOldHoldersDeal) {
    Terms(5, 0, 0);
    Column(2, 2, 300000, true, false, false, false, false);
    CurItem = 92;
    DealSlot = 4;
    AnnounceProductionDeal();
    ASSERT_EQ(TalentStatus.TalentDealStudio[5], 2);

    Terms(7, 0, 0);
    Column(2, 1, 400000, true, false, false, false, false);
    AnnounceProductionDeal();
    EXPECT_EQ(Players[2].Deals.DealTalentId[4], 7);
    EXPECT_EQ(CurTalentId, 7);
    EXPECT_EQ(CurTalent.DealAnnualSubsidy[3], Money(400000));
    CurTalentId = 5;
    ReadTalentRec();
    EXPECT_EQ(CurTalent.DealStudio, 0);
    EXPECT_EQ(CurTalent.DealAnnualSubsidy[3], Money());
    EXPECT_EQ(CurTalent.DealRemainingSubsidy, Money());
    EXPECT_EQ(TalentStatus.TalentDealStudio[5], 0);
    EXPECT_EQ(TalentStatus.TalentDealStudio[7], 2);
}

}  // namespace
}  // namespace velmora
