// The main window's source list box (Qt): shows the rows, place, font and colours that the
// source list's state holds, and passes the player's choice of a row to the list's click.
#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace velmora {

class SourceListWidget : public QListWidget {
  public:
    explicit SourceListWidget(QWidget* parent);
    // Brings the widget in line with SrcList (rows, selection, place, style, focus).
    void Sync();

  private:
    void RowChosen(int row);
    std::vector<std::string> shownItems_;
    bool syncing_ = false;
};

}  // namespace velmora
