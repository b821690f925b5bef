// What the tests of a hire refused for another film's month share: the shipped game dictionary,
// whose text of the refusal they read, and another studio's film that holds a talent's months.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/startup_files.h"
#include "platform/files.h"
#include "schedules/work_schedule.h"
#include "support/test_support.h"

namespace velmora::test {

constexpr int kHoldingStudio = 5;
constexpr int kHoldingSlot = 9;

// Copies the shipped game dictionary into the test's data folder and opens it, marks and all;
// false (with a failure) when the build has not made the data folder image.
inline bool UseShippedGameDict() {
    namespace fs = std::filesystem;
    const fs::path dict =
        fs::path(VELMORA_BINARY_DIR) / "VelmoraData" / "MstFiles" / "gamedict.dat";
    if (!fs::exists(dict)) {
        ADD_FAILURE() << "no shipped game dictionary at " << dict;
        return false;
    }
    fs::create_directories(DataDir() / "MstFiles");
    fs::copy_file(dict, DataDir() / "MstFiles" / "gamedict.dat",
                  fs::copy_options::overwrite_existing);
    OpenGameDict();
    LoadDictMarks();
    return true;
}

// Studio 5's film "Low Tide" in its slot 9, the studio named "Harbour Films" (the project file
// open).
inline void PutHoldingFilm() {
    ProjectRec film;
    film.ProjectIdx = kHoldingSlot;
    film.OwnerStudio = kHoldingStudio;
    film.Title = "Low Tide";
    PutRecord(CurGame.ProjectFileNo, kHoldingStudio * 30 + kHoldingSlot - 30, film);
    Players[kHoldingStudio].StudioName = "Harbour Films";
}

// Books schedule months from-to of talent id for studio 5's film, as its hire did.
inline void BookHoldingFilm(int id, int from, int to) {
    std::int16_t k = static_cast<std::int16_t>(id);
    ToBankIndex(k);
    WorkBankArrays& b = WorkBanks[WorkBankOf(id)];
    for (int m = from; m <= to; ++m) {
        b.WorkJobs(k, m) = JobAct;
        b.WorkStudio(k, m) = kHoldingStudio;
        b.WorkProject(k, m) = kHoldingSlot;
        b.WorkMonths(k, m) = static_cast<std::uint8_t>(to - from + 1);
    }
    WorkBankLoaded = 0;  // the working copy no longer holds the banks
}

// The 30 months of talent id, one character each: 'H' held by studio 5's film, 'o' booked
// for studio `studio`'s film in `slot`, '.' free, '?' anything else.
inline std::string MonthsOfTalent(int id, int studio, int slot) {
    std::int16_t k = static_cast<std::int16_t>(id);
    ToBankIndex(k);
    const WorkBankArrays& b = WorkBanks[WorkBankOf(id)];
    std::string s;
    for (int m = 1; m <= kWorkMonths; ++m) {
        const int st = b.WorkStudio(k, m), sl = b.WorkProject(k, m);
        s += st == 0                                      ? '.'
             : st == kHoldingStudio && sl == kHoldingSlot ? 'H'
             : st == studio && sl == slot                 ? 'o'
                                                          : '?';
    }
    return s;
}

}  // namespace velmora::test
