// The work-schedule files of a saved game.
#include "schedules/work_schedule_files.h"

#include <memory>
#include <string>

#include "core/dictionary.h"
#include "platform/files.h"

namespace velmora {

namespace {

// Saves and loads the banks through one table that pairs each file with a bank and one of its
// arrays, so writing, checking and reading all follow the same pairing. Loading checks every size
// before it opens a file.
std::string FilePath(std::string_view folder, const WorkScheduleFile& f) {
    std::string path = std::string(folder) + "\\" + f.Name;
    return GetShortPath(path);
}

}  // namespace

void WriteWorkScheduleFiles(std::string_view folder) {
    for (const WorkScheduleFile& f : kWorkScheduleFiles) {
        const std::string path = FilePath(folder, f);
        // A longer file left in the folder would keep its tail: the file holds one record.
        if (FileLen(path) > kWorkArrayBytes) DeleteFile(path);
        const int no = FreeFile();
        OpenRandomFile(no, path, kWorkArrayBytes);
        try {
            PutRecord(no, 1, (WorkBanks[f.Bank].*f.Array).begin(), kWorkArrayBytes);
        } catch (...) {
            // The file number is released before the error goes on to the caller, so a failed
            // write leaves no file open.
            CloseFile(no);
            throw;
        }
        CloseFile(no);
    }
}

bool WorkScheduleFilesValid(std::string_view folder) {
    for (const WorkScheduleFile& f : kWorkScheduleFiles)
        if (FileLen(FilePath(folder, f)) != kWorkArrayBytes) return false;
    return true;
}

bool ReadWorkScheduleFiles(std::string_view folder) {
    if (!WorkScheduleFilesValid(folder)) return false;
    // The files are read into a separate set first, held on the heap because it takes 288,000
    // bytes.
    auto banks = std::make_unique<Array1<WorkBankArrays, kWorkBanks>>();
    for (const WorkScheduleFile& f : kWorkScheduleFiles) {
        const int no = FreeFile();
        OpenRandomFile(no, FilePath(folder, f), kWorkArrayBytes, RecordAccess::Read);
        try {
            GetRecord(no, 1, ((*banks)[f.Bank].*f.Array).begin(), kWorkArrayBytes);
        } catch (...) {
            CloseFile(no);
            throw;
        }
        CloseFile(no);
    }
    // The banks change only after the last file is read, so an error midway leaves them whole.
    WorkBanks = *banks;
    WorkBankLoaded = 0;
    return true;
}

}  // namespace velmora
