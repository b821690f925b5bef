// The talent database editor's commands.
#include "editors/talent_db_commands.h"

#include <cstring>

#include "assistant/assistant_window.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "casting/talent_picture.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "editors/database_chooser.h"
#include "editors/database_export.h"
#include "editors/list_code.h"
#include "editors/source_db_text.h"  // EditDBDescription, AcceptTypedText
#include "editors/talent_db_files.h"
#include "editors/talent_db_screen.h"
#include "images/picture_folder_chooser.h"
#include "images/talent_picture_picker.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "setup/dice.h"
#include "ui/menu_router.h"
#include "ui/player_style_choosers.h"
#include "ui/screen_items.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr int kBiographyLength = 400;

long long Whole(Money m) {
    return RoundHalfEven(m.toDouble());
}

void Toggle(Flag& f) {
    f = f.get() == -1 ? 0 : -1;
}

void CloseEditorDatabase() {
    CloseTalentDBFile();
    TalentDBKind = 0;
    TalentDBFileName.clear();
    HideSourceList();
    PopSort.Clear();
    PopSort.Visible = false;
}

// Item 1: the chooser; a confirmed database opens, a closed chooser leaves none open.
void ChooseDatabase() {
    ResetSecondaryItems();
    HideAssistantWindow();
    if (ShowQvForm) ShowQvForm();
    TalentDBAuthor = SecondaryItems[1].Caption1.trimmed();
    const int kind = SecondaryItems[1].ScratchNo;
    TalentDBFileName = SecondaryItems[1].ValueText.trimmed();
    TalentDBDescription = ItemText(SecondaryLayout.BlockText);
    ResetSecondaryItems();
    TalentDBKind = static_cast<std::uint8_t>(kind >= 1 && kind <= 4 ? kind : 0);
    if (TalentDBKind != 0) {
        TalentDBSelectRec = 0;
        SetUpTalentDBList();
        LoadTalentDBList();
        if (TalentDBFileNo <= 0) {
            // The database went away after the chooser read it: said by the list fill.
            TalentDBKind = 0;
            TalentDBFileName.clear();
            ShowTalentDBRecord();
            return;
        }
        TallyTalentDBBands();
        return;
    }
    HideSourceList();
    ShowTalentDBRecord();
}

// Item 7: the description, spread over the 600 records in one write.
void EditDescription() {
    EditDBDescription();
    // The whole answer (BlockText holds at most 1,000 characters of it).
    const std::string answer = TrimBlanks(WorkText);
    WorkText.clear();
    SecondaryLayout.BlockText = "";
    if (answer.empty()) return;
    // A longer description is refused, not cut.
    if (!AcceptTypedText(answer, kTalentDbDescriptionLength, false, "description")) return;
    const std::string kept = TalentDBDescription;
    TalentDBDescription = answer;
    if (!WriteTalentDBDescription()) TalentDBDescription = kept;
    if (TalentDBFileNo > 0) GetRecord(TalentDBFileNo, ListCode, CurTalent);
}

// The name typed for a new database: one plain file name of at most 50 characters with
// ".tdb" (added unless it ends in exactly ".tdb"); "" with a message otherwise.
std::string NewDatabaseName(const std::string& chosen) {
    std::string title = chosen;
    const std::size_t cut = title.find_last_of("/\\");
    if (cut != std::string::npos) title = title.substr(cut + 1);
    title = TrimBlanks(title);
    if (title.size() < 4 || title.compare(title.size() - 4, 4, ".tdb") != 0) title += ".tdb";
    if (!IsSafeName(title) || title.find("..") != std::string::npos) {
        MsgBox("\"" + title + "\" cannot name a database: use one plain file name.", MbExclamation,
               AppTitle);
        return {};
    }
    if (title.size() > 50) {
        MsgBox("A database's file name, with .tdb, may hold at most 50 characters.",
               MbExclamation, AppTitle);
        return {};
    }
    return title;
}

// Item 9: the open database copied into a new file with a new author and description.
void SaveAsNew() {
    OpenFileRequest request;
    request.Title = GetDictText(1929);
    request.Filter = "*.tdb|*.tdb";
    request.InitDir = DataPath + "\\TalentDB";
    request.MustExist = false;
    const auto chosen = ShowDatabaseSave ? ShowDatabaseSave(request) : std::nullopt;
    if (!chosen || TrimBlanks(*chosen).empty()) {
        ShowTalentDBRecord();
        return;
    }
    const std::string title = NewDatabaseName(*chosen);
    if (title.empty()) {
        ShowTalentDBRecord();
        return;
    }
    // The resolver finds a file in any letter case: the open database's name is refused so.
    if (LowerCaseText(title) == LowerCaseText(TrimBlanks(TalentDBFileName))) {
        MsgBox(GetDictText(1930), MbCritical, AppTitle);
        ShowTalentDBRecord();
        return;
    }
    const std::string oldPath = SafeJoin(DataPath + "\\TalentDB", TrimBlanks(TalentDBFileName));
    const std::string newPath = SafeJoin(DataPath + "\\TalentDB", title);
    CloseTalentDBFile();
    SecondaryItems[1].Caption1 = "";
    for (int ask = 0; ask < 2 && SecondaryItems[1].Caption1.trimmed().empty(); ++ask) {
        UserChoice = 8;
        EditRecordText();
    }
    const std::string author = SecondaryItems[1].Caption1.trimmed();
    EditDBDescription();
    std::string description = TrimBlanks(WorkText);
    WorkText.clear();
    // A description that does not fit keeps the open database's own.
    if (!AcceptTypedText(description, kTalentDbDescriptionLength, false, "description"))
        description = TalentDBDescription;
    SecondaryLayout.BlockText = "";
    if (SaveTalentDBAsNew(newPath, oldPath, author, description)) {
        TalentDBAuthor = author;
        TalentDBDescription = description;
        TalentDBFileName = title;
    }
    SecondaryItems[1].Caption1 = "";
    // The editor goes on with the new database (or, when nothing was saved, the old one).
    TalentDBSelectRec = ListCode;
    LoadTalentDBList();
    TalentDBSelectRec = 0;
}

// Item 31: back to the main menu, the database closed.
void LeaveEditor() {
    OpenMenuBarIfAGameRuns();
    CurGame.ScreenReady = -1;
    if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(true);
    HideSourceList();
    PopSort.Clear();
    PopSort.Visible = false;
    CurScreen = -1;
    CloseTalentDBFile();
    TalentDBKind = 0;
    TalentDBFileName.clear();
    Run(Hooks.ShowMainMenuPanel);
}

// Items 33-35: a name part; a full name another record has is refused before it is stored.
void EditName(int item) {
    const TalentRec before = CurTalent;
    UserChoice = item - 28;  // 5 first, 6 middle, 7 last name
    EditRecordText();
    WorkText.clear();
    if (std::memcmp(&before, &CurTalent, sizeof(TalentRec)) == 0) return;
    if (TalentDBNameTaken(TalentDBFullName(CurTalent), ListCode)) {
        CurTalent = before;
        MsgBox(GetDictText(1931), MbCritical, AppTitle);
        return;
    }
    if (!WriteTalentDBRecord()) return;
    TalentDBSelectRec = ListCode;
    LoadTalentDBList();
    TalentDBSelectRec = 0;
}

// Item 39: the picture picker on the database's category; a cancelled pick keeps the picture.
void ChoosePicture() {
    HideAssistantWindow();
    ScratchCyC = Money(int(TalentDBKind));
    OpenTalentPicturePicker();
    const std::string picked = WorkText;
    if (!TrimBlanks(picked).empty() && static_cast<int>(picked.size()) <= 50)
        CurTalent.PicFile = picked;
    WorkText.clear();
}

// Item 15: the picture folder of the open category.
void ChoosePictureFolder() {
    HideAssistantWindow();
    ShowDirForm();
    if (TalentDBKind >= 1 && TalentDBKind <= 4 && !WorkText.empty())
        CurGame.TalentPicFolder[TalentDBKind] = WorkText;
    WorkText.clear();
}

void StarChange(Byte& field, int star) {
    field = TieredRandomValue(star);
}

Byte& RatingOf(int item) {
    TalentRec& t = CurTalent;
    const int i = item - 51;  // 1-9
    if (TalentDBKind == 3) return t.ProducerAttrs[i];
    if (TalentDBKind == 4) return t.DirectorAttrs[i];
    Byte* actor[] = {&t.ActionRating,        &t.ComedyRating,    &t.DramaRating,
                     &t.SexAppealRating,     &t.ScreenPresenceRating, &t.WorkEthicRating,
                     &t.ComposureRating,     &t.HumilityRating,  &t.TakesDirectionRating};
    return *actor[i - 1];
}

// The record commands of column 2; false when the item has none.
void RecordCommand(int item, int star) {
    TalentRec& t = CurTalent;
    const int kind = TalentDBKind;
    switch (item) {
        case 32:
            Toggle(t.PlayerDefined);
            break;
        case 36:
            if (kind == 3 || kind == 4) t.Gender = t.Gender == 1 ? 2 : 1;
            break;
        case 37:
            t.Age = static_cast<std::uint8_t>(Whole(EditAmount));
            break;
        case 38:
            EditTalentDBBiography();
            break;
        case 39:
            ChoosePicture();
            break;
        case 40:
            TalentDBOwnSalary(t, kind) = EditAmount;
            break;
        case 41:
            TalentDBOwnPoints(t, kind) = static_cast<std::uint8_t>(Whole(EditAmount));
            break;
        case 42:
            t.PerDiemMonthly = EditAmount;
            break;
        case 43:
            Toggle(TalentDBOwnPayOrPlay(t, kind));
            break;
        case 44:
            StarChange(t.AgentRating, star);
            break;
        case 47:
            t.FinalCutFlag = t.FinalCutFlag == 255 ? 0 : 255;
            break;
        case 51:
            StarChange(t.TalentRating, star);
            break;
        case 61:
            if (kind == 1 || kind == 2) Toggle(t.DoesNudity);
            break;
        case 62:
            if (kind == 1 || kind == 2) Toggle(t.TakesSmallRoles);
            break;
        default:
            if (item >= 52 && item <= 60) StarChange(RatingOf(item), star);
            break;
    }
}

}  // namespace

void EditTalentDBBiography() {
    OpenTextEntryDialog();
    LoadTextEntryWindow();
    const std::string start = CurTalent.Biography.trimmed();
    TxtEntry.Text = start;
    WorkText = start;
    TxtForm.MaxLength = 0;
    SetLabelCaption(TxtForm.TxtLabel[0], GetDictText(1899));
    SetLabelCaption(TxtForm.TxtLabel[1],
                    "Up to " + std::to_string(kBiographyLength) + " characters");
    SetLabelCaption(TxtForm.TxtLabel[2], "");
    TxtForm.TxtLabel[2].ForeColor = CurGame.TextColor;
    HideAssistantWindow();
    Hooks.ShowTextEntry();
    const std::string answer = TrimBlanks(WorkText);
    WorkText.clear();
    if (answer.empty()) return;
    if (!AcceptTypedText(answer, kBiographyLength, false, "biography")) return;
    CurTalent.Biography = answer;
}

void TalentDBEditorClick() {
    ProjectPanelUp = -1;
    const int star = AmtStep;
    const int item = CurItem;
    const bool open = TalentDBKind >= 1 && TalentDBKind <= 4 && TalentDBFileNo > 0;
    switch (item) {
        case 1:
            ChooseDatabase();
            return;
        case 7:
            if (open) EditDescription();
            break;
        case 9:
            if (!open) break;
            SaveAsNew();
            return;
        case 15:
            if (open) ChoosePictureFolder();
            break;
        case 29:
            // The page of the open database, then the database closed.
            if (open)
                ExportTalentDBToHTML({TalentDBFileNo, TalentDBKind, TrimBlanks(TalentDBFileName),
                                      TalentDBAuthor, TalentDBDescription});
            CloseEditorDatabase();
            break;
        case 31:
            LeaveEditor();
            return;
        default:
            break;
    }
    if (item > 31 && open) {
        if (item >= 33 && item <= 35) {
            EditName(item);
        } else {
            RecordCommand(item, star);
            WriteTalentDBRecord();
        }
        if (item == 37 || item == 40) {
            TallyTalentDBBands();
            return;
        }
    }
    ShowTalentDBRecord();
}

void ResetTalentDBEditor() {
    ResetTalentDBFiles();
    Hooks.OpenTalentDBEditor = OpenTalentDBEditor;
    Hooks.TalentDBEditorClick = TalentDBEditorClick;
    Hooks.ReloadTalentDBRecord = ReloadTalentDBRecord;
    InstallListCodeHook();
    // The amount fields of screen 103 start from the current record's values.
    SetAmountSource(36, [] { return CurTalent.PerDiemMonthly; });
    SetAmountSource(37, [] { return Money(int(CurTalent.PointsAsTalent)); });
    SetAmountSource(38, [] { return Money(CurTalent.SalaryAsTalent); });
    SetAmountSource(49, [] { return Money(int(CurTalent.Age)); });
    SetAmountSource(50, [] { return Money(CurTalent.SalaryAsDirector); });
    SetAmountSource(51, [] { return Money(int(CurTalent.PointsAsDirector)); });
    SetAmountSource(52, [] { return CurTalent.PerDiemMonthly; });
    SetAmountSource(53, [] { return Money(int(CurTalent.PointsAsProducer)); });
    SetAmountSource(54, [] { return Money(CurTalent.SalaryAsProducer); });
}

}  // namespace velmora
