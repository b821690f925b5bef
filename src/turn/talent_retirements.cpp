// The month step's retirements of old talent.
#include "turn/talent_retirements.h"

#include <cstdint>
#include <string>

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "schedules/project_withdrawals.h"
#include "setup/random_whole.h"
#include "setup/talent_generator.h"
#include "turn/talent_deaths.h"

namespace velmora {

namespace {

// Retires aging talent in two passes over the ids: the first counts those past the retirement age
// to set how likely selection is, the second draws for each candidate. Retire then announces and
// records the departure. It works on the globals CurTalentId and CurTalent, so the check sets the
// id and reads the record before calling it.
constexpr int kFirstPhrase = 1542;  // player texts 1542-1560: retirement phrases
constexpr int kPhrases = 19;
constexpr int kRetirementAgendaKind = 20;
constexpr const char* kLineBreak = "\r\n";

// Talent CurTalentId (record in CurTalent, age `age`) retires.
void Retire(int age) {
    const int id = CurTalentId;
    const std::string kindWord = TalentKindWord(id);
    // The draw gives 0-18, so the text number falls in 1542-1560.
    const std::string phrase =
        PhraseWithKind(GetPlayerDictText(kFirstPhrase + RandomWholeBelow(kPhrases)), kindWord);
    const std::string ageLine = "Retires At Age " + std::to_string(age) + DotMark;
    const std::string name = GetTalentFullName();

    WriteTalentLeavingItem(name, kindWord, ageLine, "", phrase);

    WorkText = kindWord + kLineBreak + name + kLineBreak + ageLine + kLineBreak + phrase;
    SetAgendaItem(kRetirementAgendaKind);

    CurTalent.Retired = true;
    WriteTalentRec();
    const int kind = TalentCountKind(id, CurTalent);
    CurGame.NextTalentCounters[kind] =
        static_cast<std::int16_t>(CurGame.NextTalentCounters[kind] - 1);
}

}  // namespace

// The result is how many draws in 100 spare a candidate: 60 older talent give 20, so 80 draws in
// 100 select.
int RetirementThreshold(int olderCount) {
    if (olderCount <= 10) return 50;
    if (olderCount <= 20) return 40;
    if (olderCount <= 50) return 30;
    if (olderCount <= 70) return 20;
    if (olderCount <= 90) return 10;
    return 0;
}

void TalentRetiringCheck() try {
    ErrorGuard guard("Talent Retiring Check");
    const int retireAge = CurGame.RetireAge;
    int older = 0;
    // Only strictly older talent counts here, although one exactly at RetireAge is already a
    // candidate below.
    for (int id = 1; id <= kTalentIdCount; ++id)
        if (TalentMarks.Mark[id] > retireAge) ++older;
    int threshold = RetirementThreshold(older);
    ErrValue1 = Money(older);
    ErrValue2 = Money(threshold);

    int limit = retireAge;
    int selections = 0;
    for (int id = 1; id <= kTalentIdCount; ++id) {
        ErrLoop1 = Money(id);
        // Stands ahead of the skips below, so id 1201 raises both values even when that talent is
        // no candidate. With RetireAge 60 and threshold 20, producers need age 79 and a draw of at
        // least 45.
        if (id == kFirstProducerId) {
            limit += kProducerExtraYears;
            threshold += kProducerExtraThreshold;
        }
        const int age = TalentMarks.Mark[id];
        if (age < limit || TalentStatus.TalentWorking[id] != Flag::False) continue;
        if (RandomWholeBelow(100) < threshold) continue;
        // Counted before the record is read, so talent already dead or retired uses up the cap
        // too.
        ++selections;
        ErrValue3 = Money(id);
        CurTalentId = id;
        ReadTalentRec();
        // A talent a film still holds in a role stays to do his part.
        if (!CurTalent.Dead.isSet() && !CurTalent.Retired.isSet() && !TalentHeldByAFilm(id))
            Retire(age);
        if (selections >= kRetirementSelectionCap) break;
    }
    ErrCallLine = 10;
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
