// The main window's labels and their automatic sizing.
#include "gfx/window_labels.h"

#include "base/runtime_error.h"

namespace velmora {

// Holds the main window's labels as global state and gives self-sizing labels the size of their
// captions. The two setters store a value and, while AutoSize is on, call AutoSizeLabel, which
// measures through one shared scratch box. The menu-bar and sub-menu arrays have fixed storage,
// but their counts decide how much of it the accessors let callers reach. ResetWindowLabels
// restores the design state and also runs once during static initialisation.
WindowLabel SrcTypeLabel;
WindowLabel SrcAmtLabel;
WindowLabel SrcGenreLabel;
WindowLabel SrcSortByLabel;
WindowLabel DateLabel;
WindowLabel mbTitleBar;
WindowLabel MoneyLabel;

namespace {

std::array<WindowLabel, kMenuBarLabels> gMenuBarText;
std::array<WindowLabel, kSubMenuLabels> gSubMenuText;
std::array<WindowLabel, 2> gResetLabel;
int gMenuBarCount = 1;
int gSubMenuCount = 1;

// The design fonts of the labels: the menu-bar labels in Courier New, the tabs and the
// source labels in Verdana, the money label in Arial.
WindowLabel DesignLabel(const char* font, double size, bool bold) {
    WindowLabel l;
    l.Font.name = font;
    l.Font.size = size;
    l.Font.bold = bold;
    return l;
}

// A box used only to measure texts in a font.
PictureBox& Measurer() {
    static PictureBox box("LabelMeasurer", 1, 1);
    return box;
}

}  // namespace

void AutoSizeLabel(WindowLabel& label) {
    PictureBox& m = Measurer();
    // The measurer is shared by all labels, so the font has to be set before each measurement;
    // otherwise the text would be measured in the previous label's font.
    m.SetFont(label.Font);
    // With an Indent of 33 and a caption 50 pixels wide the label becomes 83 wide.
    if (!label.Caption.empty()) label.Width = label.Indent + m.TextWidth(label.Caption);
    label.Height = m.TextHeight(label.Caption.empty() ? std::string_view("A") : label.Caption);
}

void SetLabelCaption(WindowLabel& label, std::string_view caption) {
    label.Caption = caption;
    if (label.AutoSize) AutoSizeLabel(label);
}

void SetLabelAutoSize(WindowLabel& label, bool on) {
    label.AutoSize = on;
    if (on) AutoSizeLabel(label);
}

WindowLabel& MenuBarText(int n) {
    if (n < 0 || n >= gMenuBarCount) RaiseError(ErrSubscriptOutOfRange);
    return gMenuBarText[static_cast<std::size_t>(n)];
}

WindowLabel& SubMenuText(int n) {
    if (n < 0 || n >= gSubMenuCount) RaiseError(ErrSubscriptOutOfRange);
    return gSubMenuText[static_cast<std::size_t>(n)];
}

int MenuBarTextCount() {
    return gMenuBarCount;
}

int SubMenuTextCount() {
    return gSubMenuCount;
}

void LoadLabelArrays() {
    // Starting at the loaded count makes a second call copy nothing, so elements already changed
    // by callers keep their state.
    for (int n = gMenuBarCount; n < kMenuBarLabels; ++n) {
        // The whole label is copied, font and place included; later changes to element 0 do not
        // reach the copies.
        gMenuBarText[static_cast<std::size_t>(n)] = gMenuBarText[0];
        gMenuBarText[static_cast<std::size_t>(n)].Visible = false;
    }
    for (int n = gSubMenuCount; n < kSubMenuLabels; ++n) {
        gSubMenuText[static_cast<std::size_t>(n)] = gSubMenuText[0];
        gSubMenuText[static_cast<std::size_t>(n)].Visible = false;
    }
    gMenuBarCount = kMenuBarLabels;
    gSubMenuCount = kSubMenuLabels;
}

WindowLabel& ResetLabel(int n) {
    if (n < 0 || n > 1) RaiseError(ErrSubscriptOutOfRange);
    return gResetLabel[static_cast<std::size_t>(n)];
}

void ResetWindowLabels() {
    gMenuBarText = {};
    gSubMenuText = {};
    gMenuBarText[0] = DesignLabel("Courier New", 10, true);
    gSubMenuText[0] = DesignLabel("Verdana", 10, true);
    gMenuBarCount = 1;
    gSubMenuCount = 1;
    SrcTypeLabel = DesignLabel("Verdana", 10, true);
    SrcAmtLabel = DesignLabel("Verdana", 10, true);
    SrcGenreLabel = DesignLabel("Verdana", 10, true);
    SrcSortByLabel = DesignLabel("Verdana", 10, true);
    DateLabel = DesignLabel("Verdana", 12, true);
    MoneyLabel = DesignLabel("Arial", 12, true);
    gResetLabel = {DesignLabel("Verdana", 15, true), DesignLabel("Verdana", 15, true)};
    mbTitleBar = DesignLabel("Verdana", 8, true);
    mbTitleBar.Visible = true;
    mbTitleBar.Width = 1024;  // the panel's width at most; the panel cuts it
    mbTitleBar.Height = 16;
    mbTitleBar.Opaque = true;
    mbTitleBar.BackColor = RGB(0, 0, 128);
    mbTitleBar.ForeColor = RGB(255, 255, 255);
}

namespace {
// This has to stay below the label definitions: objects in one source file are initialised in
// order, and the reset assigns to labels that must already be constructed.
const bool gDesign = [] {
    ResetWindowLabels();
    return true;
}();
}  // namespace

}  // namespace velmora
