// The labels of the main window (menu-bar entries, tabs, source filters, date, money and the
// two window buttons) as plain state: the procedures set them, and the window shows what they
// hold (it looks at them on every tick of its own label timer).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/picture_box.h"

namespace velmora {

// One label of the main window. Places are pixels within the label's container.
struct WindowLabel {
    bool Visible = false;
    bool Enabled = true;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Caption;  // Windows-1252
    std::string ToolTip;
    FontSpec Font;
    Colour ForeColor = 0;
    Colour BackColor = 0;
    bool Opaque = false;    // false: transparent background
    bool AutoSize = false;  // the label takes the size of its caption
    int Alignment = 0;      // 0 left, 1 right, 2 centred
    int Indent = 0;         // pixels kept free at the left, before the caption (a button there)
    bool operator==(const WindowLabel&) const = default;
};

// The chooser button (sprite 18, 19 pixels wide) that the sub-menu strip shows on a source
// filter label: on the kind label it stands kKindChooserX pixels in, on the genre label at its
// left edge. The labels' captions begin kChooserGap pixels after it.
constexpr int kKindChooserX = 10;
constexpr int kChooserButtonWidth = 19;
constexpr int kChooserGap = 4;
constexpr int kKindLabelIndent = kKindChooserX + kChooserButtonWidth + kChooserGap;
constexpr int kGenreLabelIndent = kChooserButtonWidth + kChooserGap;

// Gives a label the size of its caption in its font (what automatic sizing does); an empty
// caption keeps the width and takes the font's line height.
void AutoSizeLabel(WindowLabel& label);
// Sets a label's caption, resizing it when it sizes itself.
void SetLabelCaption(WindowLabel& label, std::string_view caption);
// Turns automatic sizing on or off (on resizes at once).
void SetLabelAutoSize(WindowLabel& label, bool on);

constexpr int kMenuBarLabels = 26;  // MenuBarText(0)-(25)
constexpr int kSubMenuLabels = 16;  // SubMenuText(0)-(15)

// MenuBarText(n) on MenuBar; SubMenuText(n) on SubMenu. Until the labels are loaded only
// element 0 exists; an index beyond the loaded elements raises the subscript error.
WindowLabel& MenuBarText(int n);
WindowLabel& SubMenuText(int n);
int MenuBarTextCount();  // loaded elements (1 or 26)
int SubMenuTextCount();  // loaded elements (1 or 16)
// Creates the missing elements as hidden copies of element 0.
void LoadLabelArrays();

// The source filter labels on SubMenu.
extern WindowLabel SrcTypeLabel;
extern WindowLabel SrcAmtLabel;
extern WindowLabel SrcGenreLabel;
extern WindowLabel SrcSortByLabel;
// The date and money labels and the two window buttons, on the window.
extern WindowLabel DateLabel;
extern WindowLabel MoneyLabel;
WindowLabel& ResetLabel(int n);  // 0 and 1
// The title bar across the top of the side panel mb(2), on the panel: a press with the left
// button drags the panel. The window's design shows it; the writer page hides it.
extern WindowLabel mbTitleBar;

// Returns every label to its design state.
void ResetWindowLabels();

}  // namespace velmora
