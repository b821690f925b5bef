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

  private:
    std::vector<std::string> shownItems_;
    bool syncing_ = false;
};

}  // namespace velmora
