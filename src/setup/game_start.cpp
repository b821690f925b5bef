// Starting a new or saved game: the database check, the new game's files and tables, the
// files held open during play and the first turn.
#include "setup/game_start.h"

#include <cstdio>
#include <memory>
#include <string>

#include "agenda/agenda.h"
#include "assistant/assistant_help.h"
#include "assistant/manual_window.h"
#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/history_files.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "events/news_owner_writers.h"
#include "finance/art_gallery.h"
#include "finance/house_design.h"
#include "finance/ledger.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "negotiation/contract_record.h"
#include "negotiation/negotiation_round.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "platform/program.h"
#include "projects/sequel_creation.h"
#include "records/film_vault_file.h"
#include "release/box_office.h"
#include "release/release_bookings.h"
#include "release/top_ten_check.h"
#include "rivals/rival_casting.h"
#include "rivals/rival_scratch.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "setup/calendar_tables.h"
#include "setup/database_check.h"
#include "setup/default_records.h"
#include "setup/dimmed_office.h"
#include "setup/game_files.h"
#include "setup/game_list.h"
#include "setup/game_talent_file.h"
#include "setup/main_menu.h"
#include "setup/new_game_files.h"
#include "setup/saved_games.h"
#include "setup/welcome_screen.h"
#include "sources/source_pool.h"
#include "turn/award_considerations.h"
#include "turn/date_label.h"
#include "turn/game_over.h"
#include "turn/human_turn_start.h"
#include "turn/source_buy_allowance.h"
#include "turn/talent_ranking.h"
#include "turn/turn_engine.h"
#include "turn/turn_helpers.h"
#include "turn/turn_phases.h"
#include "ui/panel_styles.h"
#include "ui/progress_form.h"
#include "ui/screen_items.h"
#include "ui/text_entry_form.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kStudios = 10;
constexpr int kAgendaScreen = 101;
constexpr int kAnnouncementChoice = 1322;  // the assistant heads the text with text 1253
// The owner's personal cash and yearly salary the options give a studio by default.
const Money kStandardOwnerMoney(10000000);

// What the start is doing, for the message when a file step fails.
const char* gStep = "";

// A file step of the start that failed: what it was doing and the run-time error.
struct StartFailed {
    std::string step;
    RuntimeError error;
};

// Runs one step of the start; a run-time error becomes StartFailed naming the step. Guarded
// procedures inside a step report their own failures and end the program.
template <typename F>
void Step(const char* what, F&& step) {
    gStep = what;
    try {
        step();
    } catch (const RuntimeError& e) {
        throw StartFailed{what, e};
    }
}

bool IsHuman(int studio) {
    return CurGame.HumanFlags[studio] == Flag::True;
}

void SetInputFlags(bool on) {
    CurGame.MenuBarReady = on;
    CurGame.ScreenReady = on;
    CurGame.ListReady = on;
}

// The main menu's records while a saved game is being opened, given back if it is not.
struct MenuRecords {
    GameRec Game;
    Array1<PlayerRec, 10> Players;
    Array1<StudioRec, 10> Studios;
};
std::unique_ptr<MenuRecords> gBeforeLoad;

// A load that did not happen leaves the main menu's records as they were.
void GiveBackMenuRecords() {
    if (!gBeforeLoad) return;
    const std::int16_t dictNo = CurGame.GameDictFileNo;
    const std::int16_t dictOpen = CurGame.GameDictOpen;
    CurGame = gBeforeLoad->Game;
    CurGame.GameDictFileNo = dictNo;
    CurGame.GameDictOpen = dictOpen;
    Players = gBeforeLoad->Players;
    Studios = gBeforeLoad->Studios;
    gBeforeLoad.reset();
}

// A file step failed: the player is told what failed, every file the start opened is closed
// (the dictionaries open again) and nothing of the half-built game is kept.
void AbandonStart(const StartFailed& failure, bool newGame) {
    UnloadProgressWindow();
    SetMousePointer(PointerShape::Arrow);
    // The dictionaries may be among the files that failed, so the message is not taken from
    // them.
    MsgBox(std::string(newGame ? "The new game could not be built."
                               : "The saved game could not be loaded.") +
               kCrLf + kCrLf + failure.step + " failed:" + kCrLf + failure.error.text() +
               " (error " + std::to_string(failure.error.number()) + ")" + kCrLf + kCrLf +
               "Nothing of it was kept. You are back at the main menu.",
           MbCritical | MbOkOnly, AppTitle);
    if (!newGame) GiveBackMenuRecords();
    CloseAllFiles();
    try {
        OpenGameDict();
        OpenPlayerDict();
    } catch (const RuntimeError&) {
        // The main menu still stands; a missing text shows as empty.
    }
    ReturnToMainMenu(false);
}

// The common opening: no window left up from before (the assistant's page a help opened on the
// main menu), no items, no input, the menu-bar entries that a new game has no use for switched
// off.
void Opening() {
    EndTheGamesWindows();
    ResetScreenItems();
    if (PictureBox* mb0 = Panel(0)) {
        mb0->SetAutoRedraw(true);
        mb0->Cls();
        mb0->Refresh();
    }
    ScreenLayout.ClicksBlocked = -1;  // no screen until the closing opens one
    SetInputFlags(false);
    for (int n = 0; n < kMenuEntries; ++n) MenuItems(n).Enabled = -1;
    for (int n : {4, 6, 13, 2}) MenuItems(n).Enabled = 0;
    ManualLoaded = 0;  // an open manual window gets its studio name again when next opened
    if (CurGame.LoadingGame == 0) {
        SetMousePointer(PointerShape::Hourglass);
        MenuItems(3).Enabled = 0;
    }
    CurGame.GameOver = false;
}

void ShowProgressWindow() {
    ProgForm.FrameWidth = ScrWidth;
    ProgForm.BarWidth = 0;
    ProgForm.LabelCaption = DataPathText();
    ProgForm.Show(true);
    ProgForm.Refresh();
    Sleep(2000);
    ProgForm.LabelCaption = GetDictText(591);
    ProgForm.Refresh();
    DoEvents();
}

// The agenda of a new game: one blank item of kind 0 for no studio, in ag.dat and agw.dat.
void StartAgenda() {
    ResetAgenda();
    SetAgendaItem(0);
    Agenda[1].Studio = 0;
    AgendaCount = 1;
}

void SetClock() {
    GameRec& g = CurGame;
    g.GameYear = g.StartYear != 0 ? int(g.StartYear) : Now().year;
    g.GameMonth[1] = 1;
    g.FirstYears[0] = g.GameYear;
    g.YearsPlayed = 0;
    g.YearsSinceAgeing = 0;
    g.TurnIndex = 1;
    g.AwardStepsDone = false;
    ShowDateLabel();
    ShowPlayerCash();
}

void SetStartingCash() {
    const Money computer = ComputerStartCash();
    for (int s = 1; s <= kStudios; ++s) {
        PlayerRec& p = Players[s];
        if (IsHuman(s)) {
            p.StartingPersonalCash = p.PersonalCash;
            p.StartingStudioCash = p.StudioCash;
        } else {
            p.StudioCash = computer;
            p.StartingStudioCash = computer;
            // The owner's cash and pay the options chose for a person who ran this studio in
            // an earlier game are not the program's: its owner starts on the standard figures,
            // which its own money steps change as it plays.
            p.PersonalCash = kStandardOwnerMoney;
            p.StartingPersonalCash = p.PersonalCash;
            p.LoanStep = kStandardOwnerMoney;  // the yearly salary
            p.BonusPercent = 0;
        }
    }
}

// Every shared table, cache and flag a game plays from, back to its start value before a new
// game is built or a saved game is read, so that nothing of a game played earlier in the run
// reaches this one: the build or the load then sets what the game needs, and the studios that
// play first find the same state as in a run that starts with this game. (The game, player
// and studio records are the main menu's: the build resets their per-game part, the load
// replaces them.)
void ForgetEarlierPlay() {
    // The tables a saved game keeps: a new game fills only part of them (the talent tables
    // only the columns of the active talent, the ranks only of talent with a salary).
    ResetTalentTables();
    ResetCalendarTables();
    ResetWorkScheduleState();  // the banks, the working copy and the months-out table
    AwardCon.Empty();
    ResetAgenda();
    ResetArtGalleryState();
    ResetHouseDesignState();
    // What the month and its steps carry from one step to the next.
    CloseCutShort = {};
    MonthStepPlayer = 0;
    ResetGameOverState();  // the end's trade-paper item is written once a game
    ResetTalentHireState();
    ResetAIScratchRec();
    ResetRivalCastingState();
    ResetReleaseBookingState();
    ResetTopTenCheckState();
    ResetBoxOfficeState();
    ResetSourcePoolState();
    ResetSequelState();
    // The buffers a step reads a record into.
    ResetContractRec();
    ResetNegotiationState();
    ResetNewsState();
    // The vault's number names no file once the start closes every file: it is opened afresh.
    ResetFilmVaultFileState();
}

// The new-game path: the game's files in the working folder and its start values.
void BuildNewGame() {
    Step("Preparing the game record", [] {
        // The per-game values of an earlier game of this run do not carry over.
        ResetGameVariables();
        RegisterGameOrProjectId(1);
    });
    CurGame.SlotName = "SG000";
    ShowProgressWindow();
    Step("Building the game's talent", [] {
        BuildGameTalentFile();
        OpenTalentFile();
    });
    Step("Writing the contract and award files", [] {
        CreateContractFiles();
        CreateAwardFile();
    });
    Step("Writing the agenda", StartAgenda);
    InitAgentSystem();
    Step("Building the story-source pool", [] {
        OpenGameSourceFile();
        RenewSourcePool();
        ClearGameSourceRecords();
    });
    SetAgentSystemParameters();
    Step("Copying the own-idea databases", OpenPlayerSourceFiles);
    Step("Writing the source market", WriteAgentSystemFile);
    Step("Writing the project file", [] {
        OpenProjectFile();
        CreateProjectFile();
    });
    SetDefaultArtGallery();
    Step("Writing the player and studio records", [] {
        ResetPlayersForNewGame();
        WritePlayerStudioSaved();
    });
    for (int w = 1; w <= 300; ++w) WriterNames.Available[w] = true;
    UnloadProgressWindow();
    SetClock();
    ClearStageTable();
    ClearWorkBanks();
    for (int s = 1; s <= kStudios; ++s)
        for (int slot = 1; slot <= 30; ++slot) Players[s].SlotFlags[slot] = true;
    ClearReleaseCalendar();
    ResetGameGlobals();
    for (int k = 1; k <= 4; ++k) CurGame.NextTalentCounters[k] = kActiveTalentPerKind;
    for (int s = 1; s <= kStudios; ++s) Players[s].DiscoveryAllowance = CurGame.OptValue60;
    RankTheTalent();
    // Auto-save never writes into the working folder, so nothing is saved here.
    Step("Writing the first trade-paper items", WriteNewsGameStart);
    for (int s = 1; s <= kStudios; ++s)
        for (int b = 1; b <= 14; ++b) Players[s].TurnCounters[b] = 0;
    SetStartingCash();
    SetAISourceBuy();
    CurPlayer = 1;
}

// The office picture of human studio i, or "officenn.jpg" (stored) when it is gone; then its
// dimmed picture, blended under studio i's own settings.
void RemakeDimmedOffice(int i) {
    CurPlayer = i;
    PlayerRec& p = Players[i];
    std::string name = p.OfficePicture.trimmed();
    std::string folder = DataPath + "\\PicOffice\\";
    if (!IsSafeName(name)) name.clear();
    FileExistsInFolder(name, folder);
    if (folder.empty()) {
        char fallback[16];
        std::snprintf(fallback, sizeof fallback, "office%02d.jpg", i);
        p.OfficePicture = fallback;
    }
    MakeDimmedOffice(i);
}

// The load path: the slot (checked again here) is copied into the working folder, the game,
// player and studio records and the state files are read, the game's files opened and the
// dimmed offices made again. The turn goes to the studio whose turn it was.
void LoadSavedGame() {
    SetMousePointer(PointerShape::Hourglass);
    const std::string slot = CurGame.SlotName.trimmed();
    Step("Checking the saved game", [&] {
        const SlotCheck check = CheckSavedSlot(slot);
        if (!check.Ok()) RaiseError(ErrBadFileNameOrNumber, check.Message(slot));
    });
    Step("Noting the game in the list of games", StampGameListStart);
    Step("Copying the saved game into the working folder", [&] {
        CopySlotIntoWorkingFolder(slot);
        ReadSavedGameRec();
        // The slot's own file was not stamped: its name and number come from where it lies.
        StampSlotFields(CurGame, slot);
        ReadPlayerStudioSaved();
    });
    SetInputFlags(false);
    Hooks.LoadSavedGamePictures(0);
    Step("Reading the saved game's tables", [&] {
        ReadOtherFiles();
        StampSlotFields(CurGame, slot);
        // The player chose to open the game without what its files lost: its counts follow
        // what they hold.
        KeepWhatTheWorkingFilesHold();
    });
    SetInputFlags(false);
    SetMenuBarEntry3Flag();
    // The saved numbers and flags describe files of an earlier run.
    CurGame.ProjectFileOpen = false;
    CurGame.GameSourceOpen = false;
    CurGame.TalentFileOpen = false;
    for (int i = 1; i <= kStudios; ++i) CurGame.PlayerSourceOpen[i] = false;
    CurGame.CopyLiveFiles = false;
    Step("Opening the game's files", [] {
        OpenProjectFile();
        OpenGameSourceFile();
        OpenTalentFile();
        OpenPlayerSourceFiles();
    });
    ShowDateLabel();
    ShowPlayerCash();
    for (int i = 1; i <= kStudios; ++i) {
        ResetPlayerCounters(i);
        CurPlayer = i;
        if (IsHuman(i)) Step("Making the dimmed office pictures", [i] { RemakeDimmedOffice(i); });
    }
    CurPlayer = CurGame.TurnIndex;
    gBeforeLoad.reset();
    // Only now, with the game loaded, does the slot's own file get its stamp. A slot that
    // cannot be written (read-only) keeps the one it has: the game runs with the stamp in
    // memory, and every load stamps afresh from the slot's place.
    try {
        WriteSlotStamp(slot);
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "Velmora: the saved game %s keeps its old stamp: %s\n", slot.c_str(),
                     e.text().c_str());
    }
}

// The assistant's picture of CurPlayer; a name that is not one of the \PicAsst pictures falls
// back to Asst0000.jpg, which start-up makes sure of.
void LoadAssistantPicture() {
    PlayerRec& p = Players[CurPlayer];
    std::string name = p.AssistantPicture.trimmed();
    std::string folder = DataPath + "\\PicAsst\\";
    FileExistsInFolder(name, folder);
    if (folder.empty()) p.AssistantPicture = "Asst0000.jpg";
}

// The files held open during play, opened afresh so that their numbers in the game record are
// those of the open files.
void ReopenGameFiles() {
    CloseFilesToCopy();
    CloseAllFiles();
    OpenGameDict();
    OpenPlayerDict();
    OpenWriterNamesFile();
    OpenGameSourceFile();
    OpenTalentFile();
    OpenProjectFile();
    OpenPlayerSourceFiles();
    ReadAgentNames();
}

// The common closing: the menu bar, the files, the first turn and the first screen.
void Closing(bool newGame) {
    DoEvents();
    BlitMenuBar();
    if (Hooks.MenuBar) {
        Hooks.MenuBar->SetVisible(true);
        Hooks.MenuBar->Refresh();
    }
    if (PictureBox* mb0 = Panel(0)) mb0->Refresh();
    if (Hooks.EnableMainWindow) Hooks.EnableMainWindow(true);
    DoEvents();

    int humans = 0;
    for (int s = 1; s <= kStudios; ++s) humans += IsHuman(s) ? 1 : 0;
    CurGame.SingleHuman = humans == 1;
    CurGame.GameRunning = true;
    Step("Opening the game's files", ReopenGameFiles);
    ShowDateLabel();

    if (CurGame.GameOver == Flag::True) {
        SetMousePointer(PointerShape::Arrow);
        CurPlayer = 1;
        DeclareGameOver();
        ShowFinishedGame();
        return;
    }
    // A saved game may hold a booking its film cannot be ready by (saved before bookings asked):
    // it is put right as the game opens, each person told of his films.
    if (!newGame) Step("Putting right the release bookings", RecheckAllReleaseBookings);
    const bool personsTurn = IsHuman(CurPlayer);
    if (personsTurn) {
        // The person whose turn stands sees his own screen style, not the last game's or plain.
        ApplyPlayerStyleToPanels();
        LoadAssistantPicture();
        DrawOfficePicture();
        DrawStudioNameBar();
        ShowDateLabel();
        ShowPlayerCash();
        const int studio = CurGame.TurnIndex;
        MenuItems(3).Enabled =
            studio >= 1 && studio <= kStudios && Players[studio].SlotsInUse != 0 ? -1 : 0;
        BlitMenuBar();
        if (CurGame.SingleHuman == Flag::False) {
            LoadAssistantPicture();
            UserChoice = kAnnouncementChoice;
            std::string text;
            BuildStartGameText(text);
            ShowAsstMessage(text);
            UserChoice = 0;
        }
    } else {
        EndGameTurn();
    }

    CurScreen = -1;
    if (CurGame.ShowWelcomeScreen == Flag::True && newGame) {
        CurScreen = kWelcomeScreen;
        DrawScreenMenuBar();
        OpenWelcomeScreen();
    }
    RankTheTalent();
    SetMousePointer(PointerShape::Arrow);
    SetInputFlags(true);
    if (!newGame && personsTurn) {
        // A game loaded on a person's turn stands where the start of his turn leaves it.
        OpenTurnScreen();
    } else if (CurPlayer != 1 && AgendaCount > 0) {
        CurScreen = kAgendaScreen;
    }
}

}  // namespace

Money ComputerStartCash() {
    // Negative cash never wins; a human studio must have strictly more to set the amount.
    Money richest(0);
    for (int s = 1; s <= kStudios; ++s)
        if (IsHuman(s) && Players[s].StudioCash > richest) richest = Players[s].StudioCash;
    const Money base = Money(1000000000) * static_cast<long long>(CurGame.Difficulty.get());
    return richest > base ? richest : base;
}

void FillGameStartSlots(HookTable& h) {
    h.StartGame = StartGame;
    h.OpenWelcomeScreen = OpenWelcomeScreen;
    h.WelcomeScreenClick = WelcomeScreenClick;
    h.ShowDateLabel = ShowDateLabel;
    h.SetMenuBarEntry3Flag = SetMenuBarEntry3Flag;
}

void KeepMenuRecordsBeforeLoad() {
    gBeforeLoad = std::make_unique<MenuRecords>();
    gBeforeLoad->Game = CurGame;
    gBeforeLoad->Players = Players;
    gBeforeLoad->Studios = Studios;
}

void ResetGameStartState() {
    gBeforeLoad.reset();
    gStep = "";
}

void StartGame() {
    Opening();
    if (!CheckChosenDatabases()) {
        SetMousePointer(PointerShape::Arrow);
        GiveBackMenuRecords();
        ReturnToMainMenu(false);
        return;
    }
    const bool newGame = CurGame.LoadingGame == 0;
    try {
        ForgetEarlierPlay();
        if (newGame) {
            BuildNewGame();
        } else {
            LoadSavedGame();
        }
        // The months-out table of the game's month, before any studio plays: the computer
        // studios before the first person play their first turn in the closing.
        SetMonthsOut();
        Closing(newGame);
        // A game just loaded has nothing to lose; one just started, never saved, is lost whole.
        NoteGameSaved();
    } catch (const StartFailed& failure) {
        AbandonStart(failure, newGame);
    } catch (const OperationAbandoned& abandoned) {
        // A write the player gave up for want of disk space, inside a guarded procedure.
        AbandonStart(StartFailed{gStep, RuntimeError(ErrDiskFull, abandoned.reason)}, newGame);
    }
}

}  // namespace velmora
