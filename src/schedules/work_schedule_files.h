// The 16 work-schedule files of a saved game: one array of one bank in each, 18,000 bytes as
// record 1 of a random-access file.
#pragma once

#include <array>
#include <string_view>

#include "schedules/work_schedule.h"

namespace velmora {

// One work-schedule file: its name, the bank (1-4) and the array of that bank it holds.
struct WorkScheduleFile {
    const char* Name;
    int Bank;
    WorkArray WorkBankArrays::*Array;
};

// The files in the order the save writes them and the load reads them: for the actors' (M),
// actresses' (F), producers' (P) and directors' (D) banks the jobs, studio, project and
// months arrays.
inline constexpr std::array<WorkScheduleFile, 16> kWorkScheduleFiles = {{
    {"wMwork.dat", 1, &WorkBankArrays::WorkJobs},
    {"wMstud.dat", 1, &WorkBankArrays::WorkStudio},
    {"wMproj.dat", 1, &WorkBankArrays::WorkProject},
    {"wMmnth.dat", 1, &WorkBankArrays::WorkMonths},
    {"wFwork.dat", 2, &WorkBankArrays::WorkJobs},
    {"wFstud.dat", 2, &WorkBankArrays::WorkStudio},
    {"wFproj.dat", 2, &WorkBankArrays::WorkProject},
    {"wFmnth.dat", 2, &WorkBankArrays::WorkMonths},
    {"wPwork.dat", 3, &WorkBankArrays::WorkJobs},
    {"wPstud.dat", 3, &WorkBankArrays::WorkStudio},
    {"wPproj.dat", 3, &WorkBankArrays::WorkProject},
    {"wPmnth.dat", 3, &WorkBankArrays::WorkMonths},
    {"wDwork.dat", 4, &WorkBankArrays::WorkJobs},
    {"wDstud.dat", 4, &WorkBankArrays::WorkStudio},
    {"wDproj.dat", 4, &WorkBankArrays::WorkProject},
    {"wDmnth.dat", 4, &WorkBankArrays::WorkMonths},
}};

// Writes the 16 files into a saved game's folder (a game path such as DataPath +
// "\SavedGames\SG001", which must exist), each exactly one 18,000-byte record.
void WriteWorkScheduleFiles(std::string_view folder);
// True when all 16 files are in the folder at exactly 18,000 bytes (the load's size check).
bool WorkScheduleFilesValid(std::string_view folder);
// Reads the 16 files of a saved game's folder into the banks. When any file is missing or
// not exactly 18,000 bytes nothing is read, the banks stay as they were and the answer is
// false. A working copy taken before no longer counts as loaded.
bool ReadWorkScheduleFiles(std::string_view folder);

}  // namespace velmora
