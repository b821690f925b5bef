// The source database editor's click handler: the database commands of column 1, the record
// commands of both views and the common tail (write once, redraw).
#include "editors/source_db_commands.h"

#include <cstring>
#include <optional>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/record_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "editors/database_chooser.h"
#include "editors/database_export.h"
#include "editors/list_code.h"
#include "editors/source_db_files.h"
#include "editors/source_db_screen.h"
#include "editors/source_db_state.h"
#include "editors/source_db_text.h"
#include "gfx/main_window_boxes.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "projects/setting_picker.h"
#include "ui/menu_router.h"
#include "ui/player_style_choosers.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

// What a command did, for the tail.
enum class Outcome { Continue, End };

// Only asks for the panel: the choice itself arrives later through the RunOwnerStep hook, which
// marks the record changed and redraws it. That is why the commands that call this report no
// change.
void OpenPopUp(int kind) {
    PopUpKind = static_cast<std::int16_t>(kind);
    Run(Hooks.BuildPopUpPanel);
}

// A two-way switch of a role: 1 becomes 2, anything else 1.
void Switch(Byte& field) {
    field = field == 1 ? 2 : 1;
}

// The rating clicked, 0 to 5, or -1 when the step is outside that range. Zero stars is a real
// rating, so callers must test for a negative number and not for zero.
int ClickedStar() {
    return AmtStep >= 0 && AmtStep <= 5 ? AmtStep : -1;
}

// Rows and record numbers are parallel lists, so both are emptied together and the selection goes
// with them.
void ClearRecordList() {
    SrcList.Items.clear();
    SrcList.ItemData.clear();
    SrcList.ListIndex = -1;
    HideSourceList();
}

// Item 1: the chooser, then the database it hands over.
Outcome OpenDatabase() {
    ResetSecondaryItems();
    if (SourceDBFileNo > 0) CloseSourceDBFile();
    Run(Hooks.HideAssistantWindow);
    // Cleared before the chooser runs, so that only this visit can set it. With no chooser
    // installed it stays false and the kind below becomes 0.
    ChooserLeftThroughUse = false;
    if (ShowQvForm) ShowQvForm();
    // A file picked in the chooser is opened only when the player left it through Use.
    if (!ChooserLeftThroughUse) SecondaryItems[1].ScratchNo = 0;
    const bool used = ChooserLeftThroughUse;
    // The chooser hands its pick back in secondary item 1 and the block text: caption for the
    // author, scratch number for the kind, value for the file name. They have to be copied out
    // before the reset below wipes them.
    SourceDBAuthor = TrimBlanks(SecondaryItems[1].Caption1.str());
    SourceDBKind = static_cast<std::uint8_t>(SecondaryItems[1].ScratchNo);
    SourceDBFileName = TrimBlanks(SecondaryItems[1].ValueText.str());
    SetSourceDBDescription(SecondaryLayout.BlockText.str());
    ResetSecondaryItems();
    // The old record and its changed flag go before the new database opens; otherwise the next
    // redraw could write the old record into the new file.
    CurSource = SourceRec{};
    SourceDBRecordChanged = false;
    ListCode = 0;
    SourceDBSelectRec = 0;  // a remembered record belongs to the database it was chosen in
    // A kind of 0 normally means that nothing was picked. On the own-idea screen leaving through
    // Use is enough, because OpenSourceDBFile sets the kind there itself.
    if (SourceDBKind != 0 || (OnOwnIdeaDBScreen() && used)) {
        LoadSourceDBList();
        if (SourceDBOpenFailed == -1) {
            // Nothing is open now: the screen says so rather than showing the last database.
            SourceDBKind = 0;
            SourceDBFileName.clear();
            SourceDBAuthor.clear();
            ClearRecordList();
            return Outcome::Continue;
        }
        // An own-idea file with nothing but its template lists no row, so no row click loads a
        // record. The reload then empties CurSource and redraws.
        if (SrcList.Items.empty()) ReloadSourceDBRecord();
    } else {
        SourceDBKind = 0;
        SourceDBFileName.clear();
        ClearRecordList();
    }
    return Outcome::Continue;
}

// Item 3: the description, spread over records 1-250.
Outcome EditDescription() {
    // The description takes one character from each of 250 records, so a shorter database has no
    // room for it. The screen greys the item in the same case.
    if (SourceDBKind == 0 || SourceDBRecordCount < 250) return Outcome::Continue;
    UserChoice = SourceDBKind;
    // BlockText takes the present description into the dialog and brings the typed one back. Blank
    // or refused text leaves the database as it was.
    SecondaryLayout.BlockText = SourceDBDescription;
    EditDBDescription();
    const std::string typed = TrimBlanks(SecondaryLayout.BlockText.str());
    SecondaryLayout.BlockText = "";
    if (typed.empty() || !AcceptTypedText(typed, kSourceDBDescriptionLen, false, "description"))
        return Outcome::Continue;
    SetSourceDBDescription(typed);
    ReplaceSourceDBBytes([](std::string& bytes) {
        // Character n sits at offset 1 of record n + 1: with 1,000-byte records the first is at
        // byte 1, the second at byte 1,001. The length test skips characters whose record the file
        // does not hold in full.
        for (std::size_t n = 0; n < static_cast<std::size_t>(kSourceDBDescriptionLen); ++n)
            if ((n + 1) * kSourceRecLen <= bytes.size())
                bytes[n * kSourceRecLen + 1] = SourceDBDescription[n];
    });
    // CurSource carries its own record's character of the description. Without this fresh read,
    // the next write of the record would put the old character back.
    if (SourceDBRecordShown()) GetRecord(SourceDBFileNo, ListCode, CurSource);
    return Outcome::Continue;
}

// The name the player gave the new database: one plain name with ".sdb", at most 50
// characters, not the open database's; empty (after a message) when refused.
std::string NewDatabaseName(const std::string& chosen) {
    std::string name = TrimBlanks(chosen);
    if (name.empty()) return {};
    // The ending is compared without regard to case: "Ideas.SDB" stays as typed, "Ideas" becomes
    // "Ideas.sdb". The size test comes first because substr cannot start before the text. The
    // length limit below counts the added ending too.
    if (name.size() < 4 || LowerCaseText(name.substr(name.size() - 4)) != ".sdb") name += ".sdb";
    if (!IsSafeName(name) || name.size() > static_cast<std::size_t>(kSourceDBNameLen)) {
        MsgBox("\"" + name + "\" is not a plain database name of at most 50 characters.",
               MbExclamation, AppTitle);
        return {};
    }
    // Names that differ only in case count as the same file, so the copy cannot land on the
    // database it is read from.
    if (LowerCaseText(name) == LowerCaseText(TrimBlanks(SourceDBFileName))) {
        MsgBox(GetDictText(1930), MbCritical, AppTitle);
        return {};
    }
    return name;
}

// Item 8: the database copied into a new file, which stays open.
Outcome SaveAsNew() {
    if (SourceDBKind == 0) return Outcome::Continue;
    const std::string folder = SourceDBFolder();
    std::string oldPath = SafeJoin(folder, TrimBlanks(SourceDBFileName));
    OpenFileRequest request;
    request.Title = GetDictText(1929);
    request.Filter = "Story-source databases|*.sdb";
    request.InitDir = folder;
    request.MustExist = false;
    // A dialog that is not installed counts as cancelled.
    std::optional<std::string> picked = ShowDatabaseSave ? ShowDatabaseSave(request) : std::nullopt;
    if (!picked || picked->empty()) return Outcome::Continue;  // cancelled: the tail redraws
    std::string chosen = *picked;
    // Only the last part of the path counts: "D:\Work\Ideas.sdb" gives "Ideas.sdb". The copy goes
    // into the editor's own folder whatever folder the dialog was left in.
    const std::size_t cut = chosen.find_last_of("\\/");
    if (cut != std::string::npos) chosen = chosen.substr(cut + 1);
    const std::string name = NewDatabaseName(chosen);
    if (name.empty()) {
        ShowSourceDBRecord();
        return Outcome::End;
    }
    std::string newPath = SafeJoin(folder, name);
    if (FileExists(newPath) && MsgBox("The database \"" + name + "\" exists. Replace it?",
                                      MbYesNo | MbQuestion, AppTitle) != AnsYes) {
        ShowSourceDBRecord();
        return Outcome::End;
    }
    // Closed only after the last question, so a refusal above leaves the database open. The close
    // keeps the kind, the name and the record count, which the steps below still use.
    CloseSourceDBFile();
    // Only a database with room for the 250 description characters is asked for a description.
    const bool large = !OnOwnIdeaDBScreen() || SourceDBRecordCount >= 250;
    if (large) {
        UserChoice = 8;
        EditRecordText();
    }
    // SaveSourceDBAsNew takes the author from this caption, so a blank one is asked for here. For
    // a small database this is the only time the question comes up.
    if (TrimBlanks(SecondaryItems[1].Caption1.str()).empty()) {
        UserChoice = 8;
        EditRecordText();
    }
    if (large) {
        UserChoice = SourceDBKind;
        EditDBDescription();
        SourceDBAuthor = TrimBlanks(SecondaryItems[1].Caption1.str());
        SetSourceDBDescription(TrimBlanks(SecondaryLayout.BlockText.str()));
    } else {
        SourceDBAuthor.clear();
        SetSourceDBDescription({});
    }
    const std::string oldName = SourceDBFileName;
    // The name decides which file the reload opens: the copy after a success, the old database
    // after a failure. The reload is needed in both cases, since the file was closed above.
    if (SaveSourceDBAsNew(newPath, oldPath)) SourceDBFileName = name;
    else SourceDBFileName = oldName;
    LoadSourceDBList();
    ShowSourceDBRecord();
    return Outcome::End;
}

// Item 9: the record shown becomes the template record 1, without its title and storyline.
Outcome MakeTemplate() {
    if (!OnOwnIdeaDBScreen() || !SourceDBRecordShown()) return Outcome::End;
    const SourceRec shown = CurSource;
    SourceRec t = CurSource;
    t.Title = "_" + TrimBlanks(GetDictText(44)) + " " + DictMark380 + " " + "New Idea";
    t.Storyline = "Storyline";
    // The template is record 1, so it goes to the very start of the bytes. A shown own-idea record
    // is number 2 or higher, so the file is long enough for the copy.
    ReplaceSourceDBBytes([&](std::string& bytes) {
        std::memcpy(bytes.data(), RecordBytes(t), kSourceRecLen);
    });
    CurSource = shown;
    ShowSourceDBRecord();
    return Outcome::End;
}

// Item 27: a copy of the template appended as a new idea and chosen in the list.
Outcome AddRecord() {
    if (SourceDBKind != kOwnIdeaKind || SourceDBRecordCount >= kOwnIdeaMaxRecords)
        return Outcome::Continue;
    // Starts from an empty record, because a file without records has no template to copy.
    CurSource = SourceRec{};
    if (SourceDBRecordCount >= 1) GetRecord(SourceDBFileNo, 1, CurSource);
    // Player texts are numbered from 501, the lowest number PickPlayerText accepts, so a lower
    // number from the template is raised to it.
    for (int i = 1; i <= 2; ++i)
        if (CurSource.StoryNumbers[i] < 501) CurSource.StoryNumbers[i] = 501;
    // The new record goes right after the last one: a file of 12 records gets number 13.
    const int n = SourceDBRecordCount + 1;
    CurSource.SourceIdx = static_cast<std::int16_t>(n);
    CurSource.GameDbIndex = static_cast<std::int16_t>(n);
    CurSource.KindDbIndex = static_cast<std::int16_t>(n);
    CurSource.Available = true;
    CurSource.Title = "Untitled My Own Idea Project";
    CurSource.Storyline = "Storyline";
    CurSource.Kind = kOwnIdeaKind;
    const SourceRec added = CurSource;
    if (!ReplaceSourceDBBytes(
            [&](std::string& bytes) { bytes += StoredRecord(added, kSourceRecLen); }))
        return Outcome::Continue;
    // Set only after the append has succeeded, because SourceDBRecordShown refuses a number above
    // the record count.
    ListCode = static_cast<std::int16_t>(n);
    // In an empty file the added record is number 1, the template, and the list never shows that
    // one.
    if (n >= 2) {
        const int row = AddListItem(SrcList, SourceDBListRowText(added, n), n);
        SrcList.ListIndex = row;
        Hooks.ClickSourceListRow(row, n);
    }
    return Outcome::Continue;
}

// Item 29: the page written, then the database closed.
Outcome ExportAndClose() {
    if (SourceDBKind == 0) return Outcome::Continue;
    ExportSourceDBToHTML();
    if (SourceDBFileNo > 0) CloseSourceDBFile();
    SourceDBKind = 0;
    SourceDBFileName.clear();
    ClearRecordList();
    return Outcome::Continue;
}

// Items 51 and 52: a player text picked in the story-setting picker; only a number a click handed
// back counts.
bool PickPlayerText(int element) {
    // UserChoice works in both directions: the picker starts with 1 and leaves the chosen number
    // in it. As 1 is below 501, closing the picker without a choice leaves the record alone.
    UserChoice = 1;
    Run(Hooks.HideAssistantWindow);
    if (ShowSettingPicker) ShowSettingPicker();
    const int chosen = UserChoice;
    UserChoice = 0;
    if (chosen < 501 || chosen > 1501) return false;
    CurSource.StoryNumbers[element] = static_cast<std::int16_t>(chosen);
    return true;
}

// Item 31: back to the main menu.
Outcome LeaveEditor() {
    OpenMenuBarIfAGameRuns();
    CurGame.ScreenReady = -1;
    if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(true);
    ClearRecordList();
    PopSort.Clear();
    PopSort.Visible = false;
    CurScreen = -1;
    if (SourceDBFileNo > 0) CloseSourceDBFile();
    SourceDBKind = 0;
    SourceDBFileName.clear();
    Run(Hooks.ShowMainMenuPanel);
    // End keeps the click handler from redrawing the editor over the main menu just shown.
    return Outcome::End;
}

// Runs for every click. Items that are not database commands fall through to Continue, so the
// record commands get their turn; End means that the handler must neither look further nor redraw.
Outcome DatabaseCommand() {
    switch (CurItem) {
        case 1:
            return OpenDatabase();
        case 3:
            return EditDescription();
        case 8:
            return SaveAsNew();
        case 9:
            return MakeTemplate();
        case 27:
            return AddRecord();
        case 29:
            return ExportAndClose();
        case 13:
            // Only the view number changes here; the redraw in the handler's tail builds the items
            // of the other view.
            SourceDBView = 1;
            return Outcome::Continue;
        case 14:
            SourceDBView = 2;
            return Outcome::Continue;
        case 31:
            return LeaveEditor();
        default:
            return Outcome::Continue;
    }
}

// A record command of the story-attributes view; true when it changed the record.
bool AttributeCommand() {
    SourceRec& s = CurSource;
    const int star = ClickedStar();
    auto setStar = [&](Byte& field) {
        if (star < 0) return false;
        field = star;
        return true;
    };
    switch (CurItem) {
        case 33:
            s.SourceRef = s.SourceRef == -1 ? 0 : -1;
            return true;
        case 35: return EditSourceDBTitle();
        case 36:
            UserChoice = 9;
            EditRecordText();
            return true;
        case 37: return EditSourceDBStoryline();
        case 39: OpenPopUp(1); return false;
        case 40:
        case 41:
            // The list makes way for the pop-up, which gets a place of its own.
            // SourceDBEditorClick skips its redraw for these two items so that both settings last.
            HideSourceList();
            PopUpState.PopPlace = 8;
            OpenPopUp(CurItem == 40 ? 4 : 5);
            return false;
        case 42: OpenPopUp(2); return false;
        case 43: OpenPopUp(3); return false;
        case 44: OpenPopUp(6); return false;
        case 45: OpenPopUp(7); return false;
        case 47: OpenPopUp(8); return false;
        case 48: OpenPopUp(9); return false;
        case 49: OpenPopUp(10); return false;
        case 51: return PickPlayerText(1);
        case 52: return PickPlayerText(2);
        case 64:
            if (star < 0) return false;
            // One click sets all thirteen ratings that the single star rows below change one at a
            // time.
            SourceDBAllStars = static_cast<std::uint8_t>(star);
            for (int i = 1; i <= 7; ++i) s.StoryLevels[i] = star;
            for (int i = 1; i <= 3; ++i) s.StoryLevelsB[i] = star;
            for (int i = 1; i <= 3; ++i) s.StoryLevelsC[i] = star;
            return true;
        case 66: case 67: case 68: case 69: case 70:
            // Items 66 to 70 are levels 3 to 7: item 66 gives 66 - 63 = 3. Levels 1 and 2 have
            // their rows further down, at items 78 and 76.
            return setStar(s.StoryLevels[CurItem - 63]);
        case 72: case 73: case 74:
            return setStar(s.StoryLevelsC[CurItem - 71]);
        case 76:
            return setStar(s.StoryLevels[2]);
        case 78:
            return setStar(s.StoryLevels[1]);
        case 79: case 80: case 81:
            return setStar(s.StoryLevelsB[CurItem - 78]);
        case 83:
            s.SourceStoryCode = s.SourceStoryCode == 0 ? 2 : 0;
            return true;
        case 84:
        case 85: {
            const long long most = CurItem == 84 ? 15 : 20;
            // The cast cuts a fraction off, so 12.7 is stored as 12. An amount above the item's
            // limit is dropped and the old count stays.
            const long long amount = static_cast<long long>(EditAmount.toDouble());
            if (amount < 0 || amount > most) return false;
            (CurItem == 84 ? s.RightsCount1 : s.RightsCount2) = static_cast<std::uint8_t>(amount);
            return true;
        }
        case 87: OpenPopUp(16); return false;
        case 89: OpenPopUp(41); return false;
        default:
            return false;
    }
}

// A record command of the roles view; true when it changed the record.
bool RoleCommand() {
    // BuildRoleItems puts the role's number on the rows it fills. Heading rows and the blanked
    // rows of a role of kind 8 keep 0 and are turned away here.
    const int r = ScreenItems[CurItem].ActionNo;
    if (r < 1 || r > kSourceRoles) return false;
    // Each role takes 15 items, of which 14 are commands: role 1 has 33 to 46, role 2 has 48 to
    // 61. The item between two roles is the next role's heading.
    const int first = 33 + 15 * (r - 1);
    if (CurItem < first || CurItem > first + 13) return false;
    SourceRec& s = CurSource;
    const int star = ClickedStar();
    // The place within the block picks the command, the same for every role: item 52 of role 2
    // gives 19 % 15 = 4, as item 37 does for role 1.
    switch ((CurItem - 33) % 15) {
        case 0:
            if (r == 1) return false;  // the lead's kind is fixed
            ItemAction = r;
            OpenPopUp(54);
            return false;
        case 1: ItemAction = r; OpenPopUp(15); return false;
        case 2: ItemAction = r; OpenPopUp(11); return false;
        case 3: Switch(s.RoleTalentKind[r]); return true;
        case 4: ItemAction = r; OpenPopUp(12); return false;
        case 5:
            ItemAction = r;
            // Role 3 of kind 4 has a role type list of its own; BuildRoleItems makes the same
            // distinction when it shows the text, and the two must agree.
            OpenPopUp(r == 3 && s.RoleKind[3] == 4 ? 18 : 13);
            return false;
        case 6: ItemAction = r; OpenPopUp(14); return false;
        case 7:
        case 8:
        case 9: {
            if (star < 0) return false;
            // The three star rows stand in the order 9, 11, 10, not in number order.
            // BuildRoleItems draws them in this order, so a change there has to be made here too.
            Byte& field = (CurItem - 33) % 15 == 7 ? s.RoleDesc9[r]
                          : (CurItem - 33) % 15 == 8 ? s.RoleDesc11[r] : s.RoleDesc10[r];
            field = star;
            return true;
        }
        case 10: Switch(s.RoleDesc12[r]); return true;
        case 11: Switch(s.RoleDesc13[r]); return true;
        case 12: OpenPopUp(63); return false;
        case 13: return EditSourceDBRoleName(r);
        default:
            return false;
    }
}

}  // namespace

// A database command comes first and may end the click. Otherwise a record command may change
// CurSource, and the closing redraw writes the record if it was marked changed, so a click costs
// at most one such write.
void SourceDBEditorClick() {
    if (DatabaseCommand() == Outcome::End) return;
    bool changed = false;
    // Both views use the same item numbers for different things: item 36 edits a text in the
    // attributes view and flips a switch of role 1 in the roles view. The view therefore has to
    // choose the handler.
    if (CurItem > 31 && SourceDBRecordShown())
        changed = SourceDBView == 2 ? RoleCommand() : AttributeCommand();
    if (SourceDBOpenFailed == -1) {
        // The refused database was reported; the screen shows that none is open.
        ShowSourceDBRecord();
        return;
    }
    if (changed) SourceDBRecordChanged = true;
    // A redraw would set PopPlace back to 1 and bring the record list back while the pop-up is in
    // use.
    if (SourceDBView == 1 && (CurItem == 40 || CurItem == 41)) return;
    ShowSourceDBRecord();
}

}  // namespace velmora
