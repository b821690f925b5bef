// The monthly new talent, the victim of a full kind and the newcomer's name.
#include "turn/new_talent.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "agenda/agenda.h"
#include "base/runtime_error.h"
#include "casting/talent_entry.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "platform/files.h"
#include "setup/dice.h"
#include "setup/master_name_files.h"
#include "setup/random_whole.h"
#include "setup/talent_generator.h"
#include "turn/talent_deaths.h"
#include "turn/talent_ranking.h"

namespace velmora {

namespace {

constexpr int kNewTalentAgendaKind = 16;
constexpr int kKindFull = 599;       // a kind counting more than this is full
constexpr int kFreeSearchIds = 200;  // a kind's last ids searched for a free record
constexpr int kVictimSkip = 100;     // the lowest ids of a kind never die for a newcomer
constexpr int kVictimRange = 400;
const Money kNewTalentSalary = Money(50000);
const Money kNewTalentPerDiem = Money(1000);

// What a code of NewTalentOrder creates.
struct NewKind {
    int kind;  // 1 actor, 2 actress, 3 producer, 4 director
    int firstId;
    int lastId;
    const char* word;
    int role;
};

// Codes 1-4: actor, director, actress, producer.
constexpr NewKind kNewKinds[4] = {
    {CatActor, 1, 600, "Actor", 1},
    {CatDirector, 1801, 2400, "Director", kDirectorRole},
    {CatActress, 601, 1200, "Actress", 2},
    {CatProducer, 1201, 1800, "Producer", kProducerRole},
};

// The entry of NewTalentOrder read in a month; 0 in the months without new talent.
int OrderEntryOfMonth(int month) {
    switch (month) {
        case 3: return 1;
        case 5: return 2;
        case 7: return 3;
        case 10: return 4;
        default: return 0;
    }
}

// The newcomer's gender: actors male, actresses female; a director female on 75-100 of a
// draw of 1-100, a producer on 50-100.
int DrawGender(int code) {
    if (code == 2) return Roll1To100() >= 75 ? 2 : 1;
    if (code == 4) return Roll1To100() >= 50 ? 2 : 1;
    return code == 1 ? 1 : 2;
}

// The four salaries, points and pay-or-play flags of a newcomer.
void NewcomerPay(TalentRec& t) {
    t.SalaryAsTalent = kNewTalentSalary;
    t.SalaryAsDirector = kNewTalentSalary;
    t.SalaryAsProducer = kNewTalentSalary;
    t.SalaryAsWriter = kNewTalentSalary;
    t.PerDiemMonthly = kNewTalentPerDiem;
}

// Whether the record of talent id says the talent has died. The monthly death check takes a
// talent out of play, so its id looks free; it must not come back as a newcomer under its own
// name. A record that cannot be peeked at counts as not dead (its read reports the failure).
bool RecordSaysDead(int id) {
    TalentRec peek;
    try {
        GetRecord(CurGame.TalentFileNo, id, peek);
    } catch (const RuntimeError&) {
        return false;
    }
    return peek.Dead == Flag::True;
}

}  // namespace

int FirstFreeTalentId(int lastId) {
    for (int i = lastId - (kFreeSearchIds - 1); i <= lastId; ++i)
        if (TalentStatus.TalentActive[i] == Flag::False && !RecordSaysDead(i)) return i;
    return 0;
}

namespace {

// Step 3: the first free record of the kind becomes the newcomer, with its database name and
// age. False when there is none or it cannot be read.
bool TakeFreeRecord(const NewKind& k) {
    const int id = FirstFreeTalentId(k.lastId);
    if (id == 0) return false;
    ErrCallLine = 3;
    CurTalentId = id;
    ReadTalentRec();
    if (CurTalentReadFailed()) return false;
    CurGame.NextTalentCounters[k.kind] =
        static_cast<std::int16_t>(CurGame.NextTalentCounters[k.kind] + 1);

    ErrCallLine = 4;
    TalentRec& t = CurTalent;
    TierPlaces tierPlaces;
    TierSalaries tierSalaries;
    SetTalentSalaryTiers(k.kind, tierPlaces, tierSalaries);
    TalentMarks.Mark[id] = t.Age;
    GenerateTalentAttributes(tierPlaces, tierSalaries);
    t.Active = true;
    NewcomerPay(t);
    ClearPointsAndPayOrPlay(t);
    t.PicFile = "";
    TalentMarks.Salary[id] = kNewTalentSalary;
    return true;
}

// Step 4: the victim's record, cleared, becomes a newcomer with a new name, aged 26-29 and
// with every rating drawn afresh, in record order.
void BuildReplacement(const NewKind& k, int gender) {
    const int id = CurTalentId;
    ErrCallLine = 5;
    CurTalent = TalentRec();
    MarkCurTalentFresh();
    TalentRec& t = CurTalent;
    SetRandomTalentIdCode();
    t.Gender = gender;
    PickNewTalentName();
    ErrProcName = "Start New Talent";

    ErrCallLine = 6;
    t.ActionRating = Roll1To100();
    t.Active = true;
    const int n = RandomWholeBelow(100);
    const int k4 = n >= 1 && n <= 25 ? 4 : n >= 26 && n <= 50 ? 3 : n >= 51 && n <= 80 ? 2 : 1;
    t.Age = 25 + k4;
    TalentMarks.Mark[id] = t.Age;
    t.AgentIdx = Roll1To80();
    t.AgentRating = Roll1To100();
    t.ComedyRating = Roll1To100();
    t.CriticalAcclaim = Roll1To100();
    t.DramaRating = Roll1To100();
    t.Category = k.kind;
    t.FinalCutFlag = Roll1To100();
    t.HumilityRating = Roll1To100();
    t.GameDbIndex = id;
    t.PersonalByte1 = Roll1To100();  // the hidden rating
    t.MovieStar = true;
    t.NewTalent = true;
    t.DoesNudity = true;
    t.ComposureRating = Roll1To100();
    t.PerDiemMonthly = kNewTalentPerDiem;
    t.Popularity = Roll1To100();
    t.PublicDevotion = Roll1To100();
    NewcomerPay(t);
    TalentMarks.Salary[id] = kNewTalentSalary;
    t.ScreenPresenceRating = Roll1To100();
    t.SexAppealRating = Roll1To100();
    t.TakesSmallRoles = true;
    t.Stunts = true;
    t.TakesDirectionRating = Roll1To100();
    t.TalentRating = Roll1To100();
    t.WorkEthicRating = Roll1To100();
    for (auto& b : t.DirectorAttrs) b = Roll1To100();
    for (auto& b : t.ProducerAttrs) b = Roll1To100();
    for (auto& b : t.ExtraBytes) b = Roll1To100();
}

}  // namespace

void StartNewTalent() try {
    ErrorGuard guard("Start New Talent");
    const GameRec& g = CurGame;
    if (g.YearsPlayed == 0) return;
    const int entry = OrderEntryOfMonth(g.GameMonth[1]);
    if (entry == 0) return;
    const int code = g.NewTalentOrder[entry];
    if (code < 1 || code > 4) return;
    const NewKind& k = kNewKinds[code - 1];
    ErrValue1 = Money(code);
    ErrCallLine = 1;
    const int gender = DrawGender(code);
    CurRole = k.role;

    ErrCallLine = 2;
    if (g.NextTalentCounters[k.kind] > kKindFull) {
        // Nobody of the kind may die for the newcomer: no talent is created this time.
        if (!PickTalentToDie(k.firstId, k.lastId)) return;
        ErrProcName = "Start New Talent";
        BuildReplacement(k, gender);
    } else if (!TakeFreeRecord(k)) {
        return;
    }

    ErrProcName = "Creating New Talent";
    ErrCallLine = 7;
    TalentRec& t = CurTalent;
    ClearTalentDealEntries(t);
    for (auto& w : t.DealStudioMarks) w = 0;
    t.DealStudio = 0;
    IndexNewTalent();
    ErrCallLine = 8;
    WriteTalentRec();
    ErrCallLine = 9;
    RankTheTalent();
    ErrProcName = "Creating New Talent";
    ErrCallLine = 10;
    WorkText = k.word;
    SetAgendaItem(kNewTalentAgendaKind);
} catch (...) {
    GuardedProcedureFailed();
}

bool PickTalentToDie(int firstId, int lastId) {
    for (int draw = 1; draw <= kVictimDraws; ++draw) {
        ErrLoop1 = Money(draw);
        CurTalentId = std::min(firstId + kVictimSkip + RandomWholeBelow(kVictimRange), lastId);
        ReadTalentRec();
        if (!TalentMayDie(CurTalentId, CurTalent)) continue;
        TalentDies();
        EventFlag = -1;
        return true;
    }
    return false;
}

void PickNewTalentName() {
    const int names = OpenMasterFile(kNameMasterFile, sizeof(NameMasterRec), kNameMasterRecords);
    try {
        // Every first and last name pair of the game, as stored.
        std::unordered_set<std::string> used;
        used.reserve(kTalentIdCount * 2);
        TalentRec other;
        for (int id = 1; id <= kTalentIdCount; ++id) {
            GetRecord(CurGame.TalentFileNo, id, other);
            used.insert(other.FirstName.trimmed() + '\n' + other.LastName.trimmed());
        }
        const int firstBase = CurTalent.Gender == 1 ? kMaleNameFirst : kFemaleNameFirst;
        NameMasterRec rec;
        for (int draw = 1; draw <= kNameDrawLimit; ++draw) {
            GetRecord(names, firstBase + RandomWholeBelow(kFirstNameCount), rec);
            FixedText<13> first;
            first = rec.Name.trimmed();
            GetRecord(names, kLastNameFirst + RandomWholeBelow(kLastNameCount), rec);
            FixedText<15> last;
            last = rec.Name.trimmed();
            if (used.count(first.trimmed() + '\n' + last.trimmed()) != 0) continue;
            CurTalent.FirstName = first.trimmed();
            CurTalent.LastName = last.trimmed();
            CloseFile(names);
            return;
        }
        RaiseError(ErrBadRecordNumber,
                   std::string("No new talent name: ") + std::to_string(kNameDrawLimit) +
                       " draws from " + (kNameMasterFile + 1) +
                       " gave only first and last names that talent of this game already bear");
    } catch (...) {
        if (IsFileOpen(names)) CloseFile(names);
        throw;
    }
}

}  // namespace velmora
