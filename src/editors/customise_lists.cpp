// The name lists of the customisation screen and the entry of a new name.
#include "editors/customise_lists.h"

#include <cstdio>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "editors/customise_screen.h"
#include "editors/name_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/popup_panel.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"

namespace velmora {

namespace {

// Fills the customisation screen's lists and stores a new name for the chosen row. OpenChangeList
// picks the list by CurRole; ApplyChangeChoice later takes the same code, with UserChoice as the
// number of the text and PopUpValue as its row. It lets the person edit WorkText, checks the
// result, stores it, and then refills the list or rewrites the one row. Filling and rewriting
// share ListOf and RowText, so a changed row looks as a fresh fill would show it. These globals
// must be set before ApplyChangeChoice runs.
constexpr int kTopTenChoice = 25;
constexpr int kWritersChoice = 24;
constexpr int kAgentsChoice = 26;

// The format must take exactly one int; the result is cut at 15 characters.
std::string Numbered(int n, const char* format) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

// A list of player texts: its list box, the texts in row order, the height in rows (0: the
// long height) and the duplicate range (0, 0 for none).
struct TextList {
    bool sorted;
    std::vector<int> texts;
    int rows;
    int dupFirst;
    int dupLast;
};

std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int n = first; n <= last; ++n) v.push_back(n);
    return v;
}

// Returns false and leaves out untouched for a code with no player texts here, such as the
// writers, agents and top ten choices, which have their own paths.
bool ListOf(int code, TextList& out) {
    switch (code) {
        // The duplicate range need not be the list's own texts: a name typed for 81 to 83 is
        // compared with 151 to 250.
        case 1: out = {false, {81, 82, 83}, 3, 151, 250}; return true;
        case 2: out = {false, Range(76, 80), 5, 0, 0}; return true;
        case 3: out = {false, Range(91, 119), 0, 0, 0}; return true;
        case 5: out = {false, Range(1502, 1541), 0, 0, 0}; return true;
        case 6: out = {false, Range(1542, 1560), 19, 0, 0}; return true;
        case 7: out = {false, {16, 17, 18, 19, 13}, 5, 0, 0}; return true;
        case 8: out = {false, Range(71, 75), 5, 71, 75}; return true;
        case 9: out = {true, Range(502, 1501), 0, 502, 1501}; return true;
        case 10: out = {true, Range(251, 325), 0, 251, 325}; return true;
        case 11: out = {true, Range(326, 400), 0, 326, 400}; return true;
        case 12: out = {true, Range(401, 500), 0, 401, 500}; return true;
        case 13: out = {false, Range(1, 10), 10, 1, 10}; return true;
        default:
            if (code >= 14 && code <= 23) {
                // Ten lists of four texts follow one another: code 14 gives p = 1 and texts 20 to
                // 23, code 23 gives p = 10 and texts 56 to 59.
                const int p = code - 13;
                out = {false, Range(20 + 4 * (p - 1), 23 + 4 * (p - 1)), 4, 0, 0};
                return true;
            }
            return false;
    }
}

// The row text of player text n at position `pos` (from 1) of list `code`.
std::string RowText(int code, int n, int pos) {
    const std::string text = GetPlayerDictText(n);
    switch (code) {
        case 3: return text.empty() ? std::string("Open") : text;
        // Numbered by position, not by text number: text 13 stands fifth in this list and shows as
        // "005".
        case 7: return Numbered(pos, "%03d") + " " + text;
        case 9:
            return text.empty() ? GetDictText(2108) + "  " + Numbered(pos, "%04d") : text;
        case 13: return Numbered(n, "%02d") + "  " + text;
        default: return text;
    }
}

PopUpListBox& ListBoxOf(bool sorted) {
    return sorted ? PopSort : PopList;
}

void FillTextList(int code) {
    TextList l;
    if (!ListOf(code, l)) return;
    PopUpListBox& box = ListBoxOf(l.sorted);
    box.Clear();
    int pos = 0;
    // The text number goes along as the row's data, so a row can be traced to its text wherever it
    // stands.
    for (int n : l.texts) box.AddItem(RowText(code, n, ++pos), n);
    ShowChangeList(box, l.rows == 0 ? ChangeListHeight : l.rows * ChangeRowHeight);
}

// The sorted lists are refilled because a new name may belong in another row, the writers and
// agents because ListOf has no entry for them.
bool RefilledAfterChange(int code) {
    switch (code) {
        case 3: case 9: case 10: case 11: case 12: case kWritersChoice: case kAgentsChoice:
            return true;
        default: return false;
    }
}

}  // namespace

// Blank lines and lines starting with # are skipped. The order matters, since CheckReservedName
// gives the first name a message of its own. Entries are compared as written, so they match only
// in lower case and without blanks inside.
std::vector<std::string> ReservedNames() {
    std::vector<std::string> names;
    for (const std::string& line : ReadTextLines(DataPath + "\\MstFiles\\reserved.txt")) {
        const std::string name = TrimBlanks(line);
        if (!name.empty() && name[0] != '#') names.push_back(name);
    }
    return names;
}

void OpenChangeList() {
    const int code = CurRole;
    if (code == kTopTenChoice) {
        if (!Hooks.OpenTopTen) return;  // no editor: the screen stays as it is
        CurScreen = 106;
        Hooks.OpenTopTen();
    } else if (code == kWritersChoice) {
        ListWriterNames();
    } else if (code == kAgentsChoice) {
        ListAgentNames();
    } else {
        FillTextList(code);
    }
}

// A flag that is not 0 on entry means the name is already refused, and nothing is checked. A hit
// sets it to -1, tells the person and empties WorkText.
void CheckReservedName(std::int16_t& flag) {
    if (flag != 0) return;
    // Blanks go and capitals are lowered, so spacing can't hide a reserved word: "Jo Ann" becomes
    // "joann", which an entry "ann" would match anywhere inside.
    std::string name;
    for (char c : TrimBlanks(WorkText))
        if (c != ' ') name += c;
    name = LowerCaseText(name);
    const std::vector<std::string> reserved = ReservedNames();
    for (std::size_t k = 0; k < reserved.size(); ++k) {
        if (name.find(reserved[k]) == std::string::npos) continue;
        flag = -1;
        MsgBox(GetDictText(k == 0 ? 1387 : 2115), MbCritical, AppTitle);
        WorkText.clear();
        return;
    }
}

// Returns -1 when a text from first to last, both included, equals WorkText apart from outer
// blanks, else 0. Capitals count.
std::int16_t IsNameInRange(std::int16_t first, std::int16_t last) {
    const std::string name = TrimBlanks(WorkText);
    for (int n = first; n <= last; ++n)
        if (TrimBlanks(GetPlayerDictText(n)) == name) return -1;
    return 0;
}

void ShowNameExistsMessage() {
    MsgBox(GetDictText(1415), MbCritical, AppTitle);
}

void ApplyChangeChoice() {
    const int code = CurRole;
    OpenTextEntryDialog();
    LoadTextEntryWindow();
    SetLabelCaption(TxtForm.TxtLabel[0], GetDictText(568) + "\r\n" + GetDictText(371));
    // The starting text is cut to the same 50 characters the form accepts, which is also the
    // length of an agent's name.
    TxtEntry.Text = WorkText.substr(0, 50);
    TxtForm.MaxLength = 50;
    SetLabelCaption(TxtForm.TxtLabel[1], GetDictText(385));
    TxtEntry.TextHeight = 20;
    SetLabelCaption(TxtForm.TxtLabel[2], "");
    TxtForm.TxtLabel[2].ForeColor = CurGame.TextColor;
    Run(Hooks.HideAssistantWindow);
    // The lines below take WorkText as the answer, so this call must not return before the entry
    // is finished.
    Hooks.ShowTextEntry();

    // Line breaks become blanks; a name of blanks and line breaks alone is no name.
    WorkText = TrimBlanks(CollapseWhitespace(WorkText));
    if (WorkText.empty()) return;
    std::int16_t refused = 0;
    CheckReservedName(refused);
    if (refused != 0) return;
    // Lists with a dupFirst of 0, and codes unknown to ListOf, skip the duplicate check.
    TextList l;
    if (ListOf(code, l) && l.dupFirst != 0 &&
        IsNameInRange(ToInt16(l.dupFirst), ToInt16(l.dupLast)) == -1) {
        ShowNameExistsMessage();
        return;
    }
    const int n = UserChoice;
    if (code == kWritersChoice) {
        if (!SaveWriterNames()) return;
    } else if (code == kAgentsChoice) {
        if (n < 1 || n > kAgentCount) return;
        // The old name is put back if the file can't be written, so memory and file stay in
        // agreement.
        const FixedText<50> kept = AgentNames[n];
        AgentNames[n] = WorkText;
        if (!SaveAgentNames()) {
            AgentNames[n] = kept;
            return;
        }
    } else if (!StorePlayerText(n, WorkText) && n >= 1 && n <= CurGame.PlayerDictCount) {
        return;  // the write failed: the list keeps the stored name
    }
    if (RefilledAfterChange(code)) {
        OpenChangeList();
        return;
    }
    // The row rewritten in place, as its filler would write it.
    if (!ListOf(code, l)) return;
    PopUpListBox& box = ListBoxOf(l.sorted);
    const int row = PopUpValue;
    if (row < 0 || row >= box.ListCount()) return;
    // A PopList row keeps its place: the list is formed again with the row's new text.
    std::vector<std::pair<std::string, int>> rows;
    // Texts and their numbers are copied out before Clear, which would lose both.
    for (int i = 0; i < box.ListCount(); ++i) rows.emplace_back(box.List(i), box.ItemData(i));
    // Rows count from 0 but RowText counts from 1, hence row + 1: row 4 of list 7 becomes "005"
    // again.
    rows[static_cast<std::size_t>(row)].first =
        RowText(code, rows[static_cast<std::size_t>(row)].second, row + 1);
    box.Clear();
    for (const auto& [text, data] : rows) box.AddItem(text, data);
    // Uses the height the list already has, so the rewrite doesn't resize it.
    ShowChangeList(box, ChangeListViews[l.sorted ? 1 : 0].Height);
}

}  // namespace velmora
