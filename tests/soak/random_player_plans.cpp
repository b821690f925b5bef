// The random player's plans: the roads of the game that take a few steps, one step an event.
#include "random_player_plans.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "app/form1.h"
#include "assistant/assistant_help.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/ledger.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "projects/development_sheet.h"
#include "projects/project_status.h"
#include "random_player_input.h"
#include "random_player_rules.h"
#include "random_player_screen.h"
#include "records/film_vault_file.h"
#include "release/marketing_costs.h"
#include "release/release_calendar.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "setup/save_form.h"
#include "sources/offer_meetings.h"
#include "turn/game_over.h"
#include "ui/menu_router.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora::random_player {

namespace {

constexpr int kFileEntry = 0;
constexpr int kGameOverEntry = 2;  // the menu bar's entry that ends the game, or returns to its end
constexpr int kFileQuitTab = 4;    // the File entry's Quit To Main Menu
// A film's casting tab's Work, the production schedule page it opens (its months, items 1-30,
// choose the film's start) and that page's Done; the production tab's Greenlight.
constexpr int kCastingWorkItem = 8;
constexpr int kScheduleScreen = 117;
constexpr int kScheduleMonthItems = 30;
constexpr int kScheduleDoneItem = 73;
constexpr int kGreenlightItem = 80;
// The casting tab's role rows (the director, the producer, then cast roles 1-10) and its Fire;
// the sheet's offer tab, which offers a started film only its abandonment.
constexpr int kDirectorRoleItem = 64;
constexpr int kProducerRoleItem = 65;
constexpr int kFirstCastRoleItem = 66;
constexpr int kFireItem = 62;
// The talent sheet's Contact Agent, and the agent's offer accepted on the negotiation screen.
constexpr int kContactAgentItem = 30;
constexpr int kAcceptOfferItem = 63;
constexpr int kOfferTab = 8;
// The turnaround screen's button that puts the film into turnaround.
constexpr int kTurnaroundItem = 4;
// The production schedule page's months of the talent shown (items 31-60, a booking's button
// on a month another film holds) and the question that lists who withdraws from a start moved.
constexpr int kTalentMonthItems = 31;
constexpr int kBookingButton = 18;
constexpr int kStartMovedQuestion = 410;
// The game options' game length (its chooser) on the main menu's options page.
constexpr int kGameLengthItem = 4;
// The film vault: its screen and its pages' tabs (the tenth, a sequel's terms, is left alone).
constexpr int kVaultEntry = 17;
constexpr int kVaultScreen = 17;
constexpr int kVaultPageTabs = 9;
// The runs long enough to leave their game for a second one: CI's runs of 1,500 events are the
// length of one film's life, and spend it on the first game.
constexpr int kEventsForASecondGame = 3000;
// The share of runs of one person whose first game ends by its shortest release goal.
constexpr double kShortGameChance = 0.5;
// The chance that the player, between plans, ends the turn of a game of the shortest goal.
constexpr double kShortGameTurns = 0.2;
// The chance that a film plan ends a greenlit film before its release, territories sold first.
constexpr double kEndUnreleasedChance = 0.03;
// The chance that a film plan moves a film's start over a booking of one of its talent.
constexpr double kStartMoveChance = 0.3;
// A meeting's purchase tab ("Yes/No"), and the chance that the player takes the film a meeting
// offers while none of his deal films waits to start.
constexpr int kMeetingPurchaseTab = 8;
constexpr double kMeetingTakenChance = 0.25;
// The marketing tab's foreign partnership (a request, or the bidders' chooser once bids are in),
// and the chance that a film plan asks for a partner for a deal film and then leaves it to its
// breach. A deal film breaks its contract at the third turn's start that finds it unstarted:
// the partner is asked for by the second, so the computer studios bid before the breach.
constexpr int kForeignPartnerItem = 8;
constexpr int kLastDealStepToAsk = 1;
// The road of a studio out of the game in the red again: the event it may begin at (late in a
// run of CI's length, once its people's films have come out: the road ends the turns of the
// others as they come, and its studio has no money for a film), the events it is given, the
// months in the red that make a studio bankrupt, and the hold of the bank's amount that takes
// it to all the money there is.
constexpr int kOutAgainFrom = 1150;
constexpr int kOutAgainEvents = 900;
constexpr int kMonthsToBankruptcy = 3;
constexpr int kHoldToAllOfItMs = 20000;
// The project sheet, and the press on its development page's revert line that lets the menu bar
// take an entry again.
constexpr int kProjectScreen = 3;
constexpr int kRevertHoldMs = 120;

// The casting tab's row of role r: the director (11), the producer (12) or cast role 1-10.
int RoleItem(int r) {
    return r == 11 ? kDirectorRoleItem : r == 12 ? kProducerRoleItem : kFirstCastRoleItem + r - 1;
}

// Whether talent `id` has a month booked by another film than slot `slot` of `studio`.
bool BookedElsewhere(int id, int studio, int slot) {
    const int bank = WorkBankOf(id);
    if (bank == 0) return false;
    const WorkBankArrays& work = WorkBankLoaded == bank ? WorkCopy : WorkBanks[bank];
    const int k = (id - 1) % kWorkBankTalent + 1;
    for (int m = 1; m <= kWorkMonths; ++m)
        if (work.WorkStudio(k, m) != 0 &&
            (work.WorkStudio(k, m) != studio || work.WorkProject(k, m) != slot))
            return true;
    return false;
}

// The start months the production schedule page offers: its month items with a button.
std::vector<int> StartMonthItems() {
    std::vector<int> months;
    for (int k = 1; k <= kScheduleMonthItems; ++k)
        if (ScreenItems[k].IsShown == -1 && ScreenItems[k].Sprite1Type >= 0 &&
            ScreenItems[k].ActionNo > 0)
            months.push_back(k);
    return months;
}

// The films of `studio` whose start may still move: greenlit or further, not yet started, and
// not a production deal's (whose start is the deal's).
std::vector<ProjectRec> FilmsWhoseStartMayMove(int studio) {
    std::vector<ProjectRec> films;
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        if (Players[studio].SlotFlags[slot] == Flag::True) continue;
        ProjectRec p;
        GetRecord(CurGame.ProjectFileNo, studio * 30 + slot - 30, p);
        if (p.ProjectIdx == slot && !p.PreProductionStarted.isSet() && !p.ProductionDeal.isSet() &&
            p.Status >= 30)
            films.push_back(p);
    }
    return films;
}

// A film a deal brought (a production deal, a pitch, an agent's package) that has not started.
bool IsDealFilmWaiting(const ProjectRec& p) {
    return !p.PreProductionStarted.isSet() &&
           (p.ProductionDeal.isSet() || p.PitchDeal.isSet() || p.PackageDeal.isSet());
}

// The films of `studio` a deal brought (a production deal, a pitch, an agent's package) that
// have not started: each breaks its contract when its time runs out.
std::vector<ProjectRec> DealFilmsWaiting(int studio) {
    std::vector<ProjectRec> films;
    if (studio < 1 || studio > 10) return films;
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        if (Players[studio].SlotFlags[slot] == Flag::True) continue;
        ProjectRec p;
        GetRecord(CurGame.ProjectFileNo, studio * 30 + slot - 30, p);
        if (p.ProjectIdx == slot && IsDealFilmWaiting(p)) films.push_back(p);
    }
    return films;
}

}  // namespace

PlayerPlans::PlayerPlans(Form1& form, PlayerInput& input, PlayerRules& rules, Dice& dice,
                         RunLog& log, RunFigures& figures, const RunSpec& spec)
    : form_(form),
      input_(input),
      rules_(rules),
      dice_(dice),
      log_(log),
      figures_(figures),
      spec_(spec),
      loadNext_(spec.nearItsGoal) {
    // A long run plays a second game: after 30-60% of its events its first is left for the main
    // menu (a later one, after a game over, comes as it comes).
    if (spec.events >= kEventsForASecondGame)
        quitAt_ = spec.events * 3 / 10 +
                  static_cast<int>(dice_.Below(static_cast<std::size_t>(spec.events * 3 / 10)));
}

void PlayerPlans::PlanStep(std::function<void()> step) {
    plan_.push_back([step] {
        step();
        return true;
    });
}

// ---- A save or a load through the saved-game window, as a player makes one ----------------

// A save through the saved-game window.
void PlayerPlans::PlanSave() {
    formPlan_ = false;
    PlanStep([this] { input_.ClickMenuEntry(kFileEntry, "File entry"); });
    PlanStep([this] { input_.ClickCaptioned(SubMenuText(1).Caption); });
    if (ReadSlots().empty() || dice_.Chance(0.4)) {
        PlanStep([this] { input_.ClickCaptioned("New Game|Create New"); });
    } else {
        PlanStep([this] { input_.ClickListRow(); });
        PlanStep([this] { input_.ClickCaptioned("Save SG|Save Over|Open Game"); });
    }
    // Now and then the player thinks better of it once a slot is chosen, and closes.
    if (dice_.Chance(0.3)) {
        PlanStep([this] { input_.ClickCaptioned("Close"); });
        return;
    }
    PlanStep([this] { input_.TypeWords(); });
    PlanStep([this] { input_.PressEnter(); });
}

// A key held where a stroke saves: the saved-game window opened from the File entry, a saved
// game's row chosen (its Enter opens the description box) or Create New, then Enter, Space or
// Escape held there until it repeats.
void PlayerPlans::PlanHeldKeyInSaveWindow() {
    formPlan_ = false;
    PlanStep([this] { input_.ClickMenuEntry(kFileEntry, "File entry"); });
    PlanStep([this] { input_.ClickCaptioned(SubMenuText(1).Caption); });
    if (!ReadSlots().empty() && dice_.Chance(0.7))
        PlanStep([this] { input_.ClickListRow(); });
    else if (dice_.Chance(0.5))
        PlanStep([this] { input_.ClickCaptioned("New Game|Create New"); });
    plan_.push_back([this] {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !SaveForm.Loaded) return false;
        input_.HoldKey(top, true);
        return true;
    });
}

// A load from the main menu through the saved-game window.
void PlayerPlans::PlanLoad() {
    formPlan_ = false;
    plan_.push_back([this] { return CurPage != 1 && input_.ClickTab(1); });
    plan_.push_back([this] { return input_.ClickItem(5); });
    PlanStep([this] { input_.ClickListRow(); });
    PlanStep([this] { input_.ClickCaptioned("Open Game|Open|Load"); });
}

// A new game from the main menu: its New Game button, now and then an option, the start tab.
void PlayerPlans::PlanNewGame() {
    formPlan_ = true;
    plan_.push_back([this] { return CurPage != 1 && input_.ClickTab(1); });
    plan_.push_back([this] { return CurScreen == 1 && input_.ClickItem(3); });
    if (!firstGameStarted_) {
        // The run's first game: the studios after the first that people play, switched on the
        // options page (item 33 + s switches studio s).
        for (int studio = 2; studio <= spec_.people; ++studio)
            plan_.push_back([this, studio] {
                return CurScreen == 1 && CurPage == 2 && input_.ClickItem(33 + studio);
            });
        // Now and then a game short enough to end by its release goal within the run: the game
        // length's chooser, and its shortest goal, the first studio to release 25 films.
        if (spec_.people == 1 && dice_.Chance(kShortGameChance)) {
            log_.Note(log_.prefix + "(a game that ends by its release goal)");
            plan_.push_back([this] {
                // The chooser it opens is answered with that goal before the next step.
                chooserAnswer_ = "Release 25 Movies";
                return CurScreen == 1 && CurPage == 2 && input_.ClickItem(kGameLengthItem);
            });
            plan_.push_back([this] {
                chooserAnswer_.clear();
                if (CurGame.GameLength == 1) ++figures_.roads["game of the shortest release goal"];
                return false;
            });
        }
    } else {
        for (int n = static_cast<int>(dice_.Below(3)); n > 0; --n)
            plan_.push_back([this] {
                const std::vector<int> items = ActiveItems(false);
                return CurScreen == 1 && CurPage == 2 && !items.empty() &&
                       input_.ClickItem(items[dice_.Below(items.size())]);
            });
    }
    plan_.push_back([this] { return input_.ClickTab(5); });
    ++figures_.newGamePlans;
}

// ---- The bank and the story sources --------------------------------------------------------

// A bank act k (a loan, a repayment, a transfer): each posts the amount its line shows when it
// is clicked (Repay All posts what the loan and the cash allow, and is not judged so).
PlayerPlans::Step PlayerPlans::BankAct(int k) {
    return [this, k] {
        if (CurScreen != 10) return false;
        const int line = k == 14 ? 11 : k == 6 ? 5 : k == 24 ? 23 : 0;
        const std::string shown =
            line == 0 ? "" : std::string(ScreenItems[line].ValueText.trimmed());
        const std::string what = "the bank's " + Quoted(ItemCaption(k));
        const std::size_t first = rules_.PostingsMade();
        if (!input_.ClickItem(k)) return false;
        ++figures_.bankActs;
        if (line != 0)
            rules_.CheckAccepted(what + " with its amount", shown, first,
                                 {Ledger::LoanTaken, Ledger::LoanRepayment, Ledger::TransferToOwner,
                                  Ledger::TransferFromOwner});
        return true;
    };
}

// A road of the bank: an amount held up to where it stops or short of it, then its act (a loan,
// a repayment, a transfer), and now and then the arrow pressed again and the act again.
void PlayerPlans::PlanBank() {
    formPlan_ = true;
    PlanStep([this] { input_.ClickMenuEntry(10, "Bank"); });
    const auto longHold = [this] { return 100 + static_cast<int>(dice_.Below(3500)); };
    const auto act = [this](int k) { return BankAct(k); };
    const double road = dice_.Fraction();
    if (road < 0.5) {
        // Now and then held until it stops at the credit available (about ten seconds).
        const int hold =
            dice_.Chance(0.4) ? 9000 + static_cast<int>(dice_.Below(4000)) : longHold();
        plan_.push_back([this, hold] { return CurScreen == 10 && input_.ClickItem(11, 1, hold); });
        plan_.push_back(act(14));
        if (dice_.Chance(0.5)) {
            const int arrow = dice_.Chance(0.5) ? 1 : -1;
            plan_.push_back(
                [this, arrow] { return CurScreen == 10 && input_.ClickItem(11, arrow); });
            plan_.push_back(act(14));
        }
    } else if (road < 0.7) {
        const int hold = longHold();
        plan_.push_back([this, hold] { return CurScreen == 10 && input_.ClickItem(5, 1, hold); });
        plan_.push_back(act(dice_.Chance(0.7) ? 6 : 7));
    } else {
        const int side = dice_.Chance(0.5) ? 21 : 22;
        plan_.push_back([this, side] { return CurScreen == 10 && input_.ClickItem(side); });
        const int hold = longHold();
        plan_.push_back([this, hold] { return CurScreen == 10 && input_.ClickItem(23, 1, hold); });
        plan_.push_back(act(24));
    }
}

// A click on a row of a visible list of the main window (the story sources, the talent).
bool PlayerPlans::ClickMainListRow(const std::vector<int>& rows) {
    for (QListWidget* list : form_.findChildren<QListWidget*>()) {
        if (!list->isVisible() || list->count() == 0) continue;
        const int row = rows.empty()
                            ? static_cast<int>(dice_.Below(static_cast<std::size_t>(list->count())))
                            : rows[dice_.Below(rows.size())];
        if (row >= list->count()) return false;
        list->scrollToItem(list->item(row));
        const QPoint at =
            list->viewport()->mapTo(&form_, list->visualItemRect(list->item(row)).center());
        log_.Note(log_.prefix + "click on row " + std::to_string(row + 1) + " of " +
                  Describe(list));
        rules_.ClickWatchingList(&form_, at);
        return true;
    }
    return false;
}

// The purchase of a story source: the sources screen, a kind from its chooser, a row of its
// list, the price label that buys it.
void PlayerPlans::PlanBuySource() {
    formPlan_ = true;
    PlanStep([this] { input_.ClickMenuEntry(5, "Story Sources"); });
    plan_.push_back([this] {
        return CurScreen == 5 && !SrcTypeLabel.Caption.empty() &&
               input_.ClickFormLabel(SrcTypeLabel.Caption);
    });
    plan_.push_back([this] { return CurScreen == 5 && input_.ClickPopUpEntry(); });
    plan_.push_back([this] { return CurScreen == 5 && ClickMainListRow(); });
    plan_.push_back([this] {
        if (CurScreen != 5) return false;
        QWidget* label = ControlCaptioned(&form_, "Buy The Rights|Buy The Rights");
        const std::string shown = label ? ShownText(label).toStdString() : "";
        const std::size_t first = rules_.PostingsMade();
        if (!input_.ClickFormLabel("Buy The Rights")) return false;
        ++figures_.buyClicks;
        // The price the label shows is the price posted.
        rules_.CheckAccepted("the label", shown, first, {Ledger::SourcePurchase});
        return true;
    });
}

// ---- A released film's pages ---------------------------------------------------------------

// A released film's pages in the film vault: the vault, a film of its list, then its tabs in an
// order of the dice's, some of them again, so each page is seen after different others.
void PlayerPlans::PlanVaultFilm() {
    formPlan_ = true;
    ++figures_.vaultPlans;
    PlanStep([this] {
        rules_.ForgetVaultPages();
        input_.ClickMenuEntry(kVaultEntry, "Film Vault");
    });
    plan_.push_back([this] { return CurScreen == kVaultScreen && ClickMainListRow(); });
    for (int n = 6 + static_cast<int>(dice_.Below(12)); n > 0; --n) {
        const int tab = 1 + static_cast<int>(dice_.Below(kVaultPageTabs));
        plan_.push_back([this, tab] {
            return CurScreen == kVaultScreen && VaultFilmShown && rules_.VaultTabWatched(tab);
        });
    }
}

// ---- A film's life on its project sheet ----------------------------------------------------

// A stretch of a film's life on its project sheet: the project screen, a project, then its tabs,
// its buttons, its amounts held and its acts, and now and then the month ended so the film moves
// on.
void PlayerPlans::PlanProjectSheet() {
    formPlan_ = true;
    PlanStep([this] { input_.ClickMenuEntry(3, "Projects"); });
    plan_.push_back([this] { return CurScreen == 3 && input_.ClickProjectRow(); });
    for (int n = 6 + static_cast<int>(dice_.Below(15)); n > 0; --n)
        plan_.push_back([this] {
            if (!OnProjectSheet()) return false;
            if (input_.ClickPopUpEntry()) return true;
            const double r = dice_.Fraction();
            if (r < 0.25) return input_.ClickTab(1 + static_cast<int>(dice_.Below(8)));
            if (r < 0.40) {
                const std::vector<int> amounts = ActiveItems(true);
                if (!amounts.empty())
                    return input_.ClickItem(
                        amounts[dice_.Below(amounts.size())], dice_.Chance(0.6) ? 1 : -1,
                        dice_.Chance(0.5) ? input_.Hold()
                                          : 100 + static_cast<int>(dice_.Below(3000)));
            }
            if (r < 0.55) {
                const int k = ItemCaptioned(
                    "Greenlight|Green Light|Hire|Start|Begin|Release|Sign|Accept|Approve|"
                    "Market|Premiere|Test|Write|Cast|Produce|Offer|Bid");
                if (k != 0) return input_.ClickItem(k);
            }
            const std::vector<int> items = ActiveItems(false);
            return !items.empty() && input_.ClickItem(items[dice_.Below(items.size())]);
        });
    if (dice_.Chance(0.25)) PlanStep([this] { input_.ClickMenuEntry(kEndTurnEntry, "End Turn"); });
}

// ---- A person's film from its source to its premiere ---------------------------------------

// The film the plan follows: the project of the studio whose turn it is that has come furthest
// and is not yet out, 0 when the studio has none. A deal film left to its breach is not
// followed.
int PlayerPlans::FilmSlot(ProjectRec& film) const {
    if (CurPlayer < 1 || CurPlayer > 10) return 0;
    int best = 0;
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        if (Players[CurPlayer].SlotFlags[slot] == Flag::True) continue;
        ProjectRec p;
        GetRecord(CurGame.ProjectFileNo, CurPlayer * 30 + slot - 30, p);
        if (p.ProjectIdx != slot || IsDealFilmWaiting(p)) continue;
        if (best == 0 || p.Status > film.Status) {
            best = slot;
            film = p;
        }
    }
    return best;
}

// A click on the first shown item of the sheet captioned with one of the words, else a note of
// what the sheet shows. False when none is there.
bool PlayerPlans::ClickFilmItem(const std::string& words) {
    if (!OnProjectSheet()) return false;
    const int k = ItemCaptioned(words);
    if (k == 0) {
        log_.Note(log_.prefix + "(no " + Quoted(words) + " on screen " + std::to_string(CurScreen) +
                  " page " + std::to_string(CurPage) + "; it shows" + ShownCaptions() + ")");
        return false;
    }
    return input_.ClickItem(k);
}

// The film's next step as a person takes it: a source bought when the studio has no project, a
// writer hired, the turns ended while it is written or made, the greenlight, the casting, the
// start of pre-production, the marketing with its territories sold and the release booked; the
// random events go on between the steps.
void PlayerPlans::PlanFilm() {
    formPlan_ = true;
    ++figures_.filmPlans;
    if (PlanDealFilmPartner()) return;
    ProjectRec film;
    const int slot = FilmSlot(film);
    if (slot == 0) {
        PlanBuySource();
        return;
    }
    const int status = film.Status;
    figures_.filmStatuses.insert(status);
    log_.Note(log_.prefix + "(the film of studio " + std::to_string(CurPlayer) + " slot " +
              std::to_string(slot) + " " + Quoted(std::string(film.Title.trimmed())) +
              " has status " + std::to_string(status) + ")");
    if (PlanPayOff(slot, film)) return;
    if (PlanEndUnreleased(slot, film)) return;
    if (PlanAbandonInPostProduction(slot, film)) return;
    if (dice_.Chance(kStartMoveChance) &&
        (PlanStartMovedOverABooking() || PlanHireBookedTalentThenMove()))
        return;
    const bool waiting = status == 20 || status == 25 || status == 132 || status == 133 ||
                         status == 135 || status == 141 || status == 255;
    // While it is written or made the turns are ended; once it is greenlit the marketing tab is
    // visited now and then too (a territory may be sold before the film is made).
    if (waiting && (status < 132 || dice_.Chance(0.85))) {
        PlanStep([this] { input_.ClickMenuEntry(kEndTurnEntry, "End Turn"); });
        return;
    }
    PlanStep([this] { input_.ClickMenuEntry(3, "Projects"); });
    plan_.push_back([this, slot] { return CurScreen == 3 && input_.ClickProjectRowOfSlot(slot); });
    const auto tab = [this](int n) {
        plan_.push_back([this, n] { return OnProjectSheet() && input_.ClickTab(n); });
    };
    const auto item = [this](const std::string& words) {
        plan_.push_back([this, words] { return ClickFilmItem(words); });
    };
    const auto numbered = [this](int k) {
        plan_.push_back([this, k] { return OnProjectSheet() && input_.ClickItem(k); });
    };
    const auto amounts = [this](int times, int from, int to) {
        for (int n = 0; n < times; ++n)
            plan_.push_back([this, from, to] {
                std::vector<int> lines;
                for (const int k : ActiveItems(true))
                    if (k >= from && k <= to) lines.push_back(k);
                return OnProjectSheet() && !lines.empty() &&
                       input_.ClickItem(lines[dice_.Below(lines.size())],
                                        dice_.Chance(0.8) ? 1 : -1,
                                        200 + static_cast<int>(dice_.Below(2500)));
            });
    };
    if (status < 20) {  // no screenplay, or a rewrite asked for: a writer hired (its line reads
                        // "Screenplay" once the story has been asked to be written again)
        tab(3);
        item("Hire A Writer|Screenplay");
        numbered(31);  // the writer of the chooser
    } else if (status == 30 && !film.PreProductionStarted.isSet() &&
               PreProductionStartMonth(film) < 1) {
        PlanNewStart(slot, true);
    } else if (status == 30 && dice_.Chance(0.3)) {
        PlanStartLeftToPass(slot);
    } else if (status == 30) {  // the budget, then the greenlight
        tab(4);
        amounts(static_cast<int>(dice_.Below(3)), 1, kScreenItemCount);
        numbered(80);
    } else if (status < 130) {  // the roles cast, by Auto-Cast or one by one
        tab(5);
        item(dice_.Chance(0.8) ? "Auto-Cast" : "Offer|Hire|Negotiate");
    } else if (status == 130) {  // pre-production started (its date asked for)
        tab(4);
        numbered(81);
    } else if (status == 244) {  // an edit kept
        tab(4);
        item("Keep|Accept|Edit");
    } else if (status == 245) {  // a month, then a week, booked on the release calendar
        tab(7);
        numbered(4 + static_cast<int>(dice_.Below(3)));  // its week, month or year: the calendar
        plan_.push_back([this] { return BookReleaseMonth(); });
        plan_.push_back([this] { return BookReleaseWeek(); });
    } else {  // the marketing: its budgets, a territory sold at the offer it shows, and a
              // look at the film's summary, where its domestic and foreign P&A stand
        tab(6);
        amounts(static_cast<int>(dice_.Below(3)), 80, 84);
        plan_.push_back([this] { return SellTerritory(); });
        tab(kSummaryPage);
    }
}

// A contract paid off before the film pays it: now and then a greenlit film not yet started
// fires a talent hired pay-or-play (on the casting tab, the role, then Fire), and a film under
// way once the studio has released one is abandoned (the offer tab of a started film asks, and
// is answered as the driver answers, with its first answer). False when neither is planned.
bool PlayerPlans::PlanPayOff(int slot, const ProjectRec& film) {
    std::vector<int> payOrPlay;
    for (int r = 1; r <= kRoles; ++r)
        if (film.RoleTalentId[r] > 0 && film.RolePayOrPlay[r].isSet()) payOrPlay.push_back(r);
    const bool greenlit = film.Greenlight.isSet() && !film.PreProductionStarted.isSet();
    const bool underWay = film.PreProductionStarted.isSet() && film.Scheduled == 0 &&
                          !film.PostProductionStarted.isSet();
    const bool released = figures_.peoplesPostings.count(Ledger::FilmReleased) != 0;
    const bool fire = greenlit && !payOrPlay.empty() && dice_.Chance(0.15);
    const bool abandon = !fire && underWay && released && dice_.Chance(0.1);
    if (!fire && !abandon) return false;
    const int studio = CurPlayer;
    const auto sheet = [this, studio] { return OnProjectSheet() && CurPlayer == studio; };
    PlanStep([this] { input_.ClickMenuEntry(3, "Projects"); });
    plan_.push_back([this, slot] { return CurScreen == 3 && input_.ClickProjectRowOfSlot(slot); });
    if (abandon) {
        log_.Note(log_.prefix + "(the film is abandoned)");
        plan_.push_back([this, sheet] { return sheet() && input_.ClickTab(kOfferTab); });
        return true;
    }
    const int r = payOrPlay[dice_.Below(payOrPlay.size())];
    log_.Note(log_.prefix + "(role " + std::to_string(r) + ", hired pay-or-play, is fired)");
    plan_.push_back([this, sheet] { return sheet() && input_.ClickTab(5); });
    plan_.push_back([this, sheet, r] { return sheet() && input_.ClickItem(RoleItem(r)); });
    plan_.push_back([this, sheet] { return sheet() && input_.ClickItem(kFireItem); });
    return true;
}

// A film abandoned in post-production, every contract of it paid (the start paid its voice
// parts, the shooting its cast, director and producer): their payoffs owe nothing more, and what
// partners and territories paid goes back. Once a run, in a game of several people, for a
// person's film in post-production while another person's studio holds a film shot or further
// on (or has released one), so that a person's film may still come out: its offer tab asks, and
// is answered as the driver answers, with its first answer. It draws no dice before it acts, so
// that the roads before it stay as they were. False when it is not planned.
bool PlayerPlans::PlanAbandonInPostProduction(int slot, const ProjectRec& film) {
    if (abandonedInPostProduction_ || spec_.people < 2 ||
        film.Status != ProjectStatus::InPostProduction)
        return false;
    bool another = figures_.peoplesPostings.count(Ledger::FilmReleased) != 0;
    for (int studio = 1; studio <= 10 && !another; ++studio) {
        if (studio == CurPlayer || !CurGame.HumanFlags[studio].isSet()) continue;
        for (int k = 1; k <= kProjectSlots && !another; ++k) {
            ProjectRec p;
            GetRecord(CurGame.ProjectFileNo, studio * 30 + k - 30, p);
            another = p.ProjectIdx == k && p.ProductionStarted.isSet();
        }
    }
    if (!another) return false;
    const int studio = CurPlayer;
    log_.Note(log_.prefix + "(the film in post-production is abandoned)");
    PlanOpenFilm(slot);
    plan_.push_back([this, studio] {
        if (!OnProjectSheet() || CurPlayer != studio || !input_.ClickTab(kOfferTab)) return false;
        abandonedInPostProduction_ = true;
        return true;
    });
    return true;
}

// A start chosen for the film and left to pass before the greenlight: on a talent's Work page in
// the film's casting a month for its pre-production to start, then the turns ended until the
// game's month is past it (the people's turns of a hot-seat game all ended), then the greenlight
// on the production tab, which must refuse a film whose start has passed.
void PlayerPlans::PlanStartLeftToPass(int slot) {
    const int studio = CurPlayer;
    const auto sheet = [this, studio] { return OnProjectSheet() && CurPlayer == studio; };
    PlanStartChosen(sheet, 3, nullptr);
    for (int n = (1 + static_cast<int>(dice_.Below(2))) * spec_.people; n > 0; --n)
        PlanStep([this] { input_.ClickMenuEntry(kEndTurnEntry, "End Turn"); });
    plan_.push_back([this, studio] {
        if (CurPlayer != studio) return false;
        input_.ClickMenuEntry(3, "Projects");
        return true;
    });
    plan_.push_back([this, slot, studio] {
        return CurScreen == 3 && CurPlayer == studio && input_.ClickProjectRowOfSlot(slot);
    });
    plan_.push_back([this, sheet] { return sheet() && input_.ClickTab(4); });
    plan_.push_back([this, sheet] { return sheet() && input_.ClickItem(kGreenlightItem); });
    // Mostly the player does as the refusal says at once: a new start, then the greenlight.
    if (dice_.Chance(0.7)) PlanNewStart(slot, false);
}

// On the film's sheet (`sheet` tells it stands): the casting tab, a talent of its list, his Work
// (F2) page, one of the first `among` start months the page offers (the road `road`, when
// named, counted as walked), then the page's Done.
void PlayerPlans::PlanStartChosen(const std::function<bool()>& sheet, std::size_t among,
                                  const char* road) {
    plan_.push_back([this, sheet] { return sheet() && input_.ClickTab(5); });
    plan_.push_back([this, sheet] { return sheet() && ClickMainListRow(); });
    plan_.push_back([this, sheet] { return sheet() && input_.ClickItem(kCastingWorkItem); });
    plan_.push_back([this, among, road] {
        const std::vector<int> months = StartMonthItems();
        if (CurScreen != kScheduleScreen || months.empty()) return false;
        if (road) ++figures_.roads[road];
        return input_.ClickItem(months[dice_.Below(std::min(months.size(), among))]);
    });
    plan_.push_back(
        [this] { return CurScreen == kScheduleScreen && input_.ClickItem(kScheduleDoneItem); });
}

// A start chosen anew for a film whose start passed, as the greenlight's refusal says: in
// Casting a talent's Work (F2) page and a month there, the page's Done, then the greenlight on
// the production tab. `open`: the film's sheet is opened first (the plan begins elsewhere, as
// after a load).
void PlayerPlans::PlanNewStart(int slot, bool open) {
    const int studio = CurPlayer;
    const auto sheet = [this, studio] { return OnProjectSheet() && CurPlayer == studio; };
    if (open) {
        log_.Note(log_.prefix + "(the film's start passed: a new one is chosen)");
        PlanOpenFilm(slot);
    }
    PlanStartChosen(sheet, 4, "a new start for one missed");
    plan_.push_back([this, sheet] { return sheet() && input_.ClickTab(4); });
    plan_.push_back([this, sheet] { return sheet() && input_.ClickItem(kGreenlightItem); });
}

// A film ended before its release once money came in for it: now and then a greenlit film has a
// few of its territories sold on the marketing tab and is then put into turnaround from its
// offer tab (a film not yet started) or abandoned there (a started one: the tab asks, and is
// answered as the driver answers, with its first answer). False when it is not planned.
bool PlayerPlans::PlanEndUnreleased(int slot, const ProjectRec& film) {
    if (!film.Greenlight.isSet() || film.PostProductionStarted.isSet() ||
        !dice_.Chance(kEndUnreleasedChance))
        return false;
    const int studio = CurPlayer;
    const auto sheet = [this, studio] { return OnProjectSheet() && CurPlayer == studio; };
    log_.Note(log_.prefix + "(territories sold, then the film ended unreleased)");
    PlanOpenFilm(slot);
    plan_.push_back([this, sheet] { return sheet() && input_.ClickTab(kMarketingPage); });
    for (int n = 1 + static_cast<int>(dice_.Below(3)); n > 0; --n)
        plan_.push_back([this, sheet] { return sheet() && SellTerritory(); });
    plan_.push_back([this, sheet] { return sheet() && input_.ClickTab(kOfferTab); });
    plan_.push_back([this, sheet] {
        if (!sheet() || CurPage != kOfferTab || ItemCaption(kTurnaroundItem).empty()) return false;
        ++figures_.roads["turnaround after a sale"];
        return input_.ClickItem(kTurnaroundItem);
    });
    return true;
}

// A deal film given a partner and then left to its breach: on the marketing tab of a deal film
// not yet started, the foreign partnership asked for, its minimum picked in the "Minimum Bid"
// window (its up arrow clicked, a million a step, then Done) while the film's time allows the
// computer studios to bid before the breach; at a later turn, once bids are in, one of the
// bidders chosen from the same item's chooser. A film a partner was asked for is followed by no
// other plan: it is left unstarted, the turns ended, until the breach ends it. False when the
// studio has no such film or the plan is not made.
bool PlayerPlans::PlanDealFilmPartner() {
    const int studio = CurPlayer;
    for (const ProjectRec& film : DealFilmsWaiting(studio)) {
        const std::int64_t id = film.ProjectId.raw();
        if (film.DomesticPartner > 0 || film.ForeignPartner > 0 ||
            SoldTerritoriesTotal(film) > Money())
            continue;
        const bool bidsIn = film.BidFlag4.isSet();
        const bool ask = !bidsIn && !film.BidFlag2.isSet() && !film.BidFlag1.isSet() &&
                         film.DealStep <= kLastDealStepToAsk && !partnerAsked_.count(id);
        if (!bidsIn && !ask) continue;
        const int slot = film.ProjectIdx;
        const auto sheet = [this, studio] { return OnProjectSheet() && CurPlayer == studio; };
        log_.Note(log_.prefix + "(deal film of slot " + std::to_string(slot) + " " +
                  Quoted(std::string(film.Title.trimmed())) +
                  (bidsIn ? ": a bidder is chosen as its foreign partner)"
                          : ": its foreign partner is asked for, then it is left to its breach)"));
        partnerAsked_.insert(id);
        // The minimum's window stands over the main window while its steps are made.
        formPlan_ = false;
        PlanOpenFilm(slot);
        plan_.push_back([this, sheet] { return sheet() && input_.ClickTab(kMarketingPage); });
        plan_.push_back([this, sheet] {
            return sheet() && CurPage == kMarketingPage && input_.ClickItem(kForeignPartnerItem);
        });
        if (bidsIn) {
            plan_.push_back([this, sheet, slot] {
                if (!sheet() || !input_.ClickPopUpEntry()) return false;
                ProjectRec p;
                GetRecord(CurGame.ProjectFileNo, CurPlayer * 30 + slot - 30, p);
                if (p.ForeignPartner > 0) ++figures_.roads["deal film's partner chosen"];
                return true;
            });
            return true;
        }
        for (int n = 1 + static_cast<int>(dice_.Below(4)); n > 0; --n)
            plan_.push_back([this] { return ClickMinimumBidUp(); });
        plan_.push_back([this] {
            QWidget* top = QApplication::activeModalWidget();
            QLabel* done = top ? top->findChild<QLabel*>("DoneLabel") : nullptr;
            if (!done || !done->isVisible()) return false;
            log_.Note(log_.prefix + "click on " + Describe(done) + " in " + Describe(top));
            input_.Clicks(top, done->mapTo(top, done->rect().center()), 1, 2000);
            ++figures_.roads["deal film's partner asked for"];
            return true;
        });
        return true;
    }
    return false;
}

// A click on the up arrow of the "Minimum Bid" window's scroll bar, which raises the minimum by
// a million; false when the window does not stand.
bool PlayerPlans::ClickMinimumBidUp() {
    QWidget* top = QApplication::activeModalWidget();
    QScrollBar* bar = top ? top->findChild<QScrollBar*>("spinVS") : nullptr;
    if (!bar || !bar->isVisible()) return false;
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect up = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                  QStyle::SC_ScrollBarSubLine, bar);
    if (up.isEmpty()) return false;
    log_.Note(log_.prefix + "click on the up arrow of " + Describe(bar) + " in " + Describe(top));
    input_.Clicks(top, bar->mapTo(top, up.center()), 1, 2000, 100);
    return true;
}

// A talent another film holds for some months hired into the film, then its start moved over
// that booking: a film of the studio whose start may move and whose director or producer is
// still to be hired; on its casting tab the role, a candidate of the list whom another film
// holds in other months, Contact Agent and the agent's offer accepted (a hire the months refuse
// is told), then the start moved as PlanStartMovedOverABooking moves it. False when the studio
// has no such film.
bool PlayerPlans::PlanHireBookedTalentThenMove() {
    const int studio = CurPlayer;
    std::vector<std::pair<ProjectRec, int>> roles;
    for (const ProjectRec& p : FilmsWhoseStartMayMove(studio))
        for (const int r : {11, 12})
            if (p.RoleTalentId[r] <= 0) roles.emplace_back(p, r);
    if (roles.empty()) return false;
    const auto& [film, r] = roles[dice_.Below(roles.size())];
    const int slot = film.ProjectIdx;
    const auto sheet = [this, studio] { return OnProjectSheet() && CurPlayer == studio; };
    log_.Note(log_.prefix + "(slot " + std::to_string(slot) + " " +
              Quoted(std::string(film.Title.trimmed())) + " hires for role " + std::to_string(r) +
              " a talent another film holds, then moves its start over that booking)");
    PlanOpenFilm(slot);
    plan_.push_back([this, sheet] { return sheet() && input_.ClickTab(5); });
    plan_.push_back([this, sheet, r] { return sheet() && input_.ClickItem(RoleItem(r)); });
    plan_.push_back([this, sheet, studio, slot] {
        std::vector<int> rows;
        for (std::size_t row = 0; row < TalList.ItemData.size(); ++row)
            if (BookedElsewhere(static_cast<int>(TalList.ItemData[row]), studio, slot))
                rows.push_back(static_cast<int>(row));
        return sheet() && !rows.empty() && ClickMainListRow(rows);
    });
    plan_.push_back([this, sheet] { return sheet() && input_.ClickItem(kContactAgentItem); });
    plan_.push_back([this] {
        return CurScreen == 3 && ItemCaption(kAcceptOfferItem) == "Accept Agent Offer" &&
               input_.ClickItem(kAcceptOfferItem);
    });
    // A hire refused (the months clash, the agent walked away) leaves nothing to move.
    plan_.push_back([this, sheet, r] {
        if (!sheet() || CurProject.RoleTalentId[r] <= 0)
            plan_.clear();
        else
            ++figures_.roads["a talent another film holds hired"];
        return false;
    });
    PlanStartMoveOnWorkPage(studio, r, std::string(film.Title.trimmed()));
    return true;
}

// A start moved over another film's booking: a film of the studio whose start may move, with a
// hired talent that another film holds for some months; on its casting tab the talent's role,
// and the start moved on his Work (F2) page (PlanStartMoveOnWorkPage). False when the studio
// has no such film.
bool PlayerPlans::PlanStartMovedOverABooking() {
    const int studio = CurPlayer;
    std::vector<std::pair<ProjectRec, int>> roles;
    for (const ProjectRec& p : FilmsWhoseStartMayMove(studio))
        for (int r = 1; r <= kRoles; ++r)
            if (p.RoleTalentId[r] > 0 && BookedElsewhere(p.RoleTalentId[r], studio, p.ProjectIdx))
                roles.emplace_back(p, r);
    if (roles.empty()) return false;
    const auto& [film, r] = roles[dice_.Below(roles.size())];
    const auto sheet = [this, studio] { return OnProjectSheet() && CurPlayer == studio; };
    log_.Note(log_.prefix + "(the start of slot " + std::to_string(film.ProjectIdx) + " " +
              Quoted(std::string(film.Title.trimmed())) +
              " is moved over another film's booking of role " + std::to_string(r) + "'s talent)");
    PlanOpenFilm(film.ProjectIdx);
    plan_.push_back([this, sheet] { return sheet() && input_.ClickTab(5); });
    plan_.push_back([this, sheet, r] { return sheet() && input_.ClickItem(RoleItem(r)); });
    PlanStartMoveOnWorkPage(studio, r, std::string(film.Title.trimmed()));
    return true;
}

// On the casting tab of the film `title`, role r chosen: the talent's Work (F2) page, a start
// there whose months would have him work where another film holds him (the assistant lists who
// withdraws and what is paid, and the player answers as the driver does, with its first answer:
// they withdraw, paid what their contracts owe), then the page's Done.
void PlayerPlans::PlanStartMoveOnWorkPage(int studio, int r, const std::string& title) {
    plan_.push_back([this, studio] {
        return OnProjectSheet() && CurPlayer == studio && input_.ClickItem(kCastingWorkItem);
    });
    plan_.push_back([this, r, title] {
        return CurScreen == kScheduleScreen && ClickStartOverABooking(r, title);
    });
    plan_.push_back(
        [this] { return CurScreen == kScheduleScreen && input_.ClickItem(kScheduleDoneItem); });
}

// The film's sheet opened: the projects screen, then the film's row.
void PlayerPlans::PlanOpenFilm(int slot) {
    PlanStep([this] { input_.ClickMenuEntry(3, "Projects"); });
    plan_.push_back([this, slot] { return CurScreen == 3 && input_.ClickProjectRowOfSlot(slot); });
}

// On the production schedule page of a talent of role `r` of the film `title`: a start month
// whose months for the role take in a month another film holds him; false when there is none.
bool PlayerPlans::ClickStartOverABooking(int r, const std::string& title) {
    const ProjectRec& p = CurProject;
    const int pre = p.PhaseMonths[1], prod = p.PhaseMonths[2];
    const int whole = p.PhaseMonths[1] + p.PhaseMonths[2] + p.PhaseMonths[3];
    const std::vector<int> starts = StartMonthItems();
    std::vector<int> over;
    for (int i = 1; i <= kScheduleMonthItems; ++i) {
        const ScreenItem& month = ScreenItems[kTalentMonthItems - 1 + i];
        if (month.Sprite1Type != kBookingButton || month.Caption1.trimmed() == title) continue;
        // The months the role takes from a start n: a cast role acts through the production
        // months, the director and the producer work through the whole film.
        for (const int k : starts) {
            const int n = ScreenItems[k].ActionNo;
            const bool takes =
                r <= 10 ? i >= n + pre && i < n + pre + prod : i >= n && i < n + whole;
            if (takes) over.push_back(k);
        }
    }
    if (over.empty()) return false;
    const std::size_t asked = AsstHelpShown.size();
    const bool clicked = input_.ClickItem(over[dice_.Below(over.size())]);
    ++figures_.roads["start moved over a booking"];
    if (AsstHelpShown.size() > asked && AsstHelpShown.back() == kStartMovedQuestion)
        ++figures_.roads["withdrawals asked"];
    return clicked;
}

// On the release calendar of the film's sheet: a month the film may be booked in, mostly the
// first, and one of the weeks of the month chosen.
bool PlayerPlans::BookReleaseMonth() {
    if (!OnProjectSheet() || CalendarUp == 0) return false;
    std::vector<int> open;
    for (int k = 1; k <= 30; ++k)
        if (CalMonthOpen[k] == -1 && ScreenItems[k].IsShown == -1) open.push_back(k);
    if (open.empty()) return false;
    return input_.ClickItem(dice_.Chance(0.7)
                                ? open.front()
                                : open[dice_.Below(std::min<std::size_t>(open.size(), 6))]);
}

bool PlayerPlans::BookReleaseWeek() {
    if (!OnProjectSheet() || CalendarUp == 0) return false;
    std::vector<int> weeks;
    for (int k = kCalendarFirstWeekItem; k <= kCalendarLastWeekItem; k += 6)
        if (ScreenItems[k].IsShown == -1) weeks.push_back(k);
    return !weeks.empty() && rules_.BookWeekWatched(weeks[dice_.Below(weeks.size())]);
}

// A click on a territory of the marketing tab that shows an offer: the offer shown is the amount
// posted. An offer shown cut is judged by the offer the film holds for the territory.
bool PlayerPlans::SellTerritory() {
    if (!OnProjectSheet()) return false;
    std::vector<int> offers;
    for (int k = 9; k <= 28; ++k)
        if (ScreenItems[k].IsShown == -1 && ScreenItems[k].Inactive == 0 &&
            ShownDollars(std::string(ScreenItems[k].Caption2.trimmed())))
            offers.push_back(k);
    if (offers.empty()) return false;
    const int k = offers[dice_.Below(offers.size())];
    const std::string offer = std::string(ScreenItems[k].Caption2.trimmed());
    const int territory = ScreenItems[k].ActionNo;
    const std::optional<Money> held = territory >= 1 && territory <= 20
                                          ? std::optional(CurProject.MarketBudget[territory])
                                          : std::nullopt;
    const std::size_t first = rules_.PostingsMade();
    if (!input_.ClickItem(k)) return false;
    rules_.CheckAccepted("the territory " + Quoted(ItemCaption(k)) + "'s offer", offer, first,
                         {Ledger::ForeignTerritorySale}, held);
    return true;
}

// ---- Out of play and the choice of a plan --------------------------------------------------

// Back into play from the main menu: the windows left open are closed, then a saved game is
// loaded or a new one started.
void PlayerPlans::PlanBackIntoPlay() {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() ||
        !SideWindows(&form_).empty()) {
        formPlan_ = false;
        plan_.push_back([this] {
            if (!input_.CloseOne()) input_.ForgetClosing();
            return true;
        });
        return;
    }
    // A screen of the main menu that is not its panel (an editor, the customisation) is left by
    // its own way out, as a person leaves it, or by Escape.
    if (CurScreen != 1) {
        formPlan_ = true;
        plan_.push_back([this] {
            int k = ItemCaptioned("Exit|Done|Close|Close Editor|Main Menu|Back", true);
            // A way out named at more length is looked for once Escape has done nothing a few
            // times (Escape leaves no editor).
            if (k == 0 && ++escapesOffPanel_ > 3) k = ItemCaptioned("Close|Exit|Done|Main Menu");
            if (k != 0 && input_.ClickItem(k)) {
                escapesOffPanel_ = 0;
                return true;
            }
            log_.Note(log_.prefix + "key Escape to leave screen " + std::to_string(CurScreen));
            input_.Key(&form_, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            return true;
        });
        return;
    }
    if (loadNext_ || (!newGameNext_ && !ReadSlots().empty() && dice_.Chance(0.4)))
        PlanLoad();
    else
        PlanNewGame();
    newGameNext_ = false;
    loadNext_ = false;
}

// The game in play left for the main menu by the File entry's Quit To Main Menu, its question
// (a game changed since it was saved) answered Yes; a new game follows.
void PlayerPlans::PlanQuitToMainMenu() {
    formPlan_ = true;
    ++quitTries_;
    log_.Note(log_.prefix + "(the game is left for the main menu, for a second game)");
    PlanStep([this] { input_.ClickMenuEntry(kFileEntry, "File entry"); });
    plan_.push_back([this] {
        if (CurScreen != 0) return false;
        quitAsked_ = true;
        const bool clicked = input_.ClickTab(kFileQuitTab);
        quitAsked_ = false;
        return clicked;
    });
}

bool PlayerPlans::MeetingAnswered(std::string_view wait) {
    const bool pitch = wait == "pitch meeting";
    if (!pitch && wait != "package meeting") return false;
    const int screen = pitch ? kPitchScreen : kPackageScreen;
    // A look at a sheet or two of the film offered.
    for (int n = static_cast<int>(dice_.Below(3)); n > 0 && CurScreen == screen; --n)
        input_.ClickTab(1 + static_cast<int>(dice_.Below(7)));
    const bool take = DealFilmsWaiting(CurPlayer).empty() && dice_.Chance(kMeetingTakenChance);
    if (CurScreen != screen || !input_.ClickTab(kMeetingPurchaseTab)) return false;
    const int k = ItemCaptioned(take ? "Yes" : "No", true);
    if (k == 0 || !input_.ClickItem(k, 0, 100)) return false;
    if (take) ++figures_.roads[pitch ? "pitch taken" : "package taken"];
    return UserChoice == kAnswerGiven;
}

std::optional<int> PlayerPlans::WantedAnswer(const std::string& text) {
    if (quitAsked_ && text.rfind("Quit to the main menu", 0) == 0) return AnsYes;
    return std::nullopt;
}

// A finished game left by its game-over screen's buttons: now and then saved first, then left
// for the main menu, with or without its report. A screen the game-over screen gave way to (the
// saved-game window leaves the office picture) is left for it again by the menu bar.
void PlayerPlans::PlanLeaveFinishedGame() {
    formPlan_ = true;
    outOfPlay_ = 0;
    plan_.push_back([this] {
        if (CurScreen == kGameOverScreen) return false;
        input_.ClickMenuEntry(kGameOverEntry, "game's end");
        return true;
    });
    const double way = dice_.Fraction();
    const int item = way < 0.2   ? kGameOverSaveItem
                     : way < 0.8 ? kGameOverExitItem
                                 : kGameOverReportItem;
    plan_.push_back(
        [this, item] { return CurScreen == kGameOverScreen && input_.ClickItem(item); });
}

// A page of a game that closes the menu bar (the test screening's page, a panel over a sheet,
// the options a game's main menu shows) left by its own way out, as a person leaves it: its
// Done, Exit, Close or Back, else the act that ends it (Cancel, Authorize), else the tab back to
// the game, else Escape.
void PlayerPlans::PlanLeavePage() {
    formPlan_ = true;
    // A box standing over the page (a booking's details over the production schedule) is put
    // away first: the page takes no press while it stands.
    plan_.push_back([this] {
        if (!PopBackVisible()) return false;
        log_.Note(log_.prefix + "key Escape to put away the box over screen " +
                  std::to_string(CurScreen));
        input_.Key(&form_, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        return true;
    });
    plan_.push_back([this] {
        if (CurGame.MenuBarReady != 0) return false;
        int k = ItemCaptioned("Done|Exit|Close|Back|OK|Return|Continue", true);
        if (k == 0) k = ItemCaptioned("Cancel|Authorize");
        if (k != 0 && input_.ClickItem(k)) return true;
        if (input_.ClickFormLabel("RETURN TO GAME|Return To Game")) return true;
        log_.Note(log_.prefix + "key Escape to leave screen " + std::to_string(CurScreen));
        input_.Key(&form_, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        return true;
    });
}

// ---- A studio out of the game, in the red again --------------------------------------------

// The studio's money moved at the bank, to its owner or back from him, the amount held until it
// stops at all there is.
void PlayerPlans::PlanCashMoved(bool toOwner) {
    formPlan_ = true;
    PlanStep([this] { input_.ClickMenuEntry(10, "Bank"); });
    const int side = toOwner ? 21 : 22;
    plan_.push_back([this, side] { return CurScreen == 10 && input_.ClickItem(side); });
    plan_.push_back(
        [this] { return CurScreen == 10 && input_.ClickItem(23, 1, kHoldToAllOfItMs); });
    plan_.push_back(BankAct(24));
}

// The menu bar takes no entry while the project sheet shows a film whose story was changed since
// its screenplay was written (the assistant says a rewrite is required): the person undoes the
// changes by the sheet's revert line first (its question answered with the revert), as he does
// to go on to the bank or end his turn. False when the menu bar is open to him.
bool PlayerPlans::PlanSheetChangesUndone() {
    if (CurScreen != kProjectScreen || CurProject.Status != ProjectStatus::RewriteRequired)
        return false;
    formPlan_ = true;
    plan_.push_back([this] {
        return CurScreen == kProjectScreen && CurProject.Status == ProjectStatus::RewriteRequired &&
               input_.ClickItem(kDevRevertItem, 0, kRevertHoldMs);
    });
    return true;
}

// In a game of several people, from event kOutAgainFrom on, once a run: the person whose turn
// stands moves all his studio's money to himself at the bank and ends his turns until the third
// month in the red makes the studio bankrupt. Marked out, he plays on: he moves the money back,
// ends a month in the black, and moves it out again for three months more, the road on which a
// studio out of the game was declared bankrupt a second time and the game ended for the others.
// The other people's turns are ended as they come, so the months pass; a sheet whose story
// changes hold the menu bar shut has them undone first. False when the road takes no step now.
bool PlayerPlans::PlanStudioOutAgain() {
    using enum OutAgain;
    if (spec_.people < 2 || outAgain_ == Over) return false;
    const auto endTurn = [this] {
        PlanStep([this] { input_.ClickMenuEntry(kEndTurnEntry, "End Turn"); });
        return true;
    };
    if (outAgain_ == NotBegun) {
        if (figures_.sent < kOutAgainFrom || CurGame.SingleHuman.isSet() ||
            !CurGame.HumanFlags[CurPlayer].isSet() || Players[CurPlayer].InDebtFlag.isSet())
            return false;
        outAgain_ = ToBankruptcy;
        outAgainStudio_ = CurPlayer;
        outAgainSince_ = figures_.sent;
        outAgainGame_ = CurGame.GameId.raw();
        log_.Note(log_.prefix + "(studio " + std::to_string(CurPlayer) +
                  " is taken out of the game by its months in the red, then into the red again)");
    }
    if (figures_.sent - outAgainSince_ > kOutAgainEvents || CurGame.GameId.raw() != outAgainGame_) {
        log_.Note(log_.prefix + "(the road of a studio out of the game is given up)");
        outAgain_ = Over;
        return false;
    }
    if (PlanSheetChangesUndone()) return true;
    if (CurPlayer != outAgainStudio_) return endTurn();
    const PlayerRec& p = Players[outAgainStudio_];
    if (outAgain_ == ToBankruptcy && p.InDebtFlag.isSet()) {
        ++figures_.roads["a person's studio taken out of the game by its months in the red"];
        outAgain_ = Out;
    }
    if (outAgain_ == CashBack)
        outAgain_ = p.BankruptcyStage == 0 && p.StudioCash > Money() ? ToTheRedAgain : Out;
    if (outAgain_ == ToTheRedAgain && p.BankruptcyStage >= kMonthsToBankruptcy) {
        ++figures_.roads["a studio out of the game three months in the red again"];
        outAgain_ = Over;
        return false;
    }
    if (outAgain_ == Out) {
        if (p.StudioCash > Money()) {
            outAgain_ = CashBack;
            return endTurn();
        }
        PlanCashMoved(false);
        return true;
    }
    if (p.StudioCash > Money()) {
        PlanCashMoved(true);
        return true;
    }
    return endTurn();
}

void PlayerPlans::MaybePlan() {
    if (!plan_.empty() || TurnInProgress) return;
    if (!GameInPlay()) {
        if (quitTries_ > 0 && quitAt_ > 0) {
            quitAt_ = 0;
            newGameNext_ = true;
        }
        // A game over: after a look at its screen the player leaves it by one of its buttons.
        if (CurGame.GameRunning.isSet()) {
            if (++outOfPlay_ > patience_ && !QApplication::activeModalWidget())
                PlanLeaveFinishedGame();
            return;
        }
        // The run's first game is started through the new-game screens too, after a look around
        // the main menu as a person takes before a game.
        if (++outOfPlay_ > patience_) PlanBackIntoPlay();
        return;
    }
    firstGameStarted_ = true;
    outOfPlay_ = 0;
    patience_ = 3 + static_cast<int>(dice_.Below(40));
    if (QApplication::activeModalWidget()) return;
    // The roads of the menu bar wait while a page has closed it; after a look around the page
    // the player leaves it by its own way out.
    if (CurGame.MenuBarReady == 0) {
        if (barClosed_++ == 0) barPatience_ = 5 + static_cast<int>(dice_.Below(30));
        if (barClosed_ > barPatience_) {
            barClosed_ = 0;
            PlanLeavePage();
        }
        return;
    }
    barClosed_ = 0;
    if (PlanStudioOutAgain()) return;
    if (quitAt_ > 0 && figures_.sent >= quitAt_ && quitTries_ < 5) {
        // A try the game did not take (the File entry refused while a page stood) is made again
        // after a while.
        quitAt_ = figures_.sent + 50;
        PlanQuitToMainMenu();
        return;
    }
    // A game of the shortest release goal is played on to its end: its turns are ended often.
    if (CurGame.GoalWinOn.isSet() && CurGame.GameLength == 1 && dice_.Chance(kShortGameTurns)) {
        PlanStep([this] { input_.ClickMenuEntry(kEndTurnEntry, "End Turn"); });
        return;
    }
    if (!dice_.Chance(0.25)) return;
    const double r = dice_.Fraction();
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
    else if (r < 0.38 && VaultCount > 0)
        PlanVaultFilm();
    else
        PlanFilm();
}

bool PlayerPlans::PlanStepTaken() {
    while (!plan_.empty()) {
        if (formPlan_ && (QApplication::activeModalWidget() || QApplication::activePopupWidget())) {
            log_.Note(log_.prefix + "(a window came up: the plan is given up)");
            plan_.clear();
            return false;
        }
        // A chooser left standing over the screen is answered first, as a person would.
        if (formPlan_ && input_.ClickPopUpEntry(chooserAnswer_)) return true;
        const Step step = plan_.front();
        plan_.pop_front();
        if (step()) return true;
    }
    return false;
}

}  // namespace velmora::random_player
