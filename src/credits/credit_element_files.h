// Element files: the look of an opening-credits design (one settings record, without its pictures'
// names and its words) kept under \PicCreditsBG\ocFiles to give to another film, and the designer's
// Default/Saved Elements page that lists, previews, applies and saves them.
#pragma once

#include <string>
#include <vector>

#include "credits/opening_credits.h"

namespace velmora {

// The element files' folder under DataPath.
inline constexpr const char* kElementFileFolder = "\\PicCreditsBG\\ocFiles";
// The size of every element file: one settings record.
constexpr long long kElementFileLength = sizeof(CreditsRec);
// The longest name "Save As New ..." takes, ".oc" included.
constexpr std::size_t kMostElementFileName = 50;

// What the page shows.
struct ElementFilePageState {
    std::vector<std::string> Files;  // ocList: element files, lower case
    int Selected = -1;
    bool NeverCurrent = false;  // "Save Current Element File": NEVER Include Background Images
    bool RandomCurrent = false;
    bool RandomCurrentEnabled = true;
    bool NeverNew = false;  // "Save As New Element File"
    bool RandomNew = false;
    bool RandomNewEnabled = true;
    std::string NewName;  // the name typed for a new element file
};
extern ElementFilePageState ElementFilePage;
// The design as it was before the last preview, and the file last clicked (empty: none).
extern CreditsRec SavedDesign;
extern std::string SelectedElementFile;

// The page shown for the first time: its list filled.
void InitElementFilePage();
// Reads element file `name` into the design: its look only, the design keeping its own key and the
// credit types it uses; random backgrounds drawn when the file asks for them. A file that cannot be
// read, or is not exactly one record long, is reported, sets ElementFileError and changes nothing.
// Returns false then.
bool ReadCreditsElementFile(const std::string& name);
// The list refilled: every "*.oc" file of exactly one record, in lower case.
void ListElementFiles();
// A click on row `row`: the file previewed on the design (undone by "Do NOT Use").
void ClickElementFile(int row);
void UseSelectedElementFile();       // "Use Selected Element File"
void DoNotUseSelectedElementFile();  // "Do NOT Use Selected Element File"
void SaveCurrentElementFile();       // "Save": over the selected file
void SaveAsNewElementFile();         // "Save As New ...": under the typed name
// The check boxes: a NEVER box ticked turns its Randomize partner off and disables it.
void TickNeverCurrent(bool ticked);
void TickNeverNew(bool ticked);
void TickRandomCurrent(bool ticked);
void TickRandomNew(bool ticked);

// Returns the page's state to its start (test support).
void ResetElementFilePageState();

}  // namespace velmora
