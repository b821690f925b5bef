// The studio bungalows page: the deal holders' items and the page's clicks.
#include "deals/bungalows.h"

#include <string>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "deals/deal_screen_open.h"
#include "deals/deal_terms.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Puts deal slots on screen as blocks of ten items and routes the clicks on them. Filling looks up
// a slot's resident, reads his record into a local copy and writes the deal's terms into the
// items, leaving the slot number in ActionNo. The click handler reads that number back and looks
// the resident up again, so no resident ids are kept between drawing and clicking.
constexpr int kInForce = 3;
constexpr int kDealSlots = 18;
constexpr int kSignButton = 23;
constexpr int kResidentHelp = 401;

// The resident of deal slot k of the current player: his id when it is a talent id, else 0.
int ResidentOf(int k) {
    // Slot and player are checked before they index the records, so the click handler can pass on
    // whatever ActionNo holds: 0 or 19 gives 0, the same answer as a vacant slot.
    if (k < 1 || k > kDealSlots || CurPlayer < 1 || CurPlayer > 10) return 0;
    const int id = Players[CurPlayer].Deals.DealTalentId[k];
    return id >= 1 && id <= kTalentCount ? id : 0;
}

ScreenItem& Row(int item, int text) {
    ScreenItem& it = ScreenItems[item];
    it.Caption1 = GetDictText(text);
    return it;
}

void FillBungalow(int n, int k, int help) {
    const std::string name = ItemText(CurGame.DealSlotNames[k]);
    ScreenItem& head = ScreenItems[n];
    if (!name.empty()) {
        head.Caption1 = name;
        head.HasHelp = -1;
        // With the help index at 3 the heading gets help number 23; the numbered fallback heading
        // below sets no help.
        head.HelpNo = static_cast<std::int16_t>(20 + help);
    } else {
        head.Caption1 = GetDictText(1313) + " " + std::to_string(k);
    }
    head.Heading = -1;
    head.Caption1Colour = BrightTextColor();

    const int id = ResidentOf(k);
    // PeekTalentId is set just for this read and then put back to 0. For a vacant slot t stays
    // value-initialised and the branch below does not use it.
    TalentRec t{};
    if (id > 0) {
        PeekTalentId = id;
        ReadTalentRecInto(t);
        PeekTalentId = 0;
    }

    ScreenItem& terms = Row(n + 1, 1314);
    // Set for a vacant bungalow too, so a click on its terms item still carries the slot to the
    // deal screen.
    terms.ActionNo = static_cast<std::int16_t>(k);
    ScreenItem& who = ScreenItems[n + 2];
    std::string category;
    if (id == 0) {
        terms.Sprite1Type = kSignButton;
        CodeText859(0, category);
        who.Caption1 = category;
        // Labels without values: i = n + 3 gives text 1315 and i = n + 8 gives 1320, the same
        // texts the occupied branch uses.
        for (int i = n + 3; i <= n + 8; ++i) Row(i, 1312 + i - n);
    } else {
        terms.ValueText = DealTermsText(t.DealTerms[kInForce]);
        CodeText859(t.DealCategory, category);
        who.Caption1 = UpperCaseText(category);
        who.ValueText = FormatTalentRecName(t);
        who.Sprite1Type = kSignButton;
        who.HasHelp = -1;
        who.HelpNo = kResidentHelp;
        who.ActionNo = static_cast<std::int16_t>(k);
        Row(n + 3, 1315).ValueText = FormatMoney(t.DealAnnualSubsidy[kInForce]) + " (" +
                                     FormatMoney(t.DealRemainingSubsidy) + ")";
        std::string month;
        MonthText(t.DealToMonth[kInForce], month);
        Row(n + 4, 1316).ValueText = month + " " + std::to_string(t.DealToYear[kInForce]);
        Row(n + 5, 1317).ValueText = YesNoText(t.DealAct[kInForce]);
        std::string directs = YesNoText(t.DealDirect[kInForce]);
        if (t.DealFinalCut[kInForce] == Flag::True)
            directs += " " + DictMark441 + GetDictText(1260) + DictMark442;
        Row(n + 6, 1318).ValueText = directs;
        Row(n + 7, 1319).ValueText = YesNoText(t.DealWrite[kInForce]);
        Row(n + 8, 1320).ValueText = YesNoText(t.DealProduce[kInForce]);
    }
    ScreenItems[n + 9].Caption1 = "";
    ScreenItems[n + 9].IsShown = 0;
}

}  // namespace

void FillBungalowItems(std::int16_t& item, std::int16_t& bungalow, std::int16_t& helpIndex) {
    for (int b = 0; b < 2; ++b) {
        ++item;
        ++bungalow;
        ++helpIndex;
        // A block of ten must fit whole or none of it is written; the three counters have already
        // gone up by then.
        if (item < 1 || item + 9 > kScreenItemCount) return;
        FillBungalow(item, bungalow, helpIndex);
        item = static_cast<std::int16_t>(item + 9);
    }
}

void StudioBungalowsClick() {
    const int item = CurItem;
    if (item < 1 || item > kScreenItemCount) return;
    const int tag = ScreenItems[item].ActionNo;
    if (item >= 3 && item <= 83 && item % 10 == 3) {
        // A name item that carries no resident starts nothing.
        const int id = ResidentOf(tag);
        if (id == 0) return;
        ScratchCyC = Money(id);
        PrepareDealTalentTerms();
        return;
    }
    CurPage = 0;
    UserChoice = 0;
    // The slot travels to the deal screen in ActionCode, with page and choice zeroed before it
    // opens.
    ActionCode = tag;
    OpenProductionDealScreen();
}

}  // namespace velmora
