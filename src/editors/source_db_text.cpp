// The text-entry dialogs of the database editors and the check of what is typed.
#include "editors/source_db_text.h"

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "editors/list_code.h"
#include "editors/source_db_files.h"
#include "editors/source_db_state.h"
#include "editors/talent_db_files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "ui/screen_items.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"

namespace velmora {
namespace {

// Each edit function hands the current value to one shared dialog, takes the answer from the
// global WorkText, and the record fields are set only after AcceptTypedText has passed the cleaned
// text. The title, storyline and role-name functions clear WorkText when they are done with it.
// EditDBDescription leaves it filled, because the talent editor reads the whole answer from there.
// Only the title is written to the database here; the storyline and role name change just
// CurSource in memory.
constexpr const char* kCrLf = "\r\n";

// Opens TxtForm with a starting text, two captions and a length limit (0 none), shows it and
// returns what the player typed (empty when cancelled).
std::string AskText(const std::string& start, const std::string& caption0,
                    const std::string& caption1, int limit) {
    OpenTextEntryDialog();
    LoadTextEntryWindow();
    TxtEntry.Text = start;
    WorkText = start;
    SetLabelCaption(TxtForm.TxtLabel[0], caption0);
    SetLabelCaption(TxtForm.TxtLabel[1], caption1);
    SetLabelCaption(TxtForm.TxtLabel[2], "");
    TxtForm.TxtLabel[2].ForeColor = CurGame.TextColor;
    TxtForm.MaxLength = limit;
    // Only the limited fields, title (50) and role name (20), get this height; with limit 0 the
    // window keeps the one it was loaded with.
    if (limit > 0) TxtEntry.TextHeight = 20;
    Run(Hooks.HideAssistantWindow);
    // The answer is read straight after this call, so it must not return before the player has
    // finished with the dialog.
    Hooks.ShowTextEntry();
    return WorkText;
}

}  // namespace

bool AcceptTypedText(const std::string& text, std::size_t limit, bool keepsLineBreaks,
                     const std::string& field) {
    // The text-entry window's own rule, on the game text's characters.
    const std::string refused = RefusedEntryCharacter(Cp1252ToUtf8(text), keepsLineBreaks);
    if (!refused.empty()) {
        MsgBox("This character can't be stored in the " + field + ": " + refused +
                   ", so it was not stored.",
               MbExclamation, AppTitle);
        return false;
    }
    // The size is taken from the game text, not from the UTF-8 copy made for the character check,
    // so an accented letter counts once. With limit 50, 50 characters pass and 51 are refused.
    if (text.size() > limit) {
        MsgBox("The " + field + " is " + std::to_string(text.size()) +
                   " characters long; at most " + std::to_string(limit) +
                   " fit, so it was not stored.",
               MbExclamation, AppTitle);
        return false;
    }
    return true;
}

void EditDBDescription() {
    std::string caption0 = GetDictText(1841);
    std::string caption1 = GetDictText(1895);
    // The talent editor's description is the open database's; the source editors' is handed
    // over in BlockText.
    std::string start = TrimBlanks(TalentDBDescription);
    if (CurScreen == kSourceDBScreen || CurScreen == kOwnIdeaDBScreen) {
        std::string kind;
        SourceKindText(UserChoice, kind);
        caption0 = GetDictText(1897) + " " + kind + " " + GetDictText(1898);
        caption1 = GetDictText(1896);
        start = TrimBlanks(SecondaryLayout.BlockText.str());
    }
    // BlockText holds at most 1,000 characters, so a caller that must measure a longer answer has
    // to use WorkText.
    SecondaryLayout.BlockText = AskText(start, caption0, caption1, 0);
}

bool EditSourceDBTitle() {
    std::string typed = AskText(TrimBlanks(CurSource.Title.str()),
                                GetDictText(384) + kCrLf + GetDictText(371), GetDictText(385), 50);
    WorkText.clear();
    // Whitespace is collapsed before the check, so the length tested is the length stored.
    const std::string title = CollapseWhitespace(typed);
    SourceDBSelectRec = 0;
    if (title.empty() || !AcceptTypedText(title, 50, false, "title")) return false;
    CurSource.Title = title;
    // Set before the refill, which uses it to select the edited record again; a refused title
    // leaves it at 0.
    SourceDBSelectRec = ListCode;
    WriteSourceDBRecord();
    LoadSourceDBList();
    return true;
}

bool EditSourceDBStoryline() {
    AskText(TrimBlanks(CurSource.Storyline.str()), GetDictText(1841),
            GetDictText(1541) + " 400", 0);
    bool changed = false;
    if (!TrimBlanks(WorkText).empty()) {
        // Line breaks go before the check, which would otherwise refuse them in this field. A
        // blank answer never gets here, so the old storyline stays.
        const std::string storyline = StripLineBreaks();
        if (AcceptTypedText(storyline, 400, false, "storyline")) {
            CurSource.Storyline = storyline;
            changed = true;
        }
    }
    WorkText.clear();
    return changed;
}

bool EditSourceDBRoleName(int role) {
    // The role number indexes CharacterName directly, so it is checked before the dialog opens.
    if (role < 1 || role > kSourceRoles) return false;
    const std::string typed = AskText(TrimBlanks(CurSource.CharacterName[role].str()),
                                      GetDictText(1840) + kCrLf + GetDictText(371),
                                      "Maximum Characters: 20", 20);
    WorkText.clear();
    if (typed.empty() || !AcceptTypedText(typed, 20, false, "role name")) return false;
    CurSource.CharacterName[role] = typed;
    return true;
}

}  // namespace velmora
