// The turn announcement, the computer studios' source buying, the projects entry of the menu
// bar and the talent ranking.
#include "turn/turn_helpers.h"

#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "gfx/menu_bar.h"

namespace velmora {

namespace {
constexpr const char* kCrLf = "\r\n";
}  // namespace

void BuildStartGameText(std::string& text) {
    const PlayerRec& p = Players[CurPlayer];
    text = GetDictText(1597) + DictMark315 + BlankLedNumber(CurPlayer) + kCrLf;
    text += GetPlayerFullName() + kCrLf;
    text += p.StudioName.trimmed() + kCrLf + kCrLf;
    text += GetDictText(1765);
}

void SetAISourceBuy() try {
    ErrorGuard guard("Set AI Source Buy");
    const int mode = CurGame.StudioAIMode == 0 ? 1 : int(CurGame.StudioAIMode);
    for (int s = 1; s <= 10; ++s) {
        ErrLoop1 = s;
        Players[s].SourceBuysLeft = ToByte(CurGame.Difficulty * mode);
    }
} catch (...) {
    GuardedProcedureFailed();
}

void SetMenuBarEntry3Flag() {
    const int studio = CurGame.TurnIndex;
    if (studio == 0) return;
    MenuItems(3).Enabled = Players[studio].SlotsInUse != 0 ? -1 : 0;
}

void RankTheTalent() {
    // The ranking of each kind's talent into the rank column of TalentMarks grows here.
}

}  // namespace velmora
