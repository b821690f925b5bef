// The source pool, the master source databases and the own-idea databases.
#include "core/source_files.h"

#include <set>
#include <string>

#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/progress_state.h"
#include "core/registers.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

SourceRec CurSource;

namespace {

constexpr int kStudios = 10;

// The master databases found missing and already named to the player.
std::set<std::string> gMissingMasterNamed;

// A file name from the game record joins its folder only as one plain name.
std::string OwnIdeaName(int studio) {
    return CurGame.OwnIdeaDBFiles[studio].trimmed();
}

// Opens a game path on a free number with the source record length.
int OpenSourceFile(std::string path) {
    const int no = FreeFile();
    OpenRandomFile(no, GetShortPath(path), kSourceRecLen);
    return no;
}

// Opens studio i's own-idea copy in the working folder and records its number.
int OpenOwnIdeaCopy(int studio) {
    const int no = OpenSourceFile(SafeJoin(DataPath + "\\SavedGames\\SG000", OwnIdeaName(studio)));
    CurGame.PlayerSourceFileNo[studio] = no;
    CurGame.PlayerSourceOpen[studio] = true;
    return no;
}

// The number of whole own-idea records in a player's database. A length that is not a whole
// multiple of the record is put to the player once, through the file-size question; then
// the studio starts without the database (Yes has deleted it, No leaves it unused).
long long CountOwnIdeaRecords(int sourceNo, const std::string& name) {
    const long long length = FileLength(sourceNo);
    const long long whole = length / kSourceRecLen;
    if (length % kSourceRecLen == 0) return whole;
    ScratchCyB = Money(whole * kSourceRecLen);
    ScratchCyC = Money(length);
    CheckDataFileSize(name, "\\SourceMyOwnIdeaDB");
    return 0;
}

}  // namespace

void OpenGameSourceFile() {
    if (CurGame.GameSourceOpen.isSet()) return;
    const int no = OpenSourceFile(DataPath + "\\savedgames\\" + "SG000" + "\\GameSource.sdb");
    // A file that holds anything holds the pool and the turnaround block, all 1,800 records.
    if (FileLength(no) > 0) DeclareRecordCount(no, kTurnaroundLastRecord);
    CurGame.GameSourceFileNo = no;
    CurGame.GameSourceOpen = true;
}

void ReadGameSourceRec(int n) {
    if (n <= 0) return;
    CurSource = SourceRec();
    GetRecord(CurGame.GameSourceFileNo, n, CurSource);
}

void WriteGameSourceRec(int n) {
    GameChangedSinceSave = true;
    PutRecord(CurGame.GameSourceFileNo, n, CurSource);
}

void ReadSourceDBRec(int k, int n) {
    CurSource = SourceRec();
    const std::string name = CurGame.SourceDBFiles[k].trimmed();
    const std::string path = SafeJoin(DataPath + "\\SourceDB", name);
    // A master database that is gone is named once and left gone: opening it would create an
    // empty file in its place. The source read stays empty.
    if (!FileExists(path)) {
        if (gMissingMasterNamed.insert(name).second)
            MsgBox("The story-source database \"" + name +
                       "\" is missing from the SourceDB folder; no story can be drawn from it.",
                   MbOkOnly, AppTitle);
        return;
    }
    const int no = OpenSourceFile(path);
    try {
        GetRecord(no, n, CurSource);
    } catch (...) {
        CloseFile(no);
        throw;
    }
    CloseFile(no);
}

void ReopenPlayerSourceCopies() {
    for (int i = 1; i <= kStudios; ++i)
        if (CurGame.HumanFlags[i] == Flag::True) OpenOwnIdeaCopy(i);
}

void OpenPlayerSourceFiles() {
    CurSource = SourceRec();
    if (CurGame.GameRunning.get() != 0) {
        // A loaded game: the copies exist; count their whole records.
        for (int i = 1; i <= kStudios; ++i) {
            if (CurGame.HumanFlags[i] != Flag::True) continue;
            const int no = OpenOwnIdeaCopy(i);
            CurGame.PlayerSourceCount[i] = FileLength(no) / kSourceRecLen;
        }
        return;
    }
    ProgForm.LabelCaption = GetDictText(1487);  // progress label: copying own ideas
    ProgForm.FrameWidth = 500;
    ProgForm.BarWidth = 0;
    ProgForm.Refresh();
    DoEvents();
    Sleep(2000);
    for (int i = 1; i <= kStudios; ++i) {
        if (CurGame.HumanFlags[i] == Flag::True) {
            const std::string name = OwnIdeaName(i);
            const int source = OpenSourceFile(SafeJoin(DataPath + "\\SourceMyOwnIdeaDB", name));
            const long long count = CountOwnIdeaRecords(source, name);
            // A copy left in the working folder by an earlier game would keep its extra
            // records past the new count, and a reload counts them as own ideas.
            const std::string copy = SafeJoin("\\SavedGames\\SG000", name);
            if (FileExists(copy)) DeleteFile(copy);
            const int target = OpenOwnIdeaCopy(i);
            CurGame.PlayerSourceCount[i] = count;
            if (IsFileOpen(source)) {
                for (long long r = 1; r <= count; ++r) {
                    GetRecord(source, r, CurSource);
                    CurSource.Available = true;
                    CurSource.Kind = kOwnIdeaKind;
                    CurSource.Price = Money();
                    PutRecord(target, r, CurSource);
                }
                CloseFile(source);
            }
        }
        ProgForm.BarWidth += 50;
        ProgForm.Refresh();
    }
}

void ReadPlayerSourceRec(int n) {
    CurSource = SourceRec();
    GetRecord(CurGame.PlayerSourceFileNo[CurPlayer], n, CurSource);
}

void WritePlayerSourceRec(int n) {
    GameChangedSinceSave = true;
    PutRecord(CurGame.PlayerSourceFileNo[CurPlayer], n, CurSource);
}

DatabaseHeader ReadSourceDbHeader(std::string_view path) {
    return ReadDbHeader<SourceRec>(path);
}

void WriteSourceDbHeader(std::string_view path, const DatabaseHeader& header) {
    WriteDbHeader<SourceRec>(path, header);
}

void ResetSourceFilesState() {
    CurSource = SourceRec();
    gMissingMasterNamed.clear();
}

}  // namespace velmora
