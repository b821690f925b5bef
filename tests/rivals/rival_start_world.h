// A small world for a computer studio's film starts: the deal world's studio 3 (May 2004) run
// by the program, a source market with sources placed by hand, and a cast that every star
// tier can find: three actors of ranks 20, 100 and 300, a director and a producer.
#pragma once

#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/source_files.h"
#include "core/talent_tables.h"
#include "turn/deal_world.h"

namespace velmora::test {

constexpr int kStartStudio = kDealStudio;
constexpr int kLeadActors[] = {10, 20, 30};
constexpr int kStartDirector = 1900;
constexpr int kStartProducer = 1300;
const Money kSourcePrice = Money(2000000);

// A draw that gives the whole number w (0 to sides - 1) as Int(r x sides).
inline float Pick(int w, int sides) {
    return (static_cast<float>(w) + 0.5f) / static_cast<float>(sides);
}

// Talent id in play: on file with a name, his category and gender by his id, every
// attribute 100, age 30.
inline void PutStartTalent(int id, int rank) {
    PutTalent(id, "First" + std::to_string(id), "Last" + std::to_string(id));
    CurTalent.Category = (id - 1) / 600 + 1;
    CurTalent.Gender = CurTalent.Category == CatActress ? 2 : 1;
    WriteTalentRec();
    TalentStatus.TalentActive[id] = true;
    TalentMarks.Rank[id] = rank;
    TalentMarks.Mark[id] = 30;
    for (int k = 1; k <= 9; ++k) TalentStatus2.TalentRatings(k, id) = 100;
}

// Places a source of kind 1-13 at market record `record` with its index within the kind, on
// the market: one active lead (an actor of 30); `effects` sets the third effects level, which
// lengthens post-production.
inline void PutMarketSource(int record, int kind, int index, const std::string& title,
                            int effects = 0) {
    CurSource = SourceRec();
    CurSource.Kind = kind;
    CurSource.KindDbIndex = index;
    CurSource.Available = true;
    CurSource.Price = kSourcePrice;
    CurSource.Title = title;
    CurSource.StoryType = 1;
    CurSource.Genre = 3;
    CurSource.RoleActive[1] = true;
    CurSource.RoleTalentKind[1] = 1;
    CurSource.RoleAge[1] = 30;
    CurSource.RoleDesc5[1] = 3;
    CurSource.StoryLevelsB[3] = effects;
    WriteGameSourceRec(record);
    AgentSystem.PoolSlotTaken(kind, index) = true;
}

// The world: studio 3 computer-run with $500M, two purchases left, difficulty 1, the cast
// in play and the writer names filled.
inline void OpenRivalStartWorld() {
    OpenDealWorld();
    OpenGameSourceFile();
    CurGame.Difficulty = 1;
    CurGame.HumanFlags[kStartStudio] = false;
    PlayerRec& p = Players[kStartStudio];
    p.StudioCash = Money(500000000);
    p.SourceBuysLeft = 2;
    for (int s = 1; s <= 30; ++s) p.SlotFlags[s] = true;  // every slot free
    int rank = 20;
    for (int id : kLeadActors) {
        PutStartTalent(id, rank);
        rank = rank == 20 ? 100 : 300;
    }
    PutStartTalent(kStartDirector, 5);
    PutStartTalent(kStartProducer, 5);
    for (int w = 1; w <= 300; ++w) WriterNames.Names[w] = "Writer " + std::to_string(w);
    CurPlayer = kStartStudio;
}

}  // namespace velmora::test
