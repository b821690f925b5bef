// The screen item list: the items and layout record every item screen fills, the saved and
// secondary copies, and the screen state that drawing, presses and clicks share.
#pragma once

#include <cstdint>
#include <string>

#include "base/fields.h"
#include "base/money.h"
#include "core/screen_state.h"

namespace velmora {

// A rectangle of a screen item, pixels of the screen's picture box, edges inclusive.
struct ItemBox {
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Right = 0;
    std::int16_t Bottom = 0;
};

// The clickable sprite boxes 0-5 of an item.
struct SpriteBoxes {
    ArrayRange<std::int16_t, 0, 5> Left;
    ArrayRange<std::int16_t, 0, 5> Top;
    ArrayRange<std::int16_t, 0, 5> Bottom;
    ArrayRange<std::int16_t, 0, 5> Right;
};

// One item of the current screen. Flags hold -1 for true and 0 for false. Fields marked "set
// by drawing" are written by DrawScreenItems and read by the hit tests; builders leave them.
// A fresh item is the item of a reset screen: its texts blank (a fixed text left zero-filled
// would carry its zero bytes into the captions and the amount label), every number as reset.
struct ScreenItem {
    FixedText<50> Caption1{""};  // the item's label
    FixedText<50> Caption2{""};
    FixedText<50> Caption3{""};
    FixedText<50> Caption4{""};
    std::int16_t ScratchNo = 0;  // a small number the editors keep in SecondaryItems
    FixedText<50> ValueText{""};
    std::int32_t ValueColour = 0;
    std::int32_t ValueAlign = 0;     // 0 left, 1 right, 2 centred
    std::int32_t Caption1Align = 0;  // captions: 0 right, 1 left, 2 centred
    std::int32_t Caption2Align = 0;
    std::int32_t Caption3Align = 0;
    std::int32_t Caption4Align = 0;
    std::int32_t Caption1Colour = 0;
    std::int32_t Caption2Colour = 0;
    std::int32_t Caption3Colour = 0;
    std::int32_t Caption4Colour = 0;
    std::int16_t Sprite1Size = 0;   // star size code 0, 6, 12 or 100
    std::int16_t Sprite1Type = -1;  // -1 none; 0-5 stars; 18 up single buttons, 22 amount pair
    std::int16_t Sprite2Size = 0;
    std::int16_t Sprite2Type = -1;
    std::uint8_t LastSpriteBox = 5;  // highest sprite box the hit tests try (0-5)
    std::int16_t SplitOffset = 0;    // pixels: moves the label/value boundary and the buttons
    std::int16_t Caption1Extra = 0;  // pixels added to caption 1's right end
    std::int16_t ValueExtra = 0;     // pixels added to the value's right end
    std::int16_t Caption2Extra = 0;  // pixels added to caption 2's right end
    std::uint8_t Rating2 = 0;        // star sprite type drawn before caption 2 (0 none)
    std::uint8_t Rating3 = 0;
    std::uint8_t Rating4 = 0;
    std::int16_t Heading = 0;       // -1: caption 1 is centred across the column
    std::int16_t HeadingWidth = 0;  // 0 = to the column's right edge
    Money MinAmount;
    Money MaxAmount;  // the amount field opens only when this is above 0
    Money AmountStep;
    Money AmountBigStep;
    std::int32_t BigStepTicks = 0;  // ticks after which AmountBigStep applies; 0 = never
    FixedText<1> AmountPrefix{""};
    FixedText<1> AmountSuffix{""};  // shown after the amount as it stands, a blank included
    std::int16_t AmountSource = 0;  // code of the field the amount field loads
    std::int16_t IsAmount = 0;
    std::int16_t ActionNo = 0;  // the owner's action code; an index for some amount sources
    std::int16_t IsShown = -1;
    std::int16_t Inactive = 0;  // set by drawing
    std::uint8_t ColumnNo = 0;  // set by drawing
    ItemBox RowBox;             // set by drawing
    ItemBox AmountBox;          // set by drawing
    SpriteBoxes SpriteBox;      // set by drawing
    std::int16_t HitRight = 0;  // 0: drawing copies RowBox's right edge
    std::int16_t HitLeft = 0;   // 0: drawing copies RowBox's left edge
    std::int16_t HelpNo = 100;  // help record; 100 is the general help
    std::int16_t TextNo = 0;    // game text handed on with a help-box press
    ItemBox HelpBox;            // set by drawing
    std::int16_t HasHelp = 0;
    std::int16_t HelpAlt = 0;  // -1: the alternative help sprite
};

using ColumnWords = Array1<std::int16_t, 11>;

// The layout of the current screen; most fields hold one value per column 1-11.
struct ScreenLayoutRec {
    ColumnWords ColLeft;
    ColumnWords ColTop;  // y of the column's first row
    ColumnWords ColRight;
    ColumnWords ColBottom;
    ColumnWords Cap1Left;
    ColumnWords Cap1Right;
    ColumnWords Cap2Left;
    ColumnWords Cap2Right;
    ColumnWords Cap3Left;
    ColumnWords Cap3Right;
    ColumnWords Cap4Left;
    ColumnWords Cap4Right;
    ColumnWords ValueLeft;
    ColumnWords ValueRight;
    ColumnWords Sprite1X;
    ColumnWords Sprite1End;
    ColumnWords Sprite2X;
    ColumnWords Sprite2End;
    std::int16_t ColumnCount = 0;    // 0-11
    std::int16_t ClicksBlocked = 0;  // -1: the screen takes no presses or releases
    ColumnWords HelpLeft;
    ColumnWords HelpRight;
    ColumnWords ColFramed;      // -1: a sunken frame around the column
    std::int16_t DrawOver = 0;  // -1: no clearing; refreshes after the columns (ceremony pages)
    FixedText<1000> BlockText{""};  // free text drawn after the columns
    float BlockFontSize = 0;    // points; 0 keeps the panel's size
    std::int16_t BlockLeft = 0;
    std::int16_t BlockTop = 0;
    std::int16_t BlockRight = 0;
    std::int16_t BlockBottom = 0;
    std::int16_t BlockFormat = 0;  // text flags of the block text
    std::uint8_t BlockColour = 0;  // 0-3 player colours, 4 the item green
    ColumnWords ColRows;           // rows (item slots) of the column
    ColumnWords LineX1;            // separator lines, drawn when LineX1 > 0
    ColumnWords LineY1;
    ColumnWords LineX2;
    ColumnWords LineY2;
    Array1<std::int32_t, 11> LineColour;  // 0 = FrameLightColor
    ColumnWords ColAmountInset;           // -1: amount rectangles give up the margin at the right
    Array1<std::int16_t, 5> ColAnnounce;  // ceremony columns with a nominee picture
};

constexpr int kScreenItemCount = 181;
constexpr int kSecondaryItemCount = 10;

extern Array1<ScreenItem, kScreenItemCount> ScreenItems;
extern ScreenLayoutRec ScreenLayout;
// The one copy put aside by SaveScreenItems; SavedScreenCount is 181 while it holds a screen
// and 1 (or 0 before any save) when there is nothing to give back.
extern Array1<ScreenItem, kScreenItemCount> SavedScreenItems;
extern ScreenLayoutRec SavedScreenLayout;
extern int SavedScreenCount;
// A small scratch list of the editors and the image manager; never drawn.
extern Array1<ScreenItem, kSecondaryItemCount> SecondaryItems;
extern ScreenLayoutRec SecondaryLayout;

// Screen state (CurScreen, CurPage, CurItem and ActivePanel are in core/screen_state.h).
extern std::int16_t MouseX;  // pixels of the last press or release on that panel
extern std::int16_t MouseY;
extern std::int16_t AmtStep;          // sprite box of the last press; amount: 0 up, 1 down; -1
extern std::uint8_t PressedColumn;    // column of the last pressed item
extern Money EditAmount;              // the amount of the open amount field
extern std::int32_t AmtTicks;         // auto-repeat ticks since the amount field opened
extern std::int16_t HelpItem;         // item whose help box was pressed; 0 none
extern std::int16_t ColumnMargin;     // pixels (20)
extern std::int16_t DrawFailed;       // -1 after a screen was refused (rows do not fit)
extern std::int16_t AsstHelpRequest;  // -1 while the assistant shows help from a help box
extern std::int16_t WaitActive;       // -1 while a timed wait runs
extern std::int16_t TimerTick;        // -1 after a tick of the wait timer
extern std::int16_t PopUpKind;        // the pop-up kind asked for (1-91)

// Empties ScreenItems and ScreenLayout for a new screen: every item shown, without sprites,
// all five sprite boxes tried, general help.
void ResetScreenItems();
// The same for SecondaryItems and SecondaryLayout (LastSpriteBox stays 0).
void ResetSecondaryItems();
// An item with every number 0 and every text blank.
ScreenItem EmptyScreenItem();

// The text of a fixed-width field as drawn: up to its first NUL, blanks trimmed.
template <std::size_t N>
std::string ItemText(const FixedText<N>& field) {
    std::string s(field.chars, N);
    const auto nul = s.find('\0');
    if (nul != std::string::npos) s.resize(nul);
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// Returns the screen engine's shared state to its start values.
void ResetScreenEngineState();

}  // namespace velmora
