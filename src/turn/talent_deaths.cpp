// The monthly death check and one talent's death.
#include "turn/talent_deaths.h"

#include <algorithm>
#include <cstdint>

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "events/trade_paper.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "schedules/project_withdrawals.h"
#include "setup/dice.h"
#include "setup/random_whole.h"
#include "setup/talent_generator.h"
#include "turn/date_label.h"

namespace velmora {

namespace {

constexpr int kFirstCause = 1502;  // player texts 1502-1541: causes of death
constexpr int kCauses = 40;
constexpr int kDeathAgendaKind = 15;
constexpr int kDeathPauseMs = 1000;
constexpr const char* kLineBreak = "\r\n";

bool IsDeathRoll(int roll) {
    return std::find(std::begin(kDeathRolls), std::end(kDeathRolls), roll) != std::end(kDeathRolls);
}

// Whether talent CurTalentId can die now; reads his record into CurTalent when he is in play.
bool CanDie(int id) {
    // The table is tested first, so a talent out of play costs no record read. ReadTalentRec takes
    // no id, so id must equal CurTalentId.
    if (TalentStatus.TalentActive[id] != Flag::True) return false;
    ReadTalentRec();
    return TalentMayDie(id, CurTalent);
}

}  // namespace

// The record's own category wins when it lies between CatActor and CatDirector; with a value
// outside that range, the kind comes from the talent's id.
int TalentCountKind(int id, const TalentRec& t) {
    const int category = t.Category;
    return category >= CatActor && category <= CatDirector ? category : TalentKindOfIndex(id);
}

// The range test must stay first, because id then indexes the status tables. The record t must
// belong to id, since flags from both are combined.
bool TalentMayDie(int id, const TalentRec& t) {
    if (id < 1 || id > kTalentIdCount) return false;
    // A record that could not be read is never written back, so its talent cannot die.
    if (CurTalentReadFailed() || TalentRecSaysGone(t)) return false;
    return TalentStatus.TalentActive[id] == Flag::True &&
           TalentStatus.TalentWorking[id] != Flag::True && TalentFlags2[id] != Flag::True &&
           t.HireMark != Flag::True && !TalentHeldByAFilm(id);
}

std::string TalentKindWord(int id) {
    static const char* const kWords[5] = {"", "Actor", "Actress", "Producer", "Director"};
    return kWords[TalentKindOfIndex(id)];
}

// A trailing '+' marks where the kind word goes: it is cut off with up to two blanks before it,
// then one blank and the word are added. "Shot by an  +" with "Actor" gives "Shot by an Actor"; a
// phrase without the mark comes back unchanged.
std::string PhraseWithKind(std::string_view phrase, std::string_view kindWord) {
    if (phrase.empty() || phrase.back() != '+') return std::string(phrase);
    std::size_t end = phrase.size() - 1;
    for (int blanks = 0; blanks < 2 && end > 0 && phrase[end - 1] == ' '; ++blanks) --end;
    return std::string(phrase.substr(0, end)) + " " + std::string(kindWord);
}

void WriteTalentLeavingItem(std::string_view headline, std::string_view kindWord,
                            std::string_view ageLine, std::string_view line4,
                            std::string_view story) {
    // The shared record is cleared first, so that nothing of an earlier news item stays in a field
    // not set below.
    ClearNewsRec();
    CurNews.Studio = 0;
    CurNews.Headline = headline;
    CurNews.Line2 = kindWord;
    CurNews.Line3 = ageLine;
    CurNews.Line4 = line4;
    CurNews.Story = story;
    CurNews.Line6 = "";
    CurNews.NewsType = kRetirementNewsType;
    CurNews.SubType = 0;
    CurNews.FinanceFlag = 0;
    CurNews.Prominence = 2;
    WriteNewsRec();
}

// Needs CurTalent to hold the record of CurTalentId. It marks the record dead but leaves
// TalentStatus alone; CheckTalentDies clears that entry before the call.
void TalentDies() try {
    if (CurTalentId == 0) return;
    ErrorGuard guard("Talent Dies");
    const int id = CurTalentId;
    const int kind = TalentCountKind(id, CurTalent);
    ErrValue1 = Money(id);
    const std::string kindWord = TalentKindWord(id);
    ErrCallLine = 1;
    // The cause is drawn once and kept, so the news item and the agenda text agree.
    const std::string cause =
        PhraseWithKind(GetPlayerDictText(kFirstCause + RandomWholeBelow(kCauses)), kindWord);
    const std::string name = TrimBlanks(GetTalentFullName());
    const std::string ageLine = "Dead At Age " + FormatTalentByte();

    ErrCallLine = 2;
    WriteTalentLeavingItem(name + " DEAD!", kindWord, ageLine, cause, "");

    ErrCallLine = 3;
    WorkText = kindWord + kLineBreak + name + kLineBreak + ageLine + kLineBreak + cause;
    SetAgendaItem(kDeathAgendaKind);

    ErrCallLine = 4;
    CurGame.NextTalentCounters[kind] =
        static_cast<std::int16_t>(CurGame.NextTalentCounters[kind] - 1);
    CurTalent.Active = false;
    CurTalent.Dead = true;
    WriteTalentRec();
} catch (...) {
    GuardedProcedureFailed();
}

void CheckTalentDies() try {
    if (CurGame.TalentDeathsOn == Flag::False) return;
    ErrorGuard guard("Check Talent Dies");
    ErrCallLine = 1;
    if (!IsDeathRoll(Roll1To300())) return;

    ErrCallLine = 2;
    bool found = false;
    // Stops at the first talent who can die. After kDeathDraws failed draws nobody dies this time,
    // even though the roll asked for a death.
    for (int draw = 1; draw <= kDeathDraws && !found; ++draw) {
        ErrLoop1 = Money(draw);
        // A draw of 0 becomes id 1; the clamp keeps the id within the tables that CanDie indexes.
        CurTalentId = std::clamp(RandomWholeBelow(kTalentIdCount) + 1, 1, kTalentIdCount);
        found = CanDie(CurTalentId);
    }
    if (!found) return;

    ErrCallLine = 3;
    ErrValue1 = Money(CurTalentId);
    // Cleared only now, because CanDie needs the flag still set. CurTalent still holds the record
    // CanDie read, which TalentDies goes on to use.
    TalentStatus.TalentActive[CurTalentId] = false;
    TalentDies();
    // TalentDies traces under its own name, so the name is put back for the steps that follow.
    ErrProcName = "Check Talent Dies";

    ErrCallLine = 4;
    if (SoundOn == -1) {
        SoundFile = DataPath + "\\MstFiles\\breakingnews.mp3";
        PlaySoundFile();
        Sleep(kDeathPauseMs);
    }
    // The paper opens on the obituaries while EventFlag is -1; the month step clears it. The
    // obituary is dated the month the step has just begun, so the bar shows that month too.
    EventFlag = -1;
    ShowDateLabel();
    OpenDailyFlixPaper();
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
