// The studios' allowance of story-source purchases.
#include "turn/source_buy_allowance.h"

#include "core/error_trace.h"
#include "core/game_records.h"

namespace velmora {

void SetAISourceBuy() try {
    ErrorGuard guard("Set AI Source Buy");
    ErrCallLine = 1;
    // This must come before the multiplication: with Difficulty 3, a mode of 0 becomes 1 and gives
    // 3 purchases instead of 0.
    if (CurGame.StudioAIMode < 1) CurGame.StudioAIMode = 1;
    ErrCallLine = 2;
    const int allowance = CurGame.Difficulty * CurGame.StudioAIMode;
    ErrCallLine = 3;
    // The new allowance replaces what was left, so unused purchases are not carried over.
    for (int s = 1; s <= 10; ++s) Players[s].SourceBuysLeft = ToByte(allowance);
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
