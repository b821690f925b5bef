// The pop-up panel: its state and entries, the working values the pop-up kinds fill, and the
// builder that lays the entries out in columns, sizes and places the panel and shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"

namespace velmora {

constexpr int kPopRowsPerColumn = 25;
constexpr int kPopMaxColumns = 25;
constexpr int kPopMaxEntries = 501;     // entries a kind may add (its unavailable flags)
constexpr int kPopWorkPositions = 591;  // working entry texts and values
constexpr int kPopColumnGap = 20;       // pixels between two columns
constexpr int kPopShadowMargin = 20;    // pixels of drop shadow right of and below the face

// Where the open pop-up is and how its entries are laid out (memory only).
struct PopUpStateRec {
    std::int16_t PopColumns = 0;                       // list columns, 1-25
    Array1<std::int16_t, kPopMaxColumns> PopColLeft;   // left x of each column in PopBox
    std::int16_t PopListTop = 0;                       // y of the first row in PopBox
    Array1<std::int16_t, kPopMaxColumns> PopColRight;  // left x + widest entry
    Array1<std::int16_t, kPopMaxColumns> PopColWidth;  // widest entry + the gap (not the last)
    std::int16_t PopRowHeight = 0;                     // pixels
    std::int32_t PopAlign = 0;                         // 0 left, 1 centred, 2 right
    std::int16_t PopRows = 0;                          // rows per column
    std::int16_t PopCount = 0;                         // entries
    std::int16_t PopPressed = 0;                       // entry pressed in PopBox; 0 none
    std::int16_t PopBackWidth = 0;                     // PopBack's face width, pixels
    std::int16_t PopBoxWidth = 0;                      // pixels
    std::int16_t PopPressedValue = 0;                  // EntryValue of the pressed entry
    std::int16_t PopPlace = 0;                         // placement code; kept between pop-ups
    std::int16_t PopInfoOnly = 0;                      // -1: entries are facts, not choices
    FixedText<50> PopTitle;                            // blank: no title
};

// One entry of the open pop-up; its rectangle is in PopBox, its left and top edges taking
// presses, its right and bottom edges those of the cells after it.
struct PopUpItem {
    FixedText<50> EntryText;
    std::int16_t EntryLeft = 0;
    std::int16_t EntryTop = 0;
    std::int16_t EntryRight = 0;
    std::int16_t EntryBottom = 0;
    std::int16_t EntryValue = 0;
    std::int16_t EntryUnavailable = 0;  // -1: drawn dimmed and cannot be pressed
};

// The entries 1 to Count() of the open pop-up; an index outside raises "Subscript out of range".
class PopUpItemList {
  public:
    // Empties the list to n blank entries.
    void Redim(int n);
    int Count() const { return static_cast<int>(items_.size()); }
    PopUpItem& operator[](int n);
    const PopUpItem& operator[](int n) const;

  private:
    std::vector<PopUpItem> items_;
};

// The values one call of the builder works with; the kinds set EntryText and EntryValue before
// each AddListEntry or AddSortedEntry.
struct PopUpWorkValues {
    std::string EntryText;
    int EntryValue = 151;  // an entry added without a value carries 151
    int EntryCount = 0;    // entries added so far
    int EntrySource = 0;   // 0 none, 1 PopList, 2 PopSort, 3 the perks-cost columns
    Array1<std::int16_t, kPopMaxEntries> EntryUnavailable;  // by position in the order of adding
    int EntryAlign = 1;                                     // 1 centred, 0 left
    int FirstEntry = 0;                                     // a kind's counted loop
    int LastEntry = 0;
    int DictNo = 0;                                // the game text a kind reads
    Array1<std::string, kPopWorkPositions> Texts;  // the entries in display order
    Array1<int, kPopWorkPositions> Values;
    int RowHeight = 0;  // pixels
};

extern PopUpStateRec PopUpState;
extern PopUpItemList PopUpItems;
extern PopUpWorkValues PopWork;
extern std::int16_t PopUpValue;              // the chosen entry's value, for ApplyPopUpChoice
extern std::int16_t SidePanelHiddenByPopUp;  // -1 while the pop-up keeps mb(2) hidden

// The step of one pop-up kind: adds its entries and may set flags, alignment, place and title.
using PopUpKindStep = void (*)();
// Installs (or, with null, removes) the step of kind 1-91.
void SetPopUpKindStep(int kind, PopUpKindStep step);

// Appends PopWork.EntryText with PopWork.EntryValue to PopList.
void AddListEntry();
// Inserts PopWork.EntryText with PopWork.EntryValue into PopSort, in text order.
void AddSortedEntry();

// Fills and shows the pop-up of kind PopUpKind over the current screen and blocks the menu bar,
// the screen panel and the project list until it closes.
void BuildPopUpPanel();

// Returns the pop-up state, entries, lists and host to their start values.
void ResetPopUpState();

}  // namespace velmora
