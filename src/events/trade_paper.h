// The trade-paper window's plain side: which news file is open and which item is shown, the
// counter line, the browse, option, print and close labels, the month chooser, the paper
// picture, and the handlers of presses, releases, the chooser and the keys. The window
// (flix_window) shows this state and hands its events in.
#pragma once

#include <array>
#include <string>

#include "base/money.h"
#include "core/popup_lists.h"
#include "platform/picture_box.h"

namespace velmora {

// ScratchCyD holding this amount when the paper opens selects its single dollars page.
inline const Money kDollarsPageTrigger = Money(7310731);

constexpr int kFlixFormWidth = 630;  // the window as designed, pixels
constexpr int kFlixFormHeight = 334;
constexpr int kFlixOpenHeight = 340;  // the height it takes when it browses the news
constexpr int kFlixPaperLeft = 10;    // the paper picture's place in the window
constexpr int kFlixPaperTop = 50;
constexpr int kFlixReleaseBand = 21;  // a release acts up to this many pixels below the press
constexpr int kFlixPressShift = 3;    // a pressed label moves this far right and down

// The paper's picture under the data folder.
inline constexpr const char* kFlixPaperPicture = "\\MstPics\\DailyFlix.jpg";

// A label of the window; the browse, option, print and close labels act as buttons.
struct PaperLabel {
    std::string Caption;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    Colour ForeColor = 0;
    Colour BackColor = 0;
    bool Opaque = false;  // false: drawn over the window's background
    int Alignment = 0;    // 0 left, 1 right, 2 centred
    FontSpec Font;
    // Noted at the press: the pointer's screen position and the label's place and width.
    bool Pressed = false;
    int PressX = 0;
    int PressY = 0;
    int PressLeft = 0;
    int PressTop = 0;
    int PressWidth = 0;
};

// The labels that act on a release.
enum class PaperButton { First, Previous, Next, Last, Headlines, Obituaries, Close, Print };

// One opening of the trade paper.
class TradePaper {
  public:
    TradePaper();

    // The window's load: its place, its controls, the dollars page or the news file chosen by
    // EventFlag opened on its last item, and the month chooser on the latest past month.
    void Load();
    // The window's unload: no file stays open and the chooser is emptied.
    void Unload();

    // Opens the file of FlixOption (an empty obituary file falls back to the headlines) and
    // draws its last item; with both empty, the empty paper with a count of 0.
    void OpenFlixFile();
    // Reads item FlixRecNo of the open file into CurNews.
    void ReadFlixFile();
    // "n of N Items." on the counter line.
    void PrintFlixCaption();
    // Shows the browse labels that lead somewhere.
    void flixMoveOnOff();
    // Marks the chosen file's option label.
    void HiliteFlixOptions();
    // Draws the item in CurNews on the paper; hides the chooser with a single item or in the
    // first month.
    void PrintFlix();
    // Reads item FlixRecNo and shows it: the counter, the browse labels and the page.
    void ShowItem();

    // A press and a release of a label, with the pointer's screen position. A label acts only
    // on a release from the press point to the label's width right of it and up to 21 pixels
    // below it.
    void MouseDown(PaperButton button, int screenX, int screenY);
    void MouseUp(PaperButton button, int screenX, int screenY);
    // A click on row `row` of the month chooser: the month's first item. A month whose first
    // item the headline file no longer holds (a cut file) is told as lost.
    void ComboClick(int row);
    // A key pressed anywhere in the window: the space bar closes it (the sound plays on).
    void KeyDown(int keyCode);

    PaperLabel& Label(PaperButton button);

    int FlixOption = 0;  // 0 headlines, 1 obituaries
    long long FlixRecCount = 0;
    long long FlixRecNo = 0;
    bool FileOpen = false;  // a news file is open for browsing
    bool DollarsPage = false;
    bool Closed = false;  // the window asked to be unloaded
    // The window's offset from the main window's top left corner, and its size.
    int FormLeft = 0;
    int FormTop = 0;
    int FormWidth = kFlixFormWidth;
    int FormHeight = kFlixFormHeight;

    PaperLabel NumHeadlines;            // the counter line
    std::array<PaperLabel, 4> fButton;  // first, previous, next, last item
    std::array<PaperLabel, 2> HeadlineOption;
    PaperLabel flixClose;
    PaperLabel flixPrintButton;
    PopUpListBox Combo1{false};  // the month chooser: item data = first record
    int ComboLeft = 0;
    int ComboTop = 0;
    int ComboWidth = 0;
    FontSpec ComboFont;
    Colour ComboBackColor = 0;
    Colour ComboForeColor = 0;
    PictureBox face;     // the window's background
    PictureBox flixPic;  // the paper

  private:
    void SetUpControls();
    void FillMonthChooser();
    void SelectMonth(int row, bool tellLoss);
    // The chooser lists the past months only: where the item the paper opened on is of the
    // current month, it names no month rather than the month before the page's own.
    void UnnameCurrentMonth();
    bool Acts(const PaperLabel& label, int screenX, int screenY) const;
    std::array<std::array<int, 2>, 4> home_{};  // the browse labels' home places
    long long openedOn_ = 0;                    // the item OpenFlixFile chose
};

// Opens the trade paper over the main window through the hook table and returns when it is
// closed (the game-over, talent-death, premiere, debt and bankruptcy steps call it).
void OpenDailyFlixPaper();

}  // namespace velmora
