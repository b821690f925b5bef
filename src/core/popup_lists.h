// The two collecting lists of the pop-up panels: PopList keeps its rows in the order they were
// added, PopSort keeps them in text order (letter case ignored). Both also serve as the visible
// lists of the name-change screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A list of (text, item data) rows with a selected row, as a list box holds them.
class PopUpListBox {
  public:
    explicit PopUpListBox(bool sorted) : sorted_(sorted) {}

    // Adds a row: at the end, or for a sorted list after every row whose text is not after it
    // (so equal texts keep the order they were added in). Returns the row's index (from 0).
    int AddItem(std::string_view text, int itemData);
    // Removes every row and the selection.
    void Clear();
    int ListCount() const { return static_cast<int>(rows_.size()); }
    // Text and item data of row i (0 to ListCount - 1); raises "Subscript out of range" outside.
    const std::string& List(int i) const;
    int ItemData(int i) const;
    // The selected row, -1 for none.
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int i);
    bool Sorted() const { return sorted_; }
    bool Visible = false;

  private:
    struct Row {
        std::string text;
        int itemData = 0;
    };
    bool sorted_;
    std::vector<Row> rows_;
    int listIndex_ = -1;
};

// The sorting order of PopSort: texts compared with letter case ignored (Windows-1252 letters
// included); true when a comes before b.
bool PopSortTextBefore(std::string_view a, std::string_view b);

extern PopUpListBox PopList;  // rows in the order of adding
extern PopUpListBox PopSort;  // rows in text order

}  // namespace velmora
