// The main window's list boxes over the sources and casting screens (Qt).
#include "app/source_list_widget.h"

#include <QFont>
#include <QPalette>

#include <utility>

#include "app/window_input.h"
#include "core/error_trace.h"
#include "core/hooks.h"
#include "gfx/main_window_boxes.h"
#include "gfx/picture_box_widget.h"

namespace velmora {

namespace {

QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

ListBoxWidget::ListBoxWidget(QWidget* parent, WindowList& list, std::function<bool()> enabled,
                             std::function<void(int, long long)> click, const char* title)
    : RowListWidget(parent),
      list_(list),
      enabled_(std::move(enabled)),
      click_(std::move(click)),
      title_(title) {
    hide();
    setFrameShape(QFrame::Box);
    // A row is chosen when the player highlights it, with the mouse or the keys, and again
    // when he opens it (Enter, or a double click).
    OnChoose([this](int row) { RowChosen(row); });
    OnOpen([this](int row) { RowChosen(row); });
    // In a list whose keys only move the highlight, the list state keeps the row they reach.
    OnHighlight([this](int row) {
        if (!syncing_) list_.ListIndex = row;
    });
}

void ListBoxWidget::RowChosen(int row) {
    if (syncing_ || row < 0) return;
    try {
        ErrorGuard guard(title_);
        list_.ListIndex = row;
        click_(row, ListItemData(list_, row));
    } catch (...) {
        GuardedProcedureFailed();
    }
}

void ListBoxWidget::Sync() {
    syncing_ = true;
    const QRect place(list_.Left, list_.Top, list_.Width, list_.Height);
    if (geometry() != place) setGeometry(place);
    QFont f(QString::fromStdString(MappedFontFamily(list_.Font.name)));
    f.setPixelSize(FontPixelSize(list_.Font.size));
    f.setBold(list_.Font.bold);
    if (font() != f) setFont(f);
    // A row wider than the list (a long title in the source database editor) gives up its end
    // with the cut mark; the rows are fitted afresh when the list's width or font changes.
    if (shownItems_ != list_.Items || shownWidth_ != width() || shownFont_ != list_.Font) {
        if (count() == static_cast<int>(list_.Items.size())) {
            // As many rows as shown: their texts change in place, so the row under a press in
            // progress keeps its highlight and the list its scroll place.
            for (int row = 0; row < count(); ++row) {
                const QString fitted =
                    FitListRowText(*this, list_.Font, list_.Items[static_cast<std::size_t>(row)]);
                if (item(row)->text() != fitted) item(row)->setText(fitted);
            }
        } else {
            clear();
            for (const std::string& text : list_.Items)
                addItem(FitListRowText(*this, list_.Font, text));
        }
        shownItems_ = list_.Items;
        shownWidth_ = width();
        shownFont_ = list_.Font;
    }
    if (list_.ListIndex != currentRow() && list_.ListIndex < count())
        setCurrentRow(list_.ListIndex);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ToQColor(list_.BackColor));
    pal.setColor(QPalette::Text, ToQColor(list_.ForeColor));
    if (pal != palette()) setPalette(pal);
    setEnabled(enabled_());
    // Shown or hidden as the list asks, also while the window itself is not on screen (an
    // offscreen render), where isVisible() is false for every child.
    if (!isHidden() != list_.Visible) setVisible(list_.Visible);
    if (list_.Visible) raise();
    if (list_.FocusWanted && list_.Visible) {
        list_.FocusWanted = false;
        setFocus();
    }
    syncing_ = false;
}

SourceListWidget::SourceListWidget(QWidget* parent)
    : ListBoxWidget(
          parent, SrcList, [] { return MainControlsEnabled.SrcList; },
          [](int row, long long itemData) { ClickSourceList(row, itemData); },
          "Source List Click") {}

TalentListWidget::TalentListWidget(QWidget* parent)
    : ListBoxWidget(
          parent, TalList, [] { return TalList.Enabled; },
          [](int row, long long itemData) { Hooks.ClickTalentList(row, itemData); },
          "Talent List Click") {}

ChangeListWidget::ChangeListWidget(QWidget* parent)
    : ListBoxWidget(
          parent, qvChangeList, [] { return qvChangeList.Enabled; },
          [](int row, long long itemData) {
              const std::size_t r = static_cast<std::size_t>(row);
              ClickChangeList(row, r < qvChangeList.Items.size() ? qvChangeList.Items[r] : "",
                              itemData);
          },
          "Change List Click") {}

}  // namespace velmora
