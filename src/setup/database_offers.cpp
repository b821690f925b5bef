// The questions before the database generators run, and the end of the program when the
// player declines.
#include "setup/database_offers.h"

#include <string>

#include "assistant/help_text.h"
#include "core/code_texts.h"
#include "core/progress_state.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "setup/source_db_generator.h"
#include "setup/talent_db_generator.h"

namespace velmora {

namespace {

constexpr const char* kNewLine = "\r\n";

// While a question waits, the progress strip names what it is about, not the last file that
// was written.
bool Ask(const std::string& text, const char* subject) {
    ProgForm.LabelCaption = subject;
    ProgForm.BarWidth = 0;
    ProgForm.Refresh();
    return MsgBox(text, MbYesNo + MbQuestion, AppTitle) == AnsYes;
}

constexpr const char* kSourceSubject = "Checking the story source databases.";
constexpr const char* kTalentSubject = "Checking the talent databases.";

// The player does not want the databases written: without them there is no game.
[[noreturn]] void Decline() {
    MsgBox("Exiting Velmora.", MbOkOnly, AppTitle);
    CloseAllFiles();
    EndProgram(kExitMasterFile);
}

}  // namespace

bool OfferMissingSourceDatabases(std::array<bool, 14>& found) {
    bool any = false;
    for (int k = 1; k <= 13; ++k) any |= found[k];
    bool wrote = false;
    if (!any) {
        if (!Ask(GetHelpText(93), kSourceSubject)) Decline();  // none found: write all thirteen?
        for (int k = 1; k <= 13; ++k) {
            CreateSourceDatabase(k);
            found[k] = true;
        }
        wrote = true;
    }
    for (int k = 1; k <= 13; ++k) {
        if (found[k]) continue;
        std::string kindName;
        SourceKindText(k, kindName);
        if (!Ask(kindName + kNewLine + kNewLine + GetHelpText(94), kSourceSubject)) Decline();
        CreateSourceDatabase(k);
        found[k] = true;
        wrote = true;
    }
    return wrote;
}

bool OfferMissingTalentDatabases(std::array<bool, 5>& found) {
    static const char* const kWords[5] = {"", "Actor", "Actress", "Producer", "Director"};
    bool wrote = false;
    if (!found[1] && !found[2] && !found[3] && !found[4]) {
        if (!Ask(GetHelpText(99), kTalentSubject)) Decline();  // none found: write all four?
        for (int k = 1; k <= 4; ++k) {
            CreateTalentDatabases(k);
            found[k] = true;
        }
        wrote = true;
    }
    for (int k = 1; k <= 4; ++k) {
        if (found[k]) continue;
        if (!Ask(std::string(kWords[k]) + kNewLine + kNewLine + GetHelpText(97), kTalentSubject))
            Decline();
        CreateTalentDatabases(k);
        found[k] = true;
        wrote = true;
    }
    return wrote;
}

}  // namespace velmora
