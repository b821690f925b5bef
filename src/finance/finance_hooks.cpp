// The finance entries of the pop-up owners and the routers.
#include "finance/finance_hooks.h"

#include "finance/bank.h"
#include "finance/ledger.h"
#include "ui/popup_owner_redraws.h"
#include "ui/screen_handlers.h"

namespace velmora {

void InstallFinanceHooks() {
    PopUpOwners.Run = [previous = PopUpOwners.Run](OwnerStep step, int a, int b, Money amount) {
        if (step == OwnerStep::PostLedgerEntry) {
            PostLedgerEntry(a, amount);
        } else if (step == OwnerStep::DrawBankScreen) {
            DrawBankScreen();
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
    PopUpOwners.WriteBonusNews = WriteNewsOwnerBonus;
    ScreenHandlers.OpenBankScreen = OpenBankScreen;
    ScreenHandlers.BankScreenClick = BankScreenClick;
}

void ResetFinanceState() {
    ResetLedgerState();
    ResetBankState();
}

}  // namespace velmora
