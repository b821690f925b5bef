// The award ceremony's speech controls on the main panel (Qt): the text box the Best Movie
// winner types into and the two labels that show the speech large, with a shadow.
#pragma once

class QWidget;
class QLabel;
class QLineEdit;

namespace velmora {

class SpeechControls {
  public:
    // Builds the hidden box and labels on `panel` (the main panel mb(0)).
    explicit SpeechControls(QWidget* panel);
    // Shows them as aTextText, aTextVisible, aSpeechCaption, aSpeechVisible and SpeechBox say.
    void Sync();

  private:
    QWidget* panel_;
    QLineEdit* box_;
    QLabel* labels_[2];
    bool syncing_ = false;
};

}  // namespace velmora
