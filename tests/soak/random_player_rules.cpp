// The random player's rules: what must hold after every event, and the marks they judge by.
#include "random_player_rules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "agenda/agenda.h"
#include "app/form1.h"
#include "assistant/assistant_form.h"
#include "assistant/assistant_help.h"
#include "assistant/help_editor.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_tables.h"
#include "devtools/soak_rules.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "gfx/text_cut.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "random_player_input.h"
#include "random_player_phase_rule.h"
#include "random_player_report.h"
#include "random_player_screen.h"
#include "release/release_calendar.h"
#include "release/stored_result.h"
#include "setup/calendar_tables.h"
#include "setup/save_form.h"
#include "support/test_support.h"
#include "turn/game_over.h"
#include "turn/pitch_meeting.h"
#include "turn/turn_phases.h"
#include "ui/amount_field.h"
#include "ui/menu_router.h"
#include "ui/project_list_state.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora::random_player {

namespace fs = std::filesystem;

namespace {

// An amount as a figure shows it, without its sign.
Money Unsigned(Money m) {
    return m < Money() ? Money() - m : m;
}

// The project a person's studio holds in `slot`: the sheet's own buffer while the sheet shows it
// (an act there changes it before the file), else the project file's record.
ProjectRec ProjectOf(int studio, int slot) {
    if (OnProjectSheet() && studio == CurPlayer && CurProject.ProjectIdx == slot &&
        SelectedProjectSlot == slot)
        return CurProject;
    ProjectRec p;
    GetRecord(CurGame.ProjectFileNo, studio * 30 + slot - 30, p);
    return p;
}

// The human studios' taken project slots.
std::vector<std::pair<int, int>> TakenSlots() {
    std::vector<std::pair<int, int>> taken;
    for (int s = 1; s <= 10; ++s) {
        if (!CurGame.HumanFlags[s].isSet()) continue;
        for (int slot = 1; slot <= kProjectSlots; ++slot)
            if (Players[s].SlotFlags[slot] != Flag::True) taken.emplace_back(s, slot);
    }
    return taken;
}

std::string GameSlot() {
    return UpperCaseText(CurGame.SlotName.trimmed());
}

// The marketing page's total cost, and the texts of the P&A lines.
constexpr int kDealEndedAgendaKind = 17;  // "Production Deal" / "Contract Ends"
constexpr int kMarketingCostItem = 88;
constexpr int kTotalCostText = 640;
constexpr int kDomesticReleaseText = 1031;
constexpr int kForeignReleaseText = 1032;

// The release calendar's month items and the button of the month chosen.
constexpr int kCalendarMonthItems = 30;
constexpr int kChosenMonthButton = 26;

// The line on how to close it that the assistant's window adds to a page that asks nothing.
constexpr int kHowToCloseText = 390;
// The line the assistant's window shows in place of the words of a help record that has none.
constexpr int kNoHelpText = 1269;

// The game-rule switch of no monthly expense.
constexpr int kNoExpenseSwitch = 3;

// The debt stage at which an owner's possessions are sold without a posting.
constexpr int kForcedSalesStage = 2;

// The owner's possession sales: the running totals of aircraft, ships, art and house sold.
Money PossessionSales(int studio) {
    const PlayerRec& p = Players[studio];
    return p.TotalAircraftSales + p.TotalYachtSales + p.TotalArtSales + p.TotalHouseSales;
}

bool IsPossessionSale(int category) {
    return category == Ledger::AircraftSale || category == Ledger::YachtSale ||
           category == Ledger::ArtSale || category == Ledger::HouseSale;
}

// What a posting of `category` moves of the owner's own money and of the studio's loan (+1, -1
// or 0 each): the owner's purchases, sales, pay, bonus and yearly costs, the transfers between
// studio and owner, the loan taken and repaid.
std::pair<int, int> OwnerAndLoanSigns(int category) {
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

// The window a window's handle stands for, if any.
QWidget* WindowOf(const QWindow* handle) {
    if (!handle) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == handle) return w;
    return nullptr;
}

// The windows that came up together, each after the one that owns it (its transient parent).
std::vector<QWidget*> EachAfterItsOwner(std::vector<QWidget*> windows) {
    std::vector<QWidget*> ordered;
    while (!windows.empty()) {
        auto next = std::find_if(windows.begin(), windows.end(), [&](const QWidget* w) {
            const QWidget* owner = WindowOf(w->windowHandle()->transientParent());
            return std::find(windows.begin(), windows.end(), owner) == windows.end();
        });
        if (next == windows.end()) next = windows.begin();  // owned in a ring: as they are
        ordered.push_back(*next);
        windows.erase(next);
    }
    return ordered;
}

}  // namespace

Slots ReadSlots() {
    Slots disk;
    std::error_code ec;
    const fs::path root = fs::path(DataPath) / "SavedGames";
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

PlayerRules::PlayerRules(Form1& form, PlayerInput& input, Dice& dice, RunLog& log,
                         RunFigures& figures)
    : form_(form),
      input_(input),
      dice_(dice),
      log_(log),
      figures_(figures),
      phaseMonths_(std::make_unique<PhaseMonthsRule>(figures)) {}

PlayerRules::~PlayerRules() = default;

// ---- Watching the game ---------------------------------------------------------------------

void PlayerRules::Install() {
    LedgerPostingRecorder = [this](int category, int studio, Money amount) {
        postings_.push_back({category, studio, amount});
        if (studio >= 1 && studio <= 10 && CurGame.HumanFlags[studio].isSet())
            ++figures_.peoplesPostings[category];
        if (category == Ledger::SourcePurchase) purchases_.emplace_back(studio, amount);
        if (category == Ledger::TurnaroundSale && amount != Money()) resales_.push_back(amount);
        const bool person = studio >= 1 && studio <= 10 && CurGame.HumanFlags[studio].isSet();
        if (category == Ledger::ForeignTerritorySale && person)
            territorySales_.emplace_back(studio, amount);
        if (category == Ledger::PandACost || category == Ledger::ForeignPandACost)
            NotePandAPosting(category, studio, amount);
        if (category == Ledger::FilmReleased && person) {
            releasedSince_.insert(
                {studio, CurProject.ProjectIdx, std::string(CurProject.Title.trimmed())});
            JudgePremierePandA(studio);
        }
        if (category == Ledger::MonthlyExpense && person) JudgeMonthlyExpense(studio, amount);
        // A person's film that paid a contract off, and later reached its shooting.
        const bool payoff = category == Ledger::ProducerPay || category == Ledger::DirectorPay ||
                            category == Ledger::CastPay || category == Ledger::TurnaroundTalentPay;
        if (payoff && person) paidOff_.insert(CurProject.ProjectId.raw());
        if (category == Ledger::ProductionCost && person &&
            paidOff_.erase(CurProject.ProjectId.raw()) != 0)
            ++figures_.roads["a film that paid a contract off shot"];
    };
    AsstPageRecorder = [this](const AsstPage& page) {
        asstPage_ = page;
        asstPageJudged_ = false;
    };
    TurnPhaseRecorder = [this](std::string_view name) {
        if (name == "AutoSave") ++autoSaves_;
        if (name == "ResetWorkBank") {
            ++figures_.turnsEnded;
            TurnEndsSeen();
        }
    };
    showSaveForm_ = Hooks.ShowSaveForm;
    Hooks.ShowSaveForm = [this] {
        ++figures_.saveWindows;
        Run(showSaveForm_);
    };
    WatchTheStudioOfEachStep();
    WatchPremieresMade();
    WatchTheDealCheck();
    WatchPremieresAfterTheEnd();
    phaseMonths_->Install();
    input_.onKeyDown = [this] { HeldKeyDown(); };
    input_.onFirstRepeat = [this] { HeldKeyRepeats(); };
    input_.onRepeatedKeyReleased = [this](int ms, bool flagged) {
        RepeatedKeyReleased(ms, flagged);
    };
    input_.onTurnKeyToRelease = [this] { TurnKeyToRelease(); };
    input_.onTurnKeyReleased = [this](const std::string& key) { TurnKeyReleased(key); };
}

// The soak's rules over the records, the films' books among them, are let go with the game
// they watched; the films they kept books for are counted.
void PlayerRules::ForgetChecker() {
    if (checker_) figures_.filmsBooked += checker_->Books().Totals().films;
    checker_.reset();
}

void PlayerRules::Remove() {
    ForgetChecker();
    LedgerPostingRecorder = nullptr;
    AsstPageRecorder = nullptr;
    TurnPhaseRecorder = nullptr;
    Hooks.ShowSaveForm = showSaveForm_;
    TurnPhases = phasesBefore_;
    input_.onKeyDown = nullptr;
    input_.onFirstRepeat = nullptr;
    input_.onRepeatedKeyReleased = nullptr;
    input_.onTurnKeyToRelease = nullptr;
    input_.onTurnKeyReleased = nullptr;
}

// A line for the event list whenever the screen, the game or the menu bar's gate changed.
void PlayerRules::NoteWhereThePlayerIs() {
    const std::string where =
        "screen " + std::to_string(CurScreen) + " page " + std::to_string(CurPage) +
        (CurGame.GameRunning.isSet() ? ", a game in play" : ", no game") +
        (CurGame.MenuBarReady != 0 ? ", menu bar open" : "") + ", studio " +
        std::to_string(CurPlayer) + (AmtTimer.Enabled ? ", an amount being held" : "");
    if (where != where_) log_.Note("    now " + where);
    where_ = where;
}

// ---- Saved games ---------------------------------------------------------------------------

// The slots the saved-game window names as it stands: the row it highlights when that is the
// row its state chose, and the free slot it offered once Create New was clicked.
void PlayerRules::NoteNamedSlots() {
    named_.clear();
    namedWhy_.clear();
    if (!SaveForm.Loaded) return;
    std::string highlighted;
    for (QWidget* w : SideWindows(&form_))
        for (QListWidget* list : w->findChildren<QListWidget*>())
            if (list->isVisible() && list->currentItem() && list->currentItem()->isSelected())
                highlighted = list->currentItem()->text().left(5).toUpper().toStdString();
    const std::string chosen = SaveForm.ChosenRow >= 0 ? SaveForm.ChosenSlot : "";
    namedWhy_ =
        "the window chose " + Quoted(chosen) + " with row " + Quoted(highlighted) + " highlighted";
    if (!chosen.empty() && chosen == highlighted) named_.insert(chosen);
    if (SaveForm.NewSlot && !SaveForm.FreeSlotName.empty()) {
        named_.insert(SaveForm.FreeSlotName);
        namedWhy_ += ", Create New " + SaveForm.FreeSlotName;
    }
}

// Which slots the last event wrote, made or deleted, and whether it could: the saved-game window
// only the slot it named and highlighted, an auto-save only the game's own slot, anything else
// none. The slot a save wrote is the game's own from then on.
std::string PlayerRules::SlotRule(const Slots& disk) {
    std::set<std::string> changed;
    for (const auto& [name, file] : disk) {
        const auto was = slots_.find(name);
        if (was == slots_.end() || !(was->second == file)) changed.insert(name.substr(0, 5));
    }
    for (const auto& [name, file] : slots_)
        if (!disk.count(name)) changed.insert(name.substr(0, 5));
    const bool window = saveWindowUp_ || figures_.saveWindows != saveWindowsArmed_;
    const bool autoSave = autoSaves_ != autoSavesArmed_;
    // A double click on a row of the window that opens saved games picks the game and opens it
    // in one event, the open stamping the slot it opens: that slot, the game's own now, is the
    // one the window named.
    const std::string opened = openWindowUp_ && GameInPlay() ? GameSlot() : std::string();
    for (const std::string& slot : changed) {
        const bool gone = !disk.count(slot + "/");
        const std::string what = "saved game " + slot + (gone ? " went" : " was written");
        if (window && !named_.count(slot) && (gone || slot != opened))
            return what + " by the saved-game window, where " + namedWhy_;
        if (!window && autoSave && slot != ownSlot_)
            return what + " by an auto-save of the game whose own slot is " + Quoted(ownSlot_);
        if (!window && !autoSave) return what + " with no save asked for";
        if (!gone && GameInPlay()) ownSlot_ = slot;
    }
    return {};
}

// A held key acts once: from its first repeat on, no saved game is written; a function key
// held, from its press to its release, makes one act at most, on its first release the game is
// told of (the first repeat's, or its own): one posting (F3's grant), one question (F1's keys, a
// grant refused) or one window (F2's work schedules).
void PlayerRules::HeldKeyDown() {
    heldKeyPostings_ = postings_.size();
    heldKeyMessages_ = figures_.messages;
    heldKeyWindows_.clear();
    for (QWidget* w : SideWindows(&form_)) heldKeyWindows_.insert(w);
}

void PlayerRules::HeldKeyRepeats() {
    heldKeyDisk_ = ReadSlots();
}

void PlayerRules::RepeatedKeyReleased(int ms, bool flagged) {
    const std::string held = "a key held " + std::to_string(ms) + " ms";
    const std::string repeat = std::string(" after its first repeat: a repeat (") +
                               (flagged ? "flagged" : "a release and a press") +
                               ") acted as a press of its own";
    const Slots now = ReadSlots();
    for (const auto& [name, file] : now)
        if (const auto was = heldKeyDisk_.find(name);
            was == heldKeyDisk_.end() || !(was->second == file))
            return log_.Fail(held + " wrote saved game " + name.substr(0, 5) + repeat);
    const int key = input_.HeldKeyCode();
    if (key < Qt::Key_F1 || key > Qt::Key_F12 || TurnInProgress) return;
    std::vector<std::string> acts;
    for (std::size_t n = heldKeyPostings_; n < postings_.size(); ++n)
        if (postings_[n].studio >= 1 && postings_[n].studio <= 10)
            acts.push_back("posted " + FormatMoney(Unsigned(postings_[n].amount)) + " (category " +
                           std::to_string(postings_[n].category) + ") for studio " +
                           std::to_string(postings_[n].studio));
    if (figures_.messages != heldKeyMessages_)
        acts.push_back("asked " + std::to_string(figures_.messages - heldKeyMessages_) +
                       " questions (the last " + Quoted(lastQuestion_) + ")");
    for (QWidget* w : SideWindows(&form_))
        if (!heldKeyWindows_.count(w)) acts.push_back("opened the window " + Describe(w));
    const bool twice = acts.size() > 1 || figures_.messages - heldKeyMessages_ > 1;
    if (!twice) return;
    std::string all;
    for (const std::string& act : acts) all += (all.empty() ? "" : "; ") + act;
    log_.Fail("F" + std::to_string(key - Qt::Key_F1 + 1) + " held " + std::to_string(ms) +
              " ms acted more than once: it " + all + "; a repeat (" +
              (flagged ? "flagged" : "a release and a press") + ") acted as a press of its own");
}

// ---- The month's steps ---------------------------------------------------------------------

// The premiere rule: no film premieres unready. As its premiere begins, the film of any studio
// has been through pre-production, shooting and post-production, has its first cut and no
// re-edit running, as its own record says.
void PlayerRules::WatchPremieresMade() {
    PhaseBody& premiere = TurnPhases.StartPremiere;
    if (!premiere) return;
    premiere = [this, step = premiere] {
        const ProjectRec& p = CurProject;
        std::string unready;
        const std::pair<const Flag*, const char*> stages[] = {
            {&p.PreProductionStarted, "its pre-production never began"},
            {&p.ProductionStarted, "its shooting never began"},
            {&p.PostProductionStarted, "its post-production never began"},
            {&p.ReadyForRelease, "it has no first cut ready for release"},
        };
        for (const auto& [flag, why] : stages)
            if (unready.empty() && !flag->isSet()) unready = why;
        if (unready.empty() && p.ReleaseDelay > 0)
            unready = "a re-edit of " + std::to_string(p.ReleaseDelay) + " months still runs";
        if (!unready.empty())
            log_.Fail("film " + Quoted(p.Title.trimmed()) + " of studio " +
                      std::to_string(CurPlayer) + ", slot " + std::to_string(p.ProjectIdx) +
                      ", premiered unready in " + std::to_string(CurGame.GameMonth[1]) + "/" +
                      std::to_string(CurGame.GameYear) + ": " + unready);
        else
            ++figures_.roads["a film premiered once made"];
        step();
    };
}

// The studio rule: every step of the month (each phase of a turn's close, of a studio's turn and
// of the month step, and the services they run: the save, the premiere, the ceremony, the
// person's turn start's checks) leaves CurPlayer on the studio it found, also when it ended the
// game: a step after it (the rest of a release check) would read and write that studio's
// records for its own.
void PlayerRules::WatchTheStudioOfEachStep() {
    phasesBefore_ = TurnPhases;
    std::vector<PhaseBody TurnPhaseSet::*> watched;
    const auto watch = [&](std::string_view name, PhaseBody TurnPhaseSet::*slot) {
        PhaseBody& body = TurnPhases.*slot;
        if (!body || std::find(watched.begin(), watched.end(), slot) != watched.end()) return;
        watched.push_back(slot);
        body = [this, name = std::string(name), step = body] {
            const int studio = CurPlayer;
            step();
            if (CurPlayer != studio)
                log_.Fail("the month's step " + name + " of studio " + std::to_string(studio) +
                          " left CurPlayer on studio " + std::to_string(CurPlayer) +
                          (CurGame.GameOver.isSet() ? " (the game is over)" : ""));
        };
    };
    for (const auto rows : {EndingTurnPhases(), StudioTurnPhases(), MonthStepPhases()})
        for (const TurnPhaseRow& row : rows) watch(row.name, row.slot);
    using S = TurnPhaseSet;
    const std::pair<std::string_view, PhaseBody S::*> services[] = {
        {"SaveTheGame", &S::SaveTheGame},
        {"StartPremiere", &S::StartPremiere},
        {"StartAwardCeremony", &S::StartAwardCeremony},
        {"ClearMonthCounters", &S::ClearMonthCounters},
        {"CheckWritingStatus", &S::CheckWritingStatus},
        {"GetAwardsForConsiderations", &S::GetAwardsForConsiderations},
        {"TransferConToNom", &S::TransferConToNom},
        {"CheckPersonalCash", &S::CheckPersonalCash},
        {"CheckForBids", &S::CheckForBids},
        {"CheckForPitchMeeting", &S::CheckForPitchMeeting},
        {"OfferAgentPackage", &S::OfferAgentPackage},
    };
    for (const auto& [name, slot] : services) watch(name, slot);
}

// The deal rule: the month's deal check of a studio ends a deal only for an entry of the studio
// that holds one (not the pitch entry, which names the last pitch's talent, and one whose
// talent's deal is with this studio): no talent loses a deal that no such entry held, and no
// "deal ended" item names another entry. Runs inside the step, after the studio rule's watch.
void PlayerRules::WatchTheDealCheck() {
    PhaseBody& body = TurnPhases.CheckProductionDeals;
    if (!body) return;
    body = [this, step = body] {
        const int studio = CurPlayer;
        if (studio < 1 || studio > 10) return step();
        const DealSlots before = Players[studio].Deals;
        std::array<bool, 19> holds{};
        for (int k = 1; k <= 18; ++k) {
            const int id = before.DealTalentId[k];
            holds[static_cast<std::size_t>(k)] = k != kPitchDealEntry && id >= 1 &&
                                                 id <= kTalentIdCount &&
                                                 TalentStatus.TalentDealStudio[id] == studio;
        }
        std::vector<int> dealStudio(kTalentIdCount + 1, 0);
        for (int id = 1; id <= kTalentIdCount; ++id)
            dealStudio[static_cast<std::size_t>(id)] = TalentStatus.TalentDealStudio[id];
        const int items = AgendaCount;
        step();
        const auto heldBy = [&](int id) {
            for (int k = 1; k <= 18; ++k)
                if (holds[static_cast<std::size_t>(k)] && before.DealTalentId[k] == id) return k;
            return 0;
        };
        const std::string of = "the deal check of studio " + std::to_string(studio);
        for (int id = 1; id <= kTalentIdCount; ++id) {
            const int was = dealStudio[static_cast<std::size_t>(id)];
            if (was == 0 || TalentStatus.TalentDealStudio[id] != 0 || heldBy(id) != 0) continue;
            log_.Fail(of + " ended the deal of talent " + std::to_string(id) + " with studio " +
                      std::to_string(was) + ", which no deal entry of studio " +
                      std::to_string(studio) + " held");
            return;
        }
        // A full agenda drops its oldest items as it takes new ones: then the new are not known.
        if (items >= kAgendaLimit - 1) return;
        for (int i = items + 1; i <= AgendaCount; ++i) {
            const AgendaRec& item = Agenda[i];
            const int k = item.DealSlot;
            if (item.Kind != kDealEndedAgendaKind ||
                (k >= 1 && k <= 18 && holds[static_cast<std::size_t>(k)]))
                continue;
            log_.Fail(of + " told of a deal ended in entry " + std::to_string(k) +
                      ", which held no deal (talent " +
                      std::to_string(k >= 1 && k <= 18 ? int(before.DealTalentId[k]) : 0) + ")");
            return;
        }
    };
}

// ---- Nothing premiered after the game's end ------------------------------------------------

namespace {

// The films of CurPlayer whose booked release month has come: those its release check premieres.
std::vector<std::int64_t> FilmsDueForRelease() {
    std::vector<std::int64_t> due;
    if (!CurGame.ProjectFileOpen.isSet() || CurPlayer < 1 || CurPlayer > 10) return due;
    const long now = CurGame.GameYear * 12L + CurGame.GameMonth[1];
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        ProjectRec p;
        GetRecord(CurGame.ProjectFileNo, CurPlayer * 30 + slot - 30, p);
        if (p.ProjectIdx > 0 && p.ReleaseMonth >= 1 && p.ReleaseYear * 12L + p.ReleaseMonth <= now)
            due.push_back(p.ProjectId.raw());
    }
    return due;
}

}  // namespace

// No premiere begins once the game is over: the release check stops at the film whose premiere
// reached the release goal, whatever films of its studio are due after it in the same check. A
// check that stopped so with a film of the studio still due counts as the road walked.
void PlayerRules::WatchPremieresAfterTheEnd() {
    PhaseBody& premiere = TurnPhases.StartPremiere;
    if (premiere)
        premiere = [this, step = premiere] {
            if (CurGame.GameOver.isSet() && premieredAfterEnd_.empty())
                premieredAfterEnd_ = "studio " + std::to_string(CurPlayer) + "'s " +
                                     Quoted(std::string(CurProject.Title.trimmed())) +
                                     " began its premiere after the game's end";
            const bool over = CurGame.GameOver.isSet();
            step();
            if (!over && CurGame.GameOver.isSet()) goalPremiereStudio_ = CurPlayer;
        };
    PhaseBody& check = TurnPhases.CheckForRelease;
    if (check)
        check = [this, step = check] {
            const int studio = CurPlayer;
            const std::vector<std::int64_t> due = FilmsDueForRelease();
            goalPremiereStudio_ = 0;
            step();
            if (goalPremiereStudio_ != studio) return;
            const KeepCurPlayer keep(studio);
            const std::vector<std::int64_t> left = FilmsDueForRelease();
            if (std::any_of(left.begin(), left.end(), [&](std::int64_t id) {
                    return std::find(due.begin(), due.end(), id) != due.end();
                }))
                ++figures_.roads["release check stopped at the goal film"];
        };
}

std::string PlayerRules::PremieredAfterTheEnd() {
    return std::exchange(premieredAfterEnd_, std::string());
}

// ---- The turn shown ------------------------------------------------------------------------

// A person's turn is shown before it ends: once an End Turn has left it standing, it ends only
// by a press on End Turn made after it has stood the game's wait, or after an input of the
// person's on it other than a press on End Turn. A second press on End Turn (the second of a
// double click, one on second thought) falls on it unseen. The wait is timed to the press, as
// End Turn takes or refuses a press as it goes down: timed to the release, a press refused
// under the wait and held past it passed. A key is input of the person's only where a control
// takes it or the main window runs it: Shift alone, or a key nothing takes, shows nothing of
// the turn.
void PlayerRules::TurnEndsSeen() {
    const long long unseen = input_.UnseenTurnFor();
    const std::string keys = input_.KeysNothingTook();
    input_.NoteTurnEnds();
    if (unseen < 0 || unseen >= kTurnShownWaitMs) return;
    log_.Fail("the turn of studio " + std::to_string(CurPlayer) + " ended by a press on End Turn " +
              std::to_string(unseen) +
              " ms after the last End Turn left it standing, with no input of the person's on "
              "it but presses on End Turn" +
              (keys.empty() ? "" : " and keys nothing took (" + keys + ")") +
              ": it ended before it was shown");
}

// No key acts in a turn after the one it was typed in: a key that went down while the end of a
// turn ran, let go once the next turn stands, changes nothing the person sees (no grant, no
// screen, window or question) and leaves End Turn's wait standing.
void PlayerRules::TurnKeyToRelease() {
    turnKeySeen_ = input_.WhatThePersonSees();
    turnKeyWaited_ = EndTurnWaits();
}

void PlayerRules::TurnKeyReleased(const std::string& key) {
    const bool lifted = turnKeyWaited_ && !EndTurnWaits();
    const bool changed = input_.WhatThePersonSees() != turnKeySeen_;
    if (!lifted && !changed) return;
    log_.Fail("key " + key + ", pressed while the end of a turn ran and let go once the turn of " +
              "studio " + std::to_string(CurPlayer) + " stood, acted in that turn" +
              (changed ? ": what the person sees changed" : "") +
              (lifted ? (changed ? " and" : ":") + std::string(" it lifted End Turn's wait") : ""));
}

// ---- The game answers ----------------------------------------------------------------------

// After every event the main window stands and takes input, and once no other window stands it
// is not left on a screen that a window now gone took (a window closed by the window system, not
// by its own Close, left the main menu's items and Escape doing nothing there; side windows that
// stay up, the assistant's, do not excuse it). Notes each window that went, so that a failure
// names the last.
std::string PlayerRules::GameAnswers() {
    for (auto it = standing_.begin(); it != standing_.end();) {
        if (it->window && it->window->isVisible()) {
            ++it;
            continue;
        }
        log_.lastClosed = it->name + ", gone by event " + std::to_string(figures_.sent);
        if (it->took != kNoScreen) tookBy_[it->took] = {log_.lastClosed, it->window};
        it = standing_.erase(it);
    }
    // Each window that came up takes the screen the main window changed to as it came. The
    // assistant's window comes and goes with the main window's own screens: it takes none. A
    // window that comes up as the game ends (its closing paper) takes none either: the game-over
    // screen behind it is the game's own, and stands once the paper is gone. A window that comes
    // back (the background designer, hidden while its design's name is asked) holds the screen
    // it took again.
    // The screen the window came up over: the one the act's last press went in on (the first
    // click of a double click may have changed the screen before the second opened a window),
    // else the one of the last check.
    const int over = input_.PressedScreen().value_or(lastScreen_);
    input_.ForgetPressedScreen();
    std::vector<QWidget*> fresh;
    for (QWidget* w : SideWindows(&form_))
        if (std::none_of(standing_.begin(), standing_.end(),
                         [w](const Standing& s) { return s.window == w; }))
            fresh.push_back(w);
    std::string unowned;
    for (QWidget* w : EachAfterItsOwner(fresh)) {
        int took = CurScreen != over && !IsAssistant(w) && CurScreen != kGameOverScreen
                       ? CurScreen
                       : kNoScreen;
        for (auto t = tookBy_.begin(); t != tookBy_.end();)
            if (t->second.window == w) {
                took = t->first;
                t = tookBy_.erase(t);
            } else {
                ++t;
            }
        if (unowned.empty()) unowned = WindowOwnedByTheOneUnder(w);
        standing_.push_back({w, Describe(w), took});
    }
    lastScreen_ = CurScreen;
    SetDeathNote(figures_.sent, log_.lastClosed);
    if (!unowned.empty()) return unowned;
    if (!form_.isVisible()) return "the main window is gone";
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return {};
    if (!form_.isEnabled()) return "the main window takes no input: it is disabled";
    // In a game the office picture, with the menu bar open, is the main window's own resting
    // screen: every entry is taken there. The trade paper leaves it as it goes, and a window
    // that came up on it (the paper at a turn's start) did not take it.
    const bool resting = CurScreen == -1 && GameInPlay() && CurGame.MenuBarReady != 0;
    const auto took = tookBy_.find(CurScreen);
    if (took != tookBy_.end() && !resting)
        return "the main window takes no input: it stays on screen " + std::to_string(CurScreen) +
               ", which " + took->second.name + " took, and no modal window stands";
    // Any other screen the main window shows is its own from now on.
    tookBy_.clear();
    return {};
}

// The stacking rule: a window shown over another is owned by it, its transient parent being the
// window under it (the modal window on top, else the window the player's last act went to, else
// the main window), so that no window manager stacks it under a sibling where nobody can reach
// it. Pop-ups (a list box's drop-down) are the toolkit's own, and the assistant's window is the
// main window's companion, made once and owned by it, shown beside whatever stands.
std::string PlayerRules::WindowOwnedByTheOneUnder(QWidget* w) const {
    if (w->windowType() == Qt::Popup || !w->windowHandle() || IsAssistant(w)) return {};
    QWidget* modal = nullptr;
    for (const Standing& s : standing_)
        if (s.window && s.window->isVisible() && s.window->isModal()) modal = s.window;
    QWidget* under = WindowUnder(modal, w);
    ++figures_.windowsJudged;
    const QWindow* owner = w->windowHandle()->transientParent();
    if (owner == under->windowHandle()) return {};
    return "the window " + Describe(w) + (w->isModal() ? " (modal)" : "") + " came up over " +
           Describe(under) + " but is owned by " +
           (owner ? Describe(WindowOf(owner)) : std::string("no window")) +
           ": a window manager may stack it under another window";
}

// The window a window or message that comes up stands over: the modal window on top, else the
// window the player's last act went to while it stands, else the main window.
QWidget* PlayerRules::WindowUnder(QWidget* modal, const QWidget* opened) const {
    if (modal) return modal;
    QWidget* last = input_.LastTarget();
    return last && last != opened && last->isVisible() ? last->window() : &form_;
}

// The stacking rule for questions: a message is owned by the window under it, as a window is,
// so that no window manager stacks it under another where nobody sees it. A question of a
// drop-down list's choice stands over the toolkit's own pop-up and is not judged.
std::string PlayerRules::JudgeQuestion(const MessageRequest& r) {
    lastQuestion_ = r.text;
    if (QApplication::activePopupWidget() || !form_.isVisible()) return {};
    const QWidget* under = WindowUnder(QApplication::activeModalWidget(), nullptr);
    ++figures_.messagesJudged;
    const auto* owner = static_cast<const QWidget*>(r.owner);
    if (owner == under) return {};
    return "the message " + Quoted(r.text) + " came up over " + Describe(under) +
           " but is owned by " + (owner ? Describe(owner) : std::string("no window")) +
           ": a window manager may stack it under another window";
}

// ---- The assistant's window ----------------------------------------------------------------

// The assistant's window shows the page of the use that opened it. Once the window stands after
// a use (a help, a question, a message, a prompt, a payment list, a companion line), it shows the
// use's text, its title first, and offers just the use's answers, with no picture list an
// earlier use left open lying over them; the picture list, a use of its own, opens over the
// page. A page that waits for its answer is judged as the wait begins, one left up once the
// event is over. Returns what is wrong.
std::string PlayerRules::AssistantPageShown() {
    if (asstPageJudged_ || !AsstForm.Visible) return {};
    asstPageJudged_ = true;
    ++figures_.assistantPagesJudged;
    const AssistantWindowState& w = AsstForm;
    const AsstPage& page = asstPage_;
    if (page.pictureList)
        return w.Picture1Visible ? "" : "the assistant's picture list was opened but is not shown";
    const std::string title = page.text.substr(0, page.text.find('\r'));
    const std::string use = "the assistant's window, used for " + Quoted(title) + ", ";
    // A page has words of its own, beyond the line on how to close it that the window adds: a
    // help record the help file keeps free (its title all it holds) has none.
    std::string words = page.text;
    const std::string howToClose = GetDictText(kHowToCloseText);
    if (words.size() >= howToClose.size() &&
        words.compare(words.size() - howToClose.size(), howToClose.size(), howToClose) == 0)
        words.resize(words.size() - howToClose.size());
    if (words.rfind(kFreeHelpTitle, 0) == 0) words.erase(0, std::string(kFreeHelpTitle).size());
    // Nor are the game's own words for a help record that has none ("There is no help text for
    // this item yet."): a record emptied of its words still shows its title.
    const std::string noHelp = GetDictText(kNoHelpText);
    const bool saysNoHelp = !noHelp.empty() && words.find(noHelp) != std::string::npos;
    if (saysNoHelp || words.find_first_not_of(" \r\n\t") == std::string::npos)
        return "the assistant's window shows a page with no words" +
               std::string(saysNoHelp ? ", only " + Quoted(noHelp) : "") +
               (AsstHelpShown.empty()
                    ? std::string()
                    : " (help " + std::to_string(AsstHelpShown.back()) + " asked for last)");
    if (w.Picture1Visible) return use + "stands under the picture list an earlier use left open";
    if (!w.AsstLabel.Visible || w.AsstLabel.Caption != page.text)
        return use + "shows " + Quoted(w.AsstLabel.Visible ? w.AsstLabel.Caption : "") +
               " in place of its text";
    const std::string answers[2] = {page.first, page.second};
    for (std::size_t k = 0; k < 2; ++k) {
        const WindowLabel& shown = w.AsstAction[k];
        const bool offered = shown.Visible && !TrimBlanks(shown.Caption).empty();
        if (answers[k].empty() && offered)
            return use + "offers the answer " + Quoted(shown.Caption) + ", which it does not ask";
        if (!answers[k].empty() && (!offered || shown.Caption != answers[k]))
            return use + "does not offer its answer " + Quoted(answers[k]) +
                   (offered ? " (it offers " + Quoted(shown.Caption) + ")" : "");
    }
    // And a way on: its answers, else a close.
    const bool answered = !page.first.empty() || !page.second.empty();
    if (!answered && std::none_of(w.AsstExit.begin(), w.AsstExit.end(),
                                  [](const WindowLabel& e) { return e.Visible; }))
        return use + "offers no way on: no answer and no close";
    return {};
}

// A page that waits for the person's answer offers both answers.
void PlayerRules::AtWait(std::string_view wait) {
    if (wait != "assistant window" && wait != "assistant question") return;
    if (wait == "assistant question" && !asstPage_.pictureList &&
        (asstPage_.first.empty() || asstPage_.second.empty()))
        return log_.Fail("the assistant's window waits for an answer to " +
                         Quoted(asstPage_.text.substr(0, asstPage_.text.find('\r'))) +
                         " but does not offer two");
    const std::string page = AssistantPageShown();
    if (!page.empty()) log_.Fail(page);
}

// ---- A released film's pages ---------------------------------------------------------------

namespace {

constexpr int kVaultScreen = 17;
constexpr int kVaultPageTabs = 9;  // the tenth, a sequel's terms, takes the person's amounts

// The texts of the shown items of the page, each with its item and field ("12.value $3,550,000").
std::vector<std::string> ShownPageTexts() {
    std::vector<std::string> texts;
    for (int k = 1; k <= kScreenItemCount; ++k) {
        const ScreenItem& it = ScreenItems[k];
        if (it.IsShown != -1) continue;
        const std::pair<const char*, std::string> fields[] = {
            {"caption", std::string(it.Caption1.trimmed())},
            {"caption 2", std::string(it.Caption2.trimmed())},
            {"caption 3", std::string(it.Caption3.trimmed())},
            {"caption 4", std::string(it.Caption4.trimmed())},
            {"value", std::string(it.ValueText.trimmed())}};
        for (const auto& [field, text] : fields)
            if (!text.empty()) texts.push_back(std::to_string(k) + "." + field + " " + text);
    }
    return texts;
}

}  // namespace

// The vault rule: a released film's pages show the same figures whatever tab was opened before
// (a tab that works the film's figures out afresh as it draws changes what the others show).
// Through a visit to a film of the vault, each page its tab draws shows the texts it showed when
// its tab drew it before, whatever tabs came between; the film's figures move only as months
// pass, and a visit is played within a month. A press on a page itself may choose what the page
// shows (a role of the development tab), so a visit is only tab after tab.
bool PlayerRules::VaultTabWatched(int tab) {
    if (!input_.ClickTab(tab)) return false;
    if (CurScreen != kVaultScreen || !VaultFilmShown || CurPage != tab || tab > kVaultPageTabs ||
        tab >= SubMenuTextCount() || !SubMenuText(tab).Visible || CurProject.VaultNo <= 0 ||
        TurnInProgress || QApplication::activeModalWidget() || PopBackVisible())
        return true;
    const int film = CurProject.VaultNo;
    if (film != vaultFilm_) vaultTrail_.clear();
    vaultFilm_ = film;
    vaultTrail_ += (vaultTrail_.empty() ? "" : " ") + std::to_string(tab);
    const std::vector<std::string> now = ShownPageTexts();
    const auto [seen, fresh] = vaultPages_.try_emplace({film, tab}, now);
    if (fresh) return true;
    ++figures_.vaultPagesJudged;
    if (seen->second == now) return true;
    const std::vector<std::string>& was = seen->second;
    std::size_t k = 0;
    while (k < was.size() && k < now.size() && was[k] == now[k]) ++k;
    log_.Fail("the vault's film " + std::to_string(film) + " " +
              Quoted(std::string(CurProject.Title.trimmed())) + ", tab " + std::to_string(tab) +
              " shows " + (k < now.size() ? Quoted(now[k]) : std::string("no more texts")) +
              " where it showed " +
              (k < was.size() ? Quoted(was[k]) : std::string("no more texts")) +
              " when its tab drew it before (the tabs of the visit: " + vaultTrail_ + ")");
    return true;
}

void PlayerRules::ForgetVaultPages() {
    vaultPages_.clear();
    vaultFilm_ = 0;
    vaultTrail_.clear();
}

// ---- After every event ---------------------------------------------------------------------

void PlayerRules::CheckAndArm(bool actUnderWay) {
    NoteWhereThePlayerIs();
    const std::string dead = GameAnswers();
    if (!dead.empty()) return log_.Fail(dead);
    const std::string page = AssistantPageShown();
    if (!page.empty()) return log_.Fail(page);
    const Slots disk = ReadSlots();
    if (armed_ && disk != slots_) {
        const std::string broken = SlotRule(disk);
        if (!broken.empty()) return log_.Fail(broken);
    }
    slots_ = disk;
    saveWindowsArmed_ = figures_.saveWindows;
    autoSavesArmed_ = autoSaves_;
    saveWindowUp_ = SaveForm.Loaded;
    openWindowUp_ = SaveForm.Loaded && SaveForm.OpenMode;
    NoteNamedSlots();

    // The game's own slot: the one it was started, loaded or last saved in. Nothing but a save
    // changes it; a save window closed without a save leaves it as it was.
    const bool inPlay = GameInPlay();
    if (inPlay && !wasInPlay_) {
        ownSlot_ = GameSlot();
        ++figures_.gamesPlayed;
    }
    wasInPlay_ = inPlay;
    if (inPlay && !SaveForm.Loaded && !TurnInProgress && GameSlot() != ownSlot_)
        return log_.Fail("the game's slot is " + Quoted(GameSlot()) +
                         " but it was last started, loaded or saved as " + Quoted(ownSlot_));

    NoteGameEndedByItsGoal();
    const std::string premiered = PremieredAfterTheEnd();
    if (!premiered.empty()) return log_.Fail(premiered);
    NoteDealFilms();
    // Judged also once the game is over: a second bankruptcy may be what ended it.
    const std::string leftTwice = StudiosLeaveOnce();
    if (!leftTwice.empty()) return log_.Fail(leftTwice);
    if (!GameInPlay()) {
        input_.ForgetTurn();
        ForgetChecker();
        ownMoneyArmed_ = false;
        soldMarks_.clear();
        films_.clear();
        filmGo_.clear();
        ForgetVaultPages();
        givenUp_.clear();
        territorySales_.clear();
        shownPandA_.clear();
        monthlyExpenses_.clear();
        phaseMonths_->Forget();
        inPostProduction_.clear();
        armed_ = true;
        const std::string over = GameOverLeadsOut();
        if (!over.empty()) return log_.Fail(over);
        return;
    }
    // A person's loan and owner's money move only by postings, also while a window with a loop
    // of its own stands (the saved-game window): nothing there moves them unposted.
    if (!TurnInProgress && actUnderWay && ownMoneyArmed_) {
        const std::string moved = OwnMoneyMovedUnposted();
        if (!moved.empty()) return log_.Fail(moved);
    }
    // During a month the records are mid-way; the month is checked as a whole after it. So are
    // they while a window with a loop of its own stands over the act that opened it (the
    // minimum-bid window over a request for bids has one flag of the pair set): the act is
    // judged once it is over.
    if (TurnInProgress || actUnderWay) return;
    if (checker_) {
        const std::string broken = checker_->AfterMonth();
        if (!broken.empty()) return log_.Fail(broken);
        const std::string unpaid = UnpaidNewProject();
        if (!unpaid.empty()) return log_.Fail(unpaid);
        const std::string moved = OwnMoneyMovedUnposted();
        if (!moved.empty()) return log_.Fail(moved);
        NoteVoicePartsLetGo();
        NoteFilmsEndedInPostProduction();
        const std::string unsold = SoldTerritoriesPosted(true);
        if (!unsold.empty()) return log_.Fail(unsold);
        const std::string passed = StartsNotPassed(true);
        if (!passed.empty()) return log_.Fail(passed);
        const std::string months = phaseMonths_->Check(true);
        if (!months.empty()) return log_.Fail(months);
    } else {
        // A game just started or loaded: its records are taken as they stand.
        checker_ = std::make_unique<SoakChecker>();
        SoldTerritoriesPosted(false);
        StartsNotPassed(false);
        phaseMonths_->Check(false);
    }
    NoteShownPandA();
    checker_->BeforeMonth();
    ArmOwnMoney();
    taken_ = TakenSlots();
    purchases_.clear();
    resales_.clear();
    armed_ = true;
}

// A studio leaves the game once: the game's paper holds one bankruptcy item (a studio out of the
// game by its months in the red or its owner's last debt stage) a studio at most. A game's paper
// is read whole when the game is first seen (a game loaded brings its own items), then from the
// item after the last one read, whether the game goes on or has just ended.
std::string PlayerRules::StudiosLeaveOnce() {
    constexpr int kBankruptcyItem = 82;
    if (!CurGame.GameRunning.isSet()) {
        leavingItemsRead_ = 0;
        studiosLeft_.clear();
        return {};
    }
    const long long items = NewsRecordCount(NewsFile::Headlines);
    if (leavingGame_ != CurGame.GameId || items < leavingItemsRead_) {
        leavingGame_ = CurGame.GameId;
        leavingItemsRead_ = 0;
        studiosLeft_.clear();
    }
    const NewsRec composing = CurNews;
    std::string broken;
    for (long long n = leavingItemsRead_ + 1; n <= items && broken.empty(); ++n) {
        leavingItemsRead_ = n;
        if (!ReadNewsRec(NewsFile::Headlines, n) || CurNews.NewsType != kBankruptcyItem) continue;
        const int studio = CurNews.Studio;
        ++figures_.roads[CurGame.HumanFlags[studio].isSet() ? "a person's studio left the game"
                                                            : "a computer studio left the game"];
        if (!studiosLeft_.insert(studio).second)
            broken = "studio " + std::to_string(studio) +
                     " was declared bankrupt again (headline " + std::to_string(n) + ", " +
                     Quoted(std::string(CurNews.Line3.trimmed())) + "), out of the game already" +
                     (CurGame.GameOver.isSet() ? ", and the game ended" : "");
    }
    CurNews = composing;
    return broken;
}

// A game ended by its release goal, counted once: a studio released the films the game's length
// asks, with the films of people's studios in their slots.
void PlayerRules::NoteGameEndedByItsGoal() {
    const bool over = CurGame.GameRunning.isSet() && CurGame.GameOver.isSet();
    if (over && !gameOverSeen_ && CurGame.GoalWinOn.isSet()) {
        const int goal = ReleaseGoalForGameLength(CurGame.GameLength);
        for (int s = 1; s <= 10; ++s)
            if (goal > 0 && Players[s].PremiereCount == goal) {
                ++figures_.roads["game ended by its release goal"];
                if (!TakenSlots().empty())
                    ++figures_.roads["game ended by its goal with people's films in slots"];
                break;
            }
    }
    gameOverSeen_ = over;
}

// The voice parts of people's films let go after their film's start (withdrawn, fired, the
// film abandoned or put into turnaround), each counted once: the road on which a contract the
// start paid is owed nothing more.
void PlayerRules::NoteVoicePartsLetGo() {
    std::map<std::int64_t, std::set<std::pair<int, int>>> held;
    for (const auto& [studio, slot] : TakenSlots()) {
        const ProjectRec p = ProjectOf(studio, slot);
        if (!p.PreProductionStarted.isSet() || p.Scheduled != 0) continue;
        for (int r = 1; r <= 10; ++r)
            if (p.RoleTalentId[r] > 0 && p.RoleDesc5[r] >= 10)
                held[p.ProjectId.raw()].insert({r, p.RoleTalentId[r]});
    }
    // A film gone from its slot by its release keeps its parts: only a film still held, or one
    // gone while no person's film was released, is counted.
    for (const auto& [film, parts] : voiceParts_) {
        const auto now = held.find(film);
        if (now == held.end() && !releasedSince_.empty()) continue;
        for (const auto& part : parts)
            if (now == held.end() || !now->second.count(part))
                ++figures_.roads["a voice part let go after its start"];
    }
    voiceParts_ = held;
}

// The films of people's studios that left their slot in post-production, each counted once: a
// film abandoned there, whose contracts were all paid before its payoffs (the road on which a
// contract already paid is paid off, for nothing more).
void PlayerRules::NoteFilmsEndedInPostProduction() {
    std::set<std::int64_t> held;
    for (const auto& [studio, slot] : TakenSlots()) {
        const ProjectRec p = ProjectOf(studio, slot);
        if (p.PostProductionStarted.isSet() && !p.ReadyForRelease.isSet())
            held.insert(p.ProjectId.raw());
    }
    for (const std::int64_t id : inPostProduction_)
        if (!held.count(id)) {
            bool still = false;  // moved on to its first cut, still in its slot
            for (const auto& [studio, slot] : TakenSlots())
                still = still || ProjectOf(studio, slot).ProjectId.raw() == id;
            if (!still) ++figures_.roads["a film ended in post-production, its contracts paid"];
        }
    inPostProduction_ = held;
}

// The films of people's studios a deal brought (a production deal, a pitch, an agent's
// package), each counted once, those of them that a partner paid for, and those that left their
// slot unstarted with a partner once their last month had come (the breach's warning shown):
// the breach of contract ended them (a deal film cannot be put into turnaround, nor abandoned
// before its start).
void PlayerRules::NoteDealFilms() {
    if (!GameInPlay()) {
        partneredWaiting_.clear();
        return;
    }
    if (TurnInProgress) return;
    std::set<std::int64_t> held, waiting;
    for (const auto& [studio, slot] : TakenSlots()) {
        const ProjectRec p = ProjectOf(studio, slot);
        if (!p.ProductionDeal.isSet() && !p.PitchDeal.isSet() && !p.PackageDeal.isSet()) continue;
        const std::int64_t id = p.ProjectId.raw();
        held.insert(id);
        if (dealFilms_.insert(id).second) ++figures_.roads["deal film"];
        const bool partnered = p.DomesticPartner > 0 || p.ForeignPartner > 0;
        if (partnered && partneredDealFilms_.insert(id).second)
            ++figures_.roads["deal film with a partner"];
        if (partnered && !p.PreProductionStarted.isSet() && p.DealStep >= 2) waiting.insert(id);
    }
    for (const std::int64_t id : partneredWaiting_)
        if (!held.count(id)) ++figures_.roads["deal film with a partner ended by its breach"];
    partneredWaiting_ = waiting;
}

// A finished game's screen leads out: once the closing paper is gone, the game-over screen
// shows its ways out (Save Game, Exit Game, Print HTML File).
std::string PlayerRules::GameOverLeadsOut() const {
    if (!CurGame.GameRunning.isSet() || !CurGame.GameOver.isSet() || CurScreen != kGameOverScreen ||
        QApplication::activeModalWidget())
        return {};
    for (const int k : {kGameOverExitItem, kGameOverReportItem})
        if (ScreenItems[k].IsShown != -1 || ScreenItems[k].Sprite1Type <= 0 ||
            ScreenItems[k].ValueText.trimmed().empty())
            return "the game is over but its screen shows no way out: item " + std::to_string(k) +
                   " shows " + Quoted(std::string(ScreenItems[k].ValueText.trimmed()));
    return {};
}

// ---- Money ---------------------------------------------------------------------------------

void PlayerRules::ArmOwnMoney() {
    for (int s = 1; s <= 10; ++s) {
        ownerBefore_[s] = Players[s].PersonalCash;
        loanBefore_[s] = Players[s].OutstandingLoan;
        salesBefore_[s] = PossessionSales(s);
    }
    postingsArmed_ = postings_.size();
    ownMoneyArmed_ = true;
}

// A person's studio's loan and its owner's own money moved only by the postings made since the
// last check (as the studio's cash, which the soak's money rule watches), and by the forced sales
// of the debt's second stage: in the month that brings an owner's debt to that stage, the
// aircraft, ships, art and house are sold at half their value without a posting, the owner's
// money rising by what the running totals of those sales rise by. (Within a game a saved-game
// window only saves; a game is loaded from the main menu, where the marks are dropped.)
std::string PlayerRules::OwnMoneyMovedUnposted() const {
    std::array<Money, 11> owner{}, loan{}, sales{};
    for (std::size_t n = postingsArmed_; n < postings_.size(); ++n) {
        const Posting& p = postings_[n];
        if (p.studio < 1 || p.studio > 10) continue;
        const auto [ownerSign, loanSign] = OwnerAndLoanSigns(p.category);
        const auto signed_ = [&p](int sign) {
            return sign > 0 ? p.amount : sign < 0 ? Money() - p.amount : Money();
        };
        owner[p.studio] += signed_(ownerSign);
        loan[p.studio] += signed_(loanSign);
        if (IsPossessionSale(p.category)) sales[p.studio] += p.amount;
    }
    for (int s = 1; s <= 10; ++s) {
        if (!CurGame.HumanFlags[s].isSet()) continue;
        const Money forced = PossessionSales(s) - salesBefore_[s] - sales[s];
        const bool forcedStage = Players[s].DebtStage == kForcedSalesStage;
        const Money ownerMoved = Players[s].PersonalCash - ownerBefore_[s];
        const Money loanMoved = Players[s].OutstandingLoan - loanBefore_[s];
        const std::string at = "studio " + std::to_string(s) + ": ";
        if (ownerMoved != owner[s] + (forcedStage ? forced : Money()))
            return at + "the owner's own money moved " + FormatMoney(ownerMoved) +
                   " but the postings moved it " + FormatMoney(owner[s]) +
                   (forced == Money() ? std::string()
                    : forcedStage
                        ? " and the forced sales of the debt's second stage " + FormatMoney(forced)
                        : " (the sales' totals rose " + FormatMoney(forced) +
                              " unposted, out of the debt's forced-sales stage)");
        if (loanMoved != loan[s])
            return at + "the loan moved " + FormatMoney(loanMoved) + " but the postings moved it " +
                   FormatMoney(loan[s]);
    }
    return {};
}

// A figure cut to fit its place (ending in the cut mark) shows only its first digits, which
// many amounts share: it matches nothing by itself. It is judged by the whole figure it stands
// for (`whole`, what the screen would show whole), once its digits are that figure's start;
// with no whole figure known the act is not judged.
void PlayerRules::CheckAccepted(const std::string& what, const std::string& shown,
                                std::size_t first, std::initializer_list<int> categories,
                                std::optional<Money> whole) {
    const auto peoples = [&](const Posting& p) {
        return std::find(categories.begin(), categories.end(), p.category) != categories.end() &&
               p.studio >= 1 && p.studio <= 10 && CurGame.HumanFlags[p.studio].isSet();
    };
    // The figure's text: from its dollar sign through its digits, and whether the cut mark
    // ends it there.
    const std::size_t dollar = shown.find('$');
    std::size_t end = dollar == std::string::npos ? dollar : dollar + 1;
    while (end != std::string::npos && end < shown.size() &&
           (shown[end] == ',' || (shown[end] >= '0' && shown[end] <= '9')))
        ++end;
    const bool cut = end != std::string::npos && shown.compare(end, kCutMark.size(), kCutMark) == 0;
    std::optional<Money> amount = ShownDollars(shown);
    if (!amount && !cut) {
        // Nothing was shown to accept: no amount may be posted.
        for (std::size_t n = first; n < postings_.size(); ++n) {
            const Posting& p = postings_[n];
            if (peoples(p))
                return log_.Fail(what + " showed no figure (" + Quoted(shown) + ") but " +
                                 FormatMoney(Unsigned(p.amount)) + " was posted (category " +
                                 std::to_string(p.category) + ")");
        }
        return;
    }
    std::string seen = Quoted(shown);
    if (cut) {
        const std::string part = shown.substr(dollar, end - dollar);
        if (!whole) {
            log_.Note(log_.prefix + "  (" + what + " showed its figure cut, " + seen +
                      ", and no whole figure is known: the amount posted is not judged)");
            return;
        }
        const std::string wholeText = FormatMoney(*whole);
        if (wholeText.rfind(part, 0) != 0)
            return log_.Fail(what + " showed " + seen + ", which is not the start of " + wholeText +
                             ", the figure it stands for");
        amount = ShownDollars(wholeText);
        seen += " (cut; the whole figure " + wholeText + ")";
    }
    for (std::size_t n = first; n < postings_.size(); ++n) {
        const Posting& p = postings_[n];
        if (!peoples(p)) continue;
        if (Unsigned(p.amount) != *amount)
            return log_.Fail(what + " showed " + seen + " but " + FormatMoney(Unsigned(p.amount)) +
                             " was posted (category " + std::to_string(p.category) + ")");
    }
}

// The turnaround records the studio offers: a project it puts into turnaround becomes one, and
// comes back from it as a project whose source is that record.
void PlayerRules::NoteOwnTurnaroundOffers(int studio) {
    if (CurGame.GameSourceFileNo <= 0) return;
    for (int record = kTurnaroundFirstRecord; record <= kTurnaroundLastRecord; ++record) {
        SourceRec offer;
        GetRecord(CurGame.GameSourceFileNo, record, offer);
        if (offer.MarketState == studio && offer.Available.isSet())
            givenUp_.insert({studio, record});
    }
}

// Every project a person's studio gained is paid for by its own price: its source's price posted
// by that studio, or the resale price a studio was paid for it out of turnaround (the project
// keeps its source's first price), or it is an own idea, a sequel, a project a production deal
// brings, or the studio's own project taken back out of turnaround (the game charges nothing for
// it): one whose source is the turnaround record the studio's project became, known by the
// record and not by its title, which another project may share. Another purchase of the same
// studio pays for nothing else. Returns what is wrong, or nothing.
std::string PlayerRules::UnpaidNewProject() {
    const std::vector<std::pair<int, int>> now = TakenSlots();
    std::set<int> gaveUp;
    for (const auto& held : taken_)
        if (std::find(now.begin(), now.end(), held) == now.end()) gaveUp.insert(held.first);
    for (const int studio : gaveUp) NoteOwnTurnaroundOffers(studio);
    for (const auto& [studio, slot] : now) {
        if (std::find(taken_.begin(), taken_.end(), std::make_pair(studio, slot)) != taken_.end())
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
        // A project the studio itself put into turnaround comes back to it for nothing.
        if (givenUp_.erase({studio, int(p.SourceIdx)}) != 0) continue;
        // A project a talent's production deal brings is paid by the deal, not by a source.
        if (ownIdea || p.sqIsSequel.isSet() || p.ProductionDeal.isSet() || paid) continue;
        if (p.SourceCost != Money())
            return at + ": a new project whose source's price $" +
                   std::to_string(p.SourceCost.raw() / 10000) + " was never posted" +
                   (purchases_.empty() ? "" : " (the studio's purchases were of other prices)");
        if (kind < 1 || kind > 13)
            return at + ": a new project of source kind " + std::to_string(kind);
        // A source recorded at no price is judged as any other: its purchase was posted.
        return at +
               ": a new project whose source is recorded at price $0, and no purchase of the "
               "studio was posted";
    }
    return {};
}

// ---- A film's start ------------------------------------------------------------------------

namespace {

// The game's month as a count of months (the month step raises the month to 13 before it wraps
// it into the next year).
int GameMonthCount() {
    return CurGame.GameYear * 12 + CurGame.GameMonth[1] - 1;
}

std::string MonthYear(int count) {
    return std::to_string(count % 12 + 1) + "/" + std::to_string(count / 12);
}

}  // namespace

// The start rule: no film is greenlit or has its pre-production started on a start that has
// passed, and no start is made before its chosen month (a later start is booked, and the month's
// production check makes it when its month comes). A film of a person's studio newly greenlit or
// started since the last check (by the sheet, Casting's Start, a sequel pair, the delayed start
// that arrives in its month), and after a turn a film of any studio (the program's studios set
// theirs up in the month), has its chosen pre-production start in the month of the check before
// or later: the act came no earlier than that month; a project new since then is judged as one
// that came unstarted. A film with no start chosen starts next month. Films are known by their
// project id, so a project that takes another's slot is not taken for it. Seeds the marks when
// `judge` is false.
std::string PlayerRules::StartsNotPassed(bool judge) {
    const bool turnEnded = figures_.turnsEnded != turnsArmed_;
    std::vector<std::pair<int, int>> films = TakenSlots();
    if (turnEnded || !judge)
        for (int s = 1; s <= 10; ++s)
            if (!CurGame.HumanFlags[s].isSet())
                for (int slot = 1; slot <= kProjectSlots; ++slot)
                    if (Players[s].SlotFlags[slot] != Flag::True) films.emplace_back(s, slot);
    std::string broken;
    for (const auto& [studio, slot] : films) {
        const ProjectRec p = ProjectOf(studio, slot);
        if (p.ProjectIdx != slot || p.ProjectId == Money()) continue;
        const FilmGo now{p.Greenlight.isSet(), p.PreProductionStarted.isSet(),
                         p.PreProductionStarted.isSet() && p.Scheduled == 0, p.Scheduled == 1};
        // A project new since the last check came unstarted (a source bought, a sequel made, a
        // program's studio setting a film up) and may have gone on within the event or turn.
        auto [was, fresh] = filmGo_.try_emplace({studio, p.ProjectId.raw()}, FilmGo{});
        const FilmGo before = was->second;
        was->second = now;
        if (!judge || !broken.empty()) continue;
        const bool greenlit = now.greenlit && !before.greenlit;
        const bool started = now.started && !before.started;
        const bool made = now.made && !before.made;
        if (!greenlit && !started && !made) continue;
        ++figures_.startsJudged;
        if (p.PhaseStartMonth[1] == 0) continue;
        const int start = p.PhaseStartYear[1] * 12 + p.PhaseStartMonth[1] - 1;
        // A start chosen for a later month is booked, and made only when its month comes (a
        // film whose start was never chosen lays its phases out from next month and may start
        // at once): a booked start made before its month, and any start made two months or more
        // before the month its phases begin (a computer studio books its start and makes it
        // within one turn), was made early.
        if (made && ((before.booked && start > GameMonthCount()) || start > GameMonthCount() + 1)) {
            broken = "studio " + std::to_string(studio) + " slot " + std::to_string(slot) + " " +
                     Quoted(std::string(p.Title.trimmed())) + " had its pre-production start made" +
                     " in " + MonthYear(GameMonthCount()) + ", before its chosen start " +
                     MonthYear(start);
            continue;
        }
        if (start >= monthArmed_) continue;
        broken = "studio " + std::to_string(studio) + " slot " + std::to_string(slot) + " " +
                 Quoted(std::string(p.Title.trimmed())) + " was " +
                 (greenlit && started ? "greenlit and started"
                  : greenlit          ? "greenlit"
                                      : "started") +
                 " on its pre-production start " + MonthYear(start) +
                 ", which had passed: the game's month was " + MonthYear(monthArmed_) +
                 (turnEnded ? " before the turn ended" : "");
    }
    monthArmed_ = GameMonthCount();
    turnsArmed_ = figures_.turnsEnded;
    return broken;
}

// ---- A person's film on its way out: territories, release booking, P&A ---------------------

namespace {

// What a film's P&A lines depend on: its marketing budgets, screens, trailer and teaser, its
// partners and regional partners with their shares, and the game's print and add-on prices.
std::string PandAInputs(const ProjectRec& p) {
    std::ostringstream out;
    for (int k = 1; k <= 5; ++k) out << p.ReleaseCostItems[k].raw() << ",";
    out << p.Screens << "," << int(p.ReleaseByte1) << "," << int(p.ReleaseByte2) << ","
        << p.DomesticPartnerAmount.raw() << "," << p.ForeignPartnerAmount.raw() << ",";
    for (int k = 1; k <= 20; ++k)
        out << int(p.RegionalPartners[k]) << ":" << p.MarketShare[k] << ",";
    out << CurGame.PrintCostPerScreen.raw();
    for (int k = 1; k <= 4; ++k) out << "," << CurGame.ReleaseAddOnPrices[k].raw();
    return out.str();
}

}  // namespace

// The territory rule: every territory of a person's film marked sold has its posting, and every
// sale posted its mark. A mark new since the last check takes a sale posted by the film's studio
// since, of just the amount the territory keeps as its offer: another sale of the studio, of
// another amount, is no sale of it. A sale left over once every new mark took its own marked
// nothing sold. A film the studio newly holds (bought out of turnaround, a game loaded) brings
// its marks with it. Seeds the marks when `judge` is false.
std::string PlayerRules::SoldTerritoriesPosted(bool judge) {
    std::set<std::tuple<int, int, std::string, int>> marks;
    std::set<Film> films;
    for (const auto& [studio, slot] : TakenSlots()) {
        const ProjectRec p = ProjectOf(studio, slot);
        const std::string title = std::string(p.Title.trimmed());
        films.insert({studio, slot, title});
        for (int k = 1; k <= 20; ++k)
            if (p.RegionalPartners[k] != 0) marks.insert({studio, slot, title, k});
    }
    std::string broken;
    for (const auto& mark : marks) {
        const auto& [studio, slot, title, k] = mark;
        if (!judge || soldMarks_.count(mark) || !films_.count({studio, slot, title})) continue;
        const Money offer = ProjectOf(studio, slot).MarketBudget[k];
        const auto sale = std::find_if(
            territorySales_.begin(), territorySales_.end(),
            [&](const auto& t) { return t.first == studio && Unsigned(t.second) == offer; });
        if (sale == territorySales_.end()) {
            std::string posted;
            for (const auto& [s, amount] : territorySales_)
                if (s == studio) posted += (posted.empty() ? "" : ", ") + FormatMoney(amount);
            broken = "studio " + std::to_string(studio) + " slot " + std::to_string(slot) + " " +
                     Quoted(title) + ": territory " + std::to_string(k) +
                     " is marked sold (its offer " + FormatMoney(offer) +
                     ") but no sale of that amount was posted" +
                     (posted.empty() ? "" : " (the studio's sales posted: " + posted + ")");
            break;
        }
        territorySales_.erase(sale);
        ++figures_.territoriesJudged;
    }
    if (judge && broken.empty() && !territorySales_.empty())
        broken = "studio " + std::to_string(territorySales_.front().first) +
                 " posted a territory sale of " +
                 FormatMoney(Unsigned(territorySales_.front().second)) +
                 " but no territory of its films was newly marked sold";
    // A person's film that had territories sold and is gone unreleased: the road the film books
    // hold to giving the sales back.
    std::set<Film> ended;
    for (const auto& [studio, slot, title, k] : soldMarks_)
        if (!films.count({studio, slot, title}) && !releasedSince_.count({studio, slot, title}))
            ended.insert({studio, slot, title});
    figures_.roads["film ended unreleased with territories sold"] += static_cast<int>(ended.size());
    releasedSince_.clear();
    soldMarks_ = marks;
    films_ = films;
    territorySales_.clear();
    return broken;
}

// The P&A lines a person's film's sheet shows: the marketing tab's total cost (the domestic
// release's prints and advertising, the studio's own when no domestic partner carries it) and
// the summary's domestic and foreign release lines (the studio's shares). Each is kept with what
// it depended on; a line of another side shown before that changed is dropped. A figure cut to
// its place (a large font) shows only its start and tells nothing of the whole.
void PlayerRules::NoteShownPandA() {
    if (!OnProjectSheet() || CurPlayer < 1 || CurPlayer > 10 ||
        !CurGame.HumanFlags[CurPlayer].isSet() || CurProject.ProjectIdx != SelectedProjectSlot ||
        QApplication::activeModalWidget())
        return;
    const ProjectRec& p = CurProject;
    std::optional<Money> domestic, foreign;
    if (CurPage == kMarketingPage && p.DomesticPartnerAmount == Money() &&
        ItemCaption(kMarketingCostItem) == GetDictText(kTotalCostText))
        domestic = WholeDollars(std::string(ScreenItems[kMarketingCostItem].ValueText.trimmed()));
    if (CurPage == kSummaryPage)
        for (int k = 1; k <= kScreenItemCount; ++k) {
            if (ScreenItems[k].IsShown != -1) continue;
            const std::string value = std::string(ScreenItems[k].ValueText.trimmed());
            if (ItemCaption(k) == GetDictText(kDomesticReleaseText)) domestic = WholeDollars(value);
            if (ItemCaption(k) == GetDictText(kForeignReleaseText)) foreign = WholeDollars(value);
        }
    if (!domestic && !foreign) return;
    ShownPandA& shown = shownPandA_[{CurPlayer, p.ProjectIdx, std::string(p.Title.trimmed())}];
    const std::string inputs = PandAInputs(p);
    if (shown.inputs != inputs) shown = {{}, {}, inputs};
    if (domestic) shown.domestic = domestic;
    if (foreign) shown.foreign = foreign;
}

// The premiere's P&A postings, kept with the film they are for (the project being released).
void PlayerRules::NotePandAPosting(int category, int studio, Money amount) {
    const std::string title = std::string(CurProject.Title.trimmed());
    if (premiere_.slot != CurProject.ProjectIdx || premiere_.title != title)
        premiere_ = {CurProject.ProjectIdx, title, PandAInputs(CurProject), {}};
    premiere_.postings.push_back({category, studio, amount});
}

// The P&A rule: a person's film released pays the P&A its sheet showed. Once its release is
// posted, the domestic and foreign P&A its studio posted at the premiere are the lines last
// shown, when nothing they depend on changed since.
void PlayerRules::JudgePremierePandA(int studio) {
    const std::string title = std::string(CurProject.Title.trimmed());
    const PremierePandA premiere = premiere_;
    premiere_ = {};
    if (premiere.slot != CurProject.ProjectIdx || premiere.title != title) return;
    const auto shown = shownPandA_.find({studio, premiere.slot, title});
    if (shown == shownPandA_.end() || shown->second.inputs != premiere.inputs) return;
    Money domestic, foreign;
    for (const Posting& p : premiere.postings) {
        if (p.studio != studio) continue;
        (p.category == Ledger::PandACost ? domestic : foreign) += Unsigned(p.amount);
    }
    ++figures_.premieresJudged;
    const std::string at = "studio " + std::to_string(studio) + " slot " +
                           std::to_string(premiere.slot) + " " + Quoted(title) + " released: ";
    if (shown->second.domestic && *shown->second.domestic != domestic)
        return log_.Fail(at + "its sheet showed " + FormatMoney(*shown->second.domestic) +
                         " of domestic P&A but the studio paid " + FormatMoney(domestic));
    if (shown->second.foreign && *shown->second.foreign != foreign)
        return log_.Fail(at + "its sheet showed " + FormatMoney(*shown->second.foreign) +
                         " of foreign P&A but the studio paid " + FormatMoney(foreign));
}

// The monthly expense rule: a person's studio pays its running cost once a game month, the
// amount the game's options set for its difficulty (none with the no-expense switch on), which
// the statement's "Studio Payroll/Other" line adds up. A month charged twice moves the cash and
// the postings alike, so only the count of the month's charges shows it.
void PlayerRules::JudgeMonthlyExpense(int studio, Money amount) {
    const int month = CurGame.GameMonth[2];
    const int charges = ++monthlyExpenses_[{studio, month}];
    const Money due = CurGame.AdvancedGameFlags[kNoExpenseSwitch] == Flag::True
                          ? Money()
                          : CurGame.MonthlyExpense[CurGame.Difficulty];
    const std::string at =
        "studio " + std::to_string(studio) + " in game month " + std::to_string(month) + ": ";
    if (charges > 1)
        return log_.Fail(at + "the monthly expense was charged " + std::to_string(charges) +
                         " times (" + FormatMoney(Unsigned(amount)) + " the last)");
    if (Unsigned(amount) != due)
        log_.Fail(at + "the monthly expense was charged " + FormatMoney(Unsigned(amount)) +
                  " where the game's difficulty sets " + FormatMoney(due));
}

// The month item the calendar shows chosen holds the month, year and calendar month it stands
// for; the week is the header's place in the grid.
bool PlayerRules::BookWeekWatched(int weekItem) {
    int monthItem = 0;
    for (int k = 1; k <= kCalendarMonthItems; ++k)
        if (ScreenItems[k].IsShown == -1 && ScreenItems[k].Sprite1Type == kChosenMonthButton)
            monthItem = k;
    const int studio = CurPlayer;
    const int slot = CurProject.ProjectIdx;
    const std::string title = std::string(CurProject.Title.trimmed());
    // The film's booking as its record and the calendar hold it.
    const auto booking = [&] {
        std::ostringstream out;
        out << "its record week " << int(CurProject.ReleaseWeek) << " of month "
            << int(CurProject.ReleaseMonth) << " " << CurProject.ReleaseYear << ", the calendar";
        for (int m = 1; m <= kCalendarMonths; ++m)
            for (int w = 1; w <= kCalendarColumns; ++w)
                for (int r = 1; r <= kCalendarRows; ++r)
                    if (Calendar[m].BookedStudio(w, r) == studio &&
                        Calendar[m].BookedSlot(w, r) == slot)
                        out << " week " << w << " of calendar month " << m << " ("
                            << Calendar[m].BookedYear(w, r) << ")";
        return out.str();
    };
    const std::string before = booking();
    const std::string clicked = monthItem == 0 ? "no month" : Quoted(ItemCaption(monthItem));
    if (!input_.ClickItem(weekItem)) return false;
    if (!OnProjectSheet() || CurProject.ProjectIdx != slot || booking() == before) return true;
    ++figures_.bookingsJudged;
    const int week = (weekItem - kCalendarFirstWeekItem) / 6 + 1;
    const auto whole = [](Money m) { return static_cast<int>(m.raw() / Money::kScale); };
    const int month = monthItem == 0 ? 0 : whole(ScreenItems[monthItem].MinAmount);
    const int year = monthItem == 0 ? 0 : whole(ScreenItems[monthItem].MaxAmount);
    const int index = monthItem == 0 ? 0 : whole(ScreenItems[monthItem].AmountStep);
    bool inCalendar = false;
    if (index >= 1 && index <= kCalendarMonths)
        for (int r = 1; r <= kCalendarRows; ++r)
            inCalendar = inCalendar || (Calendar[index].BookedStudio(week, r) == studio &&
                                        Calendar[index].BookedSlot(week, r) == slot &&
                                        Calendar[index].BookedYear(week, r) == year);
    if (CurProject.ReleaseMonth != month || CurProject.ReleaseYear != year ||
        CurProject.ReleaseWeek != week || !inCalendar)
        log_.Fail("studio " + std::to_string(studio) + " slot " + std::to_string(slot) + " " +
                  Quoted(title) + ": week " + std::to_string(week) + " of " + clicked +
                  " (calendar month " + std::to_string(index) +
                  ") was clicked on the release calendar, but the film was booked for " +
                  booking());
    return true;
}

int PlayerRules::StagePostings(const std::vector<int>& categories) const {
    int n = 0;
    for (const int c : categories)
        if (const auto it = figures_.peoplesPostings.find(c); it != figures_.peoplesPostings.end())
            n += it->second;
    return n;
}

// ---- The list rule: a click on a shown row highlights it, and the window's state names it ---

PlayerRules::ListRow PlayerRules::RowAt(QWidget* top, QPoint at) {
    ListRow found;
    QWidget* under = top->childAt(at);
    auto* l = under ? qobject_cast<QListWidget*>(under->parentWidget()) : nullptr;
    if (!l || l->viewport() != under || !l->isEnabled()) return found;
    QListWidgetItem* item = l->itemAt(under->mapFrom(top, at));
    if (!item || !(item->flags() & Qt::ItemIsSelectable) || !(item->flags() & Qt::ItemIsEnabled))
        return found;
    return {l, l->row(item), item->text(), l->count()};
}

// A press at `from` released at `to` (a click where they are one place, a drag across a list's
// rows where they are not): when it is released on a row of the list it was pressed on, that row
// must be the one highlighted once the window's timers have brought the list in line with its
// state again, unless the press changed the list, opened or closed a window or asked a question
// (the game may refuse a row, and says so).
void PlayerRules::PressWatchingList(QWidget* top, QPoint from, QPoint to) {
    ListRow at = RowAt(top, to);
    if (from != to && RowAt(top, from).list != at.list) at = {};
    const bool drag = from != to;
    const int hold = drag ? 150 + input_.Hold() : input_.Hold();
    std::string scrolled;
    const int messages = figures_.messages;
    const int sent = figures_.sent;  // events played in a window the press opened add to it
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* popup = QApplication::activePopupWidget();
    const std::size_t windows = SideWindows(&form_).size();
    log_.Note(log_.prefix + "  held " + std::to_string(hold) + " ms" +
              (at.list ? ", released on row " + std::to_string(at.row + 1) + " " +
                             Quoted(at.text.toStdString())
                       : ""));
    if (drag) {
        // The list may scroll under a drag near its edge: the row judged is the one under the
        // pointer when the button is let go. A list whose rows changed under the drag (a row
        // bought a moment before leaves it) is not judged.
        QPointer<QWidget> guard(top);
        const int scrolledFrom = at.list ? at.list->verticalScrollBar()->value() : 0;
        input_.Mouse(top, from, QEvent::MouseButtonPress);
        input_.SlideHeld(top, from, to, hold);
        if (!guard || !guard->isVisible()) return;
        const QPointer<QListWidget> pressed = at.list;
        const int rows = at.count;
        at = RowAt(top, to);
        if (at.list != pressed || at.count != rows) at = {};
        if (at.list && at.list->verticalScrollBar()->value() != scrolledFrom)
            scrolled = " (the list scrolled from " + std::to_string(scrolledFrom) + " to " +
                       std::to_string(at.list->verticalScrollBar()->value()) + " under the drag)";
        input_.Mouse(top, to, QEvent::MouseButtonRelease);
        input_.MoveEventClock(2000);
    } else {
        input_.Clicks(top, to, 1, 2000, hold);
    }
    QPointer<QListWidget> list = at.list;
    const int row = at.row;
    if (!list || log_.Failed()) return;
    input_.LetTimePass(120);  // the person looks: the windows sync their lists from state
    if (!list || !list->isVisible() || !list->isEnabled() || list->count() != at.count ||
        figures_.messages != messages || figures_.sent != sent ||
        QApplication::activeModalWidget() != modal || QApplication::activePopupWidget() != popup ||
        SideWindows(&form_).size() != windows || !list->item(row) ||
        list->item(row)->text() != at.text)
        return;
    ++figures_.listClicksChecked;
    QListWidgetItem* current = list->currentItem();
    if (list->currentRow() != row || !current || !current->isSelected())
        log_.Fail(std::string(drag ? "after a drag" : "after a click") + " held " +
                  std::to_string(hold) + " ms released on row " + std::to_string(row + 1) + " " +
                  Quoted(at.text.toStdString()) + " of " + Describe(list) + " in " +
                  Describe(list->window()) + ", row " + std::to_string(list->currentRow() + 1) +
                  (current ? " " + Quoted(current->text().toStdString()) : "") +
                  " is highlighted: the window's state does not name the row chosen" + scrolled);
}

bool PlayerRules::DragAcrossRows(QWidget* top) {
    std::vector<QListWidget*> lists;
    for (QListWidget* l : top->findChildren<QListWidget*>())
        if (l->isVisible() && l->window() == top && l->count() >= 2) lists.push_back(l);
    if (lists.empty()) return false;
    QListWidget* list = lists[dice_.Below(lists.size())];
    // Rows shown whole: a row cut by the list's edge is scrolled into view when the drag
    // reaches it, and the row under the still pointer is then another.
    std::vector<int> shown;
    for (int r = 0; r < list->count(); ++r)
        if (list->viewport()->rect().contains(list->visualItemRect(list->item(r))))
            shown.push_back(r);
    if (shown.size() < 2) return false;
    const int a = shown[dice_.Below(shown.size())];
    int b = shown[dice_.Below(shown.size())];
    if (b == a) b = a == shown.front() ? shown.back() : shown.front();
    const auto centre = [&](int r) {
        return list->viewport()->mapTo(top, list->visualItemRect(list->item(r)).center());
    };
    log_.Note(log_.prefix + "drag from row " + std::to_string(a + 1) + " to row " +
              std::to_string(b + 1) + " of " + Describe(list) + " in " + Describe(top));
    PressWatchingList(top, centre(a), centre(b));
    return true;
}

bool PlayerRules::SlideOffControl(QWidget* top) {
    std::vector<QWidget*> controls;
    for (QWidget* w : top->findChildren<QWidget*>())
        if (w->isVisible() && w->window() == top && w->width() >= 4 && w->height() >= 4 &&
            (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)))
            controls.push_back(w);
    if (controls.empty()) return false;
    QWidget* w = controls[dice_.Below(controls.size())];
    const QPoint from = w->mapTo(top, w->rect().center());
    const int dx =
        (w->width() / 2 + 10 + static_cast<int>(dice_.Below(40))) * (dice_.Chance(0.5) ? 1 : -1);
    const int dy = dice_.Chance(0.5) ? 0 : (w->height() / 2 + 10) * (dice_.Chance(0.5) ? 1 : -1);
    const QPoint to(std::clamp(from.x() + dx, 0, std::max(0, top->width() - 1)),
                    std::clamp(from.y() + dy, 0, std::max(0, top->height() - 1)));
    log_.Note(log_.prefix + "press on " + Describe(w) + " in " + Describe(top) + ", slid off to " +
              Where(to) + " before the release");
    QPointer<QWidget> guard(top);
    input_.Mouse(top, from, QEvent::MouseButtonPress);
    input_.SlideHeld(top, from, to, 100 + input_.Hold());
    if (guard && guard->isVisible()) input_.Mouse(top, to, QEvent::MouseButtonRelease);
    input_.MoveEventClock(2000);
    return true;
}

}  // namespace velmora::random_player
