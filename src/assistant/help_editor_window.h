// The help-file editor's window (Qt): the record list, the editing panel, the preview
// and the menu of filters and writing, over the rules of help_editor.h.
#pragma once

#include <QWidget>

#include "gfx/row_list_widget.h"

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace velmora {

class HelpEditorWindow : public QWidget {
  public:
    explicit HelpEditorWindow(QWidget* parent = nullptr);
    // The window's load: the hide question, the file read and the list built.
    void LoadForm();
    // Shows the rules' state in the controls.
    void Sync();
    QImage Render();

    QMenuBar* menu() { return menu_; }
    RowListWidget* list() { return list_; }
    QLineEdit* titleBox() { return title_; }
    QLineEdit* extensionBox() { return ext_; }
    QPlainTextEdit* bodyBox() { return body_; }
    QLabel* preview() { return previewText_; }
    QWidget* previewPanel() { return preview_; }
    QWidget* editPanel() { return panel_; }
    QAction* hideEntry() { return hide_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape hides the preview.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    template <typename F>
    void Handle(const char* title, F handler);
    void ShowPreview();

    QMenuBar* menu_ = nullptr;
    QAction* hide_ = nullptr;
    RowListWidget* list_ = nullptr;
    QWidget* panel_ = nullptr;
    QLineEdit* recordNo_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* subTitle_ = nullptr;
    QPlainTextEdit* body_ = nullptr;
    QLineEdit* questions_[4] = {};
    QButtonGroup* parse_ = nullptr;
    QButtonGroup* modal_ = nullptr;
    QLineEdit* ext_ = nullptr;
    QLineEdit* extOf_ = nullptr;
    QWidget* preview_ = nullptr;
    QLabel* previewText_ = nullptr;
    QScrollBar* previewBar_ = nullptr;
    bool syncing_ = false;
};

}  // namespace velmora
