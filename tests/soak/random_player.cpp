// The random player's run: its event loop, each event's choice, the answers and the figures.
#include "random_player.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <map>

#include "app/form1.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "devtools/soak_driver.h"
#include "finance/ledger.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "random_player_screen.h"
#include "random_player_seeds.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"
#include "ui/screen_modes.h"

namespace velmora::random_player {

namespace {

// The index ClickMenuEntry is given in RandomEvent for the File entry, the counterpart of
// kEndTurnEntry.
constexpr int kFileEntry = 0;

}  // namespace

// C++ initialises members in the order the class declares them, not in the order listed here, so
// dice_ must be declared ahead of input_, rules_ and plans_, and input_ and rules_ ahead of
// plans_, which is built from both.
RandomPlayer::RandomPlayer(Form1& form, const RunSpec& spec)
    : form_(form),
      spec_(spec),
      dice_(spec.seed),
      input_(form, dice_, log_, figures_),
      rules_(form, input_, dice_, log_, figures_),
      plans_(form, input_, rules_, dice_, log_, figures_, spec_) {}

// Sets up the hooks, queues the first tick and blocks in a loop of its own until Finish quits it.
// Everything in between happens in Tick, which queues its own successor. The text returned is the
// log's failure.
std::string RandomPlayer::Play() {
    qApp->installEventFilter(&input_);
    SetMessageResponder([this](const MessageRequest& r) { return Answer(r); });
    SetPlayerWaitScript([this](std::string_view wait) {
        rules_.AtWait(wait);
        // A meeting is answered on its pages; every other wait as the driver answers it.
        if (!plans_.MeetingAnswered(wait)) AnswerAsTheDriver(wait);
    });
    rules_.Install();
    QEventLoop loop;
    // The loop lives on this stack frame. Finish reaches it through loop_, which is cleared as
    // soon as exec returns so that no pointer to a dead loop stays behind.
    loop_ = &loop;
    Post();
    loop.exec();
    loop_ = nullptr;
    qApp->removeEventFilter(&input_);
    rules_.Remove();
    SetPlayerWaitScript(nullptr);
    return log_.Failure();
}

std::string RandomPlayer::Reached() const {
    std::string windows;
    for (const std::string& w : figures_.windowsSeen) windows += " " + w;
    return std::to_string(figures_.sent) + " events, " +
           std::to_string(figures_.screensSeen.size()) + " screens, " +
           std::to_string(figures_.messages) + " questions answered, " +
           std::to_string(figures_.turnsEnded) + " turns ended, " +
           std::to_string(figures_.saveWindows) + " saved-game windows; windows:" + windows;
}

std::string RandomPlayer::Figures() const {
    const int sent = figures_.sent;
    // Whole per cent, rounded to the nearest by adding half the divisor first: 2 of 3 events give
    // (200 + 1) / 3 = 67. With no events sent the share is 0, which avoids a division by zero.
    const auto share = [sent](int n) {
        return std::to_string(sent == 0 ? 0 : (100 * n + sent / 2) / sent) + "%";
    };
    std::string screens;
    for (const int s : figures_.screensSeen) screens += " " + std::to_string(s);
    return std::to_string(figures_.inPlay) + " of " + std::to_string(sent) + " events in a game (" +
           share(figures_.inPlay) + "), " + std::to_string(figures_.onSheet) +
           " on a project sheet (" + share(figures_.onSheet) + "), " +
           std::to_string(figures_.newGamePlans) + " new games planned, " +
           std::to_string(figures_.gamesPlayed) + " games played, " +
           std::to_string(figures_.bankActs) + " bank acts, " + std::to_string(figures_.buyClicks) +
           " clicks on a source's price, " + std::to_string(figures_.listClicksChecked) +
           " list clicks judged, " + std::to_string(figures_.windowsJudged) +
           " windows' owners judged, " + std::to_string(figures_.messagesJudged) +
           " questions' owners judged, " + std::to_string(figures_.bookingsJudged) +
           " bookings judged, " + std::to_string(figures_.territoriesJudged) +
           " territory marks judged, " + std::to_string(figures_.premieresJudged) +
           " premieres' P&A judged, " + std::to_string(figures_.assistantPagesJudged) +
           " assistant's pages judged, " + std::to_string(figures_.startsJudged) +
           " films' starts judged, " + std::to_string(figures_.vaultPagesJudged) +
           " vault pages judged, " + std::to_string(figures_.filmsBooked) + " films' books kept, " +
           std::to_string(figures_.timerTicks) + " timer ticks made; " +
           std::to_string(figures_.screensSeen.size()) + " screens:" + screens;
}

std::string RandomPlayer::FilmFigures() const {
    std::string statuses;
    for (const int s : figures_.filmStatuses) statuses += " " + std::to_string(s);
    std::string stages;
    for (const auto& [name, categories] : StageCategories())
        stages += (stages.empty() ? "" : ", ") + std::to_string(StagePostings(categories)) + " " +
                  name;
    // A copy, because this method is const and adds entries counted from the ledger postings to
    // the roads noted during the run. The map keeps the list sorted by name.
    std::map<std::string, int> walked = figures_.roads;
    // Sums the postings of the given ledger categories. It looks up with find because the map is
    // const here, and a category that was never posted simply adds nothing.
    const auto posted = [this](std::initializer_list<int> categories) {
        int n = 0;
        for (const int c : categories)
            if (const auto it = figures_.peoplesPostings.find(c);
                it != figures_.peoplesPostings.end())
                n += it->second;
        return n;
    };
    walked["partner paid"] =
        posted({Ledger::DomesticPartnerPayment, Ledger::ForeignPartnerPayment});
    walked["partner refunded"] =
        posted({Ledger::DomesticPartnerRefund, Ledger::ForeignPartnerRefund});
    walked["territory sale given back"] = posted({Ledger::ForeignTerritoryRefund});
    walked["put into turnaround"] = posted({Ledger::PutInTurnaround});
    std::string roads;
    for (const auto& [road, times] : walked)
        roads += (roads.empty() ? "" : ", ") + road + " " + std::to_string(times);
    return "postings by people's studios: " + stages + "; " + std::to_string(figures_.filmPlans) +
           " film plans, " + std::to_string(figures_.vaultPlans) +
           " vault visits, statuses met:" + statuses + "; roads walked: " + roads;
}

// Builds one table row with bars between the cells: six run cells, twelve counts, one cell for
// each stage category, then the result. The cells carry no names, so a cell added or moved here
// shifts the columns for whoever reads the table.
std::string RandomPlayer::FigureRow(const std::string& result) const {
    const RunFigures& f = figures_;
    const auto share = [&f](int n) {
        return std::to_string(f.sent == 0 ? 0 : (100 * n + f.sent / 2) / f.sent) + "%";
    };
    std::string row = "| " + std::to_string(spec_.seed) + " | " + std::to_string(spec_.people) +
                      " | " + std::to_string(f.sent) + " | " + std::to_string(f.gamesPlayed) +
                      " | " + share(f.inPlay) + " | " + share(f.onSheet);
    for (const long n :
         {static_cast<long>(f.screensSeen.size()), static_cast<long>(f.turnsEnded),
          static_cast<long>(f.messages), static_cast<long>(f.listClicksChecked),
          static_cast<long>(f.windowsJudged), static_cast<long>(f.bookingsJudged),
          static_cast<long>(f.territoriesJudged), static_cast<long>(f.premieresJudged),
          static_cast<long>(f.assistantPagesJudged), static_cast<long>(f.startsJudged),
          static_cast<long>(f.vaultPagesJudged), static_cast<long>(f.filmsBooked)})
        row += " | " + std::to_string(n);
    for (const auto& [name, categories] : StageCategories())
        row += " | " + std::to_string(StagePostings(categories));
    // The result is one cell: a bar in its text would start another.
    std::string cell = result;
    std::replace(cell.begin(), cell.end(), '|', '/');
    return row + " | " + cell + " |";
}

std::string RandomPlayer::ScreensLine() const {
    std::string line = "seed " + std::to_string(spec_.seed) + ": " +
                       std::to_string(figures_.screensSeen.size()) + " screens:";
    for (const int s : figures_.screensSeen) line += " " + std::to_string(s);
    line += "; windows:";
    for (const std::string& w : figures_.windowsSeen) line += " " + w;
    return line;
}

bool RandomPlayer::event(QEvent* e) {
    if (e->type() != kTick) return QObject::event(e);
    Tick();
    return true;
}

// The event is queued, not handled here, and Qt owns and deletes it, so it must come from new.
// Whichever loop of this thread runs next delivers it, a modal window's included, which is how the
// player goes on acting inside dialogs.
void RandomPlayer::Post() {
    QCoreApplication::postEvent(this, new QEvent(kTick));
}

// Every question is answered with one of the buttons it offers.
int RandomPlayer::Answer(const MessageRequest& r) {
    const std::string& text = r.text;
    // The order matters: the last button is the one used to give up on a repeated question, so
    // Cancel or No stands last wherever there is a choice.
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
    // The random pick is the default, and later rules override it in rising order of strength: a
    // plan's wanted answer, No to a question that ends the program, then giving up on repeats. A
    // wanted button that is not offered leaves the pick as it was.
    std::size_t pick = dice_.Below(offered.size());
    // A plan under way answers its own question.
    if (const std::optional<int> wanted = plans_.WantedAnswer(text))
        for (std::size_t k = 0; k < offered.size(); ++k)
            if (offered[k].first == *wanted) pick = k;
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
    // The first asking counts 0 and each immediate repeat adds 1, so the last button is forced
    // from the 22nd asking in a row. Any different text in between starts the count again.
    if (repeats_ > 20) pick = offered.size() - 1;
    ++figures_.messages;
    log_.Note("    message " + Quoted(text) + " answered " + offered[pick].second);
    const std::string unowned = rules_.JudgeQuestion(r);
    if (!unowned.empty()) log_.Fail(unowned);
    // The mask keeps only the icon part of the style, so the test holds whichever buttons the
    // message has. The failure is only logged here: the question still gets its answer, and a
    // later tick ends the run.
    if ((r.style & 0x70) == MbCritical &&
        (text.find("Fatal Error") != std::string::npos ||
         text.find("Record 0 In Read/Write Project") != std::string::npos))
        log_.Fail("the error report was shown:\n" + text);
    return offered[pick].first;
}

// Makes one event. The choices are tried in order and the first that acts returns. An attempt that
// finds nothing to act on falls through to the ordinary keys and clicks below, so those are more
// frequent than the bare chances suggest.
void RandomPlayer::RandomEvent() {
    figures_.screensSeen.insert(CurScreen);
    for (QWidget* w : SideWindows(&form_))
        figures_.windowsSeen.insert(w->metaObject()->className());
    input_.MoveEventClock(2000);  // far enough from the last event to be no part of its clicks
    ++figures_.sent;
    if (GameInPlay()) ++figures_.inPlay;
    if (OnProjectSheet()) ++figures_.onSheet;
    log_.prefix = std::to_string(figures_.sent) + ": ";
    const std::string& prefix = log_.prefix;
    if (input_.KeyHeld()) {
        // A key held down when a window with a loop of its own came up is held on there.
        log_.Note(prefix + "the key is still held, in " + Describe(input_.KeyboardWindow()));
        input_.GoOnHoldingKey();
        return;
    }
    plans_.MaybePlan();
    if (plans_.PlanStepTaken()) return;
    QWidget* top = input_.TopWindow();
    if (top == &form_) form_.SyncLabels();
    if (top == &form_ && dice_.Chance(0.3) && input_.ClickPopUpEntry()) return;
    // Now and then the window system closes a window (a side or modal window, rarely the main
    // one), a key is held until it repeats, a press drags across a list's rows or slides off its
    // control.
    const double move = dice_.Fraction();
    // The bands are cumulative: 3% close a window, 3% hold a key, 4% drag, 3% slide off, and the
    // other 87% go straight on.
    if (move < 0.03) {
        // The main window is closed only where the game asks first (a game changed since it was
        // saved), and the player stays: with no question its close ends the program, as the
        // person asked.
        QWidget* w = top;
        // A window on top of the main one is closed as it is. When the main window is on top, a
        // random side window is usually closed in its stead, and with none open w is null and an
        // ordinary event follows.
        if (w == &form_ && !(GameInPlay() && GameChangedSinceSave && dice_.Chance(0.15))) {
            const std::vector<QWidget*> side = SideWindows(&form_);
            w = side.empty() ? nullptr : side[dice_.Below(side.size())];
        }
        if (w) {
            input_.SystemClose(w, "(its title bar's close button)");
            return;
        }
    } else if (move < 0.06) {
        input_.HoldKey(top);
        return;
    } else if (move < 0.10) {
        if (rules_.DragAcrossRows(top)) return;
    } else if (move < 0.13) {
        if (rules_.SlideOffControl(top)) return;
    }
    // One draw serves three cumulative limits. With the main window free, 1.5% end the turn, 2.5%
    // click the File entry and 26% are keys. With another window on top or a modal one open, the
    // menu cases are skipped, so a draw of 0.02 becomes a key and keys take the full 30%.
    const double r = dice_.Fraction();
    if (top == &form_ && !QApplication::activeModalWidget() && r < 0.015) {
        input_.ClickMenuEntry(kEndTurnEntry, "End Turn");
        return;
    }
    if (top == &form_ && !QApplication::activeModalWidget() && r < 0.04) {
        input_.ClickMenuEntry(kFileEntry, "File entry");
        return;
    }
    if (r < 0.30) {
        input_.KeyEvent(top);
        return;
    }
    std::string what;
    const QPoint at = input_.PickPlace(top, what);
    // Of the mouse events 12% are double clicks, 6% bursts of three or four, and the rest single
    // clicks. Only the single ones go through rules_.ClickWatchingList.
    const double kind = dice_.Fraction();
    if (kind < 0.12) {
        log_.Note(prefix + "double click at " + Where(at) + " on " + what + " in " + Describe(top));
        input_.Clicks(top, at, 2, 100);
    } else if (kind < 0.18) {
        const int clicks = 3 + static_cast<int>(dice_.Below(2));
        log_.Note(prefix + "burst of clicks at " + Where(at) + " on " + what + " in " +
                  Describe(top));
        input_.Clicks(top, at, clicks, 90);
    } else {
        log_.Note(prefix + "click at " + Where(at) + " on " + what + " in " + Describe(top));
        rules_.ClickWatchingList(top, at);
    }
}

// After a failure: every window that stands is put away, so the loops under it end.
void RandomPlayer::PutAwayWindows() {
    // This only asks the windows to end. Their loops return after the current tick has, so Tick
    // keeps posting until levels_ is empty before it finishes.
    for (QWidget* w : SideWindows(&form_)) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
        w->hide();
    }
}

// Runs one event with the current loop depth on levels_, which tells Tick whether an event is
// still under way and how deep it began. Exceptions stop here because Qt does not support throwing
// through its event loop, and the pop after the catches keeps levels_ balanced either way.
template <typename F>
void RandomPlayer::Send(F f) {
    levels_.push_back(QThread::currentThread()->loopLevel());
    try {
        f();
    } catch (const ProgramEnded& e) {
        log_.Fail("the program ended with status " + std::to_string(e.status));
    } catch (const std::exception& e) {
        log_.Fail(std::string("an exception reached the window system: ") + e.what());
    } catch (...) {
        log_.Fail("an exception reached the window system");
    }
    levels_.pop_back();
}

void RandomPlayer::Tick() {
    if (finished_) return;
    // A tick met inside an event still being handled, in the game's own yield to the window
    // system rather than a window's loop, waits until the game is ready for input again.
    if (!levels_.empty() && QThread::currentThread()->loopLevel() <= levels_.back()) {
        // An event sent at depth 1 that opens a dialog has its ticks arrive at depth 2, and they
        // act. If it merely processes pending events, the depth is still 1 and the tick is put
        // off.
        Post();
        return;
    }
    // The check comes ahead of the failure test, so a fault it finds stops the run in this same
    // tick, before another event is sent.
    if (!log_.Failed()) rules_.CheckAndArm(!levels_.empty());
    if (log_.Failed()) {
        PutAwayWindows();
        if (levels_.empty())
            Finish();
        else
            Post();
        return;
    }
    const int sent = figures_.sent;
    const bool timeToClose = sent >= spec_.events || (sent > 0 && sent % 300 == 0);
    // Closing windows does not raise the count of events, so at 300 timeToClose stays true.
    // closedAt_ records that this count has been dealt with; without it the tick after the last
    // window closed would start closing again and event 301 would never come.
    if (timeToClose && sent != closedAt_) {
        Post();
        if (!input_.CloseOne()) {
            closedAt_ = sent;
            input_.ForgetClosing();
            if (sent >= spec_.events && levels_.empty()) Finish();
        }
        return;
    }
    // Reached when the windows are closed at the final count but an event has yet to return. Ticks
    // go on without sending more until it has.
    if (sent >= spec_.events) {
        if (levels_.empty())
            Finish();
        else
            Post();
        return;
    }
    // Must come before Send: if the event opens a window with its own loop, Send does not return
    // until that loop ends, and this queued tick is what lets the player act in it.
    Post();
    Send([this] {
        // The person's pause before the event: the game's timers tick through it.
        input_.LetTimePass(50 + static_cast<int>(dice_.Below(450)));
        RandomEvent();
    });
}

void RandomPlayer::Finish() {
    // A tick may already be queued when the run finishes, as in the closing step of Tick; this
    // flag makes it return without acting.
    finished_ = true;
    if (loop_) loop_->quit();
}

}  // namespace velmora::random_player
