// Closing and reopening the game's kept-open files around a save, and leaving a game.
#include "setup/game_files.h"

#include "assistant/assistant_window.h"
#include "assistant/manual_window.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "devtools/viewer_openers.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/picture_box.h"
#include "setup/working_folder.h"
#include "ui/popup_panel.h"
#include "ui/popup_texts.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

void CloseKept(Int16& number, Flag& open) {
    if (number != 0 && IsFileOpen(number)) CloseFile(number);
    number = 0;
    open = false;
}

// Closes a game file whose flag says it is open, keeping its number.
void CloseByFlag(const Int16& number, Flag& open) {
    if (open.get() != Flag::True) return;
    if (IsFileOpen(number)) CloseFile(number);
    open = false;
}

// What a game record holds for this run rather than for a game or for the player, taken from
// `run` into `to`: the state with no game, what start-up works out (the window's colour, the
// dimmed logo, the companion's line count, the measured label widths) and the kept-open files.
void KeepRunFields(const GameRec& run, GameRec& to) {
    to.LoadingGame = run.LoadingGame;
    to.SlotName = run.SlotName;
    to.GameRunning = run.GameRunning;
    to.AutoSave = run.AutoSave;
    to.MainBackColor = run.MainBackColor;
    to.LogoDimFile = run.LogoDimFile;
    to.LoveLineCount = run.LoveLineCount;
    to.SrcLabelWidth = run.SrcLabelWidth;
    to.LabelWidthMax = run.LabelWidthMax;
    to.PlayerDictCount = run.PlayerDictCount;
    to.GameDictFileNo = run.GameDictFileNo;
    to.GameDictOpen = run.GameDictOpen;
    to.SpareFileWords = run.SpareFileWords;
    to.WriterFileNo = run.WriterFileNo;
    to.WriterFileOpen = run.WriterFileOpen;
    to.PlayerDictFileNo = run.PlayerDictFileNo;
    to.PlayerDictOpen = run.PlayerDictOpen;
    to.PlayerSourceFileNo = run.PlayerSourceFileNo;
    to.PlayerSourceOpen = run.PlayerSourceOpen;
    to.ProjectFileNo = run.ProjectFileNo;
    to.ProjectFileOpen = run.ProjectFileOpen;
    to.GameSourceFileNo = run.GameSourceFileNo;
    to.GameSourceOpen = run.GameSourceOpen;
    to.TalentFileNo = run.TalentFileNo;
    to.TalentFileOpen = run.TalentFileOpen;
}

// The window's look, as the colour-scheme files keep it: its pictures and its colours.
bool SameLook(const GameRec& a, const GameRec& b) {
    return a.AsstBGFile == b.AsstBGFile && a.SkinBGFile == b.SkinBGFile &&
           a.GameBGFile == b.GameBGFile && a.MenuBarPicFile == b.MenuBarPicFile &&
           a.MidMenuPicFile == b.MidMenuPicFile && a.MenuTextColor == b.MenuTextColor &&
           a.SubMenuColor == b.SubMenuColor && a.SubMenuHiColor == b.SubMenuHiColor &&
           a.HiliteColor == b.HiliteColor && a.TextColor == b.TextColor;
}

}  // namespace

void CloseFilesToCopy() try {
    ErrorGuard guard("Close Files To Copy");
    for (int i = 1; i <= 10; ++i)
        CloseKept(CurGame.PlayerSourceFileNo[i], CurGame.PlayerSourceOpen[i]);
    CloseKept(CurGame.GameSourceFileNo, CurGame.GameSourceOpen);
    CloseKept(CurGame.ProjectFileNo, CurGame.ProjectFileOpen);
    CloseKept(CurGame.TalentFileNo, CurGame.TalentFileOpen);
} catch (...) {
    GuardedProcedureFailed();
}

void OpenFilesToCopy() try {
    ErrorGuard guard("Open Files To Copy");
    OpenGameSourceFile();
    OpenTalentFile();
    OpenProjectFile();
    // Play goes on with the working folder's copies, the files the save has just copied and
    // that loading the save opens, never with the player's own-idea databases.
    ReopenPlayerSourceCopies();
} catch (...) {
    GuardedProcedureFailed();
}

void EndTheGamesWindows() {
    // The project record inspector reads the game's project file: it closes with the game.
    CloseProjectInspector();
    EndAssistantWithGame();
    ClearManualStudioName();
    // A chooser left open on the game's page (the ageing list of the advanced options) goes
    // without its choice; the side panel it hid belongs to the game too and stays hidden.
    if (PopBackVisible()) {
        HidePopUpBox();
        PopUpValue = 0;
        PopUpKind = 0;
        PopUpState.PopPressed = 0;
        SidePanelHiddenByPopUp = 0;
    }
}

void ResetToNoGame() {
    // Before anything else, so that no window of the game acts on the state with no game.
    EndTheGamesWindows();
    ActivePanel = 0;
    CurGame.LoadingGame = 0;
    CurGame.SlotName = "SG000";
    CurGame.GameRunning = false;
    CurGame.AutoSave = false;
    for (int i = 1; i <= 10; ++i)
        CloseByFlag(CurGame.PlayerSourceFileNo[i], CurGame.PlayerSourceOpen[i]);
    CloseByFlag(CurGame.ProjectFileNo, CurGame.ProjectFileOpen);
    CloseByFlag(CurGame.GameSourceFileNo, CurGame.GameSourceOpen);
    CloseByFlag(CurGame.TalentFileNo, CurGame.TalentFileOpen);
    EmptyWorkingFolder();
    if (Hooks.MenuBar) Hooks.MenuBar->SetVisible(false);
    // The closed game's month, cash, studio name bar and project list leave the window with it.
    HideProjectList();
    SetLabelCaption(DateLabel, "");
    SetLabelCaption(MoneyLabel, "");
    WindowBoxes().StudioBack.SetVisible(false);
}

void TakeBackPlayersOwnRecords() {
    const GameRec left = CurGame;
    ReadGameMaster();
    KeepRunFields(left, CurGame);
    ReadPlayerMaster();
    // The first player is the one the main menu is drawn for, as at start-up: not the person
    // whose turn the game was left in.
    CurPlayer = 1;
    // A saved game brings its own look; the main menu has the player's.
    if (!SameLook(left, CurGame) && Hooks.LoadSavedGamePictures) Hooks.LoadSavedGamePictures(0);
}

}  // namespace velmora
