// The hook table and the start value of each entry.
#include "core/hooks.h"

#include <utility>

#include "core/game_records.h"
#include "core/registers.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/program.h"

namespace velmora {

namespace {

std::array<std::function<Money()>, 61> gAmountSources;

// The slot of the table that performs a redraw step, when there is one.
const ScreenAction* EntryOf(OwnerStep step) {
    HookTable& h = Hooks;
    switch (step) {
        case OwnerStep::RefreshProjectList:
            return &h.RefreshProjectList;
        case OwnerStep::ShowMainMenuPanel:
            return &h.ShowMainMenuPanel;
        case OwnerStep::DrawGameOptionsPanel:
            return &h.DrawGameOptionsPanel;
        case OwnerStep::DrawAdvancedOptionsPanel:
            return &h.DrawAdvancedOptionsPanel;
        case OwnerStep::DrawAdvancedGameOptions:
            return &h.DrawAdvancedGameOptions;
        case OwnerStep::DrawDeptHeadOptions:
            return &h.DrawDeptHeadOptions;
        case OwnerStep::DrawMarketingScreen:
            return &h.RedrawMarketingScreen;
        case OwnerStep::DrawFinancialStatement:
            return &h.DrawFinancialStatement;
        case OwnerStep::ShowPersonalAssetsReport:
            return &h.ShowPersonalAssetsReport;
        case OwnerStep::DrawHouseScreen:
            return &h.DrawHouseScreen;
        case OwnerStep::ShowSourceDBRecord:
            return &h.ShowSourceDBRecord;
        case OwnerStep::DrawProductionDealScreen:
            return &h.DrawProductionDealScreen;
        case OwnerStep::DrawHallOfFame:
            return &h.DrawHallOfFame;
        default:
            return nullptr;
    }
}

void SetPopUpOwnerDefaults(HookTable& h) {
    h.RunOwnerStep = [](OwnerStep step, int, int, Money) {
        if (const ScreenAction* entry = EntryOf(step)) Run(*entry);
    };
    h.CalcMaxScreenCount = [] { return 0; };
    // The release rules install the running-time text; until then the plain minutes.
    h.FormatRunningTime = [](int minutes) { return std::to_string(minutes); };
    h.AuditionResult = [](int) { return 0; };
    h.StageOccupant = [](int, std::string&) { return false; };
    h.WriteBonusNews = nullptr;
}

void SetDialogStandIns(HookTable& h) {
    h.ShowFont = [](const FontChoice&) -> std::optional<FontChoice> { return std::nullopt; };
    h.ShowColor = [](Colour initial) { return initial; };
    h.ShowOpen = [](const OpenFileRequest&) -> std::optional<std::string> { return std::nullopt; };
    h.ShowTextEntry = [] {};
}

HookTable DefaultHooks() {
    HookTable h;
    // What the drawing routines read: the start values of a new game.
    h.ImageCategory = [] { return 0; };
    h.AssistantFileChoice = [] { return std::string(); };
    h.PicFile = [] { return std::string(); };
    h.OfficeLayers = [] { return std::array<std::string, 5>{}; };
    h.CreditsFillColour = [] { return RGB(0, 0, 0); };
    h.ManualWindowOpen = [] { return false; };
    h.TutorialInProgress = [] { return false; };
    h.PlayLostByLeaving = [] { return std::string(); };
    // Until the window's own ending is installed: the files closed and the program ended.
    h.CloseAllAndExit = [](int status) {
        CloseAllFiles();
        EndProgram(status);
    };
    // Until the main menu's handling is installed: the player is told, nothing more.
    h.OperationAbandoned = [](const std::string& reason) {
        MsgBox(reason + "\r\n\r\nNothing more was written.", MbExclamation, AppTitle);
    };
    // The rules of higher layers that are not installed yet do nothing.
    for (ScreenAction* f : {&h.LoadOpeningCredits, &h.InitNewProjectRecord, &h.ClearProjectRecord,
                            &h.EndGameTurn, &h.CloseFilmVault, &h.ShowProgressWindow,
                            &h.HideProgressWindow, &h.RepaintProgressWindow})
        *f = [] {};
    h.GuardMenuAction = [](std::int16_t&) {};
    h.LoadSavedGamePictures = [](int) {};
    h.MenuBarTextHighIndex = [] { return -1; };
    h.MenuEntry = [](int) { return MenuEntrySprite{}; };
    h.SetMenuEntryEnabled = [](int, bool) {};
    h.SetMenuBarTextEnabled = [](int, bool) {};
    // The small windows and the main window: nothing shown yet.
    h.MainWindowVisible = [] { return true; };
    h.FocusHeightBox = [] {};
    h.ShowFileForm = [] { WorkText.clear(); };  // as if the player closed the form
    h.CheckOwnIdeaDatabase = [](int) { return true; };
    SetDialogStandIns(h);
    // The screen engine's calls of other subsystems' screens: silent until those install theirs.
    h.ShowAsstHelp = [](int) {};
    for (ScreenAction* f : {&h.DrawProjectSummary, &h.DrawStudioBungalows, &h.DrawWelcomeButtons,
                            &h.DrawReleaseSummary, &h.DrawHallOfFame, &h.DrawTalentListHeaders,
                            &h.LoadTalentPicture, &h.FocusMainPanel})
        *f = [] {};
    h.ProjectPanelUp = [] { return false; };
    h.ShowCeremonyNominee = [](int) {};
    h.PanelPressTaken = [](int, int, int, int) { return false; };
    // The pop-up panels' owners.
    for (ScreenAction* f : {&h.ApplyPopUpChoice, &h.ShowTalList, &h.ClearProjectPanelUp,
                            &h.LoadAgentPicture, &h.ShowSourceDBRecord, &h.DrawProductionDealScreen,
                            &h.DrawAwardIconGrid, &h.ApplyChangeChoice, &h.ReloadTalentDBRecord})
        *f = [] {};
    h.SetTalListEnabled = [](bool) {};
    h.ClickTalentList = [](int, long long) {};
    h.ClickSourceListRow = [](int, long long) {};
    h.NegotiatedTerms = [] { return NegotiatedPerkTerms{}; };
    h.InCasting = [] { return false; };
    h.SetListCode = [](int) {};
    SetPopUpOwnerDefaults(h);
    return h;
}

}  // namespace

HookTable Hooks = DefaultHooks();

void ResetHooks() {
    for (auto& s : gAmountSources) s = nullptr;
    Hooks = DefaultHooks();
}

const HookTable& StartHooks() {
    static const HookTable start = DefaultHooks();
    return start;
}

void ResetPopUpOwnerHooks() {
    SetPopUpOwnerDefaults(Hooks);
}

void ResetStyleDialogs() {
    SetDialogStandIns(Hooks);
}

void RunOwnerStep(OwnerStep step, int a, int b, Money amount) {
    if (Hooks.RunOwnerStep) Hooks.RunOwnerStep(step, a, b, amount);
}

bool LoadAmountSource(int code, Money& amount) {
    if (code < 0 || code >= static_cast<int>(gAmountSources.size())) return false;
    const auto& loader = gAmountSources[static_cast<std::size_t>(code)];
    if (!loader) return false;
    amount = loader();
    return true;
}

void SetAmountSource(int code, std::function<Money()> loader) {
    if (code < 0 || code >= static_cast<int>(gAmountSources.size())) return;
    gAmountSources[static_cast<std::size_t>(code)] = std::move(loader);
}

}  // namespace velmora
