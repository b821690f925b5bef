// The award record in memory, and reading and writing the award file and the top-ten file.
#include "core/award_files.h"

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/record_file.h"
#include "platform/files.h"

namespace velmora {

AwardRec CurAward;
Array1<TopTenRec, kTopTenLists> TopTen;

namespace {
constexpr const char* kTopTenFile = "\\MstFiles\\TopTen.dat";
}  // namespace

void ClearAwardRec() try {
    ErrorGuard guard("Clear Award DB");
    CurAward.AwardYear = 0;
    for (int c = 1; c <= kAwardCategories; ++c) {
        CurAward.Winner[c] = 0;
        CurAward.WinnerStudio[c] = 0;
        for (int p = 1; p <= kAwardPlaces; ++p) {
            CurAward.NomPerformance(c, p) = 0;
            CurAward.NomTitle(c, p) = "";
            CurAward.NomCredit(c, p) = "";
            CurAward.NomStudioName(c, p) = "0";
            CurAward.NomTalentId(c, p) = 0;
            CurAward.NomSlot(c, p) = 0;
            CurAward.NomStudio(c, p) = 0;
            CurAward.NomGenre(c, p) = 0;
            CurAward.NomFilmNo(c, p) = 0;
            CurAward.NomDomestic(c, p) = Money();
            CurAward.NomForeign(c, p) = Money();
            CurAward.NomAncillary(c, p) = Money();
        }
    }
    CurAward.AcceptanceSpeech = "";
} catch (...) {
    GuardedProcedureFailed();
}

void ReadAwardDB(std::int16_t& n) try {
    ErrorGuard guard("Read Award DB");
    ErrPlayer = Money(CurPlayer);
    ErrValue1 = Money(n);
    ClearAwardRec();
    ErrProcName = "Read Award DB";  // the clearing ran under its own title
    ErrCallLine = Money(2);
    RecordFileScope file(kAwardFile, kAwardRecLen);
    // The award file holds a record for each of the 101 game years from the game's start; one
    // cut short is damaged.
    if (FileLength(file.number()) > 0) DeclareRecordCount(file.number(), kAwardFileRecords);
    if (n == 0) n = 1;
    GetRecord(file.number(), n, CurAward);
} catch (...) {
    GuardedProcedureFailed();
}

void WriteAwardDB(std::int16_t n) {
    RecordFileScope file(kAwardFile, kAwardRecLen);
    PutRecord(file.number(), n, CurAward);
}

void WriteTopTenFile() {
    RecordFileScope file(kTopTenFile, kTopTenRecLen);
    for (int t = 1; t <= kTopTenLists; ++t) PutRecord(file.number(), t, TopTen[t]);
}

void ReadTopTenFile() try {
    RecordFileScope file(kTopTenFile, kTopTenRecLen);
    // The lists lie in the file as in the table, one after another: one read takes them all,
    // and what the file does not hold reads as zeros.
    static_assert(sizeof(TopTen) == static_cast<std::size_t>(kTopTenLists) * kTopTenRecLen);
    GetRecords(file.number(), 1, kTopTenLists, RecordBytes(TopTen));
} catch (...) {
    // A file that cannot be opened or read leaves the lists empty.
    TopTen = {};
    throw;
}

void ResetAwardFilesState() {
    CurAward = AwardRec();
    TopTen = {};
}

}  // namespace velmora
