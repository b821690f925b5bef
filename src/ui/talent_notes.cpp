// Players' notes on talent.
#include "ui/talent_notes.h"

#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "ui/custom_file_picker.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"

namespace velmora {

namespace {

// Player 0 is what the search in EditTalentNotes takes as free, so an emptied record stays in the
// file and is used again.
TalentNoteRec FreeNote() {
    TalentNoteRec r{};
    r.Note = "";
    r.Player = 0;
    r.TalentId = 0;
    return r;
}

}  // namespace

void EditTalentNotes() {
    const int talentId = CurTalent.GameDbIndex;
    const int f = FreeFile();
    OpenRandomFile(f, kNotesFile, sizeof(TalentNoteRec));
    const long long n = RecordCount(f);

    long long recNo = 0, freeRec = 0;
    TalentNoteRec rec{};
    for (long long i = 1; i <= n; ++i) {
        GetRecord(f, i, rec);
        if (rec.Player == 0) freeRec = i;  // the last free record wins
        if (rec.Player == CurPlayer && rec.TalentId == talentId) {
            recNo = i;
            break;
        }
    }
    if (recNo == 0) {
        // After the search rec still holds the last record read, perhaps another player's note, so
        // it is cleared before the window shows it.
        rec = FreeNote();
        // With five records, of which 2 and 4 are free, the note goes to 4; with none free it is
        // appended as 6.
        recNo = freeRec != 0 ? freeRec : n + 1;
    }

    OpenTextEntryDialog();
    LoadTextEntryWindow();
    SetLabelCaption(TxtForm.TxtLabel[0], GetDictText(1542) + "\r\n" + GetTalentFullName());
    TxtEntry.Text = rec.Note.trimmed();
    WorkText = TxtEntry.Text;
    TxtForm.MaxLength = kNoteLength;
    UserChoice = kNoteLength;
    SetLabelCaption(TxtForm.TxtLabel[1], GetDictText(1541) + BlankLedNumber(kNoteLength));
    TxtEntry.TextHeight = 190;
    SetLabelCaption(TxtForm.TxtLabel[2], GetDictText(1543) + "\r\n" + GetDictText(1544));
    TxtForm.TxtLabel[2].ForeColor = CurGame.TextColor;
    ActionCode = kTalentNotesAction;

    Hooks.HideAssistantWindow();
    Hooks.ShowTextEntry();

    // Read only after the modal window has closed. The record must not hold a line break.
    WorkText = StripLineBreaks();
    std::int16_t flag = 0;
    if (!WorkText.empty()) {
        rec.Note = WorkText;
        rec.Player = ToByte(CurPlayer);
        rec.TalentId = ToInt16(talentId);
        flag = -1;
    } else {
        // An empty answer is written too, even where no note existed; the record is then free for
        // a later note.
        rec = FreeNote();
    }
    PutRecord(f, recNo, rec);
    CloseFile(f);

    // Keeps the talent record in step with the notes file: -1 with a note, 0 without.
    CurTalent.PlayerHasNote[CurPlayer] = flag;
    WriteTalentRec();
}

}  // namespace velmora
