// The talent's answer to a production-deal offer and putting a deal in force.
#include "deals/deal_offer.h"

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "ui/screen_items.h"

namespace velmora {

// Settles whether a talent takes a production-deal offer, and separately writes an agreed deal
// into the records that depend on it. Terms sit in CurTalent by column: 1 is the studio's offer, 2
// the talent's own demand and 3 the deal in force. AnnounceProductionDeal copies the chosen column
// into column 3, saves the talent, mirrors column 3 into the studio's slot arrays, and builds the
// ledger entry and news from the result. Callers must first set the shared CurPlayer, CurTalent
// and CurTalentId, as the functions work on those.
std::int16_t DealSlot = 0;
std::string DealAnswerText;
std::int16_t DealsOnlyFilter = 0;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kRivalSlotSentinel = 393939;
constexpr int kOfferItem = 90;
constexpr int kNewsDeal = 63;
constexpr int kAgendaNewDeal = 21;

// Guards arrays indexed by talent id, which counts from 1, so an id of 0 is rejected.
bool IdInRange(int id) {
    return id >= 1 && id <= kTalentIdCount;
}

std::string Refusal(const char* reason) {
    return ItemText(Players[CurPlayer].FirstName) + DictMark386 + kCrLf + reason + kCrLf + kCrLf +
           "We pass.";
}

// The holder slot `slot` had, when his deal is with this studio, is freed of it (his record,
// what is left of his subsidy and his deal-studio mark); no project is touched.
void EndPreviousHolder(int slot) {
    const int old = Players[CurPlayer].Deals.DealTalentId[slot];
    // A slot without a valid id has nobody to release, and a talent renewing in his own slot is
    // left alone.
    if (!IdInRange(old) || old == CurTalentId) return;
    // Reading and writing talent records goes through CurTalent and CurTalentId, so the incoming
    // talent's negotiated terms are set aside here and put back at the end. Otherwise the caller
    // would go on to sign the old holder.
    const TalentRec incoming = CurTalent;
    const int incomingId = CurTalentId;
    CurTalentId = old;
    ReadTalentRec();
    // The slot alone does not prove the deal: if the old holder's record names another studio,
    // that deal stays untouched.
    if (CurTalent.DealStudio == CurPlayer) {
        EndTalentDeal(CurTalent);
        WriteTalentRec();
        TalentStatus.TalentDealStudio[old] = 0;
    }
    CurTalentId = incomingId;
    CurTalent = incoming;
}

// "Will" and the deal's parts: "Act," then " Write,", " Direct,", " Produce," and " With
// Final Cut", the last separator dropped.
std::string PartsLine(const DealSlots& d, int slot) {
    std::string parts;
    // Each word brings its own trailing mark, ready for a following one. With Act and Produce set,
    // the text grows from "Act," to "Act, Produce," and ends as "Will Act, Produce".
    if (d.DealAct[slot] == Flag::True) parts = "Act" + DictMark386;
    const std::pair<const Flag*, const char*> jobs[] = {{&d.DealWrite[slot], "Write"},
                                                        {&d.DealDirect[slot], "Direct"},
                                                        {&d.DealProduce[slot], "Produce"}};
    for (const auto& [flag, word] : jobs)
        if (*flag == Flag::True) parts = TrimBlanks(parts) + " " + word + DictMark386;
    if (d.DealFinalCut[slot] == Flag::True) parts = TrimBlanks(parts) + " With Final Cut";
    parts = TrimBlanks(parts);
    // Only a mark at the very end is cut, so one standing before "With Final Cut" stays.
    if (!DictMark386.empty() && parts.size() >= DictMark386.size() &&
        parts.compare(parts.size() - DictMark386.size(), DictMark386.size(), DictMark386) == 0)
        parts.resize(parts.size() - DictMark386.size());
    return "Will " + parts;
}

}  // namespace

// Ids run in blocks of 600 per kind: 600 gives 1, 601 gives 2.
int TalentKindOfId(int id) {
    return IdInRange(id) ? (id - 1) / 600 + 1 : 0;
}

void AnswerDealOffer(std::int16_t& accepted) {
    const int breaches = Players[CurPlayer].BreachCount;
    const int rank = IdInRange(CurTalentId) ? int(TalentMarks.Rank[CurTalentId]) : 0;
    // This test comes before the money, so six breaches lose a talent ranked 122 or lower even
    // when the offer meets his demand. An id out of range counts as rank 0.
    if (breaches >= 6 && rank <= 122) {
        accepted = 0;
        DealAnswerText = Refusal("You have a pretty good history of Breach Of Contract.");
        return;
    }
    // Only the yearly subsidy is compared; length and parts play no role. An offer of 3,000,000
    // against a demand of 4,000,000 is refused at rank 24 but accepted at rank 25.
    if (CurTalent.DealAnnualSubsidy[1] >= CurTalent.DealAnnualSubsidy[2] || rank >= 25) {
        accepted = -1;
        DealAnswerText.clear();
        return;
    }
    accepted = 0;
    DealAnswerText = Refusal("We're looking for a better deal.");
}

void AnnounceProductionDeal() {
    const int n = CurItem == kOfferItem ? 1 : 2;
    if (ScratchCyC == Money(kRivalSlotSentinel)) DealSlot = static_cast<std::int16_t>(UserChoice);
    const int slot = DealSlot;
    // Must run before the slot's talent id is overwritten below, since that id is how the old
    // holder is found.
    EndPreviousHolder(slot);

    TalentRec& t = CurTalent;
    const int month = CurGame.GameMonth[1];
    const int year = CurGame.GameYear;
    // The deal's kind is the talent's own, whichever screen or studio made it.
    t.DealCategory = ToByte(TalentKindOfId(CurTalentId));
    t.DealFromMonth[3] = ToByte(month);
    t.DealFromYear[3] = ToInt16(year);
    t.DealToMonth[3] = ToByte(month);
    // The deal ends in the month it began: three years from month 5 of year 10 run to month 5 of
    // year 13.
    t.DealToYear[3] = ToInt16(year + t.DealYears[n]);
    t.DealYears[3] = t.DealYears[n];
    t.DealAnnualSubsidy[3] = t.DealAnnualSubsidy[n];
    t.DealTerms[3] = t.DealTerms[n];
    t.DealAct[3] = t.DealAct[n];
    t.DealWrite[3] = t.DealWrite[n];
    t.DealDirect[3] = t.DealDirect[n];
    t.DealProduce[3] = t.DealProduce[n];
    t.DealFinalCut[3] = t.DealFinalCut[n];
    // The balance starts at one year's subsidy, not the sum over all years.
    t.DealRemainingSubsidy = t.DealAnnualSubsidy[n];
    t.DealStudio = ToByte(CurPlayer);
    WriteTalentRec();
    if (IdInRange(CurTalentId)) TalentStatus.TalentDealStudio[CurTalentId] = ToByte(CurPlayer);

    PlayerRec& p = Players[CurPlayer];
    DealSlots& d = p.Deals;
    // The slot repeats column 3 of the talent's record, so a change to one copy has to be made in
    // the other as well.
    d.DealTalentId[slot] = ToInt16(CurTalentId);
    d.DealKind[slot] = t.DealCategory;
    d.DealStartMonth[slot] = t.DealFromMonth[3];
    d.DealStartYear[slot] = t.DealFromYear[3];
    d.DealEndMonth[slot] = t.DealToMonth[3];
    d.DealEndYear[slot] = t.DealToYear[3];
    d.DealYears[slot] = t.DealYears[3];
    d.DealSubsidy[slot] = t.DealAnnualSubsidy[3];
    d.DealTerms[slot] = t.DealTerms[3];
    d.DealAct[slot] = t.DealAct[3];
    d.DealWrite[slot] = t.DealWrite[3];
    d.DealDirect[slot] = t.DealDirect[3];
    d.DealProduce[slot] = t.DealProduce[3];
    d.DealFinalCut[slot] = t.DealFinalCut[3];
    d.DealNames[slot] = GetTalentFullName();

    Money subsidy = t.DealAnnualSubsidy[3];
    PostLedgerEntry(Ledger::DealSubsidy, subsidy);

    ClearNewsRec();
    CurNews.Year = ToInt16(year);
    CurNews.Month = ToInt16(month);
    CurNews.Studio = ToInt16(CurPlayer);
    const int years = d.DealYears[slot];
    const std::string line1 = GetTalentFullName();
    // For a single year "Annually" is left out, which leaves a trailing blank that the agenda text
    // trims.
    const std::string line2 = "Gets Deal Worth " + FormatMoney(t.DealAnnualSubsidy[3]) + " " +
                              (years > 1 ? "Annually" : "");
    const std::string line3 = DealTermsText(d.DealTerms[slot]) + " Deal For" +
                              BlankLedNumber(years) + " " + (years > 1 ? "Years" : "Year");
    const std::string line4 = PartsLine(d, slot);
    const bool human = CurGame.HumanFlags[CurPlayer] == Flag::True;
    const std::string slotName = human ? CurGame.DealSlotNames[slot].trimmed()
                                       : "Studio Bungalow #" + std::to_string(slot);
    const std::string line5 = slotName + " Gets New Resident";
    CurNews.Headline = line1;
    CurNews.Line2 = line2;
    CurNews.Line3 = line3;
    CurNews.Line4 = line4;
    CurNews.Story = line5;
    CurNews.Line6 = "";
    CurNews.NewsType = kNewsDeal;
    CurNews.SubType = 0;
    WriteNewsRec();

    // WorkText carries the message into SetAgendaItem and is emptied afterwards so the text does
    // not linger in the shared register.
    if (CurGame.HumanFlags[CurPlayer] == 0) {
        WorkText = ItemText(p.StudioName) + kCrLf + kCrLf + TrimBlanks(line1) + kCrLf +
                   TrimBlanks(line2) + kCrLf + TrimBlanks(line3) + kCrLf + kCrLf +
                   TrimBlanks(line4) + kCrLf + TrimBlanks(line5) + kCrLf;
        SetAgendaItem(kAgendaNewDeal);
        WorkText.clear();
    }
}

void ResetDealOfferState() {
    DealSlot = 0;
    DealAnswerText.clear();
    DealsOnlyFilter = 0;
}

}  // namespace velmora
