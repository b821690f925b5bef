// The pop-up panels' collecting lists.
#include "core/popup_lists.h"

#include <algorithm>

#include "base/runtime_error.h"

namespace velmora {

// Rows enter through AddItem, which appends them or, in a sorted list, places them by
// PopSortTextBefore. List, ItemData and SetListIndex take row indexes and raise an error outside
// the rows. Adding a row leaves the selected index unchanged, so a sorted insert at or before it
// shifts the selection to another row.
PopUpListBox PopList(false);
PopUpListBox PopSort(true);

namespace {

// Windows-1252 upper-case letters to lower case; everything else unchanged.
unsigned char FoldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
        case 0x8A:  // S caron
        case 0x8C:  // OE
        case 0x8E:  // Z caron
            // For example 0x8A becomes 0x9A.
            return static_cast<unsigned char>(c + 16);
        case 0x9F:  // Y diaeresis
            return 0xFF;
        default:
            return c;
    }
}

}  // namespace

bool PopSortTextBefore(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = FoldCase(static_cast<unsigned char>(a[i]));
        const unsigned char y = FoldCase(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    // With an equal shared prefix the shorter text comes first: "Ann" before "anna".
    return a.size() < b.size();
}

int PopUpListBox::AddItem(std::string_view text, int itemData) {
    Row row{std::string(text), itemData};
    if (!sorted_) {
        rows_.push_back(std::move(row));
        return ListCount() - 1;
    }
    // The binary search relies on the rows already being in this same order, which inserting here
    // preserves.
    const auto at = std::upper_bound(
        rows_.begin(), rows_.end(), row,
        [](const Row& x, const Row& y) { return PopSortTextBefore(x.text, y.text); });
    const auto placed = rows_.insert(at, std::move(row));
    return static_cast<int>(placed - rows_.begin());
}

void PopUpListBox::Clear() {
    rows_.clear();
    listIndex_ = -1;
}

const std::string& PopUpListBox::List(int i) const {
    if (i < 0 || i >= ListCount()) RaiseError(ErrSubscriptOutOfRange);
    return rows_[static_cast<std::size_t>(i)].text;
}

int PopUpListBox::ItemData(int i) const {
    if (i < 0 || i >= ListCount()) RaiseError(ErrSubscriptOutOfRange);
    return rows_[static_cast<std::size_t>(i)].itemData;
}

void PopUpListBox::SetListIndex(int i) {
    // -1 is accepted here because it deselects.
    if (i < -1 || i >= ListCount()) RaiseError(ErrSubscriptOutOfRange);
    listIndex_ = i;
}

}  // namespace velmora
