// The talent pool screen's click handler, the clicks its talent panel and search settings share
// with the deal screen, and the pool's hook-table entries.
#include "deals/pool_clicks.h"

#include "base/fields.h"
#include "base/money.h"
#include "casting/filmography_opener.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "deals/bungalow_page.h"
#include "deals/deal_list.h"
#include "deals/pool_list.h"
#include "deals/pool_screen.h"
#include "schedules/production_schedule.h"
#include "schedules/work_schedule.h"
#include "ui/popup_panel.h"
#include "ui/popup_texts.h"
#include "ui/screen_items.h"
#include "ui/talent_notes.h"

namespace velmora {

namespace {

std::int16_t EditedWhole() {
    return ToInt16(RoundHalfEven(EditAmount.toDouble()));
}

void PopUp(int kind) {
    PopUpKind = static_cast<std::int16_t>(kind);
    BuildPopUpPanel();
}

// Any value other than 0, a stored -1 included, becomes 0, and 0 becomes 1. FilterPoolActor tests
// its two switches for exactly 1, so no other "on" value would do.
void Toggle(Int16& value) {
    value = static_cast<std::int16_t>(value == 0 ? 1 : 0);
}

// The struct holds references into the current player's stored lists, so a write through it
// changes the settings themselves. It is built anew for each click because the lists depend on
// CurPlayer.
TalentSearchSettings PoolSettings() {
    return {PoolActorFilter(), PoolProducerFilter(), PoolDirectorFilter()};
}

// The kind must be set before the refill, which reads ListMode. The refill then moves CurTalentId
// on to the first row's talent, or leaves it at the kind's last id when no one passes.
void ShowKind(int mode) {
    ListMode = static_cast<std::int16_t>(mode);
    CurTalentId = CurGame.TalentKindFirstId[mode];
    LoadWorkBank();
    FillTalentPoolList();
}

// Deals only is -1 when on, the value FillTalentPoolList tests for, while new talent only is 1.
// Both are written on each choice, so choosing one mode ends the other.
void ListModeChoice(int dealsOnly, int newOnly) {
    PoolDealsOnlyFilter = static_cast<std::int16_t>(dealsOnly);
    PoolActorFilter()[17] = 0;
    PoolActorFilter()[16] = static_cast<std::int16_t>(newOnly);
    FillTalentPoolList();
}

}  // namespace

// Producers and directors get only their own minimums back. The new-talent switch in actors[16],
// which their filters read too, keeps its value. A ListMode outside 1-4 changes nothing.
void ResetSearchSettings(const TalentSearchSettings& s, std::int16_t& dealsOnly) {
    if (ListMode == 1 || ListMode == 2) {
        // An age of 0 turns the age test off, since FilterPoolActor runs it only above 0.
        TalentSearchAge = 0;
        dealsOnly = 0;
        s.actors[1] = 0;
        for (int k = 2; k <= 10; ++k) s.actors[k] = 1;
        for (int k = 11; k <= 17; ++k) s.actors[k] = 0;
    } else if (ListMode == 3) {
        for (auto& v : s.producers) v = 1;
    } else if (ListMode == 4) {
        for (auto& v : s.directors) v = 1;
    }
}

void ResetPoolFilters() {
    ResetSearchSettings(PoolSettings(), PoolDealsOnlyFilter);
}

// `redraw` is set even when the item is not handled here, so it means something only after a true
// result.
bool TalentPanelClick(int item, bool& redraw) {
    redraw = true;
    switch (item) {
        case 2:
            ShowTalentBiography();
            return true;
        case 7:
            OpenFilmography();
            return true;
        case 8:
            // The production schedule hands back to the screen when it closes.
            OpenProductionSchedule();
            redraw = false;
            return true;
        case 10:
            PopUp(88);
            return true;
        case 21:
            PopUp(34);
            return true;
        case 22:
            PopUp(78);
            return true;
        case 23:
            PopUp(79);
            return true;
        case 25:
            ShowBungalowDeal();
            return true;
        case 26:
            EditTalentNotes();
            return true;
        default:
            return false;
    }
}

// Items map to elements by fixed offsets: 42 and 43 to 11 and 12, 44-52 to 2-10, 53 and 54 to 13
// and 14. A minimum clicked with ListMode outside 1-4 is stored nowhere but still counts as
// handled.
bool SearchSettingClick(int item, const TalentSearchSettings& s) {
    if (item == 41) {
        TalentSearchAge = EditedWhole();
    } else if (item == 42 || item == 43) {
        s.actors[item - 31] = EditedWhole();
    } else if (item >= 44 && item <= 52) {
        const int element = item - 42;
        if (ListMode == 1 || ListMode == 2)
            s.actors[element] = AmtStep;
        else if (ListMode == 3)
            s.producers[element] = AmtStep;
        else if (ListMode == 4)
            s.directors[element] = AmtStep;
    } else if (item == 53 || item == 54) {
        Toggle(s.actors[item - 40]);
    } else {
        return false;
    }
    return true;
}

void TalentPoolClick() {
    bool redraw = true;
    // Panel clicks leave the filters alone, so the page is drawn again without refilling the list.
    if (TalentPanelClick(CurItem, redraw)) {
        if (redraw) BuildTalentPoolList();
        return;
    }
    if (SearchSettingClick(CurItem, PoolSettings())) {
        FillTalentPoolList();
        BuildTalentPoolList();
        return;
    }
    switch (CurItem) {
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
            Toggle(PoolSortByName());
            FillTalentPoolList();
            break;
        case 39:
            ResetPoolFilters();
            FillTalentPoolList();
            break;
        case 66:
        case 67:
        case 68:
        case 69:
            // Items 66-69 give kinds 1-4, for example 68 - 65 = 3 for producers.
            ShowKind(CurItem - 65);
            break;
        default:
            break;
    }
    BuildTalentPoolList();
}

void InstallTalentPoolHooks() {
    Hooks.StartTalentPool = StartTalentPool;
    Hooks.TalentPoolClick = TalentPoolClick;
    // The age ranges of the screen on show: the deal screen keeps its own.
    SetAmountSource(42, [] {
        // The screen and the player are looked up at each call, so the source follows a change of
        // either without being set again.
        return Money(int(CurScreen == 105 ? DealActorFilter()[11] : PoolActorFilter()[11]));
    });
    SetAmountSource(43, [] {
        return Money(int(CurScreen == 105 ? DealActorFilter()[12] : PoolActorFilter()[12]));
    });
    // The earlier handler is captured before the hook is replaced, and every step but
    // BuildTalentPoolList is passed on to it. Without the capture those steps would be lost.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::BuildTalentPoolList)
            BuildTalentPoolList();
        else if (previous)
            previous(step, a, b, amount);
    };
}

}  // namespace velmora
