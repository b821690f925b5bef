// The agenda list, posting an item, the prune at a studio's turn start and the agenda files.
#include "agenda/agenda.h"

#include <string>
#include <vector>

#include "agenda/agenda_kinds.h"
#include "assistant/help_text.h"
#include "assistant/placeholder_codes.h"
#include "base/runtime_error.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/record_file.h"
#include "platform/files.h"
#include "platform/record_blocks.h"

namespace velmora {

GrowableArray1<AgendaRec> Agenda;
std::int16_t AgendaCount = 0;

namespace {

// Help record n into CurHelp, emptied first. A help file that is missing, or a record beyond
// its end, reads as an empty record.
void ReadAgendaHelpRecord(int n) {
    CurHelp = HelpRec{};
    try {
        ReadHelpRecord(n);
    } catch (const RuntimeError& e) {
        if (e.number() != ErrFileNotFound && e.number() != ErrBadRecordNumber) throw;
        CurHelp = HelpRec{};
    }
}

// The item's text from the help record of its kind, its placeholders filled in when the
// record asks for it.
void TakeHelpText(AgendaRec& item, int kind) {
    ReadAgendaHelpRecord(kind);
    if (CurHelp.Parse != -1) {
        item.Text = CurHelp.Body;
        return;
    }
    // The text is only searched for placeholder codes; it is never a format.
    std::string text = CurHelp.Body.rtrimmed();
    ExpandAsstCodes(kind, text);
    item.Text.assign(text);
}

}  // namespace

void SetAgendaItem(int kind) try {
    ErrorGuard guard("Set Agenda");
    ErrValue1 = kind;
    // A full agenda gives up its oldest items first, so it never holds more than 300.
    if (AgendaCount >= kAgendaLimit) {
        Agenda.DropFirst(AgendaCount - (kAgendaLimit - 1));
        AgendaCount = kAgendaLimit - 1;
    }
    const int n = AgendaCount + 1;
    AgendaCount = ToInt16(n);
    if (n < 2)
        Agenda.Empty();
    else
        Agenda.Resize(n);

    ErrCallLine = 2;
    AgendaRec& item = Agenda[n];
    item.Kind = kind;
    item.Studio = 0;

    ErrCallLine = 3;
    const bool fromHelp = FillAgendaItem(item);

    if (fromHelp) {
        ErrCallLine = 10;
        TakeHelpText(item, kind);
    }

    ErrCallLine = 11;
    SaveAgendaFiles();
} catch (...) {
    GuardedProcedureFailed();
}

bool AgendaHoldsItems() {
    for (int i = 1; i <= AgendaCount; ++i)
        if (Agenda[i].Kind != 0 || !Agenda[i].Headline.trimmed().empty()) return true;
    return false;
}

void ClearPlayerAgenda() try {
    if (AgendaCount == 0) return;
    ErrorGuard guard("Clear Player Agenda");
    ErrValue1 = AgendaCount;
    ErrCallLine = 1;

    // The items are copied aside whatever their number, so no item is lost to a fixed table.
    std::vector<AgendaRec> copied;
    copied.reserve(static_cast<std::size_t>(AgendaCount));
    for (int i = 1; i <= AgendaCount; ++i) {
        ErrCallLine = 2;
        ErrLoop1 = i;
        copied.push_back(Agenda[i]);
    }

    ErrCallLine = 3;
    AgendaCount = 0;
    int kept = 0;
    for (const AgendaRec& item : copied) {
        const int studio = item.Studio;
        if (studio == 0 || studio == CurPlayer) continue;
        ++kept;
        Agenda.Resize(kept);
        Agenda[kept] = item;
    }
    AgendaCount = ToInt16(kept);
    ErrValue2 = kept;
    ErrCallLine = 4;

    // Nothing kept: element 1 is still an item that was dropped.
    const int first = Agenda[1].Studio;
    if (first == CurPlayer || first == 0) {
        ErrCallLine = 5;
        ResetAgenda();
        ErrCallLine = 6;
    }
    ErrCallLine = 7;
} catch (...) {
    GuardedProcedureFailed();
}

void ResetAgenda() {
    Agenda.Empty();
    AgendaRec& item = Agenda[1];
    item.Headline.assign("");
    item.SecondLine.assign("");
    item.Text.assign("");
    AgendaCount = 0;
}

void SaveAgendaFiles() {
    {
        RecordFileScope file(kAgendaFile, kAgendaRecLen);
        // The items lie one after another in memory as in the file: one write puts them all.
        if (AgendaCount > 0) {
            (void)Agenda[AgendaCount];  // a count past the list is out of range, as ever
            PutRecords(file.number(), 1, AgendaCount, &Agenda[1]);
        }
    }
    RecordFileScope count(kAgendaCountFile, 2);
    const Int16 value(AgendaCount);
    PutRecord(count.number(), 1, value);
}

void ResetAgendaState() {
    ResetAgenda();
}

}  // namespace velmora
