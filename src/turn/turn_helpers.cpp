// The turn engine's small services.
#include "turn/turn_helpers.h"

#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/project_file.h"
#include "gfx/menu_bar.h"

namespace velmora {

namespace {
// Does small jobs around a studio's turn and the month step, working on the global game state in
// memory. UpdateMstSrcAddCur runs as a month phase; the others rely on what is current when they
// are called: CurPlayer for the announcement, CurProject for the clearing, TurnIndex for the menu
// entry.
constexpr const char* kCrLf = "\r\n";
constexpr int kCounterCap = 255;
}  // namespace

void UpdateMstSrcAddCur() try {
    ErrorGuard guard("Update MstSrcAddCur");
    for (int kind = 1; kind <= kSourceKinds; ++kind) {
        Byte& months = AgentSystem.MonthsSinceAdd[kind];
        // A counter at 255 stays there, since one more would not fit in a byte.
        if (months < kCounterCap) months = ToByte(months + 1);
    }
} catch (...) {
    GuardedProcedureFailed();
}

void BuildStartGameText(std::string& text) {
    const PlayerRec& p = Players[CurPlayer];
    text = GetDictText(1597) + DictMark315 + BlankLedNumber(CurPlayer) + kCrLf;
    text += GetPlayerFullName() + kCrLf;
    text += p.StudioName.trimmed() + kCrLf + kCrLf;
    text += GetDictText(1765);
}

void ClearProjectMonthTables() {
    ProjectRec& p = CurProject;
    p.ContractTotal1 = Money();
    for (int r = 1; r <= kRoles; ++r) {
        p.RoleHiredId[r] = 0;
        p.RoleTalentId[r] = 0;
        p.RoleContractCost[r] = Money();
        p.RoleSalary[r] = Money();
        p.RoleTalentCode[r] = "0";
        p.RoleTalentName[r] = "";
        p.RoleHireByte2[r] = 0;
        for (int i = 1; i <= 13; ++i) p.RoleMoneyItems[i][r] = Money();
    }
}

void SetMenuBarEntry3Flag() {
    const int studio = CurGame.TurnIndex;
    // Between studios the entry keeps its last state, and Players is not read at index 0.
    if (studio == 0) return;
    MenuItems(3).Enabled = Players[studio].SlotsInUse != 0 ? -1 : 0;
}

}  // namespace velmora
