// The talent pool screen's click handler and the hook-table entries of the pool and the
// bungalows page.
#include "talent/pool_clicks.h"

#include "base/fields.h"
#include "base/money.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "production/filmography_opener.h"
#include "talent/bungalow_page.h"
#include "talent/pool_list.h"
#include "talent/pool_screen.h"
#include "talent/production_schedule.h"
#include "talent/work_schedule.h"
#include "ui/popup_panel.h"
#include "ui/popup_texts.h"
#include "ui/screen_items.h"
#include "ui/talent_notes.h"

namespace velmora {

namespace {

// Turns clicks on the talent pool screen into changes of the shared filter and mode registers,
// then refills and redraws the list. TalentPoolClick dispatches on CurItem; choices that affect
// which talents are listed call FillTalentPoolList first, and nearly every path ends in
// BuildTalentPoolList. Item numbers map to filter elements by fixed offsets, so the screen layout
// and these offsets must change together. InstallTalentPoolHooks makes the handler reachable and
// supplies the amounts shown for two of the editable items.
std::int16_t EditedWhole() {
    return ToInt16(RoundHalfEven(EditAmount.toDouble()));
}

void PopUp(int kind) {
    PopUpKind = static_cast<std::int16_t>(kind);
    BuildPopUpPanel();
}

// Any nonzero value counts as on and becomes 0, so a stored -1 is switched off too.
void Toggle(Int16& value) {
    value = static_cast<std::int16_t>(value == 0 ? 1 : 0);
}

// The order matters: the mode and the kind's first talent id are set before the work bank is
// loaded and the list is filled from them.
void ShowKind(int mode) {
    ListMode = static_cast<std::int16_t>(mode);
    CurTalentId = CurGame.TalentKindFirstId[mode];
    LoadWorkBank();
    FillTalentPoolList();
}

// The three list modes exclude one another, so both settings are written on each call: (-1, 0),
// (0, 1) or (0, 0). Element 17 is cleared in all three.
void ListModeChoice(int dealsOnly, int newOnly) {
    PoolDealsOnlyFilter = static_cast<std::int16_t>(dealsOnly);
    PoolActorFilter()[17] = 0;
    PoolActorFilter()[16] = static_cast<std::int16_t>(newOnly);
    FillTalentPoolList();
}

}  // namespace

// Resets just the settings of the current kind and leaves the list as it is; the caller refills
// it. For actors and actresses elements 2-10 go to 1 and the others to 0, while a ListMode outside
// 1-4 changes nothing.
void ResetPoolFilters() {
    if (ListMode == 1 || ListMode == 2) {
        TalentSearchAge = 0;
        PoolDealsOnlyFilter = 0;
        auto& f = PoolActorFilter();
        f[1] = 0;
        for (int k = 2; k <= 10; ++k) f[k] = 1;
        for (int k = 11; k <= 17; ++k) f[k] = 0;
    } else if (ListMode == 3) {
        for (auto& v : PoolProducerFilter()) v = 1;
    } else if (ListMode == 4) {
        for (auto& v : PoolDirectorFilter()) v = 1;
    }
}

void TalentPoolClick() {
    switch (CurItem) {
        case 2:
            ShowTalentBiography();
            break;
        case 7:
            OpenFilmography();
            break;
        case 8:
            OpenProductionSchedule();
            // Returns instead of breaking, because another screen has been opened and the redraw
            // below would paint the pool list over it.
            return;
        case 10:
            PopUp(88);
            break;
        case 21:
            PopUp(34);
            break;
        case 22:
            PopUp(78);
            break;
        case 23:
            PopUp(79);
            break;
        case 25:
            ShowBungalowDeal();
            break;
        case 26:
            EditTalentNotes();
            break;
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
        case 41:
            TalentSearchAge = EditedWhole();
            FillTalentPoolList();
            break;
        case 42:
        case 43:
            // Item 42 sets element 11 and item 43 element 12, the same elements the amount sources
            // read back.
            PoolActorFilter()[CurItem - 31] = EditedWhole();
            FillTalentPoolList();
            break;
        case 44:
        case 45:
        case 46:
        case 47:
        case 48:
        case 49:
        case 50:
        case 51:
        case 52: {
            // Items 44-52 become elements 2-10, and ListMode picks which kind's filter receives
            // the value.
            const int element = CurItem - 42;
            if (ListMode == 1 || ListMode == 2)
                PoolActorFilter()[element] = AmtStep;
            else if (ListMode == 3)
                PoolProducerFilter()[element] = AmtStep;
            else if (ListMode == 4)
                PoolDirectorFilter()[element] = AmtStep;
            FillTalentPoolList();
            break;
        }
        case 53:
        case 54:
            // Items 53 and 54 switch elements 13 and 14.
            Toggle(PoolActorFilter()[CurItem - 40]);
            FillTalentPoolList();
            break;
        case 66:
        case 67:
        case 68:
        case 69:
            // Items 66-69 become kinds 1-4.
            ShowKind(CurItem - 65);
            break;
        default:
            break;
    }
    // Reached by unlisted items too, so a click without an action of its own still redraws the
    // list.
    BuildTalentPoolList();
}

void InstallTalentPoolHooks() {
    Hooks.StartTalentPool = StartTalentPool;
    Hooks.TalentPoolClick = TalentPoolClick;
    SetAmountSource(42, [] { return Money(int(PoolActorFilter()[11])); });
    SetAmountSource(43, [] { return Money(int(PoolActorFilter()[12])); });
    // Captures the handler installed so far before replacing it, and passes on every step but the
    // pool list's. A handler assigned later without such chaining would cut this one off.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::BuildTalentPoolList)
            BuildTalentPoolList();
        else if (previous)
            previous(step, a, b, amount);
    };
}

}  // namespace velmora
