// The random player's plans: the roads of the game that take a few steps, one step an event.
//
// Between the random events: the run's first game and every later one started through the
// new-game screens (now and then with the shortest release goal, the game's turns then ended
// often) or loaded through the load window, a save through the saved-game window and a key held
// there, the bank's acts after an amount is held, a story source bought, stretches of a film's
// life on its project sheet, a person's film taken from its source to its release, and a released
// film's pages visited in the film vault. Along a film's life now and then a road that ends
// something: a start chosen and left to pass before its greenlight, then a new one chosen (at
// once, or when a later plan finds the start passed, after a load too); a pay-or-play hire fired
// before the start; territories sold and the film then put into turnaround or abandoned; a film
// under way abandoned, and once in a game of several people one in post-production; a start moved
// over another film's booking of a hired talent (one hired for the purpose when none is), so that
// he withdraws; a deal film (a pitch's or an agent's package, taken at its meeting) given a foreign
// partner and then left unstarted until the breach of contract ends it. In a game of several
// people, once a run, one person's studio is taken out of the game by its months in the red and,
// marked out, into the red again.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "random_player_run.h"

namespace velmora {
class Form1;
struct ProjectRec;
}  // namespace velmora

namespace velmora::random_player {

class PlayerInput;
class PlayerRules;

// A plan is a list of steps; each is one event as a player makes it (a click on a screen item at
// its place, a held arrow, a key). A step that finds nothing to do where the game stands (no
// money for it, the screen gone) is passed over to the next, and a plan of the main window is
// given up when a window of its own comes up: the random events deal with it, as a person would.
class PlayerPlans {
  public:
    PlayerPlans(Form1& form, PlayerInput& input, PlayerRules& rules, Dice& dice, RunLog& log,
                RunFigures& figures, const RunSpec& spec);

    // Plans a road now and then: back into play when no game runs (after a few events on the
    // main menu), else one of the roads of a game.
    void MaybePlan();
    // The next step of the plan under way, if any acts; true when one did.
    bool PlanStepTaken();
    // The answer a plan under way gives to the question `text`, if it wants one.
    std::optional<int> WantedAnswer(const std::string& text);
    // Answers a meeting the turn's start waits on (a pitch, an agent's package) on its pages,
    // as a person does: a look at a sheet or two of the film offered, then its purchase tab
    // and Yes or No there. False for any other wait, or when the pages took no answer.
    bool MeetingAnswered(std::string_view wait);

  private:
    using Step = std::function<bool()>;  // false: there was nothing to do

    void PlanStep(std::function<void()> step);
    void PlanSave();
    void PlanHeldKeyInSaveWindow();
    void PlanLoad();
    void PlanNewGame();
    void PlanBank();
    void PlanBuySource();
    void PlanProjectSheet();
    void PlanFilm();
    void PlanStartLeftToPass(int slot);
    void PlanNewStart(int slot, bool open);
    void PlanStartChosen(const std::function<bool()>& sheet, std::size_t among, const char* road);
    bool PlanPayOff(int slot, const ProjectRec& film);
    bool PlanEndUnreleased(int slot, const ProjectRec& film);
    bool PlanAbandonInPostProduction(int slot, const ProjectRec& film);
    bool PlanDealFilmPartner();
    bool ClickMinimumBidUp();
    bool PlanStartMovedOverABooking();
    bool PlanHireBookedTalentThenMove();
    void PlanStartMoveOnWorkPage(int studio, int r, const std::string& title);
    void PlanOpenFilm(int slot);
    bool ClickStartOverABooking(int r, const std::string& title);
    void PlanVaultFilm();
    void PlanBackIntoPlay();
    void PlanLeaveFinishedGame();
    void PlanLeavePage();
    Step BankAct(int k);
    bool PlanSheetChangesUndone();
    bool PlanStudioOutAgain();
    void PlanCashMoved(bool toOwner);
    void PlanQuitToMainMenu();
    // A click on a row of the visible list of the main window, one of `rows` when given.
    bool ClickMainListRow(const std::vector<int>& rows = {});
    bool ClickFilmItem(const std::string& words);
    bool BookReleaseMonth();
    bool BookReleaseWeek();
    bool SellTerritory();
    int FilmSlot(ProjectRec& film) const;

    Form1& form_;
    PlayerInput& input_;
    PlayerRules& rules_;
    Dice& dice_;
    RunLog& log_;
    RunFigures& figures_;
    const RunSpec& spec_;
    std::deque<Step> plan_;    // the steps of the plan under way still to make
    bool formPlan_ = false;    // the plan acts on the main window (given up when a window comes)
    int outOfPlay_ = 0;        // events since the game ended or the player left it
    int patience_ = 10;        // events on the main menu before a plan leads back into play
    int escapesOffPanel_ = 0;  // Escapes sent to leave a main-menu screen that is not the panel
    bool firstGameStarted_ = false;  // the run's first game was started
    int barClosed_ = 0;              // events in a game while a page kept the menu bar closed
    int barPatience_ = 0;            // events on such a page before a plan leaves it
    // A long run leaves its game for the main menu once, at event quitAt_ (0: never), and
    // starts a new one: the tries so far, and whether the plan's question is awaited.
    int quitAt_ = 0;
    int quitTries_ = 0;
    bool quitAsked_ = false;
    bool newGameNext_ = false;   // the next game is a new one, not a load
    bool loadNext_ = false;      // the next game is loaded (the run's first, near its goal)
    std::string chooserAnswer_;  // the entry a plan's chooser is answered with (any when empty)
    std::set<std::int64_t> partnerAsked_;  // deal films a partner was asked for, by project id
    // The road of a studio out of the game in the red again: where it stands, the studio and
    // the event it began at.
    enum class OutAgain { NotBegun, ToBankruptcy, Out, CashBack, ToTheRedAgain, Over };
    OutAgain outAgain_ = OutAgain::NotBegun;
    int outAgainStudio_ = 0;
    int outAgainSince_ = 0;
    std::int64_t outAgainGame_ = 0;  // the game's id
    // A person's film's abandonment was asked in post-production (once a run).
    bool abandonedInPostProduction_ = false;
};

}  // namespace velmora::random_player
