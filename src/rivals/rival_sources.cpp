// A computer studio's source purchase.
#include "rivals/rival_sources.h"

#include <algorithm>
#include <array>

#include "agenda/agenda.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "events/news_project_writers.h"
#include "projects/project_budget.h"
#include "projects/project_costs.h"
#include "rivals/rival_announcement.h"
#include "rivals/rival_project_setup.h"
#include "rivals/rival_scratch.h"
#include "rivals/rival_screenplay.h"
#include "rivals/rival_start_undo.h"
#include "rivals/rival_turn.h"
#include "setup/random_whole.h"
#include "sources/source_purchase.h"
#include "sources/source_sheet.h"

namespace velmora {

namespace {

// Carries one source purchase for CurPlayer from the first test to a finished start or a full
// retreat. The gates and the two draws, a kind and then a market record, come before the snapshot,
// so giving up there needs no undo. After it the source goes through CurSource into CurProject,
// which gets a slot, a script, production values and a budget. Once AIFinishSourceBuy has run,
// AIScratch and the cast of CurProject decide between announcing the film and Undo. The steps hand
// their results on through these globals, so their order matters.
constexpr const char* kTitle = "AI Buy Source";
const Money kSourceBuyCash = Money(300000000);
constexpr int kMostProjects = 28;
constexpr int kHorizonMonths = 28;
constexpr int kKindDrawSides = 520;
constexpr int kScreenplayKind = 1;
constexpr int kKindIndexes = 250;  // a source's index within its kind is 1-250
constexpr int kScriptDoneStatus = 30;
constexpr int kWriterNames = 300;

// The last draw of each kind's band, kinds 1-13.
constexpr std::array<int, 13> kKindDrawTops = {150, 180, 200, 220, 250, 300, 350,
                                               370, 390, 430, 480, 500, 520};
// The records of each kind's block of the market, kinds 1-13.
constexpr std::array<int, 13> kBlockSizes = {150, 250, 20, 30, 50, 20, 20,
                                             30,  20,  30, 200, 250, 250};

// The record (of kind's block) of the first try that meets a source on the market, or 0.
int FindMarketSource(int kind) {
    const int first = SourceBlockFirst(kind);
    const int size = SourceBlockSize(kind);
    // Records are drawn with repeats, as many times as the block has records, so a source on offer
    // can be missed; the 0 then returned ends the purchase. For kind 3 the draws fall on records
    // 401-420.
    for (int t = 1; t <= size; ++t) {
        ErrCallLine = 301;
        const int r = RandomWholeBelow(size) + first;
        ErrLoop2 = t;
        ErrValue1 = r;
        ReadGameSourceRec(r);
        const int index = CurSource.KindDbIndex;
        ErrValue2 = index;
        ErrCallLine = 3033;
        if (index < 1 || index > kKindIndexes) continue;
        // True here means the source is still on the market, in spite of the name; AIBuySource
        // sets it to False once the source is bought.
        if (AgentSystem.PoolSlotTaken(kind, index) == Flag::True) return r;
    }
    return 0;
}

}  // namespace

bool SourceBuyGatesOpen(const PlayerRec& studio) {
    return !(studio.StudioCash < kSourceBuyCash) && studio.SlotsInUse <= kMostProjects;
}

int SourceKindOfDraw(int draw) {
    // Each top belongs to its own band: a draw of 150 is kind 1, 151 is kind 2. A draw above 520
    // falls through to kind 13.
    for (int k = 1; k <= 13; ++k)
        if (draw <= kKindDrawTops[k - 1]) return k;
    return 13;
}

int SourceBlockFirst(int kind) {
    int first = 1;
    // Adds up the blocks before this kind: kind 3 starts at 1 + 150 + 250 = 401.
    for (int k = 1; k < kind && k <= 13; ++k) first += kBlockSizes[k - 1];
    return first;
}

int SourceBlockSize(int kind) {
    return kBlockSizes[std::clamp(kind, 1, 13) - 1];
}

bool StartRunsPastHorizon(int startMonth, int totalMonths) {
    // A start in month 12 with 16 months in all makes 28 and still fits; 17 months do not.
    return startMonth + totalMonths > kHorizonMonths;
}

bool RivalStartFails(const ProjectRec& p, int startMonth, int totalMonths) {
    // Roles dropped by AITweakScreenplay are inactive, so their talent id of 0 does not count as a
    // failure.
    for (int r = 1; r <= kRoles; ++r)
        if (p.RoleActive[r] == Flag::True && p.RoleTalentId[r] == 0) return true;
    return StartRunsPastHorizon(startMonth, totalMonths);
}

void AIBuySource() {
    if (!SourceBuyGatesOpen(Players[CurPlayer])) return;
    try {
        ErrorGuard guard(kTitle);
        ErrPlayer = CurPlayer;
        ErrCallLine = 1;
        if (Players[CurPlayer].SourceBuysLeft == 0) return;

        ErrCallLine = 4;
        std::int16_t kind =
            static_cast<std::int16_t>(SourceKindOfDraw(RandomWholeBelow(kKindDrawSides) + 1));
        ErrValue3 = kind;
        ErrCallLine = 5;
        const int record = FindMarketSource(kind);
        if (record == 0) return;

        // From here the start changes the studio, the market and the talent: one transaction.
        RivalStartSnapshot snapshot;
        ErrCallLine = 6;
        ModeCode = kind;
        CurSourceId = static_cast<std::int16_t>(record);
        LoadSourceIntoProject(record);
        ErrProcName = kTitle;
        // Cleared so that the slot number read back after StartProjectFromSource cannot be one
        // left over from an earlier project.
        CurProject.ProjectIdx = 0;
        StartProjectFromSource();
        ErrProcName = kTitle;
        ProjectRec& p = CurProject;
        const int slot = p.ProjectIdx;
        if (slot < 1 || slot > kProjectSlots) {
            // Slot 0 tells Undo that there is no project slot to empty; the saved tables and file
            // records are still put back.
            snapshot.Undo(0);
            return;
        }

        ErrCallLine = 7;
        ReadGameSourceRec(record);
        // This mark lies in AgentSystem, which Undo restores, while the Available flag goes to the
        // source file, which Undo leaves alone. FindMarketSource tests only this mark, so a source
        // whose start was taken back can be drawn again.
        AgentSystem.PoolSlotTaken(kind, CurSource.KindDbIndex) = Flag::False;
        CurSource.Available = Flag::False;
        WriteGameSourceRec(record);

        ErrCallLine = 8;
        // Must come before AITweakScreenplay, which writes the project to its slot, so that the
        // script marks are in that write.
        if (kind != kScreenplayKind) {
            p.ScriptDone = Flag::True;
            p.Status = kScriptDoneStatus;
            p.WritingCredit = WriterNames.Names[RandomWholeBelow(kWriterNames) + 1];
        }

        ErrCallLine = 9;
        AITweakScreenplay();
        AISetProductionValues();
        RecalcProjectBudget();
        RecalcProjectReleaseCosts();
        ErrProcName = kTitle;

        ErrCallLine = 10;
        WorkText = p.Title.trimmed();
        UserChoice = slot;
        AIFinishSourceBuy();
        ErrProcName = kTitle;

        ErrCallLine = 161;
        // The flag may already have been cleared, as SetAITArrayValues does for a film too long
        // for the schedule; a missing talent or a late finish clears it here as well.
        if (AIScratch.Success == Flag::False ||
            RivalStartFails(p, AIScratch.StartMonth, AIScratch.TotalMonths))
            AIScratch.Success = Flag::False;

        if (AIScratch.Success == Flag::True) {
            ErrCallLine = 165;
            AIWriteDFAndAgenda(kind);
            AITalentHired();
            ErrProcName = kTitle;
            ErrCallLine = 167;
            WriteNewsCastInPlace();
            SetAgendaItem(kRivalProjectAgendaKind);
            PlayerRec& studio = Players[CurPlayer];
            // Only a completed start uses up a purchase, and the test keeps the count from going
            // below 0.
            if (studio.SourceBuysLeft > 0)
                studio.SourceBuysLeft = ToByte(studio.SourceBuysLeft - 1);
            return;
        }

        ErrCallLine = 171;
        ErrddIDX = Money(slot);
        snapshot.Undo(slot);
        ErrCallLine = 177;
    } catch (...) {
        GuardedProcedureFailed();
    }
}

}  // namespace velmora
