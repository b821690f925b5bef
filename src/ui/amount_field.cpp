// Opening the amount field, its auto-repeat ticks and its label.
#include "ui/amount_field.h"

#include <algorithm>
#include <cmath>

#include "core/error_trace.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "ui/panel_styles.h"
#include "ui/screen_items.h"

namespace velmora {

AmountTimerState AmtTimer;
std::function<void()> AmtTimerChanged;
std::function<void()> AmtLabelChanged;

void EnableAmtTimer(bool on) {
    AmtTimer.Enabled = on;
    if (AmtTimerChanged) AmtTimerChanged();
}

void SetAmtTimerInterval(int ms) {
    AmtTimer.Interval = ms < 1 ? 1 : ms;
    if (AmtTimerChanged) AmtTimerChanged();
}

void ResetAmountTimer() {
    AmtTimer = AmountTimerState{};
    AmtTimerChanged = nullptr;
    AmtLabelChanged = nullptr;
}

std::string WholeAmountText(Money amount) {
    const double rounded = RoundForDisplay(amount.toDouble(), 0);
    const bool negative = rounded < 0;
    std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return negative ? "-" + out : out;
}

void ShowEditedAmount() {
    const ScreenItem& item = ScreenItems[CurItem];
    AmtLabel(ActivePanel).Caption =
        ItemText(item.AmountPrefix) + WholeAmountText(EditAmount) + item.AmountSuffix.str();
    if (AmtLabelChanged) AmtLabelChanged();
}

namespace {

// The start values that are shared registers; every other code is loaded by the subsystem
// that owns its record field.
bool LoadRegisterSource(int code, Money& amount) {
    switch (code) {
        case 22:
            amount = Money(ActionCode);
            return true;
        case 25:
            amount = ScratchCyA;
            return true;
        case 26:
            amount = ScratchCyC;
            return true;
        case 27:
        case 28:
            amount = ScratchCyE;
            return true;
        case 29:
            amount = ScratchCyB;
            return true;
        case 30:
            amount = ScratchCyD;
            return true;
        case 41:
            // The pool and the deal screen keep their search age apart from UserChoice.
            amount = Money(CurScreen == 18 || CurScreen == 105 ? TalentSearchAge : UserChoice);
            return true;
        default:
            return false;
    }
}

}  // namespace

void LoadItemAmount(int k) {
    const ScreenItem& item = ScreenItems[k];
    const int code = item.AmountSource;
    if (!LoadRegisterSource(code, EditAmount)) LoadAmountSource(code, EditAmount);
    // The bound may have fallen since the amount was set (a loan taken, cash moved): the line
    // hands over no more than it allows now, and a bound of 0 or less allows nothing.
    if (EditAmount > item.MaxAmount) EditAmount = std::max(Money(0), item.MaxAmount);
}

void OpenAmountField() {
    StyleAmountLabel();
    const ScreenItem& item = ScreenItems[CurItem];
    AmountLabel& label = AmtLabel(ActivePanel);
    PictureBox* box = Panel(ActivePanel);
    label.Left = item.SpriteBox.Right[1] + 1;
    label.Width = ScreenLayout.ValueRight[PressedColumn] - ScreenLayout.ValueLeft[PressedColumn];
    label.Height = box ? box->TextHeight("A") : LineHeight;
    // The row's value is centred in its row below the buttons' top: the label stands on that
    // line, so the amount being set covers the old one instead of riding above it.
    label.Top = item.SpriteBox.Top[1] + std::max(0, (LineHeight - label.Height) / 2);
    label.Visible = true;
    ++label.ZOrderCount;

    const int code = item.AmountSource;
    LoadItemAmount(CurItem);
    if (code >= 12 && code <= 15)
        label.Width = ScreenLayout.Cap2Right[PressedColumn] - ScreenLayout.Cap2Left[PressedColumn];

    AmtTicks = 0;
    ShowEditedAmount();
    SetAmtTimerInterval(160);
    EnableAmtTimer(true);
}

void AmtTimerTick() try {
    ErrorGuard guard("Amount Timer");
    ErrCallLine = 1;
    ErrValue1 = CurItem;
    ScreenItem& item = ScreenItems[CurItem];
    if (AmtStep == 0)
        EditAmount += item.AmountStep;
    else
        EditAmount -= item.AmountStep;
    if (EditAmount < Money(0)) EditAmount = Money(0);
    if (EditAmount > item.MaxAmount) EditAmount = item.MaxAmount;
    if (EditAmount < item.MinAmount) EditAmount = item.MinAmount;
    ShowEditedAmount();
    ++AmtTicks;
    if (AmtTicks == 15 || AmtTicks == 30 || AmtTicks == 50)
        SetAmtTimerInterval(AmtTimer.Interval - 50);
    if (AmtTicks == item.BigStepTicks) item.AmountStep = item.AmountBigStep;
} catch (...) {
    GuardedProcedureFailed();
}

void AmtLabelClick() {
    UserChoice = 9393;
}

}  // namespace velmora
