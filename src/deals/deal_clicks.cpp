// The production deal screen's click handler.
#include "deals/deal_clicks.h"

#include "base/fields.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "deals/bungalow_page.h"
#include "deals/deal_list.h"
#include "deals/deal_offer.h"
#include "deals/deal_screen.h"
#include "deals/deal_terms.h"
#include "deals/pool_clicks.h"
#include "schedules/work_schedule.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"
#include "gfx/main_window_boxes.h"

namespace velmora {

namespace {

constexpr int kOfferColumn = 1;
constexpr int kInForceColumn = 3;
constexpr int kDealLengthPopUp = 37;
constexpr int kBungalowsScreen = 12;

TalentSearchSettings DealSettings() {
    return {DealActorFilter(), DealProducerFilter(), DealDirectorFilter()};
}

void Toggle(Int16& value) {
    value = static_cast<std::int16_t>(value == 0 ? 1 : 0);
}

// An offer flag: -1 becomes 0, anything else -1; written at once.
void ToggleOffer(Flag& flag) {
    flag = flag == Flag::True ? Flag::False : Flag::True;
    WriteTalentRec();
}

void ListModeChoice(int dealsOnly, int newOnly) {
    DealsOnlyFilter = static_cast<std::int16_t>(dealsOnly);
    DealActorFilter()[17] = 0;
    DealActorFilter()[16] = static_cast<std::int16_t>(newOnly);
    // The deals-only listing is made by this click alone; later refills list by the settings.
    if (dealsOnly == -1) EventFlag = -1;
    FillDealList();
    EventFlag = 0;
}

void ShowKind(int mode) {
    static constexpr int kFirstIds[4] = {1, 601, 1201, 1801};
    ListMode = static_cast<std::int16_t>(mode);
    CurTalentId = kFirstIds[mode - 1];
    LoadWorkBank();
    FillDealList();
}

// The deal put in force (the offer from item 90, the talent's terms from 92) and the
// bungalows page with the new resident.
void PutDealInForce() {
    AnnounceProductionDeal();
    HideTalentList();
    CurScreen = kBungalowsScreen;
    DrawStudioBungalows();
}

// Make Offer: the talent answers first; an accepted offer must name a subsidy and a part.
bool MakeOffer() {
    std::int16_t accepted = 0;
    AnswerDealOffer(accepted);
    if (accepted != -1) return false;
    std::int16_t result = 0;
    CheckDealOfferTerms(kOfferColumn, result);
    if (result == 1) {
        MsgBox("No dollar amount has been specified.", MbInformation, AppTitle);
        return false;
    }
    if (result == 2) {
        MsgBox("No terms have been set.", MbInformation, AppTitle);
        return false;
    }
    PutDealInForce();
    return true;
}

// The terms rows (80-92). False when the click ends without a redraw.
bool TermsClick(int item) {
    // Without a talent on show, or over a deal in force, the rows have nothing to change.
    if (!DealTalentShown()) return true;
    const bool inForce = CurTalent.DealAnnualSubsidy[kInForceColumn] > Money();
    if (inForce && item != 80) return true;
    TalentRec& t = CurTalent;
    switch (item) {
        case 80:
            PrepareDealTalentTerms();
            return false;
        case 82:
            TalList.Visible = false;
            PopUpKind = kDealLengthPopUp;
            BuildPopUpPanel();
            return false;
        case 83:
            t.DealAnnualSubsidy[kOfferColumn] = EditAmount;
            WriteTalentRec();
            return true;
        case 84:
            ToggleOffer(t.DealFinalCut[kOfferColumn]);
            return true;
        case 85:
            ToggleOffer(t.DealAct[kOfferColumn]);
            return true;
        case 86:
            ToggleOffer(t.DealDirect[kOfferColumn]);
            return true;
        case 87:
            ToggleOffer(t.DealWrite[kOfferColumn]);
            return true;
        case 90:
            return !MakeOffer();
        case 92:
            PutDealInForce();
            return false;
        default:
            return true;  // 81, 88 (producing is always offered), 89, 91
    }
}

}  // namespace

void CheckDealOfferTerms(std::int16_t column, std::int16_t& result) {
    const TalentRec& t = CurTalent;
    const int c = column;
    if (t.DealAnnualSubsidy[c] == Money()) {
        result = 1;
        return;
    }
    const bool part = t.DealAct[c] != 0 || t.DealDirect[c] != 0 || t.DealWrite[c] != 0 ||
                      t.DealProduce[c] != 0;
    result = part ? 0 : 2;
}

void ProductionDealClick() {
    DealAnswerText.clear();
    const int item = CurItem;
    bool redraw = true;
    if (TalentPanelClick(item, redraw)) {
        if (redraw) DrawProductionDealScreen();
        return;
    }
    if (SearchSettingClick(item, DealSettings())) {
        FillDealList();
        DrawProductionDealScreen();
        return;
    }
    switch (item) {
        case 32:
            ListModeChoice(-1, 0);
            break;
        case 33:
            ListModeChoice(0, 1);
            break;
        case 34:
            ListModeChoice(0, 0);
            break;
        case 35:
            Toggle(DealListByName());
            FillDealList();
            break;
        case 39:
            ResetSearchSettings(DealSettings(), DealsOnlyFilter);
            FillDealList();
            break;
        case 63:
            HideTalentList();
            CurScreen = kBungalowsScreen;
            DrawStudioBungalows();
            return;
        case 66:
        case 67:
        case 68:
        case 69:
            ShowKind(item - 65);
            break;
        default:
            if (item >= 80 && item <= 92 && !TermsClick(item)) return;
            break;
    }
    DrawProductionDealScreen();
}

}  // namespace velmora
