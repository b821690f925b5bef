// The award ceremony of the March month step (screen 112): the intro page, then each category
// with a winner from 8 down to 1, its nominees and then its winner, and the Best Movie
// acceptance speech of a human winner.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The ceremony's state; flags are -1 true and 0 false. NomCategory (award_screens.h) is the
// category announced.
extern std::int16_t CategoriesLeft;  // categories still to announce, in step with NomCategory
extern std::int16_t WinnerShown;     // the current category's winner is revealed
extern std::int16_t FinalReveal;     // the Best Movie winner has been revealed
extern std::int16_t NoCeremony;      // no category of the year has a winner

// The ceremony's item numbers.
constexpr int kCeremonySoundOff = 25;
constexpr int kCeremonySoundOn = 27;
constexpr int kCeremonySkip = 29;
constexpr int kCeremonyReveal = 16;  // "And the ... goes to" / "Continue"

// What ends the turn engine's wait.
constexpr int kCeremonyNoWinners = 10;
constexpr int kCeremonyNothingLeft = 20;
constexpr int kCeremonyEnded = 33;

// The longest acceptance speech kept.
constexpr std::size_t kSpeechLength = 1000;

// Writes the year's awards news item, and puts up the intro page over the awards picture
// after the nominees' and winners' talent are raised; or, when no category has a winner,
// adds agenda item 286 and sets UserChoice to 10. Nothing when nothing premiered last year.
void StartAwardCeremony();
// The click handler of screen 112 (CurItem): saves a typed speech, then starts, skips or
// advances the ceremony; its end marks the top-ten lists, gives the panel back the font and
// colour the ceremony found on it and sets UserChoice to 33.
void AwardCeremonyClick();
// Draws the page of NomCategory as it stands (nominees, or the winner revealed); with no
// category left it sets UserChoice to 20.
void DrawCeremonyPage();

// The speech text box of the main window while the Best Movie winner may speak: its place
// and font. Its text and visibility are aTextText and aTextVisible (main_window_boxes.h);
// typing copies the text into both speech labels (SpeechTyped).
struct SpeechBoxPlace {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string FontName;
    double FontSize = 10;
};
extern SpeechBoxPlace SpeechBox;
// The text box's text changed to `text` (cut to 1,000 characters): both labels show it.
void SpeechTyped(const std::string& text);

// How the ceremony goes on while one of its pages stands, for a refused menu-bar entry or key:
// "Go on with the ceremony by" and the opening page's three buttons, or a category's page's
// one button; empty on any other screen.
std::string CeremonyWayOn();

// Returns the ceremony's state to its start values.
void ResetAwardCeremonyState();

}  // namespace velmora
