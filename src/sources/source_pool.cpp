// The monthly renewal of the source pool and the first fill of a new game.
#include "sources/source_pool.h"

#include <cstdlib>
#include <string>

#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "sources/source_randomizer.h"
#include "sources/source_rating.h"
#include "ui/progress_form.h"

namespace velmora {

SourcePoolRenewal PoolRenewal;

namespace {

constexpr int kSourceEditorScreen = 107;  // the source-database editor: nothing is written
constexpr int kProgressFrameWidth = 800;

bool GameIsRunning() {
    return CurGame.GameRunning.get() != 0;
}

// Int(r x n) + 1 for a fresh draw: a master record number 1 to n.
int DrawRecord(int n) {
    return static_cast<int>(static_cast<double>(NextRandom()) * n) + 1;
}

// The free flag of master record r of kind k (-1 not yet drawn into the pool).
Flag& MasterFree(int k, int r) {
    return k == 1 ? AgentSystem.Type1Available[r] : AgentSystem.TypeAvailable(k, r);
}

// Slot s of kind k: -1 holds a source on offer, 0 empty.
Flag& PoolSlot(int k, int s) {
    return AgentSystem.PoolSlotTaken(k, s);
}

// At least four digits, leading zeros.
std::string FourDigits(int n) {
    std::string digits = std::to_string(std::abs(n));
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

void AppendLogLine(const SourceRec& s) {
    PrintLine(PoolRenewal.SourceLogFileNo, "GameDB Index =" + FourDigits(s.GameDbIndex) +
                                               " | This DB Index =" + FourDigits(s.KindDbIndex) +
                                               " | MstSrcIdx =" + FourDigits(s.SourceIdx) +
                                               " | TITLE: " + s.Title.trimmed());
}

// Lends slot s of kind k a numbered source built on master record pick (drawn at random,
// whether or not it was drawn before); from now on the kind generates for good.
int GenerateSource(int k, int s, int masterCount) {
    const int pick = DrawRecord(masterCount);
    ErrddIDX = Money(pick);
    ReadSourceDBRec(k, pick);
    Int16& made = CurGame.SourcesDrawnByKind[k];
    made += 1;
    std::string kindName;
    SourceKindText(k, kindName);
    CurSource.Title = GetDictText(1839) + " " + kindName + " #" + std::to_string(made.get());
    CurSource.Kind = k;
    CurGame.SourceKindsRenewed[k] = true;
    PoolSlot(k, s) = true;
    return pick;
}

// Fills slot s of kind k and writes it. Returns whether a random draw took a master record
// while the game runs (which restarts the kind's month counter).
bool FillSlot(int k, int s, int masterCount) {
    const bool running = GameIsRunning();
    if (CurGame.SourceKindsRenewed[k] == Flag::True) {
        WritePoolSource(GenerateSource(k, s, masterCount));
        return false;
    }
    int pick = 0;
    bool found = false;
    if (!running && k == kTvSourceKind) {
        // A new game's TV slots hold master records 1, 2, ... in order, left drawable.
        pick = s;
        found = true;
    } else {
        const int draws = masterCount / 2;
        ErrValue1 = Money(draws);
        for (int d = 1; d <= draws && !found; ++d) {
            pick = DrawRecord(masterCount);
            ErrValue2 = Money(pick);
            if (MasterFree(k, pick) == Flag::True) {
                MasterFree(k, pick) = false;
                found = true;
            }
        }
    }
    if (found) {
        ErrCallLine = Money(10);
        PoolSlot(k, s) = true;
        ReadSourceDBRec(k, pick);
        ErrValue3 = Money(pick);
        WritePoolSource(pick);
        return running;
    }
    // The draws found nothing: the first master record still free, else a generated source
    // written with master index 0.
    ErrCallLine = Money(20);
    for (int r = 1; r <= masterCount; ++r) {
        ErrLoop3 = Money(r);
        if (MasterFree(k, r) != Flag::True) continue;
        MasterFree(k, r) = false;
        PoolSlot(k, s) = true;
        ReadSourceDBRec(k, r);
        ErrValue3 = Money(r);
        WritePoolSource(r);
        return false;
    }
    ErrCallLine = Money(25);
    GenerateSource(k, s, masterCount);
    ErrValue3 = Money();
    WritePoolSource(0);
    return false;
}

// The new-game fill's progress window and log.
void StartNewGameFill() {
    ProgForm.BarWidth = 0;
    ProgForm.FrameWidth = kProgressFrameWidth;
    ProgForm.LabelCaption = GetDictText(592);
    ProgForm.Refresh();
    DoEvents();
    Sleep(1000);
    std::string path = DataPath + "\\MstFiles\\SourceLog.Txt";
    PoolRenewal.SourceLogFileNo = FreeFile();
    OpenOutputFile(PoolRenewal.SourceLogFileNo, GetShortPath(path));
}

void CloseLog() {
    if (PoolRenewal.SourceLogFileNo > 0) {
        if (IsFileOpen(PoolRenewal.SourceLogFileNo)) CloseFile(PoolRenewal.SourceLogFileNo);
        PoolRenewal.SourceLogFileNo = 0;
    }
}

}  // namespace

void WritePoolSource(int m) {
    // The pool rates sources, never projects, whatever the shared register holds.
    const Money mode = ScratchCyE;
    ScratchCyE = Money();
    RandomizeSourceRecord();
    RateSource();
    SetSourcePrice();
    ScratchCyE = mode;
    SourceRec& s = CurSource;
    s.MarketState = 0;         // the seller studio
    s.MarketByte = 0;          // the resale month
    s.MarketValue = 0;         // the resale year
    s.MarketAmount = Money();  // the resale price
    if (CurScreen == kSourceEditorScreen) return;
    s.SourceIdx = m;
    s.GameDbIndex = PoolRenewal.PoolRecordNo;
    s.KindDbIndex = PoolRenewal.KindSlotNo;
    s.Available = true;
    WriteGameSourceRec(PoolRenewal.PoolRecordNo);
    if (GameIsRunning()) {
        ++PoolRenewal.KindNewCount;
        return;
    }
    if (++PoolRenewal.ProgressTicks == 2) {
        PoolRenewal.ProgressTicks = 0;
        ProgForm.BarWidth += 1;
        ProgForm.Refresh();
    }
    if (PoolRenewal.SourceLogFileNo > 0) AppendLogLine(s);
}

void RenewSourcePool() try {
    ErrorGuard guard("Renew Source");
    ErrCallLine = Money(1);
    if (!GameIsRunning()) StartNewGameFill();
    PoolRenewal.PoolRecordNo = 0;
    for (int k = 1; k <= kSourceKinds; ++k) {
        ErrCallLine = Money(2);
        ErrLoop1 = Money(k);
        PoolRenewal.KindNewCount = 0;
        PoolRenewal.KindSlotNo = 0;
        const int quota = kSourcePoolQuota[static_cast<std::size_t>(k - 1)];
        const int masterCount = CurGame.SourceDBRecCount[k];
        bool drewFromMaster = false;
        for (int s = 1; s <= quota; ++s) {
            ErrCallLine = Money(3);
            ErrLoop2 = Money(s);
            ++PoolRenewal.PoolRecordNo;
            ++PoolRenewal.KindSlotNo;
            // The month gate, the cap (a cap of 0 still lets one source in) and an empty slot.
            if (AgentSystem.MonthsSinceAdd[k] < AgentSystem.AddInterval[k]) continue;
            if (PoolRenewal.KindNewCount > AgentSystem.AddAllowance[k]) continue;
            if (PoolSlot(k, s) != Flag::False) continue;
            drewFromMaster |= FillSlot(k, s, masterCount);
        }
        if (drewFromMaster) AgentSystem.MonthsSinceAdd[k] = 0;
    }
    ErrCallLine = Money(30);
    CloseLog();
} catch (...) {
    CloseLog();
    GuardedProcedureFailed();
}

void ResetSourcePoolState() {
    PoolRenewal = SourcePoolRenewal();
}

}  // namespace velmora
