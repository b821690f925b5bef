// A small world for the computer studios' casting tests: studio 2's game in April 2003 on
// difficulty 3, talent put into play one by one, and work-schedule bookings.
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_tables.h"
#include "schedules/work_schedule.h"
#include "support/test_support.h"

namespace velmora::test {

constexpr int kRivalStudio = 2;

// The working saved-game folder with its project file, and the game's clock.
inline void OpenRivalGame() {
    std::filesystem::create_directories(DataDir() / "SavedGames" / "SG000");
    OpenProjectFile();
    CurPlayer = kRivalStudio;
    CurGame.GameMonth[1] = 4;
    CurGame.GameYear = 2003;
    CurGame.Difficulty = 3;
    SetMonthsOut();
}

// A talent in play with every attribute at `attribute` and his small-roles and nudity marks.
inline void PutTalent(int id, int rank, int age, int attribute = 50, int small = 0,
                      int nudity = 0) {
    TalentStatus.TalentActive[id] = true;
    TalentMarks.Rank[id] = rank;
    TalentMarks.Mark[id] = age;
    for (int k = 1; k <= 9; ++k) TalentStatus2.TalentRatings(k, id) = attribute;
    TalentStatus2.TalentRatings(10, id) = small;
    TalentStatus2.TalentRatings(11, id) = nudity;
}

// The talent is booked by `studio` for its project `slot` (job bits 1) in months from-to.
inline void BookTalent(int id, int from, int to, int studio = 3, int slot = 9) {
    const int bank = WorkBankOf(id);
    std::int16_t k = static_cast<std::int16_t>(id);
    ToBankIndex(k);
    for (int m = from; m <= to; ++m) {
        WorkBanks[bank].WorkStudio(k, m) = static_cast<std::uint8_t>(studio);
        WorkBanks[bank].WorkProject(k, m) = static_cast<std::uint8_t>(slot);
        WorkBanks[bank].WorkJobs(k, m) = 1;
    }
    WorkBankLoaded = 0;
}

}  // namespace velmora::test
