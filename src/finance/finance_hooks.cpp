// The finance entries of the pop-up owners and the routers.
#include "finance/finance_hooks.h"

#include "core/hooks.h"
#include "finance/bank.h"
#include "finance/house_design.h"
#include "finance/ledger.h"
#include "ui/screen_modes.h"

namespace velmora {

void InstallFinanceHooks() {
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::PostLedgerEntry) {
            PostLedgerEntry(a, amount);
        } else if (step == OwnerStep::DrawBankScreen) {
            DrawBankScreen();
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
    Hooks.WriteBonusNews = WriteNewsOwnerBonus;
    Hooks.OpenBankScreen = OpenBankScreen;
    Hooks.BankScreenClick = BankScreenClick;
}

void ResetFinanceState() {
    ResetLedgerState();
    ResetBankState();
    ResetHouseDesignState();
}

}  // namespace velmora
