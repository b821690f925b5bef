// The locks of the film vault's sheet pages.
#include "projects/sheet_locks.h"

#include <initializer_list>
#include <utility>

#include "ui/screen_items.h"

namespace velmora {

namespace {

constexpr int kLockedLook = 12;

// Whether item k stays as it is on vault page `page`.
bool LeftAsItIs(int page, int k) {
    const auto in = [k](std::initializer_list<std::pair<int, int>> ranges) {
        for (const auto& [lo, hi] : ranges)
            if (k >= lo && k <= hi) return true;
        return false;
    };
    switch (page) {
        case 2:
            return in({{34, 44}});
        case 3:
            return k == 92;
        case 4:
            return in({{2, 13}, {72, 74}, {85, 94}});
        case 5:
        case 6:
            return false;
        default:
            return true;
    }
}

// A star row showing a level: one to five stars.
bool IsStarLevel(const ScreenItem& it) {
    return it.Sprite1Type >= 1 && it.Sprite1Type <= 5;
}

}  // namespace

void LockSubPageItems() {
    for (int k = 1; k <= kScreenItemCount; ++k) {
        if (LeftAsItIs(CurPage, k)) continue;
        ScreenItem& it = ScreenItems[k];
        // A star level keeps its stars, five boxes or six: the film's ratings stay readable.
        if (it.Sprite1Size > 0 || IsStarLevel(it))
            it.Sprite1Size = kLockedLook;
        else
            it.Sprite1Type = -1;
    }
    if (CurPage == 4)
        for (int k = 101; k <= 104; ++k) ScreenItems[k].IsShown = 0;
}

void LockOfferSheetItems() {
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Sprite1Size = kLockedLook;
        if (it.Sprite1Type > 5) it.Sprite1Type = -1;
    }
}

}  // namespace velmora
