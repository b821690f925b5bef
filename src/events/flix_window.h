// The trade-paper window FlixForm on screen: a borderless modal window over the main window
// with the paper picture, the counter line, the browse, option, print and close labels and the
// month chooser, over the plain state of trade_paper.h (Qt).
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <string>

class QComboBox;
class QImage;
class QLabel;

namespace velmora {

class PictureBoxWidget;
class TradePaper;
enum class PaperButton;

class FlixForm : public QDialog {
  public:
    explicit FlixForm(QWidget* owner = nullptr);
    ~FlixForm() override;

    // The window's load: the paper opens and the controls show it.
    void LoadForm();
    // The window's unload (also when it is closed).
    void UnloadForm();
    // Shows the paper's state in the controls.
    void Sync();
    // What the window shows, drawn offscreen.
    QImage Render();
    TradePaper& model() { return *model_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

  private:
    friend class PaperLabelWidget;
    // Runs a handler of the paper as a guarded procedure, shows the result, and closes the
    // window when the paper asked for it.
    template <typename F>
    void Handle(const char* title, F handler);
    QLabel* MakeButton(PaperButton button);
    // How the window is left, for its refusals: Space or "Close".
    std::string WaysOut() const;

    std::unique_ptr<TradePaper> model_;
    PictureBoxWidget* face_ = nullptr;
    PictureBoxWidget* flixPic_ = nullptr;
    QLabel* numHeadlines_ = nullptr;
    std::array<QLabel*, 8> buttons_{};  // by PaperButton
    QComboBox* combo_ = nullptr;
    bool syncing_ = false;
    bool loaded_ = false;
};

// Installs the window as the trade paper opened through the hook table, owned by `owner`.
void InstallFlixWindow(QWidget* owner);
// Removes it again (the main window's teardown).
void RemoveFlixWindow();

}  // namespace velmora
