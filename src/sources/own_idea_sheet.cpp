// The own-idea sheet, saving an own idea and testing an own-idea database.
#include "sources/own_idea_sheet.h"

#include <cmath>
#include <string>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/startup_files.h"
#include "gfx/alpha_panels.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "projects/project_defaults.h"
#include "sources/source_copy.h"
#include "sources/source_pool.h"
#include "sources/source_purchase.h"
#include "ui/custom_file_picker.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr const char* kOwnIdeaFolder = "\\SourceMyOwnIdeaDB";
constexpr const char* kSheetPicture = "\\MstPics\\myowndb.jpg";
constexpr int kPanelHeight = 476;
constexpr int kItems = 12;
constexpr int kSourcesScreen = 5;
constexpr int kChooserButton = 18;
constexpr int kSheetButton = 23;
constexpr int kKindChooser = 19;
constexpr int kDefaultTitleText = 305;
constexpr int kDefaultStorylineText = 306;
constexpr int kTitleRefusedHelp = 13;
constexpr int kSavedHelp = 14;
constexpr int kStorylineHelp = 16;

std::string Lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string OwnIdeaFolder() {
    return DataPath + kOwnIdeaFolder;
}

std::string DatabaseName(int player) {
    return TrimBlanks(CurGame.OwnIdeaDBFiles[player].str());
}

// Records of a file length, rounded to the nearest whole number (halves to even).
long long RoundedRecords(long long length) {
    return RoundHalfEven(static_cast<double>(length) / kSourceRecLen);
}

// Panel mb(1) over the development sheet: the part of mb(0) under it, the list panel's tint,
// the sheet's picture and its two-line bevel frame, kept as the panel's picture.
void DrawOwnIdeaPanel(bool putScreenAside) {
    if (putScreenAside) SaveScreenItems();
    ResetScreenItems();
    ActivePanel = 1;
    ApplyPlayerStyleToPanel();

    PictureBox* panel = OpenSheetPanel(DataPath + kSheetPicture);
    if (!panel) return;

    const Colour light = FrameLightColor;
    const Colour dark = FrameDarkColor;
    const Colour shade = RGB(106, 108, 8);
    panel->Line(1, 1, 353, 1, light);
    panel->Line(1, 1, 1, 452, light);
    panel->Line(352, 1, 352, 452, shade);
    panel->Line(1, 452, 353, 452, shade);
    panel->Line(2, 2, 352, 2, light);
    panel->Line(2, 2, 2, 451, light);
    panel->Line(351, 2, 351, 451, dark);
    panel->Line(2, 451, 352, 451, dark);
    panel->PictureFromImage();
}

void LayOutSheet() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    const int left = 5;
    const int right = left + 330;
    const int captionEnd = left + m + 140;
    PictureBox* panel = Panel(1);
    L.ColumnCount = 1;
    L.ColRows[1] = kItems;
    L.ColLeft[1] = ToInt16(left);
    L.ColRight[1] = ToInt16(right);
    L.ColTop[1] = 50;
    L.ColBottom[1] = ToInt16((panel ? panel->Height() : kPanelHeight) - 2);
    L.HelpLeft[1] = ToInt16(left);
    L.HelpRight[1] = ToInt16(left + m);
    L.Cap1Left[1] = ToInt16(left + m);
    L.Cap1Right[1] = ToInt16(captionEnd);
    L.Sprite1X[1] = ToInt16(captionEnd);
    L.Sprite1End[1] = ToInt16(captionEnd + m);
    L.ValueLeft[1] = ToInt16(captionEnd + m);
    L.ValueRight[1] = ToInt16(right - 5);
}

ScreenItem& Item(int k, int text, int sprite, int help) {
    ScreenItem& it = ScreenItems[k];
    if (text > 0) it.Caption1 = GetDictText(text);
    it.Caption1Colour = MainTextColor();
    it.ValueColour = MainTextColor();
    it.Sprite1Type = ToInt16(sprite);
    if (help > 0) {
        it.HelpNo = ToInt16(help);
        it.HasHelp = -1;
    }
    it.IsShown = -1;
    return it;
}

void FillSheetItems() {
    for (int k = 1; k <= kScreenItemCount; ++k) ScreenItems[k].IsShown = 0;
    Item(1, 956, -1, 112).Heading = -1;
    Item(2, 957, -1, 0).Heading = -1;
    ScreenItem& kind = Item(3, 0, kChooserButton, 0);
    kind.ValueText = "";
    if (CurProject.SourceKind >= 1 && CurProject.SourceKind <= kSourceKinds) {
        std::string text;
        SourceKindText(CurProject.SourceKind, text);
        kind.ValueText = text;
    }
    Item(4, 0, -1, 0);
    Item(5, 958, kChooserButton, 0).ValueText = DatabaseName(CurPlayer).substr(0, 50);
    Item(6, 0, -1, 0);
    Item(7, 0, -1, 0);
    Item(8, 267, kSheetButton, 113);
    Item(9, 0, -1, 0);
    Item(10, 268, kSheetButton, 114);
    Item(11, 0, -1, 0);
    Item(12, 325, kSheetButton, 115);
    // The kind chooser offers the market's source kinds; every kind has slots in the pool.
    for (int k = 1; k <= kSourceKinds; ++k)
        SourceKindTally[k] = ToInt16(kSourcePoolQuota[static_cast<std::size_t>(k - 1)]);
}

void BuildSheet(bool putScreenAside) {
    DrawOwnIdeaPanel(putScreenAside);
    FillSheetItems();
    LayOutSheet();
    ScreenLayout.ClicksBlocked = 0;
    // A database's name of 50 letters is wider than its place: it starts further left where
    // its caption leaves room, and then steps down or gives up its end with the cut mark.
    DrawScreenRowsFitting({{1, 1, kItems}});
    DisableSourceControls();
    if (PictureBox* panel = Panel(1)) panel->SetVisible(true);
}

// Yes and No: the sheet closes and the purchase is finished: the idea takes its slot now and
// counts for the month (no slot free: the purchase's own message).
void FinishStart() {
    ActivePanel = 0;
    HidePopUpPanel1();
    ResetScreenItems();
    ScreenLayout.ClicksBlocked = -1;
    const bool placed = TakeFreeProjectSlot();
    if (placed && CurGame.HumanFlags[CurPlayer] == Flag::True) CountPlayersNewProject();
    CompleteSourcePurchase();
    SrcList.ListIndex = -1;
    EnableSourceControls();
    if (PictureBox* main = Panel(0)) main->Cls();
}

}  // namespace

void OpenOwnIdeaSheet() {
    BuildSheet(true);
}

bool OwnIdeaSheetUp() {
    const PictureBox* panel = Panel(1);
    return CurScreen == kSourcesScreen && ActivePanel == 1 && panel && panel->Visible();
}

// The sheet is closed without a project: no slot was taken for it, and the idea stays in the
// buffer, so buying the template again starts over.
void CloseOwnIdeaSheet() {
    ActivePanel = 0;
    HidePopUpPanel1();
    RestoreScreenItems();
    CurProject.ProjectIdx = 0;
    CurProject.ProjectId = Money();
    CurProject.OwnerStudio = 0;
    SrcAmtLabel.ForeColor = MainTextColor();
    SrcAmtLabel.Visible = true;
    ScreenLayout.ClicksBlocked = 0;
    EnableSourceControls();
}

void OwnIdeaSheetClick() {
    RebuildProjectStoryTables();
    switch (CurItem) {
        case 3:
            PopUpKind = kKindChooser;
            Run(Hooks.BuildPopUpPanel);
            break;
        case 5:
            // The picker stores the chosen name for the studio in ActionCode: this studio.
            UserChoice = 5;
            ActionCode = CurPlayer;
            PickCustomFile();
            BuildSheet(false);
            break;
        case 8: {
            int saved = 0;
            SaveOwnIdea(saved);
            if (saved == -1) FinishStart();
            break;
        }
        case 10:
            FinishStart();
            break;
        case 12:
            CloseOwnIdeaSheet();
            break;
        default:
            break;
    }
}

void SaveOwnIdea(int& saved) {
    CopyProjectToSource();
    saved = -1;
    if (Lowered(TrimBlanks(CurProject.Title.str())) ==
        Lowered(GetDictText(kDefaultTitleText))) {
        saved = 0;
        Hooks.ShowAsstHelp(kTitleRefusedHelp);
    }
    if (Lowered(TrimBlanks(CurProject.Storyline.str())) ==
        Lowered(GetDictText(kDefaultStorylineText))) {
        Hooks.ShowAsstHelp(kStorylineHelp);
        if (UserChoice == 1) {
            saved = 0;
            return;
        }
    }
    if (saved != -1) return;

    std::string path;
    try {
        path = SafeJoin(OwnIdeaFolder(), DatabaseName(CurPlayer));
    } catch (const RuntimeError&) {
        saved = 0;
        MsgBox("The own-idea database name \"" + DatabaseName(CurPlayer) +
                   "\" is not a plain file name, so the idea was not saved. Choose another "
                   "database on the sheet.",
               MbExclamation, AppTitle);
        return;
    }
    const int no = FreeFile();
    OpenRandomFile(no, path, kSourceRecLen);
    long long recNo = 0;
    try {
        // After the last whole record: a torn record at the end is overwritten.
        recNo = FileLength(no) / kSourceRecLen + 1;
        PutRecord(no, recNo, CurSource);
    } catch (...) {
        CloseFile(no);
        throw;
    }
    CloseFile(no);
    UserChoice = static_cast<int>(recNo);
    // The message names the database as the system names it, with its own separators.
    WorkText = ShownPath(path);
    Hooks.ShowAsstHelp(kSavedHelp);
    UserChoice = 0;
}

void RebuildProjectStoryTables() {
    FillStoryValuesFromProject(CurProject);
    for (int k = 1; k <= kStoryAttributes; ++k) {
        CurProject.AttrDraft1[k] = 0;
        CurProject.AttrDraft2[k] = 0;
        CurProject.AttrDraft3[k] = 0;
    }
}

bool CheckOwnIdeaDatabase(int player) {
    CurSource = SourceRec();
    if (player < 1 || player > 10) return false;
    const std::string name = DatabaseName(player);
    long long length = -1;
    if (IsSafeName(name)) length = FileLen(SafeJoin(OwnIdeaFolder(), name));
    if (length >= 0 && length == RoundedRecords(length) * kSourceRecLen) return true;
    if (length >= 0) {
        ScratchCyB = Money(RoundedRecords(length) * kSourceRecLen);
        ScratchCyC = Money(length);
        CheckDataFileSize(name, kOwnIdeaFolder);
    }
    CurGame.OwnIdeaDBFiles[player] = "";
    return false;
}

void InstallOwnIdeaSheetHooks() {
    Hooks.OwnIdeaSheetClick = OwnIdeaSheetClick;
    Hooks.CheckOwnIdeaDatabase = CheckOwnIdeaDatabase;
}

}  // namespace velmora
