// The writer chooser on panel mb(2) (Qt): shows the rows, place, font and colours that Combo1
// holds and keeps the player's pick in Combo1.ListIndex.
#pragma once

#include <QComboBox>

#include <string>
#include <vector>

namespace velmora {

class WriterChooserWidget : public QComboBox {
  public:
    explicit WriterChooserWidget(QWidget* parent);
    // Brings the widget in line with Combo1.
    void Sync();

    // Opens the list of writers with the current writer's row under the pointer, as far as the
    // screen lets the list stand there: a list of rows with a scroll bar, which moves only when
    // the player moves it, so that a release where the press opened the list chooses the writer
    // already chosen.
    void showPopup() override;

  private:
    std::vector<std::string> shownItems_;
    bool syncing_ = false;
};

}  // namespace velmora
