// The main window's wiring: the entries the built window must answer, every entry of the hook
// table filled and called, every owner step answered and run, and every layer's state reset
// reached from ResetAllState.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "app/startup_hooks.h"
#include "app/state.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "editors/source_db_state.h"
#include "main_window_fixture.h"
#include "platform/paths.h"
#include "records/studio_comparison.h"
#include "schedules/talent_hire.h"
#include "support/shipped_data.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

struct HookWiring : test::MainWindowFixture {};

// The main menu's steps were installed before the window was built, and building the window
// started the pop-up owners' steps afresh: the tutorial topic chosen on the pop-up never opened.
TEST_F(HookWiring, TheBuiltWindowAnswersTheMainMenuSteps) {
    StartUp().ShowMainMenuItems = nullptr;
    Form1 form;
    ManualUp = 0;
    RunOwnerStep(OwnerStep::ShowTutorialPage);
    EXPECT_EQ(ManualUp, -1);
    EXPECT_TRUE(StartUp().ShowMainMenuItems);
    EXPECT_TRUE(StartUp().ShowMainMenuPanel);
}

// Building the window started the owner steps afresh and dropped those the start state had put
// in: the film vault's studio chooser did nothing (a vault opened on every studio's films stayed
// so), nor did the comparison's year chooser or a pop-up's change of a source database record.
TEST_F(HookWiring, TheBuiltWindowAnswersTheVaultReportsAndSourceEditorSteps) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    CurPlayer = 1;
    Players[1].VaultPageSettings[1] = -1;
    RunOwnerStep(OwnerStep::SetVaultSwitch, 0, 0);
    EXPECT_EQ(Players[1].VaultPageSettings[1], 0);
    RunOwnerStep(OwnerStep::SetVaultSortOrder, 0, 3);
    EXPECT_EQ(Players[1].VaultPageSettings[2], 3);

    CompareYear = 0;
    ActionCode = 2;
    RunOwnerStep(OwnerStep::DrawStudioComparison);
    EXPECT_EQ(CompareYear, 2);

    CurScreen = kSourceDBScreen;
    SourceDBRecordChanged = false;
    RunOwnerStep(OwnerStep::ShowSourceDBRecord);
    EXPECT_TRUE(SourceDBRecordChanged);
}

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WithoutComments(std::string text) {
    return std::regex_replace(text, std::regex(R"(//[^\n]*)"), "");
}

// The text between `open` and the first "\n};" after it.
std::string Block(const std::string& text, const std::string& open) {
    const std::size_t from = text.find(open);
    if (from == std::string::npos) return {};
    const std::size_t body = from + open.size();
    return text.substr(body, text.find("\n};", body) - body);
}

const std::string& HooksHeader() {
    static const std::string text =
        WithoutComments(ReadText(fs::path(VELMORA_SOURCE_DIR) / "src/core/hooks.h"));
    return text;
}

// The members of HookTable as the header declares them, in order.
std::vector<std::string> DeclaredEntries() {
    std::vector<std::string> names;
    std::stringstream body(Block(HooksHeader(), "struct HookTable {"));
    std::string statement;
    const std::regex last(R"((\w+)\s*(\{\})?\s*(=[^=].*)?$)");
    while (std::getline(body, statement, ';')) {
        statement = std::regex_replace(statement, std::regex(R"(\s+)"), " ");
        std::smatch m;
        if (std::regex_search(statement, m, last)) names.push_back(m[1]);
    }
    return names;
}

// The values of OwnerStep as the header's enumeration lists them.
std::vector<std::string> DeclaredOwnerSteps() {
    std::vector<std::string> names;
    const std::string body = Block(HooksHeader(), "enum class OwnerStep {");
    const std::regex value(R"((\w+)\s*(,|$))");
    for (std::sregex_iterator it(body.begin(), body.end(), value), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

// Every source file of the game, without its comments.
const std::vector<std::pair<std::string, std::string>>& GameSources() {
    static const auto sources = [] {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& f :
             fs::recursive_directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "src")) {
            const auto ext = f.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            files.emplace_back(fs::relative(f.path(), VELMORA_SOURCE_DIR).generic_string(),
                               WithoutComments(ReadText(f.path())));
        }
        return files;
    }();
    return sources;
}

// Some source file that names `word` matches the pattern.
bool AnySource(const std::string& word, const std::regex& pattern) {
    for (const auto& [name, text] : GameSources())
        if (text.find(word) != std::string::npos && std::regex_search(text, pattern)) return true;
    return false;
}

// An entry is filled when it holds something other than its start value.
template <class Signature>
bool Filled(const std::function<Signature>& now, const std::function<Signature>& start) {
    return now && (!start || now.target_type() != start.target_type());
}
bool Filled(PictureBox* now, PictureBox*) {
    return now != nullptr;
}
template <std::size_t N>
bool Filled(const std::array<PictureBox*, N>& now, const std::array<PictureBox*, N>&) {
    return std::all_of(now.begin(), now.end(), [](PictureBox* b) { return b != nullptr; });
}

struct Entry {
    const char* name;
    bool (*filled)(const HookTable& now, const HookTable& start);
};
// clang-format off
#define ENTRY(n) Entry{#n, [](const HookTable& h, const HookTable& s) { return Filled(h.n, s.n); }}
// Every entry of the table; the first test proves the list is the header's.
const Entry kEntries[] = {
    ENTRY(mb), ENTRY(ProjList), ENTRY(SubMenu), ENTRY(MenuBar), ENTRY(PopBack), ENTRY(PopBox),
    ENTRY(GameBack), ENTRY(Form1), ENTRY(gForm), ENTRY(filmForm), ENTRY(ImgPic), ENTRY(AsstPic),
    ENTRY(ImageCategory), ENTRY(AssistantFileChoice), ENTRY(PicFile), ENTRY(OfficeLayers),
    ENTRY(CreditsFillColour), ENTRY(ManualWindowOpen), ENTRY(TutorialInProgress),
    ENTRY(ShowManualStudioName), ENTRY(MenuBarTextHighIndex), ENTRY(MenuEntry),
    ENTRY(SetMenuEntryEnabled), ENTRY(SetMenuBarTextEnabled), ENTRY(BeepSound),
    ENTRY(CloseAllAndExit), ENTRY(OperationAbandoned), ENTRY(PlayLostByLeaving),
    ENTRY(UnloadMainWindow), ENTRY(UnloadAssistantWindow),
    ENTRY(DrawAssistantBackground), ENTRY(MainWindowPlace), ENTRY(TextEntryMainWindowPlace),
    ENTRY(EnableMainWindow), ENTRY(ShowProgressWindow), ENTRY(HideProgressWindow),
    ENTRY(RepaintProgressWindow), ENTRY(MainWindowVisible), ENTRY(FocusHeightBox),
    ENTRY(LoadOpeningCredits), ENTRY(InitNewProjectRecord), ENTRY(ClearProjectRecord),
    ENTRY(EndGameTurn), ENTRY(GuardMenuAction), ENTRY(CloseFilmVault), ENTRY(ShowFont),
    ENTRY(ShowColor), ENTRY(ShowOpen), ENTRY(ShowTextEntry), ENTRY(ShowFileForm),
    ENTRY(CheckOwnIdeaDatabase), ENTRY(LoadSavedGamePictures), ENTRY(ShowAsstHelp),
    ENTRY(DrawProjectSummary), ENTRY(DrawWelcomeButtons), ENTRY(DrawReleaseSummary),
    ENTRY(DrawHallOfFame), ENTRY(DrawTalentListHeaders), ENTRY(LoadTalentPicture),
    ENTRY(ProjectPanelUp), ENTRY(FocusMainPanel), ENTRY(ShowCeremonyNominee),
    ENTRY(PanelPressTaken), ENTRY(ApplyPopUpChoice), ENTRY(SetTalListEnabled), ENTRY(ShowTalList),
    ENTRY(ClickTalentList), ENTRY(ClickSourceListRow), ENTRY(NegotiatedTerms), ENTRY(InCasting),
    ENTRY(ClearProjectPanelUp), ENTRY(LoadAgentPicture), ENTRY(ShowSourceDBRecord),
    ENTRY(DrawProductionDealScreen), ENTRY(DrawAwardIconGrid), ENTRY(ApplyChangeChoice),
    ENTRY(ReloadTalentDBRecord), ENTRY(SetListCode), ENTRY(RunOwnerStep), ENTRY(CalcMaxScreenCount),
    ENTRY(FormatRunningTime), ENTRY(AuditionResult), ENTRY(StageOccupant), ENTRY(WriteBonusNews),
    ENTRY(MainMenuPanelClick), ENTRY(GameOptionsClick), ENTRY(AdvancedOptionsClick),
    ENTRY(AdvancedGameOptionsClick), ENTRY(CostToDateClick), ENTRY(ProjectSummaryClick),
    ENTRY(DevelopmentSheetClick), ENTRY(ProductionSheetClick), ENTRY(DeptHeadOptionsClick),
    ENTRY(CastingScreenClick), ENTRY(DiscoverTalentClick), ENTRY(AgentNegotiationClick),
    ENTRY(MarketingScreenClick), ENTRY(ReleaseCalendarClick), ENTRY(ReleaseDisplayClick),
    ENTRY(CreditsDesignerClick), ENTRY(BidScreenClick), ENTRY(ReadPitchAnswer),
    ENTRY(ReadPackageAnswer), ENTRY(TurnaroundScreenClick), ENTRY(OwnIdeaSheetClick),
    ENTRY(ReportsMenuClick), ENTRY(BoxOfficeReportClick), ENTRY(ReportsScreenClick),
    ENTRY(StudioComparisonClick), ENTRY(BankScreenClick), ENTRY(StudioBungalowsClick),
    ENTRY(HallOfFameClick), ENTRY(HouseScreenAction), ENTRY(BuyOrSellShip),
    ENTRY(BuyOrSellAircraft), ENTRY(ArtGalleryAction), ENTRY(AwardHistoryClick),
    ENTRY(SequelPageClick), ENTRY(TalentPoolClick), ENTRY(TopTenClick), ENTRY(WelcomeScreenClick),
    ENTRY(AwardConsiderationClick), ENTRY(AgendaScreenClick), ENTRY(ChangeScreenClick),
    ENTRY(TalentDBEditorClick), ENTRY(SourceDBEditorClick), ENTRY(ProductionDealClick),
    ENTRY(GameOverScreenClick), ENTRY(AwardNominationsClick), ENTRY(AwardCeremonyClick),
    ENTRY(ReleaseSummaryClick), ENTRY(ProductionScheduleClick), ENTRY(TestScreenPageClick),
    ENTRY(ShowFileSubMenu), ENTRY(ShowMainMenuItems), ENTRY(DeclareGameOver),
    ENTRY(RefreshProjectList), ENTRY(ShowSourceBackground), ENTRY(OpenReports),
    ENTRY(StartDeptHeadOptions), ENTRY(OpenReleaseCalendar), ENTRY(OpenBankScreen),
    ENTRY(OpenDailyFlixPaper), ENTRY(DrawStudioBungalows), ENTRY(DrawStandingsPanel),
    ENTRY(OpenHallOfFame), ENTRY(OpenFreewayMap), ENTRY(OpenAwardHistory), ENTRY(OpenVaultScreen),
    ENTRY(StartTalentPool), ENTRY(ShowManual), ENTRY(PickLoveLine), ENTRY(OpenAgendaScreen),
    ENTRY(OpenTopTen), ENTRY(OpenWelcomeScreen), ENTRY(OpenAboutScreen), ENTRY(ShowDateLabel),
    ENTRY(ResetMainScreenSelection), ENTRY(FileMenuClick), ENTRY(ShowMainMenuPanel),
    ENTRY(DrawGameOptionsPanel), ENTRY(DrawAdvancedOptionsPanel), ENTRY(DrawAdvancedGameOptions),
    ENTRY(StartOrResumeGame), ENTRY(StartGame), ENTRY(DrawCostToDatePage),
    ENTRY(RefreshProjectSummary), ENTRY(OpenDevelopmentSheet), ENTRY(OpenProductionSheet),
    ENTRY(DrawDeptHeadOptions), ENTRY(OpenCastingScreen), ENTRY(DrawProductionSchedule),
    ENTRY(RedrawMarketingScreen), ENTRY(DrawReleaseDisplay), ENTRY(OpenTestScreenPage),
    ENTRY(PrepareEndCredits), ENTRY(OpenTurnaroundScreen), ENTRY(BuildBidScreen),
    ENTRY(AskPitchPurchase), ENTRY(AskPackagePurchase), ENTRY(CutEndCreditLines),
    ENTRY(DrawFinancialStatement), ENTRY(DrawStudioCashReport), ENTRY(DrawBoxOfficeReport),
    ENTRY(ShowPersonalAssetsReport), ENTRY(OpenStudioComparison), ENTRY(SetNewHouseDefaults),
    ENTRY(DrawHouseScreen), ENTRY(DrawShipScreen), ENTRY(DrawAircraftScreen), ENTRY(DrawArtGallery),
    ENTRY(OpenRevenueBreakdown), ENTRY(DrawStudioAwards), ENTRY(ShowReleaseSummary),
    ENTRY(DrawSequelPage), ENTRY(DrawProjectListRows), ENTRY(SelectProjectInList),
    ENTRY(HighlightProjectCostToDate), ENTRY(ShowSaveForm), ENTRY(ShowLoveForm),
    ENTRY(ShowHistoryForm), ENTRY(ShowSourceBGForm), ENTRY(ShowBackgroundDesigner),
    ENTRY(ShowPathForm), ENTRY(CloseManual), ENTRY(OpenImageManager), ENTRY(OpenChangeScreen),
    ENTRY(OpenTalentDBEditor), ENTRY(OpenSourceDBEditor), ENTRY(HideAssistantWindow),
    ENTRY(BuildPopUpPanel), ENTRY(OpenHireWriterPage), ENTRY(HireWriterPageClick),
    ENTRY(ShowFranchiseEarnings), ENTRY(SetMenuBarEntry3Flag), ENTRY(ShowScreenSizeBoxes),
};
// clang-format on
#undef ENTRY

TEST(HookTable, TheEntryListIsTheHeaders) {
    std::vector<std::string> listed;
    for (const Entry& e : kEntries) listed.emplace_back(e.name);
    EXPECT_EQ(listed, DeclaredEntries());
}

// The assistant window's background painter was never filled, so the picture chosen in the
// options was stored and never drawn.
TEST_F(HookWiring, EveryEntryIsFilledOnceTheWindowIsBuilt) {
    // The faces of the history and filmography windows, handed over while those are open.
    const std::set<std::string> ownWindows = {"gForm", "filmForm"};
    Form1 form;
    for (const Entry& e : kEntries) {
        if (ownWindows.count(e.name)) continue;
        EXPECT_TRUE(e.filled(Hooks, StartHooks())) << e.name << " is filled by nothing";
    }
}

// Called: read anywhere but on the left of an assignment, named by a router row, or the entry
// an owner step falls back on.
TEST(HookTable, EveryEntryIsCalled) {
    for (const Entry& e : kEntries) {
        const std::string n = e.name;
        const std::regex call("Hooks\\." + n + R"(\b(?!\s*=[^=])|\bH(ookTable)?::)" + n +
                              "\\b|return &h\\." + n + ";");
        EXPECT_TRUE(AnySource(n, call)) << n << " is called by nothing";
    }
}

// Answered: an owner compares the step or has a case for it. Run: named anywhere else.
TEST(HookTable, EveryOwnerStepIsAnsweredAndRun) {
    const std::vector<std::string> steps = DeclaredOwnerSteps();
    ASSERT_GT(steps.size(), 10u);
    for (const std::string& s : steps) {
        const std::string word = "OwnerStep::" + s;
        const std::string v = word + "\\b";
        const std::regex answered("step == " + v + "|case " + v);
        EXPECT_TRUE(AnySource(word, answered)) << s << " is answered by no owner";
        bool run = false;
        for (const auto& [name, text] : GameSources()) {
            if (name == "src/core/hooks.h" || text.find(word) == std::string::npos) continue;
            run = run || std::regex_search(std::regex_replace(text, answered, ""), std::regex(v));
        }
        EXPECT_TRUE(run) << s << " is run by nothing";
    }
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The bodies of the game's functions written "void Name() {" at the start of a line, by name.
std::map<std::string, std::vector<std::string>> PlainFunctionBodies() {
    std::map<std::string, std::vector<std::string>> bodies;
    const std::string head = "\nvoid ";
    for (const auto& [file, text] : GameSources()) {
        for (std::size_t at = text.find(head); at != std::string::npos;
             at = text.find(head, at + 1)) {
            const std::size_t name = at + head.size();
            std::size_t end = name;
            while (end < text.size() && IsWordChar(text[end])) ++end;
            if (text.compare(end, 4, "() {") != 0) continue;
            const std::size_t open = end + 3;
            std::size_t close = open;
            for (int depth = 0; close < text.size(); ++close) {
                if (text[close] == '{') ++depth;
                if (text[close] == '}' && --depth == 0) break;
            }
            bodies[text.substr(name, end - name)].push_back(text.substr(open, close - open));
        }
    }
    return bodies;
}

// Every layer's Reset...State() is called, directly or through a reset that calls it, from
// ResetAllState, which the program runs at start and the test main before every test: a reset
// left out of that chain leaves its state as the last test or game left it. The talent hire's
// raised-buzz mark was such a one.
TEST(StateReset, EveryLayersResetIsReachedFromResetAllState) {
    const auto bodies = PlainFunctionBodies();
    std::set<std::string> reached;
    std::vector<std::string> todo = {"ResetAllState"};
    while (!todo.empty()) {
        const std::string name = todo.back();
        todo.pop_back();
        if (!reached.insert(name).second || !bodies.count(name)) continue;
        for (const std::string& body : bodies.at(name))
            for (std::size_t i = 0; i < body.size(); ++i) {
                if (!IsWordChar(body[i]) || (i > 0 && IsWordChar(body[i - 1]))) continue;
                std::size_t end = i;
                while (end < body.size() && IsWordChar(body[end])) ++end;
                const std::string called = body.substr(i, end - i);
                if (end < body.size() && body[end] == '(' && bodies.count(called))
                    todo.push_back(called);
                i = end;
            }
    }
    const std::regex reset("Reset\\w*State");
    int resets = 0;
    for (const auto& [name, body] : bodies) {
        if (!std::regex_match(name, reset)) continue;
        ++resets;
        EXPECT_TRUE(reached.count(name)) << name << " is not reached from ResetAllState";
    }
    EXPECT_GT(resets, 50) << "the walk found the resets";

    BuzzRaised = 12;
    const std::string dataPath = DataPath;
    ResetAllState();
    DataPath = dataPath;
    EXPECT_EQ(BuzzRaised, 0);
}

}  // namespace
}  // namespace velmora
