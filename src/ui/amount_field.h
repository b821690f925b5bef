// The amount field: an up/down button pair that, while held, steps the item's amount on every
// tick of the amount timer, faster the longer it is held, within the item's limits.
#pragma once

#include <functional>
#include <string>

#include "base/money.h"

namespace velmora {

// The amount timer as the rules see it; the main window runs a real timer from it.
struct AmountTimerState {
    bool Enabled = false;
    int Interval = 160;  // milliseconds
};
extern AmountTimerState AmtTimer;
// Called whenever the timer is enabled, disabled or given a new interval (the window's timer
// follows it).
extern std::function<void()> AmtTimerChanged;

// Called whenever the amount label's caption is written (the window shows the label at once).
extern std::function<void()> AmtLabelChanged;

void EnableAmtTimer(bool on);
void SetAmtTimerInterval(int ms);

// Opens the amount field of CurItem after a press on its up (AmtStep 0) or down (1) button:
// places the amount label over the row's value and styles it, loads EditAmount from the item's
// amount source, shows it and starts the timer at 160 ms. No step is taken yet.
void OpenAmountField();
// Loads EditAmount from item k's amount source, as the field's opening does: a press on an
// amount item beside its buttons, or on them while its upper limit is 0 or less, opens no
// field, and the click then hands its owner the amount as it stands, never one left from
// another item. An amount above the item's upper limit is brought down to it (to 0 when the
// limit is 0 or less).
void LoadItemAmount(int k);
// One tick of the amount timer: steps EditAmount, keeps it at 0 or more and within the
// item's limits, shows it, counts the tick, speeds up at ticks 15, 30 and 50 and switches to
// the big step at the item's BigStepTicks.
void AmtTimerTick();
// The amount label's caption: the trimmed prefix, EditAmount as "###,###,##0" and the suffix.
void ShowEditedAmount();
// A click on an amount label.
void AmtLabelClick();
// EditAmount rounded to whole units with thousands separators ("###,###,##0").
std::string WholeAmountText(Money amount);

// Stops the timer and forgets the listeners.
void ResetAmountTimer();

}  // namespace velmora
