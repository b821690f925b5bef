// The start-up sequence.
#include "app/startup_sequence.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/master_checks.h"
#include "app/startup_hooks.h"
#include "app/title_logo.h"
#include "base/money.h"
#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/source_files.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/system.h"
#include "setup/game_files.h"
#include "setup/master_files.h"
#include "setup/saved_games.h"
#include "assistant/assistant_form.h"
#include "ui/main_menu_flags.h"
#include "ui/main_window_layout.h"
#include "ui/screen_items.h"
#include "ui/text_entry_form.h"
#include "ui/window_chrome.h"

namespace velmora {

std::string WealthScreenPicture;

const std::vector<std::string> kDataFolders = {
    "",
    "\\BackUp",
    "\\GameHTML",
    "\\PicAsstBG",
    "\\PicColors",
    "\\PicCreditsBG",
    std::string("\\PicCreditsBG\\") + kCreditsDesignFolder,
    "\\PicDim",
    "\\PicMenuIcons",
    "\\PicMidStrip",
    "\\PicOffice",
    "\\PicOffice\\Office_BG",
    "\\PicOffice\\Office_Floor",
    "\\PicOffice\\Office_Furniture",
    "\\PicOffice\\Office_Other",
    "\\PicOffice\\Office_Walls",
    "\\PicTalent",
    "\\SavedGames",
    "\\SavedGames\\SG000",
    "\\SourceDB",
    "\\SourceHTML",
    "\\SourceMyOwnIdeaDB",
    "\\SourceMyOwnIdeaHTML",
    "\\TalentDB",
    "\\TalentHTML",
    "\\TextFiles",
};

const std::vector<std::string> kMasterFolders = {
    "\\MstFiles\\",
    "\\MstPics\\",
    "\\PicAgent\\",
    "\\PicAsst\\",
    "\\PicGallery\\",
    "\\PicLogo\\",
    "\\PicLove\\",
    "\\PicOffice\\",
    "\\PicTalent\\",
    "\\SourceDB\\",
    "\\SavedGames\\SG000\\",
    "\\SourceMyOwnIdeaDB\\",
    "\\TalentDB\\",
    "\\PicAsstBG\\",
    "\\PicBG\\",
    "\\PicColors\\",
    "\\PicMidStrip\\",
    "\\PicMenuIcons\\",
    "\\PicGameBG\\",
    "\\PicOffice\\Office_BG\\",
    "\\PicOffice\\Office_Floor\\",
    "\\PicOffice\\Office_Furniture\\",
    "\\PicOffice\\Office_Other\\",
    "\\PicOffice\\Office_Walls\\",
};

namespace {

constexpr const char* kNl = "\r\n";
constexpr int kLoveRecLen = 500;
constexpr int kMainPanelTop = 267;  // top of the main panel mb(0) in every layout

bool ExistsNoFollow(const std::string& gamePath) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(ResolvePath(gamePath), ec));
}

// Makes one folder level; a folder that cannot be made is reported and the program ends.
void MakeFolderOrEnd(const std::string& gamePath) {
    try {
        MakeDir(gamePath);
    } catch (const RuntimeError& e) {
        MsgBox(std::string("Velmora could not make the folder") + kNl + kNl +
                   ShownPath(gamePath) + kNl + kNl + e.text() + kNl + kNl +
                   "Exiting Velmora.",
               MbOkOnly + MbCritical, AppTitle);
        CloseAllAndExit(kExitFolderUnusable);
    }
}

// Step 3 of the load: the data folder is the documents folder + "Velmora". Without a
// documents folder there is no sound place for the game's files: say so and end.
void FindDataFolder() {
    const std::string docs = GetSpecialFolder(5);
    if (docs.empty()) {
        MsgBox(std::string("Velmora cannot find your documents folder, so it has no place for its "
                           "game files.") +
                   kNl + kNl + "Exiting Velmora.",
               MbOkOnly + MbCritical, AppTitle);
        EndProgram(kExitFolderUnusable);
    }
    DataPath = docs + "Velmora";
}

void BuildTitle() {
    VersionText = BuildVersionText(kVersionMajor, kVersionMinor, kVersionRevision);
    AppTitle = "Velmora " + VersionText;
}

// Step 1 of the load: a second copy ends here, silently (status 0); a lock that cannot be
// made at all means the folder cannot be written: that is said, and the end is non-zero. The lock
// lives in the data folder, so the folder (and the documents folder above it) is made first when
// missing.
void EnsureSingleInstance() {
    const std::string docs = DataPath.substr(0, DataPath.size() - 8);
    if (!ExistsNoFollow(docs)) MakeFolderOrEnd(docs);
    if (!ExistsNoFollow(DataPath)) MakeFolderOrEnd(DataPath);
    switch (AcquireSingleInstanceLock(DataPath + "\\.velmora.lock")) {
        case LockResult::Taken:
            return;
        case LockResult::HeldByAnotherCopy:
            EndProgram();
        case LockResult::CannotBeMade:
            MsgBox(std::string("Velmora cannot write in its data folder") + kNl + kNl +
                       DataPathText() + kNl + kNl +
                       "Make the folder writable for your user and start Velmora again." + kNl +
                       kNl + "Exiting Velmora.",
                   MbOkOnly + MbCritical, AppTitle);
            EndProgram(kExitFolderUnusable);
    }
}

void RunPrepareDataFolders() {
    PrepareDataFolders();
}

void AllocCredits() {
    AllocOpeningCreditsRecs();
    ResetOpeningCredits();
}

void SeedFromTimer() {
    SeedRandom(SecondsSinceMidnight());
}

void SetWealthPicture() {
    WealthScreenPicture = DataPath + "\\MstPics\\freewayD.jpg";
}

void SizeRecordBuffers() {
    CurSource = SourceRec();
    CurTalent = TalentRec();
    SourceRecLen = 1000;
    TalentRecLen = 1471;
}

void RestoreInstalledFiles() {
    CopyMissingFromDataImage();
    RefreshShippedManualPages();
}

void HideSpeech() {
    ClearSpeechLabels();
}

void RunStartUpGame() {
    StartUpGame();
}

// The state with no game, so a working folder left by an earlier run is emptied first.
void NoGame() {
    ResetToNoGame();
}

void SetPanelBackColor() {
    PanelBackColor = 0;
}

void ReadFonts() {
    ReadMainFonts();
}

void GameMaster() {
    const Int16 dictNo = CurGame.GameDictFileNo;
    const Flag dictOpen = CurGame.GameDictOpen;
    PrepareGameMaster();
    // The stored number and flag are those of the dictionary when the file was written; the
    // dictionary opened in this run is the one in use.
    CurGame.GameDictFileNo = dictNo;
    CurGame.GameDictOpen = dictOpen;
    OpenWriterNamesFile();
}

void Histories() {
    CreateMissingHistoryFiles();
}

void ScreenCheck() {
    const ScreenSize s = MonitorSize();
    if (s.width >= 1024 && s.height >= 768) return;
    ExitScreenTooSmall();
}

void WindowSize() {
    const ScreenSize s = MonitorSize();
    ScrWidth = ToInt16(s.width);
    ScrHeight = ToInt16(s.height);
    const int forcedWidth = CurGame.ForcedWidth;
    const float forcedHeight = CurGame.ForcedHeight;
    if (forcedWidth > 0 && forcedWidth < ScrWidth) ScrWidth = ToInt16(forcedWidth);
    if (forcedHeight > 0 && forcedHeight < ScrHeight)
        ScrHeight = ToInt16(RoundHalfEven(forcedHeight));
    // The credits picture follows the window from the start, so a design built before the
    // release display is first used is laid out for the real picture.
    SetCreditsPreviewSize(ScrWidth, ScrHeight);
}

void WindowBackColor() {
    CurGame.MainBackColor = Money(RgbValue(124, 127, 19));
}

// The window, the game background with the title, the panels, the lists and the strip.
void LayOutWindow() {
    LayoutMainWindow();
    DrawGameTitle();
}

void PlayerDictionary() {
    OpenPlayerDict();
}

void PlayerMasters() {
    PreparePlayerMasters();
}

// The menu-bar icon picture of the skin is loaded with the bar's icon buffer (step 16).
void MenuBarIcons() {}

void DimmedLogo() {
    DrawDimmedLogo();
}

void FirstPlayer() {
    CurPlayer = 1;
}

void MenuBar() {
    SetPanelColours();
    BuildMenuBarPicture();
    LoadDictMarks();
    LoadMenuLabels();
    SetMenuBarCaptions();
    MeasureSourceTypeLabels();
    LoadButtonSprites();
}

void Furniture() {
    LayoutDateMoneyLabels();
    LayoutWindowButtons();
    SetMenuBarToolTips();
    LoadAssistantWindow();
}

void NoScreen() {
    CurScreen = -1;
    OptPlayer = ToInt16(CurPlayer);
}

void MainMenuItems() {
    CurScreen = 1;
    RunHook(StartUp().ShowMainMenuItems);
}

// The main panel's text: MainFontName at 8 points, plain, in the item yellow.
void StyleMainPanel() {
    PictureBox& mb0 = WindowBoxes().mb[0];
    FontSpec font;
    font.name = MainFontName;
    font.size = 8;
    mb0.SetFont(font);
    mb0.SetForeColor(static_cast<Colour>(CurGame.ItemColorYellow.get()));
}

void SetLineHeight() {
    LineHeight = ToInt16(RoundHalfEven((ScrHeight - kMainPanelTop) / 31.0));
}

// The hourglass, the window shown, its input off until the main menu stands.
void ShowWindow() {
    SetMousePointer(PointerShape::Hourglass);
    RunHook(StartUp().ShowMainWindow);
    if (Hooks.EnableMainWindow) Hooks.EnableMainWindow(false);
}

void ClearViewFlags() {
    AdvGameOptionsShowAll = PlayerOptionsShowAll = GameOptionsShowAll = 0;
}

void MainMenuPanel() {
    RunHook(StartUp().ShowMainMenuPanel);
}

}  // namespace

const std::vector<StartUpStep>& Form1LoadSteps() {
    static const std::vector<StartUpStep> steps = {
        {"build the version text and the title", &BuildTitle},
        {"find the data folder", &FindDataFolder},
        {"end a second copy", &EnsureSingleInstance},
        {"prepare the data folder and start the game", &RunPrepareDataFolders},
        {"allocate the opening credits", &AllocCredits},
    };
    return steps;
}

const std::vector<StartUpStep>& PrepareDataFolderSteps() {
    static const std::vector<StartUpStep> steps = {
        {"seed the random generator", &SeedFromTimer},
        {"set the wealth screens' picture", &SetWealthPicture},
        {"size the source and talent buffers", &SizeRecordBuffers},
        {"make the data-folder tree", &CreateDataFolders},
        {"repair a save that was cut short", &RecoverSavedGameFolders},
        {"restore missing installed files", &RestoreInstalledFiles},
        {"hide the speech labels", &HideSpeech},
        {"make the master files writable", &ClearMasterReadOnly},
        {"return to the state with no game", &NoGame},
        {"start the game", &RunStartUpGame},
    };
    return steps;
}

const std::vector<StartUpStep>& StartUpGameSteps() {
    static const std::vector<StartUpStep> steps = {
        {"check the master files", &CheckMasterFiles},             // 1
        {"panel back colour", &SetPanelBackColor},                 // 2
        {"open the game dictionary", &OpenGameDict},               // 3
        {"read the interface fonts", &ReadFonts},                  // 4
        {"read or create the master game settings", &GameMaster},  // 5
        {"create missing histories", &Histories},                  // 6
        {"refuse a small screen", &ScreenCheck},                   // 7
        {"window size", &WindowSize},                              // 8
        {"window back colour", &WindowBackColor},                  // 9
        {"lay out the main window", &LayOutWindow},                // 10
        {"open the player dictionary", &PlayerDictionary},         // 11
        {"read or create the master players", &PlayerMasters},     // 12
        {"load the menu-bar icons", &MenuBarIcons},                // 13
        {"draw the dimmed logo", &DimmedLogo},                     // 14
        {"first player", &FirstPlayer},                            // 15
        {"build the menu bar", &MenuBar},                          // 16
        {"count the companion's lines", &CountLoveRecords},        // 17
        {"lay out labels, buttons and assistant", &Furniture},     // 18
        {"no screen", &NoScreen},                                  // 19
        {"check the databases", &CheckDatabaseFiles},              // 20
        {"main menu items", &MainMenuItems},                       // 21
        {"start styles", &ApplyStartStyles},                       // 22
        {"main panel style", &StyleMainPanel},                     // 23
        {"line height", &SetLineHeight},                           // 24
        {"show the main window", &ShowWindow},                     // 25
        {"clear the options view flags", &ClearViewFlags},         // 26
        {"show the main menu", &MainMenuPanel},                    // 27
    };
    return steps;
}

namespace {

// Runs start-up steps in order. A step may run guarded procedures of its own, which leave
// their title in the trace when they end, so the title and the step's number are stored again
// before each step: a failure is reported against the step it happened in.
void RunSteps(const char* title, const std::vector<StartUpStep>& steps) {
    int line = 0;
    for (const StartUpStep& step : steps) {
        ErrProcName = title;
        ErrCallLine = Money(++line);
        step.run();
    }
}

}  // namespace

void Form1Load() try {
    ErrorGuard guard("Start Up");
    RunSteps("Start Up", Form1LoadSteps());
} catch (...) {
    GuardedProcedureFailed();
}

void PrepareDataFolders() {
    RunSteps("Prepare Data Folders", PrepareDataFolderSteps());
}

void StartUpGame() {
    RunSteps("Start Up Game", StartUpGameSteps());
}

std::string BuildVersionText(int major, int minor, int revision) {
    char buf[64];
    std::string text = std::to_string(major) + ".";
    std::snprintf(buf, sizeof buf, "%04d", minor);
    text += std::string(buf) + ".";
    if (revision != 0) text += std::to_string(revision);  // "####" writes no digit for 0
    text.resize(11, ' ');
    return text;
}

std::string GetSpecialFolder(int csidl) {
    if (csidl != 5) return {};
    const std::string docs = DocumentsFolder();
    if (docs.empty()) return {};
    return docs + "/";
}

void CreateDataFolders() {
    // A sub-folder that is a link (or not a folder at all) is left alone, and nothing is made
    // below it; the data folder itself may be a link the player made to another disk.
    std::vector<std::string> skipped;
    for (const std::string& folder : kDataFolders) {
        const std::string path = DataPath + folder;
        bool below = false;
        for (const std::string& s : skipped)
            below = below || folder.compare(0, s.size() + 1, s + "\\") == 0;
        if (below) continue;
        std::error_code ec;
        const auto st = std::filesystem::symlink_status(ResolvePath(path), ec);
        if (!std::filesystem::exists(st)) {
            MakeFolderOrEnd(path);
        } else if (!folder.empty() && !std::filesystem::is_directory(st)) {
            skipped.push_back(folder);
        }
    }
}

void ClearMasterReadOnly() {
    for (const std::string& folder : kMasterFolders) {
        const std::string dir = DataPath + folder;
        for (const std::string& name : ListFiles(dir, "*.*")) {
            const auto native = ResolvePath(dir + name);
            std::error_code ec;
            const auto st = std::filesystem::symlink_status(native, ec);
            if (ec || !std::filesystem::is_regular_file(st)) continue;
            if ((st.permissions() & std::filesystem::perms::owner_write) ==
                std::filesystem::perms::none)
                ClearReadOnly(dir + name);
        }
    }
}

void CountLoveRecords() {
    const long long length = FileLen(DataPath + "\\MstFiles\\qvr_love.dat");
    CurGame.LoveLineCount = ToInt16(length < 0 ? 0 : length / kLoveRecLen);
}

void ApplyStartStyles() {
    for (int i = 1; i <= 10; ++i) {
        PlayerRec& p = Players[i];
        if (!p.StyleFontName.trimmed().empty() && p.StyleFontSize > 0.0f) continue;
        p.StyleFontName = MainFontName;
        p.StyleFontSize = 8.0f;
        p.StyleBold = false;
        p.StyleItalic = false;
        p.StyleShadow = true;
        p.StyleOutline = false;
    }
}

void ResetStartUpState() {
    VersionText.clear();
    WealthScreenPicture.clear();
    SourceRecLen = 1000;
    TalentRecLen = 1471;
    DataImageFolder.clear();
    ResetStartUpHooks();
    ResetMainMenuFlags();
    ResetTextEntryState();
    ReleaseSingleInstanceLock();
}

}  // namespace velmora
