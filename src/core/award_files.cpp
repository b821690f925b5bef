// Reading and writing the award file and the top-ten file.
#include "core/award_files.h"

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/record_file.h"
#include "events/awards.h"
#include "platform/files.h"

namespace velmora {

Array1<TopTenRec, kTopTenLists> TopTen;

namespace {
constexpr const char* kTopTenFile = "\\MstFiles\\TopTen.dat";
}  // namespace

void ReadAwardDB(std::int16_t& n) try {
    ErrorGuard guard("Read Award DB");
    ErrPlayer = Money(CurPlayer);
    ErrValue1 = Money(n);
    ClearAwardRec();
    ErrProcName = "Read Award DB";  // the clearing ran under its own title
    ErrCallLine = Money(2);
    RecordFileScope file(kAwardFile, kAwardRecLen);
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

void ReadTopTenFile() {
    TopTen = {};
    RecordFileScope file(kTopTenFile, kTopTenRecLen);
    for (int t = 1; t <= kTopTenLists; ++t) GetRecord(file.number(), t, TopTen[t]);
}

void ResetAwardFilesState() {
    TopTen = {};
}

}  // namespace velmora
