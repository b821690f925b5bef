// The random player's run: its event loop, the choice of each event, the answers and figures.
//
// From a seed, thousands of clicks and keys go through the window system's own entry into
// whatever window stands on top, every question is answered with one of the buttons it offers,
// plans are followed for the roads that take a few steps, and the rules are checked after every
// event.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <string>
#include <vector>

#include "random_player_input.h"
#include "random_player_plans.h"
#include "random_player_rules.h"
#include "random_player_run.h"

class QEventLoop;

namespace velmora {
class Form1;
struct MessageRequest;
}  // namespace velmora

namespace velmora::random_player {

class RandomPlayer : public QObject {
  public:
    RandomPlayer(Form1& form, const RunSpec& spec);

    // Called with the first failure as it happens.
    void OnFailure(std::function<void(const std::string&)> f) { log_.onFailure = std::move(f); }

    // Plays the run and returns the failure (empty when every rule held).
    std::string Play();
    const std::vector<std::string>& Log() const { return log_.Lines(); }
    const RunFigures& Counted() const { return figures_; }
    // What the run reached: screens, windows, questions, turns, saved-game windows.
    std::string Reached() const;
    // The figures of the run: how much of it was played in a game and on a project's sheet.
    std::string Figures() const;
    // The postings of people's studios at each stage of a film's life.
    int StagePostings(const std::vector<int>& categories) const {
        return rules_.StagePostings(categories);
    }
    std::string FilmFigures() const;
    // The run's row of the figure table (random_player_report.h), ending with `result`, and the
    // line of the screens and windows it reached.
    std::string FigureRow(const std::string& result) const;
    std::string ScreensLine() const;
    int EventsSent() const { return figures_.sent; }
    int ScreensSeen() const { return static_cast<int>(figures_.screensSeen.size()); }
    int InPlay() const { return figures_.inPlay; }
    int OnSheet() const { return figures_.onSheet; }
    int ListClicksChecked() const { return figures_.listClicksChecked; }

  protected:
    bool event(QEvent* e) override;

  private:
    static constexpr QEvent::Type kTick = static_cast<QEvent::Type>(QEvent::User + 133);

    void Post();
    void Tick();
    void RandomEvent();
    int Answer(const MessageRequest& r);
    void PutAwayWindows();
    template <typename F>
    void Send(F f);
    void Finish();

    Form1& form_;
    RunSpec spec_;
    Dice dice_;
    RunLog log_;
    RunFigures figures_;
    PlayerInput input_;
    PlayerRules rules_;
    PlayerPlans plans_;
    QEventLoop* loop_ = nullptr;
    int closedAt_ = -1;
    bool finished_ = false;
    std::vector<int> levels_;  // the event loop level of each event under way
    std::string lastMessage_;
    int repeats_ = 0;
};

}  // namespace velmora::random_player
