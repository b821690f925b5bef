// The screen item list, its resets, and the shared screen state.
#include "ui/screen_items.h"

#include "core/screen_state.h"
#include "gfx/main_window_values.h"
#include "ui/amount_field.h"
#include "ui/click_router.h"

namespace velmora {

// Defines the item lists, layouts and pointer state that drawing, presses and clicks share,
// together with the resets that give them known contents. The resets differ in what they leave:
// ResetScreenItems gives shown items ready for a builder, while ResetScreenEngineState fills the
// lists with hidden, zeroed ones.
Array1<ScreenItem, kScreenItemCount> ScreenItems;
ScreenLayoutRec ScreenLayout;
Array1<ScreenItem, kScreenItemCount> SavedScreenItems;
ScreenLayoutRec SavedScreenLayout;
int SavedScreenCount = 0;
Array1<ScreenItem, kSecondaryItemCount> SecondaryItems;
ScreenLayoutRec SecondaryLayout;

std::int16_t MouseX = 0;
std::int16_t MouseY = 0;
std::int16_t AmtStep = -1;
std::uint8_t PressedColumn = 0;
Money EditAmount;
std::int32_t AmtTicks = 0;
std::int16_t HelpItem = 0;
std::int16_t ColumnMargin = 20;
std::int16_t DrawFailed = 0;
std::int16_t AsstHelpRequest = 0;
std::int16_t WaitActive = 0;
std::int16_t TimerTick = 0;
std::int16_t PopUpKind = 0;

// Zeroes the five fields whose defaults are not 0. With IsShown 0 the hit tests pass over such an
// item.
ScreenItem EmptyScreenItem() {
    ScreenItem item;
    item.Sprite1Type = 0;
    item.Sprite2Type = 0;
    item.LastSpriteBox = 0;
    item.IsShown = 0;
    item.HelpNo = 0;
    return item;
}

void ResetScreenItems() {
    for (ScreenItem& i : ScreenItems) i = ScreenItem{};
    ScreenLayout = ScreenLayoutRec{};
}

void ResetSecondaryItems() {
    ScreenItem item;
    // The default of 5 is replaced before copying; the other fields keep their defaults, IsShown
    // -1 among them.
    item.LastSpriteBox = 0;
    for (ScreenItem& i : SecondaryItems) i = item;
    SecondaryLayout = ScreenLayoutRec{};
}

void ResetScreenEngineState() {
    const ScreenItem empty = EmptyScreenItem();
    for (ScreenItem& i : ScreenItems) i = empty;
    for (ScreenItem& i : SavedScreenItems) i = empty;
    for (ScreenItem& i : SecondaryItems) i = empty;
    ScreenLayout = ScreenLayoutRec{};
    SavedScreenLayout = ScreenLayoutRec{};
    SecondaryLayout = ScreenLayoutRec{};
    // Drops any screen put aside, so a later RestoreScreenItems just empties the list.
    SavedScreenCount = 0;
    CurScreen = -1;
    PrevScreen = -1;
    CurPage = -1;
    CurItem = 0;
    ActivePanel = 0;
    MouseX = MouseY = 0;
    AmtStep = -1;
    PressedColumn = 0;
    EditAmount = Money();
    AmtTicks = 0;
    HelpItem = 0;
    ColumnMargin = 20;
    DrawFailed = 0;
    AsstHelpRequest = 0;
    WaitActive = 0;
    TimerTick = 0;
    PopUpKind = 0;
    // The amount timer, click router and main window values have resets of their own, called here
    // so one call covers them too.
    ResetAmountTimer();
    ResetClickRouter();
    ResetMainWindowValues();
}

}  // namespace velmora
