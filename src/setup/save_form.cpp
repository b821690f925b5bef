// The saved-game window's state and events.
#include "setup/save_form.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/registers.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "setup/game_start.h"
#include "setup/saved_games.h"

namespace velmora {

// Runs the saved-game window as plain state plus event functions, with no drawing of its own.
// LoadSaveForm reads the mode from WorkText and lists the slots; row and label clicks then lead
// either to opening a slot or to the description box, where Enter starts the save. The target slot
// and description are written into CurGame before the save happens, so UnloadSaveForm must run
// afterwards to put the old values back when nothing was saved. All functions share SaveForm, and
// the window ends by a request flag, not by a direct call.
SaveFormState SaveForm;
// The last non-blank description, kept outside SaveForm because it must survive the window being
// closed and reset.
std::string LastGameDesc;
// Raised by the close label, by a save attempt whether or not it succeeded, and by a completed
// open. LoadSaveForm lowers it again.
bool SaveFormCloseRequested = false;

namespace {

constexpr int kEnterKey = 13;

// Strips blanks only; tabs and line ends stay. A text of nothing but blanks gives an empty string.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Pads with blanks or cuts to exactly width characters, which keeps the list columns aligned.
std::string Fit(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

// Answers true for no row or a row out of range as well, so a caller needs only this one test
// before using the choice.
bool ChosenIsDamaged() {
    const auto row = static_cast<std::size_t>(SaveForm.ChosenRow);
    return SaveForm.ChosenRow < 0 || row >= SaveForm.Rows.size() || SaveForm.Rows[row].Damaged;
}

// The description box opens under the list like a row being written. The label beside it
// names the slot and saves into it when clicked, as Enter in the box does.
void GetSavedName() {
    SaveFormState& f = SaveForm;
    f.ListEnabled = false;
    f.OpenGame.Caption = "Save " + Upper(CurGame.SlotName.trimmed());
    f.OpenGame.Enabled = true;
    f.OpenGame.Visible = true;
    f.DeleteGame.Visible = false;
    // WorkText holds the first human player's studio name from LoadSaveForm until a click on a
    // sound row replaces it with that slot's description. It must be read here, before it is
    // cleared below.
    std::string text =
        CurGame.SlotName.trimmed() != kWorkingSlotName
            ? Trim(WorkText)
            : Trim(
                  CurGame.StudioNames[CurPlayer >= 1 && CurPlayer <= 10 ? CurPlayer : 1].trimmed());
    WorkText.clear();
    f.Describing = true;
    // Passing the proposed text through the change event also fills CurGame.GameDesc, so pressing
    // Enter without typing saves this description.
    SaveFormTextChanged(text);
    f.DescTag = SaveKindTag(CurGame);
    // The create label is reused, disabled, to show the kind of game beside the description.
    f.CreateNew.Caption = f.DescTag;
    f.CreateNew.Enabled = false;
    f.CreateNew.Visible = true;
}

// Saves into CurGame.SlotName, which the caller's path has already set. Describing is dropped and
// the label disabled first, so another Enter or click cannot start a second save. CopyLiveFiles
// goes back to its former value only on failure.
void StartSave() {
    SaveFormState& f = SaveForm;
    const Flag copyLive = CurGame.CopyLiveFiles;
    CurGame.CopyLiveFiles = true;
    // The slot's folder comes with the save itself: a save that fails leaves no empty slot.
    f.Describing = false;
    f.OpenGame.Caption = GetDictText(1143);
    f.OpenGame.Enabled = false;
    f.Saving = true;
    // What the game's own saved game holds is what a save into another slot must keep too.
    f.Saved = SaveTheGame(f.GameSlotName);
    f.Saving = false;
    if (!f.Saved) CurGame.CopyLiveFiles = copyLive;
    SaveFormCloseRequested = true;
}

}  // namespace

// The range is measured from the press point: both horizontal ends count, but the lower vertical
// end does not. With a press at 10,20 and width 100, a release at x 110 acts and one at x 9 or 111
// does not.
bool LabelReleaseActs(int pressX, int pressY, int width, int releaseX, int releaseY) {
    return releaseX >= pressX && releaseX <= pressX + width && releaseY >= pressY &&
           releaseY < pressY + kLabelReleaseHeight;
}

// The e-mail flag wins over the number of human players.
std::string SaveKindTag(const GameRec& g) {
    if (g.EmailGame == Flag::True) return "E-Mail";
    return GetDictText(g.SingleHuman == Flag::True ? 1139 : 1140);
}

// Columns of 7, 85 and 10 characters, 102 in all. The name must come first: SaveListClick reads
// the slot back from the start of this text, and the list is sorted by it.
std::string SaveRowText(const std::string& name, const std::string& description,
                        const std::string& tag) {
    return Fit(Upper(name), 7) + Fit(description, 85) + Fit(tag, 10);
}

void LoadSaveForm() {
    SaveFormState& f = SaveForm;
    f = SaveFormState();
    SaveFormCloseRequested = false;
    f.Loaded = true;
    // UnloadSaveForm restores these two when no save succeeds, and StartSave passes the old slot
    // name on to the save.
    f.GameSlotName = CurGame.SlotName.str();
    f.GameDescription = CurGame.GameDesc.str();
    f.SavesFolder = DataPath + "\\SavedGames\\";
    // WorkText carries the request in: "Open", in exactly this case, selects open mode, and
    // anything else means save mode. There it is overwritten with the studio name of the first
    // human among players 1 to 10, or left alone if there is none.
    if (Trim(WorkText) != "Open") {
        f.OpenMode = false;
        for (int s = 1; s <= 10; ++s)
            if (CurGame.HumanFlags[s] == Flag::True) {
                WorkText = Players[s].StudioName.trimmed();
                break;
            }
    } else {
        f.OpenMode = true;
    }
    const std::string slot = CurGame.SlotName.trimmed();
    if (slot.empty())
        f.InfoCaption = "Not Yet Saved";
    else if (slot == kWorkingSlotName)
        f.InfoCaption = "Select A Saved Game";
    else
        f.InfoCaption = "Current Game: " + slot;
    f.Close.Caption = GetDictText(325);
    f.Close.Visible = true;
    // Comes last because the list depends on OpenMode and SavesFolder.
    LoadSaveList();
}

// Rebuilds the rows, the choice and the free slot from disk, so it serves both the first load and
// the refresh after a delete. It relies on OpenMode rather than WorkText, which a row click may
// have changed since.
void LoadSaveList() {
    SaveFormState& f = SaveForm;
    f.Rows.clear();
    f.ChosenRow = -1;
    f.FreeSlotName.clear();
    f.ListEnabled = true;
    f.OpenGame = SaveLabel();
    f.DeleteGame = SaveLabel();
    std::set<std::string> folders;
    // Folder names are put in upper case so that a slot is found however its folder is spelled.
    for (const std::string& n : ListFolders(f.SavesFolder)) folders.insert(Upper(n));
    int found = 0;
    auto rec = std::make_unique<GameRec>();
    for (int n = 1; n <= kSlotCount; ++n) {
        const std::string name = SlotNameOf(n);
        if (folders.count(name) != 0) {
            // Damaged slots count too, so a list holding only damaged games stays enabled and they
            // can be deleted.
            ++found;
            const SlotCheck check = CheckSlotGameRecord(name, rec.get());
            SaveRow row;
            row.Slot = n;
            if (check.Ok()) {
                row.Text = SaveRowText(name, rec->GameDesc.trimmed(), SaveKindTag(*rec));
            } else {
                row.Damaged = true;
                row.Problem = check.File.empty() ? check.Reason : check.File + " " + check.Reason;
                row.Text = SaveRowText(name, "Damaged: " + row.Problem, "Damaged");
            }
            f.Rows.push_back(row);
        } else if (f.FreeSlotName.empty() && KindOfPath(SlotPath(name)) == PathKind::Missing &&
                   SlotEntryInTheWay(name).empty()) {
            // A free slot is a name nothing occupies: no file, link or folder, in any spelling,
            // and nothing but a folder of an earlier save where a save builds and swaps it.
            f.FreeSlotName = name;
        }
    }
    // Sorting moves rows, so ChosenRow is an index into the sorted list and the slot number has to
    // come from the row itself.
    std::sort(f.Rows.begin(), f.Rows.end(),
              [](const SaveRow& a, const SaveRow& b) { return a.Text < b.Text; });
    if (f.OpenMode) {
        if (found == 0) {
            f.OpenGame.Caption = GetDictText(1141);
            f.OpenGame.Visible = true;
            f.OpenGame.Enabled = false;
            f.ListEnabled = false;
        }
        return;
    }
    f.CreateNew.Visible = true;
    if (f.FreeSlotName.empty()) {
        f.CreateNew.Caption = GetDictText(1142);
        f.CreateNew.Enabled = false;
    } else {
        f.CreateNew.Caption = GetDictText(1142) + DictMark315 + " " + f.FreeSlotName;
        f.CreateNew.Enabled = true;
    }
}

void SaveListClick(int row) {
    SaveFormState& f = SaveForm;
    if (!f.ListEnabled || row < 0 || row >= static_cast<int>(f.Rows.size())) return;
    const SaveRow& r = f.Rows[static_cast<std::size_t>(row)];
    f.ChosenRow = row;
    f.ChosenSlot = Upper(r.Text.substr(0, 5));
    if (r.Damaged) {
        // A damaged slot can only be deleted.
        f.OpenGame.Visible = false;
        // Deleting needs both switches of the label on, and one of them follows OpenMode, so in
        // save mode a damaged slot cannot be deleted.
        f.DeleteGame = SaveLabel{GetDictText(1135), f.OpenMode, true};
        return;
    }
    if (f.OpenMode) {
        f.OpenGame = SaveLabel{GetDictText(1134), true, true};
        f.DeleteGame = SaveLabel{GetDictText(1135), true, true};
    } else {
        f.OpenGame = SaveLabel{GetDictText(1136), true, true};
    }
    auto rec = std::make_unique<GameRec>();
    // If the record no longer reads well, WorkText keeps its earlier text.
    if (CheckSlotGameRecord(f.ChosenSlot, rec.get()).Ok()) WorkText = rec->GameDesc.trimmed();
}

void SaveListOpen(int row) {
    SaveFormState& f = SaveForm;
    if (!f.ListEnabled || row < 0 || row >= static_cast<int>(f.Rows.size())) return;
    // Selecting the row first sets the label that the next call tests; for a damaged row that
    // label is hidden, so nothing opens.
    if (f.ChosenRow != row) SaveListClick(row);
    SaveFormOpenGameAct();
}

void SaveListEnterWithNoRow() {
    const SaveFormState& f = SaveForm;
    if (f.OpenMode || !f.ListEnabled || f.ChosenRow >= 0) return;
    SaveFormCreateNewAct();
}

// One label with three uses: it confirms the description while the box is open, opens the chosen
// slot in open mode, and otherwise picks the chosen slot to be overwritten.
void SaveFormOpenGameAct() {
    SaveFormState& f = SaveForm;
    if (!f.OpenGame.Visible || !f.OpenGame.Enabled) return;
    if (f.Describing) {
        SaveFormKeyPress(kEnterKey);
        return;
    }
    if (ChosenIsDamaged()) return;
    if (f.OpenMode) {
        // Every file is checked before anything is taken or copied; nothing is written.
        const SlotCheck check = CheckSavedSlot(f.ChosenSlot);
        if (!check.Ok()) {
            MsgBox(check.Message(f.ChosenSlot), MbCritical | MbOkOnly, AppTitle);
            return;
        }
        // Optional files the game record says hold more than they do: the player may open the
        // game without what is lost.
        const std::vector<std::string> lost = LostSlotFiles(f.ChosenSlot);
        if (!lost.empty()) {
            std::string text = "Part of the saved game " + f.ChosenSlot + " is lost:\r\n";
            for (const std::string& line : lost) text += "\r\n" + line + ".";
            text += "\r\n\r\nOpen the game without what is lost?";
            if (MsgBox(text, MbYesNo | MbDefaultButton2 | MbExclamation, AppTitle) != AnsYes)
                return;
        }
        KeepMenuRecordsBeforeLoad();
        try {
            StampSavedGameSlot(f.ChosenSlot);
        } catch (const RuntimeError& e) {
            MsgBox("The saved game " + f.ChosenSlot + " cannot be opened: " + e.text(),
                   MbCritical | MbOkOnly, AppTitle);
            return;
        }
        // Reached only after the checks and the stamping succeed; each earlier return leaves the
        // window open for another choice.
        UserChoice = 2004;
        SaveFormCloseRequested = true;
        return;
    }
    // Set before GetSavedName, which builds its caption and proposed text from the slot name.
    CurGame.SlotName = f.ChosenSlot;
    GetSavedName();
}

void SaveFormCreateNewAct() {
    SaveFormState& f = SaveForm;
    if (f.OpenMode || !f.CreateNew.Visible || !f.CreateNew.Enabled || f.FreeSlotName.empty())
        return;
    f.NewSlot = true;
    CurGame.SlotName = f.FreeSlotName;
    GetSavedName();
}

void SaveFormDeleteAct() {
    SaveFormState& f = SaveForm;
    if (!f.DeleteGame.Visible || !f.DeleteGame.Enabled || f.ChosenRow < 0) return;
    const int answer = MsgBox(GetDictText(1138) + " " + f.ChosenSlot + "?",
                              MbYesNo | MbDefaultButton2 | MbCritical, AppTitle);
    if (answer != AnsYes) return;
    f.DeleteGame.Visible = false;
    DeleteSlotFolder(f.ChosenSlot);
    // The open and delete buttons come back when a row is clicked.
    LoadSaveList();
}

void SaveFormCloseAct() {
    SaveFormCloseRequested = true;
}

// DescText keeps the typed spacing, cut to kSaveDescLength, while the game record gets the
// collapsed form.
void SaveFormTextChanged(const std::string& text) {
    SaveForm.DescText = text.substr(0, kSaveDescLength);
    std::string copy = SaveForm.DescText;
    CurGame.GameDesc = CollapseWhitespace(copy);
}

// Returns true when the key was used up, which includes Enter on a blank description: that shows a
// message and leaves the box open.
bool SaveFormKeyPress(int key) {
    if (key != kEnterKey || !SaveForm.Describing) return false;
    if (Trim(SaveForm.DescText).empty()) {
        MsgBox(GetDictText(1144), MbCritical | MbOkOnly, AppTitle);
        return true;
    }
    StartSave();
    return true;
}

void UnloadSaveForm() {
    const SaveFormState& f = SaveForm;
    // Only a save mode that chose a slot changes them; an opened game brings its own.
    if (f.Loaded && !f.OpenMode && !f.Saved) {
        CurGame.SlotName = f.GameSlotName;
        CurGame.GameDesc = f.GameDescription;
    }
    // A non-blank description is remembered. If it is blank while a running game has autosave on,
    // the remembered one is put back.
    const std::string desc = CurGame.GameDesc.trimmed();
    if (!desc.empty())
        LastGameDesc = desc;
    else if (CurGame.GameRunning == Flag::True && CurGame.AutoSave == Flag::True &&
             !Trim(LastGameDesc).empty())
        CurGame.GameDesc = Trim(LastGameDesc);
    SaveForm = SaveFormState();
}

// Unlike UnloadSaveForm, this leaves CurGame untouched and also forgets the remembered
// description.
void ResetSaveFormState() {
    SaveForm = SaveFormState();
    LastGameDesc.clear();
    SaveFormCloseRequested = false;
}

}  // namespace velmora
