// A random player: from a seed, thousands of clicks and keys sent through the window system's own
// entry into whatever window stands on top (the main window, a side window, a modal one), every
// press held for a person's time while the game's timers tick, every question answered with one of
// the buttons it offers, turns ended now and then; among them drags across a list's rows, presses
// that slide off their control, keys held until they repeat (the repeats flagged, or sent as a
// release and a press) and the window system's close of a window. Between the random events it
// follows plans for the roads that take a few steps: the run's first game and every later one
// started through the new-game screens or loaded through the load window, a save through the
// saved-game window and Enter, Space or Escape held there, the bank's loan, repayment and transfer
// after an amount is held, a story source bought through its kind, its row and its price, stretches
// of a film's life on its project sheet, and a person's film taken from its source through its
// writer, greenlight, casting, production, marketing and release, the turns ended while it is
// written or made. After every event the game's rules are checked: the game answers (its main
// window stands, takes input and is not left on the screen of a window gone), the soak's rules over
// the records, cash moved only by postings and a person's loan and owner's money too, the amount a
// person accepts (a price, an amount entered at the bank) the amount posted, each new project paid
// by its own price (or an own idea or a sequel; a price of 0 is no exception), a chosen list row
// highlighted and named by its window's state, the saved-game window writing or deleting only the
// slot it highlighted and named, an auto-save writing only the game's own slot, the game's slot
// changed only by a save or a load; and now and then every window that opened is closed again,
// first as the window system closes it.
//
// VELMORA_RANDOM_PLAYER_SEEDS picks the seeds ("7", "1 2 3", "1-40"; three seeds by default),
// VELMORA_RANDOM_PLAYER_EVENTS the events of each (1,500 by default); a failure prints its seed
// and the events that led to it, and writes the whole list to build/random_player/seed-<n>.txt
// (VELMORA_RANDOM_PLAYER_LOG=1 writes it for every seed, VELMORA_RANDOM_PLAYER_TRACE=1 prints
// each event as it is sent); a program that dies prints the event and the window closed last.
// Each seed prints its figures at its end: the share of its events played in a game and on a
// project sheet, the screens it reached, and the postings of people's studios at each stage of
// a film's life. The game's timers tick only on the person's clock the player keeps, never on
// the real one, so a seed plays the same road each run however busy the machine.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/form1.h"
#include "app/master_checks.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "devtools/soak_driver.h"
#include "devtools/soak_rules.h"
#include "finance/ledger.h"
#include "gfx/main_window_boxes.h"
#include "gfx/menu_bar.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "release/release_calendar.h"
#include "setup/main_menu.h"
#include "setup/save_form.h"
#include "support/game_hashes.h"
#include "support/held_key.h"
#include "support/test_support.h"
#include "turn/turn_phases.h"
#include "ui/amount_field.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"
#include "ui/popup_panel.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

// The window system's own entries for a mouse and a key event, which Qt's test library drives
// too (Qt GUI exports them): from here an event takes the road of a real one.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type t, int k,
                                    Qt::KeyboardModifiers mods, const QString& text, bool autorep,
                                    ushort count);

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kEndTurnEntry = 22;
constexpr int kFileEntry = 0;

// One run: its seed, the people taking turns and the events sent.
struct RunSpec {
    unsigned seed = 1;
    int people = 1;
    int events = 600;
};

// What a seed found, kept so that the fault stays mended: each runs in every test run. A seed
// is kept only while it still fails with its mend undone (the roads change as the game does).
struct KeptSeed {
    unsigned seed;
    int people;
    int events;
    const char* found;
};
const KeptSeed kKeptSeeds[] = {
    {42, 3, 60,
     "the background designer, opened from the main menu with no game (event 10) and closed by "
     "the window system (event 11), left the main menu on its screen, taking no input"},
};

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '\r') continue;
        if (c == '\x85') {  // the cut mark, written as the screen shows it
            out += "\xE2\x80\xA6";
            continue;
        }
        out += c == '\n' ? ' ' : c;
        if (out.size() > 90) {
            out += "...";
            break;
        }
    }
    return out + "\"";
}

// What a label or a button shows; empty for any other widget.
QString ShownText(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

// The first visible label or button of the window itself whose text passes `fits`.
template <typename Fits>
QWidget* FindShown(QWidget* window, Fits fits) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window) continue;
        const QString shown = ShownText(w);
        if (!shown.isEmpty() && fits(shown)) return w;
    }
    return nullptr;
}

// A short name of a widget for the event list: its class and what it shows.
std::string Describe(const QWidget* w) {
    if (!w) return "nothing";
    std::string name = w->metaObject()->className();
    const QString shown = w->isWindow() ? w->windowTitle() : ShownText(w);
    if (!shown.isEmpty()) name += " " + Quoted(shown.toStdString());
    return name;
}

// The window the player closed last and the event under way, for a run whose program dies: a
// crash prints them before the process ends (the event list is in memory only).
char gDeathNote[512] = "";

void PrintDeathNote() {
    if (gDeathNote[0] == '\0') return;
    const std::size_t n = std::strlen(gDeathNote);
    [[maybe_unused]] const auto written = ::write(2, gDeathNote, n);
}

void DiedOnSignal(int sig) {
    PrintDeathNote();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void WatchForDeath() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(PrintDeathNote);
#else
    for (const int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, DiedOnSignal);
#endif
}

class RandomPlayer : public QObject {
  public:
    RandomPlayer(Form1& form, const RunSpec& spec) : form_(form), spec_(spec), rng_(spec.seed) {}

    // Called with the first failure as it happens.
    std::function<void(const std::string&)> onFailure_;

    // Plays the run and returns the failure (empty when every rule held).
    std::string Play() {
        InstallWatchers();
        QEventLoop loop;
        loop_ = &loop;
        Post();
        loop.exec();
        loop_ = nullptr;
        RemoveWatchers();
        return failure_;
    }
    const std::vector<std::string>& Log() const { return log_; }
    // What the run reached: screens, windows, questions, turns, saved-game windows.
    std::string Reached() const {
        std::string windows;
        for (const std::string& w : windowsSeen_) windows += " " + w;
        return std::to_string(sent_) + " events, " + std::to_string(screensSeen_.size()) +
               " screens, " + std::to_string(messages_) + " questions answered, " +
               std::to_string(turnsEnded_) + " turns ended, " + std::to_string(saveWindows_) +
               " saved-game windows; windows:" + windows;
    }
    // The figures of the run: how much of it was played in a game and on a project's sheet.
    std::string Figures() const {
        const auto share = [this](int n) {
            return std::to_string(sent_ == 0 ? 0 : (100 * n + sent_ / 2) / sent_) + "%";
        };
        std::string screens;
        for (const int s : screensSeen_) screens += " " + std::to_string(s);
        return std::to_string(inPlay_) + " of " + std::to_string(sent_) + " events in a game (" +
               share(inPlay_) + "), " + std::to_string(onSheet_) + " on a project sheet (" +
               share(onSheet_) + "), " + std::to_string(newGamePlans_) + " new games planned, " +
               std::to_string(bankActs_) + " bank acts, " + std::to_string(buyClicks_) +
               " clicks on a source's price, " + std::to_string(listClicksChecked_) +
               " list clicks judged, " + std::to_string(timerTicks_) +
               " timer ticks made; " + std::to_string(screensSeen_.size()) +
               " screens:" + screens;
    }
    // The postings of people's studios at each stage of a film's life.
    int StagePostings(const std::vector<int>& categories) const {
        int n = 0;
        for (const int c : categories)
            if (const auto it = peoplesPostings_.find(c); it != peoplesPostings_.end())
                n += it->second;
        return n;
    }
    std::string FilmFigures() const {
        std::string statuses;
        for (const int s : filmStatuses_) statuses += " " + std::to_string(s);
        return "postings by people's studios: " +
               std::to_string(StagePostings({Ledger::SourcePurchase})) + " source, " +
               std::to_string(StagePostings({Ledger::WriterFee})) + " writer, " +
               std::to_string(StagePostings({Ledger::PreProductionCost})) +
               " pre-production, " + std::to_string(StagePostings({Ledger::ProductionCost})) +
               " production, " +
               std::to_string(StagePostings({Ledger::PandACost, Ledger::ForeignPandACost})) +
               " P&A, " + std::to_string(StagePostings({Ledger::FilmReleased})) + " release, " +
               std::to_string(StagePostings({Ledger::ForeignTerritorySale})) +
               " territory sale; " + std::to_string(filmPlans_) +
               " film plans, statuses met:" + statuses;
    }
    int EventsSent() const { return sent_; }
    int ScreensSeen() const { return static_cast<int>(screensSeen_.size()); }
    int InPlay() const { return inPlay_; }
    int OnSheet() const { return onSheet_; }
    int ListClicksChecked() const { return listClicksChecked_; }

  protected:
    // The game's timers tick only as LetTimePass makes them, on the person's clock the player
    // keeps: while it waits at the top, in a window's own loop, and while the game yields to the
    // window system within an event (a month's end, a held press). A real tick there came as the
    // machine's load let it (a 367 ms hold on an amount's arrow stepped it once under load and
    // not at all alone), so a seed played another road on a busy machine. A timer of no window
    // or object (the window system's own wake-up of a wait) keeps the real clock.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Timer || firing_) return false;
        const auto* timer = qobject_cast<QTimer*>(watched);
        return timer != nullptr && timer->parent() != nullptr;
    }
    bool event(QEvent* e) override {
        if (e->type() != kTick) return QObject::event(e);
        Tick();
        return true;
    }

  private:
    static constexpr QEvent::Type kTick = static_cast<QEvent::Type>(QEvent::User + 133);

    void Post() { QCoreApplication::postEvent(this, new QEvent(kTick)); }

    // A line of the event list; with VELMORA_RANDOM_PLAYER_TRACE set it is printed at once too,
    // for a run that ends the process.
    void Note(std::string line) {
        if (trace_) std::fprintf(stderr, "%s\n", line.c_str());
        log_.push_back(std::move(line));
    }

    // The first broken rule ends the run. Its report is written at once: a fatal error unwinds
    // through the window system's frames, which the process may not survive.
    void Fail(const std::string& why) {
        if (!failure_.empty()) return;
        failure_ = why + (lastClosed_.empty() ? "" : "\nthe window closed last: " + lastClosed_);
        Note("FAILED: " + failure_);
        if (onFailure_) onFailure_(failure_);
    }

    // ---- Watching the game ---------------------------------------------------------------

    void InstallWatchers() {
        qApp->installEventFilter(this);
        SetMessageResponder([this](const MessageRequest& r) { return Answer(r); });
        SetPlayerWaitScript(AnswerAsTheDriver);
        LedgerPostingRecorder = [this](int category, int studio, Money amount) {
            postings_.push_back({category, studio, amount});
            if (studio >= 1 && studio <= 10 && CurGame.HumanFlags[studio].isSet())
                ++peoplesPostings_[category];
            if (category == Ledger::SourcePurchase) purchases_.emplace_back(studio, amount);
            if (category == Ledger::TurnaroundSale && amount != Money()) resales_.push_back(amount);
        };
        TurnPhaseRecorder = [this](std::string_view name) {
            if (name == "AutoSave") ++autoSaves_;
            if (name == "ResetWorkBank") ++turnsEnded_;
        };
        showSaveForm_ = Hooks.ShowSaveForm;
        Hooks.ShowSaveForm = [this] {
            ++saveWindows_;
            Run(showSaveForm_);
        };
    }
    void RemoveWatchers() {
        qApp->removeEventFilter(this);
        checker_.reset();
        LedgerPostingRecorder = nullptr;
        TurnPhaseRecorder = nullptr;
        SetPlayerWaitScript(nullptr);
        Hooks.ShowSaveForm = showSaveForm_;
    }

    int Answer(const MessageRequest& r) {
        const std::string& text = r.text;
        std::vector<std::pair<int, const char*>> offered;
        switch (r.buttons()) {
            case MbOkCancel:
                offered = {{AnsOk, "OK"}, {AnsCancel, "Cancel"}};
                break;
            case MbYesNoCancel:
                offered = {{AnsYes, "Yes"}, {AnsNo, "No"}, {AnsCancel, "Cancel"}};
                break;
            case MbYesNo:
                offered = {{AnsYes, "Yes"}, {AnsNo, "No"}};
                break;
            case MbRetryCancel:
                offered = {{AnsRetry, "Retry"}, {AnsCancel, "Cancel"}};
                break;
            default:
                offered = {{AnsOk, "OK"}};
                break;
        }
        std::size_t pick = Below(offered.size());
        // The player stays: a question that would end the program is answered No.
        const bool ending = text.find("quit Velmora") != std::string::npos ||
                            text.find("Exit Velmora") != std::string::npos ||
                            text.find("re-start Velmora") != std::string::npos ||
                            text.find("Close Velmora") != std::string::npos;
        if (ending)
            for (std::size_t k = 0; k < offered.size(); ++k)
                if (offered[k].first == AnsNo) pick = k;
        // The same question again and again (a retry that cannot succeed) is given up.
        repeats_ = text == lastMessage_ ? repeats_ + 1 : 0;
        lastMessage_ = text;
        if (repeats_ > 20) pick = offered.size() - 1;
        ++messages_;
        Note("    message " + Quoted(text) + " answered " + offered[pick].second);
        if ((r.style & 0x70) == MbCritical &&
            (text.find("Fatal Error") != std::string::npos ||
             text.find("Record 0 In Read/Write Project") != std::string::npos))
            Fail("the error report was shown:\n" + text);
        return offered[pick].first;
    }

    // The saved games on disk: each file's size and time, and each game record's bytes.
    struct SlotFile {
        std::uintmax_t size = 0;
        fs::file_time_type time;
        bool operator==(const SlotFile&) const = default;
    };
    using Slots = std::map<std::string, SlotFile>;  // "SG001/Game.dat"
    static Slots ReadSlots() {
        Slots disk;
        std::error_code ec;
        const fs::path root = test::DataDir() / "SavedGames";
        for (const auto& dir : fs::directory_iterator(root, ec)) {
            const std::string name = dir.path().filename().string();
            if (name == "SG000" || !dir.is_directory(ec)) continue;
            disk[name + "/"] = {};
            for (const auto& f : fs::directory_iterator(dir.path(), ec))
                if (f.is_regular_file(ec))
                    disk[name + "/" + f.path().filename().string()] = {f.file_size(ec),
                                                                       f.last_write_time(ec)};
        }
        return disk;
    }

    bool GameInPlay() const { return CurGame.GameRunning.isSet() && !CurGame.GameOver.isSet(); }

    // A line for the event list whenever the screen, the game or the menu bar's gate changed.
    void NoteWhereThePlayerIs() {
        const std::string where =
            "screen " + std::to_string(CurScreen) + " page " + std::to_string(CurPage) +
            (CurGame.GameRunning.isSet() ? ", a game in play" : ", no game") +
            (CurGame.MenuBarReady != 0 ? ", menu bar open" : "") + ", studio " +
            std::to_string(CurPlayer) + (AmtTimer.Enabled ? ", an amount being held" : "");
        if (where != where_) Note("    now " + where);
        where_ = where;
    }

    // The human studios' taken project slots.
    static std::vector<std::pair<int, int>> TakenSlots() {
        std::vector<std::pair<int, int>> taken;
        for (int s = 1; s <= 10; ++s) {
            if (!CurGame.HumanFlags[s].isSet()) continue;
            for (int slot = 1; slot <= kProjectSlots; ++slot)
                if (Players[s].SlotFlags[slot] != Flag::True) taken.emplace_back(s, slot);
        }
        return taken;
    }

    static std::string GameSlot() { return UpperCaseText(CurGame.SlotName.trimmed()); }

    // The slots the saved-game window names as it stands: the row it highlights when that is
    // the row its state chose, and the free slot it offered once Create New was clicked.
    void NoteNamedSlots() {
        named_.clear();
        namedWhy_.clear();
        if (!SaveForm.Loaded) return;
        std::string highlighted;
        for (QWidget* w : SideWindows())
            for (QListWidget* list : w->findChildren<QListWidget*>())
                if (list->isVisible() && list->currentItem() && list->currentItem()->isSelected())
                    highlighted = list->currentItem()->text().left(5).toUpper().toStdString();
        const std::string chosen = SaveForm.ChosenRow >= 0 ? SaveForm.ChosenSlot : "";
        namedWhy_ = "the window chose " + Quoted(chosen) + " with row " + Quoted(highlighted) +
                    " highlighted";
        if (!chosen.empty() && chosen == highlighted) named_.insert(chosen);
        if (SaveForm.NewSlot && !SaveForm.FreeSlotName.empty()) {
            named_.insert(SaveForm.FreeSlotName);
            namedWhy_ += ", Create New " + SaveForm.FreeSlotName;
        }
    }

    // Which slots the last event wrote, made or deleted, and whether it could: the saved-game
    // window only the slot it named and highlighted, an auto-save only the game's own slot,
    // anything else none. The slot a save wrote is the game's own from then on.
    std::string SlotRule(const Slots& disk) {
        std::set<std::string> changed;
        for (const auto& [name, file] : disk) {
            const auto was = slots_.find(name);
            if (was == slots_.end() || !(was->second == file)) changed.insert(name.substr(0, 5));
        }
        for (const auto& [name, file] : slots_)
            if (!disk.count(name)) changed.insert(name.substr(0, 5));
        const bool window = saveWindowUp_ || saveWindows_ != saveWindowsArmed_;
        const bool autoSave = autoSaves_ != autoSavesArmed_;
        for (const std::string& slot : changed) {
            const bool gone = !disk.count(slot + "/");
            const std::string what = "saved game " + slot + (gone ? " went" : " was written");
            if (window && !named_.count(slot))
                return what + " by the saved-game window, where " + namedWhy_;
            if (!window && autoSave && slot != ownSlot_)
                return what + " by an auto-save of the game whose own slot is " + Quoted(ownSlot_);
            if (!window && !autoSave) return what + " with no save asked for";
            if (!gone && GameInPlay()) ownSlot_ = slot;
        }
        return {};
    }

    // The game answers: after every event the main window stands and takes input, and once no
    // other window stands it is not left on a screen that a window now gone took (a window
    // closed by the window system, not by its own Close, left the main menu's items and Escape
    // doing nothing there; side windows that stay up, the assistant's, do not excuse it). Notes
    // each window that went, so that a failure names the last.
    std::string GameAnswers() {
        for (auto it = standing_.begin(); it != standing_.end();) {
            if (it->window && it->window->isVisible()) {
                ++it;
                continue;
            }
            lastClosed_ = it->name + ", gone by event " + std::to_string(sent_);
            if (it->took != kNoScreen) tookBy_[it->took] = lastClosed_;
            it = standing_.erase(it);
        }
        // The assistant's window comes and goes with the main window's own screens: it takes
        // none.
        const std::vector<QWidget*> side = SideWindows();
        for (QWidget* w : side)
            if (std::none_of(standing_.begin(), standing_.end(),
                             [w](const Standing& s) { return s.window == w; }))
                standing_.push_back({w, Describe(w),
                                     CurScreen != lastScreen_ && !IsAssistant(w) ? CurScreen
                                                                                 : kNoScreen});
        lastScreen_ = CurScreen;
        std::snprintf(gDeathNote, sizeof gDeathNote,
                      "\nthe program died in event %d; the window closed last: %s\n", sent_,
                      lastClosed_.empty() ? "none" : lastClosed_.c_str());
        if (!form_.isVisible()) return "the main window is gone";
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return {};
        if (!form_.isEnabled()) return "the main window takes no input: it is disabled";
        const auto took = tookBy_.find(CurScreen);
        if (took != tookBy_.end())
            return "the main window takes no input: it stays on screen " +
                   std::to_string(CurScreen) + ", which " + took->second +
                   " took, and no modal window stands";
        // Any other screen the main window shows is its own from now on.
        tookBy_.clear();
        return {};
    }

    static bool IsAssistant(const QWidget* w) { return w->windowTitle() == "Your Assistant"; }

    // The rules after the last event, then the marks the next event is checked against.
    void CheckAndArm() {
        NoteWhereThePlayerIs();
        const std::string dead = GameAnswers();
        if (!dead.empty()) return Fail(dead);
        const Slots disk = ReadSlots();
        if (armed_ && disk != slots_) {
            const std::string broken = SlotRule(disk);
            if (!broken.empty()) return Fail(broken);
        }
        slots_ = disk;
        saveWindowsArmed_ = saveWindows_;
        autoSavesArmed_ = autoSaves_;
        saveWindowUp_ = SaveForm.Loaded;
        NoteNamedSlots();

        // The game's own slot: the one it was started, loaded or last saved in. Nothing but a
        // save changes it; a save window closed without a save leaves it as it was.
        const bool inPlay = GameInPlay();
        if (inPlay && !wasInPlay_) ownSlot_ = GameSlot();
        wasInPlay_ = inPlay;
        if (inPlay && !SaveForm.Loaded && !TurnInProgress && GameSlot() != ownSlot_)
            return Fail("the game's slot is " + Quoted(GameSlot()) + " but it was last started, "
                        "loaded or saved as " + Quoted(ownSlot_));

        if (!GameInPlay()) {
            checker_.reset();
            ownMoneyLoads_ = -1;
            armed_ = true;
            return;
        }
        // During a month the records are mid-way; the month is checked as a whole after it. So
        // are they while a window with a loop of its own stands over the act that opened it
        // (the minimum-bid window over a request for bids has one flag of the pair set): the
        // act is judged once it is over.
        if (TurnInProgress || !levels_.empty()) return;
        if (checker_) {
            const std::string broken = checker_->AfterMonth();
            if (!broken.empty()) return Fail(broken);
            const std::string unpaid = UnpaidNewProject();
            if (!unpaid.empty()) return Fail(unpaid);
            const std::string moved = OwnMoneyMovedUnposted();
            if (!moved.empty()) return Fail(moved);
        } else {
            checker_ = std::make_unique<SoakChecker>();
        }
        checker_->BeforeMonth();
        ArmOwnMoney();
        taken_ = TakenSlots();
        purchases_.clear();
        resales_.clear();
        armed_ = true;
    }

    // What a posting of `category` moves of the owner's own money and of the studio's loan
    // (+1, -1 or 0 each): the owner's purchases, sales, pay, bonus and yearly costs, the
    // transfers between studio and owner, the loan taken and repaid.
    static std::pair<int, int> OwnerAndLoanSigns(int category) {
        switch (category) {
            case Ledger::AircraftSale:
            case Ledger::YachtSale:
            case Ledger::HouseSale:
            case Ledger::ArtSale:
            case Ledger::TransferToOwner:
            case Ledger::OwnerBonus:
            case Ledger::OwnerSalary:
                return {+1, 0};
            case Ledger::AircraftPurchase:
            case Ledger::YachtPurchase:
            case Ledger::HousePurchase:
            case Ledger::ArtPurchase:
            case Ledger::TransferFromOwner:
            case Ledger::AircraftMaintenance:
            case Ledger::YachtMaintenance:
            case Ledger::PropertyTax:
            case Ledger::HouseStaffCost:
                return {-1, 0};
            case Ledger::LoanTaken:
                return {0, +1};
            case Ledger::LoanRepayment:
                return {0, -1};
            default:
                return {0, 0};
        }
    }
    void ArmOwnMoney() {
        for (int s = 1; s <= 10; ++s) {
            ownerBefore_[s] = Players[s].PersonalCash;
            loanBefore_[s] = Players[s].OutstandingLoan;
        }
        postingsArmed_ = postings_.size();
        ownMoneyLoads_ = saveWindows_;
    }
    // A person's studio's loan and its owner's own money moved only by the postings made since
    // the last check (as the studio's cash, which the soak's money rule watches). A saved-game
    // window in between may have loaded another game: the marks are taken afresh.
    std::string OwnMoneyMovedUnposted() const {
        if (saveWindows_ != ownMoneyLoads_) return {};
        std::array<Money, 11> owner{}, loan{};
        for (std::size_t n = postingsArmed_; n < postings_.size(); ++n) {
            const Posting& p = postings_[n];
            if (p.studio < 1 || p.studio > 10) continue;
            const auto [ownerSign, loanSign] = OwnerAndLoanSigns(p.category);
            const auto signed_ = [&p](int sign) {
                return sign > 0 ? p.amount : sign < 0 ? Money() - p.amount : Money();
            };
            owner[p.studio] += signed_(ownerSign);
            loan[p.studio] += signed_(loanSign);
        }
        for (int s = 1; s <= 10; ++s) {
            if (!CurGame.HumanFlags[s].isSet()) continue;
            const Money ownerMoved = Players[s].PersonalCash - ownerBefore_[s];
            const Money loanMoved = Players[s].OutstandingLoan - loanBefore_[s];
            const std::string at = "studio " + std::to_string(s) + ": ";
            if (ownerMoved != owner[s])
                return at + "the owner's own money moved " + FormatMoney(ownerMoved) +
                       " but the postings moved it " + FormatMoney(owner[s]);
            if (loanMoved != loan[s])
                return at + "the loan moved " + FormatMoney(loanMoved) +
                       " but the postings moved it " + FormatMoney(loan[s]);
        }
        return {};
    }

    // The whole dollars a screen item's amount or a label shows ("$3,950,000"), if any.
    static std::optional<Money> ShownDollars(const std::string& text) {
        const auto dollar = text.find('$');
        if (dollar == std::string::npos) return std::nullopt;
        std::int64_t whole = 0;
        bool digits = false;
        for (std::size_t i = dollar + 1; i < text.size(); ++i) {
            const char c = text[i];
            if (c == ',') continue;
            if (c < '0' || c > '9') break;
            whole = whole * 10 + (c - '0');
            digits = true;
        }
        if (!digits) return std::nullopt;
        return Money::FromRaw(whole * Money::kScale);
    }
    // The amount a person accepted (a price, an amount entered) is the amount posted: every
    // posting of one of `categories` by a person's studio since posting `first` moved just the
    // amount `shown` shows. A figure cut to fit its place (ending in the cut mark) is judged by
    // the part that shows.
    void CheckAccepted(const std::string& what, const std::string& shown, std::size_t first,
                       std::initializer_list<int> categories) {
        const std::optional<Money> amount = ShownDollars(shown);
        if (!amount) return;
        const auto cut = shown.find('\x85');
        const std::string part = shown.substr(shown.find('$'), cut == std::string::npos
                                                                   ? std::string::npos
                                                                   : cut - shown.find('$'));
        for (std::size_t n = first; n < postings_.size(); ++n) {
            const Posting& p = postings_[n];
            if (std::find(categories.begin(), categories.end(), p.category) == categories.end())
                continue;
            if (p.studio < 1 || p.studio > 10 || !CurGame.HumanFlags[p.studio].isSet()) continue;
            const Money posted = p.amount < Money() ? Money() - p.amount : p.amount;
            const bool same = cut == std::string::npos ? posted == *amount
                                                       : FormatMoney(posted).rfind(part, 0) == 0;
            if (!same)
                return Fail(what + " showed " + Quoted(shown) + " but " + FormatMoney(posted) +
                            " was posted (category " + std::to_string(p.category) + ")");
        }
    }

    // Every project a person's studio gained is paid for by its own price: its source's price
    // posted by that studio, or the resale price a studio was paid for it out of turnaround
    // (the project keeps its source's first price), or it is an own idea or a sequel. Another
    // purchase of the same studio pays for nothing else. Returns what is wrong, or nothing.
    std::string UnpaidNewProject() {
        for (const auto& [studio, slot] : TakenSlots()) {
            if (std::find(taken_.begin(), taken_.end(), std::make_pair(studio, slot)) !=
                taken_.end())
                continue;
            ProjectRec p;
            GetRecord(CurGame.ProjectFileNo, studio * 30 + slot - 30, p);
            const int kind = p.SourceKind;
            const bool ownIdea = kind == 20 || kind == 30 || kind == 40;
            // Paid by its own price: a purchase of the studio of just that amount, taken once.
            const Money cost = p.SourceCost;
            const auto purchase =
                std::find_if(purchases_.begin(), purchases_.end(), [&](const auto& bought) {
                    const Money paid =
                        bought.second < Money() ? Money() - bought.second : bought.second;
                    return bought.first == studio &&
                           (paid == cost ||
                            std::find(resales_.begin(), resales_.end(), paid) != resales_.end());
                });
            const bool paid = purchase != purchases_.end();
            if (paid) purchases_.erase(purchase);
            const std::string title = std::string(p.Title.trimmed());
            bool printable = !title.empty();
            for (const char c : title) printable = printable && static_cast<unsigned char>(c) >= 32;
            const std::string at = "studio " + std::to_string(studio) + " slot " +
                                   std::to_string(slot) + " " + Quoted(title);
            if (!printable) return at + ": a new project without a title";
            if (ownIdea || p.sqIsSequel.isSet() || paid) continue;
            if (p.SourceCost != Money())
                return at + ": a new project whose source's price $" +
                       std::to_string(p.SourceCost.raw() / 10000) + " was never posted" +
                       (purchases_.empty() ? "" : " (the studio's purchases were of other prices)");
            if (kind < 1 || kind > 13)
                return at + ": a new project of source kind " + std::to_string(kind);
            // A source recorded at no price is judged as any other: its purchase was posted.
            return at + ": a new project whose source is recorded at price $0, and no purchase "
                        "of the studio was posted";
        }
        return {};
    }

    // ---- The events ----------------------------------------------------------------------

    std::size_t Below(std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    // The window on top: a pop-up, a modal window, now and then a side window, else the main
    // window.
    QWidget* TopWindow() {
        if (QWidget* w = QApplication::activePopupWidget()) return w;
        if (QWidget* w = QApplication::activeModalWidget()) return w;
        std::vector<QWidget*> side = SideWindows();
        if (!side.empty() && Chance(0.6)) return side[Below(side.size())];
        return &form_;
    }
    std::vector<QWidget*> SideWindows() const {
        std::vector<QWidget*> side;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &form_ && w->isVisible() && w->windowHandle() &&
                w->windowType() != Qt::ToolTip)
                side.push_back(w);
        // The toolkit keeps its windows in no set order: they are taken in the order of their
        // kind, title and place, so a seed picks the same window each run.
        std::sort(side.begin(), side.end(), [](const QWidget* a, const QWidget* b) {
            const auto key = [](const QWidget* w) {
                return std::make_tuple(std::string(w->metaObject()->className()),
                                       w->windowTitle().toStdString(), w->x(), w->y(),
                                       w->width(), w->height());
            };
            return key(a) < key(b);
        });
        return side;
    }

    // A place in the window: on one of its controls, on a screen item of the main panel, or
    // anywhere.
    QPoint PickPlace(QWidget* top, std::string& what) {
        if (top == &form_ && Chance(0.35)) {
            std::vector<int> items;
            for (int k = 1; k < kScreenItemCount; ++k) {
                const ItemBox& b = ScreenItems[k].RowBox;
                if (ScreenItems[k].IsShown != 0 && b.Right > b.Left && b.Bottom > b.Top)
                    items.push_back(k);
            }
            const PictureBox& panel = WindowBoxes().mb[0];
            if (!items.empty() && panel.Visible()) {
                const int k = items[Below(items.size())];
                const ItemBox& b = ScreenItems[k].RowBox;
                const int x =
                    b.Left + static_cast<int>(Below(static_cast<std::size_t>(b.Right - b.Left)));
                const int y =
                    b.Top + static_cast<int>(Below(static_cast<std::size_t>(b.Bottom - b.Top)));
                what = "screen item " + std::to_string(k) + " " +
                       Quoted(std::string(ScreenItems[k].Caption1.trimmed()));
                return QPoint(panel.Left() + x, panel.Top() + y);
            }
        }
        if (Chance(0.75)) {
            std::vector<QWidget*> controls;
            for (QWidget* w : top->findChildren<QWidget*>()) {
                if (!w->isVisible() || w->window() != top || w->width() < 2 || w->height() < 2)
                    continue;
                const bool control = qobject_cast<QLabel*>(w) ||
                                     qobject_cast<QAbstractButton*>(w) ||
                                     qobject_cast<QAbstractItemView*>(w) ||
                                     qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
                controls.push_back(w);
                if (control) {
                    controls.push_back(w);
                    controls.push_back(w);
                }
            }
            if (!controls.empty()) {
                QWidget* w = controls[Below(controls.size())];
                what = Describe(w);
                const QPoint in(static_cast<int>(Below(static_cast<std::size_t>(w->width()))),
                                static_cast<int>(Below(static_cast<std::size_t>(w->height()))));
                return w->mapTo(top, in);
            }
        }
        what = "an empty place";
        return QPoint(
            static_cast<int>(Below(static_cast<std::size_t>(std::max(1, top->width())))),
            static_cast<int>(Below(static_cast<std::size_t>(std::max(1, top->height())))));
    }

    void Mouse(QWidget* top, QPoint at, QEvent::Type type) {
        QWindow* handle = top->windowHandle();
        if (!handle || !top->isVisible()) return;
        const QPointF local(at);
        qt_handleMouseEvent(handle, local, top->mapToGlobal(local),
                            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type,
                            Qt::NoModifier, static_cast<int>(stamp_));
    }
    // The button held down `hold` ms while the pointer goes from `from` to `to` in a few
    // moves, the timers ticking between them.
    void SlideHeld(QWidget* top, QPoint from, QPoint to, int hold) {
        QPointer<QWidget> guard(top);
        const int moves = 3 + static_cast<int>(Below(6));
        for (int m = 1; m <= moves && guard && guard->isVisible() && failure_.empty(); ++m) {
            LetTimePass(hold / (moves + 1));
            if (!guard || !guard->isVisible()) return;
            Mouse(top, from + (to - from) * m / moves, QEvent::MouseMove);
        }
        LetTimePass(hold / (moves + 1));
    }
    // How long a person holds the button down: mostly 0-400 ms, now and then up to a second,
    // rarely two and a half (a held amount button).
    int Hold() {
        const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
        const int most = r < 0.85 ? 400 : r < 0.97 ? 1000 : 2500;
        return static_cast<int>(Below(static_cast<std::size_t>(most) + 1));
    }

    // Every running timer of the program: the application's and every window's.
    static std::vector<QTimer*> RunningTimers() {
        std::vector<QTimer*> timers;
        const auto add = [&timers](QObject* root) {
            for (QTimer* t : root->findChildren<QTimer*>())
                if (t->isActive() && std::find(timers.begin(), timers.end(), t) == timers.end())
                    timers.push_back(t);
        };
        add(qApp);
        for (QWidget* w : QApplication::topLevelWidgets()) add(w);
        return timers;
    }

    // `ms` of a person's time go by (a pause, a held button): every tick that the game's timers
    // (the label sync, the held amount, the waits, the side windows' own) would make in that
    // time is made, in the order they would fall, by handing each timer its timer event. The
    // time is not waited for: a run of thousands of held clicks stays within seconds, and a
    // timer counts ticks, not the clock. Each timer's next tick is kept on the player's own
    // clock from the moment it was seen started (a restart or a new interval starts it
    // afresh), so the ticks fall the same way every run.
    void LetTimePass(int ms) {
        const long long end = clock_ + ms;
        for (long ticks = 0; ticks < 1000 + ms && failure_.empty(); ++ticks) {
            const std::vector<QTimer*> running = RunningTimers();
            std::erase_if(due_, [&](const auto& d) {
                return std::find(running.begin(), running.end(), d.first) == running.end();
            });
            for (QTimer* t : running) {
                const auto known = due_.find(t);
                if (known == due_.end() || known->second.first != t->timerId())
                    due_[t] = {t->timerId(), clock_ + std::max(1, t->interval())};
            }
            auto next =
                std::min_element(due_.begin(), due_.end(), [](const auto& a, const auto& b) {
                    return a.second.second != b.second.second ? a.second.second < b.second.second
                                                              : a.second.first < b.second.first;
                });
            if (next == due_.end() || next->second.second > end) break;
            QTimer* t = next->first;
            clock_ = next->second.second;
            next->second.second = clock_ + std::max(1, t->interval());
            QTimerEvent tick(t->timerId());
            firing_ = true;
            QCoreApplication::sendEvent(t, &tick);
            firing_ = false;
            ++timerTicks_;
        }
        clock_ = end;
        stamp_ += static_cast<unsigned>(ms);
        // The platform's clock moves with the person's: the key gate tells a second stroke of
        // a key from its repeat by the time between them.
        test::AdvanceFixedClock(ms);
    }

    // `clicks` clicks at one place, `gap` ms apart, each held `hold` ms (a random person's
    // hold when -1) while the timers tick.
    void Clicks(QWidget* top, QPoint at, int clicks, int gap, int hold = -1) {
        QPointer<QWidget> guard(top);
        for (int c = 0; c < clicks && guard && guard->isVisible(); ++c) {
            Mouse(top, at, QEvent::MouseButtonPress);
            const int held = hold >= 0 ? hold : clicks > 1 ? static_cast<int>(Below(60)) : Hold();
            LetTimePass(held);
            if (held > 200) QCoreApplication::processEvents();
            if (!guard || !guard->isVisible()) break;
            Mouse(top, at, QEvent::MouseButtonRelease);
            stamp_ += static_cast<unsigned>(gap);
        }
    }

    void Key(QWidget* top, int key, Qt::KeyboardModifiers mods, const QString& text) {
        QPointer<QWidget> guard(top);
        QWindow* handle = top->windowHandle();
        if (!handle) return;
        qt_handleKeyEvent(handle, QEvent::KeyPress, key, mods, text, false, 1);
        if (guard && guard->isVisible() && top->windowHandle() == handle)
            qt_handleKeyEvent(handle, QEvent::KeyRelease, key, mods, text, false, 1);
    }

    void KeyEvent(QWidget* top) {
        struct Named {
            int key;
            const char* name;
        };
        static const Named keys[] = {
            {Qt::Key_Left, "Left"},
            {Qt::Key_Right, "Right"},
            {Qt::Key_Up, "Up"},
            {Qt::Key_Down, "Down"},
            {Qt::Key_Home, "Home"},
            {Qt::Key_End, "End"},
            {Qt::Key_PageUp, "Page Up"},
            {Qt::Key_PageDown, "Page Down"},
            {Qt::Key_Return, "Enter"},
            {Qt::Key_Enter, "Enter (keypad)"},
            {Qt::Key_Escape, "Escape"},
            {Qt::Key_Tab, "Tab"},
            {Qt::Key_Backspace, "Backspace"},
            {Qt::Key_Delete, "Delete"},
            {Qt::Key_Space, "Space"},
        };
        const std::size_t kinds = std::size(keys) + 2;
        const std::size_t pick = Below(kinds);
        if (pick < std::size(keys)) {
            const Named& k = keys[pick];
            const bool shift = k.key == Qt::Key_Tab && Chance(0.3);
            Note(prefix_ + "key " + (shift ? "Shift+" : "") + k.name + " in " + Describe(top));
            const QString text = k.key == Qt::Key_Return || k.key == Qt::Key_Enter ? "\r"
                                 : k.key == Qt::Key_Space                          ? " "
                                 : k.key == Qt::Key_Escape                         ? "\x1b"
                                                                                   : "";
            Key(top, shift ? Qt::Key_Backtab : k.key, shift ? Qt::ShiftModifier : Qt::NoModifier,
                text);
        } else if (pick == std::size(keys)) {
            const int n = static_cast<int>(Below(12));
            Note(prefix_ + "key F" + std::to_string(n + 1) + " in " + Describe(top));
            Key(top, Qt::Key_F1 + n, Qt::NoModifier, {});
        } else {
            const char c = static_cast<char>(Chance(0.8) ? 'a' + Below(26) : '0' + Below(10));
            Note(prefix_ + "key " + c + " in " + Describe(top));
            Key(top, c >= 'a' ? Qt::Key_A + (c - 'a') : Qt::Key_0 + (c - '0'), Qt::NoModifier,
                QString(QChar(c)));
        }
    }

    // A click on a menu-bar entry, as the player clicks its icon.
    void ClickMenuEntry(int entry, const char* name) {
        form_.SyncLabels();
        const PictureBox& bar = WindowBoxes().MenuBar;
        const QPoint at(bar.Left() + MenuEntryLeft(entry) + 17, bar.Top() + 17);
        // A person looks at the turn he ends: End Turn takes no press before then.
        if (entry == kEndTurnEntry) LetTimePass(static_cast<int>(kTurnShownWaitMs));
        Note(prefix_ + "click on the menu bar's " + name);
        Clicks(&form_, at, 1, 2000);
    }

    // ---- Plans: a save or a load through the saved-game window, as a player makes one ------

    // The visible label or button of the window on top whose text is `text`, or holds one of
    // the `|`-separated parts of it.
    static QWidget* ControlCaptioned(QWidget* window, const std::string& text) {
        if (!window || text.empty()) return nullptr;
        const QStringList parts = QString::fromStdString(text).split('|');
        return FindShown(window, [&](const QString& shown) {
            if (parts.size() == 1) return shown.trimmed() == parts.front().trimmed();
            for (const QString& part : parts)
                if (shown.contains(part)) return true;
            return false;
        });
    }
    void ClickCaptioned(const std::string& text) {
        QWidget* top = QApplication::activeModalWidget();
        if (!top) top = &form_;
        if (top == &form_) form_.SyncLabels();
        QWidget* w = ControlCaptioned(top, text);
        if (!w) {
            Note(prefix_ + "(no " + Quoted(text) + " to click in " + Describe(top) + ")");
            return;
        }
        const QPoint at = w->mapTo(top, w->rect().center());
        Note(prefix_ + "click on " + Describe(w) + " in " + Describe(top));
        Clicks(top, at, 1, 2000);
    }
    // A click on a random row of the list of the window on top.
    void ClickListRow() {
        QWidget* top = QApplication::activeModalWidget();
        if (!top) return;
        for (QAbstractItemView* view : top->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !view->model() || view->model()->rowCount() == 0) continue;
            const int row =
                static_cast<int>(Below(static_cast<std::size_t>(view->model()->rowCount())));
            const QModelIndex index = view->model()->index(row, 0);
            view->scrollTo(index);
            const QRect r = view->visualRect(index);
            const QPoint at = view->viewport()->mapTo(top, r.center());
            Note(prefix_ + "click on row " + std::to_string(row + 1) + " of the list in " +
                 Describe(top));
            Clicks(top, at, 1, 2000);
            return;
        }
    }
    void TypeWords() {
        QWidget* top = QApplication::activeModalWidget();
        if (!top) return;
        std::string typed;
        for (int n = 3 + static_cast<int>(Below(8)); n > 0; --n) {
            const char c = static_cast<char>('a' + Below(26));
            typed += c;
            Key(top, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QChar(c)));
        }
        Note(prefix_ + "type " + Quoted(typed) + " in " + Describe(top));
    }
    void PressEnter() {
        QWidget* top = QApplication::activeModalWidget();
        if (!top) return;
        Note(prefix_ + "key Enter in " + Describe(top));
        Key(top, Qt::Key_Return, Qt::NoModifier, "\r");
    }

    // ---- Plans: the roads that take a few steps, one step an event --------------------------
    //
    // A plan is a list of steps; each is one event as a player makes it (a click on a screen
    // item at its place, a held arrow, a key). A step that finds nothing to do where the game
    // stands (no money for it, the screen gone) is passed over to the next, and a plan of the
    // main window is given up when a window of its own comes up: the random events deal with
    // it, as a person would.

    using Step = std::function<bool()>;  // false: there was nothing to do

    void PlanStep(std::function<void()> step) {
        plan_.push_back([step] {
            step();
            return true;
        });
    }

    // Where pixel (0, 0) of panel mb(n) lies in the main window: mb(1) and mb(2) stand on
    // mb(0), the others on the game background.
    static QPoint PanelOrigin(int n) {
        const MainWindowBoxes& b = WindowBoxes();
        QPoint at(b.GameBack.Left(), b.GameBack.Top());
        if (n == 1 || n == 2) at += QPoint(b.mb[0].Left(), b.mb[0].Top());
        const PictureBox& panel = b.mb[static_cast<std::size_t>(std::clamp(n, 0, 5))];
        return at + QPoint(panel.Left(), panel.Top());
    }

    static std::string ItemCaption(int k) { return std::string(ScreenItems[k].Caption1.trimmed()); }

    // The place of screen item k: its up (arrow 1) or down (arrow -1) amount button, else its
    // button, else the middle of its row. False when the item is not there to click.
    static bool ItemPlace(int k, int arrow, QPoint& at) {
        if (k < 1 || k > kScreenItemCount) return false;
        const ScreenItem& it = ScreenItems[k];
        if (it.IsShown != -1 || it.RowBox.Right <= it.RowBox.Left) return false;
        const SpriteBoxes& b = it.SpriteBox;
        int x = (it.RowBox.Left + it.RowBox.Right) / 2;
        int y = (it.RowBox.Top + it.RowBox.Bottom) / 2;
        if (arrow != 0) {
            const ItemBox& a = it.AmountBox;
            // Its arrows are pressed as a person presses them, also where its bound is 0.
            if (it.IsAmount != -1 || a.Right <= a.Left) return false;
            y = (a.Top + a.Bottom) / 2;
            x = arrow > 0 ? (a.Left + 1 + b.Right[0]) / 2 : (b.Right[0] + 1 + a.Right) / 2;
        } else if (b.Right[0] > b.Left[0] && b.Bottom[0] > b.Top[0]) {
            x = (b.Left[0] + b.Right[0]) / 2;
            y = (b.Top[0] + b.Bottom[0]) / 2;
        }
        at = PanelOrigin(ActivePanel) + QPoint(x, y);
        return true;
    }

    // A click on screen item k (on an arrow of its amount, held, for arrow +1 or -1).
    bool ClickItem(int k, int arrow = 0, int hold = -1) {
        QPoint at;
        if (!ItemPlace(k, arrow, at)) return false;
        const int held = hold >= 0 ? hold : Hold();
        Note(prefix_ +
             (arrow > 0   ? "hold the up arrow of "
              : arrow < 0 ? "hold the down arrow of "
                          : "click on ") +
             "screen item " + std::to_string(k) + " " + Quoted(ItemCaption(k)) + " for " +
             std::to_string(held) + " ms on screen " + std::to_string(CurScreen));
        Clicks(&form_, at, 1, 2000, held);
        if (arrow != 0 && ScreenItems[k].IsShown == -1)
            Note(prefix_ + "  the amount reads " +
                 Quoted(std::string(ScreenItems[k].ValueText.trimmed())));
        return true;
    }

    // The first shown screen item whose caption holds one of the `|`-separated words, or with
    // `whole` is one of them (a way out named "Back" is not the "Back" in "Velmora Backgrounds").
    static int ItemCaptioned(const std::string& words, bool whole = false) {
        const QStringList parts = QString::fromStdString(words).split('|');
        for (int k = 1; k <= kScreenItemCount; ++k) {
            if (ScreenItems[k].IsShown != -1 || ScreenItems[k].Inactive != 0) continue;
            const QString caption = QString::fromStdString(ItemCaption(k)).trimmed();
            for (const QString& part : parts)
                if (whole ? caption.compare(part, Qt::CaseInsensitive) == 0
                          : caption.contains(part, Qt::CaseInsensitive))
                    return k;
        }
        return 0;
    }

    // The shown items a press can act on: buttons and amounts, no headings.
    std::vector<int> ActiveItems(bool amounts) const {
        std::vector<int> items;
        for (int k = 1; k <= kScreenItemCount; ++k) {
            const ScreenItem& it = ScreenItems[k];
            if (it.IsShown != -1 || it.Inactive != 0 || it.Heading == -1) continue;
            const bool amount = it.IsAmount == -1 && it.AmountBox.Right > it.AmountBox.Left;
            if (amounts ? amount : it.Sprite1Type > 0) items.push_back(k);
        }
        return items;
    }

    // A click on tab n of the strip under the menu bar.
    bool ClickTab(int n) {
        form_.SyncLabels();
        if (n < 1 || n >= SubMenuTextCount() || !SubMenuText(n).Visible || !SubMenuText(n).Enabled)
            return false;
        QWidget* w = ControlCaptioned(&form_, SubMenuText(n).Caption);
        if (!w) return false;
        Note(prefix_ + "click on tab " + std::to_string(n) + " " + Describe(w));
        Clicks(&form_, w->mapTo(&form_, w->rect().center()), 1, 2000);
        return true;
    }

    // A click on a row of the main window's project list.
    bool ClickProjectRow() {
        const int rows = std::min<int>(ListScroll.ListRowCount, kListViewRows);
        const PictureBox& list = WindowBoxes().ProjList;
        if (rows < 1 || !list.Visible()) return false;
        const int r = 1 + static_cast<int>(Below(static_cast<std::size_t>(rows)));
        const MainWindowBoxes& b = WindowBoxes();
        const QPoint at(
            b.GameBack.Left() + list.Left() + (ListScroll.RowLeft[r] + ListScroll.RowRight[r]) / 2,
            b.GameBack.Top() + list.Top() + (ListScroll.RowTop[r] + ListScroll.RowBottom[r]) / 2);
        Note(prefix_ + "click on row " + std::to_string(r) + " of the project list");
        Clicks(&form_, at, 1, 2000);
        return true;
    }

    // A click on a row of a visible list of the main window (the story sources, the talent).
    bool ClickMainListRow() {
        for (QListWidget* list : form_.findChildren<QListWidget*>()) {
            if (!list->isVisible() || list->count() == 0) continue;
            const int row = static_cast<int>(Below(static_cast<std::size_t>(list->count())));
            list->scrollToItem(list->item(row));
            const QPoint at =
                list->viewport()->mapTo(&form_, list->visualItemRect(list->item(row)).center());
            Note(prefix_ + "click on row " + std::to_string(row + 1) + " of " + Describe(list));
            ClickWatchingList(&form_, at);
            return true;
        }
        return false;
    }

    static bool OnProjectSheet() {
        return (CurScreen == 3 || CurScreen == 8 || CurScreen == 121 || CurScreen == 123 ||
                CurScreen == -700) &&
               SelectedProjectSlot > 0;
    }

    // Plans a save through the saved-game window.
    void PlanSave() {
        formPlan_ = false;
        PlanStep([this] { ClickMenuEntry(kFileEntry, "File entry"); });
        PlanStep([this] { ClickCaptioned(SubMenuText(1).Caption); });
        if (ReadSlots().empty() || Chance(0.4)) {
            PlanStep([this] { ClickCaptioned("New Game|Create New"); });
        } else {
            PlanStep([this] { ClickListRow(); });
            PlanStep([this] { ClickCaptioned("Save SG|Save Over|Open Game"); });
        }
        // Now and then the player thinks better of it once a slot is chosen, and closes.
        if (Chance(0.3)) {
            PlanStep([this] { ClickCaptioned("Close"); });
            return;
        }
        PlanStep([this] { TypeWords(); });
        PlanStep([this] { PressEnter(); });
    }

    // Plans a key held where a stroke saves: the saved-game window opened from the File entry,
    // a saved game's row chosen (its Enter opens the description box) or Create New, then
    // Enter, Space or Escape held there until it repeats.
    void PlanHeldKeyInSaveWindow() {
        formPlan_ = false;
        PlanStep([this] { ClickMenuEntry(kFileEntry, "File entry"); });
        PlanStep([this] { ClickCaptioned(SubMenuText(1).Caption); });
        if (!ReadSlots().empty() && Chance(0.7))
            PlanStep([this] { ClickListRow(); });
        else if (Chance(0.5))
            PlanStep([this] { ClickCaptioned("New Game|Create New"); });
        plan_.push_back([this] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || !SaveForm.Loaded) return false;
            HoldKey(top, true);
            return true;
        });
    }

    // Plans a load from the main menu through the saved-game window.
    void PlanLoad() {
        formPlan_ = false;
        plan_.push_back([this] { return CurPage != 1 && ClickTab(1); });
        plan_.push_back([this] { return ClickItem(5); });
        PlanStep([this] { ClickListRow(); });
        PlanStep([this] { ClickCaptioned("Open Game|Open|Load"); });
    }

    // Plans a new game from the main menu: its New Game button, now and then an option, the
    // start tab.
    void PlanNewGame() {
        formPlan_ = true;
        plan_.push_back([this] { return CurPage != 1 && ClickTab(1); });
        plan_.push_back([this] { return CurScreen == 1 && ClickItem(3); });
        if (!firstGameStarted_) {
            // The run's first game: the studios after the first that people play, switched
            // on the options page (item 33 + s switches studio s).
            for (int studio = 2; studio <= spec_.people; ++studio)
                plan_.push_back([this, studio] {
                    return CurScreen == 1 && CurPage == 2 && ClickItem(33 + studio);
                });
        } else {
            for (int n = static_cast<int>(Below(3)); n > 0; --n)
                plan_.push_back([this] {
                    const std::vector<int> items = ActiveItems(false);
                    return CurScreen == 1 && CurPage == 2 && !items.empty() &&
                           ClickItem(items[Below(items.size())]);
                });
        }
        plan_.push_back([this] { return ClickTab(5); });
        ++newGamePlans_;
    }

    // Plans a road of the bank: an amount held up to where it stops or short of it, then its
    // act (a loan, a repayment, a transfer), and now and then the arrow pressed again and the
    // act again.
    void PlanBank() {
        formPlan_ = true;
        PlanStep([this] { ClickMenuEntry(10, "Bank"); });
        const auto longHold = [this] { return 100 + static_cast<int>(Below(3500)); };
        // Each act posts the amount its line shows when it is clicked (Repay All posts what
        // the loan and the cash allow, and is not judged so).
        const auto act = [this](int k) {
            return [this, k] {
                if (CurScreen != 10) return false;
                const int line = k == 14 ? 11 : k == 6 ? 5 : k == 24 ? 23 : 0;
                const std::string shown =
                    line == 0 ? "" : std::string(ScreenItems[line].ValueText.trimmed());
                const std::string what = "the bank's " + Quoted(ItemCaption(k));
                const std::size_t first = postings_.size();
                if (!ClickItem(k)) return false;
                ++bankActs_;
                if (line != 0)
                    CheckAccepted(what + " with its amount", shown, first,
                                  {Ledger::LoanTaken, Ledger::LoanRepayment,
                                   Ledger::TransferToOwner, Ledger::TransferFromOwner});
                return true;
            };
        };
        const double road = std::uniform_real_distribution<double>(0, 1)(rng_);
        if (road < 0.5) {
            // Now and then held until it stops at the credit available (about ten seconds).
            const int hold = Chance(0.4) ? 9000 + static_cast<int>(Below(4000)) : longHold();
            plan_.push_back([this, hold] { return CurScreen == 10 && ClickItem(11, 1, hold); });
            plan_.push_back(act(14));
            if (Chance(0.5)) {
                const int arrow = Chance(0.5) ? 1 : -1;
                plan_.push_back([this, arrow] { return CurScreen == 10 && ClickItem(11, arrow); });
                plan_.push_back(act(14));
            }
        } else if (road < 0.7) {
            const int hold = longHold();
            plan_.push_back([this, hold] { return CurScreen == 10 && ClickItem(5, 1, hold); });
            plan_.push_back(act(Chance(0.7) ? 6 : 7));
        } else {
            const int side = Chance(0.5) ? 21 : 22;
            plan_.push_back([this, side] { return CurScreen == 10 && ClickItem(side); });
            const int hold = longHold();
            plan_.push_back([this, hold] { return CurScreen == 10 && ClickItem(23, 1, hold); });
            plan_.push_back(act(24));
        }
    }

    // A click on an entry of the pop-up panel standing on the main window (a chooser), at its
    // place; false when none stands.
    bool ClickPopUpEntry() {
        QWidget* back = form_.findChild<QWidget*>("PopBack");
        if (!back || !back->isVisible() || PopUpState.PopInfoOnly == -1) return false;
        QWidget* box = nullptr;
        for (QWidget* w : back->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) box = w;
        std::vector<int> entries;
        for (int n = 1; n <= PopUpItems.Count(); ++n) {
            const PopUpItem& e = PopUpItems[n];
            if (e.EntryUnavailable != -1 && e.EntryRight > e.EntryLeft + 2 &&
                e.EntryBottom > e.EntryTop + 2)
                entries.push_back(n);
        }
        if (!box || entries.empty()) return false;
        const PopUpItem& e = PopUpItems[entries[Below(entries.size())]];
        const QPoint at = box->mapTo(&form_, QPoint((e.EntryLeft + e.EntryRight) / 2,
                                                    (e.EntryTop + e.EntryBottom) / 2));
        Note(prefix_ + "click on the pop-up's entry " + Quoted(std::string(e.EntryText.trimmed())));
        Clicks(&form_, at, 1, 2000);
        return true;
    }

    // A click on the label of the main window whose text holds one of the words.
    bool ClickFormLabel(const std::string& words) {
        form_.SyncLabels();
        QWidget* w = ControlCaptioned(&form_, words + "|" + words);
        if (!w) return false;
        Note(prefix_ + "click on " + Describe(w));
        Clicks(&form_, w->mapTo(&form_, w->rect().center()), 1, 2000);
        return true;
    }

    // Plans the purchase of a story source: the sources screen, a kind from its chooser, a
    // row of its list, the price label that buys it.
    void PlanBuySource() {
        formPlan_ = true;
        PlanStep([this] { ClickMenuEntry(5, "Story Sources"); });
        plan_.push_back([this] {
            return CurScreen == 5 && !SrcTypeLabel.Caption.empty() &&
                   ClickFormLabel(SrcTypeLabel.Caption);
        });
        plan_.push_back([this] { return CurScreen == 5 && ClickPopUpEntry(); });
        plan_.push_back([this] { return CurScreen == 5 && ClickMainListRow(); });
        plan_.push_back([this] {
            if (CurScreen != 5) return false;
            QWidget* label = ControlCaptioned(&form_, "Buy The Rights|Buy The Rights");
            const std::string shown = label ? ShownText(label).toStdString() : "";
            const std::size_t first = postings_.size();
            if (!ClickFormLabel("Buy The Rights")) return false;
            ++buyClicks_;
            // The price the label shows is the price posted.
            CheckAccepted("the label", shown, first, {Ledger::SourcePurchase});
            return true;
        });
    }

    // Plans a stretch of a film's life on its project sheet: the project screen, a project,
    // then its tabs, its buttons, its amounts held and its acts, and now and then the month
    // ended so the film moves on.
    void PlanProjectSheet() {
        formPlan_ = true;
        PlanStep([this] { ClickMenuEntry(3, "Projects"); });
        plan_.push_back([this] { return CurScreen == 3 && ClickProjectRow(); });
        for (int n = 6 + static_cast<int>(Below(15)); n > 0; --n)
            plan_.push_back([this] {
                if (!OnProjectSheet()) return false;
                if (ClickPopUpEntry()) return true;
                const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
                if (r < 0.25) return ClickTab(1 + static_cast<int>(Below(8)));
                if (r < 0.40) {
                    const std::vector<int> amounts = ActiveItems(true);
                    if (!amounts.empty())
                        return ClickItem(
                            amounts[Below(amounts.size())], Chance(0.6) ? 1 : -1,
                            Chance(0.5) ? Hold() : 100 + static_cast<int>(Below(3000)));
                }
                if (r < 0.55) {
                    const int k = ItemCaptioned(
                        "Greenlight|Green Light|Hire|Start|Begin|Release|Sign|Accept|Approve|"
                        "Market|Premiere|Test|Write|Cast|Produce|Offer|Bid");
                    if (k != 0) return ClickItem(k);
                }
                const std::vector<int> items = ActiveItems(false);
                return !items.empty() && ClickItem(items[Below(items.size())]);
            });
        if (Chance(0.25)) PlanStep([this] { ClickMenuEntry(kEndTurnEntry, "End Turn"); });
    }

    // ---- Plans: a person's film from its source to its premiere ----------------------------

    // The film the plan follows: the project of the studio whose turn it is that has come
    // furthest and is not yet out, 0 when the studio has none.
    static int FilmSlot(ProjectRec& film) {
        if (CurPlayer < 1 || CurPlayer > 10) return 0;
        int best = 0;
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            if (Players[CurPlayer].SlotFlags[slot] == Flag::True) continue;
            ProjectRec p;
            GetRecord(CurGame.ProjectFileNo, CurPlayer * 30 + slot - 30, p);
            if (p.ProjectIdx != slot) continue;
            if (best == 0 || p.Status > film.Status) {
                best = slot;
                film = p;
            }
        }
        return best;
    }

    // A click on the project list's row of slot `slot` when it is in view.
    bool ClickProjectRowOfSlot(int slot) {
        const int rows = std::min<int>(ListScroll.ListRowCount, kListViewRows);
        const PictureBox& list = WindowBoxes().ProjList;
        if (!list.Visible()) return false;
        for (int r = 1; r <= rows; ++r) {
            const int pos = ListScroll.ScrollPos + r - 1;
            if (pos < 1 || pos > kListEntries || ListScroll.RowSlot[pos] != slot) continue;
            const MainWindowBoxes& b = WindowBoxes();
            const QPoint at(
                b.GameBack.Left() + list.Left() +
                    (ListScroll.RowLeft[r] + ListScroll.RowRight[r]) / 2,
                b.GameBack.Top() + list.Top() +
                    (ListScroll.RowTop[r] + ListScroll.RowBottom[r]) / 2);
            Note(prefix_ + "click on row " + std::to_string(r) + " of the project list, slot " +
                 std::to_string(slot) + " " +
                 Quoted(std::string(ListScroll.EntryTitle[pos].trimmed())));
            Clicks(&form_, at, 1, 2000);
            return true;
        }
        return false;
    }

    // The shown captions of the screen, for the event list when a plan finds no control.
    static std::string ShownCaptions() {
        std::string shown;
        for (int k = 1; k <= kScreenItemCount; ++k)
            if (ScreenItems[k].IsShown == -1 && !ItemCaption(k).empty())
                shown += " " + std::to_string(k) + Quoted(ItemCaption(k));
        return shown;
    }

    // A click on the first shown item of the sheet captioned with one of the words, else a
    // note of what the sheet shows. False when none is there.
    bool ClickFilmItem(const std::string& words) {
        if (!OnProjectSheet()) return false;
        const int k = ItemCaptioned(words);
        if (k == 0) {
            Note(prefix_ + "(no " + Quoted(words) + " on screen " + std::to_string(CurScreen) +
                 " page " + std::to_string(CurPage) + "; it shows" + ShownCaptions() + ")");
            return false;
        }
        return ClickItem(k);
    }

    // Plans the film's next step as a person takes it: a source bought when the studio has no
    // project, a writer hired, the turns ended while it is written or made, the greenlight,
    // the casting, the start of pre-production, the marketing with its territories sold and
    // the release booked; the random events go on between the steps.
    void PlanFilm() {
        formPlan_ = true;
        ++filmPlans_;
        ProjectRec film;
        const int slot = FilmSlot(film);
        if (slot == 0) {
            PlanBuySource();
            return;
        }
        const int status = film.Status;
        filmStatuses_.insert(status);
        Note(prefix_ + "(the film of studio " + std::to_string(CurPlayer) + " slot " +
             std::to_string(slot) + " " + Quoted(std::string(film.Title.trimmed())) +
             " has status " + std::to_string(status) + ")");
        const bool waiting = status == 20 || status == 25 || status == 132 || status == 133 ||
                             status == 135 || status == 141 || status == 255;
        // While it is written or made the turns are ended; once it is greenlit the marketing
        // tab is visited now and then too (a territory may be sold before the film is made).
        if (waiting && (status < 132 || Chance(0.85))) {
            PlanStep([this] { ClickMenuEntry(kEndTurnEntry, "End Turn"); });
            return;
        }
        PlanStep([this] { ClickMenuEntry(3, "Projects"); });
        plan_.push_back([this, slot] { return CurScreen == 3 && ClickProjectRowOfSlot(slot); });
        const auto tab = [this](int n) {
            plan_.push_back([this, n] { return OnProjectSheet() && ClickTab(n); });
        };
        const auto item = [this](const std::string& words) {
            plan_.push_back([this, words] { return ClickFilmItem(words); });
        };
        const auto numbered = [this](int k) {
            plan_.push_back([this, k] { return OnProjectSheet() && ClickItem(k); });
        };
        const auto amounts = [this](int times, int from, int to) {
            for (int n = 0; n < times; ++n)
                plan_.push_back([this, from, to] {
                    std::vector<int> lines;
                    for (const int k : ActiveItems(true))
                        if (k >= from && k <= to) lines.push_back(k);
                    return OnProjectSheet() && !lines.empty() &&
                           ClickItem(lines[Below(lines.size())], Chance(0.8) ? 1 : -1,
                                     200 + static_cast<int>(Below(2500)));
                });
        };
        if (status < 20) {  // no screenplay, or a rewrite asked for: a writer hired
            tab(3);
            item("Hire A Writer");
            numbered(31);  // the writer of the chooser
        } else if (status == 30) {  // the budget, then the greenlight
            tab(4);
            amounts(static_cast<int>(Below(3)), 1, kScreenItemCount);
            numbered(80);
        } else if (status < 130) {  // the roles cast, by Auto-Cast or one by one
            tab(5);
            item(Chance(0.8) ? "Auto-Cast" : "Offer|Hire|Negotiate");
        } else if (status == 130) {  // pre-production started (its date asked for)
            tab(4);
            numbered(81);
        } else if (status == 244) {  // an edit kept
            tab(4);
            item("Keep|Accept|Edit");
        } else if (status == 245) {  // a month, then a week, booked on the release calendar
            tab(7);
            numbered(4 + static_cast<int>(Below(3)));  // its week, month or year: the calendar
            plan_.push_back([this] { return BookReleaseMonth(); });
            plan_.push_back([this] { return BookReleaseWeek(); });
        } else {  // the marketing: its budgets, and a territory sold at the offer it shows
            tab(6);
            amounts(static_cast<int>(Below(3)), 80, 84);
            plan_.push_back([this] { return SellTerritory(); });
        }
    }

    // On the release calendar of the film's sheet: a month the film may be booked in, mostly
    // the first, and one of the weeks of the month chosen.
    bool BookReleaseMonth() {
        if (!OnProjectSheet() || CalendarUp == 0) return false;
        std::vector<int> open;
        for (int k = 1; k <= 30; ++k)
            if (CalMonthOpen[k] == -1 && ScreenItems[k].IsShown == -1) open.push_back(k);
        if (open.empty()) return false;
        return ClickItem(Chance(0.7) ? open.front()
                                     : open[Below(std::min<std::size_t>(open.size(), 6))]);
    }
    bool BookReleaseWeek() {
        if (!OnProjectSheet() || CalendarUp == 0) return false;
        std::vector<int> weeks;
        for (int k = kCalendarFirstWeekItem; k <= kCalendarLastWeekItem; k += 6)
            if (ScreenItems[k].IsShown == -1) weeks.push_back(k);
        return !weeks.empty() && ClickItem(weeks[Below(weeks.size())]);
    }

    // A click on a territory of the marketing tab that shows an offer: the offer shown is the
    // amount posted.
    bool SellTerritory() {
        if (!OnProjectSheet()) return false;
        std::vector<int> offers;
        for (int k = 9; k <= 28; ++k)
            if (ScreenItems[k].IsShown == -1 && ScreenItems[k].Inactive == 0 &&
                ShownDollars(std::string(ScreenItems[k].Caption2.trimmed())))
                offers.push_back(k);
        if (offers.empty()) return false;
        const int k = offers[Below(offers.size())];
        const std::string offer = std::string(ScreenItems[k].Caption2.trimmed());
        const std::size_t first = postings_.size();
        if (!ClickItem(k)) return false;
        CheckAccepted("the territory " + Quoted(ItemCaption(k)) + "'s offer", offer, first,
                      {Ledger::ForeignTerritorySale});
        return true;
    }

    // Back into play from the main menu: the windows left open are closed, then a saved game
    // is loaded or a new one started.
    void PlanBackIntoPlay() {
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget() ||
            !SideWindows().empty()) {
            formPlan_ = false;
            plan_.push_back([this] {
                if (!CloseOne()) closing_ = nullptr;
                return true;
            });
            return;
        }
        // A screen of the main menu that is not its panel (an editor, the customisation) is
        // left by its own way out, as a person leaves it, or by Escape.
        if (CurScreen != 1) {
            formPlan_ = true;
            plan_.push_back([this] {
                const int k = ItemCaptioned("Exit|Done|Close|Main Menu|Back", true);
                if (k != 0 && ClickItem(k)) return true;
                Note(prefix_ + "key Escape to leave screen " + std::to_string(CurScreen));
                Key(&form_, Qt::Key_Escape, Qt::NoModifier, "\x1b");
                return true;
            });
            return;
        }
        if (!ReadSlots().empty() && Chance(0.4))
            PlanLoad();
        else
            PlanNewGame();
    }

    // Plans a road now and then: back into play when no game runs (after a few events on the
    // main menu), else one of the roads of a game.
    void MaybePlan() {
        if (!plan_.empty() || TurnInProgress) return;
        if (!GameInPlay()) {
            if (CurGame.GameRunning.isSet()) return;  // a game over: its screens lead out
            // The run's first game is started through the new-game screens too, after a look
            // around the main menu as a person takes before a game.
            if (++outOfPlay_ > patience_) PlanBackIntoPlay();
            return;
        }
        firstGameStarted_ = true;
        outOfPlay_ = 0;
        patience_ = 3 + static_cast<int>(Below(40));
        if (QApplication::activeModalWidget() || CurGame.MenuBarReady == 0 || !Chance(0.25))
            return;
        const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
        if (r < 0.05)
            PlanSave();
        else if (r < 0.13)
            PlanBank();
        else if (r < 0.19)
            PlanBuySource();
        else if (r < 0.30)
            PlanProjectSheet();
        else if (r < 0.33)
            PlanHeldKeyInSaveWindow();
        else
            PlanFilm();
    }

    // The next step of the plan under way, if any acts; true when one did.
    bool PlanStepTaken() {
        while (!plan_.empty()) {
            if (formPlan_ &&
                (QApplication::activeModalWidget() || QApplication::activePopupWidget())) {
                Note(prefix_ + "(a window came up: the plan is given up)");
                plan_.clear();
                return false;
            }
            // A chooser left standing over the screen is answered first, as a person would.
            if (formPlan_ && ClickPopUpEntry()) return true;
            const Step step = plan_.front();
            plan_.pop_front();
            if (step()) return true;
        }
        return false;
    }

    void RandomEvent() {
        screensSeen_.insert(CurScreen);
        for (QWidget* w : SideWindows()) windowsSeen_.insert(w->metaObject()->className());
        stamp_ += 2000;  // far enough from the last event to be no part of its clicks
        ++sent_;
        if (GameInPlay()) ++inPlay_;
        if (OnProjectSheet()) ++onSheet_;
        prefix_ = std::to_string(sent_) + ": ";
        if (held_.active) {
            // A key held down when a window with a loop of its own came up is held on there.
            Note(prefix_ + "the key is still held, in " + Describe(KeyboardWindow()));
            GoOnHoldingKey();
            return;
        }
        MaybePlan();
        if (PlanStepTaken()) return;
        QWidget* top = TopWindow();
        if (top == &form_) form_.SyncLabels();
        if (top == &form_ && Chance(0.3) && ClickPopUpEntry()) return;
        // Now and then the window system closes a window (a side or modal window, rarely the
        // main one), a key is held until it repeats, a press drags across a list's rows or
        // slides off its control.
        const double move = std::uniform_real_distribution<double>(0, 1)(rng_);
        if (move < 0.03) {
            // The main window is closed only where the game asks first (a game changed since
            // it was saved), and the player stays: with no question its close ends the
            // program, as the person asked.
            QWidget* w = top;
            if (w == &form_ && !(GameInPlay() && GameChangedSinceSave && Chance(0.15))) {
                const std::vector<QWidget*> side = SideWindows();
                w = side.empty() ? nullptr : side[Below(side.size())];
            }
            if (w) {
                SystemClose(w, "(its title bar's close button)");
                return;
            }
        } else if (move < 0.06) {
            HoldKey(top);
            return;
        } else if (move < 0.10) {
            if (DragAcrossRows(top)) return;
        } else if (move < 0.13) {
            if (SlideOffControl(top)) return;
        }
        const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
        if (top == &form_ && !QApplication::activeModalWidget() && r < 0.015) {
            ClickMenuEntry(kEndTurnEntry, "End Turn");
            return;
        }
        if (top == &form_ && !QApplication::activeModalWidget() && r < 0.04) {
            ClickMenuEntry(kFileEntry, "File entry");
            return;
        }
        if (r < 0.30) {
            KeyEvent(top);
            return;
        }
        std::string what;
        const QPoint at = PickPlace(top, what);
        const double kind = std::uniform_real_distribution<double>(0, 1)(rng_);
        if (kind < 0.12) {
            Note(prefix_ + "double click at " + Where(at) + " on " + what + " in " + Describe(top));
            Clicks(top, at, 2, 100);
        } else if (kind < 0.18) {
            const int clicks = 3 + static_cast<int>(Below(2));
            Note(prefix_ + "burst of clicks at " + Where(at) + " on " + what + " in " +
                 Describe(top));
            Clicks(top, at, clicks, 90);
        } else {
            Note(prefix_ + "click at " + Where(at) + " on " + what + " in " + Describe(top));
            ClickWatchingList(top, at);
        }
    }
    static std::string Where(QPoint at) {
        return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
    }

    // ---- The list rule: a click on a shown row highlights it, and the window's state names it

    // A click as a person makes it at `at`; when it falls on a row of a list, that row must be
    // the one highlighted once the window's timers have brought the list in line with its
    // state again, unless the click changed the list, opened or closed a window or asked a
    // question (the game may refuse a row, and says so).
    void ClickWatchingList(QWidget* top, QPoint at) { PressWatchingList(top, at, at); }

    // The row of a list of `top` at `at` that a press there can choose, or none.
    struct ListRow {
        QPointer<QListWidget> list;
        int row = -1;
        QString text;
        int count = 0;
    };
    static ListRow RowAt(QWidget* top, QPoint at) {
        ListRow found;
        QWidget* under = top->childAt(at);
        auto* l = under ? qobject_cast<QListWidget*>(under->parentWidget()) : nullptr;
        if (!l || l->viewport() != under || !l->isEnabled()) return found;
        QListWidgetItem* item = l->itemAt(under->mapFrom(top, at));
        if (!item || !(item->flags() & Qt::ItemIsSelectable) ||
            !(item->flags() & Qt::ItemIsEnabled))
            return found;
        return {l, l->row(item), item->text(), l->count()};
    }

    // A press at `from` released at `to` (a click where they are one place, a drag across a
    // list's rows where they are not): when it is released on a row of the list it was pressed
    // on, that row must be the one highlighted once the window's timers have brought the list
    // in line with its state again, unless the press changed the list, opened or closed a
    // window or asked a question (the game may refuse a row, and says so).
    void PressWatchingList(QWidget* top, QPoint from, QPoint to) {
        ListRow at = RowAt(top, to);
        if (from != to && RowAt(top, from).list != at.list) at = {};
        const bool drag = from != to;
        const int hold = drag ? 150 + Hold() : Hold();
        std::string scrolled;
        const int messages = messages_;
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* popup = QApplication::activePopupWidget();
        const std::size_t windows = SideWindows().size();
        Note(prefix_ + "  held " + std::to_string(hold) + " ms" +
             (at.list ? ", released on row " + std::to_string(at.row + 1) + " " +
                            Quoted(at.text.toStdString())
                      : ""));
        if (drag) {
            // The list may scroll under a drag near its edge: the row judged is the one under
            // the pointer when the button is let go.
            // A list whose rows changed under the drag (a row bought a moment before leaves
            // it) is not judged.
            QPointer<QWidget> guard(top);
            const int scrolledFrom = at.list ? at.list->verticalScrollBar()->value() : 0;
            Mouse(top, from, QEvent::MouseButtonPress);
            SlideHeld(top, from, to, hold);
            if (!guard || !guard->isVisible()) return;
            const QPointer<QListWidget> pressed = at.list;
            const int rows = at.count;
            at = RowAt(top, to);
            if (at.list != pressed || at.count != rows) at = {};
            if (at.list && at.list->verticalScrollBar()->value() != scrolledFrom)
                scrolled = " (the list scrolled from " + std::to_string(scrolledFrom) + " to " +
                           std::to_string(at.list->verticalScrollBar()->value()) +
                           " under the drag)";
            Mouse(top, to, QEvent::MouseButtonRelease);
            stamp_ += 2000;
        } else {
            Clicks(top, to, 1, 2000, hold);
        }
        QPointer<QListWidget> list = at.list;
        const int row = at.row;
        if (!list || !failure_.empty()) return;
        LetTimePass(120);  // the person looks: the windows sync their lists from state
        if (!list || !list->isVisible() || !list->isEnabled() || list->count() != at.count ||
            messages_ != messages || QApplication::activeModalWidget() != modal ||
            QApplication::activePopupWidget() != popup || SideWindows().size() != windows ||
            !list->item(row) || list->item(row)->text() != at.text)
            return;
        ++listClicksChecked_;
        QListWidgetItem* current = list->currentItem();
        if (list->currentRow() != row || !current || !current->isSelected())
            Fail(std::string(drag ? "after a drag" : "after a click") + " held " +
                 std::to_string(hold) + " ms released on row " + std::to_string(row + 1) + " " +
                 Quoted(at.text.toStdString()) + " of " + Describe(list) + " in " +
                 Describe(list->window()) + ", row " + std::to_string(list->currentRow() + 1) +
                 (current ? " " + Quoted(current->text().toStdString()) : "") +
                 " is highlighted: the window's state does not name the row chosen" + scrolled);
    }

    // A drag across the rows of a visible list of `top` that shows two rows or more: pressed
    // on one row, released on another. False when no such list stands.
    bool DragAcrossRows(QWidget* top) {
        std::vector<QListWidget*> lists;
        for (QListWidget* l : top->findChildren<QListWidget*>())
            if (l->isVisible() && l->window() == top && l->count() >= 2) lists.push_back(l);
        if (lists.empty()) return false;
        QListWidget* list = lists[Below(lists.size())];
        // Rows shown whole: a row cut by the list's edge is scrolled into view when the drag
        // reaches it, and the row under the still pointer is then another.
        std::vector<int> shown;
        for (int r = 0; r < list->count(); ++r)
            if (list->viewport()->rect().contains(list->visualItemRect(list->item(r))))
                shown.push_back(r);
        if (shown.size() < 2) return false;
        const int a = shown[Below(shown.size())];
        int b = shown[Below(shown.size())];
        if (b == a) b = a == shown.front() ? shown.back() : shown.front();
        const auto centre = [&](int r) {
            return list->viewport()->mapTo(top, list->visualItemRect(list->item(r)).center());
        };
        Note(prefix_ + "drag from row " + std::to_string(a + 1) + " to row " +
             std::to_string(b + 1) + " of " + Describe(list) + " in " + Describe(top));
        PressWatchingList(top, centre(a), centre(b));
        return true;
    }

    // A press on a control of `top` that slides off it before the release, as a person
    // changing their mind does. False when `top` shows no control.
    bool SlideOffControl(QWidget* top) {
        std::vector<QWidget*> controls;
        for (QWidget* w : top->findChildren<QWidget*>())
            if (w->isVisible() && w->window() == top && w->width() >= 4 && w->height() >= 4 &&
                (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)))
                controls.push_back(w);
        if (controls.empty()) return false;
        QWidget* w = controls[Below(controls.size())];
        const QPoint from = w->mapTo(top, w->rect().center());
        const int dx = (w->width() / 2 + 10 + static_cast<int>(Below(40))) * (Chance(0.5) ? 1 : -1);
        const int dy = Chance(0.5) ? 0 : (w->height() / 2 + 10) * (Chance(0.5) ? 1 : -1);
        const QPoint to(std::clamp(from.x() + dx, 0, std::max(0, top->width() - 1)),
                        std::clamp(from.y() + dy, 0, std::max(0, top->height() - 1)));
        Note(prefix_ + "press on " + Describe(w) + " in " + Describe(top) + ", slid off to " +
             Where(to) + " before the release");
        QPointer<QWidget> guard(top);
        Mouse(top, from, QEvent::MouseButtonPress);
        SlideHeld(top, from, to, 100 + Hold());
        if (guard && guard->isVisible()) Mouse(top, to, QEvent::MouseButtonRelease);
        stamp_ += 2000;
        return true;
    }

    // A key held as a person holds it, long enough for the desktop's key repeat (a first
    // repeat after 500 ms, then one each 33 ms): each repeat goes to the window that has the
    // keyboard by then, sent as the window system may give it, flagged as a repeat or as a
    // plain release and press. One release ends it. An answering key is Enter, Space or Escape.
    void HoldKey(QWidget* top, bool answeringKey = false) {
        struct Named {
            int key;
            const char* name;
            const char* text;
        };
        static const Named keys[] = {
            {Qt::Key_Return, "Enter", "\r"},     {Qt::Key_Space, "Space", " "},
            {Qt::Key_Escape, "Escape", "\x1b"},  {Qt::Key_Down, "Down", ""},
            {Qt::Key_Up, "Up", ""},              {Qt::Key_Right, "Right", ""},
            {Qt::Key_PageDown, "Page Down", ""}, {Qt::Key_Backspace, "Backspace", ""},
            {Qt::Key_A, "a", "a"},
        };
        // In the saved-game window Enter is the key a person leans on.
        const Named& k = answeringKey                  ? keys[Chance(0.6) ? 0 : Below(3)]
                         : SaveForm.Loaded && Chance(0.5) ? keys[0]
                                                          : keys[Below(std::size(keys))];
        held_ = {k.key, QString::fromLatin1(k.text), Chance(0.5),
                 550 + static_cast<int>(Below(2450)), 0, top, true, {}};
        Note(prefix_ + "hold key " + k.name + " for " + std::to_string(held_.ms) + " ms in " +
             Describe(top) + ", its repeats " +
             (held_.flagged ? "flagged as repeats" : "sent as a release and a press"));
        SendHeldKey(QEvent::KeyPress, false);
        GoOnHoldingKey();
    }
    // The window that has the keyboard: a pop-up or a modal window the key opened takes its
    // repeats, else the window it was first pressed in while it stands.
    QWidget* KeyboardWindow() {
        if (QWidget* w = QApplication::activePopupWidget()) return w;
        if (QWidget* w = QApplication::activeModalWidget()) return w;
        return held_.first && held_.first->isVisible() ? held_.first.data() : &form_;
    }
    void SendHeldKey(QEvent::Type type, bool repeat) {
        QWidget* w = KeyboardWindow();
        if (QWindow* handle = w->windowHandle(); handle && w->isVisible())
            qt_handleKeyEvent(handle, type, held_.key, Qt::NoModifier, held_.text, repeat, 1);
    }
    // The rest of the hold. A repeat that opens a window with a loop of its own returns only
    // once that window closes: the player's next event, inside that loop, goes on holding the
    // key there, as the person's finger stays down while the window comes up.
    void GoOnHoldingKey() {
        while (held_.active && failure_.empty() && held_.elapsed < held_.ms) {
            if (held_.elapsed < 500) {
                const int wait = std::min(500, held_.ms) - held_.elapsed;
                held_.elapsed += wait;
                LetTimePass(wait);
                continue;
            }
            // A held key acts once: from its first repeat on, no saved game is written.
            if (held_.elapsed == 500) held_.disk = ReadSlots();
            held_.elapsed += 33;
            SendHeldKey(QEvent::KeyRelease, held_.flagged);
            SendHeldKey(QEvent::KeyPress, held_.flagged);
            LetTimePass(33);
        }
        if (!held_.active) return;
        held_.active = false;
        SendHeldKey(QEvent::KeyRelease, false);
        if (held_.elapsed <= 500 || !failure_.empty()) return;
        const Slots now = ReadSlots();
        for (const auto& [name, file] : now)
            if (const auto was = held_.disk.find(name); was == held_.disk.end() ||
                                                         !(was->second == file))
                return Fail("a key held " + std::to_string(held_.ms) + " ms wrote saved game " +
                            name.substr(0, 5) + " after its first repeat: a repeat (" +
                            (held_.flagged ? "flagged" : "a release and a press") +
                            ") acted as a press of its own");
    }

    // The window system's close of window w, as its title bar's close button, the window
    // manager's close or Alt+F4 give it: the close event the platform hands the window.
    void SystemClose(QWidget* w, const std::string& why) {
        QPointer<QWidget> guard(w);
        QWindow* handle = w ? w->windowHandle() : nullptr;
        if (!handle || !w->isVisible()) return;
        Note(prefix_ + "close " + Describe(w) + " by the window system " + why);
        QCloseEvent close;
        QCoreApplication::sendEvent(handle, &close);
        LetTimePass(50);
    }

    // Closes the window on top as a player does: its close button, then Escape, then a button
    // or label that closes it (Close, Cancel, Done, OK), then Enter. A window still standing
    // after all of them could not be closed. Returns false once no window is left but the main
    // one.
    bool CloseOne() {
        QWidget* w = QApplication::activePopupWidget();
        if (!w) w = QApplication::activeModalWidget();
        if (!w) {
            const std::vector<QWidget*> side = SideWindows();
            if (!side.empty()) w = side.front();
        }
        if (!w) return false;
        if (w == closing_) {
            ++closeTries_;
        } else {
            closing_ = w;
            closeTries_ = 0;
            choseRowToClose_ = false;
        }
        switch (closeTries_) {
            case 0:
                SystemClose(w, "to close it");
                break;
            case 1:
                Note("key Escape to close " + Describe(w));
                Key(w, Qt::Key_Escape, Qt::NoModifier, "\x1b");
                break;
            case 2:
            case 3: {
                QWidget* button = ClosingControl(w, closeTries_ == 2);
                if (!button && closeTries_ == 3 && !choseRowToClose_) {
                    // A chooser with no close (the screen pictures') is left by choosing a row
                    // and then its Use This File: the first row, and the closing tries again.
                    if (QListWidget* list = RowsToChoose(w)) {
                        choseRowToClose_ = true;
                        Note("click on the first row of " + Describe(list) + " to close " +
                             Describe(w));
                        const QRect row = list->visualItemRect(list->item(0));
                        Clicks(w, list->viewport()->mapTo(w, row.center()), 1, 2000);
                        closeTries_ = 1;
                        break;
                    }
                }
                if (!button) break;
                Note("click on " + Describe(button) + " to close " + Describe(w));
                Clicks(w, button->mapTo(w, button->rect().center()), 1, 2000);
                break;
            }
            case 4:
                Note("key Enter to close " + Describe(w));
                Key(w, Qt::Key_Return, Qt::NoModifier, "\r");
                break;
            default:
            {
                std::string shows;
                for (QWidget* c : w->findChildren<QWidget*>())
                    if (c->isVisible() && c->window() == w && !ShownText(c).isEmpty())
                        shows += " " + Quoted(ShownText(c).toStdString());
                Fail("the window " + Describe(w) + " could not be closed; it shows" + shows);
            }
                return false;
        }
        return true;
    }
    // A visible button or label of the window that closes it: Close, Cancel or Done first, OK
    // after.
    static QWidget* ClosingControl(QWidget* window, bool first) {
        const QStringList names =
            first ? QStringList{"Close", "Cancel", "Done", "Exit"}
                  : QStringList{"OK", "Ok", "Use This File", "Use This Folder", "Back"};
        return FindShown(window, [&](QString shown) {
            shown.remove('&');
            return names.contains(shown.trimmed(), Qt::CaseInsensitive);
        });
    }

    // The first visible list of the window itself that holds rows, or none.
    static QListWidget* RowsToChoose(QWidget* window) {
        for (QListWidget* list : window->findChildren<QListWidget*>())
            if (list->isVisible() && list->window() == window && list->count() > 0) return list;
        return nullptr;
    }

    // After a failure: every window that stands is put away, so the loops under it end.
    void PutAwayWindows() {
        for (QWidget* w : SideWindows()) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
            w->hide();
        }
    }

    template <typename F>
    void Send(F f) {
        levels_.push_back(QThread::currentThread()->loopLevel());
        try {
            f();
        } catch (const ProgramEnded& e) {
            Fail("the program ended with status " + std::to_string(e.status));
        } catch (const std::exception& e) {
            Fail(std::string("an exception reached the window system: ") + e.what());
        } catch (...) {
            Fail("an exception reached the window system");
        }
        levels_.pop_back();
    }

    void Tick() {
        if (finished_) return;
        // A tick met inside an event still being handled, in the game's own yield to the window
        // system rather than a window's loop, waits until the game is ready for input again.
        if (!levels_.empty() && QThread::currentThread()->loopLevel() <= levels_.back()) {
            Post();
            return;
        }
        if (failure_.empty()) CheckAndArm();
        if (!failure_.empty()) {
            PutAwayWindows();
            if (levels_.empty())
                Finish();
            else
                Post();
            return;
        }
        const bool timeToClose = sent_ >= spec_.events || (sent_ > 0 && sent_ % 300 == 0);
        if (timeToClose && sent_ != closedAt_) {
            Post();
            if (!CloseOne()) {
                closedAt_ = sent_;
                closing_ = nullptr;
                if (sent_ >= spec_.events && levels_.empty()) Finish();
            }
            return;
        }
        if (sent_ >= spec_.events) {
            if (levels_.empty())
                Finish();
            else
                Post();
            return;
        }
        Post();
        Send([this] {
            // The person's pause before the event: the game's timers tick through it.
            LetTimePass(50 + static_cast<int>(Below(450)));
            RandomEvent();
        });
    }

    void Finish() {
        finished_ = true;
        if (loop_) loop_->quit();
    }

    Form1& form_;
    RunSpec spec_;
    std::mt19937 rng_;
    QEventLoop* loop_ = nullptr;
    std::vector<std::string> log_;
    std::string failure_;
    int sent_ = 0;
    int closedAt_ = -1;
    bool finished_ = false;
    unsigned stamp_ = 100000;  // the window system's clock, in ms
    std::vector<int> levels_;  // the event loop level of each event under way
    QPointer<QWidget> closing_;
    int closeTries_ = 0;
    bool choseRowToClose_ = false;  // a row of the window closing was chosen to offer a way out
    bool trace_ = std::getenv("VELMORA_RANDOM_PLAYER_TRACE") != nullptr;
    std::deque<Step> plan_;  // the steps of the plan under way still to make
    bool formPlan_ = false;  // the plan acts on the main window (given up when a window comes)
    int outOfPlay_ = 0;      // events since the game ended or the player left it
    int patience_ = 10;      // events on the main menu before a plan leads back into play
    std::string where_;
    std::string prefix_;  // the number of the event under way, for its line
    std::string lastMessage_;
    int repeats_ = 0;
    // The rules' marks.
    std::unique_ptr<SoakChecker> checker_;
    bool armed_ = false;
    Slots slots_;
    int saveWindows_ = 0, saveWindowsArmed_ = 0;
    int autoSaves_ = 0, autoSavesArmed_ = 0;
    bool saveWindowUp_ = false;
    std::vector<std::pair<int, int>> taken_;
    struct Posting {
        int category;
        int studio;
        Money amount;
    };
    std::vector<Posting> postings_;  // every posting since the last check of a game in play
    std::map<int, int> peoplesPostings_;  // the postings of people's studios by category
    std::array<Money, 11> ownerBefore_{}, loanBefore_{};  // each owner's money and loan then
    int ownMoneyLoads_ = 0;  // the saved-game windows shown by then
    std::size_t postingsArmed_ = 0;  // the postings made by then
    std::vector<std::pair<int, Money>> purchases_;  // each studio's source purchases
    std::vector<Money> resales_;  // the prices studios were paid for projects in turnaround
    std::string ownSlot_;       // the slot the game in play was last saved into or loaded from
    bool wasInPlay_ = false;    // a game was in play at the last check
    std::set<std::string> named_;  // the slots the saved-game window named and highlighted
    std::string namedWhy_;      // what it named, for the report
    ScreenAction showSaveForm_;
    // The key held down: its key and text, whether its repeats come flagged, how long it is
    // held and has been, the window it was pressed in, and whether it is still down.
    struct HeldKeyState {
        int key = 0;
        QString text;
        bool flagged = false;
        int ms = 0;
        int elapsed = 0;
        QPointer<QWidget> first;
        bool active = false;
        Slots disk;  // the saved games on disk at its first repeat
    };
    HeldKeyState held_;
    // The game-answers rule's marks: each window standing with the screen it took when it came
    // up (kNoScreen: the main window's screen stayed), the screens taken by windows now gone,
    // the screen at the last check and the window closed last.
    static constexpr int kNoScreen = -32768;
    struct Standing {
        QPointer<QWidget> window;
        std::string name;
        int took = kNoScreen;
    };
    std::vector<Standing> standing_;
    std::map<int, std::string> tookBy_;
    int lastScreen_ = kNoScreen;
    std::string lastClosed_;
    // What the run reached.
    std::set<int> screensSeen_;
    std::set<std::string> windowsSeen_;
    int messages_ = 0;
    int turnsEnded_ = 0;
    int inPlay_ = 0;             // events sent while a game was in play
    int onSheet_ = 0;            // events sent while a project's sheet stood
    int newGamePlans_ = 0;
    int buyClicks_ = 0;          // clicks on a source's price label
    int filmPlans_ = 0;          // steps planned for a person's film
    bool firstGameStarted_ = false;  // the run's first game was started
    std::set<int> filmStatuses_;  // the statuses the film plans met
    int bankActs_ = 0;           // clicks on the bank's acts (a loan, a repayment, a transfer)
    int listClicksChecked_ = 0;  // clicks on list rows the list rule judged
    long timerTicks_ = 0;        // timer ticks made while buttons were held or between events
    bool firing_ = false;        // LetTimePass is handing a timer its tick
    long long clock_ = 0;        // the person's time, in ms, that the timers tick by
    // Each running timer's id and its next tick on that clock.
    std::map<QTimer*, std::pair<int, long long>> due_;
};

// ---- The runs ------------------------------------------------------------------------------

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    return std::max(1, std::atoi(v));
}

// The seeds of this run: VELMORA_RANDOM_PLAYER_SEEDS ("7", "1 2 3", "1-40"), else the CI seeds.
std::vector<unsigned> Seeds() {
    const char* v = std::getenv("VELMORA_RANDOM_PLAYER_SEEDS");
    if (!v || !*v) return {7, 18, 25};
    std::vector<unsigned> seeds;
    std::string text(v);
    for (char& c : text)
        if (c == ',') c = ' ';
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const auto dash = word.find('-');
        if (dash == std::string::npos) {
            seeds.push_back(static_cast<unsigned>(std::stoul(word)));
            continue;
        }
        const unsigned from = static_cast<unsigned>(std::stoul(word.substr(0, dash)));
        const unsigned to = static_cast<unsigned>(std::stoul(word.substr(dash + 1)));
        for (unsigned s = from; s <= to; ++s) seeds.push_back(s);
    }
    return seeds;
}

// A failure's report: the seed, how to play it again, and the events before it.
std::string Report(const RunSpec& spec, const RandomPlayer& player, const std::string& failure) {
    std::ostringstream out;
    out << "seed " << spec.seed << " (" << spec.people << (spec.people == 1 ? " person" : " people")
        << "), after event " << player.EventsSent() << " of " << spec.events << ": " << failure
        << "\nplay it again with VELMORA_RANDOM_PLAYER_SEEDS=" << spec.seed
        << " VELMORA_RANDOM_PLAYER_EVENTS=" << spec.events << "\n";
    const fs::path folder = fs::path(VELMORA_BINARY_DIR) / "random_player";
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / ("seed-" + std::to_string(spec.seed) + ".txt");
    std::ofstream whole(file);
    for (const std::string& line : player.Log()) whole << line << "\n";
    out << "every event is in " << file.string() << "; the last ones:\n";
    const auto& log = player.Log();
    for (std::size_t i = log.size() > 60 ? log.size() - 60 : 0; i < log.size(); ++i)
        out << "  " << log[i] << "\n";
    return out.str();
}

// The stages of a film's life each CI seed reaches in its 1,500 events, by the postings of
// people's studios.
struct FilmStages {
    unsigned seed;
    const char* stages;
};
const FilmStages kFilmStages[] = {
    {7, "pre-production production P&A release territory-sale"},
    {18, "pre-production production P&A release territory-sale"},
    {25, "pre-production production P&A release territory-sale"},
};
const std::vector<std::pair<std::string, std::vector<int>>>& StageCategories() {
    static const std::vector<std::pair<std::string, std::vector<int>>> stages = {
        {"pre-production", {Ledger::PreProductionCost}},
        {"production", {Ledger::ProductionCost}},
        {"P&A", {Ledger::PandACost, Ledger::ForeignPandACost}},
        {"release", {Ledger::FilmReleased}},
        {"territory-sale", {Ledger::ForeignTerritorySale}},
    };
    return stages;
}

// Plays a run from the main menu: its first game started through the new-game screens.
std::string PlayOne(const RunSpec& spec) {
    // The program's data folder as the installation leaves it, and its main menu; the player
    // starts the run's first game through the new-game screens, as later ones.
    auto form = std::make_unique<Form1>();
    DataImageFolder = test::ImageDir();
    HandBoxesToGraphicsHost();
    test::WriteFullSizeDatabases();
    PrepareDataFolders();
    WriteMasterDatabases();
    form->show();
    ShowMainMenuPanel();
    form->SyncLabels();
    RandomPlayer player(*form, spec);
    player.onFailure_ = [&](const std::string& failure) {
        std::fprintf(stderr, "%s", Report(spec, player, failure).c_str());
    };
    WatchForDeath();
    const std::string failure = player.Play();
    gDeathNote[0] = '\0';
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
    if (failure.empty() && spec.events == 1500)
        for (const FilmStages& seed : kFilmStages) {
            if (seed.seed != spec.seed) continue;
            for (const auto& [name, categories] : StageCategories()) {
                if (std::string(" ").append(seed.stages).append(" ").find(" " + name + " ") ==
                    std::string::npos)
                    continue;
                EXPECT_GT(player.StagePostings(categories), 0)
                    << "seed " << spec.seed << " made no " << name << " posting of a "
                    << "person's studio: " << player.FilmFigures();
            }
        }
    if (std::getenv("VELMORA_RANDOM_PLAYER_LOG")) Report(spec, player, "(the whole run)");
    std::string report = failure.empty() ? "" : Report(spec, player, failure);
    form.reset();
    return report;
}

// The events of each seed in a run that sets none: 1,500 (about a minute and a half for the
// three seeds and the kept ones on one core). A build with the address sanitizer, which runs the
// game several times slower, plays a third of each seed's events; a kept seed plays all of its
// own, so that it reaches the event where it found its fault there too.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerShare = 3;
#else
constexpr int kSanitizerShare = 1;
#endif
constexpr int kDefaultEvents = 1500 / kSanitizerShare;

// Each seed of the run: odd seeds play alone, even seeds take turns three at the computer.
std::vector<RunSpec> SeedRuns() {
    const int events = EnvInt("VELMORA_RANDOM_PLAYER_EVENTS", kDefaultEvents);
    std::vector<RunSpec> runs;
    for (const unsigned seed : Seeds()) runs.push_back({seed, seed % 2 == 1 ? 1 : 3, events});
    return runs;
}

std::vector<RunSpec> KeptRuns() {
    std::vector<RunSpec> runs;
    for (const KeptSeed& kept : kKeptSeeds)
        if (kept.found) runs.push_back({kept.seed, kept.people, kept.events});
    return runs;
}

std::string RunName(const ::testing::TestParamInfo<RunSpec>& info) {
    return "seed" + std::to_string(info.param.seed) + "_" + std::to_string(info.param.people) +
           "people_" + std::to_string(info.param.events) + "events";
}

struct RandomPlayerRun : ::testing::TestWithParam<RunSpec> {};

TEST_P(RandomPlayerRun, EveryRuleHoldsAfterEveryEvent) {
    EXPECT_EQ(PlayOne(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerRun, ::testing::ValuesIn(SeedRuns()), RunName);
INSTANTIATE_TEST_SUITE_P(Kept, RandomPlayerRun, ::testing::ValuesIn(KeptRuns()), RunName);

}  // namespace
}  // namespace velmora
