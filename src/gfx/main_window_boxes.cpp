// The main window's picture boxes and list controls, and handing them to the graphics host.
#include "gfx/main_window_boxes.h"

#include <algorithm>

#include "core/hooks.h"
#include "core/popup_lists.h"
#include "gfx/graphics_host.h"

namespace velmora {

WindowList SrcList;
WindowList TalList;
WindowList qvChangeList;
WindowList Combo1;
std::int16_t SortLimit = 0;
std::array<std::string, 2> aSpeechCaption;
std::array<bool, 2> aSpeechVisible{};
std::string aTextText;
bool aTextVisible = false;
ControlsEnabled MainControlsEnabled;

int AddListItem(WindowList& list, std::string_view text, long long itemData) {
    // Brings the numbers level with the rows before inserting: rows put straight into Items get 0,
    // and surplus numbers are dropped. Without this the insert position could lie past the end of
    // ItemData.
    list.ItemData.resize(list.Items.size());
    std::size_t at = list.Items.size();
    // The search relies on the rows already being in PopSortTextBefore order. A text equal to
    // existing rows goes after them: adding "B" to "A", "B", "C" returns 2.
    if (list.Sorted)
        at =
            static_cast<std::size_t>(std::upper_bound(list.Items.begin(), list.Items.end(), text,
                                                      [](std::string_view a, const std::string& b) {
                                                          return PopSortTextBefore(a, b);
                                                      }) -
                                     list.Items.begin());
    const auto offset = static_cast<std::ptrdiff_t>(at);
    list.Items.insert(list.Items.begin() + offset, std::string(text));
    list.ItemData.insert(list.ItemData.begin() + offset, itemData);
    return static_cast<int>(at);
}

long long ListItemData(const WindowList& list, int row) {
    // Checks against ItemData, not Items, since rows added without AddListItem may have no number
    // yet.
    if (row < 0 || static_cast<std::size_t>(row) >= list.ItemData.size()) return 0;
    return list.ItemData[static_cast<std::size_t>(row)];
}

MainWindowBoxes& WindowBoxes() {
    // Built on first use and kept until the program ends, so the addresses given to Hooks stay
    // valid.
    static MainWindowBoxes boxes;
    return boxes;
}

// Hooks receives pointers, not copies, so drawing through the hook table changes these same boxes.
// Until this has run, the drawing routines may find no panel.
void HandBoxesToGraphicsHost() {
    MainWindowBoxes& b = WindowBoxes();
    for (int n = 0; n < 6; ++n)
        Hooks.mb[static_cast<std::size_t>(n)] = &b.mb[static_cast<std::size_t>(n)];
    Hooks.ProjList = &b.ProjList;
    Hooks.SubMenu = &b.SubMenu;
    Hooks.MenuBar = &b.MenuBar;
    Hooks.PopBack = &b.PopBack;
    Hooks.GameBack = &b.GameBack;
    Hooks.Form1 = &b.Form1Face;
}

namespace {

void ResetBox(PictureBox& box) {
    box.SetAutoRedraw(false);
    box.SetAutoSize(false);
    box.ClearPicture();
    box.Move(0, 0, 1, 1);
    box.SetBackColor(RGB(0, 0, 0));
    box.SetForeColor(RGB(0, 0, 0));
    box.SetFillColor(RGB(0, 0, 0));
    box.SetFillStyle(FillTransparent);
    box.SetDrawWidth(1);
    box.SetFont(FontSpec{});
    box.SetVisible(false);
}

}  // namespace

// Resets the boxes in place instead of building new ones, so pointers already held in Hooks remain
// good. The lists and the assistant's texts are replaced by default values, which empties their
// rows and clears the selection to -1.
void ResetMainWindowBoxes() {
    MainWindowBoxes& b = WindowBoxes();
    for (PictureBox* box : {&b.Form1Face, &b.GameBack, &b.MenuBar, &b.ProjList, &b.SubMenu,
                            &b.StudioBack, &b.PopBack})
        ResetBox(*box);
    for (PictureBox& box : b.mb) ResetBox(box);
    SrcList = TalList = qvChangeList = Combo1 = WindowList{};
    aSpeechCaption = {};
    aSpeechVisible = {};
    aTextText.clear();
    aTextVisible = false;
    MainControlsEnabled = ControlsEnabled{};
}

}  // namespace velmora
