// The random player's runs: each seed plays from the main menu, and every rule holds throughout.
//
// From a seed, thousands of clicks and keys are sent through the window system's own entry into
// whatever window stands on top (the main window, a side window, a modal one), every press held
// for a person's time while the game's timers tick, every question answered with one of the
// buttons it offers, turns ended now and then; among them drags across a list's rows, presses
// that slide off their control, keys held until they repeat (the repeats flagged, or sent as a
// release and a press) and the window system's close of a window. Between the random events it
// follows plans for the roads that take a few steps (random_player_plans.h), and after every
// event the game's rules are checked (random_player_rules.h); now and then every window that
// opened is closed again, first as the window system closes it. The input driver
// (random_player_input.h) keeps a person's clock: the game's timers, and the toolkit's own of its
// lists and scroll bars, tick only on it, never on the real one, and the run plays in a data
// folder whose path is as long in every run, with a home folder of its own, so a seed plays the
// same road each run however busy the machine, whatever the test's folder is named and whatever
// the machine's home.
//
// VELMORA_RANDOM_PLAYER_SEEDS picks the seeds ("7", "1 2 3", "1-40"; three seeds by default),
// VELMORA_RANDOM_PLAYER_EVENTS the events of each (1,500 by default); a failure prints its seed
// and the events that led to it, and writes the whole list to build/random_player/seed-<n>.txt
// (VELMORA_RANDOM_PLAYER_LOG=1 writes it for every seed, VELMORA_RANDOM_PLAYER_TRACE=1 prints
// each event as it is sent); a program that dies prints the event and the window closed last.
// Each seed prints its figures at its end: the share of its events played in a game and on a
// project sheet, the screens it reached, and the postings of people's studios at each stage of
// a film's life. The figure table of the run (a row a seed, the acts each new rule judged, the
// stages of a person's film posted, how the seed ended, the screens reached) is printed in one
// block once the runs of the process end, and kept in build/random_player/figures.txt: under
// ctest, where each seed is a process of its own and a passing test's output is not shown, the
// file holds the rows of every seed once the last has run.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/form1.h"
#include "app/master_checks.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "assistant/assistant_form.h"
#include "assistant/help_editor.h"
#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "devtools/soak_driver.h"
#include "finance/ledger.h"
#include "gfx/main_window_boxes.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "projects/project_schedule.h"
#include "random_player.h"
#include "random_player_input.h"
#include "random_player_report.h"
#include "random_player_rules.h"
#include "random_player_screen.h"
#include "random_player_seeds.h"
#include "release/release_bookings.h"
#include "release/stored_result.h"
#include "setup/calendar_tables.h"
#include "setup/main_menu.h"
#include "setup/saved_games.h"
#include "support/game_hashes.h"
#include "support/test_support.h"
#include "turn/turn_fixture.h"
#include "turn/turn_phases.h"

namespace velmora::random_player {
namespace {

namespace fs = std::filesystem;

// The figure table as the last run of this process left it (empty when none ran).
std::string gFigureTable;

// Prints the figure table at the end of the process, in one block, when a run wrote to it.
class FigureTableAtTheEnd : public ::testing::Environment {
  public:
    void TearDown() override {
        if (gFigureTable.empty()) return;
        std::printf("\nThe random player's figures (also in %s/figures.txt):\n\n%s\n",
                    ReportFolder().c_str(), gFigureTable.c_str());
    }
};
[[maybe_unused]] ::testing::Environment* const kFigureTable =
    ::testing::AddGlobalTestEnvironment(new FigureTableAtTheEnd);

// The run's data folder, in place of the test's while the run plays: its path is as long in every
// run (the process's number written with ten digits), where the test's folder name takes a
// random number of digits. The path stands in texts whose width the layout measures: the music
// chooser's drive list names the data folder, and its drop-down is as wide as its widest row, so
// a click at the same share of the drop-down fell a pixel or two further along in one run than
// in another (seed 8 at event 777). The same list, and the image manager's and the background
// designer's, name the home folder too: the run's home is an empty folder inside the run's, so
// neither the machine's home path nor what it holds changes a seed's road.
class RunDataFolder {
  public:
    RunDataFolder() : path_(fs::path("/tmp") / ("velmora-random-player-" + TenDigits(::getpid()))) {
        std::error_code ec;
        fs::remove_all(path_, ec);
        fs::create_directories(path_);
        fs::copy(test::DataDir(), path_, fs::copy_options::recursive);
        DataPath = path_.string();
        SetDocumentsFolderOverride((path_ / "Documents").string());
        if (const char* home = std::getenv("HOME")) machineHome_ = home;
        fs::create_directories(path_ / "Home");
        ::setenv("HOME", (path_ / "Home").c_str(), 1);
    }
    ~RunDataFolder() {
        CloseAllFiles();
        DataPath = test::DataDir().string();
        SetDocumentsFolderOverride(test::DocumentsDir().string());
        if (machineHome_)
            ::setenv("HOME", machineHome_->c_str(), 1);
        else
            ::unsetenv("HOME");
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    RunDataFolder(const RunDataFolder&) = delete;
    RunDataFolder& operator=(const RunDataFolder&) = delete;

  private:
    static std::string TenDigits(long n) {
        std::string digits = std::to_string(n);
        return std::string(digits.size() < 10 ? 10 - digits.size() : 0, '0') + digits;
    }
    fs::path path_;
    std::optional<std::string> machineHome_;
};

// A game near its end, saved in slot SG001 for a run to load: ten studios at the shortest
// release goal, played by the computer until a studio other than the person's stands a film or
// two short of it; the person's studio 1 keeps the films the computer made for it. The main
// menu then stands as at the start.
// The computer's studio a film short of the goal has a second film, ready for release, booked
// into the month of its goal film: the release check that reaches the goal then has a film of the
// studio still due, which it must not premiere after the game's end. The game is saved before the
// computer's studios play their month, so their release checks to come take the films booked for
// this month. The months are played on until such a studio stands with a film booked for this
// month; the second film is booked through the release calendar's own booking. False when the
// game ended first.
bool BookASecondFilmWithTheGoalFilm(int goal, const ScreenAction& playAMonth) {
    for (int months = 0; months < 36 && !CurGame.GameOver.isSet(); ++months, playAMonth()) {
        const int month = CurGame.GameMonth[1];
        const int year = CurGame.GameYear;
        const long due = year * 12L + month;
        for (int studio = 2; studio <= 10; ++studio) {
            if (Players[studio].PremiereCount != goal - 1) continue;
            const KeepCurPlayer keep(studio);
            // Its films due in its coming release check, and one ready for release by then that
            // is not: its first cut made, or made in the month's production check, which comes
            // before the release check.
            int dueFilms = 0, second = 0;
            for (int slot = 1; slot <= kProjectSlots; ++slot) {
                ProjectRec p;
                GetRecord(CurGame.ProjectFileNo, studio * kProjectSlots + slot - kProjectSlots, p);
                if (p.ProjectIdx != slot) continue;
                const bool booked = p.ReleaseMonth >= 1;
                if (booked && p.ReleaseYear * 12L + p.ReleaseMonth <= due) {
                    ++dueFilms;
                } else if (p.ReadyForRelease.isSet() || (p.PostProductionStarted.isSet() &&
                                                         PhaseCalendarOf(p).EndsIn(3).Serial() <=
                                                             CalendarMonth{month, year}.Serial())) {
                    second = slot;
                }
            }
            if (dueFilms >= 2) return true;
            if (dueFilms == 0 || second == 0) continue;
            const int thisMonth = 1;  // the calendar's month of the game's month
            for (int week = 1; week <= CalendarWeeksInMonth(month); ++week)
                for (int row = 1; row <= kCalendarRows; ++row) {
                    if (Calendar[thisMonth].BookedStudio(week, row) != 0) continue;
                    CurSlot = second;
                    BookProjectRelease(thisMonth, week, row, month, year,
                                       week == SpecialWeekOfMonth(month) ? week : 0);
                    return true;
                }
        }
    }
    return false;
}

void SaveAGameNearItsGoal(bool secondFilmDue) {
    test::StartTenStudioComputerGame(1, [] {
        CurGame.GameLength = 1;
        CurGame.GoalWinOn = true;
    });
    const auto most = [] {
        int n = 0;
        for (int s = 2; s <= 10; ++s) n = std::max<int>(n, Players[s].PremiereCount);
        return n;
    };
    const int goal = ReleaseGoalForGameLength(CurGame.GameLength);
    // The trade paper a death or a bankruptcy opens is the driver's to count, as in the soak:
    // its modal window would wait for a reader before the person has his studio.
    const ScreenAction paper = Hooks.OpenDailyFlixPaper;
    Hooks.OpenDailyFlixPaper = [] {};
    while (most() < goal - 2 && !CurGame.GameOver.isSet()) PlayComputerMonths(1);
    if (secondFilmDue) {
        ASSERT_TRUE(BookASecondFilmWithTheGoalFilm(goal, [] { PlayComputerMonths(1); }))
            << "no computer's studio stood a film short of the goal with a film booked";
    }
    Hooks.OpenDailyFlixPaper = paper;
    ASSERT_FALSE(CurGame.GameOver.isSet());
    // The month driver played the person's studio too: it is the person's again.
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameDesc = "Near the goal";
    CurGame.SlotName = "SG001";
    if (CurGame.TurnIndex == 0) CurGame.TurnIndex = 1;
    ASSERT_TRUE(SaveTheGame());
    ReturnToMainMenu(true);
    ShowMainMenuPanel();
}

// Plays a run from the main menu: its first game started through the new-game screens, or
// loaded from a game near its end.
std::string PlayOne(const RunSpec& spec) {
    // The program's data folder as the installation leaves it, and its main menu; the player
    // starts the run's first game through the new-game screens, as later ones.
    test::WriteFullSizeDatabases();
    const RunDataFolder folder;
    auto form = std::make_unique<Form1>();
    DataImageFolder = test::ImageDir();
    HandBoxesToGraphicsHost();
    PrepareDataFolders();
    WriteMasterDatabases();
    form->show();
    ShowMainMenuPanel();
    if (spec.nearItsGoal) SaveAGameNearItsGoal(spec.secondFilmDueAtTheGoal);
    form->SyncLabels();
    RandomPlayer player(*form, spec);
    player.OnFailure([&](const std::string& failure) {
        std::fprintf(stderr, "%s",
                     Report(spec, player.EventsSent(), player.Log(), failure).c_str());
    });
    WatchForDeath();
    const std::string failure = player.Play();
    ClearDeathNote();
    std::printf("seed %u: %s\nseed %u figures: %s\n", spec.seed, player.Reached().c_str(),
                spec.seed, player.Figures().c_str());
    std::printf("seed %u film: %s\n", spec.seed, player.FilmFigures().c_str());
    // A run that broke no rule played what it was asked, across the game's screens: a player
    // whose events stopped or never left one screen would hold every rule by checking nothing.
    if (failure.empty()) {
        EXPECT_EQ(player.EventsSent(), spec.events) << player.Reached();
        if (spec.events >= 500) {
            EXPECT_GT(player.ScreensSeen(), 1) << player.Reached();
        }
        // A long run plays the game: most of it in a game, some of it on a film's sheet, and
        // its clicks on list rows were judged.
        if (spec.events >= 1000) {
            EXPECT_GT(2 * player.InPlay(), player.EventsSent()) << player.Figures();
            EXPECT_GT(player.OnSheet(), 0) << player.Figures();
            EXPECT_GT(player.ListClicksChecked(), 0) << player.Figures();
        }
    }
    // The CI seeds take people's films through every stage of their lives: a seed that no
    // longer reaches a stage it reached leaves the rules of that stage unwatched.
    std::string unposted;
    if (failure.empty() && spec.events == 1500) {
        for (const auto& [name, categories] : FilmStagesOf(spec.seed)) {
            EXPECT_GT(player.StagePostings(categories), 0)
                << "seed " << spec.seed << " made no " << name << " posting of a "
                << "person's studio: " << player.FilmFigures();
            if (player.StagePostings(categories) == 0) unposted += " " + name;
        }
    }
    // The run's row of the figure table; the table is printed once the runs of this process end.
    std::string result = unposted.empty() ? "ok" : "no posting of a person's studio at" + unposted;
    if (!failure.empty())
        result = "failed after event " + std::to_string(player.EventsSent()) + ": " +
                 Quoted(failure.substr(0, failure.find('\n')));
    std::vector<RunSpec> runs = SeedRuns();
    for (const RunSpec& kept : KeptRuns()) runs.push_back(kept);
    gFigureTable = WriteFigureRow(spec, player.FigureRow(result), player.ScreensLine(), runs);
    if (std::getenv("VELMORA_RANDOM_PLAYER_LOG"))
        Report(spec, player.EventsSent(), player.Log(), "(the whole run)");
    std::string report =
        failure.empty() ? "" : Report(spec, player.EventsSent(), player.Log(), failure);
    form.reset();
    return report;
}

std::string RunName(const ::testing::TestParamInfo<RunSpec>& info) {
    return "seed" + std::to_string(info.param.seed) + "_" + std::to_string(info.param.people) +
           "people_" + std::to_string(info.param.events) + "events" +
           (info.param.nearItsGoal ? "_nearItsGoal" : "") +
           (info.param.secondFilmDueAtTheGoal ? "_secondFilmDue" : "");
}

struct RandomPlayerRun : ::testing::TestWithParam<RunSpec> {};

TEST_P(RandomPlayerRun, EveryRuleHoldsAfterEveryEvent) {
    EXPECT_EQ(PlayOne(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerRun, ::testing::ValuesIn(SeedRuns()), RunName);

// The music chooser's drive list named the machine's home folder, and its drop-down is as wide as
// its widest row: under a home of another length a seed's clicks fell elsewhere. In a run the
// home the game sees is the run's own, whatever the machine's, and the machine's comes back.
TEST(RandomPlayerRunFolder, TheHomeIsTheRunsWhateverTheMachinesHome) {
    const std::optional<std::string> before =
        std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
    std::vector<std::string> seen;
    for (const char* machine : {"/h", "/home/a-person-with-a-much-longer-name"}) {
        ::setenv("HOME", machine, 1);
        {
            const RunDataFolder folder;
            seen.push_back(QDir::homePath().toStdString());
            EXPECT_TRUE(fs::is_directory(seen.back()));
        }
        EXPECT_STREQ(std::getenv("HOME"), machine);
    }
    EXPECT_EQ(seen[0], seen[1]);
    if (before)
        ::setenv("HOME", before->c_str(), 1);
    else
        ::unsetenv("HOME");
}

using test::MadeFilm;

// The player's rules installed over `form` with a run's dice, log and figures of their own, and
// no run: a test posts as the game would and reads what the rules made of it.
struct RulesAlone {
    explicit RulesAlone(Form1& form)
        : input(form, dice, log, figures), rules(form, input, dice, log, figures) {
        rules.Install();
    }
    Dice dice{1};
    RunLog log;
    RunFigures figures;
    PlayerInput input;
    PlayerRules rules;
};

// A territory sold $1 short passed the amount rule where its offer was shown cut ("$2,34…"): a
// cut figure matched any amount it starts. It is judged by the whole figure it stands for now,
// and not at all where none is known.
TEST(RandomPlayerRules, AFigureShownCutIsJudgedByTheWholeFigureItStandsFor) {
    Form1 form;
    CurGame.HumanFlags[1] = Flag::True;
    const std::string cut = "$2,34\x85";
    const struct {
        std::string shown;
        std::optional<Money> whole;
        std::int64_t posted;
        bool fails;
    } cases[] = {
        // shown        the whole figure        posted   fails
        {"$2,345,000", std::nullopt, 2345000, false},
        {"$2,345,000", std::nullopt, 2344999, true},
        {cut, Money(2345000), 2345000, false},
        {cut, Money(2345000), 2344999, true},
        {cut, Money(2345000), 2349999, true},
        {cut, Money(2355000), 2355000, true},  // the digits shown are not the whole's start
        {cut, std::nullopt, 2344999, false},   // not judged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Quoted(c.shown) + " posted " + std::to_string(c.posted));
        RulesAlone run(form);
        const std::size_t first = run.rules.PostingsMade();
        LedgerPostingRecorder(Ledger::ForeignTerritorySale, 1, Money(c.posted));
        run.rules.CheckAccepted("the offer", c.shown, first, {Ledger::ForeignTerritorySale},
                                c.whole);
        run.rules.Remove();
        EXPECT_EQ(run.log.Failed(), c.fails) << run.log.Failure();
    }
}
// A person's studio pays its monthly expense once a game month, the amount the game's
// difficulty sets: a second charge in the month (the postings and the cash moving alike) or
// another amount breaks the rule, a charge in the next month or of a computer's studio does not.
TEST(RandomPlayerRules, APersonsStudioPaysItsMonthlyExpenseOnceAMonth) {
    Form1 form;
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.Difficulty = 2;
    CurGame.MonthlyExpense[2] = Money(200000);
    const Money due(200000);
    const struct {
        const char* name;
        std::vector<std::tuple<int, int, Money>> charges;  // studio, game month, amount
        bool fails;
    } cases[] = {
        {"one a month", {{1, 4, due}, {1, 5, due}}, false},
        {"twice in a month", {{1, 4, due}, {1, 4, due}}, true},
        {"another amount", {{1, 4, Money(100000)}}, true},
        {"a computer's studio twice", {{2, 4, due}, {2, 4, due}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RulesAlone run(form);
        for (const auto& [studio, month, amount] : c.charges) {
            CurGame.GameMonth[2] = static_cast<std::int16_t>(month);
            LedgerPostingRecorder(Ledger::MonthlyExpense, studio, amount);
        }
        run.rules.Remove();
        EXPECT_EQ(run.log.Failed(), c.fails) << run.log.Failure();
    }
}

// Every step of the month leaves CurPlayer on the studio it found, also one that ends the game:
// a release check that ended the game on another studio went on reading that studio's slots.
TEST(RandomPlayerRules, EveryStepOfTheMonthLeavesCurPlayerOnItsStudio) {
    Form1 form;
    const struct {
        const char* name;
        std::function<void()> step;
        bool fails;
    } cases[] = {
        {"keeps it", [] {}, false},
        {"walks the studios and gives it back",
         [] {
             const int studio = CurPlayer;
             for (CurPlayer = 1; CurPlayer <= 10; ++CurPlayer) {
             }
             CurPlayer = studio;
         },
         false},
        {"leaves it on the last person's studio", [] { CurPlayer = 1; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TurnPhases.CheckForRelease = c.step;
        TurnPhases.StartPremiere = c.step;
        CurProject = MadeFilm();  // the premiere's film is one the premiere rule lets through
        RulesAlone run(form);
        for (PhaseBody TurnPhaseSet::*slot :
             {&TurnPhaseSet::CheckForRelease, &TurnPhaseSet::StartPremiere}) {
            CurPlayer = 5;
            (TurnPhases.*slot)();
        }
        run.rules.Remove();
        EXPECT_EQ(run.log.Failed(), c.fails) << run.log.Failure();
        // The steps are the game's own again.
        CurPlayer = 5;
        TurnPhases.CheckForRelease();
        EXPECT_EQ(CurPlayer, c.fails ? 1 : 5);
    }
}

// No film premieres unready: a film premieres only once its three phases ran, its first cut is
// made and no re-edit runs, whichever studio's it is.
TEST(RandomPlayerRules, NoFilmPremieresUnready) {
    Form1 form;
    const struct {
        const char* name;
        void (*unmake)(ProjectRec&);
        std::string why;  // "" holds
    } cases[] = {
        {"made", [](ProjectRec&) {}, ""},
        {"never started",
         [](ProjectRec& p) {
             p.PreProductionStarted = false;
             p.ProductionStarted = false;
         },
         "its pre-production never began"},
        {"still shooting", [](ProjectRec& p) { p.PostProductionStarted = false; },
         "its post-production never began"},
        {"in post-production", [](ProjectRec& p) { p.ReadyForRelease = false; },
         "it has no first cut ready for release"},
        {"a re-edit running", [](ProjectRec& p) { p.ReleaseDelay = 2; },
         "a re-edit of 2 months still runs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int premiered = 0;
        TurnPhases.StartPremiere = [&premiered] { ++premiered; };
        RulesAlone run(form);
        CurPlayer = 4;
        CurProject = MadeFilm();
        CurProject.Title = "Night Shift";
        CurProject.ProjectIdx = 6;
        c.unmake(CurProject);
        TurnPhases.StartPremiere();
        run.rules.Remove();
        EXPECT_EQ(premiered, 1) << "the rule judges, the premiere goes on";
        EXPECT_EQ(run.log.Failed(), !c.why.empty());
        if (c.why.empty()) continue;
        const std::string& failure = run.log.Failure();
        EXPECT_NE(failure.find("film \"Night Shift\" of studio 4, slot 6, premiered unready in "),
                  std::string::npos)
            << failure;
        EXPECT_NE(failure.find(c.why), std::string::npos) << failure;
    }
}

// No premiere begins once the game is over: a release check that went on past the premiere that
// reached the goal began the premiere of the next film of its studio due in it.
TEST(RandomPlayerRules, NoPremiereBeginsAfterTheGameHasEnded) {
    Form1 form;
    for (const bool stops : {true, false}) {
        SCOPED_TRACE(stops ? "the check stops at the goal film" : "the check goes on");
        CurGame.GameOver = Flag::False;
        // Each premiere reaches the goal; the check has two films due.
        TurnPhases.StartPremiere = [] { CurGame.GameOver = Flag::True; };
        TurnPhases.CheckForRelease = [stops] {
            for (int film = 1; film <= 2; ++film) {
                if (stops && CurGame.GameOver.isSet()) return;
                TurnPhases.StartPremiere();
            }
        };
        RulesAlone run(form);
        TurnPhases.CheckForRelease();
        const std::string broken = run.rules.PremieredAfterTheEnd();
        run.rules.Remove();
        EXPECT_EQ(broken.empty(), stops) << broken;
        if (!stops) {
            EXPECT_NE(broken.find("began its premiere after the game's end"), std::string::npos)
                << broken;
        }
    }
    CurGame.GameOver = Flag::False;
}

// Every page of the assistant's window has words and a way on, and a page that waits for an
// answer offers two: the free help record shown for a question the help file lacked (a start
// moved over another film's booking) showed its placeholder title and the line on how to
// close, and undid the move unasked.
TEST(RandomPlayerRules, AnAssistantPageHasWordsAndAWayOn) {
    const std::string howToClose = "Press Escape or Space, or click Close, to close.";
    const std::string noHelp = "There is no help text for this item yet.";
    test::WriteDataFile("MstFiles/gamedict.dat",
                        test::DictionaryBytes({{390, howToClose}, {1269, noHelp}}, 2200));
    OpenGameDict();
    Form1 form;
    const std::string close = "\r\n\r\n" + howToClose;
    const struct {
        const char* name;
        std::string text, first, second;
        bool exit;  // a close stands on the window
        const char* wait;
        bool fails;
    } cases[] = {
        // name, text, its two answers, a close standing, the wait, whether the rule breaks
        {"a help", "Start Date Missed\r\n\r\nChoose a new start." + close, "", "", true,
         "assistant window", false},
        {"a free record", std::string(kFreeHelpTitle) + close, "", "", true, "assistant window",
         true},
        {"nothing but the close", close, "", "", true, "assistant window", true},
        // The game's own line for a record with no words passed for words.
        {"a record emptied of its words", "Start Date Missed\r\n\r\n" + noHelp + "\r\n" + close, "",
         "", true, "assistant window", true},
        {"no way on", "A page\r\n\r\nof words.", "", "", false, "assistant window", true},
        {"a question", "Withdraw?\r\n\r\nThey would withdraw.", "Yes", "No", false,
         "assistant question", false},
        {"a question without answers", "Withdraw?\r\n\r\nThey would withdraw.", "", "", true,
         "assistant question", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RulesAlone run(form);
        AssistantWindowState& w = AsstForm;
        w.Visible = true;
        w.Picture1Visible = false;
        w.AsstLabel.Visible = true;
        w.AsstLabel.Caption = c.text;
        const std::string answers[2] = {c.first, c.second};
        for (std::size_t k = 0; k < 2; ++k) {
            w.AsstAction[k].Visible = !answers[k].empty();
            w.AsstAction[k].Caption = answers[k];
        }
        for (WindowLabel& e : w.AsstExit) e.Visible = c.exit;
        AsstPageRecorder({c.text, c.first, c.second, false});
        run.rules.AtWait(c.wait);
        run.rules.Remove();
        EXPECT_EQ(run.log.Failed(), c.fails) << run.log.Failure();
    }
    AsstForm = AssistantWindowState{};
}

INSTANTIATE_TEST_SUITE_P(Kept, RandomPlayerRun, ::testing::ValuesIn(KeptRuns()), RunName);

}  // namespace
}  // namespace velmora::random_player
