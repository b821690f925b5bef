// Taking back a computer studio's film start that failed.
#include "rivals/rival_start_undo.h"

#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/project_ids.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "credits/opening_credits.h"
#include "finance/ledger.h"
#include "platform/files.h"
#include "projects/project_defaults.h"
#include "schedules/work_schedule.h"
#include "setup/calendar_tables.h"

namespace velmora {

namespace {

// The file record of slot n (1-30) of the current studio.
int SlotRecord(int slot) {
    return CurPlayer * kProjectSlots + slot - kProjectSlots;
}

bool ProjectFileReady() {
    return CurGame.ProjectFileOpen.isSet() && CurPlayer >= 1 && CurPlayer <= 10;
}

}  // namespace

// The tables as they were, copied straight from the live ones (none is first set up empty).
struct RivalStartSnapshot::Saved {
    Saved()
        : studio(CurPlayer),
          game(CurGame),
          players(Players),
          studios(Studios),
          agentSystem(AgentSystem),
          calendar(Calendar),
          workBanks(WorkBanks),
          talentStatus(TalentStatus),
          engaged(TalentFlags2),
          auditionList(AuditionList[CurPlayer]),
          auditionResults(AuditionResults[CurPlayer]),
          creditsLengths(OpeningCreditsFileLengths()) {}

    int studio = 0;
    GameRec game;
    Array1<PlayerRec, 10> players;
    Array1<StudioRec, 10> studios;
    AgentSystemRec agentSystem;
    Array1<CalendarMonthRec, kCalendarMonths> calendar;
    Array1<WorkBankArrays, kWorkBanks> workBanks;
    TalentStatusRec talentStatus;
    Array1<Flag, kTalentIdCount> engaged;
    AuditionListRec auditionList;
    AuditionResultsRec auditionResults;
    std::array<long long, 3> creditsLengths{};
    // The bytes of the studio's 30 project records as they were on file (none when the file
    // is closed). The records of a studio follow one another, so they are read in one go.
    std::unique_ptr<char[]> slots;
    std::vector<std::pair<int, TalentRec>> talent;
};

namespace {

constexpr std::size_t kSlotBytes = static_cast<std::size_t>(kProjectSlots) * kProjectRecLen;

}  // namespace

RivalStartSnapshot::RivalStartSnapshot() : saved_(std::make_unique<Saved>()) {
    if (ProjectFileReady()) {
        // The read fills every byte (zeros past the end of the file).
        saved_->slots = std::make_unique_for_overwrite<char[]>(kSlotBytes);
        GetRecords(CurGame.ProjectFileNo, SlotRecord(1), kProjectSlots, saved_->slots.get());
    }
}

RivalStartSnapshot::~RivalStartSnapshot() = default;

void RivalStartSnapshot::KeepTalentRecord(int id) {
    if (id < 1 || id > kTalentIdCount) return;
    const int keptId = CurTalentId;
    const TalentRec keptTalent = CurTalent;
    CurTalentId = id;
    ReadTalentRec();
    saved_->talent.emplace_back(id, CurTalent);
    CurTalentId = keptId;
    CurTalent = keptTalent;
}

void RivalStartSnapshot::Undo(int slot) {
    Saved& s = *saved_;
    const KeepCurPlayer asStarter(s.studio);

    // The slot first, so that nothing below reads a half-started project.
    if (slot >= 1 && slot <= kProjectSlots) EmptyRivalProjectSlot(slot);
    if (s.slots && ProjectFileReady()) {
        // Every record the start changed gets its bytes back (the emptied slot among them).
        const auto now = std::make_unique_for_overwrite<char[]>(kSlotBytes);
        GetRecords(CurGame.ProjectFileNo, SlotRecord(1), kProjectSlots, now.get());
        for (int n = 1; n <= kProjectSlots; ++n) {
            const std::size_t at = static_cast<std::size_t>(n - 1) * kProjectRecLen;
            if (std::memcmp(now.get() + at, s.slots.get() + at, kProjectRecLen) == 0) continue;
            ProjectRec taken;
            std::memcpy(RecordBytes(taken), s.slots.get() + at, kProjectRecLen);
            PutProjectRecord(SlotRecord(n), taken);
        }
    }

    // The paper keeps its items: the game record keeps the months' index into it and its
    // written flag, and each studio its count of items written.
    const Array1<Int16, 1250> newsStart = CurGame.MonthNewsStart;
    const Flag newsWritten = CurGame.NewsWrittenFlag;
    Array1<Int32, 10> newsCounts;
    for (int p = 1; p <= 10; ++p) newsCounts[p] = Players[p].NewsItemCount;
    // The cash the start spent comes back; whoever watches the studios' cash sees it move.
    if (StudioCashRecorder)
        for (int p = 1; p <= 10; ++p)
            if (s.players[p].StudioCash != Players[p].StudioCash)
                StudioCashRecorder(p, s.players[p].StudioCash - Players[p].StudioCash);
    CurGame = s.game;
    CurGame.MonthNewsStart = newsStart;
    CurGame.NewsWrittenFlag = newsWritten;
    Players = s.players;
    for (int p = 1; p <= 10; ++p) Players[p].NewsItemCount = newsCounts[p];
    Studios = s.studios;

    AgentSystem = s.agentSystem;
    Calendar = s.calendar;
    WorkBanks = s.workBanks;
    WorkBankLoaded = 0;  // the working copy no longer matches any bank
    TalentStatus = s.talentStatus;
    TalentFlags2 = s.engaged;
    AuditionList[s.studio] = s.auditionList;
    AuditionResults[s.studio] = s.auditionResults;
    ShortenOpeningCredits(s.creditsLengths);

    if (!s.talent.empty()) {
        const int keptId = CurTalentId;
        for (const auto& [id, record] : s.talent) {
            CurTalentId = id;
            CurTalent = record;
            WriteTalentRec();
        }
        CurTalentId = keptId;
    }
}

void EmptyRivalProjectSlot(int slot) {
    ProjectRec& p = CurProject;
    p.ProjectIdx = 0;
    ClearProjectRecord();
    p.ReleaseMonth = 0;
    p.ReleaseYear = 0;
    p.Status = 0;
    p.Title = "";
    WriteProjectRec(slot);
}

}  // namespace velmora
