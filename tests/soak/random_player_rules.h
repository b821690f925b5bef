// The random player's rules, checked after every event, and the marks they judge by.
//
// The game answers, every window shown over another is owned by it, the assistant's window
// shows the page of its last use, with words and a way on (both answers where it waits for
// one), no film is greenlit or started on a start that has passed nor has a start made before
// its month (a booked one) or months before it (any), a released film's pages show the same
// figures whatever tab came before, the soak's rules over the records hold (each film's books
// among them: no film ended unreleased keeps what partners and territories paid for it, and
// every contract payment names its role), money moves only by postings (and the debt's forced
// sales), the amount a person accepts is the amount posted, each new project is paid by its own
// price, every territory marked sold has its posting, a release books the week clicked, a film
// pays the P&A its sheet showed, a person's studio pays its monthly expense once a month, a
// studio leaves the game once (no studio out of it is declared bankrupt again), every
// step of the month leaves CurPlayer on the studio it found, the month's deal check ends a deal
// only for an entry that holds one, a turn ends only once it was shown, no key acts in a turn
// after the one it was typed in, a chosen list row is highlighted and named, saved games are
// written only where the player asked, no film premieres before it is made, no premiere begins
// after the game's end, and a started film's phases run and its talent are booked in the months
// its calendar shows (random_player_phase_rule.h).
#pragma once

#include <QListWidget>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "assistant/assistant_window.h"
#include "base/money.h"
#include "core/hooks.h"
#include "random_player_run.h"
#include "turn/turn_phases.h"

namespace velmora {
class Form1;
class SoakChecker;
struct MessageRequest;
}  // namespace velmora

namespace velmora::random_player {

class PlayerInput;
class PhaseMonthsRule;

// The saved games on disk: each file's size and time.
struct SlotFile {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    bool operator==(const SlotFile&) const = default;
};
using Slots = std::map<std::string, SlotFile>;  // "SG001/Game.dat"
Slots ReadSlots();

class PlayerRules {
  public:
    PlayerRules(Form1& form, PlayerInput& input, Dice& dice, RunLog& log, RunFigures& figures);
    ~PlayerRules();

    // Puts the recorders of postings, month phases and saved-game windows in place, and takes
    // them away again.
    void Install();
    void Remove();

    // The rules after the last event, then the marks the next event is checked against.
    // `actUnderWay`: a window with a loop of its own stands over the act that opened it.
    void CheckAndArm(bool actUnderWay);

    // The amount a person accepted (a price, an amount entered) is the amount posted: every
    // posting of one of `categories` by a person's studio since posting `first` moved just the
    // amount `shown` shows. A figure shown cut is judged by `whole`, the figure it stands for,
    // and not at all without it.
    void CheckAccepted(const std::string& what, const std::string& shown, std::size_t first,
                       std::initializer_list<int> categories,
                       std::optional<Money> whole = std::nullopt);
    // The postings made so far, to name the first of an act.
    std::size_t PostingsMade() const { return postings_.size(); }

    // The list rule: a click as a person makes it at `at`; when it falls on a row of a list,
    // that row must be the one highlighted once the window's timers have brought the list in
    // line with its state again.
    void ClickWatchingList(QWidget* top, QPoint at) { PressWatchingList(top, at, at); }
    // A drag across the rows of a visible list of `top` that shows two rows or more, judged
    // by the list rule. False when no such list stands.
    bool DragAcrossRows(QWidget* top);
    // A press on a control of `top` that slides off it before the release, as a person
    // changing their mind does. False when `top` shows no control.
    bool SlideOffControl(QWidget* top);

    // The booking rule: a click on week header `weekItem` of a person's film's release
    // calendar books the film, if it books it at all, in the week clicked of the month the
    // calendar shows chosen. False when the item is not there to click.
    bool BookWeekWatched(int weekItem);

    // The vault rule: a click on tab `tab` of a film opened from the film vault draws the page
    // of the tab, which shows the texts it showed when its tab drew it before in the visit.
    // False when the tab is not there to click.
    bool VaultTabWatched(int tab);
    // A new visit to the vault begins: the pages seen are forgotten.
    void ForgetVaultPages();

    // The postings of people's studios at each stage of a film's life.
    int StagePostings(const std::vector<int>& categories) const;

    // A question as it comes up: it is owned by the window under it. Returns what is wrong.
    std::string JudgeQuestion(const MessageRequest& r);
    // The premieres rule, judged after each event: what began its premiere after the game's end
    // since it was last judged, or nothing.
    std::string PremieredAfterTheEnd();
    // A wait for the person's answer as the game asks for it (the player answers it as the
    // headless driver does): the assistant's page that waits is judged as it stands.
    void AtWait(std::string_view wait);

  private:
    struct Posting {
        int category;
        int studio;
        Money amount;
    };
    // The row of a list of `top` at `at` that a press there can choose, or none.
    struct ListRow {
        QPointer<QListWidget> list;
        int row = -1;
        QString text;
        int count = 0;
    };
    static ListRow RowAt(QWidget* top, QPoint at);
    void PressWatchingList(QWidget* top, QPoint from, QPoint to);

    void ForgetChecker();
    void NoteWhereThePlayerIs();
    void NoteNamedSlots();
    std::string SlotRule(const Slots& disk);
    std::string GameAnswers();
    void ArmOwnMoney();
    std::string OwnMoneyMovedUnposted() const;
    std::string UnpaidNewProject();
    void NoteOwnTurnaroundOffers(int studio);
    void HeldKeyDown();
    void HeldKeyRepeats();
    void RepeatedKeyReleased(int ms, bool flagged);
    void TurnEndsSeen();
    void TurnKeyToRelease();
    void TurnKeyReleased(const std::string& key);
    void WatchTheStudioOfEachStep();
    void WatchPremieresMade();
    void WatchTheDealCheck();
    void WatchPremieresAfterTheEnd();
    QWidget* WindowUnder(QWidget* modal, const QWidget* opened) const;
    std::string WindowOwnedByTheOneUnder(QWidget* w) const;
    std::string GameOverLeadsOut() const;
    void NoteGameEndedByItsGoal();
    void NoteDealFilms();
    void NoteVoicePartsLetGo();
    void NoteFilmsEndedInPostProduction();
    std::string SoldTerritoriesPosted(bool judge);
    std::string AssistantPageShown();
    std::string StartsNotPassed(bool judge);
    void NoteShownPandA();
    void NotePandAPosting(int category, int studio, Money amount);
    void JudgePremierePandA(int studio);
    void JudgeMonthlyExpense(int studio, Money amount);
    std::string StudiosLeaveOnce();

    Form1& form_;
    PlayerInput& input_;
    Dice& dice_;
    RunLog& log_;
    RunFigures& figures_;
    std::string where_;  // where the player was at the last check, for the event list
    // The rules' marks.
    std::unique_ptr<SoakChecker> checker_;
    bool armed_ = false;
    Slots slots_;
    int saveWindowsArmed_ = 0;
    int autoSaves_ = 0, autoSavesArmed_ = 0;
    bool saveWindowUp_ = false;
    bool openWindowUp_ = false;  // the saved-game window stood in its open mode (a load)
    std::vector<std::pair<int, int>> taken_;
    // The turnaround records (studio and record) that projects a studio gave up became.
    std::set<std::pair<int, int>> givenUp_;
    std::vector<Posting> postings_;  // every posting since the last check of a game in play
    // Each owner's money, loan and possession sales (the four running totals) then.
    std::array<Money, 11> ownerBefore_{}, loanBefore_{}, salesBefore_{};
    bool ownMoneyArmed_ = false;                    // a game in play was armed
    std::size_t postingsArmed_ = 0;                 // the postings made by then
    std::vector<std::pair<int, Money>> purchases_;  // each studio's source purchases
    std::vector<Money> resales_;   // the prices studios were paid for projects in turnaround
    std::string ownSlot_;          // the slot the game in play was last saved into or loaded from
    bool wasInPlay_ = false;       // a game was in play at the last check
    std::set<std::string> named_;  // the slots the saved-game window named and highlighted
    std::string namedWhy_;         // what it named, for the report
    ScreenAction showSaveForm_;
    TurnPhaseSet phasesBefore_;  // the month's steps as the game filled them
    // At a held key's first repeat: the saved games on disk, the postings made, the questions
    // asked and the windows standing.
    Slots heldKeyDisk_;
    std::size_t heldKeyPostings_ = 0;
    int heldKeyMessages_ = 0;
    std::set<QWidget*> heldKeyWindows_;
    std::string lastQuestion_;  // the text of the last question asked
    // The game-answers rule's marks: each window standing with the screen it took when it came
    // up (kNoScreen: the main window's screen stayed), the screens taken by windows now gone,
    // and the screen at the last check.
    static constexpr int kNoScreen = -32768;
    struct Standing {
        QPointer<QWidget> window;
        std::string name;
        int took = kNoScreen;
    };
    std::vector<Standing> standing_;
    struct Taker {
        std::string name;
        QPointer<QWidget> window;
    };
    std::map<int, Taker> tookBy_;
    int lastScreen_ = kNoScreen;
    // The territory rule's marks: each territory marked sold at the last check, by studio,
    // slot, title and territory; the films of people's studios then; the sale postings of
    // people's studios not yet matched to a mark.
    using Film = std::tuple<int, int, std::string>;  // studio, slot, title
    std::set<std::tuple<int, int, std::string, int>> soldMarks_;
    std::set<Film> films_;
    std::set<Film> releasedSince_;  // people's films released since the last check
    bool gameOverSeen_ = false;     // the game was over at the last check
    std::set<std::int64_t> dealFilms_, partneredDealFilms_;  // by project id, for the figures
    // People's deal films with a partner, unstarted in their last month before the breach.
    std::set<std::int64_t> partneredWaiting_;
    std::set<std::int64_t> paidOff_;  // people's films that paid a contract off, by project id
    std::set<std::int64_t> inPostProduction_;  // people's films in post-production, by id
    // The voice parts (role and talent) of people's films started, by project id.
    std::map<std::int64_t, std::set<std::pair<int, int>>> voiceParts_;
    std::vector<std::pair<int, Money>> territorySales_;
    // The P&A rule's marks: each person's film's P&A lines as its sheet last showed them (the
    // domestic and foreign lines, each when shown) with what they depended on then, and the
    // P&A postings of the premiere under way.
    struct ShownPandA {
        std::optional<Money> domestic, foreign;
        std::string inputs;
    };
    std::map<Film, ShownPandA> shownPandA_;
    struct PremierePandA {
        int slot = 0;
        std::string title;
        std::string inputs;
        std::vector<Posting> postings;
    };
    PremierePandA premiere_;
    // The start rule's marks: each film's greenlight and pre-production start (studio and
    // project id, the film's title for the report), the game's month and the turns ended at
    // the last check.
    struct FilmGo {
        bool greenlit = false, started = false;
        bool made = false;    // the start made: started, and no start still booked
        bool booked = false;  // a start chosen (Scheduled 1), made when its month comes
    };
    std::map<std::pair<int, std::int64_t>, FilmGo> filmGo_;
    int monthArmed_ = 0;
    // The monthly expense rule's marks: the charges of each person's studio in each game month.
    std::map<std::pair<int, int>, int> monthlyExpenses_;
    int turnsArmed_ = 0;
    // The leaving rule's marks: the game whose paper was read (by its id), the headlines read,
    // and the studios its bankruptcy items named.
    Money leavingGame_;
    long long leavingItemsRead_ = 0;
    std::set<int> studiosLeft_;
    // The vault rule's marks: the texts each page of each vault film showed as its tab drew it
    // in the visit (by film and tab), and the tabs of the visit, for the report.
    std::map<std::pair<int, int>, std::vector<std::string>> vaultPages_;
    int vaultFilm_ = 0;
    std::string vaultTrail_;
    // The turn key rule's marks: what the person saw, and whether End Turn waited, just before
    // a key struck while the end of a turn ran was let go.
    std::string turnKeySeen_;
    bool turnKeyWaited_ = false;
    // The assistant's rule's marks: the page of the window's last use, and whether the window
    // was judged since.
    AsstPage asstPage_;
    bool asstPageJudged_ = true;
    // The premieres rule's marks: a premiere begun after the game's end, and the studio whose
    // premiere in the release check under way ended the game (0 none).
    std::string premieredAfterEnd_;
    int goalPremiereStudio_ = 0;
    // The phase-months rule (random_player_phase_rule.h) and its marks.
    std::unique_ptr<PhaseMonthsRule> phaseMonths_;
};

}  // namespace velmora::random_player
