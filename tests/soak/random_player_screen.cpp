// What the random player reads of the screen: window texts, standing windows, screen items.
#include "random_player_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "core/game_records.h"
#include "core/screen_state.h"
#include "gfx/main_window_boxes.h"
#include "gfx/text_cut.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora::random_player {

// Turns what stands on the screen into plain texts, lists and points, from two sources: the
// toolkit's widgets, and the game's own table of screen items, numbered from 1 to
// kScreenItemCount. The widget readers share ShownText, so a control is found by the same text the
// event list prints. The item readers take an item as shown when its IsShown is -1. An item number
// found by ItemCaptioned or ActiveItems goes to ItemPlace, which gives the point to click. Nothing
// here changes the game's state.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '\r') continue;
        if (c == kCutMark[0]) {  // the cut mark, written as the screen shows it
            out += "\xE2\x80\xA6";
            continue;
        }
        out += c == '\n' ? ' ' : c;
        // The size counts bytes and includes the opening quote, so plain text gets its dots right
        // after its 90th character, while 89 characters pass whole.
        if (out.size() > 90) {
            out += "...";
            break;
        }
    }
    return out + "\"";
}

QString ShownText(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

std::string Describe(const QWidget* w) {
    if (!w) return "nothing";
    std::string name = w->metaObject()->className();
    // ShownText knows labels and buttons only, so a window is described by its title instead.
    const QString shown = w->isWindow() ? w->windowTitle() : ShownText(w);
    if (!shown.isEmpty()) name += " " + Quoted(shown.toStdString());
    return name;
}

std::string Where(QPoint at) {
    return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
}

QWidget* ControlCaptioned(QWidget* window, const std::string& text) {
    if (!window || text.empty()) return nullptr;
    const QStringList parts = QString::fromStdString(text).split('|');
    return FindShown(window, [&](const QString& shown) {
        // A single text must match in full, so "No" does not find "None". With several parts,
        // holding one is enough: "Yes|No" does find "None". Both ways heed upper and lower case.
        if (parts.size() == 1) return shown.trimmed() == parts.front().trimmed();
        for (const QString& part : parts)
            if (shown.contains(part)) return true;
        return false;
    });
}

std::vector<QWidget*> SideWindows(const QWidget* form) {
    std::vector<QWidget*> side;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible() && w->windowHandle() && w->windowType() != Qt::ToolTip)
            side.push_back(w);
    // The toolkit keeps its windows in no set order: they are taken in the order of their
    // kind, title and place, so a seed picks the same window each run.
    std::sort(side.begin(), side.end(), [](const QWidget* a, const QWidget* b) {
        // Place and size come last, to part windows of the same class and title.
        const auto key = [](const QWidget* w) {
            return std::make_tuple(std::string(w->metaObject()->className()),
                                   w->windowTitle().toStdString(), w->x(), w->y(), w->width(),
                                   w->height());
        };
        return key(a) < key(b);
    });
    return side;
}

// The assistant's window is known by its name: its title is the page's, and its help pages
// have none.
bool IsAssistant(const QWidget* w) {
    return w->objectName() == QLatin1String("AsstForm");
}

bool GameInPlay() {
    return CurGame.GameRunning.isSet() && !CurGame.GameOver.isSet();
}

bool OnProjectSheet() {
    // One of these screens is not enough by itself: with the selected slot at 0 the answer is
    // false.
    return (CurScreen == 3 || CurScreen == 8 || CurScreen == 121 || CurScreen == 123 ||
            CurScreen == -700) &&
           SelectedProjectSlot > 0;
}

std::optional<Money> ShownDollars(const std::string& text) {
    const auto dollar = text.find('$');
    if (dollar == std::string::npos) return std::nullopt;
    std::int64_t whole = 0;
    bool digits = false;
    // Commas are skipped and the first other character ends the figure: "$3,950,000" reads as
    // 3950000, and "$1,250.75" as 1250.
    for (std::size_t i = dollar + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') continue;
        if (c < '0' || c > '9') break;
        whole = whole * 10 + (c - '0');
        digits = true;
    }
    // A dollar sign with no digit after it gives nothing rather than zero.
    if (!digits) return std::nullopt;
    return Money::FromRaw(whole * Money::kScale);
}

std::optional<Money> WholeDollars(const std::string& text) {
    // Without this test "$2,34" followed by the mark would read as 234 dollars.
    if (text.find(kCutMark) != std::string::npos) return std::nullopt;
    return ShownDollars(text);
}

// The number is not checked here; the callers in this file keep it from 1 to kScreenItemCount.
std::string ItemCaption(int k) {
    return std::string(ScreenItems[k].Caption1.trimmed());
}

int ItemCaptioned(const std::string& words, bool whole) {
    const QStringList parts = QString::fromStdString(words).split('|');
    // The item's number decides, not the order of the words: for "Back|Close", with "Close" on
    // item 4 and "Back" on item 9, the answer is 4. Numbers start at 1, which leaves 0 free to
    // mean none.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        if (ScreenItems[k].IsShown != -1 || ScreenItems[k].Inactive != 0) continue;
        const QString caption = QString::fromStdString(ItemCaption(k)).trimmed();
        for (const QString& part : parts)
            if (whole ? caption.compare(part, Qt::CaseInsensitive) == 0
                      : caption.contains(part, Qt::CaseInsensitive))
                return k;
    }
    return 0;
}

std::vector<int> ActiveItems(bool amounts) {
    std::vector<int> items;
    for (int k = 1; k <= kScreenItemCount; ++k) {
        const ScreenItem& it = ScreenItems[k];
        if (it.IsShown != -1 || it.Inactive != 0 || it.Heading == -1) continue;
        // An amount whose box has no width offers nothing to press, so it is left out.
        const bool amount = it.IsAmount == -1 && it.AmountBox.Right > it.AmountBox.Left;
        // An item with both an amount and a sprite can stand in either list, depending on
        // `amounts`.
        if (amounts ? amount : it.Sprite1Type > 0) items.push_back(k);
    }
    return items;
}

// Inactive items and headings are listed too, so the event list also shows captions that
// ItemCaptioned passes over as inactive.
std::string ShownCaptions() {
    std::string shown;
    for (int k = 1; k <= kScreenItemCount; ++k)
        if (ScreenItems[k].IsShown == -1 && !ItemCaption(k).empty())
            shown += " " + std::to_string(k) + Quoted(ItemCaption(k));
    return shown;
}

namespace {

// Where pixel (0, 0) of panel mb(n) lies in the main window: mb(1) and mb(2) stand on mb(0),
// the others on the game background.
QPoint PanelOrigin(int n) {
    const MainWindowBoxes& b = WindowBoxes();
    QPoint at(b.GameBack.Left(), b.GameBack.Top());
    // The offsets add up: with the background at (10, 20), mb(0) at (5, 5) and mb(2) at (100, 0),
    // panel 2 begins at (115, 25).
    if (n == 1 || n == 2) at += QPoint(b.mb[0].Left(), b.mb[0].Top());
    // The clamp keeps the index within mb(0) to mb(5) whatever number comes in.
    const PictureBox& panel = b.mb[static_cast<std::size_t>(std::clamp(n, 0, 5))];
    return at + QPoint(panel.Left(), panel.Top());
}

}  // namespace

bool ItemPlace(int k, int arrow, QPoint& at) {
    if (k < 1 || k > kScreenItemCount) return false;
    const ScreenItem& it = ScreenItems[k];
    // Inactive is not tested, so an inactive item still has a place. On false, `at` keeps its old
    // value.
    if (it.IsShown != -1 || it.RowBox.Right <= it.RowBox.Left) return false;
    const SpriteBoxes& b = it.SpriteBox;
    // The middle of the row is the fallback, used when no arrow is asked for and the first sprite
    // box is empty.
    int x = (it.RowBox.Left + it.RowBox.Right) / 2;
    int y = (it.RowBox.Top + it.RowBox.Bottom) / 2;
    if (arrow != 0) {
        const ItemBox& a = it.AmountBox;
        // Its arrows are pressed as a person presses them, also where its bound is 0.
        if (it.IsAmount != -1 || a.Right <= a.Left) return false;
        y = (a.Top + a.Bottom) / 2;
        // The right edge of the first sprite box parts the two arrows. With the amount from 100 to
        // 139 and that edge at 119, up is pressed at x = 110 and down at x = 129.
        x = arrow > 0 ? (a.Left + 1 + b.Right[0]) / 2 : (b.Right[0] + 1 + a.Right) / 2;
    } else if (b.Right[0] > b.Left[0] && b.Bottom[0] > b.Top[0]) {
        x = (b.Left[0] + b.Right[0]) / 2;
        y = (b.Top[0] + b.Bottom[0]) / 2;
    }
    // Item boxes are measured from their panel, so the active panel's origin is added; the point
    // holds only while that panel stays active.
    at = PanelOrigin(ActivePanel) + QPoint(x, y);
    return true;
}

}  // namespace velmora::random_player
