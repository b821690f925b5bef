// Opening the production deal screen.
#include "deals/deal_screen_open.h"

#include "casting/casting_filters.h"
#include "casting/casting_screen.h"
#include "casting/talent_picture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "deals/deal_list.h"
#include "deals/deal_offer.h"
#include "deals/deal_terms.h"
#include "gfx/backgrounds.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/reports_screen.h"
#include "setup/dimmed_office.h"
#include "turn/talent_ranking.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {
constexpr int kDealScreen = 105;
constexpr int kNoSlotText = 2113;

// The deal screen's search settings as every visit starts them: all kinds at minimum 1, no
// age range, no switches.
void ResetDealSearch() {
    for (auto& v : DealDirectorFilter()) v = 1;
    for (auto& v : DealProducerFilter()) v = 1;
    auto& f = DealActorFilter();
    f[1] = 0;
    for (int k = 2; k <= 10; ++k) f[k] = 1;
    for (int k = 11; k <= 18; ++k) f[k] = 0;
}
}  // namespace

void OpenProductionDealScreen() {
    if (ActionCode == 0) {
        MsgBox(GetDictText(kNoSlotText), MbCritical, AppTitle);
        return;
    }
    DealSlot = static_cast<std::int16_t>(ActionCode);
    ActionCode = 0;
    // A missing backdrop leaves the panel plain; the screen opens all the same.
    LoadDimmedOffice(CurPlayer, false);
    StretchPictureToPanel(DimmedOfficePath(CurPlayer), 0);
    ResetScreenItems();
    ListMode = 1;
    SetUpTalentListBox();
    ScreenLayout.BlockFontSize = 0;
    CurScreen = kDealScreen;
    InNegotiation[1] = 0;
    InCasting = 0;
    ProjectPanelUp = 0;
    ResetPlayerCounters(CurPlayer);
    ResetDealSearch();
    DealsOnlyFilter = 0;
    EventFlag = 0;
    TalentSearchAge = 0;
    RankTheTalent();
    FillDealList();
    SetUpProductionDeal();
    Run(Hooks.DrawProductionDealScreen);
}

}  // namespace velmora
