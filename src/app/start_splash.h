// The start splash splashQVR, the first window of every run: the free-game notice and the
// button that starts the game; and the data-path window PathForm, which shows the data folder
// so the player can copy it.
#pragma once

#include <functional>
#include <string>

#include <QDialog>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

// The notice of the splash (Windows-1252, CR LF breaks): the game is free, who made it, thanks.
std::string SplashNotice();
// The explanation of the data-path window (Windows-1252, CR LF breaks).
std::string PathFormExplanation();

class splashQVR : public QDialog {
  public:
    // play runs when "Play Velmora" is pressed, after the splash has closed.
    explicit splashQVR(std::function<void()> play, QWidget* parent = nullptr);

    QPushButton* Command1 = nullptr;  // "Play Velmora"
    QLabel* Label2 = nullptr;         // the notice

  protected:
    // No close box: only the play button leads on. Escape does nothing, and a close by the
    // window system (Alt+F4, the window manager's close) is refused with a word naming the
    // button.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

  private:
    void PlayClicked();
    std::function<void()> play_;
};

class PathForm : public QDialog {
  public:
    explicit PathForm(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;  // DataPath, for copying
};

// Opens the data-path window modally over the main window; a new window each time.
void ShowPathForm(QWidget* owner);

}  // namespace velmora
