// What the random player reads of the screen: window texts, standing windows, screen items.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "base/money.h"

namespace velmora::random_player {

// The project sheet's tabs (and pages) of the film's summary and of its marketing.
constexpr int kSummaryPage = 2;
constexpr int kMarketingPage = 6;
// The game-over screen's buttons: Save Game, Exit Game, Print HTML File And Exit Game.
constexpr int kGameOverSaveItem = 26;
constexpr int kGameOverExitItem = 28;
constexpr int kGameOverReportItem = 30;

// A text for the event list: in quotes, one line, the cut mark as the screen shows it, and cut
// after about 90 characters.
std::string Quoted(const std::string& s);
// What a label or a button shows; empty for any other widget.
QString ShownText(const QWidget* w);
// A short name of a widget for the event list: its class and what it shows.
std::string Describe(const QWidget* w);
// "(x, y)".
std::string Where(QPoint at);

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
// The visible label or button of the window whose text is `text`, or holds one of the
// `|`-separated parts of it.
QWidget* ControlCaptioned(QWidget* window, const std::string& text);

// The windows standing beside the main window `form` (side, modal and pop-up windows, no
// tooltips), in the order of their kind, title and place, so a seed picks the same window
// each run.
std::vector<QWidget*> SideWindows(const QWidget* form);
// The assistant's window, which comes and goes with the main window's own screens, whatever
// its page's title (a help page has none).
bool IsAssistant(const QWidget* w);

// A game is in play: started or loaded, and not over.
bool GameInPlay();
// The project sheet of a project stands.
bool OnProjectSheet();

// The whole dollars a screen item's amount or a label shows ("$3,950,000"), if any.
std::optional<Money> ShownDollars(const std::string& text);
// The same where the text stands whole; nothing where it was cut to fit its place (ending in the
// cut mark), whose figure shows only its start.
std::optional<Money> WholeDollars(const std::string& text);

// The caption of screen item k, trimmed.
std::string ItemCaption(int k);
// The first shown screen item whose caption holds one of the `|`-separated words, or with
// `whole` is one of them (a way out named "Back" is not the "Back" in "Velmora Backgrounds");
// 0 when none.
int ItemCaptioned(const std::string& words, bool whole = false);
// The shown items a press can act on: buttons, or with `amounts` the amounts; no headings.
std::vector<int> ActiveItems(bool amounts);
// The shown captions of the screen, for the event list when a plan finds no control.
std::string ShownCaptions();
// The place in the main window of screen item k: its up (arrow 1) or down (arrow -1) amount
// button, else its button, else the middle of its row. False when the item is not there to
// click.
bool ItemPlace(int k, int arrow, QPoint& at);

}  // namespace velmora::random_player
