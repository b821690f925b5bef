// The game talent file and its per-talent tables.
#include "setup/game_talent_file.h"

#include <array>
#include <string>

#include "base/runtime_error.h"
#include "casting/talent_entry.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/talent_file.h"
#include "core/talent_record.h"
#include "core/talent_tables.h"
#include "core/talent_terms.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/dice.h"
#include "setup/talent_generator.h"
#include "ui/progress_form.h"

namespace velmora {

namespace {

// Builds a new game's talent file by copying four databases, one for each kind, into one file and
// turning each record into its game-start form on the way. BuildGameTalentFile has all four paths
// checked first, then works record by record through the shared CurTalent: GetRecord fills it,
// AddTalent changes it and fills the per-talent tables, and PutRecord writes it out. That order
// must hold, because each step works on what the one before left in CurTalent.
constexpr int kRecordsPerProgressStep = 6;

struct KindSource {
    const char* label;
    const FixedText<50>& name;
};

// The chosen database of each talent kind, in the order of the talent ids.
std::array<KindSource, 4> ChosenDatabases() {
    // The order here fixes the talent ids, since BuildGameTalentFile picks the path with kind - 1:
    // with 600 talent to a kind, actresses start at id 601 and directors at 1801.
    return {{{"Actor", CurGame.ActorDBFile},
             {"Actress", CurGame.ActressDBFile},
             {"Producer", CurGame.ProducerDBFile},
             {"Director", CurGame.DirectorDBFile}}};
}

// The path of a kind's database, after making sure it holds the 600 records the build reads.
std::string CheckedDatabasePath(const KindSource& kind) {
    std::string path = SafeJoin(DataPath + "\\TalentDB", kind.name.trimmed());
    path = GetShortPath(path);
    if (!FileExists(path))
        RaiseError(ErrFileNotFound, std::string("The ") + kind.label + " database \"" +
                                        kind.name.trimmed() + "\" was not found.");
    // The division drops a part record at the end, so a file cut off inside record 600 counts as
    // 599 and is refused. A longer file passes, and its extra records are not read.
    const long long records = FileLen(path) / static_cast<long long>(sizeof(TalentRec));
    if (records < kTalentPerCategory)
        RaiseError(ErrBadRecordNumber, std::string("The ") + kind.label + " database \"" +
                                           kind.name.trimmed() + "\" holds " +
                                           std::to_string(records) + " of its " +
                                           std::to_string(kTalentPerCategory) + " talent.");
    return path;
}

// One database record r of a kind becomes talent id with its game-start values.
void AddTalent(int kind, int r, int id, TierPlaces& tierPlaces, const TierSalaries& tierSalaries) {
    TalentRec& t = CurTalent;
    t.GameDbIndex = id;
    GenerateTalentAttributes(tierPlaces, tierSalaries);
    TalentMarks.Salary[id] = JobSalary(t, id);
    // Taken before the agent is put in range below, so a talent who has no agent at this point
    // keeps 0 here although the record gets one.
    TalentMarks.FirstAgentIdx[id] = t.AgentIdx;
    // The test uses the place within the kind, not the id: record 500 of the actresses, id 1100,
    // is active and record 501, id 1101, is a reserve.
    const bool active = r <= kActiveTalentPerKind;
    t.Active = active;
    t.NewTalent = !active;
    TalentStatus.TalentActive[id] = active;
    TalentMarks.Mark[id] = active ? static_cast<int>(t.Age) : 0;
    // Every talent has an agent 1-100.
    if (t.AgentIdx == 0) t.AgentIdx = Roll1To80() + 10;
    // An agent of exactly 100 stays; 101 becomes 90.
    if (t.AgentIdx > 100) t.AgentIdx = 90;

    TalentStatus.StatusByteA[id] = 0;
    TalentStatus.StatusByteB[id] = 0;
    TalentStatus.TalentDealStudio[id] = 0;
    TalentStatus.TalentWorking[id] = false;
    TalentFlags2[id] = false;
    TalentStatus.TalentRating[id] = t.TalentRating;
    TalentStatus.TalentInPool[id] = true;
    // Only acting talent get these two answers; the entries of producers and directors are not
    // written here.
    if (kind == CatActor || kind == CatActress) {
        TalentStatus.TalentNudity[id] = t.DoesNudity.get();
        TalentStatus.TalentSmallRoles[id] = t.TakesSmallRoles.get();
    }
    TalentStatus.TalentPoints[id] = TermsAs(t, kind).points;
    SetTalentProfile(t, id,
                     kind == CatProducer   ? kProducerRole
                     : kind == CatDirector ? kDirectorRole
                                           : 1);
}

}  // namespace

void BuildGameTalentFile() {
    const auto kinds = ChosenDatabases();
    std::array<std::string, 4> paths;
    // All four databases are checked before the old game file is deleted, so a bad choice costs
    // nothing on disk.
    for (int k = 0; k < 4; ++k) paths[k] = CheckedDatabasePath(kinds[k]);

    const std::string gamePath = DataPath + kGameTalentFile;
    if (FileExists(gamePath)) DeleteFile(gamePath);
    const int gameFile = FreeFile();
    OpenRandomFile(gameFile, gamePath, sizeof(TalentRec));
    // 0 means that no database is open, which tells the catch block whether it has one to close.
    int dbFile = 0;
    try {
        int id = 0;
        int progress = 0;
        for (int kind = CatActor; kind <= CatDirector; ++kind) {
            dbFile = FreeFile();
            OpenRandomFile(dbFile, paths[kind - 1], sizeof(TalentRec));
            CurTalent = TalentRec();
            MarkCurTalentFresh();
            // Both tables last for the whole kind. The places are handed on as changeable, so they
            // must not be set up again for each record.
            TierPlaces tierPlaces;
            TierSalaries tierSalaries;
            SetTalentSalaryTiers(kind, tierPlaces, tierSalaries);
            for (int r = 1; r <= kTalentPerCategory; ++r) {
                GetRecord(dbFile, r, CurTalent);
                ++id;
                AddTalent(kind, r, id, tierPlaces, tierSalaries);
                PutRecord(gameFile, id, CurTalent);
                // The count runs on from one kind to the next: 2400 records make 400 steps of one
                // pixel.
                if (++progress == kRecordsPerProgressStep) {
                    ProgForm.BarWidth += 1;
                    ProgForm.Refresh();
                    progress = 0;
                }
            }
            CloseFile(dbFile);
            dbFile = 0;
        }
    } catch (...) {
        // A failure closes both files before the error goes on to the caller. What was written so
        // far stays on disk until the next build deletes it.
        if (dbFile != 0 && IsFileOpen(dbFile)) CloseFile(dbFile);
        CloseFile(gameFile);
        throw;
    }
    CloseFile(gameFile);
}

}  // namespace velmora
