// The production-deal and breach tests' world: the news world's game (May 2004, studio 3),
// an empty talent file and project file, and helpers that set up talent, deal slots and a
// project and read them back from disk.
#pragma once

#include <string>

#include "agenda/agenda.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/news_fixture.h"
#include "platform/files.h"
#include "schedules/work_schedule.h"
#include "support/test_support.h"

namespace velmora::test {

constexpr int kDealStudio = 3;  // the news world's current studio

// The news world with an empty talent file and project file open, every studio with a
// slot name "Bungalow <k>" for each deal slot.
inline void OpenDealWorld() {
    OpenNewsWorld();
    WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb", std::string(2400LL * kTalentRecLen, '\0'));
    WriteDataFile("SavedGames/SG000/qvr_proj.dat", std::string(310LL * kProjectRecLen, '\0'));
    OpenTalentFile();
    OpenProjectFile();
    SetMonthsOut();
    for (int k = 1; k <= 18; ++k) CurGame.DealSlotNames[k] = "Bungalow " + std::to_string(k);
}

// Writes talent `id` named first last with the given remaining deal subsidy.
inline void PutTalent(int id, const std::string& first, const std::string& last,
                      Money remaining = Money()) {
    CurTalentId = id;
    CurTalent = TalentRec();
    MarkCurTalentFresh();
    CurTalent.GameDbIndex = static_cast<std::int16_t>(id);
    CurTalent.FirstName = first;
    CurTalent.MiddleName = "";
    CurTalent.LastName = last;
    CurTalent.DealRemainingSubsidy = remaining;
    WriteTalentRec();
}

// The talent record as it stands in the game talent file.
inline TalentRec TalentOnDisk(int id) {
    TalentRec t;
    GetRecord(CurGame.TalentFileNo, id, t);
    return t;
}

// The project record of slot s of studio p as it stands in the project file.
inline ProjectRec ProjectOnDisk(int p, int s) {
    ProjectRec r;
    GetRecord(CurGame.ProjectFileNo, p * 30 + s - 30, r);
    return r;
}

// Books month m of talent id for (studio, project slot).
inline void BookMonth(int id, int m, int studio, int slot) {
    std::int16_t k = static_cast<std::int16_t>(id);
    ToBankIndex(k);
    WorkBankArrays& b = WorkBanks[WorkBankOf(id)];
    b.WorkStudio(k, m) = static_cast<std::uint8_t>(studio);
    b.WorkProject(k, m) = static_cast<std::uint8_t>(slot);
    b.WorkMonths(k, m) = 1;
    WorkBankLoaded = 0;  // the working copy no longer holds the banks
}

// Talent id marked hired in the tables (now and at the last end of a turn) and in his record.
inline void MarkHired(int id) {
    TalentStatus.TalentWorking[id] = true;
    TalentFlags2[id] = true;
    CurTalentId = id;
    ReadTalentRec();
    CurTalent.HireMark = true;
    WriteTalentRec();
}

// Whether month m of talent id is booked for anyone.
inline bool MonthBooked(int id, int m) {
    std::int16_t k = static_cast<std::int16_t>(id);
    ToBankIndex(k);
    return WorkBanks[WorkBankOf(id)].WorkStudio(k, m) != 0;
}

// Holder id in deal slot k of the studio, ending in (month, year) with the yearly subsidy,
// and the holder's side of the deal.
inline void PutDeal(int studio, int k, int id, int endMonth, int endYear, Money subsidy) {
    DealSlots& d = Players[studio].Deals;
    d.DealTalentId[k] = static_cast<std::int16_t>(id);
    d.DealKind[k] = 1;
    d.DealStartMonth[k] = 2;
    d.DealStartYear[k] = 2003;
    d.DealEndMonth[k] = static_cast<std::uint8_t>(endMonth);
    d.DealEndYear[k] = static_cast<std::int16_t>(endYear);
    d.DealYears[k] = 3;
    d.DealSubsidy[k] = subsidy;
    d.DealTerms[k] = 2;
    d.DealAct[k] = true;
    d.DealFinalCut[k] = true;
    d.DealNames[k] = "Holder " + std::to_string(id);
    TalentStatus.TalentDealStudio[id] = static_cast<std::uint8_t>(studio);
    CurTalentId = id;
    ReadTalentRec();
    CurTalent.DealStudio = static_cast<std::uint8_t>(studio);
    CurTalent.DealCategory = 1;
    CurTalent.DealToMonth[3] = static_cast<std::uint8_t>(endMonth);
    CurTalent.DealToYear[3] = static_cast<std::int16_t>(endYear);
    CurTalent.DealAnnualSubsidy[3] = subsidy;
    CurTalent.DealAct[3] = true;
    WriteTalentRec();
}

// True when every number and flag of deal slot k is 0.
inline bool DealSlotEmpty(int studio, int k) {
    const DealSlots& d = Players[studio].Deals;
    return d.DealTalentId[k] == 0 && d.DealKind[k] == 0 && d.DealStartMonth[k] == 0 &&
           d.DealStartYear[k] == 0 && d.DealEndMonth[k] == 0 && d.DealEndYear[k] == 0 &&
           d.DealYears[k] == 0 && d.DealSubsidy[k] == Money() && d.DealTerms[k] == 0 &&
           d.DealAct[k] == 0 && d.DealWrite[k] == 0 && d.DealDirect[k] == 0 &&
           d.DealProduce[k] == 0 && d.DealFinalCut[k] == 0;
}

// The kinds of the agenda's items, in order.
inline std::vector<int> AgendaKinds() {
    std::vector<int> kinds;
    for (int i = 1; i <= AgendaCount; ++i) kinds.push_back(Agenda[i].Kind);
    return kinds;
}

}  // namespace velmora::test
