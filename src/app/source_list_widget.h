// The main window's list boxes (Qt): each shows the rows, place, font and colours that its
// list state holds and passes the player's choice of a row to the list's click.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gfx/row_list_widget.h"
#include "platform/picture_box.h"

namespace velmora {

struct WindowList;

class ListBoxWidget : public RowListWidget {
  public:
    // `enabled` reads the list's enabled state; `click` gets the chosen row and its item data
    // and runs as a guarded procedure titled `title`.
    ListBoxWidget(QWidget* parent, WindowList& list, std::function<bool()> enabled,
                  std::function<void(int row, long long itemData)> click, const char* title);
    // Brings the widget in line with its list state (rows, selection, place, style, focus).
    void Sync();

  private:
    void RowChosen(int row);
    WindowList& list_;
    std::function<bool()> enabled_;
    std::function<void(int, long long)> click_;
    const char* title_;
    std::vector<std::string> shownItems_;  // the rows shown, as the list state held them
    int shownWidth_ = 0;                   // the width and font they were fitted to
    FontSpec shownFont_;
    bool syncing_ = false;
};

// The source list box over the sources screen.
class SourceListWidget : public ListBoxWidget {
  public:
    explicit SourceListWidget(QWidget* parent);
};

// The talent list box under the casting screen and the talent screens.
class TalentListWidget : public ListBoxWidget {
  public:
    explicit TalentListWidget(QWidget* parent);
};

// The change list (qvChangeList) under the credits panel: its pictures to choose from.
class ChangeListWidget : public ListBoxWidget {
  public:
    explicit ChangeListWidget(QWidget* parent);
};

}  // namespace velmora
