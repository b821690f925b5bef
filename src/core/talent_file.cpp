// The game talent file, talent database headers and agent names.
#include "core/talent_file.h"

#include <algorithm>

#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/popup_lists.h"
#include "core/talent_tables.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

// CurTalent and CurTalentId belong together: set the id, call ReadTalentRec, change the record,
// then call WriteTalentRec. Changing the id in between would store one talent's data under
// another's number.
TalentRec CurTalent;
int CurTalentId = 0;
// The id for ReadTalentRecInto, kept apart so that a look at a second talent leaves CurTalent, its
// id and its failed-read mark alone.
int PeekTalentId = 0;
Array1<FixedText<50>, kAgentCount> AgentNames;

namespace {

constexpr int kAuthorLength = 50;

// True while CurTalent holds what is left of a failed read.
bool gCurTalentReadFailed = false;

std::string GameTalentPath() {
    return DataPath + "\\savedgames\\" + "SG000" + "\\QVRGameTalent.tdb";
}

void ShowTalentReadFailed(int id) {
    MsgBox(GetDictText(1489) + BlankLedNumber(id) + " " + GetDictText(1490), MbOkOnly);
}

bool IsTalentId(int id) {
    return id >= 1 && id <= kTalentCount;
}

// Opens the game talent file on a free number; a file that holds anything must hold all 2,400
// talent, so a read past a cut file's end is the damaged-file error, never an empty talent.
int OpenGameTalent() {
    const int no = FreeFile();
    std::string path = GameTalentPath();
    OpenRandomFile(no, GetShortPath(path), kTalentRecLen);
    if (FileLength(no) > 0) DeclareRecordCount(no, kTalentCount);
    return no;
}

}  // namespace

// A second open is refused, so the number already held in TalentFileNo is not overwritten while it
// is in use.
void OpenTalentFile() {
    if (CurGame.TalentFileOpen.isSet()) {
        MsgBox("Talent File Is Already Open", MbCritical);
        return;
    }
    const int no = OpenGameTalent();
    CurGame.TalentFileNo = no;
    CurGame.TalentFileOpen = true;
}

void ReadTalentRec() {
    CurTalent = TalentRec();
    bool ok = IsTalentId(CurTalentId) && CurGame.TalentFileOpen.isSet();
    if (ok) {
        try {
            GetRecord(CurGame.TalentFileNo, CurTalentId, CurTalent);
        } catch (const RuntimeError& e) {
            // A damaged talent file stops the game rather than ask about every talent.
            if (e.number() == ErrDamagedFile) throw;
            // A read that failed midway may have filled part of the record, so it is blanked
            // again.
            CurTalent = TalentRec();
            ok = false;
        }
    }
    // Set on success as well, so a good read lifts the write block that an earlier failure left.
    gCurTalentReadFailed = !ok;
    if (!ok) ShowTalentReadFailed(CurTalentId);
}

// Id 0 gives a message and returns; the other bad states raise an error, and all checks come
// before anything is written.
void WriteTalentRec() {
    if (CurTalentId == 0) {
        MsgBox("Talent Record = 0 | Aborting Talent Write Procedure", MbOkOnly);
        return;
    }
    const std::string what = "Write Talent: talent record " + std::to_string(CurTalentId);
    if (!IsTalentId(CurTalentId)) RaiseError(ErrBadRecordNumber, what + " does not exist.");
    // After a failed read of talent 57 CurTalent is blank, and writing it would wipe the stored
    // talent 57.
    if (gCurTalentReadFailed)
        RaiseError(ErrBadRecordNumber, what + " was not read, so it is not written back.");
    if (!CurGame.TalentFileOpen.isSet())
        RaiseError(ErrBadFileNameOrNumber, what + ": the talent file is not open.");
    GameChangedSinceSave = true;
    PutRecord(CurGame.TalentFileNo, CurTalentId, CurTalent);
}

// Opens the talent file on its own number and closes it again, so it works whether or not
// OpenTalentFile has run, and it does not touch the shared number.
void ReadTalentRecInto(TalentRec& buffer) {
    buffer = TalentRec();
    bool ok = IsTalentId(PeekTalentId);
    if (ok) {
        int no = 0;
        try {
            no = OpenGameTalent();
            GetRecord(no, PeekTalentId, buffer);
        } catch (const RuntimeError& e) {
            // Closed before the rethrow, so a damaged file does not keep the number in use. A
            // value of 0 means the open itself failed and there is nothing to close.
            if (no != 0 && IsFileOpen(no)) CloseFile(no);
            if (e.number() == ErrDamagedFile) throw;
            buffer = TalentRec();
            ok = false;
        }
        if (no != 0 && IsFileOpen(no)) CloseFile(no);
    }
    if (!ok) ShowTalentReadFailed(PeekTalentId);
}

bool TalentRecSaysGone(const TalentRec& t) {
    return t.Retired == Flag::True || t.Dead == Flag::True;
}

bool TalentInPlay(int id, const TalentRec& t) {
    // The range test must come first because the id indexes TalentActive. The status table and the
    // record must both agree that the talent is there.
    return id >= 1 && id <= kTalentIdCount && TalentStatus.TalentActive[id] == Flag::True &&
           !TalentRecSaysGone(t);
}

// False also covers a closed file, an id out of range and a failed read, so it means "not known to
// be gone". No message is shown.
bool TalentRecordSaysGone(int id) {
    if (!CurGame.TalentFileOpen.isSet() || id < 1 || id > kTalentIdCount) return false;
    TalentRec peek;
    try {
        GetRecord(CurGame.TalentFileNo, id, peek);
    } catch (const RuntimeError& e) {
        if (e.number() == ErrDamagedFile) throw;
        return false;
    }
    return TalentRecSaysGone(peek);
}

// Element i belongs to talent first + i after clamping: a call with -3 and 5 returns five
// elements, and element 0 is talent 1.
std::vector<bool> TalentRecordsSayGone(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, kTalentIdCount);
    // The inner maximum keeps a reversed range such as 10 to 8 at size 0; a negative size would
    // turn into a huge unsigned one.
    std::vector<bool> gone(static_cast<std::size_t>(std::max(last - first + 1, 0)), false);
    if (gone.empty() || !CurGame.TalentFileOpen.isSet()) return gone;
    std::vector<TalentRec> block(gone.size());
    try {
        GetRecords(CurGame.TalentFileNo, first, static_cast<long long>(block.size()), block.data());
    } catch (const RuntimeError&) {
        return gone;  // as for one record: the search goes by the tables alone
    }
    // Filled only once the whole block has been read, so a failed read returns false for the full
    // range.
    for (std::size_t i = 0; i < block.size(); ++i) gone[i] = TalentRecSaysGone(block[i]);
    return gone;
}

bool CurTalentReadFailed() {
    return gCurTalentReadFailed;
}

// For a caller that has filled CurTalent without ReadTalentRec: it lifts the block in
// WriteTalentRec and does not look at the contents.
void MarkCurTalentFresh() {
    gCurTalentReadFailed = false;
}

// Clears the three deal entries only. The studio, the category and the remaining subsidy stay, and
// EndTalentDeal clears those as well.
void ClearTalentDealEntries(TalentRec& t) {
    for (int k = 1; k <= 3; ++k) {
        t.DealFromMonth[k] = 0;
        t.DealFromYear[k] = 0;
        t.DealToMonth[k] = 0;
        t.DealToYear[k] = 0;
        t.DealYears[k] = 0;
        t.DealAnnualSubsidy[k] = Money();
        t.DealTerms[k] = 0;
        t.DealAct[k] = false;
        t.DealWrite[k] = false;
        t.DealDirect[k] = false;
        t.DealProduce[k] = false;
        t.DealFinalCut[k] = false;
    }
}

void EndTalentDeal(TalentRec& t) {
    t.DealStudio = 0;
    t.DealCategory = 0;
    ClearTalentDealEntries(t);
    t.DealRemainingSubsidy = Money();
}

// Also empties PopList, so a list being built there is lost. The names are kept in memory, and
// later lookups need no file.
void ReadAgentNames() {
    PopList.Clear();
    const int no = FreeFile();
    OpenRandomFile(no, DataPath + "\\PicAgent\\QVRagents.dat", kAgentRecLen);
    for (int k = 1; k <= kAgentCount; ++k) {
        AgentRec rec;
        GetRecord(no, k, rec);
        AgentNames[k] = rec.AgentName;
    }
    CloseFile(no);
}

// Works on CurTalent and the loaded names, so ReadTalentRec and ReadAgentNames must have run
// before.
std::string GetTalentAgentName() {
    const int k = CurTalent.AgentIdx;
    if (k >= 1 && k <= kAgentCount) return AgentNames[k].trimmed();
    return GetDictText(472);  // the dictionary's out-of-range text
}

DatabaseHeader ReadTalentDbHeader(std::string_view path) {
    // Reading and writing pass the same author limit; if the two differed, a header would not come
    // back as it was stored.
    return ReadDbHeader<TalentRec>(path, kAuthorLength);
}

void WriteTalentDbHeader(std::string_view path, const DatabaseHeader& header) {
    WriteDbHeader<TalentRec>(path, header, kAuthorLength);
}

// Resets memory only: the talent file is not closed here, and its number and open flag in CurGame
// stay as they are.
void ResetTalentFileState() {
    CurTalent = TalentRec();
    CurTalentId = 0;
    PeekTalentId = 0;
    AgentNames = {};
    gCurTalentReadFailed = false;
}

}  // namespace velmora
